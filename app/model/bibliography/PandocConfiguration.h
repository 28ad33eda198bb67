#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

class ProjectModel;
struct ApprovedToolSettings;

// The project's pandoc configuration as paths a compile or preview run can
// pass on the command line: its data folder, its defaults files (a copy
// with "${.}" and "builtin:" filters replaced when they use them) and
// references to its Lua filters written relative to the defaults file that
// will list them.
//
// Everything here reads the settings the project trust gate approved
// (ProjectToolTrust::approvedSettings): a project the writer has not
// trusted hands pandoc no data folder and no defaults file of its own.
namespace PandocConfiguration {

// An existing file (not a folder): an absolute path as given, a relative
// one inside the project folder only (no "..", no link that leads out).
std::optional<QString> resolveProjectPath(const std::optional<QString> &path, const QString &projectFolder);

// The approved data folder ("~" expanded, relative to the project folder
// when relative) when it is an existing folder. `sandboxed` keeps an
// absolute folder that cannot be seen from inside a sandbox.
std::optional<QString> resolvedPandocDataDir(const ApprovedToolSettings &approved, const QString &projectFolder,
                                             bool sandboxed = false);

// What a compile passes to "--defaults" for a setting value (a card's
// defaults, say), and the file it found. A path, or a name ending in .yaml,
// .yml or .json, is a project file; a bare name is looked up as
// "<name>.yaml" in the project, then in the data folder's "defaults" (the
// argument is then the bare name, which pandoc finds there itself).
// Preparing answers the prepared copy as the argument.
struct DefaultsFile {
    std::optional<QString> argument;
    std::optional<QString> file;
    friend bool operator==(const DefaultsFile &, const DefaultsFile &) = default;
};
DefaultsFile compileDefaultsFile(const QString &value, bool prepare, const ApprovedToolSettings &approved,
                                 const QString &projectFolder);

// The approved preview and compile defaults files, prepared.
std::optional<QString> previewDefaultsFile(const ApprovedToolSettings &approved, const QString &projectFolder);
std::optional<QString> compileDefaultsPathFile(const ApprovedToolSettings &approved, const QString &projectFolder);

// The file to hand pandoc for a defaults file: itself, or when it uses
// "${.}" or names "builtin:" filters a copy in the program's private
// folder with both replaced (the copy lies elsewhere, so "${.}" must be
// spelled out). The given path when it cannot be read or the copy cannot
// be written.
QString prepareDefaultsFile(const QString &path);
// The rewriting itself: every "${.}" becomes `folder`, every
// "builtin:<name>.lua" the path of that built-in filter; a value that
// changes is written as a YAML double-quoted scalar, so a path with
// blanks, "#" or ": " reads back as the same path.
QString rewriteDefaultsText(const QString &text, const QString &folder);

// How a defaults file names a project filter (relative to the project):
// "${.}/…" climbing with "../" from the defaults file's folder to the
// project folder, or the filter's absolute path from a defaults file
// outside the project. Without a defaults file, "compile.yaml" in the
// project folder is meant.
QString luaFilterReference(const QString &relativeFilterPath, const QString &projectFolder,
                           const std::optional<QString> &defaultsFile);

// The project's Lua filter documents as (title, reference) pairs for a
// defaults file.
QList<std::pair<QString, QString>> availableLuaFilters(ProjectModel &model,
                                                       const std::optional<QString> &defaultsFile);

} // namespace PandocConfiguration
} // namespace velto
