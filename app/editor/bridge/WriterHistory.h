#pragma once

#include "app/editor/bridge/BufferEdits.h"
#include "app/editor/review/TrackedMarks.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The writer's undo history of one editor: the writer's own edits, kept as
// edits of the buffer (text and tracked-change marks), each moved through
// every edit another hand made after it, so Undo takes back the writer's
// words and never another's. A platform text document's own undo cannot
// hold another hand's change without making it a step of its own, and
// forgets everything when it is turned off around one.
//
// A step is a list of places apart, each holding what the buffer holds
// there now and what it held before. Another hand's edit beside a place
// moves it (text inserted at a place's edge stays outside it); one that
// meets what the writer wrote makes the step one Undo cannot take back: it
// says so, and the steps below it go. Another hand putting back right at a
// place the characters the writer took out there (their Undo, an outside
// text that holds them again) leaves Undo only what is still missing: the
// history holds text, not characters, and would write them in twice. So
// does their text that went out right beside a place and comes back there
// with those characters at its edge (their Undo and Redo of keys the
// writer's deletion took the last of): the text that went out is what
// tells it from keys that only happen to read the same. And so does their
// typing-over of text right beside a place, taken back by putting in, in
// place of their keys, what went out with those characters at its edge.
// In both, the characters may be from the middle of what the writer took
// out (their removal took them first): Undo writes the rest around them.
// Their typing-over after the place comes back so past text a third hand
// put in right at the place meanwhile (a comment there) too: Undo writes
// the rest at the place, before that text. And a marked piece of what the
// writer typed over (a suggestion's words) put back right after the
// writer's keys, or past their keys typed inside it: Undo writes the rest
// around their keys and the piece. So does a piece put back in place of
// their keys past text a third hand put in right after the writer's (a
// comment's marks there): their keys going tell it, marked or not.
namespace velto {

// A stretch of the buffer: its text and the marks on it (offsets in the
// text).
struct BufferContent {
    QString text;
    QList<TrackedMarks::Mark> marks;

    qint64 length() const { return text.size(); }
    bool operator==(const BufferContent &other) const;
    // [from, to) of it.
    BufferContent mid(qint64 from, qint64 to) const;
    void append(const BufferContent &more);
};

class WriterHistory {
public:
    // What one change of the buffer replaced: at `at`, `before` became
    // `after`.
    struct Change {
        qint64 at = 0;
        BufferContent before;
        BufferContent after;
        // The writer's selection before it: where Undo puts it back.
        std::optional<BufferEdits::Selection> selectionBefore;
    };
    // The key behind a change: keys typed one after the other at one place
    // are one step (text typed on, or letters deleted one by one), as
    // writers know from every editor; anything else is a step of its own.
    enum class Key { none, typing, deleting };

    // The writer changed the buffer.
    void record(const Change &change, Key key = Key::none);
    // A change as record() took it: whether it joined the step before, and
    // when (`serial` grows across every history, so a view knows which of
    // another's it has shown).
    struct Recorded {
        Change change;
        Key key = Key::none;
        bool joined = false;
        qint64 serial = 0;
    };
    // The changes recorded since the last Undo or Redo, the last change of
    // another hand or the last clear, oldest first; the latest
    // `recentLimit` of them. Another view of the same text that has yet to
    // show them makes them one after the other, as they were made here
    // (recordAsIn): the same steps, however many keys and steps it shows at
    // once, which a comparison of the two texts could not tell apart.
    const QList<Recorded> &recent() const { return m_recent; }
    static constexpr qsizetype recentLimit = 256;
    // The serial of the latest change recorded by any history.
    static qint64 latestSerial();
    // Records `recorded`, another history's, as that history did: joined
    // to the last step or a step of its own, with its key and serial.
    void recordAsIn(const Recorded &recorded);
    // Of `recorded` (oldest first), where the run of its latest changes
    // starts that, made one after the other, makes `to` of `from`: all
    // those after `shownUpTo` where they do, else the fewest of them that
    // do (what was shown otherwise, a stored text taken, is not counted).
    // None when no run does (a change made otherwise between them, or none
    // after `shownUpTo`). `prefix` and `suffix`: how many units `from` and
    // `to` share at their start and at their end, not overlapping.
    static std::optional<qsizetype> firstToShow(const QList<Recorded> &recorded, const QString &from,
                                                const QString &to, qint64 shownUpTo, qsizetype prefix,
                                                qsizetype suffix);
    // The next change recorded joins the last step (a command that edits
    // in several strokes).
    void joinNext() { m_joinNext = true; }
    // A join asked that found no change to join.
    void cancelJoin() { m_joinNext = false; }
    // No change recorded from now joins a step already there.
    void breakTyping() { m_typing = Key::none; }
    // The key of the run of keys the last step may still take in.
    Key typingRun() const { return m_typing; }

