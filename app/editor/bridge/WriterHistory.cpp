#include "app/editor/bridge/WriterHistory.h"

#include <algorithm>
#include <utility>

namespace velto {

namespace {

using TrackedMarks::Mark;

bool sameStamp(const Mark &a, const Mark &b)
{
    return a.deletion == b.deletion && a.author == b.author;
}

// Appends a mark, joined to the last one when they touch with one stamp.
void addMark(QList<Mark> &marks, const Mark &mark)
{
    if (mark.range.length <= 0)
        return;
    if (!marks.isEmpty() && marks.last().range.end() == mark.range.location && sameStamp(marks.last(), mark)) {
        marks.last().range.length += mark.range.length;
        return;
    }
    marks.append(mark);
}

bool holdsBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(QChar(QChar::ParagraphSeparator));
}

// Blanks read the same typed anew: a word taken out and typed again with a
// blank after it is no sign of that blank coming back.
bool tellsApart(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// Grows across every history of the program (one thread: the window's).
qint64 lastSerial = 0;

} // namespace

bool BufferContent::operator==(const BufferContent &other) const
{
    if (text != other.text || marks.size() != other.marks.size())
        return false;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (marks.at(i).range != other.marks.at(i).range || !sameStamp(marks.at(i), other.marks.at(i)))
            return false;
    }
    return true;
}

BufferContent BufferContent::mid(qint64 from, qint64 to) const
{
    BufferContent part;
    from = std::clamp<qint64>(from, 0, text.size());
    to = std::clamp<qint64>(to, from, text.size());
    part.text = text.mid(from, to - from);
    for (const Mark &mark : marks) {
        const qint64 start = std::max(from, mark.range.location);
        const qint64 end = std::min(to, mark.range.end());
        if (end > start)
            addMark(part.marks, {TextRange(start - from, end - start), mark.deletion, mark.author});
    }
    return part;
}

void BufferContent::append(const BufferContent &more)
{
    const qint64 shift = text.size();
    for (const Mark &mark : more.marks)
        addMark(marks, {TextRange(mark.range.location + shift, mark.range.length), mark.deletion, mark.author});
    text += more.text;
}

void WriterHistory::compose(Step &step, const Change &change)
{
    QList<Place> &places = step.places;
    const qint64 start = change.at;
    const qint64 end = change.at + change.before.length();
    const qint64 delta = change.after.length() - change.before.length();
    const auto placeEnd = [](const Place &place) { return place.at + place.here.length(); };
    // The places the change meets or touches: one after the other.
    qsizetype first = 0;
    while (first < places.size() && placeEnd(places.at(first)) < start)
        ++first;
    qsizetype last = first;
    while (last < places.size() && places.at(last).at <= end)
        ++last;
    if (first == last) {
        places.insert(first, Place{change.at, change.after, change.before});
        for (qsizetype i = first + 1; i < places.size(); ++i)
            places[i].at += delta;
        return;
    }
    const Place &head = places.at(first);
    const Place &tail = places.at(last - 1);
    const qint64 from = std::min(head.at, start);
    const qint64 to = std::max(placeEnd(tail), end);
    Place joined{from, {}, {}};
    if (head.at < start)
        joined.here.append(head.here.mid(0, start - head.at));
    joined.here.append(change.after);
    if (placeEnd(tail) > end)
        joined.here.append(tail.here.mid(end - tail.at, tail.here.length()));
    // What stood there before: the places' own earlier contents, and the
    // text between them as the change found it.
    qint64 at = from;
    for (qsizetype i = first; i < last; ++i) {
        const Place &place = places.at(i);
        if (place.at > at)
            joined.there.append(change.before.mid(at - start, place.at - start));
        joined.there.append(place.there);
        at = placeEnd(place);
    }
    if (at < to)
        joined.there.append(change.before.mid(at - start, to - start));
    places.erase(places.begin() + first, places.begin() + last);
    if (!(joined.here == joined.there))
        places.insert(first++, std::move(joined));
    for (qsizetype i = first; i < places.size(); ++i)
        places[i].at += delta;
}

bool WriterHistory::takeInPutBack(Step &step, const Touch &touch)
{
    if (touch.marksOnly || (touch.removed > 0) == (touch.inserted > 0))
        return false;
    const qint64 touchEnd = touch.at + touch.removed;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        Place &place = step.places[i];
        const qint64 start = place.at;
        const qint64 end = place.at + place.here.length();
        if (start > touch.at)
            return false;
        if (end < touch.at)
            continue;
        const QStringView there(place.there.text);
        const qint64 head = place.headBack;
        const qint64 tail = place.tailBack;
        if (touch.inserted > 0) {
            // The characters still missing are those between the head and
            // the tail of `there`: the text must be the next of them on the
            // side it went in at.
            const QStringView text(touch.text);
            const qint64 length = text.size();
            if (length > there.size() - head - tail)
                return false;
            const QStringView hereHead = QStringView(place.here.text).first(head);
            const QStringView hereTail = QStringView(place.here.text).last(tail);
            const QStringView headAfter = there.first(length + head);
            const QStringView tailAfter = there.last(length + tail);
            qint64 at = -1;
            if (touch.at == start && headAfter.startsWith(text) && headAfter.endsWith(hereHead)) {
                at = 0;
                place.headBack += length;
            } else if (head > 0 && touch.at == start + head && there.mid(head, length) == text) {
                at = head;
                place.headBack += length;
            } else if (touch.at == end && tailAfter.endsWith(text) && tailAfter.startsWith(hereTail)) {
                at = place.here.length();
                place.tailBack += length;
            } else if (tail > 0 && touch.at == end - tail && there.mid(there.size() - tail - length, length) == text) {
                at = place.here.length() - tail;
                place.tailBack += length;
            } else {
                return false;
            }
            BufferContent here = place.here.mid(0, at);
            here.append(BufferContent{touch.text, {}});
            here.append(place.here.mid(at, place.here.length()));
            place.here = std::move(here);
            place.forgetOut();
        } else {
            // The other hand takes out again what it put back: the end of
            // the head, the start of the tail; Undo puts it back then.
            if (touch.at < start || touchEnd > end)
                return false;
            if (head > 0 && touchEnd == start + head)
                place.headBack -= touch.removed;
            else if (tail > 0 && touch.at == end - tail)
                place.tailBack -= touch.removed;
            else
                return false;
            BufferContent here = place.here.mid(0, touch.at - start);
            here.append(place.here.mid(touchEnd - start, place.here.length()));
            place.here = std::move(here);
            place.forgetOut();
        }
        for (qsizetype k = i + 1; k < step.places.size(); ++k)
            step.places[k].at += touch.inserted - touch.removed;
        return true;
    }
    return false;
}

