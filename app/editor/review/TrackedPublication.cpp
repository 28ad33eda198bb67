#include "app/editor/review/TrackedPublication.h"

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"

#include <QTextDocument>
#include <algorithm>

namespace velto {

namespace {

// Whether a unit of the buffer the text given last was written from (its
// stretch `before`) reads as one of the buffer now (`now`, marked by
// `marks`): the same character, plain or under a mark of the same kind
// and author on both.
bool sameUnit(const TrackedMarks::Materialized &before, qsizetype at, QStringView now,
              const QList<TrackedMarks::Mark> &marks, qsizetype nowAt)
{
    if (before.text.at(at) != now.at(nowAt))
        return false;
    const auto markAt = [](const QList<TrackedMarks::Mark> &list, qsizetype offset) -> const TrackedMarks::Mark * {
        const auto it = std::partition_point(list.cbegin(), list.cend(),
                                             [&](const TrackedMarks::Mark &m) { return m.range.end() <= offset; });
        return it != list.cend() && it->range.location <= offset ? &*it : nullptr;
    };
    const TrackedMarks::Mark *was = markAt(before.marks, at);
    const TrackedMarks::Mark *is = markAt(marks, nowAt);
    if (!was || !is)
        return !was && !is;
    return was->deletion == is->deletion && was->author == is->author;
}

} // namespace

TrackedPublication::TrackedPublication(EditorDocumentLayout &layout) : m_document(layout.document())
{
    // The layout hears of every change, also those made while another
    // change is reported (contentsChange is silent about those).
    m_connection = QObject::connect(&layout, &EditorDocumentLayout::edited, &layout,
                                    [this](int position, int removed, int added) { documentChanged(position, removed, added); });
    // The layout's report of an edit covers what its handlers formatted
    // too; the document tells the edit alone, just before.
    m_editConnection = QObject::connect(m_document, &QTextDocument::contentsChange, &layout,
                                        [this](int position, int removed, int added) {
                                            m_edit = Edit{position, removed, added};
                                        });
}

TrackedPublication::~TrackedPublication()
{
    QObject::disconnect(m_connection);
    QObject::disconnect(m_editConnection);
}

void TrackedPublication::reset()
{
    m_text.reset();
    m_changes.clear();
    m_given.reset();
    m_ends = KnownEnds{};
    m_stretches.clear();
    m_inPlace.clear();
    m_allChanged = false;
    m_edit.reset();
}

void TrackedPublication::load(const QString &markedUp, const QList<TrackedText::SpanMap> &changes,
                              const QString &bufferText)
{
    reset();
    // Between the constructs the document text is the buffer's own.
    qsizetype s = 0;
    qsizetype b = 0;
    const auto plainAgrees = [&](qsizetype sEnd, qsizetype bEnd) {
        return sEnd - s == bEnd - b && sEnd <= markedUp.size() && bEnd <= bufferText.size()
            && QStringView(markedUp).mid(s, sEnd - s) == QStringView(bufferText).mid(b, bEnd - b);
    };
    for (const TrackedText::SpanMap &change : changes) {
        if (change.sStart < s || change.bStart < b || !plainAgrees(change.sStart, change.bStart))
            return;
        s = change.sEnd;
        b = change.bEnd;
    }
    if (!plainAgrees(markedUp.size(), bufferText.size()))
        return;
    m_text = markedUp;
    m_changes = changes;
    m_bufferLength = m_currentLength = bufferText.size();
    m_given = markedUp;
}

const QString &TrackedPublication::give(const QString &text, std::optional<std::pair<qsizetype, qsizetype>> same)
{
    m_ends = same && m_given ? KnownEnds{*m_given, text, same->first, same->second} : KnownEnds{};
    m_given = text;
    return *m_given;
}

void TrackedPublication::documentChanged(int position, int removed, int added)
{
    const std::optional<Edit> edit = std::exchange(m_edit, std::nullopt);
    if (!m_given)
        return;
    // Text and marks alike: a change of formats only is reported too.
    const qsizetype length = m_document->characterCount() - 1;
    const qsizetype before = std::exchange(m_currentLength, length);
    if (m_allChanged)
        return;
    // A report that counts the final paragraph break reaches past the text.
    const qsizetype over = std::max<qsizetype>(0, qsizetype(position) + added - length);
    const qsizetype at = position;
    const qsizetype gone = removed - over;
    const qsizetype come = added - over;
    if (at < 0 || gone < 0 || come < 0 || at + gone > before || before - gone + come != length) {
        m_allChanged = true;
        return;
    }
    // The document told the edit itself first; the report adds what the
    // edit's handlers formatted in place (the paragraph it is in).
    if (edit) {
        const qsizetype editOver = std::max<qsizetype>(0, edit->at + edit->added - length);
        const qsizetype editGone = edit->removed - editOver;
        const qsizetype editCome = edit->added - editOver;
        if (editGone >= 0 && editCome >= 0 && editCome - editGone == come - gone && edit->at >= at
            && edit->at + editGone <= at + gone) {
            changed(edit->at, editGone, editCome);
            changedInPlace(at, at + come);
            return;
        }
    }
    changed(at, gone, come);
}

void TrackedPublication::changed(qsizetype at, qsizetype gone, qsizetype come)
{
    if (gone == come) {
        changedInPlace(at, at + come);
        return;
    }
    const qsizetype delta = come - gone;
    // What changed in place before moves with the edit; what the edit
    // replaced is the stretch's.
    QList<InPlace> inPlace;
    inPlace.reserve(m_inPlace.size() + 1);
    for (const InPlace &r : std::as_const(m_inPlace)) {
        if (r.start < at)
            inPlace.append({r.start, std::min(r.end, at)});
        if (r.end > at + gone)
            inPlace.append({std::max(r.start, at + gone) + delta, r.end + delta});
    }
    m_inPlace = std::move(inPlace);
    // The edit joins the stretches it touches or overlaps; between them the
    // buffer is as it was.
    QList<Stretch> stretches;
    stretches.reserve(m_stretches.size() + 1);
    qsizetype start = at;
    qsizetype end = at + gone;
    qsizetype joinedNow = 0;
    qsizetype joinedOld = 0;
    bool placed = false;
    const auto place = [&] {
        stretches.append({start, end + delta, end - start - joinedNow + joinedOld});
        placed = true;
    };
    for (const Stretch &s : std::as_const(m_stretches)) {
        if (s.end < at) {
            stretches.append(s);
        } else if (s.start > at + gone) {
            if (!placed)
                place();
            stretches.append({s.start + delta, s.end + delta, s.oldLength});
        } else {
            start = std::min(start, s.start);
            end = std::max(end, s.end);
            joinedNow += s.end - s.start;
            joinedOld += s.oldLength;
        }
    }
    if (!placed)
        place();
    m_stretches = std::move(stretches);
}

void TrackedPublication::changedInPlace(qsizetype start, qsizetype end)
{
    if (end <= start)
        return;
    QList<InPlace> next;
    next.reserve(m_inPlace.size() + 1);
    bool placed = false;
    for (const InPlace &r : std::as_const(m_inPlace)) {
        if (r.end < start) {
            next.append(r);
        } else if (r.start > end) {
            if (!placed)
                next.append({start, end});
            placed = true;
            next.append(r);
        } else {
            start = std::min(start, r.start);
            end = std::max(end, r.end);
        }
    }
    if (!placed)
        next.append({start, end});
    m_inPlace = std::move(next);
}

QString TrackedPublication::writeWhole(const QString &bufferText)
{
    const QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_document);
    if (marks.isEmpty()) {
        m_text = bufferText;
        m_changes.clear();
    } else {
        auto [text, changes] = TrackedText::serializeWithMap(TrackedMarks::runs(bufferText, marks));
        m_text = std::move(text);
        m_changes = std::move(changes);
    }
    return *m_text;
}

