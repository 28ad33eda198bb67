// The freeform board's objects under the pointer, offscreen: handles that
// resize and move line ends, groups and frames dragged together, a copy
// left by Alt, connectors edited when selected alone, a linked object made
// where a connector was dropped, cropping, captions and renames, the
// object menu, the backdrop levels and the export to PNG and PDF.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/board/FreeformFixture.h"

#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/FreeformCommands.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/project/GroupSelectionStore.h"
#include "tests/app/support/ProcessFinished.h"

#include <QApplication>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace velto::testing {
namespace {

using ObjectKind = BoardItem::Kind;

class FreeformObjectsTest : public FreeformFixture {
protected:
    // Picks `title` from the object's context menu once it is open.
    void choose(const QUuid &object, const QString &title, const QString &submenu = {})
    {
        QTimer::singleShot(50, [title, submenu] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QMenu *within = menu;
            if (!submenu.isEmpty()) {
                for (QAction *action : menu->actions())
                    if (action->text() == submenu && action->menu())
                        within = action->menu();
            }
            for (QAction *action : within->actions()) {
                if (action->text() == title) {
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            menu->close();
            ADD_FAILURE() << "no menu entry " << title.toStdString();
        });
        canvas().showObjectMenu(object, viewport()->mapToGlobal(onScreen(canvas().objectRect(object)->center())));
        settle();
    }
    QColor seen(const QPointF &boardPoint)
    {
        return viewport()->grab().toImage().pixelColor(onScreen(boardPoint) * viewport()->devicePixelRatioF());
    }
    // Writes the image object's file into the project: a blue 400 by 300
    // picture, or bytes no reader takes.
    void writePicture(const BoardItem &item, bool readable = true)
    {
        const QString path = QDir(model->projectURL()).filePath(*item.fileName);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (readable) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::blue);
            ASSERT_TRUE(image.save(path));
            return;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture in here");
    }
};

TEST_F(FreeformObjectsTest, HandlesResizeObjectsAndMoveLineEnds)
{
    const BoardItem rect = made(ObjectKind::Rect, {600, 400, 200, 130});
    BoardItem locked = made(ObjectKind::Rect, {600, 600, 100, 60});
    locked.locked = true;
    const BoardItem line = made(ObjectKind::Line, {300, 500, 160, 0});
    put({rect, locked, line});
    canvas().setSelectedObjects({rect.id, locked.id});
    // The bottom-right handle, 50 and 20 points further.
    drag(QPointF(800, 530), QPoint(50, 20));
    EXPECT_EQ(QSizeF(stored(rect.id).width, stored(rect.id).height), QSizeF(250, 150));
    // A locked object has no handle: the press moves nothing.
    drag(QPointF(700, 660), QPoint(50, 20));
    EXPECT_EQ(QRectF(stored(locked.id).x, stored(locked.id).y, stored(locked.id).width, stored(locked.id).height),
              QRectF(600, 600, 100, 60));
    // A line's end handle moves its end only, drawn live on the way.
    canvas().setSelectedObjects({line.id});
    drag(QPointF(460, 500), QPoint(40, 60), [this, &line] {
        EXPECT_EQ(canvas().displayFrame(line.id), QRectF(292, 492, 216, 76));
    });
    EXPECT_EQ(QPointF(stored(line.id).x, stored(line.id).y), QPointF(300, 500));
    EXPECT_EQ(QSizeF(stored(line.id).width, stored(line.id).height), QSizeF(200, 60));
    // At zoom 2, 100 screen points are 50 board points.
    boardPrefs->setDouble(QStringLiteral("freeformBoardZoom"), 2.0);
    settle();
    canvas().setSelectedObjects({rect.id});
    canvas().ensureVisible(QRectF(600, 400, 300, 200));
    settle();
    drag(QPointF(850, 550), QPoint(100, 0));
    EXPECT_EQ(stored(rect.id).width, 300);
}

TEST_F(FreeformObjectsTest, ASelectionMovesTogetherAndAFrameCarriesItsContents)
{
    const BoardItem first = made(ObjectKind::Text, {600, 300, 180, 120});
    const BoardItem second = made(ObjectKind::Text, {900, 300, 180, 120});
    const BoardItem frame = made(ObjectKind::Frame, {560, 560, 400, 200});
    const BoardItem inside = made(ObjectKind::Rect, {620, 620, 100, 60});
    put({first, second, frame, inside});
    click(QPointF(690, 360));
    click(QPointF(990, 360), Qt::ShiftModifier);
    EXPECT_EQ(canvas().selectedObjects(), (IdSet{first.id, second.id}));
    // The one dragged moves live, the other shows where it will land.
    drag(QPointF(690, 360), QPoint(40, 20), [this, &second] {
        EXPECT_EQ(canvas().groupDrag().ids(), IdSet{second.id});
        EXPECT_EQ(canvas().groupDrag().offset(), QSizeF(40, 20));
    });
    EXPECT_EQ(QPointF(stored(first.id).x, stored(first.id).y), QPointF(640, 320));
    EXPECT_EQ(QPointF(stored(second.id).x, stored(second.id).y), QPointF(940, 320));
    EXPECT_TRUE(canvas().groupDrag().ids().isEmpty());
    // Shift with a drag toggles and moves nothing.
    drag(QPointF(680, 380), QPoint(60, 60), {}, Qt::ShiftModifier);
    EXPECT_EQ(QPointF(stored(first.id).x, stored(first.id).y), QPointF(640, 320));
    EXPECT_EQ(canvas().selectedObjects(), IdSet{second.id});
    // A frame dragged by its title band takes what lies in it along.
    click(QPointF(760, 570));
    ASSERT_EQ(canvas().selectedObjects(), IdSet{frame.id});
    drag(QPointF(760, 570), QPoint(30, 30), [this, &inside] {
        EXPECT_EQ(canvas().groupDrag().ids(), IdSet{inside.id});
    });
    EXPECT_EQ(QPointF(stored(frame.id).x, stored(frame.id).y), QPointF(590, 590));
    EXPECT_EQ(QPointF(stored(inside.id).x, stored(inside.id).y), QPointF(650, 650));
    // Inside the frame a press passes through to the board.
    EXPECT_FALSE(canvas().itemAt(QPointF(800, 720)));
}

TEST_F(FreeformObjectsTest, AltWithADragLeavesACopyBehind)
{
    const BoardItem note = made(ObjectKind::Text, {600, 300, 180, 120}, QStringLiteral("Tide"));
    put({note});
    // Three points or less make no copy.
    drag(QPointF(690, 360), QPoint(2, 2), {}, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(objects().size(), 1);
    drag(QPointF(690, 360), QPoint(100, 0), {}, Qt::AltModifier | Qt::ControlModifier);
    ASSERT_EQ(objects().size(), 2);
    EXPECT_EQ(stored(note.id).x, 700); // the object itself moved on
    const BoardItem copy = objects().last();
    EXPECT_NE(copy.id, note.id);
    EXPECT_EQ(QPointF(copy.x, copy.y), QPointF(600, 300));
    EXPECT_EQ(copy.text, QStringLiteral("Tide"));
    // With two selected, Alt does nothing more than move them.
    canvas().setSelectedObjects({note.id, copy.id});
    drag(QPointF(790, 360), QPoint(0, 100), {}, Qt::AltModifier);
    EXPECT_EQ(objects().size(), 2);
}

TEST_F(FreeformObjectsTest, AConnectorSelectedAloneIsEditedInPlace)
{
    const BoardItem left = made(ObjectKind::Rect, {500, 400, 100, 60});
    const BoardItem right = made(ObjectKind::Rect, {900, 400, 100, 60});
    BoardItem link = joining(left.id, right.id);
    link.text = QStringLiteral("then");
    put({left, right, link});
    // A click on the curve selects it and brings its toolbar.
    click(QPointF(750, 430));
    ASSERT_EQ(canvas().editableConnector(), link.id);
    ASSERT_NE(canvas().connectorToolbar(), nullptr);
    EXPECT_TRUE(canvas().connectorToolbar()->isVisible());
    EXPECT_EQ(canvas().connectorToolbar()->directionButton()->toolTip(), QStringLiteral("Make it a plain line"));
    canvas().connectorToolbar()->directionButton()->click();
    settle();
    EXPECT_EQ(stored(link.id).directed, false);
    EXPECT_EQ(canvas().connectorToolbar()->directionButton()->toolTip(), QStringLiteral("Add an arrowhead"));
    canvas().setConnectorColour(link.id, QStringLiteral("Gray"));
    settle();
    EXPECT_EQ(stored(link.id).color, QStringLiteral("Gray"));
    // A double click opens its label: Escape keeps the label, Return takes
    // the typed one.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, onScreen(QPointF(750, 430)));
    settle();
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().connectorLabelField() != nullptr; }, 30000));
    EXPECT_FALSE(canvas().connectorToolbar()->isVisible());
    canvas().connectorLabelField()->setText(QStringLiteral("after the storm"));
    QTest::keyClick(canvas().connectorLabelField(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(stored(link.id).text, QStringLiteral("then"));
    canvas().beginConnectorLabel(link.id);
    settle();
    ASSERT_NE(canvas().connectorLabelField(), nullptr);
    canvas().connectorLabelField()->setText(QString());
    QTest::keyClick(canvas().connectorLabelField(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(stored(link.id).text.isEmpty());
    // Its end dragged below its own object takes that side.
    canvas().setSelectedObjects({link.id});
    drag(QPointF(900, 430), onScreen(QPointF(950, 520)) - onScreen(QPointF(900, 430)));
    EXPECT_EQ(stored(link.id).toSide, QStringLiteral("bottom"));
    EXPECT_FALSE(stored(link.id).fromSide);
    // Delete leaves nothing selected.
    canvas().setSelectedObjects({link.id});
    settle();
    canvas().connectorToolbar()->deleteButton()->click();
    settle();
    EXPECT_EQ(objects().size(), 2);
    EXPECT_TRUE(canvas().selectedObjects().isEmpty());
}

TEST_F(FreeformObjectsTest, AConnectorDroppedOnTheEmptyBoardMakesALinkedObject)
{
    const BoardItem note = made(ObjectKind::Text, {100, 400, 180, 120});
    put({note});
    boardPrefs->setBool(QStringLiteral("freeformDirectedConnectors"), false);
    canvas().setConnectMode(true);
    EXPECT_TRUE(canvas().selectedObjects().isEmpty());
    drag(QPointF(190, 460), onScreen(QPointF(700, 500)) - onScreen(QPointF(190, 460)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().linkedObjectPicker() != nullptr; }, 30000));
    canvas().linkedObjectPicker()->button(ObjectKind::Text)->click();
    settle();
    ASSERT_EQ(objects().size(), 3);
    const BoardItem linked = objects().at(1);
    EXPECT_EQ(QRectF(linked.x, linked.y, linked.width, linked.height), QRectF(610, 440, 180, 120));
    EXPECT_EQ(objects().at(2).fromID, note.id);
    EXPECT_EQ(objects().at(2).toID, linked.id);
    EXPECT_EQ(objects().at(2).directed, false);
    EXPECT_EQ(canvas().selectedObjects(), IdSet{linked.id});
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().editor() != nullptr; }, 30000));
    // Connect mode stays on for the next one; Escape leaves it.
    EXPECT_TRUE(canvas().connectMode());
    canvas().commitEdit();
    canvas().setFocus();
    QTest::keyClick(&canvas(), Qt::Key_Escape);
    EXPECT_FALSE(canvas().connectMode());
}

