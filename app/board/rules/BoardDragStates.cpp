/*
 * Keeps the live state of a group drag and of a connector drag, and works out the ghost frames
 * from the former. The setters store the new value before emitting changed(), so a directly
 * connected slot reads the new state, and they stay silent when nothing differs.
 */
#include "app/board/rules/BoardDragStates.h"

#include "VeltoCore/foundation/SeededHash.h"

namespace velto {

void BoardGroupDragState::setIds(const IdSet &ids)
{
    if (ids == m_ids)
        return;
    m_ids = ids;
    emit changed();
}

void BoardGroupDragState::setOffset(const QSizeF &offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit changed();
}

void BoardGroupDragState::setCardIDs(const IdSet &ids)
{
    if (ids == m_cardIDs)
        return;
    m_cardIDs = ids;
    emit changed();
}

// Clears all three fields under one signal; calling the setters in turn could emit up to three and
// show half-cleared states between them.
void BoardGroupDragState::reset()
{
    if (m_ids.isEmpty() && m_cardIDs.isEmpty() && m_offset == QSizeF(0, 0))
        return;
    m_ids.clear();
    m_cardIDs.clear();
    m_offset = QSizeF(0, 0);
    emit changed();
}

void BoardConnectorDrag::setMove(const std::optional<QUuid> &id, const QSizeF &offset)
{
    // Id and offset change together, so no listener sees a new id with the previous offset.
    if (id == m_id && offset == m_offset)
        return;
    m_id = id;
    m_offset = offset;
    emit changed();
}

namespace GroupDragGhosts {

QList<QRectF> ghostRects(const BoardGroupDragState &state, const QList<BoardItem> &objects,
                         const IdTable<QRectF> &cardRects)
{
    QList<QRectF> ghosts;
    if (state.ids().isEmpty() && state.cardIDs().isEmpty())
        return ghosts;
    const QPointF shift(state.offset().width(), state.offset().height());
    for (const BoardItem &object : objects) {
        if (!state.ids().contains(object.id) || object.isConnector())
            continue;
        const BoardRect frame = object.rect();
        ghosts.append(QRectF(frame.x, frame.y, frame.width, frame.height).translated(shift));
    }
    // Walks the table, not the moving ids, so a moving card without a frame is skipped and the
    // ghosts follow the table's order.
    for (auto it = cardRects.cbegin(); it != cardRects.cend(); ++it) {
        if (state.cardIDs().contains(it.key()))
            ghosts.append(it.value().translated(shift));
    }
    return ghosts;
}

} // namespace GroupDragGhosts
} // namespace velto
