/*
 * Builds one Markdown text in a single pass over the menu table, gathering the items of the
 * current menu and writing them out when the next menu begins, then appends the desktop's own
 * keys. The order of the table is therefore the order of the help.
 */
#include "app/shell/menus/ShortcutList.h"

#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/DesktopKeys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace velto::ShortcutList {

QString markdown()
{
    QStringList lines;
    lines << QStringLiteral("# ") + QCoreApplication::translate("ShortcutList", "Keyboard shortcuts") << QString()
          << QCoreApplication::translate("ShortcutList", "Alt with a menu's underlined letter opens the menu; a letter then chooses an item.");
    QString menu;
    QStringList items;
    // A menu in which no command has a key leaves no heading behind, because an empty list writes
    // nothing.
    const auto flush = [&] {
        if (!items.isEmpty())
            lines << QString() << QStringLiteral("## ") + menu << QString() << items;
        items.clear();
    };
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.kind == EntryKind::Menu) {
            flush();
            menu = CommandTable::title(entry);
            continue;
        }
        // Other kinds of entry are passed over without ending the current menu.
        if (entry.id == noCommand || (entry.kind != EntryKind::Item && entry.kind != EntryKind::Check))
            continue;
        const QKeySequence key = CommandTable::shortcut(entry.id);
        if (key.isEmpty())
            continue;
        items << QStringLiteral("- ") + CommandTable::title(entry) + QStringLiteral(": `")
                     + key.toString(QKeySequence::NativeText) + u'`';
    }
    // The loop writes a menu out only when another one starts, so the last menu needs this call.
    flush();
    lines << QString() << QStringLiteral("## ") + QCoreApplication::translate("ShortcutList", "Keys your desktop keeps") << QString()
          << QCoreApplication::translate("ShortcutList", "Linux desktops use some keys and clicks themselves, so they never reach Velto Writer:")
          << QString();
    for (const DesktopKeys::Instead &entry : DesktopKeys::instead()) {
        // The key is shown as stored, while the two phrases are looked up under the DesktopKeys
        // context and must be marked for translation there.
        lines << QStringLiteral("- **") + QString::fromUtf8(entry.desktopKey) + QStringLiteral("** (")
                     + QCoreApplication::translate("DesktopKeys", entry.takenBy) + QStringLiteral("): ")
                     + QCoreApplication::translate("DesktopKeys", entry.useInstead)
                     + u'.';
    }
    return lines.join(u'\n');
}

} // namespace velto::ShortcutList