TEST_F(FreeformObjectsTest, AnImageIsCroppedInPlace)
{
    const QString picture = temp.filePath(QStringLiteral("harbour.png"));
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    BoardEditing &editing = ProjectBoardSession::of(*model).editing();
    std::optional<BoardItem> added = editing.addFileToBoard(picture, id(QStringLiteral("Draft")), 600, 300);
    ASSERT_TRUE(added);
    BoardItem shown = *added;
    shown.width = 200;
    shown.height = 150;
    put({shown});
    // The picture itself, not the light placeholder drawn while it is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen(QPointF(700, 375)) == QColor(Qt::blue); }, 30000));
    choose(shown.id, QStringLiteral("Crop Image\u2026"));
    ASSERT_EQ(canvas().croppingID(), shown.id);
    EXPECT_EQ(canvas().cropDraft(), QRectF(0, 0, 1, 1));
    // The bottom-right corner halfway left: the left half.
    drag(QPointF(800, 450), QPoint(-100, 0));
    EXPECT_EQ(canvas().cropDraft(), QRectF(0, 0, 0.5, 1));
    // A double click does nothing while cropping.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, onScreen(QPointF(650, 350)));
    settle();
    ASSERT_NE(canvas().cropBar(), nullptr);
    canvas().cropBar()->doneButton()->click();
    settle();
    EXPECT_FALSE(canvas().croppingID());
    EXPECT_EQ(stored(shown.id).cropW, 0.5);
    EXPECT_EQ(stored(shown.id).width, 200);
    EXPECT_EQ(stored(shown.id).height, 300); // the cropped part's proportions
    // Cancel leaves it as it was; Reset Crop removes the crop.
    choose(shown.id, QStringLiteral("Crop Image\u2026"));
    drag(QPointF(700, 900), QPoint(-50, -50));
    canvas().cancelCrop();
    settle();
    EXPECT_EQ(stored(shown.id).cropW, 0.5);
    choose(shown.id, QStringLiteral("Reset Crop"));
    EXPECT_FALSE(stored(shown.id).cropRect());
}