    // Another hand replaced [at, at + removed) with `inserted` units.
    // Text inserted right at an empty place (what the writer deleted, what
    // Redo puts back) does there what it does to a caret (BufferEdits::
    // Caret): where their keys go on from their last ones it goes before
    // the place, so what comes back never lands between two of their keys;
    // at the writer's caret right after the writer's last key, or where
    // they start a run, the place stays before it. `removedText` is what
    // the edit took out, where the caller knows it.
    void otherEdit(const BufferEdit &edit, BufferEdits::Caret caret = BufferEdits::Caret::follows,
                   const QString &removedText = QString());
    // Another hand's edits of one change, each on the text the ones before
    // it left, in whatever order they came (a whole new text's last place
    // first): the history takes them in the order of the text, so the same
    // change moves its places the same way however it was told. A removal
    // and text put in right where it was are one replacement: which side
    // of what went out the text stood on, the order no longer tells.
    struct OtherEdit {
        BufferEdit edit;
        BufferEdits::Caret caret = BufferEdits::Caret::follows;
        QString removedText = {};
    };
    void otherEdits(const QList<OtherEdit> &edits);
    // Another hand changed the marks of a range and nothing else.
    void otherMarks(TextRange range);
    // The writer's change shown from another view of the same text (the
    // other pane of a window), whose history is `shownFrom`: where it is
    // that view's Undo (or Redo) of the step this history has on top too,
    // the step goes across here as it went there, and answers true. One
    // writer has one history in every pane: Undo here after Undo there
    // takes back the next older edit, never writes back what was undone.
    bool takeStepTakenIn(const Change &change, const WriterHistory &shownFrom);

    bool canUndo() const { return !m_undo.isEmpty() && !m_undo.last().blocked; }
    bool canRedo() const { return !m_redo.isEmpty() && !m_redo.last().blocked; }
    // The step Undo would take back met another hand's edit.
    bool undoBlocked() const { return !m_undo.isEmpty() && m_undo.last().blocked; }
    bool redoBlocked() const { return !m_redo.isEmpty() && m_redo.last().blocked; }
    int undoCount() const { return int(m_undo.size()); }
    // How many places apart the step Undo would take back holds.
    int lastStepPlaces() const { return m_undo.isEmpty() ? 0 : int(m_undo.last().places.size()); }
    int redoCount() const { return int(m_redo.size()); }

    // What Undo (or Redo) does to the buffer: replacements to make one
    // after the other, each in the text the ones before left, and the
    // selection after them. `read` gives what the buffer holds at a range:
    // a step whose places no longer hold what it wrote is not taken back
    // (it becomes one Undo cannot take back).
    struct Replacement {
        qint64 at = 0;
        qint64 length = 0;
        BufferContent content;
    };
    struct Plan {
        QList<Replacement> replacements;
        BufferEdits::Selection selection;
    };
    using Reader = std::function<BufferContent(qint64 at, qint64 length)>;
    // `selection` is the writer's now: where Redo (or Undo) puts it back.
    std::optional<Plan> undo(const Reader &read, std::optional<BufferEdits::Selection> selection = std::nullopt);
    std::optional<Plan> redo(const Reader &read, std::optional<BufferEdits::Selection> selection = std::nullopt);
    // The step the view whose history is `shownFrom` just took by Undo (or
    // Redo), where this history holds the very step to take the same way,
    // places and all: what taking it writes here, last place first (as
    // undo() plans it). Shown so, it goes across by takeShownStep: a step
    // of several places too, and wherever a comparison of the texts would
    // read its edits among repeated letters.
    struct ShownStep {
        bool undo = true;
        QList<Replacement> replacements;
    };
    // `readHere` reads this history's buffer, `readThere` the other's.
    std::optional<ShownStep> stepTakenIn(const WriterHistory &shownFrom, const Reader &readHere,
                                         const Reader &readThere) const;
    void takeShownStep(bool undo);

