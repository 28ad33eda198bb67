// The freeform board beside outside references, in turns so that a loaded
// machine slows both alike:
//  - a drag frame on a board of 500 cards, 1,000 objects and 300
//    connectors: a card with connectors moved by the pointer, each frame the
//    move handled and what it dirtied painted; beside a stock
//    QGraphicsScene of the same rectangles, texts and connector paths with
//    a movable item whose connector paths are recomputed on each move;
//    what the board draws in a frame is counted too (the connector layer
//    alone repaints, and only where the moving connectors are);
//  - the cork texture of a 4000 × 3000 board: generated once, then drawn
//    from the cache, beside a tiled QPixmap brush over the same area;
//  - exporting a 3750 × 2600 board as PNG and as PDF, beside
//    QGraphicsScene::render of the stock scene into a QImage saved as PNG.
//
//   FreeformBench [runs]        (QT_QPA_PLATFORM=offscreen)

#include "bench/support/BenchProject.h"
#include "app/board/view/BoardBackdropPainter.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvas.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace velto;
using velto::bench::median;

namespace {

// 500 cards in 25 columns fill 20 rows. The stock scene is laid out from the same constants, so a
// change here alters both sides alike.
constexpr int cardCount = 500;
constexpr int objectCount = 1000;
constexpr int connectorCount = 300;
constexpr int columns = 25;

// The cards carry their board positions from the start: index 26 falls in column 1, row 1, at
// (260, 420). The last card lies at (6240, 7980).
QList<BinderItem> makeBinder()
{
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    for (int i = 0; i < cardCount; ++i) {
        BinderItem card;
        card.id = QUuid::createUuid();
        card.title = QStringLiteral("Scene %1").arg(i + 1);
        card.fileName = card.title + QStringLiteral(".md");
        card.synopsis = QStringLiteral("Scene %1: the ferry leaves at dawn.").arg(i + 1);
        card.boardX = (i % columns) * 260.0;
        card.boardY = (i / columns) * 420.0;
        draft.children.append(card);
    }
    return {draft};
}

// Objects in the rows between the cards; connectors from the first cards to
// the objects below them.
QList<BoardItem> makeObjects(const BinderItem &draft)
{
    using Kind = BoardItem::Kind;
    // The kinds take turns, 200 objects of each of the five.
    const QList<Kind> kinds{Kind::Text, Kind::Rect, Kind::Ellipse, Kind::TextBox, Kind::Diamond};
    QList<BoardItem> items;
    for (int i = 0; i < objectCount; ++i) {
        BoardItem item;
        item.id = QUuid::createUuid();
        item.kind = kinds.at(i % kinds.size());
        // Fifty objects to a row make 20 rows with the cards' own pitch of 420, set 190 lower.
        // Index 51 lies at (130, 610).
        item.x = (i % 50) * 130.0;
        item.y = (i / 50) * 420.0 + 190;
        item.width = 110;
        item.height = 60;
        item.text = QStringLiteral("Note %1").arg(i + 1);
        items.append(item);
    }
    // Connectors start after the last object, so an index below objectCount always finds an object
    // and never another connector. With 300 connectors and 500 cards no card has more than one,
    // and (i * 3) reaches 897 at most, so no object is used twice.
    for (int i = 0; i < connectorCount; ++i) {
        BoardItem link;
        link.id = QUuid::createUuid();
        link.kind = Kind::Connector;
        link.fromID = draft.children.at(i % cardCount).id;
        link.toID = items.at((i * 3) % objectCount).id;
        // Every fourth connector has a text, 75 in all, so that labels on connectors are part of
        // the load.
        if (i % 4 == 0)
            link.text = QStringLiteral("leads to");
        items.append(link);
    }
    return items;
}

// The reference: a stock scene of the same rectangles and texts, one path
// item per connector, and a movable rectangle whose connectors are laid
// again on every move.
struct Reference {
    // The scene is declared before the view and outlives it. It owns the items, so the bare
    // pointers below are valid for as long as the scene is.
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    QGraphicsRectItem *dragged = nullptr;
    // Holds the path and the far end of each connector that leaves the dragged card. With the
    // connectors laid out as they are, that is a single entry, matching the one on the board's
    // first card.
    QList<std::pair<QGraphicsPathItem *, QGraphicsRectItem *>> attached;

