#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The pandoc defaults files and the pandoc data folder of a project's
// compile settings: the starter files the settings sheet creates, where a
// new one goes, how a reference resolves, and how a chosen folder is stored.
namespace velto::PandocDefaultsFiles {

enum class Kind { compile, preview };

// The starter text of a new defaults file. pandoc-crossref is listed only
// when it is installed: pandoc stops on a filter it cannot find. Lines are
// separated by one line feed, with none after the last.
QString starterText(Kind kind, bool withCrossref);

// The first free name in the folder: "compile.yaml", then "compile-2.yaml",
// "compile-3.yaml", … ("preview…" for the preview file).
QString freeFileName(const QString &folder, Kind kind);

// Creates the starter file in the project folder and answers its name;
// none when the folder is missing or the file cannot be written.
std::optional<QString> create(const QString &projectFolder, Kind kind, bool withCrossref);

// The file a stored reference names: an absolute path as given (the writer
// chose it), a relative one only as a regular file inside the project.
std::optional<QString> resolve(const QString &reference, const QString &projectFolder);

// The stored form of a chosen data folder: relative to the project folder
// when it lies inside it, else its absolute path.
QString storedFolder(const QString &chosenFolder, const QString &projectFolder);

// The entry of a chosen Lua filter file: none unless its extension is
// "lua" (any case); relative to the project folder when inside it.
std::optional<QString> luaFilterEntry(const QString &chosenFile, const QString &projectFolder);

// How a Lua filter entry is shown: its icon, its name and its location.
struct FilterRow {
    QString symbol;   // "shippingbox", "externaldrive" or "folder"
    QString name;
    QString location;
    friend bool operator==(const FilterRow &, const FilterRow &) = default;
};
FilterRow filterRow(const QString &entry);

// Reads a defaults file as UTF-8 text; none on any error.
std::optional<QString> read(const QString &path);
// Replaces the file atomically with the text; false on failure.
bool write(const QString &path, const QString &text);

} // namespace velto::PandocDefaultsFiles
