// The freeform board's tools: where new objects and drops land, the add
// palette's buttons, drops of files, web addresses, cards and text, the
// zoom steps, the link tool, and Map the Manuscript.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/board/FreeformFixture.h"

#include "app/board/rules/BoardPlacement.h"
#include "app/board/view/FreeformCommands.h"
#include "app/board/view/FreeformPalette.h"
#include "app/binder/BinderDragDrop.h"
#include "app/model/board/ManuscriptMap.h"
#include "app/model/project/GroupSelectionStore.h"
#include "tests/app/support/DarkPalette.h"

#include <QBuffer>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace velto::testing {
namespace {

using BoardPlacement::dropPoints;
using BoardPlacement::droppedCardPosition;
using BoardPlacement::nextObjectPosition;

TEST(BoardPlacementTest, NewObjectsFanOutFromTheClickTheViewOrTheCascade)
{
    // No click and no view: by the number of objects, back at the start
    // after six.
    EXPECT_EQ(nextObjectPosition(std::nullopt, std::nullopt, 1, 0).point, QPointF(60, 60));
    EXPECT_EQ(nextObjectPosition(std::nullopt, std::nullopt, 1, 1).point, QPointF(92, 88));
    EXPECT_EQ(nextObjectPosition(std::nullopt, std::nullopt, 1, 2).point, QPointF(124, 116));
    EXPECT_EQ(nextObjectPosition(std::nullopt, std::nullopt, 1, 6).point, QPointF(60, 60));
    EXPECT_FALSE(nextObjectPosition(std::nullopt, std::nullopt, 1, 2).lastClick);

    // From a click, each next one 24 lower and to the right.
    std::optional<QPointF> click = QPointF(500, 300);
    QList<QPointF> placed;
    for (int i = 0; i < 3; ++i) {
        const BoardPlacement::Next next = nextObjectPosition(click, QRectF(0, 0, 800, 600), 1, 0);
        placed.append(next.point);
        click = next.lastClick;
    }
    EXPECT_EQ(placed, (QList<QPointF>{{500, 300}, {524, 324}, {548, 348}}));
    const BoardPlacement::Next clamped = nextObjectPosition(QPointF(-10, 40), std::nullopt, 1, 0);
    EXPECT_EQ(clamped.point, QPointF(0, 40));
    EXPECT_EQ(clamped.lastClick, QPointF(14, 64));

    // From the middle of the view, the zoom taken out, never negative.
    const BoardPlacement::Next viewed = nextObjectPosition(std::nullopt, QRectF(0, 0, 800, 600), 2, 0);
    EXPECT_EQ(viewed.point, QPointF(120, 90));
    EXPECT_EQ(viewed.lastClick, QPointF(144, 114));
    EXPECT_EQ(nextObjectPosition(std::nullopt, QRectF(0, 0, 2, 2), 0, 0).point, QPointF(20, 40));
    EXPECT_EQ(nextObjectPosition(std::nullopt, QRectF(0, 0, 100, 80), 1, 0).point, QPointF(0, 0));
}

TEST(BoardPlacementTest, DropsStepFromThePointerAndCardsAreCentredOnIt)
{
    EXPECT_EQ(dropPoints(QPointF(100, 50), 3), (QList<QPointF>{{100, 50}, {128, 78}, {156, 106}}));
    EXPECT_EQ(dropPoints(QPointF(-20, 50), 1), (QList<QPointF>{{0, 50}}));
    EXPECT_EQ(droppedCardPosition(QPointF(300, 300), 1), QPointF(190, 225));
    const QPointF larger = droppedCardPosition(QPointF(300, 300), 1.2);
    EXPECT_NEAR(larger.x(), 140, 1e-9);
    EXPECT_NEAR(larger.y(), 175, 1e-9);
    EXPECT_EQ(droppedCardPosition(QPointF(10, 10), 1), QPointF(0, 0));
}

BinderItem mapCard(const QString &title, QList<BinderItem> children = {})
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.children = std::move(children);
    return item;
}

