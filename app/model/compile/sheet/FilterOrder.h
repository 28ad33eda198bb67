#pragma once

#include "app/model/projectsettings/LuaFilterChoices.h"
#include "app/model/projectsettings/PandocFilterList.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// The filter order of the project's compile Defaults file: the "filters:"
// list of a pandoc defaults file (by default "compile.yaml" in the project
// folder) that fixes the order of citeproc, pandoc-crossref and the Lua
// filters. The file is opened into a draft, edited in the window, and
// written back as text with only its list replaced. A file that exists but
// is not UTF-8 text opens read-only: writing it would replace its content.
namespace FilterOrder {

struct Draft {
    QList<PandocFilterList::Filter> filters;
    QString path;   // the file written on save
    QString yaml;   // its text, the list rewritten after every edit
    bool isNew = false; // saving registers it as the project's Defaults file
    bool readable = true;
};

// "pandoc-crossref" when it is installed, the window's Lua filters, then
// citeproc.
QList<PandocFilterList::Filter> defaultOrder(bool crossrefInstalled, const QStringList &luaFilters);
// The four header lines and one "  - " item per filter, ending with a line feed.
QString defaultText(const QList<PandocFilterList::Filter> &filters);

// The project's Defaults file when `compileDefaults` names one that
// exists; else "compile.yaml" in the project folder (read when it exists,
// else the default order), new; none without a project folder.
std::optional<Draft> open(const QString &projectFolder, const QString &compileDefaults, bool crossrefInstalled,
                          const QStringList &luaFilters);

// The draft after an edit of its list: the text's list rewritten.
void setFilters(Draft &draft, const QList<PandocFilterList::Filter> &filters);

enum class SaveOutcome { saved, refused, failed };
// Writes the text atomically as UTF-8; refused for a file that did not
// read as UTF-8, failed when it cannot be written.
SaveOutcome save(const Draft &draft);
// The text a refused save would have lost, said to the writer.
QString refusalText(const Draft &draft);

// The project's Lua filter documents (Templates) as entries written
// relative to the Defaults file's folder: "${.}/" + the project-relative
// path when it is the project folder, one "../" more per folder level below
// it, the absolute path when it lies outside.
QList<LuaFilterChoices::Choice> templateFilters(ProjectModel &model, const QString &defaultsPath);
QString defaultsRelativeEntry(const QString &projectFolder, const QString &defaultsPath, const QString &relativePath);

} // namespace FilterOrder
} // namespace velto
