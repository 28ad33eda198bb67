#include "app/panels/quick/CommandPaletteDialog.h"

#include "app/model/core/Preferences.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

namespace velto {

CommandPaletteDialog::CommandPaletteDialog(QList<PaletteCommand> commands, Preferences &preferences, QWidget *parent)
    : QuickListDialog(tr("Type a command\u2026"), QSize(460, 400), parent),
      m_commands(std::move(commands)),
      m_preferences(preferences)
{
    setWindowTitle(tr("Command Palette"));
    m_titles.reserve(m_commands.size());
    for (const PaletteCommand &command : m_commands)
        m_titles.append(command.title);
    refill();
}

void CommandPaletteDialog::refill()
{
    const QString filter = filterField()->text();
    const QString key = QString::fromLatin1(PaletteRows::recentsKey);
    m_sections = PaletteRows::sections(m_titles, filter, PaletteRows::recentTitles(m_preferences.stringValue(key)));
    const auto entryOf = [&](qsizetype index) {
        const PaletteCommand &command = m_commands.at(index);
        QuickEntry entry;
        entry.title = command.title;
        entry.fuzzyFilter = filter;
        entry.symbol = command.symbol;
        entry.detail = command.shortcut;
        entry.detailMonospace = true;
        entry.enabled = command.enabled;
        return entry;
    };
    QList<QuickEntry> entries;
    entries.reserve(m_sections.recent.size() + m_sections.others.size() + 2);
    if (!m_sections.recent.isEmpty()) {
        entries.append(QuickEntry::header(tr("Recently Used")));
        for (const qsizetype index : m_sections.recent)
            entries.append(entryOf(index));
        entries.append(QuickEntry::header(tr("All Commands")));
    }
    for (const qsizetype index : m_sections.others)
        entries.append(entryOf(index));
    setEntries(std::move(entries), tr("No command matches."));
}

void CommandPaletteDialog::activate(int row)
{
    if (row < 0 || row >= m_sections.count())
        return;
    const PaletteCommand &command = m_commands.at(m_sections.at(row));
    // A command that is off stays in the list for the writer to find, but
    // choosing it does what its menu item does: nothing.
    if (!command.enabled || !command.run)
        return;
    const QString key = QString::fromLatin1(PaletteRows::recentsKey);
    m_preferences.setString(key, PaletteRows::recordRecent(m_preferences.stringValue(key), command.title));
    accept();
    // After the palette has closed, so a command that opens a sheet or
    // moves the keyboard finds the window as the writer left it.
    QTimer::singleShot(0, QCoreApplication::instance(), command.run);
}

} // namespace velto
