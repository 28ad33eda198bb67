#include "app/shell/menus/ShortcutList.h"

#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/DesktopKeys.h"

#include <QKeySequence>
#include <QStringList>

namespace velto::ShortcutList {

QString markdown()
{
    QStringList lines;
    lines << QStringLiteral("# Keyboard shortcuts") << QString()
          << QStringLiteral("Alt with a menu's underlined letter opens the menu; a letter then chooses an item.");
    QString menu;
    QStringList items;
    const auto flush = [&] {
        if (!items.isEmpty())
            lines << QString() << QStringLiteral("## ") + menu << QString() << items;
        items.clear();
    };
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.kind == EntryKind::Menu) {
            flush();
            menu = QString::fromUtf8(entry.title);
            continue;
        }
        if (entry.id == noCommand || (entry.kind != EntryKind::Item && entry.kind != EntryKind::Check))
            continue;
        const QKeySequence key = CommandTable::shortcut(entry.id);
        if (key.isEmpty())
            continue;
        items << QStringLiteral("- ") + QString::fromUtf8(entry.title) + QStringLiteral(": `")
                     + key.toString(QKeySequence::NativeText) + u'`';
    }
    flush();
    lines << QString() << QStringLiteral("## Keys your desktop keeps") << QString()
          << QStringLiteral("Linux desktops use some keys and clicks themselves, so they never reach Velto Writer:")
          << QString();
    for (const DesktopKeys::Instead &entry : DesktopKeys::instead()) {
        lines << QStringLiteral("- **") + QString::fromUtf8(entry.desktopKey) + QStringLiteral("** (")
                     + QString::fromUtf8(entry.takenBy) + QStringLiteral("): ") + QString::fromUtf8(entry.useInstead)
                     + u'.';
    }
    return lines.join(u'\n');
}

} // namespace velto::ShortcutList
