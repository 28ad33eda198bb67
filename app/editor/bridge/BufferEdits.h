#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/history/CharacterDiff.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A change of an editor's buffer that the writer did not type, as edits,
// and the one rule by which every position kept in the buffer follows them.
// Positions are UTF-16 units of the buffer.
//
// The rule, for an edit that removes [at, at + removed) and puts `inserted`
// there:
// - a position before the edit stays, one after it moves by the change in
//   length; a position inside what is removed goes to the edit's start;
// - a caret (an empty selection) exactly where text is inserted either
//   follows it or stays before it (Caret): a caret right after the
//   writer's own last key (a burst of keys in progress) stays before it,
//   so the writer's next key follows the writer's own last letter; one
//   put where another hand's keys go on from their last ones follows them,
//   so the writer's next key never lands between two of their keys; a
//   caret where a replacement starts stays before its new text; the
//   writer's own text from another pane moves it on past it, as typed there;
// - a selection never takes in the inserted text: its start moves past
//   text inserted at it, its end stays before it, and one inserted inside
//   it cuts it to the side that holds the selection's moving end.
namespace velto {

struct BufferEdit {
    qint64 at = 0;
    qint64 removed = 0;
    QString inserted;

    qint64 removedEnd() const { return at + removed; }
    qint64 insertedEnd() const { return at + inserted.size(); }
    qint64 delta() const { return inserted.size() - removed; }
    friend bool operator==(const BufferEdit &, const BufferEdit &) = default;
};

// A list of edits: each applies to the text the ones before it left.
using BufferEditList = QList<BufferEdit>;

namespace BufferEdits {

// What a caret exactly where another hand inserts text does. It follows
// their text where their keys go on from their last ones (a caret put
// there, by a click, a key that moves it, a document shown again, must not
// cut their run in two), and so does a position kept away from the view (a
// selection Undo puts back; a caret remembered for a document not shown
// moves as a caret shown there would, RememberedPlace).
// It stays before it right after the writer's own last key, and where they
// start a run of keys, whose next keys then go on after their own and
// never race the writer's.
// The writer's own text from another pane (keys, Undo, Redo, a paste)
// moves a caret at it, or inside what it replaces, on past it, as typed
// there (movesOn).
enum class Caret { follows, staysBefore, movesOn };

// A caret's position after the edit.
qint64 caret(qint64 position, const BufferEdit &edit, Caret caret = Caret::follows);
// Where a burst of the writer's keys ends (the position right after the
// writer's last key) after the edit: none once the edit took that key out.
std::optional<qint64> burstEnd(std::optional<qint64> end, const BufferEdit &edit);

// A selection kept as its anchor and moving end (they may be equal: a
// caret), after the edit.
struct Selection {
    qint64 anchor = 0;
    qint64 position = 0;
    friend bool operator==(const Selection &, const Selection &) = default;
};
// `caret` tells what a caret (anchor and moving end equal) does.
Selection selection(Selection selection, const BufferEdit &edit, Caret caret = Caret::follows);
// The same for an edit known by its lengths alone.
Selection selection(Selection selection, qint64 at, qint64 removed, qint64 inserted, Caret caret = Caret::follows);
// The text a selection spans, for `between` to keep.
TextRange rangeOf(const Selection &selection);
// A range with no direction, as a selection whose moving end is its end
// (a selection made backwards moves as the Selection it is).
TextRange range(TextRange range, const BufferEdit &edit);

// Through every edit of a list, in order (carets following).
qint64 caret(qint64 position, const BufferEditList &edits);
Selection selection(Selection selection, const BufferEditList &edits);
TextRange range(TextRange range, const BufferEditList &edits);

// The edits that turn `from` into `to`: the places where they differ, last
// place first, so that each edit's position holds in the text the ones
// before it left. Where repeats let a change be read at more than one
// place, it is read away from `kept` (ranges of `from` a caller keeps: the
// caret, a selection) as CharacterDiff::hunksKeeping says.
BufferEditList between(QStringView from, QStringView to, const QList<TextRange> &kept = {});
// The same from hunks found between `from` and `to` (CharacterDiff).
BufferEditList fromHunks(const QList<CharacterDiff::Hunk> &hunks, QStringView to);

// The same edits, each that starts right where the text the one before it
// inserted ends joined to that one: a replacement told as its text put in
// and what it replaces taken out after it is one edit again, so a position
// inside what it took out goes to its start, before its text.
BufferEditList joined(const BufferEditList &edits);

// `text` with the edits applied.
QString applied(QString text, const BufferEditList &edits);

} // namespace BufferEdits

} // namespace velto
