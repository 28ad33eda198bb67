/*
 * Derives the next card selection from the current one and a click, an arrow step or a change of
 * container. Each function returns a new State and leaves its argument alone. Ranges are positions
 * in the shown list, so callers pass it in display order. Extending moves the focus but keeps the
 * anchor, which lets repeated Shift steps grow or shrink the range from the same card.
 */
#include "app/board/rules/CardSelection.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <algorithm>

namespace velto::CardSelection {

namespace {

IdSet cardRange(const QList<QUuid> &shown, qsizetype from, qsizetype to)
{
    IdSet range;
    // Both ends are included, in either order: from 4 to 2 gives 2, 3 and 4. Both must be valid
    // positions in the list.
    for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
        range.insert(shown.at(i));
    return range;
}

} // namespace

State click(const State &state, const QUuid &id, const QList<QUuid> &shown, ClickKind kind)
{
    State next = state;
    switch (kind) {
    case ClickKind::context:
        // A context menu over a multiple selection applies to all of it.
        if (!state.ids.contains(id)) {
            next.ids = {id};
            next.anchor = id;
            next.focus = id;
        }
        return next;
    case ClickKind::toggle:
        if (next.ids.contains(id))
            next.ids.remove(id);
        else
            next.ids.insert(id);
        // A card just toggled off still becomes the anchor and focus, so a later range starts from
        // it.
        next.anchor = id;
        next.focus = id;
        return next;
    case ClickKind::range:
        if (state.anchor) {
            const qsizetype a = shown.indexOf(*state.anchor);
            const qsizetype c = shown.indexOf(id);
            // When the anchor or the clicked card is not shown, the selection stays as it was. A
            // found range replaces the old selection instead of adding to it.
            if (a >= 0 && c >= 0) {
                next.ids = cardRange(shown, a, c);
                next.focus = id;
            }
            return next;
        }
        // Without an anchor a range click acts as a plain one.
        break;
    case ClickKind::plain:
        break;
    }
    next.ids = {id};
    next.anchor = id;
    next.focus = id;
    return next;
}

State step(const State &state, qint64 step, const QList<QUuid> &shown, bool extend)
{
    if (shown.isEmpty())
        return state;
    // The focus comes first because it marks the moving end of an extended range.
    const std::optional<QUuid> current = state.focus ? state.focus : state.anchor;
    qint64 target = 0;
    if (current) {
        // A card that is no longer shown counts as position 0, so a step of 1 then lands on
        // position 1. Without a current card the target stays 0, whatever the direction.
        const qint64 index = std::max<qint64>(0, shown.indexOf(*current));
        target = std::max<qint64>(0, std::min<qint64>(index + step, shown.size() - 1));
    }
    State next = state;
    const QUuid card = shown.at(target);
    if (extend && state.anchor) {
        const qsizetype a = shown.indexOf(*state.anchor);
        // With the anchor gone from the list, the step falls through and selects a single card,
        // which becomes the new anchor.
        if (a >= 0) {
            next.ids = cardRange(shown, a, target);
            next.focus = card;
            return next;
        }
    }
    next.ids = {card};
    next.anchor = card;
    next.focus = card;
    return next;
}

State cleared(const State &state)
{
    State next = state;
    next.ids.clear();
    next.anchor.reset();
    next.focus.reset();
    return next;
}

State pruned(const State &state, const IdSet &children)
{
    State next = state;
    // The ids are cut down first, since the anchor and focus are checked against what remains.
    next.ids = state.ids & children;
    if (next.anchor && !next.ids.contains(*next.anchor))
        next.anchor.reset();
    if (next.focus && !next.ids.contains(*next.focus))
        next.focus.reset();
    return next;
}

} // namespace velto::CardSelection
