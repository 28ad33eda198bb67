/*
 * Carries carets, selections and ranges through text edits, and turns a diff into such edits. In a
 * list, an edit's offset counts in the text as the edits before it left it, so the list functions
 * work strictly in order and a list must not be reordered. The single-edit functions hold the
 * position rules, and the list versions repeat them edit by edit.
 */
#include "app/editor/bridge/BufferEdits.h"

#include "VeltoCore/history/CharacterDiffKept.h"

#include <algorithm>

namespace velto::BufferEdits {

namespace {

// With 4 characters at 10 replaced by 6, a caret at 9 stays, one at 12 falls back to 10 and one at
// 14 moves to 16. Under movesOn, a caret from 10 to 14 goes to 16, after the new text.
qint64 caretThrough(qint64 position, qint64 at, qint64 removed, qint64 inserted, Caret caret)
{
    if (position < at)
        return position;
    // Text inserted right at a caret put there goes before it; a caret
    // held there, or one where a replacement starts (it sat before what the
    // replacement took out), stays before the new text.
    if (caret == Caret::movesOn && position <= at + removed)
        return at + inserted;
    if (position == at)
        return caret == Caret::follows && removed == 0 ? position + inserted : position;
    if (position < at + removed)
        return at;
    return position + inserted - removed;
}

} // namespace

qint64 caret(qint64 position, const BufferEdit &edit, Caret caret)
{
    return caretThrough(position, edit.at, edit.removed, edit.inserted.size(), caret);
}

// The end is lost once a removal starts before it and reaches or passes it: with the end at 20,
// removing 18 to 20 gives nullopt, while removing 20 to 25 keeps 20. Text inserted exactly at the
// end stays outside the burst.
std::optional<qint64> burstEnd(std::optional<qint64> end, const BufferEdit &edit)
{
    if (!end || (edit.removed > 0 && edit.at < *end && edit.removedEnd() >= *end))
        return std::nullopt;
    return caret(*end, edit, Caret::staysBefore);
}

// The caret argument matters only for an empty selection; a real one follows the edge rules below
// and keeps its direction.
Selection selection(Selection selection, qint64 at, qint64 removed, qint64 inserted, Caret caret)
{
    const qint64 removedEnd = at + removed;
    const qint64 insertedEnd = at + inserted;
    const qint64 delta = inserted - removed;
    // A selection another hand's edit takes in whole leaves a caret where
    // it began, before their new text.
    const auto collapsed = [&](qint64 start) { return caretThrough(start, at, removed, inserted, Caret::staysBefore); };
    if (selection.anchor == selection.position) {
        const qint64 moved = caretThrough(selection.position, at, removed, inserted, caret);
        return {moved, moved};
    }
    const bool forward = selection.anchor < selection.position;
    const qint64 start = std::min(selection.anchor, selection.position);
    const qint64 end = std::max(selection.anchor, selection.position);
    // An edge inside the replaced text moves so that the new text stays unselected: the start goes
    // after it, the end before it. With 4 characters at 10 replaced by 6, 5 to 12 becomes 5 to 10,
    // and 12 to 20 becomes 16 to 22.
    qint64 newStart = start;
    if (start >= at)
        newStart = start <= removedEnd ? insertedEnd : start + delta;
    qint64 newEnd = end;
    if (end > at)
        newEnd = end <= removedEnd ? at : end + delta;
    // Inserting 3 characters at 10 into 5 to 20 leaves 13 to 23 when selected forward and 5 to 10
    // when selected backward. A pure removal inside skips this and just shortens the selection.
    if (start < at && end > removedEnd && inserted > 0) {
        // Inserted inside: the side with the moving end stays selected.
        if (forward)
            newStart = insertedEnd;
        else
            newEnd = at;
    }
    // The edges meet or cross when the edit swallowed the whole selection: 11 to 13 in the example
    // above gives 16 and 10, so it collapses to a caret at 10.
    if (newStart >= newEnd)
        return {collapsed(start), collapsed(start)};
    return forward ? Selection{newStart, newEnd} : Selection{newEnd, newStart};
}

Selection selection(Selection selection, const BufferEdit &edit, Caret caret)
{
    // The parameter hides the function of the same name, so the call has to be qualified.
    return BufferEdits::selection(selection, edit.at, edit.removed, edit.inserted.size(), caret);
}

TextRange rangeOf(const Selection &selection)
{
    return TextRange::fromBounds(std::min(selection.anchor, selection.position),
                                 std::max(selection.anchor, selection.position));
}

// Treated as a forward selection, so text inserted strictly inside a range leaves only the part
// after it.
TextRange range(TextRange range, const BufferEdit &edit)
{
    const Selection moved = selection({range.location, range.end()}, edit);
    return TextRange::fromBounds(std::min(moved.anchor, moved.position), std::max(moved.anchor, moved.position));
}

qint64 caret(qint64 position, const BufferEditList &edits)
{
    for (const BufferEdit &edit : edits)
        position = caret(position, edit);
    return position;
}

Selection selection(Selection selection, const BufferEditList &edits)
{
    for (const BufferEdit &edit : edits)
        selection = BufferEdits::selection(selection, edit);
    return selection;
}

// Merges an edit that starts where the previous one's new text ends: replacing 2 characters at 5
// with "ab", then 1 at 7 with "c", becomes replacing 3 at 5 with "abc".
BufferEditList joined(const BufferEditList &edits)
{
    BufferEditList out;
    out.reserve(edits.size());
    for (const BufferEdit &edit : edits) {
        if (!out.isEmpty() && edit.at == out.last().insertedEnd()) {
            out.last().removed += edit.removed;
            out.last().inserted += edit.inserted;
        } else {
            out.append(edit);
        }
    }
    return out;
}

TextRange range(TextRange range, const BufferEditList &edits)
{
    for (const BufferEdit &edit : edits)
        range = BufferEdits::range(range, edit);
    return range;
}

BufferEditList fromHunks(const QList<CharacterDiff::Hunk> &hunks, QStringView to)
{
    BufferEditList edits;
    edits.reserve(hunks.size());
    // Hunk locations count in the old text. Going from last to first means an edit changes only
    // text behind the locations still to come, so these need no shifting.
    for (auto hunk = hunks.crbegin(); hunk != hunks.crend(); ++hunk)
        edits.append({hunk->location, hunk->removed, to.mid(hunk->insertedFrom, hunk->inserted).toString()});
    return edits;
}

BufferEditList between(QStringView from, QStringView to, const QList<TextRange> &kept)
{
    return fromHunks(CharacterDiff::hunksKeeping(from, to, kept), to);
}

QString applied(QString text, const BufferEditList &edits)
{
    for (const BufferEdit &edit : edits)
        text.replace(edit.at, edit.removed, edit.inserted);
    return text;
}

} // namespace velto::BufferEdits
