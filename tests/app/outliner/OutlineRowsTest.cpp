// An outline's rows: a folder's subtree in binder order with depths, cut
// below collapsed items, and the cache that builds them again only when the
// arrangement changes (a synopsis typed repaints its row and flattens
// nothing).
#include "OutlinerTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderOperations.h"
#include "app/outliner/OutlineItemModel.h"

#include <QSignalSpy>

using namespace velto;
using namespace velto::testing;

namespace {

class OutlineRowsTest : public OutlinerFixture {};

} // namespace

TEST_F(OutlineRowsTest, RowsArePreOrderWithDepthsCutBelowCollapsedItems)
{
    openOutline();
    const BinderItem draft = item(QStringLiteral("Draft"));
    const struct {
        IdSet collapsed;
        QString expected;
    } cases[] = {
        {{}, QStringLiteral("A:1 B:1 C:1 Part:1 P1:2 P2:2 Deep:3 D:1")},
        {{id(QStringLiteral("Part"))}, QStringLiteral("A:1 B:1 C:1 Part:1 D:1")},
        // A document with children collapses like a folder.
        {{id(QStringLiteral("P2"))}, QStringLiteral("A:1 B:1 C:1 Part:1 P1:2 P2:2 D:1")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowsText(OutlineRows::flatten(draft, c.collapsed)), c.expected);
    EXPECT_TRUE(OutlineRows::flatten(item(QStringLiteral("Templates")), {}).isEmpty());
    // The root's special folders are rows like any other.
    EXPECT_EQ(rowsText(OutlineRows::flatten(model->root(), {id(QStringLiteral("Draft")), id(QStringLiteral("Research"))})),
              QStringLiteral("Draft:1 Research:1 Templates:1 Trash:1"));
}

TEST_F(OutlineRowsTest, TheOutlinedFolderIsTheSelectionsFolderUnlessPinned)
{
    openOutline();
    const struct {
        std::optional<QString> pinned;
        IdSet selection;
        QString expected;
    } cases[] = {
        {std::nullopt, {}, QString()},                                         // the root
        {std::nullopt, {id(QStringLiteral("Part"))}, QStringLiteral("Part")},  // a folder
        {std::nullopt, {id(QStringLiteral("P1"))}, QStringLiteral("Part")},    // a document's parent
        {std::nullopt, {id(QStringLiteral("P2"))}, QStringLiteral("P2")},      // a document with children
        {std::nullopt, {id(QStringLiteral("A"))}, QStringLiteral("Draft")},
        {QStringLiteral("Research"), {id(QStringLiteral("A"))}, QStringLiteral("Research")},
    };
    for (const auto &c : cases) {
        model->setEditorSelection(c.selection);
        const std::optional<QUuid> pinned = c.pinned ? std::optional<QUuid>(id(*c.pinned)) : std::nullopt;
        const BinderItem container = OutlineRows::container(*model, pinned);
        EXPECT_EQ(container.id == model->root().id ? QString() : container.title, c.expected);
    }
    // A pinned folder that is gone falls back to the selection's.
    model->setEditorSelection({id(QStringLiteral("A"))});
    EXPECT_EQ(OutlineRows::container(*model, QUuid::createUuid()).title, QStringLiteral("Draft"));
}

TEST_F(OutlineRowsTest, TheCacheFlattensOnlyWhenTheArrangementChanges)
{
    openOutline();
    OutlineRowsCache cache;
    const auto refresh = [&] {
        return cache.refresh(model->structureVersion(), item(QStringLiteral("Draft")), model->outlineCollapsed());
    };
    EXPECT_TRUE(refresh().rebuilt); // the first use builds, whatever the version
    EXPECT_EQ(cache.flattenCount(), 1);
    EXPECT_FALSE(refresh().rebuilt);

    // Typing a synopsis: the row takes the new item in place.
    for (const QString &typed : {QStringLiteral("S"), QStringLiteral("Sh"), QStringLiteral("She")}) {
        operations->setSynopsis(id(QStringLiteral("B")), typed);
        const OutlineRowsCache::Refresh change = refresh();
        EXPECT_FALSE(change.rebuilt);
        EXPECT_EQ(change.updated, QList<qsizetype>{1});
    }
    EXPECT_EQ(cache.rows().at(1).item.synopsis, QStringLiteral("She"));
    EXPECT_EQ(cache.flattenCount(), 1);
    EXPECT_EQ(cache.rowsWithSynopsis(), 1);

    // Moving, collapsing or another folder: built again.
    operations->moveUpOrDown(id(QStringLiteral("B")), -1);
    EXPECT_TRUE(refresh().rebuilt);
    EXPECT_EQ(rowsText(cache.rows()).left(11), QStringLiteral("B:1 A:1 C:1"));
    EXPECT_EQ(cache.rowsWithSynopsis(), 1); // counted again as the rows are built
    model->setOutlineCollapsed({id(QStringLiteral("Part"))});
    EXPECT_TRUE(refresh().rebuilt);
    EXPECT_FALSE(cache.isShown(id(QStringLiteral("P1"))));
    EXPECT_TRUE(cache.isShown(id(QStringLiteral("Part"))));
    EXPECT_TRUE(cache.refresh(model->structureVersion(), item(QStringLiteral("Part")), {}).rebuilt);
    EXPECT_EQ(cache.flattenCount(), 4);
    EXPECT_EQ(cache.rowsWithSynopsis(), 0);
}

TEST_F(OutlineRowsTest, TheListModelRepaintsATypedSynopsisWithoutAReset)
{
    openOutline();
    OutlineItemModel rows(*model, false);
    rows.setContainerID(id(QStringLiteral("Draft")));
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    operations->setSynopsis(id(QStringLiteral("C")), QStringLiteral("A storm."));
    rows.refresh();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(rows.cache().rowsWithSynopsis(), 1);
    EXPECT_FALSE(rows.rowsShareHeight());
    EXPECT_TRUE(OutlineItemModel(*model, true).rowsShareHeight());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 2);
    EXPECT_EQ(rows.rowCount(), 8);
    EXPECT_EQ(rows.columnCount(), 6);
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title & Synopsis"));
    EXPECT_EQ(OutlineItemModel(*model, true).headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title"));
}