bool WriterHistory::takeInPieceBack(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted == 0)
        return false;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        const Place &place = step.places.at(i);
        // Where the writer typed over what went out, their keys come back
        // beside the writer's: those stay on the side they stand.
        const qint64 keys = place.here.length();
        const bool afterKeys = keys > 0 && touch.at == place.at + keys;
        if ((place.at != touch.at && !afterKeys) || place.headBack > 0 || place.tailBack > 0)
            continue;
        if (keys > 0 && !tellsApart(touch.text))
            return false;
        // Keys at its start or its end are a head or a tail put back
        // (takeInPutBack), not this.
        const BufferContent &there = place.there;
        const qsizetype from = there.text.indexOf(touch.text);
        if (from <= 0 || from + touch.inserted >= there.length())
            return false;
        const BufferContent keysBefore = afterKeys ? place.here : BufferContent{};
        const Place before{place.at, keysBefore, there.mid(0, from)};
        Place after{place.at + keysBefore.length() + touch.inserted, afterKeys ? BufferContent{} : place.here,
                    there.mid(from + touch.inserted, there.length())};
        after.afterPiece = true;
        step.places[i] = before;
        step.places.insert(i + 1, after);
        for (qsizetype k = i + 2; k < step.places.size(); ++k)
            step.places[k].at += touch.inserted;
        return true;
    }
    return false;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInPieceBackPastTheirs(Step &step, const Touch &touch,
                                                                             bool inPlaceOfTheirKeys)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted == 0 || !tellsApart(touch.text))
        return std::nullopt;
    qint64 offset = 0;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        const Place &place = step.places.at(i);
        const qint64 keys = place.here.length();
        const QString gap = place.besideKeys;
        if (keys == 0 || touch.at != place.at + keys + gap.size() || place.headBack > 0 || place.tailBack > 0) {
            offset += place.there.length() - keys;
            continue;
        }
        // A piece from the middle, or the end past their text (one from the
        // start would stand after the writer's keys, out of its order; the
        // end right after them is a tail put back, takeInPutBack's), that a
        // review mark of its own covered: a suggestion's words, say, their
        // Undo of its rejection puts back. Their keys typed on from their
        // text read as letters of it often; those are written twice, never
        // dropped.
        const BufferContent &there = place.there;
        const qsizetype from = there.text.indexOf(touch.text);
        const qint64 last = gap.isEmpty() ? there.length() - 1 : there.length();
        if (from <= 0 || from + touch.inserted > last
            || (!inPlaceOfTheirKeys && std::none_of(there.marks.cbegin(), there.marks.cend(), [&](const Mark &mark) {
                   return mark.range == TextRange(from, touch.inserted);
               })))
            return std::nullopt;
        // On the step's other side their text stood right after all of
        // what the writer took out: now it stands before the piece. With
        // none of theirs there, that side is as it was.
        const qint64 thereAt = place.at + offset + from;
        const qint64 moved = there.length() - from + gap.size();
        const QString rest = there.text.mid(from + touch.inserted);
        const Touch otherSide = gap.isEmpty() ? Touch{}
                                              : Touch{thereAt, moved, moved, false, gap + touch.text + rest,
                                                      there.text.mid(from) + gap};
        const Place before{place.at, place.here, there.mid(0, from)};
        Place after{touch.at + touch.inserted, {}, there.mid(from + touch.inserted, there.length())};
        after.afterPiece = true;
        step.places[i] = before;
        if (after.there.length() > 0)
            step.places.insert(i + 1, after);
        for (qsizetype k = i + (after.there.length() > 0 ? 2 : 1); k < step.places.size(); ++k)
            step.places[k].at += touch.inserted;
        if (step.thereSelection && !otherSide.changesNothing())
            step.thereSelection = BufferEdits::selection(*step.thereSelection, otherSide.at, otherSide.removed,
                                                         otherSide.inserted, BufferEdits::Caret::staysBefore);
        return otherSide;
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInReturn(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted == 0)
        return std::nullopt;
    const QString &text = touch.text;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        const Place &place = step.places.at(i);
        const qint64 end = place.at + place.here.length();
        const QString &outBefore = place.outBefore;
        const QString &outAfter = place.outAfter;
        // Where text they typed over it stands there yet, it is no return
        // beside the place until that goes.
        const bool before = touch.at == place.at && !outBefore.isEmpty() && place.inBefore.isEmpty()
                            && text.size() > outBefore.size() && text.startsWith(outBefore);
        const bool after = !before && touch.at == end && !outAfter.isEmpty() && place.inAfter.isEmpty()
                           && place.gapAfter.isEmpty() && text.size() > outAfter.size() && text.endsWith(outAfter);
        if (!before && !after)
            continue;
        const QString out = before ? outBefore : outAfter;
        const QString back = before ? text.mid(out.size()) : text.first(text.size() - out.size());
        if (!tellsApart(out) || !tellsApart(back))
            return std::nullopt;
        Step trial = step;
        trial.places[i].forgetOut();
        const qint64 outAt = before ? touch.at : touch.at + back.size();
        const Touch outside{outAt, 0, out.size(), false, out, {}};
        const Touch putBack{before ? touch.at + out.size() : touch.at, 0, back.size(), false, back, {}};
        std::optional<Touch> there;
        if (before) {
            // What went out before the place comes back before it.
            there = moveThrough(trial, outside, BufferEdits::Caret::follows);
            if (!there || !(takeInPutBack(trial, putBack) || takeInPieceBack(trial, putBack)))
                return std::nullopt;
        } else {
            if (!takeInPutBack(trial, putBack) && !takeInPieceBack(trial, putBack))
                return std::nullopt;
            there = moveThrough(trial, outside, BufferEdits::Caret::staysBefore);
            if (!there)
                return std::nullopt;
        }
        step = std::move(trial);
        return there;
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInHeldReturn(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted == 0)
        return std::nullopt;
    const QString &text = touch.text;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        const Place &place = step.places.at(i);
        if (place.at != touch.at || place.here.length() > 0)
            continue;
        const QString &missing = place.there.text;
        if (missing.isEmpty() || text.size() <= missing.size()
            || std::none_of(missing.cbegin(), missing.cend(), [](QChar c) { return !c.isSpace(); }))
            return std::nullopt;
        const bool first = text.startsWith(missing);
        if (!first && !text.endsWith(missing))
            return std::nullopt;
        const QString rest = first ? text.mid(missing.size()) : text.first(text.size() - missing.size());
        Step trial = step;
        const Touch putBack{first ? touch.at : touch.at + rest.size(), 0, missing.size(), false, missing, {}};
        std::optional<Touch> there;
        if (first) {
            if (!takeInPutBack(trial, putBack))
                return std::nullopt;
            there = moveThrough(trial, Touch{touch.at + missing.size(), 0, rest.size(), false, rest, {}},
                                BufferEdits::Caret::staysBefore);
        } else {
            there = moveThrough(trial, Touch{touch.at, 0, rest.size(), false, rest, {}}, BufferEdits::Caret::follows);
            if (there && !takeInPutBack(trial, putBack))
                return std::nullopt;
        }
        if (!there)
            return std::nullopt;
        step = std::move(trial);
        return there;
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInHeldReplacement(Step &step, const Touch &touch,
                                                                        BufferEdits::Caret caret)
{
    if (touch.marksOnly || touch.removed == 0 || touch.inserted == 0)
        return std::nullopt;
    Step trial = step;
    const std::optional<Touch> removal =
        transform(trial, Touch{touch.at, touch.removed, 0, false, {}, touch.removedText}, caret);
    if (!removal || removal->inserted > 0)
        return std::nullopt;
    const auto place = std::find_if(trial.places.cbegin(), trial.places.cend(), [&](const Place &each) {
        return each.at == touch.at && each.here.length() == 0;
    });
    if (place == trial.places.cend())
        return std::nullopt;
    const QString missing = place->there.text;
    const std::optional<Touch> rest =
        takeInHeldReturn(trial, Touch{touch.at, 0, touch.inserted, false, touch.text, {}});
    if (!rest || rest->removed > 0)
        return std::nullopt;
    // On the step's other side the two are one replacement: what the
    // removal took out, up to where the rest went in.
    Touch there{std::min(removal->at, rest->at), 0, 0, false, {}, {}};
    if (rest->at == removal->at) {
        there.removed = removal->removed;
        there.inserted = rest->inserted;
        there.text = rest->text;
    } else if (rest->at == removal->at + missing.size()) {
        there.removed = removal->removed + missing.size();
        there.inserted = missing.size() + rest->inserted;
        there.text = missing + rest->text;
    } else if (removal->at == rest->at + missing.size()) {
        there.removed = missing.size() + removal->removed;
        there.inserted = rest->inserted + missing.size();
        there.text = rest->text + missing;
    } else {
        return std::nullopt;
    }
    step = std::move(trial);
    return there;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInTailBackAndMore(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted < 2)
        return std::nullopt;
    const QStringView text(touch.text);
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        const Place &place = step.places.at(i);
        if (place.here.length() == 0 || place.tailBack > 0 || touch.at != place.at + place.here.length())
            continue;
        // Only where they took text out right after the place, and that
        // text comes back right after the writer's keys.
        const QString &out = place.outAfter;
        if (out.isEmpty())
            return std::nullopt;
        const QStringView there(place.there.text);
        qint64 back = std::min<qint64>(there.size() - place.headBack, text.size() - out.size());
        while (back > 0 && (there.last(back) != text.first(back) || !text.mid(back).startsWith(out)))
            --back;
        if (back <= 0 || !tellsApart(there.last(back)))
            return std::nullopt;
        const qint64 more = text.size() - back;
        Step trial = step;
        if (!takeInPutBack(trial, Touch{touch.at, 0, back, false, text.first(back).toString(), {}}))
            return std::nullopt;
        const Touch theirs{touch.at + back, 0, more, false, text.last(more).toString(), {}};
        std::optional<Touch> rest = moveThrough(trial, theirs, BufferEdits::Caret::staysBefore);
        if (rest)
            step = std::move(trial);
        return rest;
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::transform(Step &step, const Touch &touch, BufferEdits::Caret caret)
{
    // Their text beside the writer's keys is followed by moveThrough alone:
    // any other taking-in changes what stands there.
    const auto besideForgotten = [&step](std::optional<Touch> there) {
        for (Place &place : step.places)
            place.besideKeys.clear();
        return there;
    };
    if (!touch.marksOnly && touch.removed > 0 && touch.inserted > 0
        && std::any_of(step.places.cbegin(), step.places.cend(), [&](const Place &place) {
               return place.there.length() - place.headBack - place.tailBack >= touch.inserted;
           })) {
        // A replacement whose text goes in at a place as characters the
        // writer took out there: its removal, then that text put back (a
        // piece from its middle too: their Undo of keys they typed over
        // it before the writer took the rest out around it).
        Step trial = step;
        const std::optional<Touch> removal =
            transform(trial, Touch{touch.at, touch.removed, 0, false, {}, touch.removedText}, caret);
        const Touch putIn{touch.at, 0, touch.inserted, false, touch.text, {}};
        if (removal && (takeInPutBack(trial, putIn) || takeInPieceBack(trial, putIn))) {
            step = std::move(trial);
            return besideForgotten(removal);
        }
        // Their keys stood past text a third hand put in right after the
        // writer's (a comment's marks there): the piece comes back past
        // that text, which stays where it is.
        if (removal && removal->inserted == 0) {
            for (qsizetype i = 0; i < step.places.size(); ++i) {
                const Place &place = step.places.at(i);
                const qint64 end = place.at + place.here.length();
                const QString &beside = place.besideKeys;
                if (place.here.length() == 0 || touch.at <= end
                    || touch.at + touch.removed != end + qint64(beside.size()))
                    continue;
                trial.places[i].besideKeys = beside.first(touch.at - end);
                const std::optional<Touch> back = takeInPieceBackPastTheirs(trial, putIn, true);
                if (!back || back->at + back->removed != removal->at)
                    break;
                // On the step's other side their keys went with the text
                // that moved past the piece: one replacement.
                const bool known = removal->removedText.size() == removal->removed
                                   && back->removedText.size() == back->removed;
                step = std::move(trial);
                return besideForgotten(Touch{back->at, back->removed + removal->removed, back->inserted, false,
                                             back->text, known ? back->removedText + removal->removedText : QString()});
            }
        }
    }
    if (std::optional<Touch> there = takeInReturnPastGap(step, touch))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInPieceBackPastTheirs(step, touch, false))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInTypedOverReturn(step, touch, caret))
        return besideForgotten(there);
    if (takeInPutBack(step, touch))
        return besideForgotten(Touch{});
    if (std::optional<Touch> there = takeInReturn(step, touch))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInHeldReturn(step, touch))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInTailBackAndMore(step, touch))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInSpanningReturn(step, touch))
        return besideForgotten(there);
    if (std::optional<Touch> there = takeInHeldReplacement(step, touch, caret))
        return besideForgotten(there);
    return moveThrough(step, touch, caret);
}

