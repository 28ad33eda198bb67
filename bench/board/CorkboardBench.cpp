// The corkboard of a folder of 1,000 cards beside the outside reference: a
// stock QListView in icon mode over a QStandardItemModel whose
// QStyledItemDelegate paints the same card content (title, synopsis lines,
// label strip, status, word count), in a grid of the same card size. Run in
// turns so that a loaded machine slows both alike:
//  - building the view with its first paint;
//  - a scroll frame: the view scrolled by one card row and its viewport
//    painted whole, down the board, first with nothing drawn yet (the
//    corkboard draws each card's picture once), then again;
//  - what a change of one card's notes (not shown on the card) and of its
//    synopsis repaints: paint events, area painted and cards drawn.
//
//   CorkboardBench [runs]        (QT_QPA_PLATFORM=offscreen)
//
// The scroll frames are also set beside the same count of plain rows of a
// stock QListView and QStyledItemDelegate, scrolled by as many pixels.

#include "bench/support/BenchProject.h"
#include "app/board/rules/CardMetrics.h"
#include "app/board/view/CardCanvas.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace velto;
using velto::bench::median;

namespace {

constexpr int cardCount = 1000;
// The roles are private to the reference model. Its constructor, the delegate and the change
// measurements at the end have to agree on them.
constexpr int notesRole = Qt::UserRole + 1;
constexpr int labelRole = Qt::UserRole + 2;
constexpr int statusRole = Qt::UserRole + 3;
constexpr int wordsRole = Qt::UserRole + 4;

// A label is also handed to QColor as a colour name, so a new entry must be a name QColor knows.
// The empty first entry leaves every fourth card, 250 of the 1,000, without a strip.
const QStringList labels{QString(), QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green")};
const QStringList statuses{QStringLiteral("To Do"), QStringLiteral("First Draft"), QStringLiteral("Revised")};

// Four labels and three statuses cycle side by side, so the pairs repeat after 12 cards: index 4
// gets the empty label and "First Draft". The synopsis is long enough to wrap, which makes text
// layout part of the painting cost. Only binder entries are made, no document files.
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
        card.synopsis = QStringLiteral("Scene %1: the ferry leaves at dawn; Mara counts the gulls on the rail and "
                                       "decides not to call her brother until the crossing is over.")
                            .arg(i + 1);
        card.label = labels.at(i % labels.size());
        card.status = statuses.at(i % statuses.size());
        draft.children.append(card);
    }
    return {draft};
}

// The reference: a card painted by a stock delegate, no picture cache.
class ReferenceCardDelegate final : public QStyledItemDelegate {
public:
    // The size given is that of the whole grid cell. paint() takes the margin off itself.
    explicit ReferenceCardDelegate(QSize card) : m_card(card) {}
    // Mutable because paint() is const. The count only grows, so a reader takes the difference
    // between two readings.
    mutable qint64 paints = 0;

    // One size for all items, as the view's setUniformItemSizes(true) requires.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return m_card; }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++paints;
        // The view uses one painter for many items, so the pen, brush, font and render hint set
        // here must not leak into the next card. The restore() at the end pairs with this.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Six pixels come off each side, so cards in neighbouring cells stand 12 px apart.
        const QRectF card = QRectF(option.rect).adjusted(6, 6, -6, -6);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        p->setPen(QPen(selected ? QColor(0x1D, 0xA0, 0xF2) : QColor(0, 0, 0, 40), selected ? 2 : 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(card, 6, 6);
        const QString label = index.data(labelRole).toString();
        // A card with an empty label keeps its plain top edge.
        if (!label.isEmpty()) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(label));
            p->drawRoundedRect(QRectF(card.left(), card.top(), card.width(), 5), 2, 2);
        }
        // The three fonts are derived anew in each paint, as nothing is cached between calls, so
        // that work is part of the reference's frame time.
        QFont title = option.font;
        title.setPixelSize(13);
        title.setWeight(QFont::DemiBold);
        p->setFont(title);
        p->setPen(Qt::black);
        // The title is cut to this box's width with an ellipsis, so a long one stays on its line.
        const QRectF titleBox(card.left() + 10, card.top() + 10, card.width() - 20, 18);
        p->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(title).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                   int(titleBox.width())));
        QFont body = option.font;
        body.setPixelSize(11);
        p->setFont(body);
        p->setPen(QColor(0x55, 0x55, 0x55));
        // The synopsis starts 10 + 18 + 4 = 32 px below the card's top and is H - 62 high for a
        // card of height H, so it ends at H - 30. The footer starts at H - 22, which leaves 8 px
        // between them. Changing the title's or the footer's height means changing 62 as well.
        p->drawText(QRectF(card.left() + 10, titleBox.bottom() + 4, card.width() - 20, card.height() - 62),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, index.data(Qt::ToolTipRole).toString());
        QFont caption = option.font;
        caption.setPixelSize(10);
        p->setFont(caption);
        p->setPen(QColor(0x88, 0x88, 0x88));
        // Status and word count share this one box, aligned to opposite ends.
        const QRectF footer(card.left() + 10, card.bottom() - 22, card.width() - 20, 16);
        p->drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, index.data(statusRole).toString());
        p->drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("%1 w").arg(index.data(wordsRole).toInt()));
        p->restore();
    }