TEST_F(FreeformObjectsTest, ACropWaitsForThePictureBeingRead)
{
    // On the board before their files are there, so nothing is read yet.
    BoardItem readable = made(ObjectKind::Image, {600, 300, 200, 150});
    readable.fileName = QStringLiteral("Research/Freeform/quay.png");
    BoardItem torn = made(ObjectKind::Image, {100, 300, 200, 150});
    torn.fileName = QStringLiteral("Research/Freeform/torn.png");
    put({readable, torn});
    writePicture(readable);
    writePicture(torn, false);
    // Done, as soon as it can be pressed.
    const auto done = [this] {
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas().cropBar()->doneButton()->isEnabled(); }, 30000));
        canvas().cropBar()->doneButton()->click();
        settle();
        EXPECT_FALSE(canvas().croppingID());
    };
    // The editor starts the reading, which cannot end before events are
    // handled: Done is greyed and does nothing yet; the window still moves.
    canvas().startCrop(readable.id);
    ASSERT_NE(canvas().cropBar(), nullptr);
    EXPECT_FALSE(canvas().cropBar()->doneButton()->isEnabled());
    canvas().applyCrop();
    EXPECT_EQ(canvas().croppingID(), readable.id);
    drag(QPointF(800, 450), QPoint(-100, 0));
    done();
    EXPECT_EQ(stored(readable.id).cropW, 0.5);
    EXPECT_EQ(stored(readable.id).height, 300);
    // A file that turns out unreadable holds nothing back: the crop is kept
    // at the object's own height.
    canvas().startCrop(torn.id);
    drag(QPointF(300, 450), QPoint(-100, 0));
    done();
    EXPECT_EQ(stored(torn.id).cropW, 0.5);
    EXPECT_EQ(stored(torn.id).height, 150);
}