std::optional<WriterHistory::Touch> WriterHistory::takeInSpanningReturn(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.removed > 0 || touch.inserted == 0)
        return std::nullopt;
    qint64 offset = 0;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        Place &place = step.places[i];
        const qint64 end = place.at + place.here.length();
        if ((touch.at == place.at || touch.at == end) && place.headBack == 0 && place.tailBack == 0
            && !place.outBefore.isEmpty() && !place.outAfter.isEmpty() && place.inBefore.isEmpty()
            && place.inAfter.isEmpty() && place.gapAfter.isEmpty()
            && touch.text == place.outBefore + place.there.text + place.outAfter) {
            // Their Undo of a removal of text on both sides of the writer's
            // keys (or of the place where the writer took text out), which
            // held what the writer took out: that is back there with
            // theirs, and Undo only takes the writer's keys out, if any.
            // On the step's other side their text stands instead of what
            // the writer took out.
            const qint64 thereAt = place.at + offset;
            const QString replaced = place.there.text;
            if (touch.at == place.at)
                place.at += touch.inserted;
            place.there = BufferContent{};
            place.forgetOut();
            for (qsizetype k = i + 1; k < step.places.size(); ++k)
                step.places[k].at += touch.inserted;
            return Touch{thereAt, replaced.size(), touch.inserted, false, touch.text, replaced};
        }
        if (end <= touch.at)
            offset += place.there.length() - place.here.length();
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::takeInTypedOverReturn(Step &step, const Touch &touch,
                                                                         BufferEdits::Caret caret)
{
    if (touch.marksOnly || touch.removed == 0 || touch.inserted == 0 || touch.removedText.size() != touch.removed)
        return std::nullopt;
    const qint64 touchEnd = touch.at + touch.removed;
    if (std::none_of(step.places.cbegin(), step.places.cend(), [&](const Place &place) {
            return (touchEnd == place.at && place.inBefore == touch.removedText)
                   || (touch.at == place.at + place.here.length() && place.gapAfter.isEmpty()
                   && place.inAfter == touch.removedText);
        }))
        return std::nullopt;
    // Its removal, then what went out coming back with the writer's
    // characters at its edge.
    Step trial = step;
    const std::optional<Touch> removal =
        moveThrough(trial, Touch{touch.at, touch.removed, 0, false, {}, touch.removedText}, caret);
    if (!removal)
        return std::nullopt;
    const std::optional<Touch> back = takeInReturn(trial, Touch{touch.at, 0, touch.inserted, false, touch.text, {}});
    if (!back || back->at != removal->at)
        return std::nullopt;
    step = std::move(trial);
    return Touch{removal->at, removal->removed, back->inserted, false, back->text, removal->removedText};
}

