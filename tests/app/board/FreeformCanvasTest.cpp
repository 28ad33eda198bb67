// The freeform board in its view, offscreen: cards at their places, a drag
// that snaps and is stored once it ends, notes made by a double click,
// moved and deleted, the marquee, connectors that follow a move, and the
// zoom about the pointer.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/board/FreeformFixture.h"

#include "app/board/view/BoardFloatingBars.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/project/GroupSelectionStore.h"
#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ModalAnswer.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

using FreeformCanvasTest = FreeformFixture;

TEST_F(FreeformCanvasTest, CardsAreDraggedWithSnappingAndStoredOnceTheDragEnds)
{
    ASSERT_NE(board->freeformCanvas(), nullptr);
    EXPECT_EQ(board->shownCardIDs().size(), 3);
    const QRectF a = canvas().cardRect(id(QStringLiteral("A"))).value_or(QRectF());
    const QRectF c = canvas().cardRect(id(QStringLiteral("C"))).value_or(QRectF());
    EXPECT_EQ(a, QRectF(24, 96, 220, 150)); // the first automatic slot
    // C dragged under A, 3 points right of its left edge: it snaps to it.
    const int writesBefore = writes;
    drag(c.center(), onScreen(QPointF(a.left() + 3, 400)) - onScreen(c.topLeft()), [this] {
        ASSERT_FALSE(canvas().snapLines().isEmpty());
        EXPECT_EQ(canvas().snapLines().first().position, 24);
    });
    const BinderItem moved = item(QStringLiteral("C"));
    EXPECT_EQ(moved.boardX.value_or(-1), 24);
    EXPECT_EQ(moved.boardY.value_or(-1), 400);
    EXPECT_GT(writes, writesBefore);
    EXPECT_TRUE(canvas().snapLines().isEmpty());
    // Two points or less stores nothing.
    const int writesNow = writes;
    drag(canvas().cardRect(id(QStringLiteral("B")))->center(), QPoint(2, 1));
    EXPECT_FALSE(item(QStringLiteral("B")).boardX);
    EXPECT_EQ(writes, writesNow);
}

TEST_F(FreeformCanvasTest, NotesAreMadeMovedSelectedAndDeleted)
{
    boardPrefs->setString(QStringLiteral("freeformNoteColor"), QStringLiteral("Blue"));
    const QPoint at = onScreen(QPointF(600, 500));
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    ASSERT_EQ(objects().size(), 1);
    const BoardItem note = objects().first();
    EXPECT_EQ(note.kind, BoardItem::Kind::Text);
    EXPECT_NEAR(note.x, 600, 1);
    EXPECT_EQ(note.width, 180);
    EXPECT_EQ(note.height, 120);
    EXPECT_EQ(note.color.value_or(QString()), QStringLiteral("Blue"));
    EXPECT_EQ(canvas().selectedObjects(), IdSet{note.id});
    // It opens for typing; what is typed is stored when the field lets go,
    // also when the board goes away.
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().editor() != nullptr; }, 30000));
    QTest::keyClicks(canvas().editor(), QStringLiteral("Storm on the crossing"));
    canvas().commitEdit();
    settle();
    EXPECT_EQ(objects().first().text, QStringLiteral("Storm on the crossing"));
    canvas().openObject(note.id);
    ASSERT_NE(canvas().editor(), nullptr);
    QTest::keyClicks(canvas().editor(), QStringLiteral("!"));
    board->hide();
    settle();
    EXPECT_EQ(objects().first().text, QStringLiteral("Storm on the crossing!"));
    board->show();
    settle();

    drag(QPointF(note.x + 90, note.y + 60), QPoint(100, 40));
    EXPECT_EQ(canvas().editor(), nullptr);
    EXPECT_NEAR(objects().first().x, note.x + 100, 1);
    EXPECT_NEAR(objects().first().y, note.y + 40, 1);

    // A marquee over a card and the note takes the card only.
    const QRectF a = *canvas().cardRect(id(QStringLiteral("A")));
    drag(QPointF(a.right() + 30, 30), onScreen(QPointF(800, 700)) - onScreen(QPointF(a.right() + 30, 30)));
    EXPECT_TRUE(board->selectedIDs().contains(id(QStringLiteral("B"))));
    EXPECT_TRUE(canvas().selectedObjects().isEmpty());

    // Delete: the selected note goes; selected cards leave the board only.
    canvas().setSelectedObjects({note.id});
    QTest::keyClick(&canvas(), Qt::Key_Delete);
    settle();
    EXPECT_TRUE(objects().isEmpty());
    board->selectCards({id(QStringLiteral("A"))});
    QTest::keyClick(&canvas(), Qt::Key_Delete);
    settle();
    EXPECT_FALSE(item(QStringLiteral("A")).onBoard);
    EXPECT_FALSE(model->isInTrash(id(QStringLiteral("A"))));
    EXPECT_EQ(board->shownCardIDs().size(), 2);
}