TEST_F(FreeformObjectsTest, CaptionsAndTheWordsOfObjectsAreEditedInPlace)
{
    BoardItem file = made(ObjectKind::File, {600, 300, 190, 34}, QStringLiteral("tide-tables.ods"));
    file.fileName = QStringLiteral("Research/Freeform/tide-tables.ods");
    BoardItem shape = made(ObjectKind::Rect, {600, 500, 200, 130});
    const QUuid document = id(QStringLiteral("B"));
    shape.representsID = document;
    BoardItem box = made(ObjectKind::TextBox, {100, 500, 220, 44});
    box.autoWidth = true;
    put({file, shape, box});
    // The note under a file: typed, then cleared to spaces (removed).
    canvas().beginEditing(file.id);
    ASSERT_NE(canvas().editor(), nullptr);
    EXPECT_EQ(canvas().editor()->placeholderText(), QStringLiteral("Note"));
    QTest::keyClicks(canvas().editor(), QStringLiteral("Spring tides"));
    QTest::keyClick(canvas().editor(), Qt::Key_Return);
    settle();
    EXPECT_EQ(stored(file.id).note, QStringLiteral("Spring tides"));
    canvas().beginEditing(file.id);
    canvas().editor()->setPlainText(QStringLiteral("   "));
    canvas().commitEdit();
    settle();
    EXPECT_FALSE(stored(file.id).note);
    // A shape standing for a document renames it, trimmed.
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, onScreen(QPointF(700, 560)));
    settle();
    ASSERT_NE(canvas().editor(), nullptr);
    canvas().editor()->setPlainText(QStringLiteral("  The Crossing  "));
    canvas().commitEdit();
    settle();
    EXPECT_EQ(model->itemWithID(document)->title, QStringLiteral("The Crossing"));
    // An auto-width text box takes the size of what was typed.
    canvas().beginEditing(box.id);
    canvas().editor()->setPlainText(QStringLiteral("A rather longer line of words"));
    canvas().commitEdit();
    settle();
    const BoardItem measured = stored(box.id);
    EXPECT_GT(measured.width, 220);
    EXPECT_EQ(QSizeF(measured.width, measured.height),
              BoardObjectGeometry::autoTextBoxSize(measured.text, BoardObjectGeometry::measureTextBoxText));
}

