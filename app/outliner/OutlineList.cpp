/*
 * Shows the outline rows in a tree view without nesting and turns mouse, key and drag events into
 * changes of the selection, the titles, synopses and goals, and the row order. OutlineSelection
 * decides which rows are selected; syncSelection copies its answer into the view, with m_syncing
 * raised so that the copy is not reported back as a user's choice. Drag state lives in
 * DragGuideStore, which trackDrag updates and paintGuide draws. The editing fields are children of
 * the viewport, found again by item id and moved by placeFields whenever the rows scroll, are laid
 * out or are rebuilt.
 */
#include "app/outliner/OutlineList.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDragDrop.h"
#include "app/binder/BinderDropRules.h"
#include "app/binder/DragGuideStore.h"
#include "app/binder/EdgeAutoScroll.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/project/ProjectModel.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineRowDelegate.h"
#include "app/outliner/OutlineRowRules.h"
#include "app/outliner/OutlineSelection.h"
#include "app/outliner/RowReorderDrop.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/rename/RenameField.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace velto {

namespace {

using Column = OutlineRowRules::Column;

// The form ids take in drag data: 36 characters, upper case, without braces.
QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The picture under the pointer while rows are dragged: the title on one
// line in a rounded box.
QPixmap dragPreview(const QString &title, const QWidget &widget)
{
    const QString shown = title.isEmpty() ? QObject::tr("Untitled") : title;
    const QFont font = widget.font();
    const QFontMetrics metrics(font);
    const QString line = metrics.elidedText(shown, Qt::ElideRight, 320);
    // The extra 16 and 8 pixels are the margins of 8 at each side and 4 above and below that
    // drawText leaves.
    const QSize size(metrics.horizontalAdvance(line) + 16, metrics.height() + 8);
    const qreal ratio = widget.devicePixelRatioF();
    // Allocated in device pixels and then tagged with the ratio, so the painting below stays in
    // logical units: at ratio 2 a box of 100 by 24 gets a pixmap of 200 by 48.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = widget.palette().color(QPalette::Window);
    fill.setAlphaF(0.92f);
    painter.setPen(PanelStyle::separator(widget.palette()));
    painter.setBrush(fill);
    // The half-pixel offset centres the one-pixel outline on whole pixels, which keeps it sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    painter.setFont(font);
    painter.setPen(widget.palette().color(QPalette::Text));
    painter.drawText(QRect(QPoint(8, 4), size - QSize(16, 8)), Qt::AlignLeft | Qt::AlignVCenter, line);
    return pixmap;
}

} // namespace

// What lies under a point of the viewport. Outside the rows the index is invalid, the part is none
// and the id is null, so callers test the index before using the rest.
struct OutlineList::Hit {
    enum class Part { none, disclosure, icon, title, synopsis, menuCell, targetCell, cell };
    QModelIndex index;
    Part part = Part::none;
    QRect cell;
    QUuid id;
};

OutlineList::OutlineList(ProjectModel &model, OutlineItemModel &rows, OutlineSelection &selection,
                         DragGuideStore &guide, OutlineRowDelegate &delegate,
                         std::function<BinderOperations &()> operations, QWidget *parent)
    : QTreeView(parent), m_model(model), m_rows(rows), m_selection(selection), m_guide(guide), m_delegate(delegate),
      m_operations(std::move(operations)), m_autoScroll(new EdgeAutoScroll(*this))
{
    setModel(&m_rows);
    setAutoScroll(false); // the edges scroll through `m_autoScroll`
    // The rows moved under a resting pointer: the guide follows it.
    connect(m_autoScroll, &EdgeAutoScroll::scrolled, this, [this] {
        // Set only while a drag hovers over this list; without it there is no drag data to build a
        // move event from.
        if (!m_hoverData)
            return;
        // A resting pointer sends no move events, so one is made up from the cursor's present
        // position, and the guide moves to the row that has scrolled under it.
        QDragMoveEvent move(viewport()->mapFromGlobal(QCursor::pos()), Qt::MoveAction, m_hoverData, Qt::LeftButton,
                            Qt::NoModifier);
        trackDrag(&move);
    });
    setItemDelegate(&m_delegate);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view adds no indentation of its own; the delegate's rectangles take the row's depth and
    // place the title parts by it.
    setIndentation(0);
    setUniformRowHeights(m_rows.rowsShareHeight());
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    // paintGuide draws the drop mark instead of Qt's indicator.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);
    header()->setSectionsMovable(false);
    header()->setHighlightSections(false);

    // This must come after setModel, which is what gives the view the selection model for these
    // rows.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &OutlineList::selectionReported);
    // A reset clears the view's own selection, so it is written again. Heights are settled first
    // and the fields placed last, because a field's position is measured from the rows.
    connect(&m_rows, &OutlineItemModel::rowsRebuilt, this, [this] {
        followRowHeights();
        syncSelection();
        placeFields();
    });
    // A synopsis given to a row in place (the inspector) makes it taller.
    connect(&m_rows, &QAbstractItemModel::dataChanged, this, &OutlineList::followRowHeights);
    connect(&m_model.groupSelection(), &GroupSelectionStore::idsChanged, this, &OutlineList::syncSelection);
    connect(&m_guide, &DragGuideStore::guideChanged, viewport(), qOverload<>(&QWidget::update));
}