QString TrackedPublication::text(const QString &bufferText)
{
    const qsizetype length = bufferText.size();
    const qsizetype oldLength = m_bufferLength;
    // What the buffer's reports say changed since the last text was given.
    const bool followed = m_given && m_currentLength == length;
    QList<Stretch> stretches = std::exchange(m_stretches, {});
    QList<InPlace> inPlace = std::exchange(m_inPlace, {});
    if (std::exchange(m_allChanged, false)) {
        stretches = {Stretch{0, length, oldLength}};
        inPlace.clear();
    }
    m_bufferLength = length;
    m_currentLength = length;
    // A document's formats are kept once made: a document that held a mark
    // once is read for marks from then on (cheap where there are none).
    if (!m_marksSeen && !(m_marksSeen = TrackedDocument::mayHoldMarks(m_document))) {
        m_text.reset();
        m_changes.clear();
        if (!followed)
            return give(bufferText, std::nullopt);
        qsizetype first = length;
        qsizetype last = 0;
        for (const Stretch &s : std::as_const(stretches)) {
            first = std::min(first, s.start);
            last = std::max(last, s.end);
        }
        for (const InPlace &r : std::as_const(inPlace)) {
            first = std::min(first, r.start);
            last = std::max(last, r.end);
        }
        const qsizetype shorter = std::min(length, oldLength);
        const qsizetype prefix = std::min(first, shorter);
        const qsizetype suffix = std::min(std::max<qsizetype>(0, length - last), shorter - prefix);
        return give(bufferText, std::pair(prefix, suffix));
    }
    if (!followed || !m_text)
        return give(writeWhole(bufferText), std::nullopt);
    if (stretches.isEmpty() && inPlace.isEmpty())
        return give(*m_text, std::pair(m_text->size(), qsizetype(0)));

    const QString &old = *m_text;
    // A stretch in the old buffer (`start`, `oldEnd`), `shift` units earlier
    // there than now and `delta` units longer now, grown over every change
    // that touches it (`first` to `last`): what lies outside is then plain
    // text on both sides, whose writing does not depend on the stretch.
    struct Grown {
        qsizetype start = 0;
        qsizetype oldEnd = 0;
        qsizetype shift = 0;
        qsizetype delta = 0;
        qsizetype first = 0;
        qsizetype last = 0;
        qsizetype newStart() const { return start + shift; }
        qsizetype newEnd() const { return oldEnd + shift + delta; }
    };
    // With `touching`, changes that only touch the stretch join it too (a
    // key typed at a change's edge may carry on its mark).
    const auto grow = [&](Grown &g, bool touching = true) {
        const auto before = [&](const TrackedText::SpanMap &c) {
            return touching ? c.bEnd < g.start : c.bEnd <= g.start;
        };
        const auto reaches = [&](const TrackedText::SpanMap &c) {
            return touching ? c.bStart <= g.oldEnd : c.bStart < g.oldEnd;
        };
        g.first = std::partition_point(m_changes.cbegin(), m_changes.cend(), before) - m_changes.cbegin();
        g.last = g.first;
        for (; g.last < m_changes.size() && reaches(m_changes.at(g.last)); ++g.last) {
            g.start = std::min(g.start, m_changes.at(g.last).bStart);
            g.oldEnd = std::max(g.oldEnd, m_changes.at(g.last).bEnd);
        }
        // Changes that end where the grown stretch starts join it too.
        while (touching && g.first > 0 && m_changes.at(g.first - 1).bEnd >= g.start) {
            --g.first;
            g.start = std::min(g.start, m_changes.at(g.first).bStart);
        }
    };
    const auto writtenStart = [&](const Grown &g) {
        return g.first > 0 ? m_changes.at(g.first - 1).sEnd + (g.start - m_changes.at(g.first - 1).bEnd) : g.start;
    };
    const auto writtenEnd = [&](const Grown &g) {
        return g.last < m_changes.size() ? m_changes.at(g.last).sStart - (m_changes.at(g.last).bStart - g.oldEnd)
                                         : old.size() - (oldLength - g.oldEnd);
    };
    // The marks of the buffer now over a grown stretch, from its start.
    const auto marksOf = [&](qsizetype from, qsizetype to) {
        QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_document, from, to);
        for (TrackedMarks::Mark &mark : marks)
            mark.range.location -= from;
        return marks;
    };

    // The edits' stretches, each with where it lies in the old buffer.
    QList<Grown> pieces;
    {
        qsizetype shift = 0;
        for (const Stretch &s : std::as_const(stretches)) {
            const qsizetype start = s.start - shift;
            const qsizetype now = s.end - s.start;
            pieces.append({start, start + s.oldLength, shift, now - s.oldLength});
            shift += now - s.oldLength;
        }
    }
    // What may differ in place, outside them, is read unit by unit against
    // the text given last: only the units that differ are written again.
    {
        qsizetype next = 0;
        qsizetype shift = 0;
        const qsizetype edits = pieces.size();
        for (const InPlace &r : std::as_const(inPlace)) {
            qsizetype at = std::min(r.start, length);
            const qsizetype to = std::min(r.end, length);
            while (at < to) {
                while (next < edits && pieces.at(next).newEnd() <= at) {
                    shift = pieces.at(next).shift + pieces.at(next).delta;
                    ++next;
                }
                const qsizetype gapEnd = next < edits ? std::min(to, pieces.at(next).newStart()) : to;
                if (at >= gapEnd) {
                    at = pieces.at(next).newEnd();
                    continue;
                }
                Grown read{at - shift, gapEnd - shift, shift, 0};
                grow(read);
                // A change reaching into an edit's stretch: the gap goes
                // with the edits.
                const qsizetype low = next > 0 ? pieces.at(next - 1).oldEnd : 0;
                const qsizetype high = next < edits ? pieces.at(next).start : oldLength;
                const qsizetype from = writtenStart(read);
                const TrackedMarks::Materialized before =
                    TrackedMarks::materialize(old.mid(from, writtenEnd(read) - from));
                const QStringView now = QStringView(bufferText).mid(read.newStart(), read.newEnd() - read.newStart());
                const QList<TrackedMarks::Mark> marks = marksOf(read.newStart(), read.newEnd());
                if (read.start < low || read.oldEnd > high || before.text.size() != read.oldEnd - read.start) {
                    pieces.append({at - shift, gapEnd - shift, shift, 0});
                } else {
                    for (qsizetype u = at; u < gapEnd;) {
                        const auto same = [&](qsizetype unit) {
                            return sameUnit(before, unit - read.newStart(), now, marks, unit - read.newStart());
                        };
                        if (same(u)) {
                            ++u;
                            continue;
                        }
                        qsizetype v = u + 1;
                        while (v < gapEnd && !same(v))
                            ++v;
                        pieces.append({u - shift, v - shift, shift, 0});
                        u = v;
                    }
                }
                at = gapEnd;
            }
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Grown &a, const Grown &b) { return a.start < b.start; });

    // Grown, and joined where they then touch: the units either side of a
    // place where two meet could be written as one change.
    QList<Grown> grown;
    for (Grown g : std::as_const(pieces)) {
        grow(g);
        while (!grown.isEmpty() && grown.last().oldEnd >= g.start) {
            const Grown before = grown.takeLast();
            g.start = std::min(g.start, before.start);
            g.oldEnd = std::max(g.oldEnd, before.oldEnd);
            g.shift = before.shift;
            g.delta += before.delta;
            grow(g);
        }
        grown.append(g);
    }
    // A report covers at least the paragraph an edit is in (the layout's
    // formats of it are reported with it): where the text given last reads
    // as the buffer does now, text and marks alike, nothing changed, and
    // the touching changes of one author another hand wrote there apart
    // stay as written.
    QList<Grown> written;
    for (Grown g : std::as_const(grown)) {
        const qsizetype from = writtenStart(g);
        const TrackedMarks::Materialized before = TrackedMarks::materialize(old.mid(from, writtenEnd(g) - from));
        const QStringView now = QStringView(bufferText).mid(g.newStart(), g.newEnd() - g.newStart());
        const QList<TrackedMarks::Mark> marks = marksOf(g.newStart(), g.newEnd());
        if (before.text.size() == g.oldEnd - g.start) {
            const qsizetype shorter = std::min(before.text.size(), now.size());
            qsizetype same = 0;
            while (same < shorter && sameUnit(before, same, now, marks, same))
                ++same;
            qsizetype sameEnd = 0;
            while (sameEnd < shorter - same
                   && sameUnit(before, before.text.size() - 1 - sameEnd, now, marks, now.size() - 1 - sameEnd))
                ++sameEnd;
            if (same == shorter && before.text.size() == now.size())
                continue;
            g.start += same;
            g.oldEnd -= sameEnd;
            // Units only taken out beside a change written otherwise than
            // its marks write it (another hand's suggestion of new words
            // for none, read as an insertion) leave it as written: written
            // again, it would be that hand's words written anew by this
            // one. Two changes the removal brings together are written
            // again as one.
            const auto endsAt = [&](const TrackedText::SpanMap &c) { return c.bEnd == g.start; };
            const auto startsAt = [&](const TrackedText::SpanMap &c) { return c.bStart == g.oldEnd; };
            const auto writtenOtherwise = [&](const TrackedText::SpanMap &c) {
                const QString written = old.mid(c.sStart, c.sEnd - c.sStart);
                return (endsAt(c) || startsAt(c)) && TrackedText::serialize(TrackedText::parse(written)) != written;
            };
            const bool takenOutOnly = now.size() == same + sameEnd;
            const bool bringsTogether = std::any_of(m_changes.cbegin(), m_changes.cend(), endsAt)
                                        && std::any_of(m_changes.cbegin(), m_changes.cend(), startsAt);
            grow(g, !takenOutOnly || bringsTogether
                        || std::none_of(m_changes.cbegin(), m_changes.cend(), writtenOtherwise));
        }
        written.append(g);
    }
    if (written.isEmpty())
        return give(*m_text, std::pair(m_text->size(), qsizetype(0)));

    QString text;
    text.reserve(old.size() + (length - oldLength) + 64);
    QList<TrackedText::SpanMap> changes;
    changes.reserve(m_changes.size() + written.size());
    qsizetype copied = 0;
    qsizetype kept = 0;
    // The old text and its changes up to `to` (a change index `until`),
    // moved to where they lie now (`shift` buffer units on).
    const auto copy = [&](qsizetype to, qsizetype until, qsizetype shift) {
        const qsizetype moved = text.size() - copied;
        text.append(QStringView(old).mid(copied, to - copied));
        for (; kept < until; ++kept) {
            TrackedText::SpanMap change = m_changes.at(kept);
            change.sStart += moved;
            change.sEnd += moved;
            change.bStart += shift;
            change.bEnd += shift;
            changes.append(change);
        }
        copied = to;
    };
    for (const Grown &g : std::as_const(written)) {
        copy(writtenStart(g), g.first, g.shift);
        const qsizetype newStart = g.newStart();
        const auto [middle, middleChanges] = TrackedText::serializeWithMap(
            TrackedMarks::runs(bufferText.mid(newStart, g.newEnd() - newStart), marksOf(newStart, g.newEnd())));
        for (TrackedText::SpanMap change : middleChanges) {
            change.sStart += text.size();
            change.sEnd += text.size();
            change.bStart += newStart;
            change.bEnd += newStart;
            changes.append(change);
        }
        text.append(middle);
        copied = writtenEnd(g);
        kept = g.last;
    }
    const qsizetype writtenFrom = writtenStart(written.first());
    // What follows the last stretch written is the old text's end, unread.
    const qsizetype keptEnd = old.size() - writtenEnd(written.last());
    copy(old.size(), m_changes.size(), length - oldLength);
    m_changes = std::move(changes);
    m_text = std::move(text);
    return give(*m_text, std::pair(writtenFrom, keptEnd));
}

} // namespace velto
