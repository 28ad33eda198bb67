#include "VeltoCore/live/PutBackBeside.h"

#include <algorithm>
#include <utility>

namespace velto {

namespace {

// `outer` is `inner`, or begins or ends with it: the put-back of a removal
// that held the other at its start or its end.
bool holdsAtAnEdge(QStringView outer, QStringView inner)
{
    return !inner.isEmpty() && (outer.startsWith(inner) || outer.endsWith(inner));
}

// `part` stands once in `whole`, and is not all of it: another writer's
// keys inside a stretch this writer typed over, found where only one place
// can have held them.
bool standsOnceInside(QStringView whole, QStringView part)
{
    const qsizetype at = whole.indexOf(part);
    return !part.isEmpty() && part.size() < whole.size() && at >= 0 && whole.indexOf(part, at + 1) < 0;
}

// The longest start (`fromStart`) or end of `text` standing once inside
// `whole`, where the rest of `text` shares no character with `whole`:
// another writer's put-back of keys inside it, with keys they typed on
// from it afterwards.
QStringView onceInsideAtAnEdge(QStringView whole, QStringView text, bool fromStart)
{
    for (qsizetype size = text.size() - 1; size > 0; --size) {
        const QStringView part = fromStart ? text.first(size) : text.last(size);
        const QStringView rest = fromStart ? text.mid(size) : text.first(text.size() - size);
        if (standsOnceInside(whole, part)
            && std::none_of(rest.cbegin(), rest.cend(), [&](QChar c) { return whole.contains(c); }))
            return part;
    }
    return {};
}

} // namespace

std::optional<PutBackBeside::Beside> PutBackBeside::typedOverEdit(qsizetype at, QStringView removed,
                                                                  QStringView inserted)
{
    const std::optional<PutInAtRemoval> putIn = std::exchange(m_putInAtRemoval, std::nullopt);
    Stretch typedOver = *std::exchange(m_removal, std::nullopt);
    m_putBack.reset();
    const std::optional<Stretch> keysTaken = std::exchange(m_keysTaken, std::nullopt);
    // The edit as it changes this writer's keys standing there, read whole
    // (a comparison of texts leaves out what they share at either end).
    const QStringView typed(typedOver.typed);
    const qsizetype from = at - typedOver.at;
    if (from < 0 || from + removed.size() > typed.size() || typed.mid(from, removed.size()) != removed)
        return localEdit(at, removed, inserted); // an edit elsewhere, as any
    const QString keys =
        typed.first(from).toString() + inserted.toString() + typed.mid(from + removed.size()).toString();
    if (keys.isEmpty()) {
        // The keys taken out, what they typed over is out alone: an Undo
        // puts it back next, and another's text beside the keys lies at
        // its place.
        typedOver.typed.clear();
        typedOver.typingUndone = true;
        m_removal = std::move(typedOver);
        if (putIn)
            m_putInAtRemoval =
                PutInAtRemoval{*m_removal, putIn->at < m_removal->at ? putIn->at : m_removal->at, putIn->inserted};
        return std::nullopt;
    }
    if (keys != typedOver.text) {
        // More keys typed there, or some taken out: another's text heard
        // right beside the keys stays beside them, the writer's Undo of
        // them all meeting it yet.
        const bool theirsAfter = putIn && putIn->at >= typedOver.at + typed.size();
        if (!removed.isEmpty() && inserted.isEmpty() && from + removed.size() == typed.size())
            m_keysTaken = Stretch{at, removed.toString(), {}, {}};
        else if (removed.isEmpty() && keysTaken && keysTaken->at == at && keysTaken->text == inserted)
            m_putBack = keysTaken;
        typedOver.typed = keys;
        m_removal = std::move(typedOver);
        if (putIn)
            m_putInAtRemoval = PutInAtRemoval{*m_removal,
                                              theirsAfter ? putIn->at + inserted.size() - removed.size() : putIn->at,
                                              putIn->inserted};
        return std::nullopt;
    }
    const qsizetype keysEnd = typedOver.at + typed.size();
    typedOver.typed.clear();
    typedOver.typingUndone = true;
    m_putBack = std::move(typedOver);
    if (putIn && !standsOnceInside(m_putBack->text, putIn->inserted)) {
        // Their put-back of keys inside the stretch, right beside this
        // writer's keys, with keys they typed on from it away from them.
        const bool theirsBefore = putIn->at + putIn->inserted.size() == m_putBack->at;
        if (theirsBefore || putIn->at == keysEnd) {
            const QStringView part = onceInsideAtAnEdge(m_putBack->text, putIn->inserted, !theirsBefore);
            if (!part.isEmpty())
                return Beside{theirsBefore ? m_putBack->at - part.size() : m_putBack->at + m_putBack->text.size(),
                              part.toString()};
        }
        // Their keys right beside this writer's: their Undo of a typing-over
        // inside the stretch puts what they typed over back in their stead.
        // (Keys noted as typed over beside it already hold them.)
        if (putIn->at + putIn->inserted.size() == m_putBack->at && m_putBack->typedBefore.isEmpty())
            m_putBack->typedBefore = putIn->inserted;
        else if (putIn->at == keysEnd && m_putBack->typedAfter.isEmpty())
            m_putBack->typedAfter = putIn->inserted;
        return std::nullopt;
    }
    if (!putIn)
        return std::nullopt;
    // Their text stood right before this writer's keys, or right after.
    const qsizetype theirs = putIn->at < m_putBack->at ? putIn->at : m_putBack->at + m_putBack->text.size();
    return Beside{theirs, putIn->inserted};
}

void PutBackBeside::followOthersRemoval(qsizetype at, qsizetype removed, QStringView inserted,
                                       QStringView removedText, bool local)
{
    std::optional<OthersRemoval> &theirs = m_othersRemoval;
    const bool removal = removed > 0 && inserted.isEmpty() && removedText.size() == removed;
    if (!local && removal) {
        // Right beside what this writer took out or put back, it is about
        // that stretch (their removal of their copy of it, say), which
        // follows it: so are the keys they take out on from there.
        const auto beside = [&](const std::optional<Stretch> &stretch, qsizetype width) {
            return stretch && at <= stretch->at + width && at + removed >= stretch->at;
        };
        const bool aboutMine = beside(m_putBack, m_putBack ? m_putBack->text.size() : 0)
                               || beside(m_removal, m_removal ? m_removal->typed.size() : 0);
        if (theirs && at + removed == theirs->at) {
            theirs->text.prepend(removedText);
            theirs->at = at;
        } else if (theirs && at == theirs->at) {
            theirs->text += removedText;
        } else {
            theirs = OthersRemoval{at, removedText.toString()};
        }
        theirs->aboutMine = theirs->aboutMine || aboutMine;
        return;
    }
    if (!theirs)
        return;
    if (at + removed < theirs->at)
        theirs->at += inserted.size() - removed;
    else if (at <= theirs->at)
        theirs.reset(); // the edit reaches the place
}

void PutBackBeside::followTypedOn(qsizetype at, qsizetype removed, QStringView inserted)
{
    if (!m_typedOn)
        return;
    const qsizetype start = m_typedOn->at;
    const qsizetype end = start + m_typedOn->text.size() + m_typedOn->typedOn.size();
    if (removed == 0 && at == end)
        m_typedOn->typedOn += inserted; // typed on one key after another
    else if (at + removed < start)
        m_typedOn->at += inserted.size() - removed;
    else if (at <= end)
        m_typedOn.reset();
}

std::optional<PutBackBeside::Beside> PutBackBeside::localEdit(qsizetype at, QStringView removed,
                                                              QStringView inserted)
{
    // Taken in by the removal below where it goes on from theirs.
    const std::optional<OthersRemoval> othersRemoval = m_othersRemoval;
    followOthersRemoval(at, removed.size(), inserted, removed, true);
    followTypedOn(at, removed.size(), inserted);
    if (m_removal && !m_removal->typed.isEmpty())
        return typedOverEdit(at, removed, inserted);
    m_keysTaken.reset();
    const bool typingUndone = m_removal && m_removal->typingUndone;
    const std::optional<PutInAtRemoval> putIn = std::exchange(m_putInAtRemoval, std::nullopt);
    // The writer's Undo puts back, after what this copy saw it take out, the
    // first of the keys the other took out right after it before: its
    // window took those out too, not having seen them go (nothing went out
    // here then).
    const QStringView beyond = removed.isEmpty() && m_removal && m_removal->at == at && !m_removal->text.isEmpty()
                                       && inserted.size() > m_removal->text.size()
                                       && inserted.startsWith(m_removal->text)
                                   ? inserted.mid(m_removal->text.size())
                                   : QStringView();
    if (!beyond.isEmpty() && beyond.size() < m_removal->wentOnFrom.size()
        && QStringView(m_removal->wentOnFrom).startsWith(beyond)) {
        m_removal->text += beyond;
        m_removal->wentOnFrom.remove(0, beyond.size());
    }
    const bool putsBack = removed.isEmpty() && !inserted.isEmpty() && m_removal && m_removal->at == at
                          && m_removal->text == inserted;
    // Keys typed or taken out away from this writer's put-back leave it as
    // it was: the room may yet bring another's put-back of the same keys
    // beside it. So do keys typed on right after it (the caret its Undo
    // left) where another's removal ran over it: their put-back may yet
    // come right before it.
    std::optional<Stretch> typedAway;
    const qsizetype putBackEnd = m_putBack ? m_putBack->at + m_putBack->text.size() : 0;
    const bool typedOnAfterOverlap = m_putBack && removed.isEmpty() && at == putBackEnd
                                     && (!m_putBack->takenBefore.isEmpty() || !m_putBack->takenAfter.isEmpty());
    if (m_putBack && !putsBack && removed.isEmpty() != inserted.isEmpty()
        && (at + removed.size() < m_putBack->at || at > putBackEnd || typedOnAfterOverlap)) {
        typedAway = std::move(m_putBack);
        if (at < typedAway->at)
            typedAway->at += inserted.size() - removed.size();
    }
    // So do its own last keys taken out again (Backspace at its end), where
    // nothing others did after it is followed: the rest stays put back, and
    // another's put-back of keys both took out may yet come before it.
    const bool nothingFollowedAfter = m_putBack && m_putBack->takenAfter.isEmpty() && m_putBack->typedAfter.isEmpty()
                                      && m_putBack->takenAfterFurther.isEmpty() && !m_putBack->takenFurtherAfter;
    if (nothingFollowedAfter && !putsBack && inserted.isEmpty() && !removed.isEmpty() && at > m_putBack->at
        && at + removed.size() == m_putBack->at + m_putBack->text.size()) {
        typedAway = std::move(m_putBack);
        typedAway->text.chop(removed.size());
        typedAway->textAfter.clear();
    }
    if (m_putBack && !putsBack && !typedAway && removed.isEmpty() && !inserted.isEmpty() && at == putBackEnd) {
        m_typedOn = std::move(m_putBack);
        m_typedOn->typedOn = inserted.toString();
    }
    m_putBack.reset();
    std::optional<Beside> beside;
    if (putsBack) {
        m_putBack = std::move(*m_removal);
        // Another's text at the place of this writer's keys typed over it,
        // taken out: it lies right after the put-back, or right before.
        if (typingUndone && putIn && (putIn->at == at || putIn->at + putIn->inserted.size() == at)
            && standsOnceInside(m_putBack->text, putIn->inserted))
            beside = Beside{putIn->at == at ? at + inserted.size() : putIn->at, putIn->inserted};
    }
    if (!removed.isEmpty() && inserted.isEmpty()) {
        // Keys taken out one after the other (Backspace, Delete) are one
        // removal, as one Undo puts them back.
        if (m_removal && at + removed.size() == m_removal->at && m_removal->takenBefore.isEmpty()) {
            const QString textAfter = m_removal->textAfter;
            const QString takenAfterFurther = m_removal->takenAfterFurther;
            const QString wentOnFrom = m_removal->wentOnFrom;
            m_removal = Stretch{at, removed.toString() + m_removal->text, {}, m_removal->takenAfter};
            m_removal->textAfter = textAfter;
            m_removal->takenAfterFurther = takenAfterFurther;
            m_removal->wentOnFrom = wentOnFrom;
        }
        else if (m_removal && at == m_removal->at && m_removal->takenAfter.isEmpty()) {
            m_removal->text += removed;
            m_removal->typingUndone = false; // no longer what the keys stood for
        }
        else {
            m_removal = Stretch{at, removed.toString(), {}, {}};
            if (othersRemoval && !othersRemoval->aboutMine && at + removed.size() == othersRemoval->at)
                m_removal->wentOnFrom = othersRemoval->text;
        }
    } else if (!removed.isEmpty()) {
        // A typing-over: what it took out is followed as a removal, this
        // writer's keys standing at its place.
        m_removal = Stretch{at, removed.toString(), {}, {}};
        m_removal->typed = inserted.toString();
    } else if (m_removal && !putsBack && at != m_removal->at) {
        // Text put in away from the place (by the writer's in-app endpoint,
        // which no Undo of the writer's takes back): the next Undo may put
        // the removal back yet.
        if (at < m_removal->at)
            m_removal->at += inserted.size();
    } else {
        m_removal.reset();
    }
    if (typedAway && !m_putBack)
        m_putBack = std::move(typedAway);
    return beside;
}

void PutBackBeside::follow(std::optional<Stretch> &stretch, qsizetype width, qsizetype at, qsizetype removed,
                           QStringView inserted, QStringView removedText, bool theirsReplaced)
{
    if (!stretch)
        return;
    const qsizetype start = stretch->at;
    const qsizetype end = start + width;
    const bool told = removedText.size() == removed;
    // A removal further after it that goes on towards it stays noted; one
    // that reaches it brings what went before it into what it took out.
    const std::optional<Stretch::TakenFurther> further = std::exchange(stretch->takenFurtherAfter, std::nullopt);
    const bool reachesFurther = further && inserted.isEmpty() && at + removed == end + further->gap;
    const QString furtherText = reachesFurther ? further->text : QString();
    // Keys another writer put in right beside it, some taken out again by
    // them (their Undo, Backspace or Delete): nothing of it or beside it.
    const QString putInBefore = std::exchange(stretch->putInBefore, {});
    const QString putInAfter = std::exchange(stretch->putInAfter, {});
    const qsizetype putInFrom = start - putInBefore.size();
    const bool outOfPutInBefore = removed > 0 && inserted.isEmpty() && at >= putInFrom && at + removed <= start
                                  && QStringView(putInBefore).mid(at - putInFrom, removed) == removedText;
    const bool outOfPutInAfter = removed > 0 && inserted.isEmpty() && at >= end
                                 && at + removed <= end + putInAfter.size()
                                 && QStringView(putInAfter).mid(at - end, removed) == removedText;
    // Right after this writer's keys typed on from it is right after it.
    const bool afterTypedOn = !stretch->typedOn.isEmpty() && at == end + stretch->typedOn.size();
    if (removed > 0 && inserted.isEmpty() && told && at > end && !afterTypedOn && !outOfPutInAfter)
        stretch->takenFurtherAfter = Stretch::TakenFurther{at - end, removedText.toString() + furtherText};
    else if (further && at > end + further->gap)
        stretch->takenFurtherAfter = further;
    // What another writer typed over beside it, taken out again by them
    // alone: what they took out is beside it again, nothing else moved.
    const QString typedBefore = std::exchange(stretch->typedBefore, {});
    const QString typedAfter = std::exchange(stretch->typedAfter, {});
    if (!typedBefore.isEmpty() && inserted.isEmpty() && at + removed == start && removedText == typedBefore) {
        stretch->at -= removed;
        return;
    }
    if (!typedAfter.isEmpty() && inserted.isEmpty() && at == end && removedText == typedAfter)
        return;
    if (outOfPutInBefore) {
        stretch->putInBefore = QString(putInBefore).remove(at - putInFrom, removed);
        stretch->at -= removed;
        stretch->putInAfter = putInAfter;
        stretch->typedAfter = typedAfter;
        return;
    }
    if (outOfPutInAfter) {
        stretch->putInAfter = QString(putInAfter).remove(at - end, removed);
        stretch->putInBefore = putInBefore;
        stretch->typedBefore = typedBefore;
        return;
    }
    // This writer's keys standing at the place, or the place alone.
    const bool keysStand = !stretch->typed.isEmpty();
    const bool atThePlace = width == 0 || keysStand;
    // Their keys beside this writer's (or beside its place or its put-back),
    // typed on one after the other.
    if (removed == 0 && !inserted.isEmpty()) {
        if (!typedBefore.isEmpty() && at == start) {
            stretch->typedBefore = typedBefore + inserted.toString();
            stretch->typedAfter = typedAfter;
            stretch->at += inserted.size();
            return;
        }
        if (!typedAfter.isEmpty() && at == end + typedAfter.size()) {
            stretch->typedAfter = typedAfter + inserted.toString();
            stretch->typedBefore = typedBefore;
            return;
        }
    }
    // Their keys beside it typed over by them again: what they put back
    // with Undo next is the keys they replaced.
    if (keysStand && told && !inserted.isEmpty() && !typedBefore.isEmpty() && at + removed == start
        && removedText == typedBefore) {
        stretch->typedBefore = inserted.toString();
        stretch->typedOverBefore = removedText.toString();
        stretch->at = at + inserted.size();
        stretch->typedAfter = typedAfter;
        return;
    }
    if (keysStand && told && !inserted.isEmpty() && !typedAfter.isEmpty() && at == end && removedText == typedAfter) {
        stretch->typedAfter = inserted.toString();
        stretch->typedOverAfter = removedText.toString();
        stretch->typedBefore = typedBefore;
        return;
    }
    // Right after a put-back too, where nothing went from before it: their
    // removal ran on from inside this one (which they had not heard of); or
    // right before it, where nothing went from after it: theirs ran on into
    // this one.
    const bool afterPutBack = width > 0 && at == end && stretch->takenBefore.isEmpty();
    const bool beforePutBack = width > 0 && at + removed == start && stretch->takenAfter.isEmpty();
    if ((atThePlace || afterPutBack || beforePutBack) && removed > 0 && !inserted.isEmpty() && told
        && typedBefore.isEmpty() && typedAfter.isEmpty() && (at + removed == start || at == end)) {
        // Another writer typed over text right beside the place (their
        // removal overlapped this one, which had taken out the rest): their
        // keys stand beside it, what they took out is noted.
        // Their own text put in there and replaced by them went out of no
        // removal of this writer's.
        if (at == end) {
            if (!theirsReplaced)
                stretch->takenAfter += removedText;
            stretch->typedAfter = inserted.toString();
            stretch->typedOverAfter = removedText.toString();
        } else {
            if (!theirsReplaced)
                stretch->takenBefore.prepend(removedText);
            stretch->typedBefore = inserted.toString();
            stretch->typedOverBefore = removedText.toString();
            stretch->at = at + inserted.size();
        }
        stretch->typedOver = true;
        return;
    }
    if (width == 0 && at <= start && at + removed >= start) {
        // An edit that reaches the place: where text was put in there an
        // Undo's text is no longer alone; where text around it went out
        // (another writer's removal that overlapped this one) the place is
        // where that removal was, and what it took out there is noted.
        if (!inserted.isEmpty() || !told) {
            stretch.reset();
            return;
        }
        if (at + removed == start && at < start && !stretch->takenAfter.isEmpty())
            stretch->takenBeforeLater = true;
        stretch->takenBefore.prepend(removedText.first(start - at));
        stretch->takenAfter += removedText.mid(start - at);
        stretch->takenAfterFurther = furtherText;
        stretch->at = at;
        stretch->typedOver = false;
        // What they typed on the other side stands there yet.
        if (at == start)
            stretch->typedBefore = typedBefore;
        if (at + removed == start)
            stretch->typedAfter = typedAfter;
        return;
    }
    if (at + removed <= start) {
        stretch->at += inserted.size() - removed; // before it (text put in at its start too)
        if (at + removed == start && inserted.isEmpty() && told) {
            stretch->takenBefore.prepend(removedText);
            stretch->typedOver = false;
        }
        // What they typed stands before it yet, alone, where this edit was
        // further before.
        if (at + removed < start - typedBefore.size())
            stretch->typedBefore = typedBefore;
        if (at < end)
            stretch->typedAfter = typedAfter;
        if (removed == 0 && at == start)
            stretch->putInBefore = putInBefore + inserted.toString();
        else if (at + removed < start - putInBefore.size())
            stretch->putInBefore = putInBefore;
        stretch->putInAfter = putInAfter;
    } else if (at < end) {
        stretch.reset(); // the edit meets it
    } else {
        if ((at == end || afterTypedOn) && inserted.isEmpty() && told) {
            stretch->takenAfter += removedText;
            stretch->takenAfterFurther = furtherText;
            stretch->typedOver = false;
        }
        if (at > end + typedAfter.size())
            stretch->typedAfter = typedAfter;
        stretch->typedBefore = typedBefore;
        if (removed == 0 && !inserted.isEmpty() && at == end + putInAfter.size())
            stretch->putInAfter = putInAfter + inserted.toString();
        else if (at > end + putInAfter.size())
            stretch->putInAfter = putInAfter;
        stretch->putInBefore = putInBefore;
    }
}

std::optional<PutBackBeside::Beside> PutBackBeside::localEditMadeBeforeHearing(qsizetype at, QStringView removed,
                                                                             QStringView inserted)
{
    if (m_removal && (!m_removal->typed.isEmpty() || m_removal->typingUndone))
        return localEdit(at, removed, inserted);
    const std::optional<PutInAtRemoval> heard = std::exchange(m_putInAtRemoval, std::nullopt);
    if (!heard || !removed.isEmpty() || inserted != heard->removal.text
        || (at != heard->at && at != heard->at + heard->inserted.size())) {
        localEdit(at, removed, inserted);
        return std::nullopt;
    }
    // The removal as it followed the others' edits since, where it still
    // does: keys they typed on beside it are noted there.
    m_putBack = m_removal ? *std::exchange(m_removal, std::nullopt) : heard->removal;
    m_putBack->at = at;
    const Stretch &mine = *m_putBack;
    // Their keys typed on from a typing-over right beside it: no put-back.
    if ((!mine.typedBefore.isEmpty() && mine.typedBefore.endsWith(heard->inserted))
        || (!mine.typedAfter.isEmpty() && mine.typedAfter.startsWith(heard->inserted)))
        return std::nullopt;
    if (!holdsAtAnEdge(heard->inserted, mine.text) && !holdsAtAnEdge(mine.text, heard->inserted)
        && mine.takenBefore.isEmpty() && mine.takenAfter.isEmpty())
        return std::nullopt;
    return Beside{at == heard->at ? heard->at + mine.text.size() : heard->at, heard->inserted};
}

void PutBackBeside::follow(std::optional<PutInAtRemoval> &putIn, qsizetype at, qsizetype removed,
                           QStringView inserted)
{
    if (!putIn)
        return;
    const qsizetype start = putIn->at;
    const qsizetype end = start + putIn->inserted.size();
    if (at > end || (at == end && inserted.isEmpty()))
        return;
    if (at + removed < start || (at + removed == start && inserted.isEmpty())) {
        putIn->at += inserted.size() - removed;
        return;
    }
    if (at == end && removed == 0) {
        putIn->inserted += inserted; // their keys typed on from it, one at a time
        return;
    }
    putIn.reset(); // the edit meets it, or puts text in right before it
}

std::optional<qsizetype> PutBackBeside::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted,
                                                   QStringView removedText, bool besideUnseen)
{
    followOthersRemoval(at, removed, inserted, removedText, false);
    std::optional<qsizetype> copy;
    if (m_putBack && removed == 0 && !inserted.isEmpty()
        && (at == m_putBack->at || at == m_putBack->at + m_putBack->text.size())
        && (holdsAtAnEdge(inserted, m_putBack->text) || holdsAtAnEdge(m_putBack->text, inserted)
            || !m_putBack->takenBefore.isEmpty() || !m_putBack->takenAfter.isEmpty()
            || !m_putBack->wentOnFrom.isEmpty()))
        copy = at;
    // Their text typed over what they took out beside it, replaced (their
    // Undo of that typing-over).
    if (m_putBack && removed > 0 && !inserted.isEmpty() && removedText.size() == removed
        && ((at + removed == m_putBack->at && removedText == m_putBack->typedBefore)
            || (at == m_putBack->at + m_putBack->text.size() && removedText == m_putBack->typedAfter)))
        copy = at;
    // Their text right beside this writer's Undo of its typing-over, which
    // holds it once: their put-back of keys inside what it typed over.
    if (m_putBack && m_putBack->typingUndone && removed == 0
        && (at == m_putBack->at || at == m_putBack->at + m_putBack->text.size())
        && standsOnceInside(m_putBack->text, inserted))
        copy = at;
    // Their removal that ran on from inside this writer's put-back (or into
    // it), and their put-back of it, heard at once: right after this one,
    // what they took out there gives way to the end of this one and that
    // text again (right before it, to that text and the start of this one).
    // Keys they typed and took out right beside it, unseen here, tell a
    // typing-over; otherwise the ids tell who keeps the keys once.
    const bool told = removedText.size() == removed;
    const bool overlapPutBack =
        m_putBack && removed > 0 && told && inserted.size() > removed
        && ((at == m_putBack->at + m_putBack->text.size() && inserted.endsWith(removedText)
             && m_putBack->text.endsWith(inserted.first(inserted.size() - removed)))
            || (at + removed == m_putBack->at && inserted.startsWith(removedText)
                && m_putBack->text.startsWith(inserted.mid(removed))));
    if (overlapPutBack)
        copy = at;
    const bool besideUndoneTyping = m_putBack && m_putBack->typingUndone && removed == 0 && !inserted.isEmpty()
                                    && !copy && m_putBack->typedBefore.isEmpty() && m_putBack->typedAfter.isEmpty();
    const bool before = m_putBack && at == m_putBack->at;
    const bool after = m_putBack && at == m_putBack->at + m_putBack->text.size();
    if (m_putBack)
        follow(m_putBack, m_putBack->text.size(), at, removed, inserted, removedText);
    if (overlapPutBack && m_putBack)
        m_putBack->typedOver = besideUnseen;
    // Their keys right beside this writer's Undo of its typing-over: their
    // Undo of a typing-over inside the stretch puts back what they typed
    // over in their stead.
    if (besideUndoneTyping && m_putBack && (before || after)) {
        if (before)
            m_putBack->typedBefore = inserted.toString();
        else
            m_putBack->typedAfter = inserted.toString();
    }
    // Their text put in where this writer's removal stood, replaced by them
    // in one edit (their Redo of a typing-over whose Undo put it in there):
    // what stands there now is theirs in its stead.
    const bool replacesPutIn = m_putInAtRemoval && removed > 0 && !inserted.isEmpty()
                               && at == m_putInAtRemoval->at && removed == m_putInAtRemoval->inserted.size()
                               && (removedText.size() != removed || removedText == m_putInAtRemoval->inserted);
    if (replacesPutIn)
        m_putInAtRemoval->inserted = inserted.toString();
    else
        follow(m_putInAtRemoval, at, removed, inserted);
    // Text put in where this writer's removal stood (right before or after
    // its keys typed there): its Undo will land right beside it.
    const qsizetype typed = m_removal ? m_removal->typed.size() : 0;
    if (m_removal && removed == 0 && !inserted.isEmpty()
        && (at == m_removal->at || (typed > 0 && at == m_removal->at + typed)))
        m_putInAtRemoval = PutInAtRemoval{*m_removal, at, inserted.toString()};
    follow(m_removal, typed, at, removed, inserted, removedText, replacesPutIn);
    follow(m_keysTaken, 0, at, removed, inserted, removedText);
    if (m_typedOn) {
        follow(m_typedOn, m_typedOn->text.size(), at, removed, inserted, removedText);
        if (m_typedOn && !m_putBack && (!m_typedOn->takenBefore.isEmpty() || !m_typedOn->takenAfter.isEmpty()))
            m_putBack = std::exchange(m_typedOn, std::nullopt);
    }
    return copy;
}