TEST(ManuscriptMapTest, EdgesJoinDocumentsAndTheRingStartsWithTheBestConnected)
{
    const BinderItem inner = mapCard(QStringLiteral("Scene"));
    const QList<BinderItem> documents{mapCard(QStringLiteral("A")), mapCard(QStringLiteral("B"), {inner}),
                                      mapCard(QStringLiteral("C")), mapCard(QStringLiteral("D"))};
    const QUuid a = documents.at(0).id;
    const QUuid b = documents.at(1).id;
    const QUuid c = documents.at(2).id;
    const IdTable<QUuid> owners = ManuscriptMap::owners(documents);
    EXPECT_EQ(owners.value(inner.id), b);
    // A link from inside B counts for B; one within a document, a repeat
    // and a link out of the board do not count.
    const QList<std::pair<QUuid, QUuid>> edges = ManuscriptMap::edges(
        owners, {{a, c}, {inner.id, c}, {b, inner.id}, {a, c}, {c, QUuid::createUuid()}, {b, a}});
    EXPECT_EQ(edges, (QList<std::pair<QUuid, QUuid>>{{a, c}, {b, c}, {b, a}}));
    // C and A have two ties each, C comes later in the binder but A wins
    // the tie; D has none and leaves the ring.
    EXPECT_EQ(ManuscriptMap::ringOrder(documents, edges), (QList<QUuid>{a, b, c}));
    const QList<QPointF> ring = ManuscriptMap::ringPositions(4);
    ASSERT_EQ(ring.size(), 4);
    EXPECT_NEAR(ring.at(0).x(), 480, 1e-9); // the top of the ring, radius 220
    EXPECT_NEAR(ring.at(0).y(), 200, 1e-9);
    EXPECT_GT(ring.at(1).x(), ring.at(0).x()); // then clockwise
    EXPECT_EQ(ManuscriptMap::notice(1, 2), QStringLiteral("Mapped 1 reference between 2 documents."));
    EXPECT_EQ(ManuscriptMap::notice(3, 3), QStringLiteral("Mapped 3 references between 3 documents."));
}

class FreeformToolsTest : public FreeformFixture {
protected:
    FreeformCommands &commands() const { return *board->freeformCommands(); }
    FreeformPalette &palette() const { return *board->freeformPalette(); }
    QString lastNotice() const
    {
        return model->transientNotice() ? model->transientNotice()->text : QString();
    }
};

