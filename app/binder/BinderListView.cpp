/*
 * Feeds mouse, key and drag events on the binder rows to the project model, to two callbacks and
 * to BinderDragDrop, and leaves the rest to QListView. Clicks are tested from the most specific
 * meaning to the least, and the first match consumes the event so the base class does not also
 * change the selection. During a drag, trackDrag works out the zone under the pointer and records
 * it in m_state.drop; the timer that opens closed folders and the final drop both depend on that
 * marker. The open folders live in the model, so each change is set there and then saved.
 */
#include "app/binder/BinderListView.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDragDrop.h"
#include "app/binder/BinderDropRules.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderRows.h"
#include "app/binder/BinderTrace.h"
#include "app/binder/BinderViewState.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"

#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace velto {

BinderListView::BinderListView(ProjectModel &model, BinderRowModel &rows, BinderViewState &state,
                               BinderDragDrop &dragDrop, QWidget *parent)
    : QListView(parent), m_model(model), m_rows(rows), m_state(state), m_dragDrop(dragDrop)
{
    setModel(&m_rows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt never starts an edit by itself; a double-click goes through renameRequested instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Qt's own drop line stays off because the target is shown from m_state.drop.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    // Hovering a closed folder while dragging opens it after a pause.
    m_autoExpand.setSingleShot(true);
    m_autoExpand.setInterval(800);
    connect(&m_autoExpand, &QTimer::timeout, this, [this] {
        // During the 800 ms the pointer may have moved to another row, left the list or dropped.
        // The folder opens only if the marker still names it and the left button is still down.
        if (!m_autoExpandTarget || !m_state.drop.target || *m_state.drop.target != *m_autoExpandTarget)
            return;
        if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            return;
        IdSet expanded = m_model.expandedFolders();
        if (expanded.contains(*m_autoExpandTarget))
            return;
        expanded.insert(*m_autoExpandTarget);
        m_model.setExpandedFolders(expanded);
        m_model.saveExpandedFolders();
    });
}

bool BinderListView::event(QEvent *event)
{
    // Tab is offered to the binder's keys before it moves the focus along
    // the window's chain: it hands the keyboard to the view beside the
    // binder.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab with Ctrl or Alt is not offered here. If the handler declines, the event takes the
        // normal path below and can still move the focus.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            keyHandler && keyHandler(key)) {
            key->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void BinderListView::mousePressEvent(QMouseEvent *event)
{
    // A secondary click opens the row's menu and leaves the selection as
    // it is; outside the selection the menu acts on that row alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // A middle click shows a document in the split editor and keeps the
    // binder's selection: window managers take Alt with a click for
    // moving windows, so Alt+click reaches few desktops' programs.
    if (event->button() == Qt::MiddleButton && index.isValid()) {
        const FlatRow &row = m_rows.flatRow(index.row());
        // A folder has nothing to show in the split editor, but the click is consumed all the
        // same, so the selection stays put.
        if (!row.item.isFolder)
            m_model.setSplitDocID(row.item.id);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const FlatRow &row = m_rows.flatRow(index.row());
        // The chevron opens and closes without touching the selection.
        if (BinderRows::canOpen(row.item) &&
            BinderRowGeometry::disclosureRect(visualRect(index), row.depth, m_state.metrics)
                .contains(event->position().toPoint())) {
            IdSet expanded = m_model.expandedFolders();
            // remove reports whether the folder was in the set, so one call both closes an open
            // folder and detects a closed one, which is then inserted.
            if (!expanded.remove(row.item.id))
                expanded.insert(row.item.id);
            m_model.setExpandedFolders(expanded);
            m_model.saveExpandedFolders();
            event->accept();
            return;
        }
        // Alt+click does the same where the desktop leaves it to the program.
        if (event->modifiers() == Qt::AltModifier && !row.item.isFolder) {
            m_model.setSplitDocID(row.item.id);
            event->accept();
            return;
        }
        // With a resource in the split editor, a click on another resource
        // shows it there instead.
        if (event->modifiers() == Qt::NoModifier && row.item.isResource) {
            const std::optional<QUuid> split = m_model.splitDocID();
            // A click on the resource already shown in the split editor is left to the base class
            // and selects the row as usual.
            if (split && *split != row.item.id) {
                const std::optional<BinderItem> shown = m_model.itemWithID(*split);
                if (shown && shown->isResource) {
                    m_model.setSplitDocID(row.item.id);
                    event->accept();
                    return;
                }
            }
        }
    }
    QListView::mousePressEvent(event);
}

void BinderListView::mouseReleaseEvent(QMouseEvent *event)
{
    // Swallowed to match the press, so the base class does not see a release whose press it was
    // never given.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void BinderListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier || !index.isValid() ||
        isRenaming()) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    const FlatRow &row = m_rows.flatRow(index.row());
    const int x = event->position().toPoint().x() - visualRect(index).left();
    // Only the part of the row beyond the title threshold for its depth counts, so two quick
    // clicks on the chevron do not start a rename. In both cases the event ends here and the base
    // class does not emit doubleClicked.
    if (x > m_state.metrics.titleThreshold(row.depth) && BinderPlacement::canMoveItem(m_model, row.item.id)) {
        qCDebug(BinderTrace::events()).noquote() << "double-click on" << BinderTrace::shortID(row.item.id);
        if (renameRequested)
            renameRequested(row.item.id);
    } else {
        qCDebug(BinderTrace::events()).noquote()
            << "double-click ignored (chevron area or not renameable):" << BinderTrace::shortID(row.item.id);
    }
    event->accept();
}

void BinderListView::keyPressEvent(QKeyEvent *event)
{
    if (keyHandler && keyHandler(event)) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void BinderListView::startDrag(Qt::DropActions)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // The drag starts from the current row's id; BinderDragDrop builds the data and may return
    // null, in which case no drag begins. QDrag takes ownership of the data.
    QMimeData *data = m_dragDrop.beginDrag(m_rows.flatRow(current.row()).item.id);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // exec returns once the drag is over, dropped or cancelled, so endDrag and clearMarker must
    // come after it.
    m_dragDrop.endDrag();
    clearMarker();
}

bool BinderListView::trackDrag(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    if (!data || !index.isValid()) {
        clearMarker();
        return false;
    }
    const FlatRow &row = m_rows.flatRow(index.row());
    const bool files = BinderDragDrop::carriesFiles(*data);
    // Alt asks for a copy of dragged rows; it has no effect on files, which are reported as a copy
    // action anyway.
    const bool copy = !files && event->modifiers().testFlag(Qt::AltModifier);
    const QRect rect = visualRect(index);
    // The zone depends on the pointer's height within the row: with a row top at 48 and the
    // pointer at 60, the offset passed is 12.
    const BinderDropRules::Zones zones =
        BinderDropRules::zones(row.item, BinderDropRules::canInsertBefore(m_model.root(), row.item), rect.height(),
                               0, position.y() - rect.top(), files, copy);
    if (!m_dragDrop.accepts(*data, row.item, zones, copy)) {
        clearMarker();
        return false;
    }
    DropIndicator marker;
    marker.target = row.item.id;
    marker.fileImport = files;
    marker.copy = copy;
    marker.before = zones.before;
    marker.into = zones.into;
    marker.after = zones.after;
    // Move events arrive in quick succession, so an unchanged marker causes no repaint. The timer
    // restarts only when the target row changes; moving between zones of one row lets its 800 ms
    // run on.
    if (!(marker == m_state.drop)) {
        const std::optional<QUuid> previous = m_state.drop.target;
        m_state.drop = marker;
        if (previous != marker.target)
            scheduleAutoExpand(row.item.id);
        viewport()->update();
    }
    event->setDropAction(files || copy ? Qt::CopyAction : Qt::MoveAction);
    return true;
}

void BinderListView::scheduleAutoExpand(const QUuid &id)
{
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    // Stopping matters as much as starting: the timer may still be running for the row the pointer
    // just left.
    if (!item || !BinderRows::canOpen(*item) || m_model.expandedFolders().contains(id)) {
        m_autoExpand.stop();
        return;
    }
    m_autoExpandTarget = id;
    m_autoExpand.start();
}

void BinderListView::clearMarker()
{
    m_autoExpand.stop();
    if (m_state.drop.target) {
        m_state.drop.clear();
        viewport()->update();
    }
}

void BinderListView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && (BinderDragDrop::carriesFiles(*data) || BinderDragDrop::carriesRows(*data))) {
        // The result is ignored on purpose: Qt sends move events only after an accepted enter, so
        // a drag entering over a refusing row must still be accepted to reach a valid one later.
        trackDrag(event);
        event->accept();
        return;
    }
    event->ignore();
}

void BinderListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (trackDrag(event))
        event->accept();
    else
        event->ignore();
}

void BinderListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    clearMarker();
    event->accept();
}

void BinderListView::dropEvent(QDropEvent *event)
{
    // The position is judged once more, then the marker is copied before clearMarker resets it,
    // because the zones and the copy flag are needed for the drop itself.
    const bool accepted = trackDrag(event);
    const DropIndicator marker = m_state.drop;
    clearMarker();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!accepted || !index.isValid() || !event->mimeData()) {
        event->ignore();
        return;
    }
    // The rows may change under the drop: work on a copy of the target.
    const BinderItem target = m_rows.flatRow(index.row()).item;
    BinderDropRules::Zones zones{marker.before, marker.into, marker.after};
    if (m_dragDrop.drop(*event->mimeData(), target, zones, marker.copy)) {
        event->setDropAction(marker.copy || marker.fileImport ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace velto
