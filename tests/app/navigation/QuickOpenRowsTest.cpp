/*
 * Checks how the quick-open list is built from a binder tree and how it is split for display.
 * `load` flattens the tree into rows, `recentRows` turns recent ids into indexes of those rows,
 * and `visible` uses both to give a recent group and a rest. The groups hold indexes, so they make
 * sense only with the list they were computed from.
 */
#include "app/model/navigation/QuickOpenRows.h"

#include "VeltoCore/model/BinderItem.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

BinderItem item(const QString &title, bool folder = false, QList<BinderItem> children = {})
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.isFolder = folder;
    made.children = std::move(children);
    return made;
}

QStringList titles(const QList<QuickOpenRows::Row> &rows)
{
    QStringList list;
    for (const auto &row : rows)
        list << row.shownTitle();
    return list;
}

// Resolves a group's indexes against the full list, so expectations can be written as titles.
QStringList titles(const QList<QuickOpenRows::Row> &all, const QList<qsizetype> &indexes)
{
    QStringList list;
    for (const qsizetype index : indexes)
        list << all.at(index).shownTitle();
    return list;
}

} // namespace

TEST(QuickOpenRowsTest, DocumentsInBinderOrderWithTheirPaths)
{
    // Covers a document two folders deep, one without a title, an empty folder, and a document
    // that has a child of its own.
    BinderItem root = item(u"ROOT"_qs, true,
                           {item(u"Top"_qs),
                            item(u"Part One"_qs, true,
                                 {item(u"Chapter 1"_qs, true, {item(u"Scene"_qs), item(QString())})}),
                            item(u"Empty folder"_qs, true), item(u"Notes"_qs, false, {item(u"Child"_qs)})});
    const QList<QuickOpenRows::Row> rows = QuickOpenRows::load(root);
    EXPECT_EQ(titles(rows), (QStringList{u"Top"_qs, u"Scene"_qs, u"Untitled"_qs, u"Notes"_qs, u"Child"_qs}));
    EXPECT_EQ(rows.at(0).path, QString());
    // The path lists every ancestor from the top down, leaving out the root.
    EXPECT_EQ(rows.at(1).path, u"Part One \u25B8 Chapter 1"_qs);
    EXPECT_EQ(rows.at(4).path, u"Notes"_qs);
    EXPECT_TRUE(QuickOpenRows::load(item(u"ROOT"_qs, true, {item(u"Only folders"_qs, true)})).isEmpty());
}

TEST(QuickOpenRowsTest, RecentFirstWithoutAFilterBestFirstWithOne)
{
    QList<BinderItem> documents;
    for (const char *title : {"Index of terms and notes", "Reintroduce", "The Intro", "Introduction", "Alpha",
                              "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"})
        documents.append(item(QString::fromUtf8(title)));
    const QList<QuickOpenRows::Row> all = QuickOpenRows::load(item(u"ROOT"_qs, true, documents));

    // The model keeps at most eight recent documents, newest first; an
    // identifier without a row (a folder, a removed item) is skipped.
    QList<QUuid> recentIDs;
    // Runs from "Eta" back to "Introduction", the reverse of binder order, so the recent group
    // can't pass by keeping the list's order.
    for (int index : {10, 9, 8, 7, 6, 5, 4, 3})
        recentIDs.append(documents.at(index).id);
    // Lands between "Zeta" and "Epsilon"; the expected titles close up over it without a gap.
    recentIDs.insert(2, QUuid::createUuid());
    const QList<qsizetype> recent = QuickOpenRows::recentRows(all, recentIDs);
    const auto plain = QuickOpenRows::visible(all, recent, QString());
    EXPECT_EQ(titles(all, plain.recent), (QStringList{u"Eta"_qs, u"Zeta"_qs, u"Epsilon"_qs, u"Delta"_qs, u"Gamma"_qs,
                                                 u"Beta"_qs, u"Alpha"_qs, u"Introduction"_qs}));
    EXPECT_EQ(titles(all, plain.rest), (QStringList{u"Index of terms and notes"_qs, u"Reintroduce"_qs, u"The Intro"_qs}));
    EXPECT_EQ(plain.at(8).title, u"Index of terms and notes"_qs); // the count runs on after the recent rows

    // Binder order is the exact reverse of the expected ranking: a title starting with "intro", a
    // word starting with it, the letters inside a word, and last the letters merely in sequence,
    // as in "INdex of TeRms and nOtes".
    const auto filtered = QuickOpenRows::visible(all, recent, u"intro"_qs);
    EXPECT_TRUE(filtered.recent.isEmpty());
    EXPECT_EQ(titles(all, filtered.rest), (QStringList{u"Introduction"_qs, u"The Intro"_qs, u"Reintroduce"_qs,
                                                  u"Index of terms and notes"_qs}));
    // Spaces are a filter: every row, each scoring 0, in binder order.
    const auto spaces = QuickOpenRows::visible(all, recent, u"  "_qs);
    EXPECT_TRUE(spaces.recent.isEmpty());
    EXPECT_EQ(titles(all, spaces.rest), titles(all));
}

TEST(QuickOpenRowsTest, EmptyTexts)
{
    EXPECT_EQ(QuickOpenRows::emptyText(QString()), u"No documents in this project."_qs);
    // The filter is quoted as typed, outer spaces included.
    EXPECT_EQ(QuickOpenRows::emptyText(u" zz "_qs), u"No document matches \u201C zz \u201D."_qs);
}
