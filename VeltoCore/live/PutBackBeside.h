#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// A stretch this writer took out of the shared text and then put back at
// the same place (an Undo), followed through the others' edits. Another
// writer who took out some of the same characters, each before hearing of
// the other's removal, and put back their own removal too, each before
// hearing of the other's Undo, puts their text in right beside it: the
// characters both took out are then in the text twice. Which ones, each
// session tells from what the other's removal took out of its own copy
// right beside this writer's (nothing where this removal held all of it).
// Where the other writer typed over what they took out, their Undo puts it
// back in place of their keys, and only this session knows of the overlap.
namespace velto {

class PutBackBeside {
public:
    struct Stretch {
        qsizetype at = 0;
        QString text;
        // What other writers took out right before and right after it
        // since this writer took it out: where another writer's removal
        // overlapped this one, the part of theirs outside this one.
        QString takenBefore;
        QString takenAfter;
        // Where another writer typed over what they took out right before
        // it (after it): what they typed, while it stands there alone.
        QString typedBefore = {};
        QString typedAfter = {};
        // Whether what was taken out beside it went by another writer's
        // typing-over alone: their session followed no removal of theirs
        // then, so this one is the one to keep the keys once.
        bool typedOver = false;
        // Where this writer typed over it (its last removal): its keys
        // standing at its place.
        QString typed = {};
        // Whether this writer's Undo of such a typing-over put it back: what
        // another writer took out of it and put back meanwhile went in
        // beside it, and only this session knows of the overlap.
        bool typingUndone = false;
        // What stood right before and right after it when this writer
        // took it out (a few characters of each side).
        QString textBefore = {};
        QString textAfter = {};
        // What another writer's typing-over right before (after) it took
        // out as this session saw it (their own keys typed there before,
        // maybe): their Undo brings that back, with whatever of this
        // writer's removal they took out too, unseen here.
        QString typedOverBefore = {};
        QString typedOverAfter = {};
        // Keys another writer took out further after it, one at a time
        // towards it (Backspace): `gap` units still stood between, and once
        // their removal reaches it, all of it was taken out right after it.
        struct TakenFurther {
            qsizetype gap = 0;
            QString text;
        };
        std::optional<TakenFurther> takenFurtherAfter = {};
        // Those keys, once that removal reached it: they follow what it
        // took out right after it (`takenAfter`). One Undo of theirs puts
        // back both where that was one step of their history (Backspaces),
        // only the nearer part where it was two.
        QString takenAfterFurther = {};
        // What another writer took out right after it just before this
        // writer took it out, one key after another towards it (their
        // Backspaces, this copy having heard of the first alone): their
        // removal may have gone on into this one unseen, and their put-back
        // hold both.
        QString wentOnFrom = {};
        // Whether what another writer took out right before it came in an
        // edit of its own after what they took out right after it: their
        // Backspaces went on before it once they had heard it go.
        bool takenBeforeLater = false;
        // Keys this writer typed on right after it before anything was seen
        // going beside it: what another writer took out right after them
        // was taken out right after it.
        QString typedOn = {};
        // Keys another writer put in right before (after) it since, one
        // after another, standing there alone: their taking them out again
        // (their Undo of them) takes out nothing beside it.
        QString putInBefore = {};
        QString putInAfter = {};
    };