private:
    QSize m_card;
};

// Counts the paint events a widget gets and the area they cover.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    qint64 area = 0;
    // Called between measurements so that one counter serves several changes.
    void reset() { paints = 0, area = 0; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The rectangles of a QRegion do not overlap, so their sum is the exact area of one
            // event. Pixels painted again by a later event count again.
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += qint64(rect.width()) * rect.height();
        }
        // Returning false passes the event on to the widget. Returning true would swallow it, and
        // nothing would be painted.
        return false;
    }
};

// The size at scale 1 plus the gap, cut to whole pixels. It serves as the delegate's size hint,
// the list's grid and, by its height, the scroll step, so the stock list advances exactly one row
// a frame.
QSize cellSize()
{
    const double spacing = CardMetrics::gridSpacing;
    return QSize(int(CardMetrics::cardWidth(1) + spacing), int(CardMetrics::cardHeight(1) + spacing));
}

// The view keeps plain pointers to the model and the delegate and owns neither. Being declared
// last it is destroyed first, while both still exist.
struct Reference {
    QStandardItemModel model;
    ReferenceCardDelegate delegate{cellSize()};
    QListView view;

    explicit Reference(const BinderItem &draft)
    {
        for (const BinderItem &card : draft.children) {
            // appendRow hands the item to the model, which deletes it.
            auto *item = new QStandardItem(card.title);
            item->setData(card.synopsis, Qt::ToolTipRole);
            item->setData(card.label, labelRole);
            item->setData(card.status, statusRole);
            item->setData(0, wordsRole);
            // The delegate never reads this role. It is there so that a change of notes reaches
            // the view as a data change that alters nothing visible.
            item->setData(QString(), notesRole);
            model.appendRow(item);
        }
        view.setViewMode(QListView::IconMode);
        // Icon mode by itself lets items be moved about; static items stay in their grid cells.
        view.setMovement(QListView::Static);
        view.setResizeMode(QListView::Adjust);
        view.setUniformItemSizes(true);
        view.setGridSize(cellSize());
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Makes the bar's values pixels, so that the same step means the same distance in both
        // views.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
    }
};

// The plain yardstick: the same cards as rows of a stock QListView,
// each its title and synopsis, painted by the stock QStyledItemDelegate.
struct PlainRows {
    // Declared before the view, as in Reference, so that the model outlives it.
    QStandardItemModel model;
    QListView view;

    explicit PlainRows(const BinderItem &draft)
    {
        // Title and synopsis are joined by a dash into one display string, so the default delegate
        // has a single text to draw for a row.
        for (const BinderItem &card : draft.children)
            model.appendRow(new QStandardItem(card.title + QStringLiteral(" \u2014 ") + card.synopsis));
        view.setUniformItemSizes(true);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setModel(&model);
    }
};

struct Ours {
    CorkboardView view;
    Ours(ProjectModel &model, Preferences &prefs, BinderOperations &operations, const QUuid &draft)
        : view(model, options(prefs, operations, draft))
    {
    }
    // Static because it runs in the initialiser list, before the view exists. The options carry
    // bare pointers, so the preferences and the operations must outlive the board; main declares
    // both ahead of it.
    static CorkboardViewOptions options(Preferences &prefs, BinderOperations &operations, const QUuid &draft)
    {
        CorkboardViewOptions options;
        options.prefs = &prefs;
        options.operations = &operations;
        options.containerID = draft;
        return options;
    }
};