void PutBackBeside::noteSurroundings(qsizetype at, qsizetype removed, QStringView before, QStringView after)
{
    if (!m_removal || removed == 0)
        return;
    // Keys taken out one after the other: what stood before the first of
    // them goes on standing after the whole (Backspace), or what stood
    // before it (Delete).
    if (m_removal->at == at) {
        m_removal->textBefore = before.toString();
        if (m_removal->text.size() == removed)
            m_removal->textAfter = after.toString();
    } else {
        m_removal->textAfter = after.toString();
    }
}

void PutBackBeside::forget()
{
    m_othersRemoval.reset();
    m_keysTaken.reset();
    m_putInAtRemoval.reset();
    m_removal.reset();
    m_putBack.reset();
    m_typedOn.reset();
}

std::vector<PutBackEdit> keepOnce(const PutBackBeside::Stretch &mine, QStringView theirs, bool theirsBefore,
                                  bool mineIsHigher)
{
    const QStringView text(mine.text);
    const qsizetype n = text.size();
    const qsizetype m = theirs.size();
    const qsizetype p = mine.at;
    const std::vector<PutBackEdit> takeOutMine{{p, n, {}}};
    // This writer's Undo of its typing-over, beside the other's Undo of
    // theirs that brought back what this session saw them type over there
    // and, unseen, the end of this writer's stretch (they had not heard of
    // this writer's typing-over then): the rest of this writer's stretch
    // goes right before their copy of its end.
    const QString &seen = theirsBefore ? mine.typedOverBefore : mine.typedOverAfter;
    const QStringView end = theirs.mid(std::min(seen.size(), m));
    if (mine.typingUndone && !seen.isEmpty() && theirs.startsWith(seen) && !end.isEmpty() && end.size() < n
        && text.endsWith(end)) {
        const qsizetype theirsAt = theirsBefore ? p - m : p;
        return {{p, n, {}}, {theirsAt + seen.size(), 0, text.first(n - end.size()).toString()}};
    }
    // The other's Undo of their typing-over holds all of this writer's put-back
    // inside it: their session, whose Undo that is, keeps the keys once (its
    // own keys go around this copy).
    if (!seen.isEmpty() && (theirsBefore ? theirs.startsWith(seen) : theirs.endsWith(seen))
        && standsOnceInside(theirs, text))
        return {};
    if (mine.typingUndone && mine.takenBefore.isEmpty() && mine.takenAfter.isEmpty()) {
        // This writer's Undo of its typing-over put back keys the other took
        // out of the stretch and put back meanwhile: only this session knows
        // of the overlap. Its own keys go around the other's copy of them.
        const qsizetype inside = text.indexOf(theirs);
        if (!standsOnceInside(text, theirs))
            return {};
        const qsizetype theirsAt = theirsBefore ? p - m : p;
        std::vector<PutBackEdit> edits = takeOutMine;
        if (inside + m < n)
            edits.push_back({theirsAt + m, 0, text.mid(inside + m).toString()});
        if (inside > 0)
            edits.push_back({theirsAt, 0, text.first(inside).toString()});
        return edits;
    }
    if (theirs == text) // one removal undone twice
        return mineIsHigher ? takeOutMine : std::vector<PutBackEdit>{};
    // Nothing seen going beside it since, their put-back ends with what
    // they took out right after it before: their removal went on into this
    // one unseen, as one that this session saw beside it.
    if (mine.takenBefore.isEmpty() && mine.takenAfter.isEmpty() && !mine.wentOnFrom.isEmpty()
        && m > mine.wentOnFrom.size() && theirs.endsWith(mine.wentOnFrom)) {
        PutBackBeside::Stretch wentOn = mine;
        wentOn.takenAfter = std::exchange(wentOn.wentOnFrom, {});
        return keepOnce(wentOn, theirs, theirsBefore, mineIsHigher);
    }
    const QStringView before(mine.takenBefore);
    // What they took out further on goes with what they took out right
    // after it where their put-back holds both.
    const QString nearAndFurther = mine.takenAfter + mine.takenAfterFurther;
    const bool furtherPutBack = !mine.takenAfterFurther.isEmpty() && m > before.size() + nearAndFurther.size()
                                && theirs.endsWith(nearAndFurther);
    const QStringView after = furtherPutBack ? QStringView(nearAndFurther) : QStringView(mine.takenAfter);
    // The other's removal: what it took out beside this one, around the
    // keys both took out.
    qsizetype k = m - before.size() - after.size();
    // Past what they took out right after this one, their put-back may hold
    // keys they took out further on before this removal, in the same step
    // of their history (Backspaces): heard go apart from it. The shared keys
    // then come before what they took out right after it, and end this copy
    // (on whichever side of it their copy went in).
    if (before.isEmpty() && !after.isEmpty() && !theirs.endsWith(after)) {
        const qsizetype found = theirs.indexOf(after);
        if (found > 0 && text.endsWith(theirs.first(found)))
            k = found;
    }
    if (k <= 0 || !theirs.startsWith(before) || !theirs.mid(before.size() + k).startsWith(after))
        return {};
    const QStringView shared = theirs.mid(before.size(), k);
    if (before.isEmpty() && after.isEmpty()) {
        // Nothing was seen going beside this removal: where the other's
        // copy holds all of this one at an edge, that removal held this one
        // (its keys beyond it went out before this removal), and this copy
        // goes; otherwise this removal held all of the other's.
        if (holdsAtAnEdge(theirs, text))
            return takeOutMine;
        return {};
    }
    if (shared == text)
        return takeOutMine; // the other's removal held all of this one
    if (!before.isEmpty() && !after.isEmpty()) {
        // The other's removal ran over this one from before it to after it
        // and shares only its start: they had heard the rest go first (the
        // keys a Backspace takes out first), and their session saw nothing
        // beside theirs. This one changes its copy whatever the ids: the
        // rest goes into theirs right after the shared keys.
        const qsizetype theirsAt = theirsBefore ? p - m : p;
        if (text.startsWith(shared))
            return {{p, n, {}}, {theirsAt + before.size() + k, 0, text.mid(k).toString()}};
        // Sharing only its end, their removal went on before it after
        // hearing the rest go (a Backspace further back, one step of their
        // history with the first): the rest goes into theirs right before
        // the shared keys.
        if (mine.takenBeforeLater && text.endsWith(shared))
            return {{p, n, {}}, {theirsAt + before.size(), 0, text.first(n - k).toString()}};
        return {};
    }
    // The shared keys lie inside this copy, with keys of this one on both
    // sides: the other's removal took them out before this one did, and
    // what it took out beside this one went apart from them, so their
    // session followed no one removal of theirs. This one changes its copy
    // whatever the ids: its other keys go around the other's copy of them.
    const qsizetype inside = text.indexOf(shared);
    const bool atEdge = before.isEmpty() ? text.endsWith(shared) : text.startsWith(shared);
    if (!atEdge) {
        if (inside <= 0 || inside + k >= n)
            return {};
        const qsizetype sharedAt = (theirsBefore ? p - m : p) + before.size();
        return {{p, n, {}},
                {sharedAt + k, 0, text.mid(inside + k).toString()},
                {sharedAt, 0, text.first(inside).toString()}};
    }
    // This writer typed over what it took out and the other's removal,
    // which overlapped it on either side, took theirs out alone: their
    // session keeps the keys once, having seen this writer's typing-over
    // beside theirs (or the keys typed and taken out with it).
    if (mine.typingUndone && !mine.typedOver)
        return {};
    if (!mineIsHigher && !mine.typedOver)
        return {};
    if (!before.isEmpty()) {
        // This removal went on from inside the other's: the shared keys end
        // theirs and begin mine, and the rest of mine comes after theirs.
        if (!text.startsWith(shared))
            return {};
        if (theirsBefore)
            return {{p, k, {}}};
        return {{p + n + m, 0, text.mid(k).toString()}, {p, n, {}}};
    }
    // This removal ran on into the other's: the shared keys end mine and
    // begin theirs, and the rest of mine comes before theirs.
    if (!text.endsWith(shared))
        return {};
    if (!theirsBefore)
        return {{p + n - k, k, {}}};
    return {{p, n, {}}, {p - m, 0, text.first(n - k).toString()}};
}

