// What an outline's clicks, keys and drags do to the selection: plain,
// Ctrl and Shift clicks, the click that narrows a selection of several on
// release, the list's own reports, and the one rule for a Ctrl+click that
// removes a row and then drags it.
#include "OutlinerTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/outliner/OutlineSelection.h"

using namespace velto;
using namespace velto::testing;

namespace {

class OutlineSelectionTest : public OutlinerFixture {
protected:
    void SetUp() override
    {
        OutlinerFixture::SetUp();
        openOutline();
        cache.refresh(model->structureVersion(), item(QStringLiteral("Draft")), {});
        selection = std::make_unique<OutlineSelection>(model->groupSelection(), cache);
    }

    void select(const QStringList &rows) { model->groupSelection().setIds(ids(rows)); }
    QStringList shown() const { return titles(selection->visible()); }
    QStringList shared() const { return titles(model->groupSelection().ids()); }

    OutlineRowsCache cache;
    std::unique_ptr<OutlineSelection> selection;
};

} // namespace

TEST_F(OutlineSelectionTest, ClicksSelectExtendAndRangeFromTheAnchor)
{
    const struct {
        QStringList before;
        QString row;
        Qt::KeyboardModifiers held;
        QStringList after;
        QStringList dragged;
    } cases[] = {
        {{}, QStringLiteral("B"), Qt::NoModifier, {QStringLiteral("B")}, {QStringLiteral("B")}},
        // Ctrl adds and removes; a drag from an added row takes the selection.
        {{QStringLiteral("A")}, QStringLiteral("C"), Qt::ControlModifier, {QStringLiteral("A"), QStringLiteral("C")},
         {QStringLiteral("A"), QStringLiteral("C")}},
        {{QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("C"), Qt::ControlModifier, {QStringLiteral("A")},
         {QStringLiteral("C")}},
        // Shift without an anchor ranges from the topmost selected row.
        {{QStringLiteral("B")}, QStringLiteral("Part"), Qt::ShiftModifier,
         {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Part")},
         {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Part")}},
        // With nothing selected Shift selects the row alone.
        {{}, QStringLiteral("C"), Qt::ShiftModifier, {QStringLiteral("C")}, {QStringLiteral("C")}},
        // A plain press on a row of several keeps them for a drag.
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("B"), Qt::NoModifier,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
    };
    for (const auto &c : cases) {
        select(c.before);
        const IdSet dragged = selection->press(id(c.row), c.held);
        EXPECT_EQ(shared(), c.after) << c.row.toStdString();
        EXPECT_EQ(titles(dragged), c.dragged) << c.row.toStdString();
    }
}

TEST_F(OutlineSelectionTest, SuccessiveShiftClicksRangeFromTheSameAnchorAndReleaseNarrows)
{
    selection->press(id(QStringLiteral("C")), Qt::NoModifier);
    selection->press(id(QStringLiteral("A")), Qt::ShiftModifier);
    EXPECT_EQ(shared(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    selection->press(id(QStringLiteral("P1")), Qt::ShiftModifier);
    EXPECT_EQ(shared(), (QStringList{QStringLiteral("C"), QStringLiteral("P1"), QStringLiteral("Part")}));

    // A plain click on one of them narrows to it when the button comes up.
    selection->press(id(QStringLiteral("Part")), Qt::NoModifier);
    EXPECT_EQ(shared().size(), 3);
    selection->release();
    EXPECT_EQ(shared(), QStringList{QStringLiteral("Part")});

    // Collapsing hides rows from what is shown but keeps them selected.
    select({QStringLiteral("A"), QStringLiteral("P1")});
    model->setOutlineCollapsed({id(QStringLiteral("Part"))});
    cache.refresh(model->structureVersion(), item(QStringLiteral("Draft")), model->outlineCollapsed());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(shared(), (QStringList{QStringLiteral("A"), QStringLiteral("P1")}));
}

TEST_F(OutlineSelectionTest, ACtrlClickThatRemovesARowAndThenDragsItCarriesItAloneAndKeepsTheRest)
{
    const struct {
        bool drags;
        bool drops;
        QStringList during;
        QStringList after;
    } cases[] = {
        {false, false, {}, {QStringLiteral("A"), QStringLiteral("C")}},
        {true, false, {QStringLiteral("B")}, {QStringLiteral("A"), QStringLiteral("C")}},
        {true, true, {QStringLiteral("B")}, {}},
    };
    for (const auto &c : cases) {
        select({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        const IdSet dragged = selection->press(id(QStringLiteral("B")), Qt::ControlModifier);
        EXPECT_EQ(titles(dragged), QStringList{QStringLiteral("B")});
        if (c.drags) {
            selection->dragStarted(dragged);
            EXPECT_EQ(shown(), c.during);
            // The list's reports are ignored while rows are dragged.
            selection->listWrote(ids({QStringLiteral("D")}), Qt::NoModifier);
            selection->dragFinished(c.drops);
        } else {
            selection->release();
        }
        EXPECT_EQ(shared(), c.after) << c.drags << c.drops;
    }
}

TEST_F(OutlineSelectionTest, TheListsReportsStepToOneRowAndNeverDropTheOutlinedFolder)
{
    const struct {
        QStringList before;
        QStringList reported;
        Qt::KeyboardModifiers held;
        QStringList after;
    } cases[] = {
        // A plain step that the list turned into an extension selects the new row.
        {{QStringLiteral("A")}, {QStringLiteral("A"), QStringLiteral("B")}, Qt::NoModifier, {QStringLiteral("B")}},
        {{QStringLiteral("A")}, {QStringLiteral("A"), QStringLiteral("B")}, Qt::ShiftModifier,
         {QStringLiteral("A"), QStringLiteral("B")}},
        {{QStringLiteral("A")}, {}, Qt::NoModifier, {}},
        // The outline's own folder selected: an empty report leaves it.
        {{QStringLiteral("Draft")}, {}, Qt::NoModifier, {QStringLiteral("Draft")}},
        // Items that are no rows are not written.
        {{}, {QStringLiteral("Data"), QStringLiteral("C")}, Qt::ControlModifier, {QStringLiteral("C")}},
    };
    for (const auto &c : cases) {
        select(c.before);
        selection->listWrote(ids(c.reported), c.held);
        EXPECT_EQ(shared(), c.after) << c.reported.join(u',').toStdString();
    }
}
