#include "app/model/navigation/QuickOpenRows.h"

#include "app/model/navigation/FuzzyMatch.h"

#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QSet>

namespace velto::QuickOpenRows {

namespace {

const QString pathSeparator = QStringLiteral(" \u25B8 ");

void collectRows(const BinderItem &node, QStringList &ancestors, QList<Row> &rows)
{
    for (const BinderItem &child : node.children) {
        if (!child.isFolder)
            rows.append({child.id, child.title, ancestors.join(pathSeparator), child.label, child.isResource});
        ancestors.append(child.title);
        collectRows(child, ancestors, rows);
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
    collectRows(root, ancestors, rows);
    return rows;
}

QList<Row> recentRows(const QList<Row> &all, const QList<QUuid> &recentIDs)
{
    QHash<QUuid, qsizetype> byID;
    for (qsizetype index = 0; index < all.size(); ++index)
        byID.insert(all.at(index).id, index);
    QList<Row> recent;
    for (const QUuid &id : recentIDs) {
        const auto found = byID.constFind(id);
        if (found != byID.constEnd())
            recent.append(all.at(*found));
    }
    return recent;
}

Sections visible(const QList<Row> &all, const QList<Row> &recent, const QString &filter)
{
    Sections sections;
    if (!filter.isEmpty()) {
        sections.rest = FuzzyMatch::ranked(all, filter, [](const Row &row) { return row.shownTitle(); });
        return sections;
    }
    sections.recent = recent;
    QSet<QUuid> recentIDs;
    for (const Row &row : recent)
        recentIDs.insert(row.id);
    for (const Row &row : all) {
        if (!recentIDs.contains(row.id))
            sections.rest.append(row);
    }
    return sections;
}

QString emptyText(const QString &filter)
{
    if (filter.isEmpty())
        return QStringLiteral("No documents in this project.");
    return QStringLiteral("No document matches \u201C%1\u201D.").arg(filter);
}

} // namespace velto::QuickOpenRows
