// Drawing new connectors on the freeform canvas (C held or the link tool),
// the New Linked Object picker of a connector dropped on the empty board,
// and the controls of a connector selected alone.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/view/FreeformCanvas.h"

#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvasItems.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QTimer>

namespace velto {

void FreeformCanvas::setQuickConnect(bool on)
{
    // An unchanged value leaves at once, so a repeated call while C is held does not disturb a
    // connector being drawn.
    if (m_quickConnect == on)
        return;
    m_quickConnect = on;
    if (!on) {
        m_connecting.reset();
        viewport()->update();
    }
    // The cross cursor has two causes, and each setter looks at the other's flag: letting go of C
    // while the link tool is on keeps the cross.
    viewport()->setCursor(on || m_connectMode ? Qt::CrossCursor : Qt::ArrowCursor);
    m_connectors->update();
}

void FreeformCanvas::setConnectMode(bool on)
{
    // Also keeps the signal at the end from repeating: a listener that sets the same value again
    // stops here.
    if (m_connectMode == on)
        return;
    m_connectMode = on;
    // A half-drawn connector is dropped whether the mode goes on or off.
    m_connecting.reset();
    if (on) {
        // No object and no card stays selected while connecting.
        commitEdit();
        setSelectedObjects({});
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
    }
    viewport()->setCursor(on || m_quickConnect ? Qt::CrossCursor : Qt::ArrowCursor);
    m_connectors->update();
    viewport()->update();
    // Sent last, when the flag, the selection and the cursor already fit the new mode.
    emit m_board.connectModeChanged(on);
}

std::optional<QUuid> FreeformCanvas::connectorNear(const QPointF &point) const
{
    return ConnectorGeometry::connectorAt(m_items, connectorFrames(), point, zoom());
}

void FreeformCanvas::finishConnecting(const QPointF &at)
{
    // Taken out before anything is decided, so whichever return follows, the half-drawn line is
    // gone and the repaint below removes it.
    const std::optional<Connecting> connecting = std::exchange(m_connecting, std::nullopt);
    m_connectors->update();
    viewport()->update();
    if (!connecting || !editing())
        return;
    const std::optional<QUuid> target = hitTest(at);
    // Dropped on the empty board: a new object joined to the source is
    // offered there.
    if (!target) {
        const QUuid from = connecting->from;
        QPointer<FreeformCanvas> self(this);
        // The picker opens on the next turn of the event loop, after the handling of the present
        // event has returned; the canvas may be gone by then.
        QTimer::singleShot(0, this, [self, from, at] {
            if (self)
                self->showLinkedObjectPicker(from, at);
        });
        return;
    }
    // Back on its source: nothing is made.
    if (*target == connecting->from)
        return;
    // Two objects that a connector already joins do not get another one.
    if (std::any_of(m_items.cbegin(), m_items.cend(),
                    [&](const BoardItem &item) { return boardConnectorJoins(item, connecting->from, *target); }))
        return;
    const IdTable<QRectF> frames = connectorFrames();
    BoardItem link;
    link.id = QUuid::createUuid();
    link.kind = BoardItem::Kind::Connector;
    link.fromID = connecting->from;
    link.toID = *target;
    // A stored value that is not a yes or no counts as yes.
    link.directed = m_board.prefs().boolValue(QStringLiteral("freeformDirectedConnectors"), true);
    // The source side was fixed when drawing began, if there was one. The target side is the one
    // nearest the release point, and it stays unset when the target has no frame.
    if (connecting->fromSide)
        link.fromSide = BoardItem::sideName(*connecting->fromSide);
    if (const auto frame = frames.constFind(*target); frame != frames.cend())
        link.toSide = BoardItem::sideName(ConnectorGeometry::nearestSide(*frame, at));
    ProjectBoards &boards = ProjectBoardSession::of(m_board.model()).boards();
    // The list is read anew from the board store, extended and put back whole; the save comes
    // after, as it has to write the list that holds the new connector.
    QList<BoardItem> items = boards.boardItemsForBoard(boardID());
    items.append(link);
    boards.setBoardList(boardID(), items);
    boards.saveBoard();
}

void FreeformCanvas::showLinkedObjectPicker(const QUuid &from, const QPointF &at)
{
    // Any earlier picker is closed before the new pending link is set, so only one is open at a
    // time.
    if (m_picker)
        m_picker->close();
    m_pendingLink = PendingLink{QUuid::createUuid(), from, at};
    auto *picker = new LinkedObjectPicker(this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    m_picker = picker;
    const QUuid pending = m_pendingLink->id;
    connect(picker, &LinkedObjectPicker::chosen, this, [this](BoardItem::Kind kind) { addLinkedObject(kind); });
    // The id ties a dismissal to its own picker. If picker A reports it late, when B is already
    // open, the ids differ and B's pending link stays.
    connect(picker, &LinkedObjectPicker::dismissed, this, [this, pending] {
        if (m_pendingLink && m_pendingLink->id == pending)
            m_pendingLink.reset();
    });
    // Its arrow on the drop point: the picker hangs below it.
    picker->adjustSize();
    // The drop point goes from scene to viewport to screen. The size has to be settled first, as
    // the centring uses the width: at a width of 200 and an anchor at x 500 the picker starts at x
    // 400.
    const QPoint anchor = viewport()->mapToGlobal(mapFromScene(at));
    picker->move(anchor.x() - picker->width() / 2, anchor.y() + 4);
    picker->show();
}

LinkedObjectPicker *FreeformCanvas::linkedObjectPicker() const
{
    return m_picker.data();
}

void FreeformCanvas::addLinkedObject(BoardItem::Kind kind)
{
    if (!m_pendingLink)
        return;
    // The pending link is used up here, so a second choice from the same picker makes nothing and
    // a later dismissal finds nothing to clear.
    const PendingLink link = *std::exchange(m_pendingLink, std::nullopt);
    BoardEditing *boardEditing = editing();
    if (!boardEditing)
        return;
    BoardItem made;
    made.id = QUuid::createUuid();
    made.kind = kind;
    const QPointF origin = BoardObjectGeometry::linkedObjectOrigin(kind, link.point);
    made.x = origin.x();
    made.y = origin.y();
    const QSizeF size = BoardObjectGeometry::defaultSize(kind);
    made.width = size.width();
    made.height = size.height();
    if (kind == BoardItem::Kind::Text) {
        const QString colour =
            m_board.prefs().stringValue(QStringLiteral("freeformNoteColor"), QStringLiteral("Yellow"));
        // Yellow is the default and is left unset, so only another colour is stored with the note.
        if (colour != u"Yellow")
            made.color = colour;
    }
    if (kind == BoardItem::Kind::TextBox)
        made.autoWidth = true;
    BoardItem joining;
    joining.id = QUuid::createUuid();
    joining.kind = BoardItem::Kind::Connector;
    joining.fromID = link.from;
    // The connector refers to the new object by the id made above. Its sides stay unset, unlike in
    // finishConnecting.
    joining.toID = made.id;
    joining.directed = m_board.prefs().boolValue(QStringLiteral("freeformDirectedConnectors"), true);
    // Object and connector in one write.
    ProjectBoards &boards = ProjectBoardSession::of(m_board.model()).boards();
    BoardHistory::Step step = historyStep(tr("Add"));
    QList<BoardItem> items = boards.boardItemsForBoard(boardID());
    items.append({made, joining});
    // Selected before the list is replaced, so whatever reacts to the new list already finds this
    // object selected.
    setSelectedObjects({made.id});
    boards.setBoardList(boardID(), items);
    boards.saveBoard();
    step.finish();
    // Kinds that hold text go straight into typing, one turn later, when this change has run its
    // course.
    if (kind == BoardItem::Kind::Text || kind == BoardItem::Kind::TextBox) {
        const QUuid id = made.id;
        QPointer<FreeformCanvas> self(this);
        QTimer::singleShot(0, this, [self, id] {
            if (self)
                self->beginEditing(id);
        });
    }
}

// ---- A connector selected alone ----------------------------------------------------

std::optional<QUuid> FreeformCanvas::editableConnector() const
{
    if (m_selectedObjects.size() != 1)
        return std::nullopt;
    const QUuid id = *m_selectedObjects.cbegin();
    const std::optional<BoardItem> item = object(id);
    // A connector for which no curve can be worked out does not count as editable, since its
    // controls would have no place to go.
    if (!item || !item->isConnector() || !ConnectorGeometry::curveOf(*item, connectorFrames()))
        return std::nullopt;
    return id;
}

ConnectorToolbar *FreeformCanvas::connectorToolbar() const
{
    return m_toolbar.data();
}

ConnectorLabelField *FreeformCanvas::connectorLabelField() const
{
    return m_labelField.data();
}

void FreeformCanvas::placeConnectorControls()
{
    const std::optional<QUuid> link = editableConnector();
    const bool labelling = m_labelField && m_labelConnector;
    // The toolbar hides while the label is edited; the handles stay.
    if (!link || (labelling && *m_labelConnector == *link)) {
        if (m_toolbar)
            m_toolbar->hide();
    } else {
        // One toolbar is made on first need and reused. Its handlers ask for the selected
        // connector when clicked instead of keeping an id, because the toolbar may serve a
        // different one by then.
        if (!m_toolbar) {
            m_toolbar = new ConnectorToolbar(viewport());
            connect(m_toolbar, &ConnectorToolbar::directionToggled, this, [this] {
                if (const std::optional<QUuid> id = editableConnector())
                    toggleConnectorDirection(*id);
            });
            connect(m_toolbar, &ConnectorToolbar::colourChosen, this, [this](const std::optional<QString> &name) {
                if (const std::optional<QUuid> id = editableConnector())
                    setConnectorColour(*id, name);
            });
            connect(m_toolbar, &ConnectorToolbar::deleteRequested, this, [this] {
                if (const std::optional<QUuid> id = editableConnector())
                    deleteConnector(*id);
            });
        }
        // Object and curve are read without a test because editableConnector has just found both.
        // Loosen its checks and these reads become undefined.
        const BoardItem connector = *object(*link);
        m_toolbar->showConnector(connector, style().dark);
        const ConnectorGeometry::Curve curve = *ConnectorGeometry::curveOf(connector, connectorFrames());
        // The 26 is in scene units and is taken off before mapping, so it follows the view's
        // scale: at a scale of 2 the toolbar's centre sits 52 pixels above the midpoint.
        const QPointF above = curve.midpoint() - QPointF(0, 26);
        const QPoint centre = mapFromScene(above);
        const QSize size = m_toolbar->sizeHint();
        m_toolbar->setGeometry(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                               size.height());
        m_toolbar->show();
        m_toolbar->raise();
    }
    if (labelling) {
        const std::optional<BoardItem> connector = object(*m_labelConnector);
        const std::optional<ConnectorGeometry::Curve> curve =
            connector ? ConnectorGeometry::curveOf(*connector, connectorFrames()) : std::nullopt;
        // The connector may have vanished while its label was being edited. The field is only
        // hidden, and the next placement shows it again if the curve is back.
        if (!curve) {
            m_labelField->hide();
        } else {
            const QPoint centre = mapFromScene(curve->midpoint());
            const QSize size = m_labelField->sizeHint();
            // Always 140 pixels wide and centred by the 70: a midpoint at x 300 gives a field from
            // 230 to 370.
            m_labelField->setGeometry(centre.x() - 70, centre.y() - size.height() / 2, 140, size.height());
            m_labelField->show();
            m_labelField->raise();
        }
    }
}

void FreeformCanvas::toggleConnectorDirection(const QUuid &id)
{
    if (std::optional<BoardItem> connector = object(id)) {
        // An unset direction counts as directed, so the first toggle of such a connector stores
        // false.
        connector->directed = !connector->directed.value_or(true);
        commitObject(*connector);
    }
}

void FreeformCanvas::setConnectorColour(const QUuid &id, const std::optional<QString> &colour)
{
    if (std::optional<BoardItem> connector = object(id)) {
        // No value takes the connector's own colour away.
        connector->color = colour;
        commitObject(*connector);
    }
}

void FreeformCanvas::deleteConnector(const QUuid &id)
{
    // Deselected before the removal, so the selection does not name an object that is gone.
    setSelectedObjects({});
    if (BoardEditing *boardEditing = editing()) {
        const BoardHistory::Step step = historyStep(tr("Delete"));
        boardEditing->removeBoardItems(id, boardID(), false);
    }
}

void FreeformCanvas::beginConnectorLabel(const QUuid &id)
{
    const std::optional<BoardItem> connector = object(id);
    if (!connector || !connector->isConnector())
        return;
    if (m_labelField)
        m_labelField->deleteLater();
    auto *field = new ConnectorLabelField(connector->text, viewport());
    m_labelField = field;
    // Field and connector id belong together: placeConnectorControls takes a label as being edited
    // only when both are set, so both come before that call.
    m_labelConnector = id;
    // The id is fixed here, so the text goes to the connector the field was opened for, even if
    // the selection has changed since.
    connect(field, &ConnectorLabelField::committed, this,
            [this, id](const QString &label) { commitConnectorLabel(id, label); });
    placeConnectorControls();
    QPointer<ConnectorLabelField> shown(field);
    QTimer::singleShot(0, this, [shown] {
        if (shown)
            shown->setFocus(Qt::OtherFocusReason);
    });
}

void FreeformCanvas::commitConnectorLabel(const QUuid &id, const QString &label)
{
    if (m_labelField) {
        m_labelField->hide();
        m_labelField->deleteLater();
    }
    m_labelField = nullptr;
    // Field and id are forgotten before the controls are placed again below; otherwise the label
    // would still count as being edited and the toolbar would stay hidden.
    m_labelConnector.reset();
    setFocus(Qt::OtherFocusReason);
    // As typed: no trimming, and an empty text removes the label.
    if (std::optional<BoardItem> connector = object(id); connector && connector->text != label) {
        // Reached only when the text differs, so closing an unchanged label writes nothing.
        connector->text = label;
        commitObject(*connector);
    }
    // Brings the toolbar back if the connector is still the only thing selected.
    placeConnectorControls();
}

} // namespace velto