TEST_F(FreeformObjectsTest, TheObjectMenuLocksDuplicatesOrdersAndDeletes)
{
    const BoardItem first = made(ObjectKind::Rect, {600, 300, 200, 130});
    const BoardItem second = made(ObjectKind::Ellipse, {900, 300, 200, 130});
    put({first, second});
    choose(first.id, QStringLiteral("Lock"));
    EXPECT_EQ(stored(first.id).locked, true);
    choose(first.id, QStringLiteral("Unlock"));
    EXPECT_FALSE(stored(first.id).locked); // removed, not false
    choose(first.id, QStringLiteral("Gray"), QStringLiteral("Color"));
    EXPECT_EQ(stored(first.id).color, QStringLiteral("Gray"));
    choose(first.id, QStringLiteral("Default"), QStringLiteral("Color"));
    EXPECT_FALSE(stored(first.id).color);
    choose(first.id, QStringLiteral("Bring to Front"));
    EXPECT_EQ(objects().last().id, first.id);
    choose(first.id, QStringLiteral("Duplicate"));
    ASSERT_EQ(objects().size(), 3);
    EXPECT_EQ(canvas().selectedObjects(), IdSet{objects().last().id});
    // With two selected, the menu of one of them deletes both.
    canvas().setSelectedObjects({first.id, second.id});
    choose(second.id, QStringLiteral("Delete Objects from Board"));
    EXPECT_EQ(objects().size(), 1);
    EXPECT_TRUE(canvas().selectedObjects().isEmpty());
}

TEST_F(FreeformObjectsTest, TheBackdropFollowsTheBoardTheProjectAndTheApplication)
{
    const QPointF empty(900, 700);
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 6 && std::abs(a.green() - b.green()) < 6 && std::abs(a.blue() - b.blue()) < 6;
    };
    boardPrefs->setString(QStringLiteral("freeformBackdrop"), QStringLiteral("custom"));
    boardPrefs->setDouble(QStringLiteral("freeformCustomColor"), 0x336699);
    settle();
    EXPECT_TRUE(near(seen(empty), QColor(0x33, 0x66, 0x99)));
    // The board's own choice wins.
    ProjectBoardSession::of(*model).editing().setBoardBackdrop(QStringLiteral("plain"), id(QStringLiteral("Draft")));
    settle();
    EXPECT_TRUE(near(seen(empty), QColor(0xED, 0xED, 0xEB)));
    // A texture shows its base colour at once and its marks once made.
    ProjectBoardSession::of(*model).editing().setBoardBackdrop(QStringLiteral("slate"), id(QStringLiteral("Draft")));
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas().backdropPainter().generated() > 0; }, 30000));
    const QColor slate = seen(empty);
    EXPECT_LT(slate.lightness(), 70);
}