TEST_F(FreeformCanvasTest, ConnectorsFollowAMoveAndTheZoomKeepsThePointUnderThePointer)
{
    BoardItem left;
    left.id = QUuid::createUuid();
    left.kind = BoardItem::Kind::Rect;
    left.x = 600;
    left.y = 400;
    left.width = 100;
    left.height = 60;
    BoardItem right = left;
    right.id = QUuid::createUuid();
    right.x = 900;
    BoardItem lone = left;
    lone.id = QUuid::createUuid();
    lone.y = 700;
    BoardItem link;
    link.id = QUuid::createUuid();
    link.kind = BoardItem::Kind::Connector;
    link.fromID = left.id;
    link.toID = right.id;
    ProjectBoardSession::of(*model).boards().setBoardList(id(QStringLiteral("Draft")), {left, right, lone, link});
    settle();
    drag(QPointF(650, 430), QPoint(40, 0), [this, &left] {
        EXPECT_EQ(canvas().connectorDrag().id(), left.id);
    });
    EXPECT_FALSE(canvas().connectorDrag().id());
    // An object no connector touches moves without the connectors noticing.
    drag(QPointF(650, 730), QPoint(40, 0), [this] { EXPECT_FALSE(canvas().connectorDrag().id()); });

    const QPoint pointer = onScreen(QPointF(640, 430));
    canvas().zoomAbout(2.0, pointer);
    settle();
    EXPECT_DOUBLE_EQ(canvas().zoom(), 2.0);
    EXPECT_LE((canvas().mapToScene(pointer) - QPointF(640, 430)).manhattanLength(), 2);
    canvas().zoomAbout(10, pointer); // held at 2.0
    EXPECT_DOUBLE_EQ(canvas().zoom(), 2.0);
}

