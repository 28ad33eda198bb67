#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

// The card selection of a corkboard: the selected cards, the card a Shift
// range extends from (anchor) and the card with the keyboard focus. Plain
// values; the board applies the results.
namespace CardSelection {

struct State {
    IdSet ids;
    std::optional<QUuid> anchor;
    std::optional<QUuid> focus;
    friend bool operator==(const State &, const State &) = default;
};

// The modifier that decides a click: the first held in the order context
// (the click that opens the context menu), toggle (Ctrl), range (Shift).
enum class ClickKind { plain, context, toggle, range };

// A click on card `id`; `shown` are the cards of the arrangement in order.
State click(const State &state, const QUuid &id, const QList<QUuid> &shown, ClickKind kind);
// An arrow-key step of `step` cards (±1, or ± one grid row), clamped to
// the first and last card; with `extend` (Shift) from the anchor.
State step(const State &state, qint64 step, const QList<QUuid> &shown, bool extend);
// A click on empty board space: nothing selected, no anchor, no focus.
State cleared(const State &state);
// After the shown container changed: only its children stay selected, and
// an anchor or focus that is no longer selected goes.
State pruned(const State &state, const IdSet &children);

// What a selection change beside the editor hands on.
struct EditorHandOff {
    // The documents of a multiple selection, for the editor selection.
    std::optional<IdSet> editorSelection;
    // The one document selected, for the paired editor.
    std::optional<QUuid> document;
    friend bool operator==(const EditorHandOff &, const EditorHandOff &) = default;
};
// `isDocument` tells whether an id is an existing item that is not a
// folder; `editorSelection` is the model's current one.
template <typename IsDocument>
EditorHandOff editorHandOff(const IdSet &ids, const IdSet &editorSelection, bool editorLocked,
                            IsDocument isDocument)
{
    EditorHandOff handOff;
    if (ids.size() > 1) {
        IdSet documents;
        for (const QUuid &id : ids) {
            if (isDocument(id))
                documents.insert(id);
        }
        if (!documents.isEmpty() && documents != editorSelection)
            handOff.editorSelection = documents;
        return handOff;
    }
    if (!editorLocked && ids.size() == 1 && isDocument(*ids.cbegin()))
        handOff.document = *ids.cbegin();
    return handOff;
}

} // namespace CardSelection
} // namespace velto