OutlineList::~OutlineList()
{
    // Fields going with the list must not report back into it.
    for (QWidget *field : {static_cast<QWidget *>(m_titleField.data()), static_cast<QWidget *>(m_synopsisField.data()),
                           static_cast<QWidget *>(m_targetField.data())}) {
        // Left to the base class, the fields would be deleted after this class's members are gone,
        // and a focus change on the way could still call eventFilter or a connected lambda.
        if (field) {
            field->disconnect(this);
            field->removeEventFilter(this);
            delete field;
        }
    }
}

QRect OutlineList::rowRect(int row) const
{
    // Only the vertical extent comes from column 0. The sides span the viewport, and since a
    // QRect's right edge is inclusive, a width of 400 gives 0 to 399.
    QRect rect = visualRect(m_rows.index(row, 0));
    rect.setLeft(0);
    rect.setRight(viewport()->width() - 1);
    return rect;
}

// Makes the view show what OutlineSelection holds. Ids without a row are skipped, and an empty set
// clears the view's selection.
void OutlineList::syncSelection()
{
    const IdSet shown = m_selection.visible();
    QItemSelection wanted;
    const int last = m_rows.columnCount() - 1;
    for (const QUuid &id : shown) {
        const QModelIndex first = m_rows.indexOf(id, 0);
        if (first.isValid())
            wanted.select(first, m_rows.index(first.row(), last));
    }
    // select() emits selectionChanged at once; without the flag selectionReported would take this
    // write for the user's and send it back.
    m_syncing = true;
    selectionModel()->select(wanted, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    viewport()->update();
}

// Handles selection changes the view makes itself, such as those from the arrow keys.
// OutlineSelection may settle on a different set than the one reported, so its answer is written
// back into the view.
void OutlineList::selectionReported()
{
    if (m_syncing)
        return;
    IdSet ids;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        ids.insert(m_rows.entry(index.row()).item.id);
    m_selection.listWrote(ids, QGuiApplication::keyboardModifiers());
    syncSelection();
}

// Sorts a point into the part of a row it falls on. In the title column the tests run in order and
// the first match wins, which matters because the disclosure and icon areas are enlarged and may
// touch their neighbours.
OutlineList::Hit OutlineList::hitAt(const QPoint &position) const
{
    Hit hit;
    hit.index = indexAt(position);
    if (!hit.index.isValid())
        return hit;
    const OutlineEntry &entry = m_rows.entry(hit.index.row());
    hit.id = entry.item.id;
    hit.cell = visualRect(hit.index);
    const Column column = Column(hit.index.column());
    hit.part = Hit::Part::cell;
    if (column == Column::title) {
        // An empty folder has a disclosure area too; a document without children has none, and a
        // press there counts as an icon or plain cell press.
        const bool opens = entry.item.isFolder || !entry.item.children.isEmpty();
        // Three more pixels on each side: a triangle of 12 by 12 answers to presses in 18 by 18.
        if (opens && m_delegate.disclosureRect(hit.cell, entry.depth).adjusted(-3, -3, 3, 3).contains(position))
            hit.part = Hit::Part::disclosure;
        else if (m_delegate.iconRect(hit.cell, entry.depth).adjusted(-2, -2, 2, 2).contains(position))
            hit.part = Hit::Part::icon;
        else if (m_delegate.titleRect(hit.cell, entry.depth).contains(position))
            hit.part = Hit::Part::title;
        else if (m_delegate.synopsisRect(hit.cell, entry.depth, m_rows.titleOnly()).contains(position))
            hit.part = Hit::Part::synopsis;
        return hit;
    }
    const bool takes = OutlineRowRules::takesSectionSettings(m_model, entry.item.id);
    // Label and status offer a menu on each row, section type only where the item takes section
    // settings, and the goal only on such items that are not folders. Other cells stay plain and a
    // press on them selects the row.
    if (column == Column::label || column == Column::status || (column == Column::sectionType && takes))
        hit.part = Hit::Part::menuCell;
    else if (column == Column::target && takes && !entry.item.isFolder)
        hit.part = Hit::Part::targetCell;
    return hit;
}

bool OutlineList::event(QEvent *event)
{
    // Tab and Shift+Tab indent and outdent rows rather than moving the
    // keyboard on; the window's shortcuts do not take the outline's keys.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool ctrlReturn = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                                key->modifiers().testFlag(Qt::ControlModifier);
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering a window shortcut bound to it.
        if (event->type() == QEvent::ShortcutOverride) {
            if (tab || ctrlReturn) {
                event->accept();
                return true;
            }
        } else if (tab) {
            // Passed on directly, because the base class's event() would use Tab to move the focus
            // before keyPressEvent saw it.
            keyPressEvent(key);
            return true;
        }
    }
    return QTreeView::event(event);
}