// Every kind of object draws; an image shows its picture once it has been
// read. With VELTO_BOARD_SCREENSHOTS set, pictures of the board, light and
// dark, for looking at.
TEST_F(FreeformCanvasTest, EveryKindOfObjectDrawsAndAnImageShowsItsPicture)
{
    const QUuid draft = id(QStringLiteral("Draft"));
    const QString picture = temp.filePath(QStringLiteral("harbour.png"));
    QImage blue(80, 60, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(picture));
    BoardEditing &editing = ProjectBoardSession::of(*model).editing();
    const std::optional<BoardItem> image = editing.addFileToBoard(picture, draft, 900, 60);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->kind, BoardItem::Kind::Image);
    QList<BoardItem> items = objects();
    double x = 40;
    double y = 420;
    for (const BoardItem::Kind kind :
         {BoardItem::Kind::Text, BoardItem::Kind::TextBox, BoardItem::Kind::Rect, BoardItem::Kind::Ellipse,
          BoardItem::Kind::Triangle, BoardItem::Kind::Diamond, BoardItem::Kind::Star, BoardItem::Kind::Bubble,
          BoardItem::Kind::Callout, BoardItem::Kind::BlockArrow, BoardItem::Kind::Pentagon, BoardItem::Kind::Arrow,
          BoardItem::Kind::Link, BoardItem::Kind::File, BoardItem::Kind::Frame}) {
        BoardItem object;
        object.id = QUuid::createUuid();
        object.kind = kind;
        object.x = x;
        object.y = y;
        object.width = kind == BoardItem::Kind::Frame ? 420 : 120;
        object.height = kind == BoardItem::Kind::Frame ? 200 : 80;
        object.text = BoardItem::kindName(kind);
        if (kind == BoardItem::Kind::Link)
            object.linkURL = QStringLiteral("https://example.org/tides");
        if (kind == BoardItem::Kind::Text)
            object.color = QStringLiteral("Green");
        items.append(object);
        x += 140;
        if (x > 1000) {
            x = 40;
            y += 110;
        }
    }
    BoardItem link;
    link.id = QUuid::createUuid();
    link.kind = BoardItem::Kind::Connector;
    link.fromID = items.at(1).id;
    link.toID = items.at(3).id;
    link.text = QStringLiteral("leads to");
    items.append(link);
    ProjectBoardSession::of(*model).boards().setBoardList(draft, items);
    settle();
    const QPoint middle = onScreen(QPointF(image->x + image->width / 2, image->y + image->height / 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            const QColor seen = viewport()->grab().toImage().pixelColor(middle * viewport()->devicePixelRatioF());
            return seen.blue() > 200 && seen.red() < 60;
        },
        30000));

    const QString folder = qEnvironmentVariable("VELTO_BOARD_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        settle();
        canvas().rebuild();
        settle();
        EXPECT_TRUE(board->grab().save(
            QStringLiteral("%1/canvas-objects-%2.png").arg(folder, dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }
    QApplication::setPalette(light);
}

TEST_F(FreeformCanvasTest, AFrameSelectedAloneIsResizedFromItsCorners)
{
    BoardItem frame;
    frame.id = QUuid::createUuid();
    frame.kind = BoardItem::Kind::Frame;
    frame.x = 700;
    frame.y = 400;
    frame.width = -200; // stored leftwards: resized from its positive frame
    frame.height = 150;
    ProjectBoardSession::of(*model).boards().setBoardList(id(QStringLiteral("Draft")), {frame});
    boardPrefs->setDouble(QStringLiteral("freeformBoardZoom"), 2.0);
    settle();
    EXPECT_FALSE(canvas().resizableFrame());
    canvas().setSelectedObjects({frame.id});
    ASSERT_EQ(canvas().resizableFrame(), frame.id);
    // The bottom-trailing handle 50 screen points right at zoom 2: 25 wider.
    canvas().ensureVisible(QRectF(500, 400, 200, 150));
    settle();
    const QPoint handle = onScreen(QPointF(700, 550));
    mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    mouse(QEvent::MouseMove, handle + QPoint(50, 0), Qt::LeftButton);
    EXPECT_EQ(canvas().frameResizeRect(), QRectF(500, 400, 225, 150));
    // Past the opposite corner it stops at 90 × 70.
    mouse(QEvent::MouseMove, handle + QPoint(-1000, -1000), Qt::LeftButton);
    EXPECT_EQ(canvas().frameResizeRect(), QRectF(500, 400, 90, 70));
    mouse(QEvent::MouseMove, handle + QPoint(50, 20), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, handle + QPoint(50, 20), Qt::NoButton);
    settle();
    const BoardItem stored = objects().first();
    EXPECT_EQ(QRectF(stored.x, stored.y, stored.width, stored.height), QRectF(500, 400, 225, 160));
    // With another object selected too, no handles.
    canvas().setSelectedObjects({frame.id, QUuid::createUuid()});
    EXPECT_FALSE(canvas().resizableFrame());
}

TEST_F(FreeformCanvasTest, TheMinimapShowsOnALargeBoardAndScrollsToWhereItIsClicked)
{
    EXPECT_FALSE(canvas().minimap()->isVisible());
    BoardItem far;
    far.id = QUuid::createUuid();
    far.kind = BoardItem::Kind::Rect;
    far.x = 4000;
    far.y = 3000;
    far.width = 100;
    far.height = 100;
    ProjectBoardSession::of(*model).boards().setBoardList(id(QStringLiteral("Draft")), {far});
    settle();
    ASSERT_TRUE(canvas().minimap()->isVisible());
    EXPECT_EQ(canvas().minimap()->width(), 150);
    // A click at the minimap's far corner brings the far object into view.
    const QPoint corner(canvas().minimap()->width() - 4, canvas().minimap()->height() - 4);
    QTest::mouseClick(canvas().minimap(), Qt::LeftButton, Qt::NoModifier, corner);
    settle();
    EXPECT_TRUE(canvas().visibleBoardRect().intersects(QRectF(4000, 3000, 100, 100)));
}

// Holding C joins two things by a drag, from the side nearest the press to
// the side nearest the release; never twice, never to itself.
TEST_F(FreeformCanvasTest, HoldingCDrawsConnectorsBetweenObjectsAndCards)
{
    BoardItem left;
    left.id = QUuid::createUuid();
    left.kind = BoardItem::Kind::Text;
    left.x = 600;
    left.y = 400;
    left.width = 180;
    left.height = 120;
    BoardItem right = left;
    right.id = QUuid::createUuid();
    right.x = 900;
    ProjectBoardSession::of(*model).boards().setBoardList(id(QStringLiteral("Draft")), {left, right});
    settle();
    const auto connectors = [this] {
        QList<BoardItem> found;
        for (const BoardItem &item : objects()) {
            if (item.isConnector())
                found.append(item);
        }
        return found;
    };
    // Without C a drag moves the note.
    canvas().setFocus();
    QTest::keyPress(&canvas(), Qt::Key_C);
    ASSERT_TRUE(canvas().quickConnect());
    drag(QPointF(778, 460), onScreen(QPointF(902, 460)) - onScreen(QPointF(778, 460)));
    ASSERT_EQ(connectors().size(), 1);
    const BoardItem made = connectors().first();
    EXPECT_EQ(made.fromID, left.id);
    EXPECT_EQ(made.toID, right.id);
    EXPECT_EQ(made.fromSide.value_or(QString()), QStringLiteral("right"));
    EXPECT_EQ(made.toSide.value_or(QString()), QStringLiteral("left"));
    EXPECT_TRUE(made.directed.value_or(false));
    EXPECT_EQ(objects().first().x, 600); // nothing moved
    // The other way round, onto itself, or onto nothing (the New Linked
    // Object picker, closed without a choice): no new connector.
    drag(QPointF(910, 460), onScreen(QPointF(700, 460)) - onScreen(QPointF(910, 460)));
    drag(QPointF(700, 460), QPoint(5, 5));
    drag(QPointF(700, 460), onScreen(QPointF(700, 800)) - onScreen(QPointF(700, 460)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().linkedObjectPicker() != nullptr; }, 30000));
    canvas().linkedObjectPicker()->close();
    settle();
    EXPECT_EQ(connectors().size(), 1);
    canvas().setFocus();
    QTest::keyPress(&canvas(), Qt::Key_C);
    // A card and a note, undirected by the setting.
    boardPrefs->setBool(QStringLiteral("freeformDirectedConnectors"), false);
    const QRectF a = *canvas().cardRect(id(QStringLiteral("A")));
    drag(a.center(), onScreen(QPointF(690, 470)) - onScreen(a.center()));
    ASSERT_EQ(connectors().size(), 2);
    EXPECT_EQ(connectors().last().fromID, id(QStringLiteral("A")));
    EXPECT_FALSE(connectors().last().directed.value_or(true));
    // A release followed at once by a press is the key's repeat: still held,
    // after the moment a release waits for a press has passed. A timer due
    // later than that moment runs after it.
    QTest::keyRelease(&canvas(), Qt::Key_C);
    QTest::keyPress(&canvas(), Qt::Key_C);
    bool passed = false;
    QObject later;
    QTimer::singleShot(500, &later, [&passed] { passed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }, 30000));
    EXPECT_TRUE(canvas().quickConnect());
    QTest::keyRelease(&canvas(), Qt::Key_C);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !canvas().quickConnect(); }, 30000));
}

