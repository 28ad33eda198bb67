#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace velto {

// Which commands the command palette lists for a filter, and the titles of
// the commands run last. The palette knows its commands by title; these
// rules need nothing else of them.
// One command of the palette: what it shows and what it does. A command
// that is off in the window's present state is listed, dimmed, and does
// nothing.
struct PaletteCommand {
    QString title;
    QString symbol;
    QString shortcut; // display text, empty for none
    bool enabled = true;
    std::function<void()> run;
};

namespace PaletteRows {

// The preference that keeps the last commands run: at most five titles,
// newest first, joined by line feeds.
inline constexpr auto recentsKey = "commandPaletteRecents";
inline constexpr int maxRecents = 5;

QStringList recentTitles(const QString &stored);
// The stored value after running the command titled `title`.
QString recordRecent(const QString &stored, const QString &title);

// Positions in the command list, in display order.
struct Sections {
    QList<qsizetype> recent; // "Recently Used"
    QList<qsizetype> others; // "All Commands" when there are recent rows
    qsizetype count() const { return recent.size() + others.size(); }
    qsizetype at(qsizetype row) const
    {
        return row < recent.size() ? recent.at(row) : others.at(row - recent.size());
    }
};

// With a filter (any character, spaces too): the matching commands, best
// first, equal scores in list order, no recent group. Without: for each
// recent title the first command that carries it, then every command whose
// title is not recent, in list order.
Sections sections(const QStringList &titles, const QString &filter, const QStringList &recents);

} // namespace PaletteRows
} // namespace velto
