// The outline's keys and its New Section command: expanding and opening,
// collapsing and climbing to the parent, renaming, indenting three
// siblings, Shift+Tab to the binder, clearing, and new sections that come
// up selected with their title field asked for.
#include "OutlinerTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/outliner/OutlineCommands.h"

using namespace velto;
using namespace velto::testing;

namespace {

class OutlineCommandsTest : public OutlinerFixture {
protected:
    void SetUp() override
    {
        OutlinerFixture::SetUp();
        openOutline();
        OutlineCommands::Hooks hooks;
        hooks.open = [this](const BinderItem &item) { opened.append(item.title); };
        hooks.focusBinder = [this] {
            ++binderFocused;
            return binderShown;
        };
        hooks.requestRename = [this](const QUuid &id) { renames.append(titles(QList<QUuid>{id}).value(0)); };
        hooks.requestSynopsis = [this](const QUuid &id) { synopses.append(titles(QList<QUuid>{id}).value(0)); };
        hooks.later = [this](std::function<void()> step) { later.append(std::move(step)); };
        commands = std::make_unique<OutlineCommands>(*model, [this]() -> BinderOperations & { return *operations; },
                                                     cache, hooks);
        refresh();
    }

    void refresh() { cache.refresh(model->structureVersion(), item(QStringLiteral("Draft")), model->outlineCollapsed()); }
    void select(const QStringList &rows) { model->groupSelection().setIds(ids(rows)); }
    void runLater()
    {
        for (const auto &step : std::exchange(later, {}))
            step();
    }

    OutlineRowsCache cache;
    std::unique_ptr<OutlineCommands> commands;
    QStringList opened;
    QStringList renames;
    QStringList synopses;
    QList<std::function<void()>> later;
    int binderFocused = 0;
    bool binderShown = true;
};

} // namespace

TEST_F(OutlineCommandsTest, ArrowsExpandOpenCollapseAndClimb)
{
    EXPECT_FALSE(commands->rightArrow()); // nothing selected
    model->setOutlineCollapsed({id(QStringLiteral("Part"))});
    refresh();
    select({QStringLiteral("Part")});
    EXPECT_TRUE(commands->rightArrow()); // collapsed: expands
    EXPECT_FALSE(model->outlineCollapsed().contains(id(QStringLiteral("Part"))));
    refresh();
    EXPECT_TRUE(commands->rightArrow()); // expanded: opens
    select({QStringLiteral("A")});
    EXPECT_TRUE(commands->rightArrow());
    EXPECT_EQ(opened, (QStringList{QStringLiteral("Part"), QStringLiteral("A")}));

    select({QStringLiteral("Part")});
    EXPECT_TRUE(commands->leftArrow()); // expanded: collapses
    EXPECT_TRUE(model->outlineCollapsed().contains(id(QStringLiteral("Part"))));
    refresh();
    EXPECT_TRUE(commands->leftArrow()); // collapsed: its parent, the outline's own folder
    EXPECT_EQ(model->groupSelection().ids(), ids({QStringLiteral("Draft")}));
    EXPECT_FALSE(commands->leftArrow()); // at the binder's top level: nothing
}

TEST_F(OutlineCommandsTest, ReturnRenamesShiftReturnEditsTheSynopsisEscapeClears)
{
    EXPECT_FALSE(commands->returnKey(Qt::NoModifier));
    EXPECT_FALSE(commands->escape());
    EXPECT_FALSE(commands->deleteKey());
    select({QStringLiteral("C")});
    EXPECT_TRUE(commands->returnKey(Qt::NoModifier));
    EXPECT_TRUE(commands->returnKey(Qt::ShiftModifier));
    EXPECT_EQ(renames, QStringList{QStringLiteral("C")});
    EXPECT_EQ(synopses, QStringList{QStringLiteral("C")});
    EXPECT_TRUE(commands->escape());
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
}

TEST_F(OutlineCommandsTest, TabIndentsSiblingsInOrderAndShiftTabOutdentsOrGoesToTheBinder)
{
    // Three siblings: each becomes the last child of the sibling above the first.
    open({folder(QStringLiteral("Draft"), {document(QStringLiteral("Lead")), document(QStringLiteral("X")),
                                           document(QStringLiteral("Y")), document(QStringLiteral("Z"))}),
          standardFolder(QStringLiteral("Trash"))});
    refresh();
    EXPECT_FALSE(commands->tab(false)); // nothing selected
    select({QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("Y")});
    EXPECT_TRUE(commands->tab(false));
    EXPECT_EQ(tree(), QStringLiteral("Draft(Lead(X,Y,Z)),Trash"));
    EXPECT_EQ(undo->count(), 3);
    EXPECT_TRUE(commands->tab(true));
    EXPECT_EQ(tree(), QStringLiteral("Draft(Lead,X,Y,Z),Trash"));
    EXPECT_EQ(binderFocused, 0);

    // Only top-level and fixed items selected: the keyboard goes to the binder.
    select({QStringLiteral("Draft"), QStringLiteral("Trash")});
    EXPECT_TRUE(commands->tab(true));
    select({});
    binderShown = false;
    EXPECT_FALSE(commands->tab(true));
    EXPECT_EQ(binderFocused, 2);
    EXPECT_EQ(tree(), QStringLiteral("Draft(Lead,X,Y,Z),Trash"));
}

TEST_F(OutlineCommandsTest, NewSectionsComeUpSelectedWithTheirTitleFieldAskedFor)
{
    select({QStringLiteral("B")});
    commands->newSection(false); // right after the selected row
    runLater();
    const BinderItem created = item(QStringLiteral("Untitled"));
    EXPECT_EQ(tree().left(24), QStringLiteral("Draft(A,B,Untitled,C,Par"));
    EXPECT_EQ(model->groupSelection().ids(), IdSet{created.id});
    EXPECT_EQ(renames, QStringList{QStringLiteral("Untitled")});

    // Inside the selected row, which opens to show it.
    model->setOutlineCollapsed({id(QStringLiteral("P1"))});
    select({QStringLiteral("P1")});
    commands->newSection(true);
    EXPECT_EQ(item(QStringLiteral("P1")).children.size(), 1);
    EXPECT_FALSE(model->outlineCollapsed().contains(id(QStringLiteral("P1"))));

    // With no selection in the outline nor the editor: the folder's end.
    select({});
    model->setEditorSelection({});
    commands->newSection(false);
    EXPECT_EQ(item(QStringLiteral("Draft")).children.last().title, QStringLiteral("Untitled"));
}
