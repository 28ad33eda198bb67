// The corkboard as a writer uses it, offscreen: clicks with Shift and Ctrl,
// the keys that act only while the board has the keyboard and no field is
// open, renaming in place (a blank title changes nothing), card drops that
// reorder or go into a folder, the card menus, and the attach menu's routes
// onto the shown folder's board.

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/EdgeAutoScroll.h"
#include "tests/app/support/ModalAnswer.h"
#include "tests/app/support/WaitUntil.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/LaneDrops.h"
#include "app/board/view/AttachmentMenu.h"
#include "app/board/view/CardCanvas.h"
#include "app/board/view/CardMenus.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/panels/rename/RenameField.h"
#include "tests/app/binder/BinderTestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

// Counts the paints a widget gets and the area they cover.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    qint64 area = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

class CorkboardViewTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        open({folder(QStringLiteral("Draft"),
                     {document(QStringLiteral("A"), QStringLiteral("Draft/A.md")),
                      document(QStringLiteral("B"), QStringLiteral("Draft/B.md")),
                      document(QStringLiteral("C"), QStringLiteral("Draft/C.md")),
                      folder(QStringLiteral("Part"), {document(QStringLiteral("P1"), QStringLiteral("Draft/P1.md"))}),
                      document(QStringLiteral("D"), QStringLiteral("Draft/D.md"))}),
              standardFolder(QStringLiteral("Research")), standardFolder(QStringLiteral("Trash"))});
        boardPrefs = std::make_unique<Preferences>(temp.filePath(QStringLiteral("board-prefs.json")));
        CorkboardViewOptions options;
        options.prefs = boardPrefs.get();
        options.operations = operations.get();
        options.containerID = id(QStringLiteral("Draft"));
        board = std::make_unique<CorkboardView>(*model, std::move(options));
        board->resize(1000, 700);
        board->show();
        settle();
    }

    // Runs the board's queued layouts, then waits for the paint they asked
    // for: a one-pixel update is painted together with whatever else is
    // pending, so the wait ends on an event, not on a time.
    // Rounds go on until one paints the pixel alone: the board has laid out
    // and painted for its final size.
    void settle()
    {
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 6; ++i)
                QCoreApplication::processEvents();
            PaintCounter sentinel;
            canvas().installEventFilter(&sentinel);
            canvas().update(QRect(0, 0, 1, 1));
            EXPECT_TRUE(QTest::qWaitFor([&sentinel] { return sentinel.paints > 0; }, 30000));
            canvas().removeEventFilter(&sentinel);
            if (sentinel.area == 1)
                return;
        }
        ADD_FAILURE() << "the board kept repainting";
    }

    void TearDown() override
    {
        board.reset();
        boardPrefs.reset();
        BinderFixture::TearDown();
    }

    CardCanvas &canvas() const { return *board->canvas(); }
    QPoint centreOf(const QString &title) const
    {
        const std::optional<QRectF> frame = canvas().frameOf(id(title));
        EXPECT_TRUE(frame) << title.toStdString();
        return frame ? frame->center().toPoint() : QPoint();
    }
    // A point across a card's width: 0.1 lands in front, 0.5 inside, 0.9 behind.
    QPoint across(const QString &title, double fraction) const
    {
        const QRectF frame = canvas().frameOf(id(title)).value_or(QRectF());
        return QPointF(frame.left() + frame.width() * fraction, frame.center().y()).toPoint();
    }
    void click(const QString &title, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(&canvas(), Qt::LeftButton, modifiers, centreOf(title));
    }
    QStringList selectedTitles() const { return titlesOf(board->selectedIDs()); }
    QStringList titlesOf(const IdSet &ids) const
    {
        QStringList titles;
        for (const QUuid &each : ids)
            titles.append(model->itemWithID(each) ? model->itemWithID(each)->title : QStringLiteral("?"));
        titles.sort();
        return titles;
    }
    QStringList draftTitles() const
    {
        QStringList titles;
        for (const BinderItem &child : item(QStringLiteral("Draft")).children)
            titles.append(child.title);
        return titles;
    }
    // Drags a card to a point of the grid and drops it there, as a drag
    // that started on the card and moved over the board does.
    void dropCard(const QString &title, const QPoint &at)
    {
        canvas().armDrag(id(title));
        QMimeData data;
        data.setText(id(title).toString(QUuid::WithoutBraces).toUpper());
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &drop);
        canvas().dragEnded();
        QCoreApplication::processEvents();
    }
    static QAction *actionTitled(const QMenu &menu, const QString &title)
    {
        for (QAction *action : menu.actions()) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<Preferences> boardPrefs;
    std::unique_ptr<CorkboardView> board;
};