std::optional<WriterHistory::Touch> WriterHistory::takeInReturnPastGap(Step &step, const Touch &touch)
{
    if (touch.marksOnly || touch.inserted == 0)
        return std::nullopt;
    qint64 offset = 0;
    for (qsizetype i = 0; i < step.places.size(); ++i) {
        Place &place = step.places[i];
        const qint64 end = place.at + place.here.length();
        if (place.gapAfter.isEmpty() || touch.at != end + place.gapAfter.size()) {
            offset += place.there.length() - place.here.length();
            continue;
        }
        const QString &out = place.outAfter;
        const QString &in = place.inAfter;
        // Their keys typed over what went out taken out by the same edit,
        // or gone before it.
        const bool keysGo = touch.removed > 0 ? !in.isEmpty() && touch.removedText == in : in.isEmpty();
        const QString &text = touch.text;
        if (!keysGo || out.isEmpty() || text.size() <= out.size() || !text.endsWith(out))
            return std::nullopt;
        const QString back = text.first(text.size() - out.size());
        const QString &there = place.there.text;
        // Something of what the writer took out is still missing after
        // them: there is a rest for Undo to write.
        if (!tellsApart(out) || !tellsApart(back) || place.tailBack > 0
            || back.size() >= there.size() - place.headBack || !there.endsWith(back))
            return std::nullopt;
        // On the step's other side their characters stood at the end of
        // what the writer took out, before the text at the place: now they
        // stand past it, with what went out.
        const qint64 thereLength = place.there.length();
        const QString gap = place.gapAfter;
        const Touch moved{place.at + offset + thereLength - back.size(),
                          back.size() + gap.size() + touch.removed,
                          gap.size() + text.size(),
                          false,
                          gap + text,
                          back + gap + touch.removedText};
        place.there = place.there.mid(0, thereLength - back.size());
        place.forgetOut();
        for (qsizetype k = i + 1; k < step.places.size(); ++k)
            step.places[k].at += touch.inserted - touch.removed;
        if (step.thereSelection)
            step.thereSelection = BufferEdits::selection(*step.thereSelection, moved.at, moved.removed, moved.inserted,
                                                         BufferEdits::Caret::staysBefore);
        return moved;
    }
    return std::nullopt;
}

