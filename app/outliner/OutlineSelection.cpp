/*
 * Turns presses, list reports and drags on outline rows into writes to the shared group selection,
 * leaving out ids the row cache does not show. press() may leave a narrowing pending, which
 * release() carries out and dragStarted() discards. From dragStarted() to dragFinished() visible()
 * answers the dragged rows instead of the store. Presses, releases and list reports end in
 * write(), which also calls the listener.
 */
#include "app/outliner/OutlineSelection.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/outliner/OutlineRows.h"

#include <algorithm>

namespace velto {

OutlineSelection::OutlineSelection(GroupSelectionStore &shared, const OutlineRowsCache &rows)
    : m_shared(shared), m_rows(rows)
{
}

IdSet OutlineSelection::visibleOf(const IdSet &set) const
{
    IdSet shown;
    for (const QUuid &id : set) {
        if (m_rows.isShown(id))
            shown.insert(id);
    }
    return shown;
}

IdSet OutlineSelection::visible() const
{
    return visibleOf(m_dragSnapshot ? *m_dragSnapshot : m_shared.ids());
}

QList<QUuid> OutlineSelection::inRowOrder(const IdSet &set) const
{
    QList<QUuid> ordered;
    for (const QUuid &id : set) {
        if (m_rows.indexOf(id) >= 0)
            ordered.append(id);
    }
    std::sort(ordered.begin(), ordered.end(),
              [this](const QUuid &a, const QUuid &b) { return m_rows.indexOf(a) < m_rows.indexOf(b); });
    return ordered;
}

// An unchanged set is not stored again, but the listener still hears of it, so clicking the
// selected document once more reaches it.
void OutlineSelection::write(const IdSet &selection)
{
    if (m_shared.ids() != selection)
        m_shared.setIds(selection);
    if (selectionWritten)
        selectionWritten(selection);
}

void OutlineSelection::listWrote(const IdSet &next, Qt::KeyboardModifiers held)
{
    if (m_dragSnapshot)
        return;
    // The outlined folder itself is no row: an empty report must not drop it.
    const std::optional<QUuid> container = m_rows.containerID();
    if (next.isEmpty() && container && m_shared.ids() == IdSet{*container})
        return;
    const IdSet previous = visibleOf(m_shared.ids());
    IdSet selection = visibleOf(next);
    // With B and C selected, a plain step reporting {B, C, D} has {D} as its added rows and ends
    // as {D}. A report that adds nothing stays as it is.
    if (!(held & (Qt::ControlModifier | Qt::ShiftModifier)) && selection.size() >= 2) {
        const QList<QUuid> added = inRowOrder(selection - previous);
        if (!added.isEmpty())
            selection = {added.first()};
    }
    m_pendingNarrow.reset();
    write(selection);
}

IdSet OutlineSelection::press(const QUuid &row, Qt::KeyboardModifiers held)
{
    const IdSet current = visibleOf(m_shared.ids());
    IdSet selection;
    std::optional<IdSet> narrowTo;
    if (held & Qt::ControlModifier) {
        selection = current;
        if (!selection.remove(row))
            selection.insert(row);
        m_shiftAnchor = row;
    } else if (held & Qt::ShiftModifier) {
        // A Ctrl+click that removed its row left the anchor on it; such an anchor is no longer
        // selected, so the topmost selected row takes its place.
        std::optional<QUuid> anchor = m_shiftAnchor && current.contains(*m_shiftAnchor) ? m_shiftAnchor : std::nullopt;
        if (!anchor) {
            const QList<QUuid> ordered = inRowOrder(current);
            if (!ordered.isEmpty())
                anchor = ordered.first();
        }
        const qsizetype from = anchor ? m_rows.indexOf(*anchor) : -1;
        const qsizetype to = m_rows.indexOf(row);
        if (from >= 0 && to >= 0) {
            // The range runs either way: an anchor at 5 and a press at 2 select rows 2 to 5.
            for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
                selection.insert(m_rows.rows().at(i).item.id);
        } else {
            selection = {row};
            m_shiftAnchor = row;
        }
    } else {
        if (current.size() >= 2 && current.contains(row)) {
            selection = current;
            narrowTo = IdSet{row};
        } else {
            selection = {row};
        }
        m_shiftAnchor = row;
    }
    m_pendingNarrow.reset();
    // The pressed selection is kept as well, so that release() can tell whether something else has
    // changed the store since.
    if (narrowTo)
        m_pendingNarrow = PendingNarrow{*narrowTo, selection};
    write(selection);
    return selection.contains(row) ? selection : IdSet{row};
}

void OutlineSelection::release()
{
    // Emptied before the tests, so a press narrows once at most.
    const std::optional<PendingNarrow> pending = std::exchange(m_pendingNarrow, std::nullopt);
    if (!pending || m_dragSnapshot || m_shared.ids() != pending->expected)
        return;
    write(pending->clicked);
}

void OutlineSelection::dragStarted(const IdSet &rows)
{
    m_pendingNarrow.reset();
    m_dragSnapshot = rows;
}

void OutlineSelection::dragFinished(bool dropped)
{
    m_dragSnapshot.reset();
    if (dropped && !m_shared.ids().isEmpty())
        m_shared.setIds({});
}

} // namespace velto