TEST_F(FreeformObjectsTest, TheWholeBoardIsExportedAsPngAndPdf)
{
    const BoardItem far = made(ObjectKind::Rect, {2800, 1900, 200, 130});
    const BoardItem note = made(ObjectKind::Text, {400, 500, 220, 140}, QStringLiteral("Harbour scene"));
    put({far, note});
    const QString png = temp.filePath(QStringLiteral("Draft Board.png"));
    BoardExportRules::Outcome outcome = canvas().exportTo(png);
    ASSERT_FALSE(outcome.error) << outcome.error->toStdString();
    const QImage written(png);
    ASSERT_FALSE(written.isNull());
    // The whole board, not the part in view.
    EXPECT_GE(written.width(), int(3000 * canvas().devicePixelRatioF()));
    const QString pdf = temp.filePath(QStringLiteral("Draft Board.PDF"));
    outcome = canvas().exportTo(pdf);
    ASSERT_FALSE(outcome.error);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    file.close();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(processFinished(info, 20000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Pages: 1"))) << text.toStdString();
    const QSizeF extent = canvas().extent();
    // "Page size:      3750 x 2538 pts": the board's extent, to the point.
    const qsizetype at = text.indexOf(QStringLiteral("Page size:"));
    ASSERT_GE(at, 0) << text.toStdString();
    const QStringList words = text.mid(at + 10).simplified().split(u' ');
    ASSERT_GE(words.size(), 3);
    EXPECT_NEAR(words.at(0).toDouble(), extent.width(), 1);
    EXPECT_NEAR(words.at(2).toDouble(), extent.height(), 1);
    // Cards and notes are drawn as text and shapes, not as pictures: their
    // words can be found, no image is embedded, and the file stays small.
    boardPrefs->setString(QStringLiteral("freeformBackdrop"), QStringLiteral("plain"));
    settle();
    ASSERT_FALSE(canvas().exportTo(pdf).error);
    EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess words;
        words.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(processFinished(words, 20000));
        const QString found = QString::fromUtf8(words.readAllStandardOutput()).simplified();
        EXPECT_TRUE(found.contains(QStringLiteral("Harbour scene"))) << found.toStdString();
        const QStringList tokens = found.split(u' ');
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            EXPECT_TRUE(tokens.contains(title)) << found.toStdString();
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(processFinished(images, 20000));
        // A header of two lines and no image below it.
        EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n').size(), 2);
    }
    // Drawn: the far object shows in the accent colour at its place.
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("18"),
                                             QStringLiteral("-singlefile"), pdf, temp.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(processFinished(raster, 30000));
    const QImage page(temp.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    const QColor inside = page.pixelColor(int(2900 * page.width() / extent.width()),
                                          int(1965 * page.height() / extent.height()));
    EXPECT_GT(inside.blue(), inside.red() + 40);
    // An existing file is replaced.
    EXPECT_FALSE(canvas().exportTo(png).error);
}

TEST_F(FreeformObjectsTest, AnExportWaitsForThePicturesItDraws)
{
    // Both lie far out of view, so nothing has asked for their pictures yet.
    BoardItem far = made(ObjectKind::Image, {2600, 1800, 200, 150});
    far.fileName = QStringLiteral("Research/Freeform/far.png");
    BoardItem broken = made(ObjectKind::Image, {2600, 1400, 200, 150});
    broken.fileName = QStringLiteral("Research/Freeform/broken.png");
    writePicture(far);
    writePicture(broken, false);
    put({far, broken});
    FreeformCommands &commands = *board->freeformCommands();
    const QString png = temp.filePath(QStringLiteral("pictures.png"));
    commands.pickExportFile = [png](QWidget *, const QString &) { return png; };
    commands.exportBoardImage();
    // The unreadable picture does not hold the export up.
    ASSERT_TRUE(QTest::qWaitFor([&png] { return QFileInfo::exists(png); }, 60000));
    const QImage written(png);
    ASSERT_FALSE(written.isNull());
    const double scale = written.width() / canvas().extent().width();
    EXPECT_EQ(written.pixelColor(QPointF(2700, 1875).toPoint() * scale), QColor(Qt::blue));
    // The unreadable one shows as the board draws it: its placeholder.
    const QColor placeholder = written.pixelColor(QPointF(2700, 1475).toPoint() * scale);
    EXPECT_GT(placeholder.blue(), 150);
    EXPECT_LT(std::abs(placeholder.blue() - placeholder.red()), 30);
}

TEST_F(FreeformObjectsTest, AnExportCancelledWhileItsPicturesAreReadWritesNothing)
{
    BoardItem far = made(ObjectKind::Image, {2600, 1800, 200, 150});
    far.fileName = QStringLiteral("Research/Freeform/far.png");
    writePicture(far);
    put({far});
    FreeformCommands &commands = *board->freeformCommands();
    const QString png = temp.filePath(QStringLiteral("cancelled.png"));
    commands.pickExportFile = [png](QWidget *, const QString &) { return png; };
    commands.exportBoardImage();
    // The picture is read after events are handled, so the wait is under way.
    auto *progress = board->window()->findChild<QProgressDialog *>();
    ASSERT_NE(progress, nullptr);
    auto *cancel = progress->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !canvas().picturesAreReading(); }, 60000));
    settle();
    EXPECT_FALSE(QFileInfo::exists(png));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(board->window()->findChild<QProgressDialog *>(), nullptr);
}

} // namespace
} // namespace velto::testing