std::optional<WriterHistory::Touch> WriterHistory::moveThrough(Step &step, const Touch &touch, BufferEdits::Caret caret)
{
    const qint64 touchEnd = touch.at + touch.removed;
    // First whether it meets a place at all: a step that cannot be taken
    // back keeps nothing.
    for (const Place &place : std::as_const(step.places)) {
        const qint64 start = place.at;
        const qint64 end = place.at + place.here.length();
        if (start < end) {
            if (touch.removed > 0 && touch.at < end && touchEnd > start)
                return std::nullopt;
            if (!touch.marksOnly && touch.inserted > 0 && touch.at > start && touch.at < end)
                return std::nullopt;
            // Keys typed on from characters put back that read otherwise
            // than what is still missing there: what Undo would write
            // would land between them and the text they go on from.
            const bool putBackOnly = place.here.length() == place.headBack + place.tailBack;
            if (!touch.marksOnly && touch.inserted > 0 && putBackOnly && touch.at == start + place.headBack
                && place.there.length() > place.here.length())
                return std::nullopt;
        } else if (touch.removed > 0 && touch.at < start && touchEnd > start) {
            return std::nullopt;
        }
    }
    const bool removalKnown = !touch.marksOnly && touch.removed > 0 && touch.removedText.size() == touch.removed;
    qint64 offset = 0;
    for (Place &place : step.places) {
        const qint64 end = place.at + place.here.length();
        const bool follows =
            caret == BufferEdits::Caret::follows && touch.inserted > 0 && touch.removed == 0 && !place.afterPiece;
        // Their text right after the writer's keys grows by what goes in
        // inside it or at its edges; anything else there ends it.
        const qint64 besideEnd = end + place.besideKeys.size();
        if (!touch.marksOnly && place.here.length() > 0 && touch.at >= end && touch.at <= besideEnd) {
            if (touch.removed == 0 && touch.inserted > 0)
                place.besideKeys.insert(touch.at - end, touch.text);
            else
                place.besideKeys.clear();
        } else if (!touch.marksOnly && touch.at < besideEnd && touchEnd > end) {
            place.besideKeys.clear();
        }
        // Their keys typed on from those they typed over what went out
        // beside the place (a burst goes in key by key): what went out is
        // still the last change there, typed over by all of them.
        const bool typesOnBefore = !place.inBefore.isEmpty() && touch.removed == 0 && touch.inserted > 0
                                   && touch.at == place.at && (place.here.length() > 0 || follows);
        const bool typesOnAfter = !place.inAfter.isEmpty() && place.gapAfter.isEmpty() && touch.removed == 0
                                  && touch.inserted > 0 && touch.at == end + place.inAfter.size();
        // Text put in right at the place that stays after it (a comment
        // there) stands between it and what went out after it; put in
        // before an empty place, it leaves that side as it was.
        const bool putInAt = !touch.marksOnly && touch.removed == 0 && touch.inserted > 0 && !place.outAfter.isEmpty();
        const bool widensGap = putInAt && touch.at == end && (place.here.length() > 0 || !follows);
        const bool goesBefore = putInAt && place.here.length() == 0 && follows && touch.at == place.at;
        const qint64 gapEnd = end + place.gapAfter.size();
        if (typesOnBefore) {
            place.inBefore += touch.text;
        } else if (typesOnAfter) {
            place.inAfter += touch.text;
        } else if (widensGap) {
            place.gapAfter.prepend(touch.text);
            place.forgetBefore();
        } else if (goesBefore) {
            place.forgetBefore();
        } else if (!touch.marksOnly && touch.at <= end && touchEnd >= place.at) {
            // An edit at a place's edge: what went out beside it before is
            // not the last change there now, unless the edit takes out just
            // what they typed over it.
            const bool overOutBefore = !place.inBefore.isEmpty() && touch.inserted == 0 && touchEnd == place.at
                                       && touch.removedText == place.inBefore;
            const bool gapless = place.gapAfter.isEmpty();
            const bool overOutAfter = !place.inAfter.isEmpty() && gapless && touch.inserted == 0 && touch.at == end
                                      && touch.removedText == place.inAfter;
            const QString outBefore = std::exchange(place.outBefore, {});
            const QString outAfter = std::exchange(place.outAfter, {});
            const bool plainBefore = place.inBefore.isEmpty();
            const bool plainAfter = place.inAfter.isEmpty();
            place.forgetOut();
            if (overOutBefore) {
                place.outBefore = outBefore;
            } else if (overOutAfter) {
                place.outAfter = outAfter;
            } else if (removalKnown && touchEnd == place.at && place.headBack == 0) {
                // Keys taken out one at a time up to the place (Backspace
                // after Backspace) went out as one stretch.
                place.outBefore = touch.text.isEmpty() && plainBefore ? touch.removedText + outBefore
                                                                      : touch.removedText;
                place.inBefore = touch.text;
                // A removal of text right before the writer's own keys, or
                // the place where they took text out, leaves what went out
                // right after it the last change there (one removal of
                // text on both sides of it).
                if (touch.text.isEmpty() && plainAfter && gapless)
                    place.outAfter = outAfter;
            } else if (removalKnown && touch.at == end && place.tailBack == 0) {
                place.outAfter = touch.text.isEmpty() && plainAfter && gapless ? outAfter + touch.removedText
                                                                               : touch.removedText;
                place.inAfter = touch.text;
                if (touch.text.isEmpty() && plainBefore)
                    place.outBefore = outBefore;
            }
        } else if (!place.gapAfter.isEmpty() && !touch.marksOnly && touch.at <= gapEnd && touchEnd >= end) {
            // Past the place, at the text put in there: their keys after it
            // taken out leave what went out the last change on that side;
            // anything else there, and it is not.
            if (touch.inserted == 0 && touch.at == gapEnd && !place.inAfter.isEmpty()
                && touch.removedText == place.inAfter)
                place.inAfter.clear();
            else
                place.forgetOut();
        }
        // Text inserted at a place's edge stays outside it; at an empty
        // place it goes before the place as it goes before a caret that
        // follows it (a replacement that starts there leaves the place
        // before its text).
        const bool before = place.here.length() > 0 ? end <= touch.at
                                                    : touch.at > place.at || (touch.at == place.at && !follows);
        if (before)
            offset += place.there.length() - place.here.length();
        else if (!touch.marksOnly)
            place.at += touch.inserted - touch.removed;
    }
    const Touch there{touch.at + offset, touch.removed, touch.inserted, touch.marksOnly, touch.text, touch.removedText};
    if (step.thereSelection && !touch.marksOnly)
        step.thereSelection =
            BufferEdits::selection(*step.thereSelection, there.at, there.removed, there.inserted, caret);
    return there;
}