void OutlineList::keyPressEvent(QKeyEvent *event)
{
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    // Tab that nothing took moves on as usual.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        // Forward only for Tab without Shift; Backtab and Shift+Tab go to the previous widget.
        focusNextPrevChild(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Replaces the base class's press handling altogether, so that OutlineSelection and not the view
// decides what a click selects. Disclosure, icon, menu and goal presses act at once and leave the
// selection as it is.
void OutlineList::mousePressEvent(QMouseEvent *event)
{
    // Forgotten before any early return, so that a press on an icon or a menu cell cannot later
    // turn into a drag of the row pressed before.
    m_pressRow.reset();
    m_dragStarted = false;
    // Other buttons are swallowed and leave the selection alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint position = event->position().toPoint();
    const Hit hit = hitAt(position);
    const Qt::KeyboardModifiers held = event->modifiers();
    if (!hit.index.isValid()) {
        // A plain click on empty space clears the selection; with Ctrl or Shift held it stays.
        if (!(held & (Qt::ControlModifier | Qt::ShiftModifier)))
            m_selection.listWrote({}, held);
        syncSelection();
        event->accept();
        return;
    }
    switch (hit.part) {
    case Hit::Part::disclosure: {
        IdSet collapsed = m_model.outlineCollapsed();
        // remove() tells whether the row was collapsed, which makes this a toggle: with A
        // collapsed, a press on A empties the set, while a press on B makes it A and B.
        if (!collapsed.remove(hit.id))
            collapsed.insert(hit.id);
        m_model.setOutlineCollapsed(collapsed);
        m_model.saveCollapsedOutline();
        // Applies the change now rather than on the next turn, so the rows match the triangle when
        // this returns.
        m_rows.refresh();
        event->accept();
        return;
    }
    case Hit::Part::icon:
        if (openRequested)
            openRequested(hit.id);
        event->accept();
        return;
    case Hit::Part::menuCell:
        if (cellMenuRequested)
            cellMenuRequested(hit.id, hit.index.column(), hit.cell);
        event->accept();
        return;
    case Hit::Part::targetCell:
        editTarget(hit.id);
        event->accept();
        return;
    default:
        break;
    }
    // press() also answers which rows a drag from here would carry. The set is kept because the
    // drag starts only later, in mouseMoveEvent, if it starts at all.
    m_pressDragSet = m_selection.press(hit.id, held);
    m_pressRow = hit.id;
    m_pressPosition = position;
    m_syncing = true;
    // Moves the current row, from which the arrow keys go on, without letting the view change the
    // selection.
    selectionModel()->setCurrentIndex(m_rows.index(hit.index.row(), 0), QItemSelectionModel::NoUpdate);
    m_syncing = false;
    syncSelection();
    event->accept();
}

void OutlineList::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 4 begins
    // the drag and one by 5 and 4 does not.
    if (m_pressRow && !m_dragStarted && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragStarted = true;
        // Returns only when the drag is over. The pressed row is forgotten afterwards because
        // startDrag reads it.
        startDrag(Qt::MoveAction);
        m_pressRow.reset();
        event->accept();
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void OutlineList::mouseReleaseEvent(QMouseEvent *event)
{
    // Completes the click begun in mousePressEvent. After a drag this is skipped, as startDrag has
    // already told the selection how it ended.
    if (event->button() == Qt::LeftButton && m_pressRow && !m_dragStarted) {
        m_selection.release();
        syncSelection();
    }
    m_pressRow.reset();
    event->accept();
}

void OutlineList::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Hit hit = hitAt(event->position().toPoint());
    // Double clicks elsewhere, or on a title that may not be renamed, go on to the press handling
    // below.
    if (event->button() == Qt::LeftButton && hit.part == Hit::Part::title &&
        DocumentCommands::canRenameOrMove(m_model, hit.id)) {
        m_selection.release();
        editTitle(hit.id);
        event->accept();
        return;
    }
    // A second click counts as a click (a quick Ctrl+click pair toggles twice).
    mousePressEvent(event);
}

void OutlineList::startDrag(Qt::DropActions)
{
    std::optional<QUuid> row = m_pressRow;
    // Without a pressed row the current one is dragged.
    if (!row && currentIndex().isValid())
        row = m_rows.entry(currentIndex().row()).item.id;
    if (!row)
        return;
    const QUuid id = *row;
    // With A and B in the pressed set, dragging A carries both; a row outside the set is dragged
    // alone.
    const IdSet dragSet = m_pressDragSet.contains(id) ? m_pressDragSet : IdSet{id};
    // Rows that may not move (the draft and special folders) drag nothing.
    if (BinderDropRules::draggedItemIDs(m_model, id, QUuid(), dragSet).isEmpty())
        return;

    // The whole state must stand before exec(), which runs its own event loop: the drag events
    // that reach this list meanwhile read the guide store and m_dragged.
    m_selection.dragStarted(dragSet);
    m_guide.begin(id);
    m_dragged = id;
    m_dragRows = dragSet;
    m_delegate.setDraggedID(id);
    syncSelection();

    QStringList lines;
    // A set has no order of its own, so the ids are listed in tree order, one to a line.
    for (const QUuid &each : m_model.itemsInTreeOrder(dragSet))
        lines.append(uuidText(each));
    auto *data = new QMimeData;
    data->setData(BinderDragDrop::rowsMimeType(), lines.join(u'\n').toUtf8());
    // The plain text names only the row under the pointer, not the whole set.
    data->setText(uuidText(id));
    // Qt deletes the drag object and the data it owns after exec().
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    drag->setPixmap(dragPreview(item ? ShownNames::binderTitle(*item, m_model.root()) : QString(), *this));
    drag->exec(Qt::MoveAction, Qt::MoveAction);

    // Whether the rows landed is read from the store, where dropEvent notes it, and not from the
    // result of exec().
    const bool dropped = m_guide.dropCompleted();
    if (!dropped)
        m_guide.noteSourceEnded();
    m_dragged.reset();
    m_dragRows.clear();
    m_delegate.setDraggedID(std::nullopt);
    m_selection.dragFinished(dropped);
    syncSelection();
}

// Moves the drop guide to the place under the pointer and answers whether a drop there is welcome.
// It serves drag enter, drag move and the edge scrolling, so it must cope with foreign data and
// with points outside the rows.
bool OutlineList::trackDrag(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QPoint position = event->position().toPoint();
    if (!data || !m_guide.dragPending() || !BinderDragDrop::carriesRows(*data)) {
        m_guide.clearGuide();
        return false;
    }
    const QModelIndex index = indexAt(position);
    // m_dragged is set only when the drag began in this list; for rows coming from elsewhere the
    // store knows the source.
    const std::optional<QUuid> dragged = m_dragged ? m_dragged : m_guide.sourceID();
    if (!index.isValid() || !dragged) {
        m_guide.clearGuide();
        return false;
    }
    const OutlineEntry &entry = m_rows.entry(index.row());
    // Once the source has reported its end no guide is shown, and any row but the dragged one is
    // still accepted.
    if (m_guide.sourceEnded()) {
        m_guide.clearGuide();
        return *dragged != entry.item.id;
    }
    const QList<QUuid> payload = BinderDragDrop::rowsIn(*data);
    // Data that names no readable rows stands for the dragged row alone.
    const IdSet rows = payload.isEmpty() ? IdSet{*dragged} : IdSet(payload.cbegin(), payload.cend());
    const QRect cell = visualRect(m_rows.index(index.row(), 0));
    // Measured from where a top-level row's content begins, so the pointer's sideways position can
    // choose the depth.
    const double x = position.x() - cell.left() - OutlineRowDelegate::leadingInset;
    const std::optional<RowReorderDrop::Guide> guide =
        RowReorderDrop::guideOver(m_model, *dragged, rows, entry.item.id, entry.depth, x);
    if (!guide) {
        // Only a guide on this very row is withdrawn; one set on another row stays.
        if (m_guide.targetID() == entry.item.id)
            m_guide.clearGuide();
        return false;
    }
    m_guide.setRowGuide(guide->target, guide->depth, guide->insertAfter);
    return true;
}

void OutlineList::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && m_guide.dragPending() && BinderDragDrop::carriesRows(*data)) {
        // The answer is ignored on purpose: Qt sends moves only to a widget that accepted the
        // enter, and each move then decides for its own position.
        trackDrag(event);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void OutlineList::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint position = event->position().toPoint();
    // Near the top or bottom the list scrolls, so rows out of sight can be
    // reached.
    m_hoverData = event->mimeData();
    m_autoScroll->track(position);
    if (trackDrag(event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void OutlineList::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_autoScroll->stop();
    // The data belongs to the drag, so the pointer must not outlive the hover; a null value also
    // keeps the scroll handler from making up moves.
    m_hoverData = nullptr;
    m_guide.clearGuide();
    event->accept();
}

void OutlineList::dropEvent(QDropEvent *event)
{
    m_autoScroll->stop();
    m_hoverData = nullptr;
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    const std::optional<QUuid> dragged = m_dragged ? m_dragged : m_guide.sourceID();
    if (!event->mimeData() || !index.isValid() || !dragged || !m_guide.dragPending()) {
        m_guide.clearGuide();
        event->ignore();
        return;
    }
    // A copy, not a reference: applying the drop can rebuild the rows while the target is still in
    // use.
    const OutlineEntry target = m_rows.entry(index.row());
    const QList<QUuid> payload = BinderDragDrop::rowsIn(*event->mimeData());
    const IdSet rows = payload.isEmpty() ? IdSet{*dragged} : IdSet(payload.cbegin(), payload.cend());
    const QRect cell = visualRect(m_rows.index(index.row(), 0));
    // The depth is worked out again from the drop point and not taken from the guide.
    const int depth =
        RowReorderDrop::proposedDepth(position.x() - cell.left() - OutlineRowDelegate::leadingInset, target.depth);
    const auto drop = [&] {
        RowReorderDrop::apply(m_model, m_operations(), *dragged, rows, target.item.id, depth, target.depth);
    };
    // The closure refers to locals of this method, so holdingFolder has to run it before
    // returning.
    if (holdingFolder)
        holdingFolder(drop);
    else
        drop();
    // Read by startDrag after exec() when the drag began here; it decides what the selection is
    // told.
    m_guide.noteDropCompleted();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void OutlineList::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    QPainter painter(viewport());
    paintGuide(painter);
}

// Draws the drop mark over the painted rows: a tint on the target row, and a dot with a line at
// its upper or lower edge. The line is kept 4 pixels inside the viewport: at a height of 300, a
// last row ending at 299 asks for 301 and gets 296.
void OutlineList::paintGuide(QPainter &painter)
{
    if (!m_guide.dragPending() || !m_guide.targetID() || !m_guide.depth())
        return;
    const qsizetype row = m_rows.cache().indexOf(*m_guide.targetID());
    // The target can lose its row during the drag, for instance when its parent collapses.
    if (row < 0)
        return;
    const QRect rect = rowRect(int(row));
    const QColor accent = PanelStyle::accent(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = accent;
    tint.setAlphaF(0.08f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(rect).adjusted(2, 0, -2, 0), 4, 4);
    const int depth = *m_guide.depth();
    // Depths 0 and 1 both start at the inset; depth 3 starts two indents further in.
    const qreal left = visualRect(m_rows.index(int(row), 0)).left() + OutlineRowDelegate::leadingInset +
                       (depth < 1 ? 0 : (depth - 1) * OutlineRowDelegate::indentPerLevel);
    // Just beyond the row's edge, but never out of sight above the first
    // row or below the last.
    const qreal y = std::clamp<qreal>(m_guide.insertAfter() ? rect.bottom() + 2 : rect.top() - 2, 4,
                                      std::max(4, viewport()->height() - 4));
    painter.setBrush(accent);
    painter.drawEllipse(QRectF(left, y - 4, 8, 8));
    painter.drawRect(QRectF(left + 8, y - 1.5, std::max<qreal>(0, rect.right() - left - 8), 3));
}

// Parts with a fixed meaning answer first; the section type and word cells then look at the item
// itself. An empty text means no tooltip.
QString OutlineList::toolTipAt(const QPoint &position) const
{
    const Hit hit = hitAt(position);
    if (!hit.index.isValid())
        return {};
    const OutlineEntry &entry = m_rows.entry(hit.index.row());
    const BinderItem &item = entry.item;
    switch (hit.part) {
    case Hit::Part::disclosure:
        return m_model.outlineCollapsed().contains(item.id) ? tr("Expand") : tr("Collapse");
    case Hit::Part::icon:
        return item.isFolder ? tr("Show contents") : tr("Open in editor");
    case Hit::Part::title:
        return tr("Double-click to rename");
    case Hit::Part::targetCell:
        return tr("Word-count goal for this section (blank = none)");
    default:
        break;
    }
    const Column column = Column(hit.index.column());
    if (column == Column::sectionType) {
        const OutlineRowRules::SectionFace face = OutlineRowRules::sectionFace(item);
        if (face.noSign && OutlineRowRules::takesSectionSettings(m_model, item.id))
            return face.noSignHelp;
    }
    if (column == Column::words && OutlineRowRules::takesSectionSettings(m_model, item.id)) {
        // A folder shows the sum of its subtree, a document its own count; a count not yet known
        // is taken as 0.
        const std::optional<int> count =
            item.isFolder ? m_model.subtreeWordCount(item.id) : m_model.cachedWordCount(item.id);
        if (const auto cell = OutlineRowRules::wordsCell(item, count.value_or(0), true))
            return cell->help;
    }
    return {};
}

bool OutlineList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QTreeView::viewportEvent(event);
}

void OutlineList::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    placeFields();
}

void OutlineList::followRowHeights()
{
    // An open synopsis field makes its row taller than the rest even when no row has a synopsis,
    // so equal heights cannot be assumed then.
    const bool uniform = m_rows.rowsShareHeight() && !m_synopsisField;
    // This runs on each dataChanged, also for word counts, so the costly new layout is left out
    // unless the answer has changed.
    if (uniform == uniformRowHeights())
        return;
    setUniformRowHeights(uniform);
    // The heights known so far were taken the other way.
    scheduleDelayedItemsLayout();
}

void OutlineList::updateGeometries()
{
    QTreeView::updateGeometries();
    // The view comes here after a resize or a new layout, when the row rectangles may have moved
    // under an open field.
    placeFields();
}

bool OutlineList::isEditingText() const
{
    return m_titleField || m_synopsisField || m_targetField;
}

std::optional<QUuid> OutlineList::editingSynopsisID() const
{
    // m_synopsisID keeps its last value after closing, so the field, not the id, tells whether
    // editing is going on.
    return m_synopsisField ? std::optional<QUuid>(m_synopsisID) : std::nullopt;
}

void OutlineList::placeFields()
{
    const auto place = [this](QWidget *field, const QUuid &id, const std::function<QRect(const QRect &, int)> &area) {
        if (!field)
            return;
        // Found by id each time, as the row number may have changed since the field opened.
        const QModelIndex index = m_rows.indexOf(id, 0);
        if (!index.isValid()) {
            // Its row went away (collapsed, moved out): the field ends.
            field->clearFocus();
            field->hide();
            return;
        }
        field->setGeometry(area(visualRect(index), m_rows.entry(index.row()).depth));
        field->show();
    };
    place(m_titleField, m_titleID, [this](const QRect &cell, int depth) {
        return m_delegate.titleRect(cell, depth).adjusted(-2, -1, 0, 1);
    });
    place(m_synopsisField, m_synopsisID,
          [this](const QRect &cell, int depth) { return m_delegate.synopsisRect(cell, depth, false); });
    if (m_targetField) {
        const QModelIndex index = m_rows.indexOf(m_targetID, int(Column::target));
        if (index.isValid())
            m_targetField->setGeometry(visualRect(index).adjusted(2, 2, -2, -2));
        else
            m_targetField->hide();
    }
}

void OutlineList::editTitle(const QUuid &id)
{
    const QModelIndex index = m_rows.indexOf(id, 0);
    if (!index.isValid())
        return;
    if (m_titleField && m_titleID == id)
        return;
    if (m_titleField)
        setFocus(); // the open field ends with what was typed
    scrollTo(index);
    const BinderItem item = m_rows.entry(index.row()).item;
    auto *field = new RenameField(ShownNames::binderTitle(item, m_model.root()), viewport());
    QFont font = QApplication::font();
    font.setWeight(item.isFolder ? QFont::DemiBold : QFont::Normal);
    field->setFont(font);
    m_titleField = field;
    m_titleID = id;
    // The field and id are captured because m_titleField may already point to a later field when
    // this one commits; only its own entry is cleared.
    connect(field, &RenameField::committed, this, [this, field, id](const QString &text, bool changed) {
        if (changed)
            m_operations().renameItem(id, text);
        if (m_titleField == field)
            m_titleField.clear();
        field->hide();
        // Deferred, since the field is still emitting the signal that brought us here.
        field->deleteLater();
        m_model.groupSelection().setIds({id});
        if (renamingChanged)
            renamingChanged(false);
        viewport()->update();
    });
    placeFields();
    field->show();
    if (renamingChanged)
        renamingChanged(true);
}

void OutlineList::editSynopsis(const QUuid &id)
{
    const QModelIndex index = m_rows.indexOf(id, 0);
    // Title-only rows have no room for a synopsis.
    if (!index.isValid() || m_rows.titleOnly())
        return;
    if (m_synopsisField) {
        if (m_synopsisID == id) {
            m_synopsisField->setFocus();
            return;
        }
        setFocus();
    }
    scrollTo(index);
    auto *field = new QPlainTextEdit(viewport());
    field->setPlaceholderText(tr("Synopsis…"));
    field->setFont(m_delegate.synopsisFont(font()));
    field->setFrameShape(QFrame::StyledPanel);
    field->setTabChangesFocus(true);
    // Filled before textChanged is connected, so opening the field writes nothing back.
    field->setPlainText(m_rows.entry(index.row()).item.synopsis);
    field->moveCursor(QTextCursor::End);
    field->installEventFilter(this);
    m_synopsisField = field;
    m_synopsisID = id;
    // The order matters: the delegate learns which row is edited, equal heights are switched off,
    // and the new layout runs before placeFields measures the row.
    m_delegate.setEditingSynopsis(id);
    followRowHeights();
    // The row makes room for the field.
    emit m_delegate.sizeHintChanged(index);
    doItemsLayout();
    // Every keystroke is the item's synopsis at once (saved after a pause).
    connect(field, &QPlainTextEdit::textChanged, this, [this, field, id] {
        // textChanged also fires for changes of format alone; comparing first avoids a needless
        // write.
        if (m_operations().synopsis(id) != field->toPlainText())
            m_operations().setSynopsis(id, field->toPlainText());
    });
    placeFields();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
}

void OutlineList::editTarget(const QUuid &id)
{
    const QModelIndex index = m_rows.indexOf(id, int(Column::target));
    if (!index.isValid())
        return;
    // Taking the focus lets an open field with changed text finish and store its goal under the
    // old m_targetID, before that is replaced below.
    if (m_targetField)
        setFocus();
    const BinderItem item = m_rows.entry(index.row()).item;
    auto *field = new QLineEdit(viewport());
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setPlaceholderText(QStringLiteral("—"));
    field->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
    // A goal of 0 means none and leaves the field blank, showing the dash.
    field->setText(item.target > 0 ? QString::number(item.target) : QString());
    field->selectAll();
    field->installEventFilter(this);
    m_targetField = field;
    m_targetID = id;
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        // Return and the loss of focus can both report the end; after the first one the pointer no
        // longer matches and the second does nothing.
        if (m_targetField == field)
            closeTarget(true);
    });
    placeFields();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
}

