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
}

TrackedPublication::~TrackedPublication()
{
    QObject::disconnect(m_connection);
}

void TrackedPublication::reset()
{
    m_text.reset();
    m_changes.clear();
    m_given.reset();
    m_ends = KnownEnds{};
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
    m_bufferLength = m_currentLength = m_samePrefix = m_sameSuffix = bufferText.size();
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
    Q_UNUSED(removed);
    if (!m_given)
        return;
    // Text and marks alike: a change of formats only is reported too.
    const qsizetype length = m_document->characterCount() - 1;
    m_samePrefix = std::min<qsizetype>(m_samePrefix, std::max(0, position));
    // What follows the change is what followed it before; a report that
    // counts the final paragraph break reaches past the text.
    m_sameSuffix = std::min<qsizetype>(m_sameSuffix, std::max<qsizetype>(0, length - position - added));
    m_currentLength = length;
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
    // What the buffer's reports say stayed since the last text was given.
    const bool followed = m_given && m_currentLength == length;
    const qsizetype shorter = std::min(length, oldLength);
    const qsizetype prefix = std::min(m_samePrefix, shorter);
    const qsizetype suffix = std::min(m_sameSuffix, shorter - prefix);
    m_bufferLength = length;
    m_currentLength = length;
    m_samePrefix = length;
    m_sameSuffix = length;
    // A document's formats are kept once made: a document that held a mark
    // once is read for marks from then on (cheap where there are none).
    if (!m_marksSeen && !(m_marksSeen = TrackedDocument::mayHoldMarks(m_document))) {
        m_text.reset();
        m_changes.clear();
        return give(bufferText, followed ? std::optional(std::pair(prefix, suffix)) : std::nullopt);
    }
    if (!followed || !m_text)
        return give(writeWhole(bufferText), std::nullopt);
    if (prefix == length && length == oldLength)
        return give(*m_text, std::pair(m_text->size(), qsizetype(0)));

    // The stretch that changed, in the old buffer, grown over every change
    // that touches it: what lies outside is then plain text on both sides,
    // whose writing does not depend on the stretch.
    qsizetype start = 0;
    qsizetype oldEnd = 0;
    qsizetype first = 0;
    qsizetype last = 0;
    const auto grow = [&](qsizetype samePrefix, qsizetype sameSuffix) {
        start = samePrefix;
        oldEnd = oldLength - sameSuffix;
        first = std::partition_point(m_changes.cbegin(), m_changes.cend(),
                                     [&](const TrackedText::SpanMap &c) { return c.bEnd < start; })
              - m_changes.cbegin();
        last = first;
        for (; last < m_changes.size() && m_changes.at(last).bStart <= oldEnd; ++last) {
            start = std::min(start, m_changes.at(last).bStart);
            oldEnd = std::max(oldEnd, m_changes.at(last).bEnd);
        }
        // Changes that end where the grown stretch starts join it too.
        while (first > 0 && m_changes.at(first - 1).bEnd >= start) {
            --first;
            start = std::min(start, m_changes.at(first).bStart);
        }
    };
    const QString &old = *m_text;
    const auto writtenStart = [&] {
        return first > 0 ? m_changes.at(first - 1).sEnd + (start - m_changes.at(first - 1).bEnd) : start;
    };
    const auto writtenEnd = [&] {
        return last < m_changes.size() ? m_changes.at(last).sStart - (m_changes.at(last).bStart - oldEnd)
                                       : old.size() - (oldLength - oldEnd);
    };
    grow(prefix, suffix);
    const qsizetype delta = length - oldLength;
    // A report covers at least the paragraph an edit is in (the layout's
    // formats of it are reported with it): where the text given last reads
    // as the buffer does now, text and marks alike, nothing changed, and
    // the touching changes of one author another hand wrote there apart
    // stay as written.
    {
        const TrackedMarks::Materialized before =
            TrackedMarks::materialize(old.mid(writtenStart(), writtenEnd() - writtenStart()));
        const QStringView now = QStringView(bufferText).mid(start, oldEnd + delta - start);
        QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_document, start, oldEnd + delta);
        for (TrackedMarks::Mark &mark : marks)
            mark.range.location -= start;
        if (before.text.size() == oldEnd - start) {
            const qsizetype shorter = std::min(before.text.size(), now.size());
            qsizetype same = 0;
            while (same < shorter && sameUnit(before, same, now, marks, same))
                ++same;
            qsizetype sameEnd = 0;
            while (sameEnd < shorter - same
                   && sameUnit(before, before.text.size() - 1 - sameEnd, now, marks, now.size() - 1 - sameEnd))
                ++sameEnd;
            if (same == shorter && before.text.size() == now.size())
                return give(*m_text, std::pair(m_text->size(), qsizetype(0)));
            grow(start + same, oldLength - oldEnd + sameEnd);
        }
    }
    const qsizetype newEnd = oldEnd + delta;
    const qsizetype writtenFrom = writtenStart();
    const qsizetype writtenTo = writtenEnd();

    QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_document, start, newEnd);
    for (TrackedMarks::Mark &mark : marks)
        mark.range.location -= start;
    const auto [middle, middleChanges] =
        TrackedText::serializeWithMap(TrackedMarks::runs(bufferText.mid(start, newEnd - start), marks));

    QString text;
    text.reserve(writtenFrom + middle.size() + (old.size() - writtenTo));
    text.append(QStringView(old).left(writtenFrom));
    text.append(middle);
    text.append(QStringView(old).mid(writtenTo));

    QList<TrackedText::SpanMap> changes;
    changes.reserve(first + middleChanges.size() + (m_changes.size() - last));
    changes.append(m_changes.mid(0, first));
    for (TrackedText::SpanMap change : middleChanges) {
        change.sStart += writtenFrom;
        change.sEnd += writtenFrom;
        change.bStart += start;
        change.bEnd += start;
        changes.append(change);
    }
    const qsizetype shift = writtenFrom + middle.size() - writtenTo;
    for (qsizetype i = last; i < m_changes.size(); ++i) {
        TrackedText::SpanMap change = m_changes.at(i);
        change.sStart += shift;
        change.sEnd += shift;
        change.bStart += delta;
        change.bEnd += delta;
        changes.append(change);
    }
    // What follows the rewritten stretch is the old text's end, unread.
    const qsizetype keptEnd = old.size() - writtenTo;
    m_changes = std::move(changes);
    m_text = std::move(text);
    return give(*m_text, std::pair(writtenFrom, keptEnd));
}

} // namespace velto