void WriterHistory::transformStack(QList<Step> &stack, Touch touch, BufferEdits::Caret caret)
{
    for (qsizetype i = stack.size() - 1; i >= 0; --i) {
        Step &step = stack[i];
        if (!step.blocked) {
            if (const std::optional<Touch> moved = transform(step, touch, caret)) {
                // Text put back where the step took it out leaves the text
                // below it as it was.
                if (moved->changesNothing())
                    return;
                touch = *moved;
                continue;
            }
            step.blocked = true;
        }
        // The steps below one that cannot be taken back are out of reach.
        stack.erase(stack.begin(), stack.begin() + i);
        return;
    }
}

bool WriterHistory::mayJoinTyping(const Change &change, Key key) const
{
    if (key == Key::none || key != m_typing || m_undo.isEmpty())
        return false;
    const Step &top = m_undo.last();
    if (top.blocked || top.places.isEmpty())
        return false;
    if (key == Key::typing) {
        // Keys typed on at the end of what was typed. Keys typed over a
        // selection may have gone in apart from it (before another hand's
        // text at its start): the step has the selection's place too.
        return change.before.text.isEmpty() && !holdsBreak(change.after.text)
               && std::any_of(top.places.cbegin(), top.places.cend(), [&](const Place &place) {
                      return !place.here.text.isEmpty() && change.at == place.at + place.here.length();
                  });
    }
    if (top.places.size() != 1)
        return false;
    const Place &place = top.places.first();
    const qint64 end = place.at + place.here.length();
    // Letters deleted one by one, going either way.
    return change.at <= end && change.at + change.before.length() >= place.at;
}

void WriterHistory::record(const Change &change, Key key)
{
    if (change.before == change.after)
        return;
    m_redo.clear();
    const bool join = !m_undo.isEmpty() && !m_undo.last().blocked && (m_joinNext || mayJoinTyping(change, key));
    m_joinNext = false;
    m_recent.append({change, key, join, ++lastSerial});
    if (m_recent.size() > recentLimit)
        m_recent.removeFirst();
    if (join) {
        compose(m_undo.last(), change);
        if (m_undo.last().places.isEmpty())
            m_undo.removeLast();
    } else {
        Step step;
        step.thereSelection = change.selectionBefore;
        compose(step, change);
        if (!step.places.isEmpty())
            m_undo.append(std::move(step));
        if (m_undo.size() > stepLimit)
            m_undo.removeFirst();
    }
    if (key == Key::typing && holdsBreak(change.after.text))
        key = Key::none;
    m_typing = key;
}

qint64 WriterHistory::latestSerial()
{
    return lastSerial;
}

void WriterHistory::recordAsIn(const Recorded &recorded)
{
    // Joined there, it joins the step here that holds that one's changes;
    // else it starts one, though it would go on from this one's last keys.
    if (recorded.joined) {
        joinNext();
    } else {
        cancelJoin();
        breakTyping();
    }
    Change change = recorded.change;
    // Made at the other view's selection: its Undo here puts the caret
    // where it was made.
    change.selectionBefore.reset();
    record(change, recorded.key);
    // The same change: a third view that has shown it there has here too.
    if (!m_recent.isEmpty() && m_recent.last().serial == lastSerial)
        m_recent.last().serial = recorded.serial;
}

