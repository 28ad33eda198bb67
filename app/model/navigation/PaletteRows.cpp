/*
 * Keeps the titles of commands run lately as one string and splits the palette's list into recent
 * and other positions. What recordRecent stores comes back through recentTitles, and sections
 * finds the commands again by exact title.
 */
#include "app/model/navigation/PaletteRows.h"

#include "app/model/navigation/FuzzyMatch.h"

#include <QSet>

namespace velto::PaletteRows {

QStringList recentTitles(const QString &stored)
{
    return stored.split(u'\n', Qt::SkipEmptyParts);
}

QString recordRecent(const QString &stored, const QString &title)
{
    QStringList titles = recentTitles(stored);
    // Removing the title first moves a repeated command to the front: with A, B, C stored, running
    // C gives C, A, B.
    titles.removeAll(title);
    titles.prepend(title);
    return titles.mid(0, maxRecents).join(u'\n');
}

Sections sections(const QStringList &titles, const QString &filter, const QStringList &recents)
{
    Sections result;
    if (!filter.isEmpty()) {
        QList<qsizetype> positions;
        positions.reserve(titles.size());
        for (qsizetype index = 0; index < titles.size(); ++index)
            positions.append(index);
        result.others = FuzzyMatch::ranked(positions, filter, [&](qsizetype index) { return titles.at(index); });
        return result;
    }
    const QSet<QString> recentSet(recents.begin(), recents.end());
    for (const QString &title : recents) {
        // A stored title that no command carries gives -1 and is skipped.
        const qsizetype index = titles.indexOf(title);
        if (index >= 0 && !result.recent.contains(index))
            result.recent.append(index);
    }
    for (qsizetype index = 0; index < titles.size(); ++index) {
        if (!recentSet.contains(titles.at(index)))
            result.others.append(index);
    }
    return result;
}

} // namespace velto::PaletteRows