    Reference()
    {
        QList<QGraphicsRectItem *> cards;
        for (int i = 0; i < cardCount; ++i) {
            // The rectangle is placed at the origin and moved by setPos, so the item's own
            // coordinates start at its corner and dragging changes only its position.
            auto *card = scene.addRect(0, 0, 220, 150, QPen(QColor(0, 0, 0, 40)), Qt::white);
            card->setPos((i % columns) * 260.0, (i / columns) * 420.0);
            // As a child of the card, the title moves along with it and is deleted with it.
            auto *title = new QGraphicsSimpleTextItem(QStringLiteral("Scene %1").arg(i + 1), card);
            title->setPos(10, 10);
            cards.append(card);
        }
        QList<QGraphicsRectItem *> objects;
        for (int i = 0; i < objectCount; ++i) {
            auto *object = scene.addRect(0, 0, 110, 60, Qt::NoPen, QColor(0x30, 0x8C, 0xC6));
            object->setPos((i % 50) * 130.0, (i / 50) * 420.0 + 190);
            new QGraphicsSimpleTextItem(QStringLiteral("Note %1").arg(i + 1), object);
            objects.append(object);
        }
        dragged = cards.first();
        // With this flag the view's own mouse handling moves the item; no drag code is needed
        // here.
        dragged->setFlag(QGraphicsItem::ItemIsMovable);
        for (int i = 0; i < connectorCount; ++i) {
            auto *path = scene.addPath(QPainterPath(), QPen(QColor(0x66, 0x66, 0x66), 2.5));
            QGraphicsRectItem *from = cards.at(i % cardCount);
            QGraphicsRectItem *to = objects.at((i * 3) % objectCount);
            layConnector(path, from, to);
            // Only connectors of the dragged card are kept for laying again, so the others cost
            // nothing on a move.
            if (from == dragged)
                attached.append({path, to});
        }
        // A fixed rectangle keeps the scene from growing while an item is dragged, which could
        // shift what the view shows. The objects reach furthest, to 49 * 130 + 110 = 6480 across
        // and 19 * 420 + 190 + 60 = 8230 down, and fit inside.
        scene.setSceneRect(0, 0, 6500, 8500);
        // Repaints only what changed, since the board too is measured by what a move dirties.
        view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    // Works in scene coordinates because the two ends are separate items with their own origins.
    // The first card's centre (110, 75) and the first object's (55, 220) give the control points
    // (190, 75) and (-25, 220), so the curve leaves to the right and arrives from the left.
    static void layConnector(QGraphicsPathItem *path, QGraphicsRectItem *from, QGraphicsRectItem *to)
    {
        const QPointF start = from->sceneBoundingRect().center();
        const QPointF end = to->sceneBoundingRect().center();
        QPainterPath curve(start);
        curve.cubicTo(start + QPointF(80, 0), end - QPointF(80, 0), end);
        path->setPath(curve);
    }
    // Reads the dragged card's position as it is now, so it has to be called after the move has
    // been handled.
    void moved()
    {
        for (const auto &[path, to] : attached)
            layConnector(path, dragged, to);
    }
};

// `button` is the one that caused the event and `buttons` those held after it: a move has none and
// left, a press left and left, a release left and none. Without left in the held buttons a move
// would not count as a drag. sendEvent delivers at once, so an event on the stack is enough.
void send(QWidget *viewport, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// Frame times of dragging from `start` by a few points at a time: the move
// handled and what it dirtied painted.
QList<double> dragFrames(QWidget *viewport, const QPoint &start, int frames, const std::function<void()> &moved = {})
{
    QList<double> times;
    // The press and its repaint lie outside the timed frames.
    send(viewport, QEvent::MouseButtonPress, start);
    QApplication::processEvents();
    // Offsets are taken from the start point, not from the last frame, so 30 frames end at (90,
    // 60) pixels from it.
    for (int i = 1; i <= frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        send(viewport, QEvent::MouseMove, start + QPoint(3 * i, 2 * i));
        // Runs before the events are processed, so that the connectors laid again are painted in
        // the same frame as the card. The board passes no callback, as its canvas does this by
        // itself.
        if (moved)
            moved();
        QApplication::processEvents();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    // Released at the point of the last move, so that the drop adds no further movement.
    send(viewport, QEvent::MouseButtonRelease, start + QPoint(3 * frames, 2 * frames));
    QApplication::processEvents();
    return times;
}

double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

// Counts what a paint event covers.
class PaintArea final : public QObject {
public:
    qint64 area = 0;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // Setting this variable lists every painted rectangle, which helps to see why a frame
            // covers more than expected. The printing happens inside the timed frames, so the
            // times of such a run are not comparable.
            if (qEnvironmentVariableIsSet("FREEFORM_BENCH_REGIONS"))
                for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                    std::printf("  painted %d,%d %dx%d\n", rect.x(), rect.y(), rect.width(), rect.height());
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += qint64(rect.width()) * rect.height();
        }
        // False lets the canvas paint as usual; the filter only watches.
        return false;
    }
};

// Runs the work once and returns milliseconds. Objects local to the callable, such as a QPainter,
// are destroyed before the clock is read.
template <typename F> double timed(F &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    bench::BenchProject project(makeBinder());
    ProjectModel &model = project.model;
    Preferences &prefs = project.prefs;
    const BinderItem draft = model.root().children.first();
    // The objects are put on the board before the view is made, so its first layout already has
    // them.
    ProjectBoardSession::of(model).boards().setBoardList(draft.id, makeObjects(draft));

    CorkboardViewOptions options;
    options.prefs = &prefs;
    options.containerID = draft.id;
    options.forceFreeform = true;
    CorkboardView board(model, options);
    board.resize(1400, 900);
    board.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The canvas belongs to the board view, so this reference is good only while `board` lives.
    FreeformCanvas &canvas = *board.freeformCanvas();
    Reference reference;
    reference.view.resize(1400, 900);
    reference.view.show();
    QApplication::processEvents();

    // ---- Drag frames, at zoom 1 and with the whole board in view at 0.4.
    std::printf("freeform board: %d cards, %d objects, %d connectors (extent %.0f x %.0f)\n", cardCount, objectCount,
                connectorCount, canvas.extent().width(), canvas.extent().height());
    for (const double zoom : {1.0, 0.4}) {
        // The board takes its zoom from the preferences, so the value is set there and given three
        // event passes to take effect. The stock view is scaled by a transform instead.
        prefs.setDouble(QStringLiteral("freeformBoardZoom"), zoom);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        reference.view.setTransform(QTransform::fromScale(zoom, zoom));
        QApplication::processEvents();
        // cardRect returns an optional. The card is known to be on the board here, and its
        // rectangle serves as the fallback when a later lookup gives nothing.
        const QRectF card = *canvas.cardRect(draft.children.first().id);
        // Worked out once per zoom, after the transform is set. It holds for every run because the
        // stock rectangle is put back after each one.
        const QPoint theirStart = reference.view.mapFromScene(reference.dragged->sceneBoundingRect().center());
        QList<double> ours;
        QList<double> theirs;
        PaintArea ourArea;
        canvas.viewport()->installEventFilter(&ourArea);
        for (int run = 0; run < runs; ++run) {
            // From where the card lies now (the last run moved it).
            const QRectF at = canvas.cardRect(draft.children.first().id).value_or(card);
            // The drag distance is in viewport pixels, so the (90, 60) of a run stand for 225 by
            // 150 board units at zoom 0.4.
            ours += dragFrames(canvas.viewport(), canvas.mapFromScene(at.center()), 30);
            theirs += dragFrames(reference.view.viewport(), theirStart, 30, [&] { reference.moved(); });
            // The stock card returns to its starting place and its connector is laid again,
            // outside the timed frames. Without this the next press at the same point could miss
            // it.
            reference.dragged->setPos(0, 0);
            reference.moved();
        }
        canvas.viewport()->removeEventFilter(&ourArea);
        // An average over paint events, not over timed frames, and those of the press and release
        // are among them. It is 0 when nothing was painted.
        const double perFrame = ourArea.paints ? double(ourArea.area) / ourArea.paints : 0;
        std::printf("drag frame at zoom %.1f: board median %.2f ms, worst %.2f ms (%.0f px painted a frame of %d); "
                    "stock QGraphicsScene median %.2f ms, worst %.2f ms\n",
                    zoom, median(ours), worst(ours), perFrame, canvas.viewport()->width() * canvas.viewport()->height(),
                    median(theirs), worst(theirs));
    }
    prefs.setDouble(QStringLiteral("freeformBoardZoom"), 1.0);
    QApplication::processEvents();

    // ---- The cork texture of a 4000 × 3000 board.
    {
        const QSizeF extent(4000, 3000);
        QList<double> generated;
        QList<double> cached;
        QList<double> tiled;
        QPixmap tile(256, 256);
        tile.fill(QColor(0xCF, 0xA1, 0x6B));
        QImage screen(1400, 900, QImage::Format_ARGB32_Premultiplied);
        for (int run = 0; run < runs; ++run) {
            // A new painter in each run starts with nothing cached, so the texture has to be
            // generated again. The cached case below uses this same painter with the same extent.
            BoardBackdropPainter painter;
            generated.append(timed([&] { painter.texture(BoardBackdrops::Texture::cork, false, extent, true); }));
            BoardBackdropPainter::Choice choice;
            choice.backdrop = BoardBackdrops::Backdrop::cork;
            cached.append(timed([&] {
                // Opening and closing the painter on the image is part of the time here and in the
                // tiled case alike.
                QPainter p(&screen);
                painter.paint(p, QRectF(1000, 1000, 1400, 900), extent, choice, QApplication::palette());
            }));
            tiled.append(timed([&] {
                QPainter p(&screen);
                p.fillRect(QRectF(0, 0, 1400, 900), QBrush(tile));
            }));
        }
        std::printf("cork texture 4000 x 3000: generated once in median %.1f ms; a view of 1400 x 900 drawn from the "
                    "cache median %.2f ms; a tiled QPixmap brush over it median %.2f ms\n",
                    median(generated), median(cached), median(tiled));
    }

    // ---- Exporting a 3750 × 2600 board.
    {
        BinderItem small;
        small.id = QUuid::createUuid();
        small.title = QStringLiteral("Small");
        small.isFolder = true;
        // Sixty cards in 12 columns make five rows, the last one starting at y = 1600.
        for (int i = 0; i < 60; ++i) {
            BinderItem card;
            card.id = QUuid::createUuid();
            card.title = QStringLiteral("Scene %1").arg(i + 1);
            card.boardX = (i % 12) * 250.0;
            card.boardY = (i / 12) * 400.0;
            small.children.append(card);
        }
        // A second project with its own preferences, so the export depends neither on the first
        // board nor on its zoom.
        bench::BenchProject exportProject({small});
        QList<BoardItem> items;
        // Twelve columns by ten rows. The last object ends at 2750 + 180 = 2930 across and 1880 +
        // 80 = 1960 down, so among the objects it is the corner piece below that sets the outer
        // edge.
        for (int i = 0; i < 120; ++i) {
            BoardItem item;
            item.id = QUuid::createUuid();
            item.kind = i % 2 ? BoardItem::Kind::Text : BoardItem::Kind::Ellipse;
            item.x = (i % 12) * 250.0;
            item.y = (i / 12) * 190.0 + 170;
            item.width = 180;
            item.height = 80;
            items.append(item);
        }
        // The far corner: the board reaches 3000 × 2080, a quarter more is
        // 3750 × 2600.
        BoardItem corner;
        corner.id = QUuid::createUuid();
        corner.kind = BoardItem::Kind::Rect;
        corner.x = 2820;
        corner.y = 2000;
        corner.width = 180;
        corner.height = 80;
        items.append(corner);
        ProjectBoardSession::of(exportProject.model).boards().setBoardList(small.id, items);
        CorkboardViewOptions exportOptions;
        exportOptions.prefs = &exportProject.prefs;
        exportOptions.containerID = small.id;
        exportOptions.forceFreeform = true;
        CorkboardView exportBoard(exportProject.model, exportOptions);
        exportBoard.resize(1400, 900);
        exportBoard.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        FreeformCanvas &exporting = *exportBoard.freeformCanvas();
        // The exported files go into this folder, which is removed with the object. Each run
        // overwrites the files of the one before.
        QTemporaryDir out;
        QList<double> png;
        QList<double> pdf;
        QList<double> stock;
        for (int run = 0; run < runs; ++run) {
            // The two exports differ only in the extension of the path they are given.
            png.append(timed([&] { exporting.exportTo(out.filePath(QStringLiteral("board.png"))); }));
            pdf.append(timed([&] { exporting.exportTo(out.filePath(QStringLiteral("board.pdf"))); }));
            stock.append(timed([&] {
                QImage image(3750, 2600, QImage::Format_ARGB32_Premultiplied);
                // A new QImage has undefined pixels, so it is filled before anything is drawn over
                // it.
                image.fill(Qt::white);
                QPainter p(&image);
                // Source and target are the same size, so the scene is drawn at scale 1 and cut
                // off at the edge. The part taken holds 15 columns by 7 rows of cards, 105, and 29
                // by 6 objects, 174, beside the 60 cards and 121 objects of the exported board.
                reference.scene.render(&p, QRectF(0, 0, 3750, 2600), QRectF(0, 0, 3750, 2600));
                // The painter must be finished before the image it draws on is saved.
                p.end();
                image.save(out.filePath(QStringLiteral("stock.png")), "PNG");
            }));
        }
        std::printf("export of a %.0f x %.0f board: PNG median %.0f ms, PDF median %.0f ms; stock "
                    "QGraphicsScene::render into a 3750 x 2600 PNG median %.0f ms\n",
                    exporting.extent().width(), exporting.extent().height(), median(png), median(pdf), median(stock));
    }
    return 0;
}