// One size for every view, since the number of cards in sight drives the cost of a paint.
constexpr QSize windowSize(1200, 900);

// Runs three passes because handling a show, a resize or a change can post further events, such as
// a layout followed by a paint. It is called before a measurement, so that leftovers do not fall
// into it, and after a change to collect its paints.
double settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return 0;
}

// The clock is read before the local view is destroyed, so tearing down is not counted.
double ourFirstPaint(ProjectModel &model, Preferences &prefs, BinderOperations &operations, const QUuid &draft)
{
    QElapsedTimer timer;
    timer.start();
    Ours ours(model, prefs, operations, draft);
    ours.view.resize(windowSize);
    ours.view.show();
    // repaint() paints at once instead of queueing an update, so the first paint surely falls
    // within the measured time.
    ours.view.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Takes the same steps as ourFirstPaint. Filling the QStandardItemModel happens in the constructor
// and so lies within the time, while the corkboard reads a project model that is already built.
double referenceFirstPaint(const BinderItem &draft)
{
    QElapsedTimer timer;
    timer.start();
    Reference reference(draft);
    reference.view.resize(windowSize);
    reference.view.show();
    reference.view.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Frame times of scrolling down by one row at a time, the viewport painted
// whole each time.
QList<double> scrollFrames(QScrollBar &bar, QWidget &viewport, int step, int frames)
{
    QList<double> times;
    // Back to the top and settled before the clock starts, so that each pass covers the same
    // stretch and the jump itself is not timed.
    bar.setValue(0);
    settle();
    // Starts at 1, since value 0 would not move the bar. setValue stops at the bar's maximum: with
    // a maximum of 1,000 and a step of 300, the fourth frame lands on 1,000 and later ones paint
    // that same place again.
    for (int i = 1; i <= frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        bar.setValue(i * step);
        viewport.repaint();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return times;
}

double worst(const QList<double> &values)
{
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    bench::BenchProject project(makeBinder());
    ProjectModel &model = project.model;
    Preferences &prefs = project.prefs;
    BinderOperations operations(model, nullptr, nullptr);
    // A copy taken before any change. The stock views are built from it, and later edits to the
    // model do not reach it.
    const BinderItem draft = model.root().children.first();

    // Build and first paint.
    ourFirstPaint(model, prefs, operations, draft.id); // warm fonts and caches for both
    referenceFirstPaint(draft);
    // Turns the event loop for 600 ms rather than sleeping, so that results posted by background
    // work are delivered before the timed runs begin.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 600) // the project's first word count runs in the background
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QList<double> ours;
    QList<double> reference;
    // Each round times both views one after the other, and each build starts from a new view.
    for (int i = 0; i < runs; ++i) {
        ours.append(ourFirstPaint(model, prefs, operations, draft.id));
        reference.append(referenceFirstPaint(draft));
    }
    std::printf("corkboard: %d cards in a %dx%d window\n", cardCount, windowSize.width(), windowSize.height());
    std::printf("build + first paint, median of %d: corkboard %.1f ms, QListView+QStyledItemDelegate %.1f ms "
                "(ratio %.2f)\n",
                runs, median(ours), median(reference), median(ours) / median(reference));

    // Scroll frames, one card row at a time, 60 rows down.
    const int row = cellSize().height();
    const int frames = 60;
    // This board and the list below live to the end of main: the scroll passes and the change
    // counts use the same two views, and the scroll bar references point into them.
    Ours board(model, prefs, operations, draft.id);
    board.view.resize(windowSize);
    board.view.show();
    settle();
    Reference list(draft);
    list.view.resize(windowSize);
    list.view.show();
    settle();
    QScrollBar &ourBar = *board.view.scrollArea()->verticalScrollBar();
    QScrollBar &listBar = *list.view.verticalScrollBar();
    // Must be the first scroll of this board. Any earlier pass would have drawn the cards'
    // pictures already, and the figures would no longer be those of a first pass.
    const QList<double> ourCold = scrollFrames(ourBar, *board.view.scrollArea()->viewport(), row, frames);
    const QList<double> listCold = scrollFrames(listBar, *list.view.viewport(), row, frames);
    PlainRows plain(draft);
    plain.view.resize(windowSize);
    plain.view.show();
    settle();
    // The maximum is read after settling, when the rows have been laid out. A maximum of 12,000
    // over 60 frames would allow 200 px a frame, used if a card row is at least that high. The
    // lower bound of 1 keeps the bar moving even for a very short list.
    QScrollBar &plainBar = *plain.view.verticalScrollBar();
    // As far down as the board goes in its frames, within the rows' length.
    const int plainStep = std::max(1, std::min(row, plainBar.maximum() / frames));
    const QList<double> plainCold = scrollFrames(plainBar, *plain.view.viewport(), plainStep, frames);
    QList<double> ourWarm;
    QList<double> listWarm;
    QList<double> plainWarm;
    // Three turns of 60 frames give 180 samples for each view, in which pictures kept from the
    // first pass can be used again.
    for (int i = 0; i < 3; ++i) {
        ourWarm += scrollFrames(ourBar, *board.view.scrollArea()->viewport(), row, frames);
        listWarm += scrollFrames(listBar, *list.view.viewport(), row, frames);
        plainWarm += scrollFrames(plainBar, *plain.view.viewport(), plainStep, frames);
    }
    std::printf("scroll frame (one row of %d px, viewport painted whole), first pass: corkboard median %.2f ms, "
                "worst %.2f ms; QListView median %.2f ms, worst %.2f ms\n",
                row, median(ourCold), worst(ourCold), median(listCold), worst(listCold));
    std::printf("scroll frame, later passes: corkboard median %.2f ms, worst %.2f ms; QListView median %.2f ms, "
                "worst %.2f ms\n",
                median(ourWarm), worst(ourWarm), median(listWarm), worst(listWarm));
    std::printf("scroll frame of %d plain QStyledItemDelegate rows (%d px a frame): first pass median %.2f ms, "
                "worst %.2f ms; later passes median %.2f ms, worst %.2f ms\n",
                cardCount, plainStep, median(plainCold), worst(plainCold), median(plainWarm), worst(plainWarm));

    // One card's notes, then its synopsis, change: what is painted again.
    ourBar.setValue(0);
    listBar.setValue(0);
    settle();
    // The card must be in sight with both bars at the top, since a change to one out of view would
    // give no paint to count. The reference adds its rows in the order of the children, so index 2
    // is the same card in both.
    const int shownIndex = 2;
    const QUuid card = draft.children.at(shownIndex).id;
    PaintCounter ourPaints;
    PaintCounter listPaints;
    // The corkboard is watched on its canvas, the widget inside the scroll area, and the list on
    // its viewport. The counters are declared after the views and so go first; Qt drops a filter
    // that has been destroyed.
    board.view.canvas()->installEventFilter(&ourPaints);
    list.view.viewport()->installEventFilter(&listPaints);
    // Both changes are made before one common settle. That does not mix the figures, because each
    // view has its own paint counter and its own count of cards drawn.
    const auto measure = [&](const char *what, const std::function<void()> &ourChange,
                             const std::function<void()> &listChange) {
        // Paints still pending from earlier steps have to run before the counters are cleared, or
        // they would be charged to this change.
        settle();
        ourPaints.reset();
        listPaints.reset();
        // Both are running totals, so the cards drawn are the difference from these readings.
        const qint64 rendersBefore = board.view.canvas()->pictures().renders();
        const qint64 delegateBefore = list.delegate.paints;
        ourChange();
        listChange();
        settle();
        std::printf("%s: corkboard %d paint events, %lld px painted, %lld cards drawn; QListView %d paint events, "
                    "%lld px painted, %lld cards drawn\n",
                    what, ourPaints.paints, static_cast<long long>(ourPaints.area),
                    static_cast<long long>(board.view.canvas()->pictures().renders() - rendersBefore),
                    listPaints.paints, static_cast<long long>(listPaints.area),
                    static_cast<long long>(list.delegate.paints - delegateBefore));
    };
    // Neither side shows notes, so whatever is counted here is repainting without a visible
    // reason.
    measure(
        "one card's notes change", [&] { operations.setNotes(card, QStringLiteral("Notes kept off the card.")); },
        [&] { list.model.item(shownIndex)->setData(QStringLiteral("Notes kept off the card."), notesRole); });
    // The synopsis is on the card in both views, so this shows the cost of a change that does need
    // a new drawing.
    measure(
        "one card's synopsis changes", [&] { operations.setSynopsis(card, QStringLiteral("A new line for it.")); },
        [&] { list.model.item(shownIndex)->setData(QStringLiteral("A new line for it."), Qt::ToolTipRole); });
    return 0;
}