    void clear();

    // The most steps kept; older ones go.
    static constexpr int stepLimit = 10000;

private:
    struct Place {
        qint64 at = 0;
        BufferContent here;
        BufferContent there;
        // Of `here`, the first and the last units another hand put back:
        // the same text as the first (last) units of `there`, which Undo
        // then need not write again.
        qint64 headBack = 0;
        qint64 tailBack = 0;
        // What another hand took out in one edit right before the place
        // (after it), or in removals one after the other up to it, nothing
        // of it having come back on that side since, and no other edit
        // having met that side.
        QString outBefore = {};
        QString outAfter = {};
        // What that edit put in its stead there (they typed over it), with
        // the keys they typed on from it, which stands there yet: once they
        // take it out again (their Undo), what went out is the last change
        // on that side.
        QString inBefore = {};
        QString inAfter = {};
        // Text another hand put in right at the place since, standing
        // between it and what `outAfter` and `inAfter` tell of (a comment
        // at the place): what comes back there comes back past it.
        QString gapAfter = {};
        // Text another hand put in right after the writer's keys typed over
        // what went out (their keys typed inside it, unheard), standing
        // there yet: a piece of what went out coming back right past it is
        // still a piece of it.
        QString besideKeys = {};
        // A piece from the middle of what the writer took out came back
        // right before the place (another hand's Undo), the last change
        // there: their keys typed on from it start a run of their own, and
        // an empty place stays before them as it does before a run they
        // start.
        bool afterPiece = false;
        void forgetOut()
        {
            outBefore.clear();
            outAfter.clear();
            inBefore.clear();
            inAfter.clear();
            gapAfter.clear();
            afterPiece = false;
        }
        void forgetBefore()
        {
            outBefore.clear();
            inBefore.clear();
        }
    };
    struct Step {
        QList<Place> places;
        bool blocked = false;
        // The writer's selection on the step's other side.
        std::optional<BufferEdits::Selection> thereSelection;
    };
    static void compose(Step &step, const Change &change);
    // Moves a step through another hand's change of [at, at + removed)
    // into `inserted` units (marks only: the same length, `marksOnly`),
    // given in the positions of the text the step's places are in; answers
    // the change in the positions of the text on the step's other side, or
    // none when it meets one of its places.
    struct Touch {
        qint64 at = 0;
        qint64 removed = 0;
        qint64 inserted = 0;
        bool marksOnly = false;
        // The units inserted, and those removed where they are known.
        QString text;
        QString removedText = {};
        bool changesNothing() const { return removed == 0 && inserted == 0 && !marksOnly; }
    };
    // Takes in another hand's insertion at a place's edge that reads as the
    // next characters the writer's step took out there, or their removal of
    // characters it took in so: answers whether it did (the text on the
    // step's other side is then as it was).
    static bool takeInPutBack(Step &step, const Touch &touch);
    // Takes in another hand's insertion, at a place where nothing of what
    // the writer took out is back, of keys from the middle of it (their
    // Undo of a removal that took those keys before the writer's did): the
    // place becomes two, one on each side of those keys, and Undo writes
    // only what is missing around them. Beside keys the writer typed over
    // it, those stay on their side. Answers whether it did.
    static bool takeInPieceBack(Step &step, const Touch &touch);
    // The same right after the writer's keys, or past text another hand
    // put in there (`besideKeys`), for a piece a review mark of its own
    // covered (their Undo of a suggestion's rejection): the place becomes
    // two, the second after that text and the piece. Answers the change on
    // the step's other side, where that text now stands before the piece.
    // `inPlaceOfTheirKeys`: the piece replaced keys of theirs there (their
    // Undo of a typing-over of it), which tells it without a mark.
    static std::optional<Touch> takeInPieceBackPastTheirs(Step &step, const Touch &touch, bool inPlaceOfTheirKeys);
    // Takes in another hand's insertion at a place's edge of the text they
    // took out right there (`outBefore`, `outAfter`) with the next
    // characters the writer's step took out on that side: those are put
    // back, the rest stays outside. Answers the change on the step's other
    // side, or none when it is not that.
    static std::optional<Touch> takeInReturn(Step &step, const Touch &touch);
    // Takes in another hand's insertion, at a place where nothing of what
    // the writer took out is back, that begins or ends with all of it (their
    // Undo of a removal that held the writer's): that much is put back, the
    // rest stays outside. Answers as takeInReturn does.
    static std::optional<Touch> takeInHeldReturn(Step &step, const Touch &touch);
    // The same for another hand's replacement of text right beside such a
    // place (their Undo of a typing-over that held the writer's removal):
    // their keys go, that much is put back, the rest stays outside.
    static std::optional<Touch> takeInHeldReplacement(Step &step, const Touch &touch, BufferEdits::Caret caret);
    // Takes in another hand's insertion at a place's end that begins with
    // the last of `there` still missing there and goes on with what they
    // took out right after the place: their Undo of a removal that took
    // the writer's last keys with keys of theirs after them. That much is
    // put back, the rest stays after the place. Answers as takeInReturn
    // does.
    static std::optional<Touch> takeInTailBackAndMore(Step &step, const Touch &touch);
    // Takes in another hand's insertion, at the edge of the writer's keys
    // (or at a place where the writer only took text out), of what they
    // took out right before and right after them around all the writer
    // typed over (their Undo of one removal that went over the writer's):
    // Undo then takes the writer's keys out and writes nothing.
    // Answers the change on the step's other side: their text in place of
    // what the writer took out.
    static std::optional<Touch> takeInSpanningReturn(Step &step, const Touch &touch);
    // Takes in another hand's replacement of the text they typed over what
    // they took out beside a place (`inBefore`, `inAfter`) by what they took
    // out, with the next characters the writer's step took out on that
    // side (their Undo of the typing-over). Answers the change on the
    // step's other side, or none when it is not that.
    static std::optional<Touch> takeInTypedOverReturn(Step &step, const Touch &touch, BufferEdits::Caret caret);
    // The same past text another hand put in at the place since
    // (`gapAfter`): their text in place of their keys after it (or where
    // those went) ending with what went out, the next characters the
    // writer's step took out before. Those are theirs then, and Undo writes
    // only the rest at the place. Answers as takeInReturn does.
    static std::optional<Touch> takeInReturnPastGap(Step &step, const Touch &touch);
    static std::optional<Touch> transform(Step &step, const Touch &touch, BufferEdits::Caret caret);
    // The change moving the step's places, with no text put back.
    static std::optional<Touch> moveThrough(Step &step, const Touch &touch, BufferEdits::Caret caret);
    static void transformStack(QList<Step> &stack, Touch touch, BufferEdits::Caret caret);
    bool mayJoinTyping(const Change &change, Key key) const;
    // The step's places as they are on its other side, which becomes its
    // own: positions moved by the places before, nothing put back.
    static void turnOver(Step &step);
    // A step's places and the text between them as one stretch: where it
    // starts, what it holds and what it held on its other side.
    struct Span {
        qint64 at = 0;
        BufferContent here;
        BufferContent there;
    };
    static Span spanOf(const Step &step, const Reader &read);
    static std::optional<Plan> take(QList<Step> &from, QList<Step> &to, const Reader &read,
                                    std::optional<BufferEdits::Selection> selection);

    QList<Step> m_undo;
    QList<Step> m_redo;
    QList<Recorded> m_recent;
    Key m_typing = Key::none;
    bool m_joinNext = false;
};

} // namespace velto