TEST_F(FreeformCanvasTest, AnEmptyBoardOffersToPlaceItsDocuments)
{
    for (const char *title : {"A", "B", "C"})
        model->mutateItem(id(QString::fromLatin1(title)), [](BinderItem &card) { card.onBoard = false; });
    board->update();
    settle();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->shownCardIDs().isEmpty(); }, 30000));
    canvas().rebuild();
    EXPECT_TRUE(canvas().emptyHint()->isVisible());
    ASSERT_TRUE(canvas().addAllButton()->isVisible());
    canvas().addAllButton()->click();
    settle();
    EXPECT_EQ(board->shownCardIDs().size(), 3);
    EXPECT_FALSE(canvas().emptyHint()->isVisible());
}

// The card menu of the freeform board, opened by a right click on a card:
// its board-only entries are there and act (a card's stored place goes,
// a card leaves the board, documents become notes and leave the binder).
TEST_F(FreeformCanvasTest, TheCardMenuUnpinsRemovesAndTurnsDocumentsIntoNotes)
{
    QStringList trashed;
    ProjectBoardSession::of(*model).editing().setSystemTrash([&trashed](const QString &path) { trashed << path; });
    for (const auto &[title, words] : {std::pair{"A", "The ferry left at dawn."}, std::pair{"B", "Orla counted gulls."}}) {
        QFile file(QDir(model->projectURL()).filePath(QStringLiteral("Draft/%1.md").arg(QLatin1String(title))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(words);
    }
    // Right-clicks a card and answers the menu: its entries' titles, and
    // the entry chosen, if any.
    const auto menuOf = [this](const QString &card, const QString &choose = {}) {
        QStringList titles;
        ModalAnswer answer([&](QWidget *shown) {
            auto *menu = qobject_cast<QMenu *>(shown);
            if (!menu)
                return false;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    titles << action->text();
                if (!choose.isEmpty() && action->text() == choose)
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
            return true;
        });
        const QPoint at = onScreen(canvas().cardRect(id(card)).value_or(QRectF()).center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport(), &event);
        settle();
        EXPECT_TRUE(answer.answered());
        return titles;
    };

    // A card in its automatic slot has no place to lose.
    QStringList titles = menuOf(QStringLiteral("A"));
    EXPECT_FALSE(titles.contains(QStringLiteral("Unpin from Board")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Remove from Board")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Convert to Board Note")));

    board->commitCardPosition(id(QStringLiteral("A")), QPointF(400, 300));
    settle();
    titles = menuOf(QStringLiteral("A"), QStringLiteral("Unpin from Board"));
    EXPECT_TRUE(titles.contains(QStringLiteral("Unpin from Board")));
    EXPECT_FALSE(item(QStringLiteral("A")).boardX);
    EXPECT_FALSE(item(QStringLiteral("A")).boardY);

    menuOf(QStringLiteral("C"), QStringLiteral("Remove from Board"));
    EXPECT_FALSE(item(QStringLiteral("C")).onBoard);
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,C),Research,Trash"));

    // Two selected cards: both become notes, with their documents' words.
    model->groupSelection().setIds({id(QStringLiteral("A")), id(QStringLiteral("B"))});
    settle();
    titles = menuOf(QStringLiteral("B"), QStringLiteral("Convert 2 Cards to Board Notes"));
    EXPECT_TRUE(titles.contains(QStringLiteral("Remove Cards from Board")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return objects().size() == 2; }, 30000));
    EXPECT_EQ(tree(), QStringLiteral("Draft(C),Research,Trash"));
    EXPECT_EQ(objects().at(0).text, QStringLiteral("The ferry left at dawn."));
    EXPECT_EQ(objects().at(1).text, QStringLiteral("Orla counted gulls."));
    EXPECT_EQ(objects().at(0).kind, BoardItem::Kind::Text);
    EXPECT_EQ(canvas().selectedObjects(), IdSet{objects().at(1).id});
    EXPECT_EQ(trashed.size(), 2);
}

} // namespace
} // namespace velto::testing
