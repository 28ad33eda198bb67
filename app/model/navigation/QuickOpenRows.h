#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace velto {

struct BinderItem;

// The documents quick open offers, and which of them a filter shows. Plain
// values taken once when the sheet opens; they do not follow the binder
// while it is open.
namespace QuickOpenRows {

struct Row {
    QUuid id;
    QString title;
    // The titles of the item's ancestors below the binder root, joined by
    // " ▸ "; empty for an item at the top level.
    QString path;
    QString label; // the label colour name, empty for none
    bool isResource = false;
    // The title shown and matched: "Untitled" for an empty one.
    QString shownTitle() const;
};

// Every document and resource below the root, in binder order (folders
// are skipped, wherever they sit).
QList<Row> load(const BinderItem &root);

// The recent rows: the index in `all` of each identifier's row, in that
// order, skipping identifiers without a row.
QList<qsizetype> recentRows(const QList<Row> &all, const QList<QUuid> &recentIDs);

// Rows by their index in the list they were chosen from, which they share
// rather than copy: a filter over a hundred thousand documents picks
// numbers, not rows.
struct Sections {
    QList<Row> all;
    QList<qsizetype> recent; // shown under "Recent"
    QList<qsizetype> rest;   // under "All Documents" when there are recent rows
    qsizetype count() const { return recent.size() + rest.size(); }
    const Row &at(qsizetype index) const
    {
        return all.at(index < recent.size() ? recent.at(index) : rest.at(index - recent.size()));
    }
};

// With a filter (spaces count as a filter): every matching row, best first,
// equal scores in binder order, and no recent section. Without: the recent
// rows, then the others in binder order.
Sections visible(const QList<Row> &all, const QList<qsizetype> &recent, const QString &filter);

// What the list says when it has no rows.
QString emptyText(const QString &filter);

} // namespace QuickOpenRows
} // namespace velto