std::optional<qsizetype> WriterHistory::firstToShow(const QList<Recorded> &recorded, const QString &from,
                                                    const QString &to, qint64 shownUpTo, qsizetype prefix,
                                                    qsizetype suffix)
{
    if (prefix < 0 || suffix < 0 || prefix + suffix > std::min(from.size(), to.size()))
        return std::nullopt;
    // Taken back one by one from `to`, the latest first, each change must
    // find its own text where it wrote it. The text so far is `to` but for
    // a window: `to` up to `lo`, then `window`, then `to` from `toEnd` on.
    // Only the stretch the changes wrote is copied, not a long chapter
    // around a few keys.
    const QStringView whole(to);
    qsizetype lo = 0;
    qsizetype toEnd = 0;
    QString window;
    std::optional<qsizetype> fewest;
    for (qsizetype first = recorded.size() - 1; first >= 0 && recorded.at(first).serial > shownUpTo; --first) {
        const Change &change = recorded.at(first).change;
        const qsizetype written = change.after.length();
        if (change.at < 0 || change.at + written > to.size() - (toEnd - lo) + window.size())
            break;
        // The text is `to` yet: the window starts at the change.
        if (window.isEmpty() && lo == toEnd)
            lo = toEnd = change.at;
        if (change.at < lo) {
            window.prepend(whole.mid(change.at, lo - change.at));
            lo = change.at;
        }
        if (const qsizetype more = change.at + written - (lo + window.size()); more > 0) {
            window.append(whole.mid(toEnd, more));
            toEnd += more;
        }
        if (QStringView(window).mid(change.at - lo, written) != change.after.text)
            break;
        window.replace(change.at - lo, written, change.before.text);
        if (to.size() - (toEnd - lo) + window.size() != from.size())
            continue;
        // The same as `from`, of its length: before `start` and from `tail`
        // of `to` on, both are `to` (the units `from` shares with it at its
        // ends, and what the window leaves); between, the same units.
        const qsizetype start = std::min(lo, prefix);
        const qsizetype tail = std::max(toEnd, to.size() - suffix);
        const qsizetype shift = from.size() - to.size();
        const QStringView other(from);
        if (other.mid(start, lo - start) != whole.mid(start, lo - start) || other.mid(lo, window.size()) != window
            || other.mid(toEnd + shift, tail - toEnd) != whole.mid(toEnd, tail - toEnd))
            continue;
        if (first == 0 || recorded.at(first - 1).serial <= shownUpTo)
            return first;
        if (!fewest)
            fewest = first;
    }
    return fewest;
}

void WriterHistory::otherEdit(const BufferEdit &edit, BufferEdits::Caret caret, const QString &removedText)
{
    if (edit.removed == 0 && edit.inserted.isEmpty())
        return;
    m_recent.clear();
    const Touch touch{edit.at, edit.removed, edit.inserted.size(), false, edit.inserted,
                      removedText.size() == edit.removed ? removedText : QString()};
    transformStack(m_undo, touch, caret);
    transformStack(m_redo, touch, caret);
}

namespace {

using OtherEdit = WriterHistory::OtherEdit;

// What a removal took out, where known.
bool removalKnown(const OtherEdit &edit)
{
    return edit.removedText.size() == edit.edit.removed;
}

// The edits in the order of the text, each after the text the one before
// put in: an edit before another's place goes first. None where some
// overlap so that they cannot be.
std::optional<QList<OtherEdit>> inTextOrder(QList<OtherEdit> edits)
{
    // One ending right at the other's start goes first, but text put in
    // where a removal took text out stays after it.
    const auto before = [](const BufferEdit &next, const BufferEdit &first) {
        return next.removedEnd() < first.at
               || (next.removedEnd() == first.at && (next.removed > 0 || !first.inserted.isEmpty()));
    };
    // A whole new text's edits, last place first, are turned round at once.
    bool reversed = edits.size() > 2;
    for (qsizetype i = 0; reversed && i + 1 < edits.size(); ++i)
        reversed = before(edits.at(i + 1).edit, edits.at(i).edit);
    if (reversed) {
        QList<OtherEdit> turned;
        turned.reserve(edits.size());
        qint64 shift = 0;
        for (qsizetype i = edits.size() - 1; i >= 0; --i) {
            turned.append(edits.at(i));
            turned.last().edit.at += shift;
            shift += edits.at(i).edit.delta();
        }
        edits = std::move(turned);
    }
    const qsizetype passes = edits.size() * edits.size() + 1;
    bool swapped = true;
    for (qsizetype pass = 0; swapped && pass < passes; ++pass) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < edits.size(); ++i) {
            BufferEdit &first = edits[i].edit;
            const BufferEdit &next = edits[i + 1].edit;
            if (!before(next, first))
                continue;
            first.at += next.delta();
            edits.swapItemsAt(i, i + 1);
            swapped = true;
        }
    }
    for (qsizetype i = 0; i + 1 < edits.size(); ++i) {
        if (edits.at(i + 1).edit.at < edits.at(i).edit.insertedEnd())
            return std::nullopt;
    }
    return edits;
}

// Text put in right where a removal took text out, either told first: one
// replacement.
QList<OtherEdit> joinedAtRemovals(const QList<OtherEdit> &edits)
{
    QList<OtherEdit> out;
    out.reserve(edits.size());
    for (const OtherEdit &each : edits) {
        if (!out.isEmpty() && each.edit.at == out.last().edit.insertedEnd()) {
            OtherEdit &last = out.last();
            const bool removalFirst = last.edit.inserted.isEmpty() && each.edit.removed == 0;
            const bool removalNext = last.edit.removed == 0 && each.edit.inserted.isEmpty();
            if (removalFirst || removalNext) {
                const OtherEdit &removal = removalFirst ? last : each;
                const OtherEdit &insertion = removalFirst ? each : last;
                last = OtherEdit{{last.edit.at, removal.edit.removed, insertion.edit.inserted},
                                 insertion.caret,
                                 removalKnown(removal) ? removal.removedText : QString()};
                continue;
            }
        }
        out.append(each);
    }
    return out;
}

} // namespace

void WriterHistory::otherEdits(const QList<OtherEdit> &edits)
{
    QList<OtherEdit> some;
    some.reserve(edits.size());
    for (const OtherEdit &each : edits) {
        if (each.edit.removed > 0 || !each.edit.inserted.isEmpty())
            some.append(each);
    }
    if (std::optional<QList<OtherEdit>> ordered = inTextOrder(some))
        some = joinedAtRemovals(*ordered);
    for (const OtherEdit &each : std::as_const(some))
        otherEdit(each.edit, each.caret, each.removedText);
}

void WriterHistory::otherMarks(TextRange range)
{
    if (range.length <= 0)
        return;
    m_recent.clear();
    const Touch touch{range.location, range.length, range.length, true, {}};
    transformStack(m_undo, touch, BufferEdits::Caret::staysBefore);
    transformStack(m_redo, touch, BufferEdits::Caret::staysBefore);
}