TEST_F(CorkboardViewTest, ShiftClicksSelectARangeAndCtrlClicksToggleFromTheAnchor)
{
    EXPECT_EQ(board->shownCardIDs().size(), 5);
    click(QStringLiteral("A"));
    EXPECT_EQ(selectedTitles(), QStringList{QStringLiteral("A")});
    click(QStringLiteral("C"), Qt::ShiftModifier);
    EXPECT_EQ(selectedTitles(), (QStringList{"A", "B", "C"}));
    click(QStringLiteral("B"), Qt::ControlModifier);
    EXPECT_EQ(selectedTitles(), (QStringList{"A", "C"}));
    // The toggled card is the new anchor: Shift reaches from it.
    click(QStringLiteral("D"), Qt::ShiftModifier);
    EXPECT_EQ(selectedTitles(), (QStringList{"B", "C", "D", "Part"}));
    EXPECT_EQ(model->groupSelection().ids(), board->selectedIDs());
    // A plain click narrows to one card again.
    click(QStringLiteral("C"));
    EXPECT_EQ(selectedTitles(), QStringList{QStringLiteral("C")});
}

TEST_F(CorkboardViewTest, KeysActOnlyWhileTheBoardHasTheKeyboardAndNoFieldIsOpen)
{
    click(QStringLiteral("B"));
    // Return opens the title field; Delete then edits the title, not the binder.
    QTest::keyClick(&canvas(), Qt::Key_Return);
    ASSERT_NE(canvas().renameField(), nullptr);
    EXPECT_TRUE(board->isEditingText());
    EXPECT_FALSE(board->handleKey(Qt::Key_Delete, Qt::NoModifier));
    EXPECT_FALSE(board->handleKey(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(model->isInTrash(id(QStringLiteral("B"))));
    QTest::keyClick(canvas().renameField(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(board->isEditingText());
    EXPECT_EQ(item(QStringLiteral("Draft")).children.at(1).title, QStringLiteral("B"));

    // A key typed into another window never reaches the board.
    QLineEdit elsewhere;
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_Delete);
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    EXPECT_EQ(selectedTitles(), QStringList{QStringLiteral("B")});
    EXPECT_FALSE(model->isInTrash(id(QStringLiteral("B"))));

    // The board's own keys: Escape clears, Delete moves the selection to the Trash.
    QTest::keyClick(&canvas(), Qt::Key_Escape);
    EXPECT_TRUE(board->selectedIDs().isEmpty());
    click(QStringLiteral("B"));
    click(QStringLiteral("C"), Qt::ShiftModifier);
    QTest::keyClick(&canvas(), Qt::Key_Delete);
    EXPECT_TRUE(model->isInTrash(id(QStringLiteral("B"))));
    EXPECT_TRUE(model->isInTrash(id(QStringLiteral("C"))));
    EXPECT_EQ(draftTitles(), (QStringList{"A", "Part", "D"}));
}

TEST_F(CorkboardViewTest, ABlankTitleKeepsTheOldOneAndATypedOneRenames)
{
    click(QStringLiteral("B"));
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral("\u00A0\t")}) {
        QTest::keyClick(&canvas(), Qt::Key_Return);
        RenameField *field = canvas().renameField();
        ASSERT_NE(field, nullptr);
        field->setText(blank);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(item(QStringLiteral("Draft")).children.at(1).title, QStringLiteral("B"));
    }
    QTest::keyClick(&canvas(), Qt::Key_Return);
    ASSERT_NE(canvas().renameField(), nullptr);
    canvas().renameField()->setText(QStringLiteral("Bee"));
    QTest::keyClick(canvas().renameField(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(item(QStringLiteral("Draft")).children.at(1).title, QStringLiteral("Bee"));
}

TEST_F(CorkboardViewTest, DropsReorderCardsAndPutThemIntoAFolderOneUndoStepEach)
{
    // Behind C.
    const int steps = undo->count();
    dropCard(QStringLiteral("A"), across(QStringLiteral("C"), 0.9));
    EXPECT_EQ(draftTitles(), (QStringList{"B", "C", "A", "Part", "D"}));
    EXPECT_EQ(undo->count(), steps + 1);
    // In front of B.
    dropCard(QStringLiteral("D"), across(QStringLiteral("B"), 0.1));
    EXPECT_EQ(draftTitles(), (QStringList{"D", "B", "C", "A", "Part"}));
    // Into the middle of the folder: B and C, selected together, go inside.
    click(QStringLiteral("B"));
    click(QStringLiteral("C"), Qt::ShiftModifier);
    dropCard(QStringLiteral("B"), centreOf(QStringLiteral("Part")));
    EXPECT_EQ(draftTitles(), (QStringList{"D", "A", "Part"}));
    QStringList inside;
    for (const BinderItem &child : item(QStringLiteral("Part")).children)
        inside.append(child.title);
    EXPECT_EQ(inside, (QStringList{"P1", "B", "C"}));
    // Two cards went inside in one drop: one Undo brings both back.
    EXPECT_EQ(undo->count(), steps + 3);
    EXPECT_TRUE(board->selectedIDs().isEmpty());
    undo->undo();
    EXPECT_EQ(draftTitles(), (QStringList{"D", "B", "C", "A", "Part"}));
    undo->redo();
    // Onto itself, or in front of the card right after it: nothing moves,
    // and the guide never showed.
    dropCard(QStringLiteral("A"), centreOf(QStringLiteral("A")));
    dropCard(QStringLiteral("D"), across(QStringLiteral("A"), 0.1));
    EXPECT_EQ(draftTitles(), (QStringList{"D", "A", "Part"}));
    EXPECT_EQ(undo->count(), steps + 3);
    // After a drag the guide is idle and no card is dimmed.
    EXPECT_FALSE(canvas().guide().dragPending());
    EXPECT_FALSE(canvas().draggedID());
}

TEST_F(CorkboardViewTest, ATrackTakesCardsAsACopyAndRefusesTextThatNamesNone)
{
    ASSERT_EQ(LaneDrops::assign(*model, false, QStringLiteral("Blue"), {id(QStringLiteral("B"))}), 1);
    boardPrefs->setString(QLatin1String(CorkboardRules::Keys::arrange), QStringLiteral("label"));
    settle();
    ASSERT_TRUE(board->isTracks());
    // Dropped on B's card: a paragraph dragged from an editor proposes a
    // move, and taken so the editor would delete it.
    const auto drop = [this](const QMimeData &data) {
        settle();
        const QPoint at = centreOf(QStringLiteral("B"));
        // Shift: the platform proposes a move, as it does for a drag from an editor.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&canvas(), &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
        QDropEvent event(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(event.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(&canvas(), &event);
        return event.isAccepted() ? std::optional<Qt::DropAction>(event.dropAction()) : std::nullopt;
    };
    QMimeData paragraph;
    paragraph.setText(QStringLiteral("The ferry left Orla on the quay."));
    EXPECT_EQ(drop(paragraph), std::nullopt);
    QMimeData card;
    card.setText(id(QStringLiteral("A")).toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(drop(card), Qt::CopyAction);
    EXPECT_EQ(item(QStringLiteral("A")).label, QStringLiteral("Blue"));
    // A card of another project's board names none here: refused.
    QMimeData stranger;
    stranger.setText(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(drop(stranger), std::nullopt);
}

TEST_F(CorkboardViewTest, TheCardMenuMovesTrashesAndLabelsTheSelectionInOneWrite)
{
    click(QStringLiteral("A"));
    click(QStringLiteral("C"), Qt::ShiftModifier);
    {
        QMenu menu;
        CardMenus::fillCardMenu(menu, *board, item(QStringLiteral("B")));
        QMenu *labels = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->menu() && action->text() == QStringLiteral("Label (3 items)"))
                labels = action->menu();
        }
        ASSERT_NE(labels, nullptr);
        QAction *choice = nullptr;
        for (QAction *action : labels->actions()) {
            if (!action->isSeparator() && action->text() != QStringLiteral("None"))
                choice = choice ? choice : action;
        }
        ASSERT_NE(choice, nullptr);
        writes = 0;
        choice->trigger();
        EXPECT_EQ(writes, 1);
        for (const char *title : {"A", "B", "C"})
            EXPECT_FALSE(item(QString::fromLatin1(title)).label.isEmpty()) << title;
        EXPECT_TRUE(item(QStringLiteral("D")).label.isEmpty());
    }
    {
        // Move To ▸ Research: the three selected cards leave the board.
        QMenu menu;
        CardMenus::fillCardMenu(menu, *board, item(QStringLiteral("A")));
        QMenu *moveTo = nullptr;
        for (QAction *action : menu.actions()) {
            if (action->menu() && action->text().startsWith(QStringLiteral("Move")))
                moveTo = action->menu();
        }
        ASSERT_NE(moveTo, nullptr);
        QAction *research = actionTitled(*moveTo, QStringLiteral("Research"));
        ASSERT_NE(research, nullptr);
        research->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(draftTitles(), (QStringList{"Part", "D"}));
    }
    {
        // Move to Trash on a card outside the selection takes that card alone.
        QMenu menu;
        CardMenus::fillCardMenu(menu, *board, item(QStringLiteral("D")));
        QAction *trash = actionTitled(menu, QStringLiteral("Move to Trash"));
        ASSERT_NE(trash, nullptr);
        trash->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(model->isInTrash(id(QStringLiteral("D"))));
        EXPECT_EQ(draftTitles(), QStringList{QStringLiteral("Part")});
    }
    {
        // Rename opens the card's title field.
        QMenu menu;
        CardMenus::fillCardMenu(menu, *board, item(QStringLiteral("Part")));
        QAction *rename = actionTitled(menu, QStringLiteral("Rename"));
        ASSERT_NE(rename, nullptr);
        rename->trigger();
        QCoreApplication::processEvents();
        EXPECT_NE(canvas().renameField(), nullptr);
    }
}

// A board that follows the selection stays on its folder when what it
// creates or moves is selected (a new folder, a child inside a card, cards
// moved into a folder), and follows the writer's next selection again.
TEST_F(CorkboardViewTest, ACardsFooterMenuActsOnTheSelectionItBelongsTo)
{
    click(QStringLiteral("A"));
    click(QStringLiteral("C"), Qt::ShiftModifier);
    ASSERT_EQ(selectedTitles(), (QStringList{"A", "B", "C"}));
    // Clicks a card's label menu and chooses an entry of the menu it opens.
    const auto labelMenuOf = [&](const QString &card, const QString &entry) {
        const std::optional<IndexCardRegions> regions = canvas().regionsOfCard(id(card));
        ASSERT_TRUE(regions && !regions->labelMenu.isEmpty());
        const QPoint at = (canvas().frameOf(id(card))->topLeft() + regions->labelMenu.center()).toPoint();
        bool chosen = false;
        ModalAnswer answer([&](QWidget *shown) {
            auto *menu = qobject_cast<QMenu *>(shown);
            if (!menu)
                return false;
            if (QAction *action = actionTitled(*menu, entry)) {
                action->trigger();
                chosen = true;
            }
            menu->close();
            return true;
        });
        QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(chosen) << entry.toStdString();
    };
    // The click on the footer keeps the three selected, and all three change.
    labelMenuOf(QStringLiteral("B"), QStringLiteral("Blue"));
    EXPECT_EQ(selectedTitles(), (QStringList{"A", "B", "C"}));
    for (const char *title : {"A", "B", "C"})
        EXPECT_EQ(item(QString::fromLatin1(title)).label, QStringLiteral("Blue")) << title;
    // The menu of a card outside the selection changes that card alone.
    labelMenuOf(QStringLiteral("D"), QStringLiteral("Red"));
    EXPECT_EQ(item(QStringLiteral("D")).label, QStringLiteral("Red"));
    EXPECT_EQ(item(QStringLiteral("A")).label, QStringLiteral("Blue"));
    EXPECT_EQ(selectedTitles(), (QStringList{"A", "B", "C"}));
}

TEST_F(CorkboardViewTest, ACardDroppedOnAnEmptyStretchOfATrackTakesItsValue)
{
    model->mutateItem(id(QStringLiteral("A")), [](BinderItem &item) { item.label = QStringLiteral("Red"); });
    boardPrefs->setString(QStringLiteral("corkboardArrange"), QStringLiteral("label"));
    settle();
    ASSERT_TRUE(board->isTracks());
    ASSERT_FALSE(board->tracksVertical());
    ASSERT_EQ(canvas().lanes().size(), 2); // "No Label", then "Red"
    // In the Red row, in the column of B (whose card sits in the other row):
    // no card lies there, yet the row takes the drop.
    const QPoint empty(centreOf(QStringLiteral("B")).x(), centreOf(QStringLiteral("A")).y());
    QMimeData data;
    data.setText(id(QStringLiteral("B")).toString(QUuid::WithoutBraces).toUpper());
    QDragEnterEvent enter(empty, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &enter);
    QDragMoveEvent move(empty, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(canvas().dropLane(), std::optional<int>(1));
    QDropEvent drop(QPointF(empty), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &drop);
    EXPECT_EQ(item(QStringLiteral("B")).label, QStringLiteral("Red"));
}

TEST_F(CorkboardViewTest, ADragRestingNearAnEdgeScrollsTheBoard)
{
    board->resize(420, 260);
    settle();
    QScrollBar *down = board->scrollArea()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    ASSERT_EQ(down->value(), 0);
    canvas().armDrag(id(QStringLiteral("A")));
    QMimeData data;
    data.setText(id(QStringLiteral("A")).toString(QUuid::WithoutBraces).toUpper());
    const QPoint nearBottom(100, board->scrollArea()->viewport()->height() - 4);
    QDragEnterEvent enter(nearBottom, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &enter);
    QDragMoveEvent move(nearBottom, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &move);
    EXPECT_TRUE(QTest::qWaitFor([&] { return down->value() == down->maximum(); }, 30000));
    // Away from the edges it rests.
    const int reached = down->value();
    QDragMoveEvent middle(QPoint(100, reached + 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas(), &middle);
    // Its steps would have come before a timer due three of them later.
    bool passed = false;
    QObject later;
    QTimer::singleShot(3 * EdgeAutoScroll::intervalMs, &later, [&passed] { passed = true; });
    ASSERT_TRUE(waitUntil([&passed] { return passed; }));
    EXPECT_EQ(down->value(), reached);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&canvas(), &leave);
    canvas().dragEnded();
}

TEST_F(CorkboardViewTest, ItsOwnNewItemsDropsAndMovesKeepAFollowingBoardOnItsFolder)
{
    board.reset();
    model->setEditorSelection({id(QStringLiteral("A"))});
    CorkboardViewOptions options;
    options.prefs = boardPrefs.get();
    options.operations = operations.get();
    board = std::make_unique<CorkboardView>(*model, std::move(options));
    board->resize(1000, 700);
    board->show();
    settle();
    const QUuid draft = id(QStringLiteral("Draft"));
    ASSERT_EQ(board->containerItem().id, draft);

    board->newCard(true);
    settle();
    EXPECT_EQ(board->containerItem().id, draft);
    const std::optional<QUuid> folder = model->primarySelectionID();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(board->shownCardIDs().contains(*folder));
    EXPECT_EQ(board->selectedIDs(), IdSet{*folder});
    ASSERT_NE(canvas().renameField(), nullptr);
    QTest::keyClick(canvas().renameField(), Qt::Key_Escape);

    board->newChildOfSelectedCard(id(QStringLiteral("B")));
    settle();
    EXPECT_EQ(board->containerItem().id, draft);
    EXPECT_EQ(item(QStringLiteral("B")).children.size(), 1);

    // A card dropped into the new folder, and one moved from its menu: the
    // moved items are selected, the board stays.
    dropCard(QStringLiteral("C"), canvas().frameOf(*folder).value_or(QRectF()).center().toPoint());
    settle();
    EXPECT_EQ(board->containerItem().id, draft);
    EXPECT_FALSE(board->shownCardIDs().contains(id(QStringLiteral("C"))));
    board->moveIntoFolder(*folder, {id(QStringLiteral("D"))});
    settle();
    EXPECT_EQ(board->containerItem().id, draft);
    EXPECT_FALSE(board->shownCardIDs().contains(id(QStringLiteral("D"))));

    model->setEditorSelection({id(QStringLiteral("P1"))});
    settle();
    EXPECT_EQ(board->containerItem().id, id(QStringLiteral("Part")));
}

TEST_F(CorkboardViewTest, ANotesChangePaintsNothingAndASynopsisChangeOnlyItsCard)
{
    // Counting starts right after the board appeared: its cards were drawn
    // at the width left beside the scroll bar, so no change redraws them all.
    settle();
    const qint64 renders = canvas().pictures().renders();
    PaintCounter counter;
    canvas().installEventFilter(&counter);
    // Each change, then a one-pixel update: the one paint that follows
    // covers that pixel and whatever the change asked to repaint.
    const auto paintAfter = [this, &counter](const std::function<void()> &change) {
        counter.paints = 0;
        counter.area = 0;
        change();
        for (int i = 0; i < 6; ++i)
            QCoreApplication::processEvents();
        canvas().update(QRect(0, 0, 1, 1));
        EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 30000));
    };

    paintAfter([this] { operations->setNotes(id(QStringLiteral("B")), QStringLiteral("Notes kept off the card.")); });
    EXPECT_EQ(counter.area, 1);
    EXPECT_EQ(canvas().pictures().renders(), renders);

    paintAfter([this] { operations->setSynopsis(id(QStringLiteral("B")), QStringLiteral("A new line on the card.")); });
    EXPECT_EQ(canvas().pictures().renders(), renders + 1);
    const QRectF frame = canvas().frameOf(id(QStringLiteral("B"))).value_or(QRectF());
    const int margin = IndexCardPainter::margin;
    EXPECT_LE(counter.area, 1 + qint64(frame.width() + 2 * margin + 2) * qint64(frame.height() + 2 * margin + 2));
    canvas().removeEventFilter(&counter);
}

// The attach menu: its three items, the link prompt, and each route putting
// its object on the board of the folder shown when it runs.
TEST_F(CorkboardViewTest, TheAttachMenuPutsFilesPicturesAndWebLinksOnTheShownFolder)
{
    AttachmentMenuView attach;
    QMenu menu;
    attach.fillMenu(menu);
    QStringList items;
    for (QAction *action : menu.actions())
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Choose Photo or Video\u2026"), "-", QStringLiteral("Add Link\u2026"),
                                  QStringLiteral("Choose File\u2026")}));

    // Unwired, every route ends quietly.
    attach.takeTypedLink(QStringLiteral("example.org"));
    attach.chooseFile();

    board->configureAttachMenu(attach);
    EXPECT_EQ(board->attachMenu(), &attach);
    const QUuid draft = id(QStringLiteral("Draft"));
    ProjectBoards &boards = ProjectBoardSession::of(*model).boards();
    const auto objects = [&boards, draft] { return boards.boardItemsForBoard(draft); };

    // Links: blank text and other schemes add nothing; a bare host is https.
    attach.askLink = [](QWidget *) -> std::optional<QString> { return QStringLiteral("   "); };
    attach.addLink();
    attach.askLink = [](QWidget *) -> std::optional<QString> { return std::nullopt; };
    attach.addLink();
    EXPECT_TRUE(objects().isEmpty());
    attach.takeTypedLink(QStringLiteral("javascript:alert(1)"));
    attach.takeTypedLink(QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(objects().isEmpty());
    attach.askLink = [](QWidget *) -> std::optional<QString> { return QStringLiteral("  example.org/notes "); };
    attach.addLink();
    ASSERT_EQ(objects().size(), 1);
    EXPECT_EQ(objects().first().linkURL.value_or(QString()), QStringLiteral("https://example.org/notes"));

    // A picture picked as a photo: copied privately, then onto the board.
    const QString picture = temp.filePath(QStringLiteral("harbour.png"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    QString handedOver;
    const auto wired = attach.onPickedFile;
    attach.onPickedFile = [&handedOver, wired](const QString &copy) {
        handedOver = copy;
        EXPECT_TRUE(QFileInfo::exists(copy));
        wired(copy);
    };
    attach.pickFile = [&picture](QWidget *, const QString &, const QStringList &filters) {
        EXPECT_TRUE(filters.contains(QStringLiteral("*.png")));
        return picture;
    };
    attach.chooseMedia();
    EXPECT_FALSE(handedOver.startsWith(QDir::tempPath() + QStringLiteral("/harbour")));
    EXPECT_FALSE(QFileInfo::exists(handedOver)); // the private copy went with its route
    EXPECT_TRUE(QFileInfo::exists(picture));
    ASSERT_EQ(objects().size(), 2);

    // Choose File: cancelled adds nothing; a file goes on the board.
    attach.pickFile = [](QWidget *, const QString &title, const QStringList &) {
        EXPECT_EQ(title, QStringLiteral("Add Photo or Attachment"));
        return QString();
    };
    attach.chooseFile();
    EXPECT_EQ(objects().size(), 2);
    attach.pickFile = [&picture](QWidget *, const QString &, const QStringList &) { return picture; };
    attach.chooseFile();
    EXPECT_EQ(objects().size(), 3);
    // Each object takes the next place of the cascade.
    EXPECT_NE(objects().at(1).x, objects().at(2).x);
}

TEST(AddLinkDialogTest, AsksForAnAddressWithAddBeforeCancel)
{
    ensureWidgetApplication();
    AddLinkDialog dialog;
    EXPECT_TRUE(dialog.field()->text().isEmpty());
    EXPECT_EQ(dialog.field()->placeholderText(), QStringLiteral("https://\u2026"));
    EXPECT_EQ(dialog.field()->size(), QSize(280, 24));
    EXPECT_EQ(dialog.addButton()->text(), QStringLiteral("Add"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog.addButton()->isDefault());
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Add Link"),
                                  QStringLiteral("The address opens in your browser on double-click.")}));
}

} // namespace
} // namespace velto::testing
