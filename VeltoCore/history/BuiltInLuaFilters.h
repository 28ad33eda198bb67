#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The Pandoc Lua filters shipped with the core, named in filter lists by
// "builtin:" and their file name. Pandoc needs real files, so the filters are
// laid out once per process in a private temporary folder.
namespace velto::BuiltInLuaFilters {

inline const QString scheme = QStringLiteral("builtin:");

struct Filter {
    QString name; // file name without ".lua"
    QString file;
    friend bool operator==(const Filter &, const Filter &) = default;
};

std::optional<QString> directory();
QList<Filter> all();
QString entry(const QString &fileName);
bool isBuiltIn(const QString &entry);
std::optional<QString> url(const QString &entry);
QString summary(const QString &fileName);
QString summaryOfSource(const QString &source);

// The same operations over any folder of filters (for tests and tools).
QList<Filter> all(const QString &folder);
std::optional<QString> url(const QString &entry, const std::optional<QString> &folder);
QString summary(const QString &fileName, const std::optional<QString> &folder);

} // namespace velto::BuiltInLuaFilters