TEST_F(FreeformToolsTest, ThePalettesButtonsAddObjectsWhereTheNextOneGoes)
{
    ASSERT_NE(board->freeformPalette(), nullptr);
    EXPECT_TRUE(palette().isVisible());
    const QStringList names{QStringLiteral("newCard"), QStringLiteral("stickyNote"), QStringLiteral("textBox"),
                            QStringLiteral("shapes"),  QStringLiteral("frame"),      QStringLiteral("attach"),
                            QStringLiteral("research"), QStringLiteral("linkTool"),  QStringLiteral("documents"),
                            QStringLiteral("arrange"), QStringLiteral("zoom"),       QStringLiteral("board")};
    QStringList shown;
    for (QToolButton *button : palette().controls()) {
        shown.append(button->objectName());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    EXPECT_EQ(shown, names);

    // A click on the board, then a note and a text box: both open for
    // typing, 24 points apart.
    click(QPointF(600, 500));
    palette().control(QStringLiteral("stickyNote"))->click();
    settle();
    ASSERT_EQ(objects().size(), 1);
    const BoardItem note = objects().at(0);
    EXPECT_EQ(note.kind, BoardItem::Kind::Text);
    EXPECT_EQ(QRectF(note.x, note.y, note.width, note.height), QRectF(600, 500, 180, 120));
    EXPECT_FALSE(note.color);
    EXPECT_EQ(canvas().editingID(), note.id);
    palette().control(QStringLiteral("textBox"))->click();
    settle();
    ASSERT_EQ(objects().size(), 2);
    const BoardItem box = objects().at(1);
    EXPECT_EQ(QRectF(box.x, box.y, box.width, box.height), QRectF(624, 524, 220, 44));
    EXPECT_EQ(box.autoWidth, true);
    EXPECT_EQ(canvas().editingID(), box.id);

    // A frame and a star: selected, not open.
    palette().control(QStringLiteral("frame"))->click();
    settle();
    const BoardItem frame = objects().last();
    EXPECT_EQ(frame.kind, BoardItem::Kind::Frame);
    EXPECT_EQ(QSizeF(frame.width, frame.height), QSizeF(360, 260));
    EXPECT_EQ(canvas().selectedObjects(), IdSet{frame.id});
    EXPECT_FALSE(canvas().editingID());
    palette().control(QStringLiteral("shapes"))->click();
    ASSERT_TRUE(palette().shapes()->isVisible());
    EXPECT_EQ(ShapePalette::kinds().size(), 14);
    palette().shapes()->tile(BoardItem::Kind::Star)->click();
    settle();
    EXPECT_FALSE(palette().shapes()->isVisible());
    EXPECT_EQ(objects().last().kind, BoardItem::Kind::Star);
    EXPECT_EQ(QSizeF(objects().last().width, objects().last().height), QSizeF(150, 150));

    // A chosen note colour is kept on the note.
    boardPrefs->setString(QStringLiteral("freeformNoteColor"), QStringLiteral("Blue"));
    commands().addStickyNote();
    settle();
    EXPECT_EQ(objects().last().color, QStringLiteral("Blue"));
}

TEST_F(FreeformToolsTest, DropsPutFilesLinksAndCardsOnTheBoard)
{
    const QString picture = temp.filePath(QStringLiteral("tide.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString notes = temp.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("tides");
    }
    // Files and a web address of one drop, stepped 28 apart.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(notes), QUrl(QStringLiteral("https://example.org/x"))});
    ASSERT_TRUE(FreeformCommands::acceptsDrop(files));
    EXPECT_TRUE(commands().handleDrop(files, QPointF(100, 50)));
    settle();
    ASSERT_EQ(objects().size(), 3);
    EXPECT_EQ(objects().at(0).kind, BoardItem::Kind::Image);
    EXPECT_EQ(QPointF(objects().at(0).x, objects().at(0).y), QPointF(100, 50));
    EXPECT_EQ(objects().at(1).kind, BoardItem::Kind::File);
    EXPECT_EQ(QPointF(objects().at(1).x, objects().at(1).y), QPointF(128, 78));
    EXPECT_EQ(objects().at(2).kind, BoardItem::Kind::Link);
    EXPECT_EQ(objects().at(2).linkURL, QStringLiteral("https://example.org/x"));

    // Picture data without a file.
    QMimeData data;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    data.setData(QStringLiteral("image/png"), png);
    EXPECT_TRUE(commands().handleDrop(data, QPointF(400, 400)));
    settle();
    ASSERT_EQ(objects().size(), 4);
    EXPECT_EQ(objects().last().kind, BoardItem::Kind::Image);

    // Two cards of this folder in one write, centred on the drop; a card of
    // another folder is passed over.
    const int before = writes;
    QMimeData cards;
    QStringList rows;
    for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Research")})
        rows.append(id(title).toString(QUuid::WithoutBraces).toUpper());
    cards.setData(BinderDragDrop::rowsMimeType(), rows.join(u'\n').toUtf8());
    EXPECT_TRUE(commands().handleDrop(cards, QPointF(300, 300)));
    settle();
    EXPECT_EQ(writes, before + 1);
    EXPECT_EQ(item(QStringLiteral("A")).boardX, 190);
    EXPECT_EQ(item(QStringLiteral("A")).boardY, 225);
    EXPECT_EQ(item(QStringLiteral("B")).boardX, 218);
    EXPECT_TRUE(item(QStringLiteral("B")).onBoard);
    EXPECT_FALSE(item(QStringLiteral("Research")).boardX);

    // Text that names no card adds nothing, says so and is refused.
    QMimeData words;
    words.setText(QStringLiteral("a few words"));
    EXPECT_FALSE(commands().handleDrop(words, QPointF(10, 10)));
    settle();
    EXPECT_EQ(objects().size(), 4);
    EXPECT_FALSE(lastNotice().isEmpty());
}

TEST_F(FreeformToolsTest, TheCanvasTakesADropAsACopyAndRefusesOneThatAddsNothing)
{
    // A drag from an editor proposes a move: taken as one, the editor would
    // delete the dragged paragraph. The canvas takes what it adds as a copy
    // and refuses a drop that adds nothing, so the source keeps its text.
    const auto drop = [this](const QMimeData &data) {
        // Shift: the platform proposes a move, as it does for a drag from an editor.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(200, 200), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(canvas().viewport(), &enter);
        QDropEvent event(QPointF(200, 200), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(event.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(canvas().viewport(), &event);
        settle();
        return event.isAccepted() ? std::optional<Qt::DropAction>(event.dropAction()) : std::nullopt;
    };
    QMimeData paragraph;
    paragraph.setText(QStringLiteral("The ferry left Orla on the quay."));
    EXPECT_EQ(drop(paragraph), std::nullopt);
    EXPECT_TRUE(objects().isEmpty());

    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/tides"))});
    EXPECT_EQ(drop(link), Qt::CopyAction);
    EXPECT_EQ(objects().size(), 1);

    // Rows of another project's binder name no card here.
    QMimeData rows;
    rows.setData(BinderDragDrop::rowsMimeType(), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
    EXPECT_EQ(drop(rows), std::nullopt);
}

TEST_F(FreeformToolsTest, ZoomStepsFitTheLinkToolAndTheBoardMenuAct)
{
    commands().applyZoomPreset(1.25);
    settle();
    commands().zoomStep(true);
    settle();
    EXPECT_DOUBLE_EQ(canvas().zoom(), 1.4);
    commands().zoomStep(false);
    commands().zoomStep(false);
    settle();
    EXPECT_DOUBLE_EQ(canvas().zoom(), 1.2);

    // The link tool clears both selections and shows on its button.
    put({made(BoardItem::Kind::Text, QRectF(700, 500, 180, 120))});
    canvas().setSelectedObjects({objects().at(0).id});
    model->groupSelection().setIds({id(QStringLiteral("A"))});
    palette().control(QStringLiteral("linkTool"))->click();
    settle();
    EXPECT_TRUE(canvas().connectMode());
    EXPECT_TRUE(palette().control(QStringLiteral("linkTool"))->isChecked());
    EXPECT_TRUE(canvas().selectedObjects().isEmpty());
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    palette().control(QStringLiteral("linkTool"))->click();
    settle();
    EXPECT_FALSE(canvas().connectMode());

    // The board's background is stored on its folder; App Default takes it
    // away again.
    QMenu menu;
    commands().fillBoardMenu(menu);
    QAction *slate = nullptr;
    QAction *appDefault = nullptr;
    for (QAction *action : menu.actions()) {
        if (action->text() == u"Slate (dark)")
            slate = action;
        if (action->text() == u"App Default")
            appDefault = action;
    }
    ASSERT_TRUE(slate && appDefault);
    EXPECT_TRUE(appDefault->isChecked());
    slate->trigger();
    EXPECT_EQ(item(QStringLiteral("Draft")).boardBackdrop, QStringLiteral("slate"));
    commands().fillBoardMenu(menu);
    for (QAction *action : menu.actions())
        if (action->text() == u"App Default")
            action->trigger();
    EXPECT_FALSE(item(QStringLiteral("Draft")).boardBackdrop);

    // Zoom to fit: three cards in a wide view come out between the limits.
    commands().zoomToFit();
    settle();
    EXPECT_GE(canvas().zoom(), 0.4);
    EXPECT_LE(canvas().zoom(), 2.0);
}

TEST_F(FreeformToolsTest, MapTheManuscriptJoinsLinkedDocumentsInOneWriteEach)
{
    writeFile(QStringLiteral("Draft/A.md"), "Opens with [[B]] and then [[C]].\n");
    writeFile(QStringLiteral("Draft/B.md"), "Back to [[A]].\n");
    writeFile(QStringLiteral("Draft/C.md"), "Nothing here.\n");
    const int before = writes;
    bool done = false;
    QObject::connect(&commands().mapper(), &ManuscriptMapper::finished, [&done] { done = true; });
    commands().mapManuscript(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    settle();
    EXPECT_EQ(writes, before + 1);
    EXPECT_EQ(lastNotice(), QStringLiteral("Mapped 3 references between 3 documents."));
    QList<std::pair<QUuid, QUuid>> joined;
    for (const BoardItem &object : objects())
        if (object.isConnector())
            joined.append({*object.fromID, *object.toID});
    // A → B and B → A are two references and one connector, the first.
    EXPECT_EQ(joined, (QList<std::pair<QUuid, QUuid>>{{id(QStringLiteral("A")), id(QStringLiteral("B"))},
                                                     {id(QStringLiteral("A")), id(QStringLiteral("C"))}}));
    for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        EXPECT_TRUE(item(title).onBoard) << title.toStdString();
        EXPECT_TRUE(item(title).boardX) << title.toStdString();
    }

    // Run again: the same connectors, not a second set.
    done = false;
    commands().mapManuscript(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    settle();
    int connectors = 0;
    for (const BoardItem &object : objects())
        connectors += object.isConnector() ? 1 : 0;
    EXPECT_EQ(connectors, 2);
}

TEST_F(FreeformToolsTest, ARefusedUploadIsToldOnceUntilEverythingWentThrough)
{
    ProjectBoards &boards = ProjectBoardSession::of(*model).boards();
    emit boards.uploadFailed(QStringLiteral("_velto/board.veltoboard"));
    ASSERT_TRUE(model->transientNotice());
    const QUuid first = model->transientNotice()->id;
    EXPECT_TRUE(lastNotice().contains(QStringLiteral("could not be sent")));
    emit boards.uploadFailed(QStringLiteral("_velto/board.veltoboard"));
    EXPECT_EQ(model->transientNotice()->id, first);
    emit boards.uploadsRecovered();
    emit boards.uploadFailed(QStringLiteral("_velto/board.veltoboard"));
    EXPECT_NE(model->transientNotice()->id, first);
}

// With VELTO_BOARD_SCREENSHOTS set: the palette, the shapes popover and the
// bar, light and dark, for looking at.
TEST_F(FreeformToolsTest, PaletteScreenshots)
{
    const QString folder = qEnvironmentVariable("VELTO_BOARD_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VELTO_BOARD_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    put({made(BoardItem::Kind::Text, QRectF(500, 300, 180, 120), QStringLiteral("Tide tables")),
         made(BoardItem::Kind::Star, QRectF(760, 300, 150, 150))});
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        settle();
        const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
        EXPECT_TRUE(board->grab().save(QStringLiteral("%1/palette-%2.png").arg(folder, tone)));
        palette().control(QStringLiteral("shapes"))->click();
        settle();
        EXPECT_TRUE(palette().shapes()->grab().save(QStringLiteral("%1/shapes-%2.png").arg(folder, tone)));
        palette().shapes()->close();
    }
    QApplication::setPalette(light);
}

} // namespace
} // namespace velto::testing
