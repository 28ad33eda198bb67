/*
 * Finds the passages that open comments refer to and tints them beneath the text. A full parse in
 * recompute sets the ranges, follow moves them arithmetically with each edit reported to it, and
 * paint draws what is stored without parsing. The stored ranges may thus lag behind the text until
 * the next recompute.
 */
#include "app/editor/review/CommentMarks.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/view/CitationTextView.h"

#include <QHash>
#include <QPainter>

namespace velto {

namespace CommentMarks {

QList<TextRange> passages(const QString &text)
{
    if (!text.contains(QLatin1String("{>>")))
        return {};
    // A highlight counts as resolved only when every comment on it is.
    QHash<qint64, bool> openAt;
    // Comments are grouped by where their highlight starts. One open comment keeps the highlight
    // open, whatever the order of the others.
    for (const InlineComment &comment : InlineComments::parse(text)) {
        if (comment.quoteRange.isAbsent())
            continue;
        bool &open = openAt[comment.quoteRange.location];
        open = open || !comment.resolved;
    }
    QList<TextRange> ranges;
    for (const CriticMarkup::Span &span : CriticMarkup::spans(text)) {
        if (span.kind != CriticMarkup::Kind::highlight || span.oldRange.isAbsent() || span.oldRange.length <= 0)
            continue;
        const auto anchor = openAt.constFind(span.nsRange.location);
        // A highlight with no comment attached has no entry and is kept.
        if (anchor != openAt.constEnd() && !*anchor)
            continue;
        ranges.append(span.oldRange);
    }
    return ranges;
}

QList<TextRange> shifted(const QList<TextRange> &ranges, TextRange edited, qint64 changeInLength)
{
    // The edit replaced [start, oldEnd) of the text before it.
    const qint64 start = edited.location;
    // Inserting 3 units at 10 arrives as start 10, length 3, change 3, so oldEnd is 10 and a range
    // at 12 moves to 15.
    const qint64 oldEnd = edited.end() - changeInLength;
    QList<TextRange> moved;
    moved.reserve(ranges.size());
    for (const TextRange &range : ranges) {
        // An insertion exactly at a range's start is excepted, so it falls to the third case and
        // the range grows to include it. An insertion exactly at its end leaves it unchanged.
        if (range.location >= oldEnd && !(range.location == start && oldEnd == start && changeInLength > 0)) {
            moved.append(TextRange(range.location + changeInLength, range.length));
        } else if (range.end() <= start) {
            moved.append(range);
        } else if (range.location <= start && oldEnd <= range.end()) {
            const qint64 length = range.length + changeInLength;
            // Deleting a whole passage leaves length 0, and the range is dropped.
            if (length > 0)
                moved.append(TextRange(range.location, length));
        }
    }
    return moved;
}

QColor tint()
{
    QColor yellow(255, 204, 0);
    yellow.setAlphaF(0.22f);
    return yellow;
}

} // namespace CommentMarks

void CommentMarksOverlay::recompute()
{
    QList<TextRange> ranges = CommentMarks::passages(m_view.editorText());
    // Unchanged ranges need no repaint, so recomputing after edits elsewhere stays cheap to
    // display.
    if (ranges == m_ranges)
        return;
    m_ranges = std::move(ranges);
    m_view.viewport()->update();
}

void CommentMarksOverlay::follow(TextRange edited, qint64 changeInLength)
{
    if (m_ranges.isEmpty())
        return;
    m_ranges = CommentMarks::shifted(m_ranges, edited, changeInLength);
}

void CommentMarksOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (m_ranges.isEmpty() || !context.firstBlock.isValid())
        return;
    const qint64 length = m_view.editorText().size();
    const qint64 first = context.firstBlock.position();
    const qint64 last = context.lastBlock.isValid() ? context.lastBlock.position() + context.lastBlock.length() : length;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(CommentMarks::tint());
    for (const TextRange &range : std::as_const(m_ranges)) {
        // Stale ranges past the end must not reach the layout; the other two tests skip passages
        // outside the visible blocks.
        if (range.end() > length || range.end() < first || range.location > last)
            continue;
        for (const QRectF &rect : context.layout->rangeRects(int(range.location), int(range.length)))
            painter.drawRect(rect);
    }
    painter.restore();
}

} // namespace velto