std::vector<PutBackEdit> keepPartOnce(const PutBackBeside::Stretch &mine, QStringView text,
                                      const std::function<bool(qsizetype at, qsizetype size)> &othersAt)
{
    // A few characters of each side tell the place; a long put-back is
    // left alone (every part of it is looked for).
    constexpr qsizetype sideWidth = 4;
    constexpr qsizetype longest = 32;
    const QStringView keys(mine.text);
    const qsizetype n = keys.size();
    if (n < 2 || n > longest || mine.textBefore.isEmpty() || mine.textAfter.isEmpty())
        return {};
    const QString before = QStringView(mine.textBefore).last(std::min(sideWidth, mine.textBefore.size())).toString();
    const QString after = QStringView(mine.textAfter).first(std::min(sideWidth, mine.textAfter.size())).toString();
    const qsizetype p = mine.at;
    for (qsizetype k = n - 1; k > 0; --k) {
        for (qsizetype i = 0; i + k <= n; ++i) {
            const QString pattern = before + keys.mid(i, k).toString() + after;
            const qsizetype found = text.indexOf(pattern);
            if (found < 0)
                continue;
            const qsizetype q = found + before.size();
            if (text.indexOf(pattern, found + 1) >= 0 || (q < p + n && q + k > p) || !othersAt(q, k))
                return {};
            const qsizetype theirs = q > p ? q - n : q;
            std::vector<PutBackEdit> edits{{p, n, {}}};
            if (i + k < n)
                edits.push_back({theirs + k, 0, keys.mid(i + k).toString()});
            if (i > 0)
                edits.push_back({theirs, 0, keys.first(i).toString()});
            return edits;
        }
    }
    return {};
}

} // namespace velto
