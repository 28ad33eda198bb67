/*
 * Decides which hard-break backslashes are concealed by comparing freshly scanned markers with the
 * marks the caller holds. A pass picks its windows of text through addParagraphWindow, or takes
 * one window over the whole text, and reports a change for a window whose concealed ranges differ.
 * applyChanges then folds those changes into the mark list. The caller carries the memory between
 * passes: the returned state and the updated marks belong in the next run, since the choice of
 * windows and the count build on them.
 */
#include "app/editor/rules/HardBreakPass.h"

#include "app/editor/rules/ConcealRanges.h"

#include <algorithm>

namespace velto::HardBreakPass {

namespace {

using MarkupScanner::Reveal;

bool hasFence(QStringView text)
{
    return text.contains(u"```") || text.contains(u"~~~");
}

TextRange paragraphAt(const QString &text, qint64 location, qint64 length)
{
    return MarkupScanner::editedParagraph(text, location, length);
}

} // namespace

void addParagraphWindow(qint64 location, qint64 length, const QString &text, QList<TextRange> &windows)
{
    const qint64 size = text.size();
    if (size == 0)
        return;
    // Both ends are pulled into the text, as a remembered selection may lie beyond it after a
    // deletion: location 5 with length 10 in a text of 8 units gives 5 to 8. A negative length
    // counts as 0.
    const qint64 clamped = std::clamp<qint64>(location, 0, size);
    const qint64 end = std::min(std::max(clamped, location + length), size);
    const TextRange paragraph = paragraphAt(text, clamped, end - clamped);
    windows.append(paragraph);
    // The neighbours are looked up from the unit before the paragraph and the unit at its end; a
    // paragraph at an edge of the text has none on that side.
    if (paragraph.location != 0)
        windows.append(paragraphAt(text, paragraph.location - 1, 0));
    if (paragraph.end() < size)
        windows.append(paragraphAt(text, paragraph.end(), 0));
}

// A change replaces what was marked in its window and leaves marks elsewhere alone. With marks at
// 4 and 20, a change for window 0 to 10 that conceals 6 leaves 6 and 20; an empty concealed list
// just clears the window.
QList<TextRange> applyChanges(const QList<TextRange> &marks, const QList<Change> &changes)
{
    QList<TextRange> result = marks;
    for (const Change &change : changes) {
        QList<TextRange> kept;
        for (const TextRange &m : std::as_const(result))
            if (!m.intersects(change.window))
                kept.append(m);
        kept.append(change.concealed);
        result = ConcealRanges::normalized(kept);
    }
    return result;
}

Result run(const State &state, const QString &text, TextRange selection, Reveal reveal, bool enabled,
           const QList<TextRange> &marks, const QList<TextRange> &literalCode)
{
    Result result;
    if (!enabled) {
        // Only the first pass after switching off asks for a clear. The reset state keeps later
        // disabled passes silent and makes the next enabled one full.
        result.clearAll = state.enabled;
        result.state = State{};
        return result;
    }
    const qint64 size = text.size();
    const qint64 selLocation = std::clamp<qint64>(selection.location, 0, size);
    const qint64 selLength = std::clamp<qint64>(selection.length, 0, size - selLocation);
    const TextRange clamped(selLocation, selLength);
    const std::optional<TextRange> revealParagraph =
        reveal == Reveal::paragraph ? std::optional<TextRange>(paragraphAt(text, selLocation, selLength)) : std::nullopt;

    QList<TextRange> windows;
    // A missing lastTextLength forces a full pass, so the incremental branch may dereference it
    // unchecked.
    const bool full = !state.enabled || !state.lastTextLength || !state.lastReveal || *state.lastReveal != reveal;
    bool useFull = full;
    if (!full) {
        addParagraphWindow(selLocation, selLength, text, windows);
        const TextRange previous = state.lastSelection.value_or(clamped);
        bool fenceCheck = true;
        if (size == *state.lastTextLength) {
            const qint64 previousLength = state.lastSelection ? previous.length : clamped.length;
            addParagraphWindow(previous.location, previousLength, text, windows);
            if (previousLength <= 0)
                fenceCheck = false;
        } else {
            addParagraphWindow(previous.location, 0, text, windows);
            // Covers the stretch between the old and the new caret: a paste that takes the caret
            // from 10 to 40 adds the paragraphs of 10 to 40.
            const qint64 low = std::min(previous.location, selLocation);
            addParagraphWindow(low, selLocation - low, text, windows);
        }
        if (fenceCheck) {
            // The remembered flag catches a fence that was just deleted and so no longer shows in
            // the windows.
            bool fence = state.lastParagraphHadFence;
            for (const TextRange &w : std::as_const(windows))
                if (!fence && w.length > 0 && w.end() <= size && hasFence(QStringView(text).mid(w.location, w.length)))
                    fence = true;
            useFull = fence;
        }
    }
    if (useFull) {
        windows.clear();
        if (size > 0)
            windows.append(TextRange(0, size));
    }

    // Keep the windows that lie inside the text, each once.
    QList<TextRange> kept;
    for (const TextRange &w : std::as_const(windows))
        if (w.length > 0 && w.end() <= size && !kept.contains(w))
            kept.append(w);
    result.windows = kept;

    int countChange = 0;
    int windowsWithBreaks = 0;
    for (const TextRange &window : std::as_const(kept)) {
        const QList<TextRange> old = ConcealRanges::rangesIn(marks, window.location, window.end());
        QList<TextRange> concealed;
        for (const TextRange &candidate : MarkupScanner::hardBreakMarkers(text, window.location, window.length)) {
            if (candidate.location >= size || ConcealRanges::intersectsAny(literalCode, TextRange(candidate.location, 1)))
                continue;
            bool shown = false;
            switch (reveal) {
            case Reveal::paragraph: shown = revealParagraph && MarkupScanner::intersects(candidate, *revealParagraph); break;
            case Reveal::span:
                shown = MarkupScanner::touches(clamped.location, clamped.length, candidate.location, candidate.length);
                break;
            case Reveal::never: break;
            }
            if (!shown)
                concealed.append(candidate);
        }
        if (old != concealed)
            result.changes.append(Change{window, concealed});
        if (!concealed.isEmpty()) {
            ++windowsWithBreaks;
            if (old.isEmpty())
                ++countChange;
        } else if (!old.isEmpty()) {
            --countChange;
        }
    }

    State next;
    next.enabled = true;
    // The count is of windows, not backslashes. An incremental pass adds 1 for a window that gains
    // its first concealed break and subtracts 1 for one that loses its last; a full pass has at
    // most one window and restarts at 0 or 1.
    next.count = useFull ? std::min(windowsWithBreaks, 1) : std::max(0, state.count + countChange);
    next.lastReveal = reveal;
    next.lastSelection = clamped;
    next.lastTextLength = size;
    const TextRange caretParagraph = size > 0 ? paragraphAt(text, selLocation, 0) : TextRange(0, 0);
    next.lastParagraphHadFence =
        caretParagraph.length > 0 && hasFence(QStringView(text).mid(caretParagraph.location, caretParagraph.length));
    result.state = next;
    return result;
}

} // namespace velto::HardBreakPass
