/*
 * Converts the Lua filter setting between its stored text, one path a line, and a list, and edits
 * that list. The functions keep no state: adding() and removing() return a changed copy, which the
 * caller turns back into text with raw().
 */
#include "app/model/compile/sheet/LuaFilterSettings.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::LuaFilterSettings {

QStringList list(const QString &raw)
{
    QStringList entries;
    for (const QString &line : raw.split(u'\n')) {
        const QString entry = LineText::trimmedSpacesAndTabs(line);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QString raw(const QStringList &list)
{
    return list.join(u'\n');
}

// Entries are compared as exact strings after the path is made absolute, so the same file chosen
// twice is added once. Only the part after the last dot counts: "a.b.LUA" is taken, "a.lua.txt" is
// skipped without notice.
QStringList adding(const QStringList &list, const QStringList &chosenFiles)
{
    QStringList result = list;
    for (const QString &file : chosenFiles) {
        const QFileInfo info(file);
        if (info.suffix().toLower() != QLatin1String("lua"))
            continue;
        const QString path = info.absoluteFilePath();
        if (!result.contains(path))
            result.append(path);
    }
    return result;
}

QStringList removing(const QStringList &list, const QString &path)
{
    QStringList result = list;
    result.removeAll(path);
    return result;
}

// The count goes in through %n, so a translation can choose its own plural form.
QString menuTitle(const QStringList &list)
{
    if (list.isEmpty())
        return QCoreApplication::translate("LuaFilterSettings", "None");
    if (list.size() == 1)
        return QFileInfo(list.first()).fileName();
    const int count = int(list.size());
    return QCoreApplication::translate("LuaFilterSettings", "%n filter(s)", nullptr, count);
}

} // namespace velto::LuaFilterSettings
