/*
 * Flattens the binder tree into rows and picks the ones to show as indexes into that list. load
 * walks the tree depth first, recentRows turns identifiers into indexes, and visible takes those
 * indexes, so both must be given the same list.
 */
#include "app/model/navigation/QuickOpenRows.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/FuzzyMatch.h"

#include "VeltoCore/model/BinderItem.h"

#include <QCoreApplication>
#include <QHash>

namespace velto::QuickOpenRows {

namespace {

const QString pathSeparator = QStringLiteral(" \u25B8 ");

void collectRows(const BinderItem &root, const BinderItem &node, QStringList &ancestors, QList<Row> &rows)
{
    for (const BinderItem &child : node.children) {
        if (!child.isFolder)
            rows.append({child.id, child.title, ancestors.join(pathSeparator), child.label, child.isResource});
        // The title is pushed after the child's own row is built, so a path names the ancestors
        // and not the item itself. The pop below restores the list for the next sibling. Documents
        // are descended into as well as folders.
        ancestors.append(ShownNames::binderTitle(child, root));
        collectRows(root, child, ancestors, rows);
        ancestors.removeLast();
    }
}

} // namespace

QString Row::shownTitle() const
{
    return title.isEmpty() ? QStringLiteral("Untitled") : title;
}

QList<Row> load(const BinderItem &root)
{
    QList<Row> rows;
    QStringList ancestors;
    collectRows(root, root, ancestors, rows);
    return rows;
}

QList<qsizetype> recentRows(const QList<Row> &all, const QList<QUuid> &recentIDs)
{
    // One pass over the rows serves all identifiers, instead of one search through the rows for
    // each. -1 marks an identifier whose row has not been found.
    IdTable<qsizetype> wanted;
    for (const QUuid &id : recentIDs)
        wanted.insert(id, -1);
    for (qsizetype index = 0; index < all.size(); ++index) {
        const auto found = wanted.find(all.at(index).id);
        // The first row wins if two carry the same identifier.
        if (found != wanted.end() && *found < 0)
            *found = index;
    }
    QList<qsizetype> recent;
    for (const QUuid &id : recentIDs) {
        const qsizetype index = wanted.value(id, -1);
        if (index >= 0)
            recent.append(index);
    }
    return recent;
}

Sections visible(const QList<Row> &all, const QList<qsizetype> &recent, const QString &filter)
{
    Sections sections;
    sections.all = all;
    if (!filter.isEmpty()) {
        sections.rest = FuzzyMatch::rankedIndexes(all, filter, [](const Row &row) { return row.shownTitle(); });
        return sections;
    }
    sections.recent = recent;
    // The recent indexes must lie inside the list, as they are used here without a check.
    QList<bool> isRecent(all.size(), false);
    for (const qsizetype index : recent)
        isRecent[index] = true;
    sections.rest.reserve(all.size() - recent.size());
    for (qsizetype index = 0; index < all.size(); ++index) {
        if (!isRecent.at(index))
            sections.rest.append(index);
    }
    return sections;
}

QString emptyText(const QString &filter)
{
    if (filter.isEmpty())
        return QCoreApplication::translate("QuickOpenRows", "No documents in this project.");
    return QCoreApplication::translate("QuickOpenRows", "No document matches \u201C%1\u201D.").arg(filter);
}

} // namespace velto::QuickOpenRows