    struct Beside;
    // This writer replaced [at, at + removed.size()) with `inserted`. Where
    // that takes back its typing-over of a stretch, and another writer put
    // text in right beside its keys meanwhile that the stretch holds once
    // (their put-back of keys of theirs inside it), where that lies now and
    // what it is.
    std::optional<Beside> localEdit(qsizetype at, QStringView removed, QStringView inserted);
    // Another writer replaced `removed` units at `at`, which held
    // `removedText` (when told), with `inserted`; where that text went in
    // right beside this writer's put-back and may be that writer's put-back
    // (the same text, or any when others took out text right beside this
    // writer's removal, or took out what they had typed over that text
    // there and put this in), where it lies now.
    // `besideUnseen`: their text lies right beside keys they typed and took
    // out again, which this copy never heard of (a typing-over and its Undo
    // heard at once).
    std::optional<qsizetype> remoteEdit(qsizetype at, qsizetype removed, QStringView inserted,
                                        QStringView removedText = {}, bool besideUnseen = false);
    // The same, for an edit made before hearing of the others' edits since
    // (the session joined it with them). A put-back of this writer's last
    // removal that lands right beside text another writer put in where
    // that removal stood meanwhile meets that text as remoteEdit would have
    // had it come after: where it may be that writer's put-back, tells
    // where it lies and what it is.
    struct Beside {
        qsizetype at = 0;
        QString text;
    };
    std::optional<Beside> localEditMadeBeforeHearing(qsizetype at, QStringView removed, QStringView inserted);
    // After localEdit of a removal of `removed` units at `at`: what stood
    // right before and right after them.
    void noteSurroundings(qsizetype at, qsizetype removed, QStringView before, QStringView after);
    // This writer's put-back where it stands now, if nobody changed it since
    // and this writer only typed or took out keys away from it, or took its
    // last keys out again (what is left of it).
    const std::optional<Stretch> &putBack() const { return m_putBack; }
    void forget();

private:
    // localEdit, where this writer's last removal was a typing-over.
    std::optional<Beside> typedOverEdit(qsizetype at, QStringView removed, QStringView inserted);
    // Moves a stretch `width` units wide through an edit; gone when the
    // edit meets it.
    // `theirsReplaced`: the edit replaces their own text put in right
    // beside the keys (their Redo over what their Undo put there), which
    // no removal of this writer's held.
    static void follow(std::optional<Stretch> &stretch, qsizetype width, qsizetype at, qsizetype removed,
                       QStringView inserted, QStringView removedText, bool theirsReplaced = false);
    // What this writer last took out: where it stood, and its text.
    std::optional<Stretch> m_removal;
    // Another writer's text put in right where that removal stood (which
    // no longer follows it): where it lies, and the removal as it was.
    struct PutInAtRemoval {
        Stretch removal;
        qsizetype at = 0;
        QString inserted;
    };
    static void follow(std::optional<PutInAtRemoval> &putIn, qsizetype at, qsizetype removed, QStringView inserted);
    std::optional<PutInAtRemoval> m_putInAtRemoval;
    std::optional<Stretch> m_putBack;
    // This writer's put-back with keys it typed on right after it, nothing
    // seen going beside it: it is one again once another writer's removal
    // that ran over it unheard of is seen right around the two.
    std::optional<Stretch> m_typedOn;
    void followTypedOn(qsizetype at, qsizetype removed, QStringView inserted);
    // The last keys this writer took off the end of its keys typed over a
    // stretch (its Undo of keys typed on there): its Redo of them is a
    // put-back another's may go in beside.
    std::optional<Stretch> m_keysTaken;
    // Another writer's last removal, of keys taken out one after the other
    // towards one place, heard with nothing changed at that place since
    // (`wentOnFrom`); not where it went beside this writer's stretch.
    struct OthersRemoval {
        qsizetype at = 0;
        QString text;
        bool aboutMine = false;
    };
    std::optional<OthersRemoval> m_othersRemoval;
    void followOthersRemoval(qsizetype at, qsizetype removed, QStringView inserted, QStringView removedText,
                             bool local);
};

// One change of this writer's own copy: `removed` units at `at` replaced by
// `inserted`, at positions the changes before it left.
struct PutBackEdit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QString inserted;
    friend bool operator==(const PutBackEdit &, const PutBackEdit &) = default;
};

// Another writer's put-back `theirs` lies right before (`theirsBefore`) or
// right after this writer's put-back `mine`. What this writer does to its
// own copy so that every character the two removals took out is in the text
// once, in its order: nothing where the other writer's copy is to change
// (each of the two decides the same from what it sees), or where the two
// are no put-backs of one removal or of two that shared characters: the
// other's text is what it took out beside `mine` around the shared part.
//
// One copy of the shared characters goes: where one removal held all of the
// other, the smaller copy goes whole; otherwise, as with the same text, the
// writer with the higher client id changes its own copy, keeping its keys
// the other's removal did not take out on the side of the other's copy they
// were taken out from. Where the other's removal typed over what it took
// out, this writer changes its copy whatever the ids: the other's session
// followed nothing. So it does where the shared characters lie inside this
// writer's copy, its own on both sides (the other took them out first and
// what went beside this one apart from them): its own go around the other's
// copy of them. And so it does where the other's removal ran from before
// this one to after it over its start alone (they had heard the rest go):
// the rest goes into the other's copy after that start.
std::vector<PutBackEdit> keepOnce(const PutBackBeside::Stretch &mine, QStringView theirs, bool theirsBefore,
                                  bool mineIsHigher);

// Where `text` holds part of this writer's put-back `mine`, in another
// writer's hand (`othersAt` tells of a stretch), between what stood right
// before and right after `mine` when this writer took it out: the other's
// removal held that part (they had heard of the rest going out first), and
// their put-back brought it back among the text around it. The changes of
// this writer's own copy that leave each of its keys once, in their order:
// its other keys go around the other's copy of that part. None where that
// part lies in more than one place, or the other's copy held all of `mine`
// (their session keeps the keys once then).
std::vector<PutBackEdit> keepPartOnce(const PutBackBeside::Stretch &mine, QStringView text,
                                      const std::function<bool(qsizetype at, qsizetype size)> &othersAt);

} // namespace velto