bool WriterHistory::takeStepTakenIn(const Change &change, const WriterHistory &shownFrom)
{
    // The one place of the top step, if it has one and may be taken.
    const auto onlyPlace = [](const QList<Step> &stack) -> const Place * {
        if (stack.isEmpty() || stack.last().blocked || stack.last().places.size() != 1)
            return nullptr;
        return &stack.last().places.first();
    };
    for (const bool undo : {true, false}) {
        QList<Step> &from = undo ? m_undo : m_redo;
        QList<Step> &to = undo ? m_redo : m_undo;
        // Here the change is what taking the step would do; there the
        // step it took is on the other side now. The other view's stack
        // that took it is cleared by any edit the writer makes there: a
        // step on it is what that view's last Undo or Redo took.
        const Place *mine = onlyPlace(from);
        const Place *theirs = onlyPlace(undo ? shownFrom.m_redo : shownFrom.m_undo);
        if (!mine || !theirs || mine->at != change.at || !(mine->here == change.before)
            || !(mine->there == change.after) || !(theirs->here == change.after) || !(theirs->there == change.before))
            continue;
        Step step = from.takeLast();
        Place &place = step.places.first();
        std::swap(place.here, place.there);
        place.headBack = 0;
        place.tailBack = 0;
        place.forgetOut();
        // Taken back here, it puts the caret after its text.
        step.thereSelection.reset();
        to.append(std::move(step));
        m_typing = Key::none;
        m_joinNext = false;
        m_recent.clear();
        return true;
    }
    return false;
}

void WriterHistory::turnOver(Step &step)
{
    qint64 shift = 0;
    for (Place &place : step.places) {
        place.at += shift;
        shift += place.there.length() - place.here.length();
        std::swap(place.here, place.there);
        // What another hand put back is on both sides now; what went out
        // beside the place was beside the other side.
        place.headBack = 0;
        place.tailBack = 0;
        place.forgetOut();
        place.besideKeys.clear();
    }
}

WriterHistory::Span WriterHistory::spanOf(const Step &step, const Reader &read)
{
    Span span{step.places.first().at, {}, {}};
    qint64 at = span.at;
    for (const Place &place : step.places) {
        if (place.at > at) {
            const BufferContent between = read(at, place.at - at);
            span.here.append(between);
            span.there.append(between);
        }
        span.here.append(place.here);
        span.there.append(place.there);
        at = place.at + place.here.length();
    }
    return span;
}

std::optional<WriterHistory::ShownStep> WriterHistory::stepTakenIn(const WriterHistory &shownFrom, const Reader &readHere,
                                                                   const Reader &readThere) const
{
    for (const bool undo : {true, false}) {
        const QList<Step> &mine = undo ? m_undo : m_redo;
        // Taken there, the step lies turned over on the other stack.
        const QList<Step> &theirs = undo ? shownFrom.m_redo : shownFrom.m_undo;
        if (mine.isEmpty() || theirs.isEmpty() || mine.last().blocked || theirs.last().blocked
            || mine.last().places.isEmpty() || theirs.last().places.isEmpty())
            continue;
        // The two views may hold one step as places cut differently (a
        // command's edits near each other, shown here as one stretch): the
        // stretch from the first place to the last tells.
        const Span here = spanOf(mine.last(), readHere);
        const Span there = spanOf(theirs.last(), readThere);
        if (here.at != there.at || !(here.here == there.there) || !(here.there == there.here))
            continue;
        ShownStep step{undo, {}};
        const QList<Place> &places = mine.last().places;
        for (auto place = places.crbegin(); place != places.crend(); ++place)
            step.replacements.append({place->at, place->here.length(), place->there});
        return step;
    }
    return std::nullopt;
}

void WriterHistory::takeShownStep(bool undo)
{
    QList<Step> &from = undo ? m_undo : m_redo;
    QList<Step> &to = undo ? m_redo : m_undo;
    m_typing = Key::none;
    m_joinNext = false;
    m_recent.clear();
    if (from.isEmpty())
        return;
    Step step = from.takeLast();
    turnOver(step);
    // Taken back here, it puts the caret after its first place's text.
    step.thereSelection.reset();
    to.append(std::move(step));
}

std::optional<WriterHistory::Plan> WriterHistory::take(QList<Step> &from, QList<Step> &to, const Reader &read,
                                                       std::optional<BufferEdits::Selection> selection)
{
    if (from.isEmpty() || from.last().blocked)
        return std::nullopt;
    Step step = from.last();
    for (const Place &place : std::as_const(step.places)) {
        if (!(read(place.at, place.here.length()) == place.here)) {
            // Something changed it that this history did not hear of.
            from.last().blocked = true;
            from.erase(from.begin(), from.end() - 1);
            return std::nullopt;
        }
    }
    Plan plan;
    for (auto place = step.places.crbegin(); place != step.places.crend(); ++place)
        plan.replacements.append({place->at, place->here.length(), place->there});
    turnOver(step);
    // The selection the writer had on that side, else the caret after the
    // first place.
    if (step.thereSelection) {
        plan.selection = *step.thereSelection;
    } else if (!step.places.isEmpty()) {
        const qint64 caret = step.places.first().at + step.places.first().here.length();
        plan.selection = {caret, caret};
    }
    step.thereSelection = selection;
    from.removeLast();
    to.append(std::move(step));
    return plan;
}

std::optional<WriterHistory::Plan> WriterHistory::undo(const Reader &read, std::optional<BufferEdits::Selection> selection)
{
    m_typing = Key::none;
    m_joinNext = false;
    m_recent.clear();
    return take(m_undo, m_redo, read, selection);
}

std::optional<WriterHistory::Plan> WriterHistory::redo(const Reader &read, std::optional<BufferEdits::Selection> selection)
{
    m_typing = Key::none;
    m_joinNext = false;
    m_recent.clear();
    return take(m_redo, m_undo, read, selection);
}

void WriterHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_recent.clear();
    m_typing = Key::none;
    m_joinNext = false;
}

} // namespace velto