void OutlineList::closeTarget(bool keep)
{
    QLineEdit *field = m_targetField;
    if (!field)
        return;
    // Cleared before the field is hidden, because hiding takes its focus and may report
    // editingFinished again.
    m_targetField.clear();
    const QUuid id = m_targetID;
    if (keep) {
        // Text that does not parse leaves the stored goal as it was.
        if (const std::optional<qint64> typed = OutlineRowRules::parseTarget(field->text())) {
            const qint64 stored = OutlineRowRules::storedTarget(*typed);
            const std::optional<BinderItem> current = m_model.itemWithID(id);
            // The item may be gone by now, and an unchanged goal should not cause a save.
            if (current && current->target != stored) {
                // One row's goal; the manifest is written after a pause.
                m_model.mutateItem(id, [stored](BinderItem &node) { node.target = stored; });
                if (m_model.services().scheduleManifestSave)
                    m_model.services().scheduleManifestSave();
            }
        }
    }
    // Asked before hide(), which takes the focus away. The list takes the keyboard back only if
    // the field still had it, not when the user has moved to another widget.
    const bool hadFocus = field->hasFocus();
    field->removeEventFilter(this);
    field->hide();
    field->deleteLater();
    if (hadFocus)
        setFocus();
}

// Ends the field without saving, since each keystroke has already been stored. A queued call that
// arrives after Escape or Return finds no field and returns.
void OutlineList::closeSynopsis()
{
    QPlainTextEdit *field = m_synopsisField;
    if (!field)
        return;
    // followRowHeights below tests this pointer, so it must be empty before the heights are judged
    // again.
    m_synopsisField.clear();
    const bool hadFocus = field->hasFocus();
    field->removeEventFilter(this);
    field->hide();
    field->deleteLater();
    m_delegate.setEditingSynopsis(std::nullopt);
    followRowHeights();
    const QModelIndex index = m_rows.indexOf(m_synopsisID, 0);
    if (index.isValid())
        emit m_delegate.sizeHintChanged(index);
    doItemsLayout();
    if (hadFocus)
        setFocus();
}

// Watches the synopsis and goal fields. Returning true keeps a key from reaching the field, as
// with the Return that ends a synopsis.
bool OutlineList::eventFilter(QObject *watched, QEvent *event)
{
    const bool synopsis = m_synopsisField && watched == m_synopsisField;
    const bool target = m_targetField && watched == m_targetField;
    if (!synopsis && !target)
        return QTreeView::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Escape drops a typed goal, but keeps the synopsis text, which is already in the item.
        if (key->key() == Qt::Key_Escape) {
            if (synopsis)
                closeSynopsis();
            else
                closeTarget(false);
            return true;
        }
        // Return ends the synopsis; Shift+Return starts a new line in it.
        if (synopsis && enter && !key->modifiers().testFlag(Qt::ShiftModifier)) {
            closeSynopsis();
            return true;
        }
    }
    if (synopsis && event->type() == QEvent::FocusOut) {
        // Switching windows or opening a context menu takes the focus only for a while, so the
        // field stays open. Otherwise closing is queued, to let the field finish handling this
        // event first.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &OutlineList::closeSynopsis, Qt::QueuedConnection);
    }
    return QTreeView::eventFilter(watched, event);
}

} // namespace velto
