#pragma once

#include <QString>
#include <QStringList>

// The compile window's own Lua filters: the setting "compileLuaFilters",
// one absolute path a line, passed to pandoc after the Defaults file's
// filters. A compile profile carries the list.
namespace velto::LuaFilterSettings {

// Split at line feeds, each piece trimmed of spaces and tabs, empty pieces
// dropped, order kept.
QStringList list(const QString &raw);
// Joined with line feeds, no final one.
QString raw(const QStringList &list);

// Each chosen ".lua" file (any case), as an absolute path, unless listed
// (files chosen together are compared with each other too).
QStringList adding(const QStringList &list, const QStringList &chosenFiles);
// Every entry equal to `path` removed.
QStringList removing(const QStringList &list, const QString &path);

// "None", the only entry's file name, or "<n> filters".
QString menuTitle(const QStringList &list);

} // namespace velto::LuaFilterSettings
