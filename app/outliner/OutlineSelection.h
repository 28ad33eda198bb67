#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <Qt>
#include <functional>
#include <optional>

namespace velto {

class GroupSelectionStore;
class OutlineRowsCache;

// The selection an outline shows and how clicks, keys and drags change it.
// The selection itself is the window's group selection, shared with the
// corkboard; the outline shows the part of it that are its rows.
//
// - A plain click selects the row alone, except on a row of a selection of
//   several: they stay selected through the press, so that a drag moves
//   them all, and the click narrows to the row when the button comes up
//   without a drag.
// - Ctrl+click adds or removes the row; Shift+click selects the rows from
//   the anchor (the last row clicked without Shift, else the topmost
//   selected row) to the clicked one.
// - A Ctrl+click that removes a row leaves the other rows selected. Should
//   a drag start from that press, the row travels alone; the selection the
//   click left comes back once the drag is over (a drop empties it).
// - While rows are dragged the outline shows the dragged rows and ignores
//   what its list reports.
// Main thread; no widgets.
class OutlineSelection {
public:
    OutlineSelection(GroupSelectionStore &shared, const OutlineRowsCache &rows);

    // The title-only outline beside an editor hears of every selection it
    // writes (to open a single selected document).
    std::function<void(const IdSet &selection)> selectionWritten;

    // The rows the list shows selected.
    IdSet visible() const;
    // The list reports a new selection (keyboard navigation, select all).
    // Without Ctrl or Shift, a report that adds rows to a selection of
    // several keeps only one added row: a plain step selects one row.
    void listWrote(const IdSet &next, Qt::KeyboardModifiers held);
    // A left-button press on a row; answers the rows a drag from it carries.
    IdSet press(const QUuid &row, Qt::KeyboardModifiers held);
    // The button came up without a drag.
    void release();
    // A drag of `rows` started from the last press, and ended.
    void dragStarted(const IdSet &rows);
    void dragFinished(bool dropped);
    bool dragging() const { return m_dragSnapshot.has_value(); }

    std::optional<QUuid> shiftAnchor() const { return m_shiftAnchor; }
    // The ids of `set` that are rows, in row order.
    QList<QUuid> inRowOrder(const IdSet &set) const;

private:
    IdSet visibleOf(const IdSet &set) const;
    void write(const IdSet &selection);

    GroupSelectionStore &m_shared;
    const OutlineRowsCache &m_rows;
    std::optional<IdSet> m_dragSnapshot;
    std::optional<QUuid> m_shiftAnchor;
    // A plain click on a row of several selected narrows to it on release.
    struct PendingNarrow {
        IdSet clicked;
        IdSet expected;
    };
    std::optional<PendingNarrow> m_pendingNarrow;
};

} // namespace velto
