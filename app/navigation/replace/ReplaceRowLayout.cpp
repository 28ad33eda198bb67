/*
 * Lays out one match's row in at most two lines and tells its height. The constructor cuts an
 * excerpt around the occurrence, lays it out to find where the first line ends and, if text is
 * left over, shortens the rest and lays out again. The static rowHeight starts from the same
 * excerpt and mark but asks the character widths for the line count first. Both ways end in
 * heightOf, so equal line counts give equal heights.
 */
#include "app/navigation/replace/ReplaceRowLayout.h"

#include "app/model/search/ContextExcerpt.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// Whether `offset` lies on a boundary between user-perceived characters.
bool onCharacterBoundary(const QString &text, qsizetype offset)
{
    // The two ends of the text are boundaries; a negative offset or one past the end is not.
    if (offset <= 0 || offset >= text.size())
        return offset == 0 || offset == text.size();
    // Between two printable ASCII characters there is always a boundary;
    // finding one otherwise reads the whole line, and every row asks twice.
    const auto printable = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; };
    if (printable(text.at(offset - 1)) && printable(text.at(offset)))
        return true;
    // Reached, for example, between "e" and a combining accent, which form one character, so the
    // answer there is no.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(int(offset));
    return finder.isAtBoundary();
}

QFont boldOf(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

// The occurrence, when it lies whole within `text` on character boundaries.
std::optional<TextRange> markable(const QString &text, TextRange range)
{
    // A range that begins at the very end is refused as well, so a mark always starts on a
    // character of the text.
    if (range.isAbsent() || range.location < 0 || range.length < 0 || range.end() > text.size()
        || range.location >= text.size() || !onCharacterBoundary(text, range.location)
        || !onCharacterBoundary(text, range.end()))
        return std::nullopt;
    return range;
}

} // namespace

ReplaceRowLayout::ReplaceRowLayout(const QString &line, TextRange occurrence, const QFont &font, int rowWidth,
                                   QPaintDevice *device, const QColor &markTint)
    : m_font(font), m_tint(markTint), m_layout(QString(), font, device)
{
    const ContextExcerpt::Excerpt excerpt = ContextExcerpt::around(line, occurrence);
    m_text = excerpt.text;
    m_mark = markable(m_text, excerpt.range);
    const int width = textWidth(rowWidth);
    layOut(width);
    if (m_layout.lineCount() == 0)
        return;
    // The layout stops after two lines, so text is left over when the last line ends before the
    // text does.
    const QTextLine last = m_layout.lineAt(m_layout.lineCount() - 1);
    if (last.textStart() + last.textLength() >= m_text.size())
        return;
    // Longer than two lines: the second ends in an ellipsis. Measured in
    // bold where the occurrence reaches into it, so the ellipsis fits.
    const QTextLine first = m_layout.lineAt(0);
    // Of 100 characters with 48 on the first line and 45 on the second, 93 fit; the first 48 are
    // kept and the other 52 elided to one line's width.
    const qsizetype kept = first.textStart() + first.textLength();
    const bool boldInRest = m_mark && m_mark->end() > kept;
    const QFontMetrics metrics(boldInRest ? boldOf(m_font) : m_font, device);
    m_text = m_text.left(kept) + metrics.elidedText(m_text.mid(kept), Qt::ElideRight, width);
    // The mark must stay inside the shortened text: with 92 characters left, a mark at 90 of
    // length 8 shrinks to 2, and one at 95 is dropped.
    if (m_mark && m_mark->location < m_text.size())
        m_mark->length = std::min<qint64>(m_mark->length, m_text.size() - m_mark->location);
    else
        m_mark.reset();
    layOut(width);
}

void ReplaceRowLayout::layOut(int width)
{
    // The constructor may come here twice, so the lines of the first pass go before the new text
    // is set.
    m_layout.clearLayout();
    m_layout.setText(m_text);
    m_layout.setFont(m_font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(wrap);
    QList<QTextLayout::FormatRange> formats;
    if (m_mark) {
        QTextLayout::FormatRange bold;
        bold.start = int(m_mark->location);
        bold.length = int(m_mark->length);
        bold.format.setFontWeight(QFont::Bold);
        if (m_tint.isValid())
            bold.format.setBackground(m_tint);
        formats.append(bold);
    }
    m_layout.setFormats(formats);
    m_layout.beginLayout();
    m_lineCount = 0;
    // Lines are spaced by the regular font's height, bold or not, which is the height heightOf
    // multiplies by the line count.
    const qreal lineHeight = QFontMetricsF(m_font).height();
    for (int line = 0; line < maximumLines; ++line) {
        QTextLine next = m_layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        next.setPosition(QPointF(0, line * lineHeight));
        ++m_lineCount;
    }
    m_layout.endLayout();
}

QRect ReplaceRowLayout::checkRect(const QRect &row)
{
    // The box ends 26 from the row's left edge, 8 before the text starts.
    return QRect(row.left() + 10, row.top() + padding, 16, 16);
}

int ReplaceRowLayout::textWidth(int rowWidth)
{
    // A row of 400 leaves 356 for text; rows narrower than 84 still get 40.
    return std::max(40, rowWidth - textLeft - textRight);
}

int ReplaceRowLayout::heightOf(int lineCount, const QFont &font)
{
    // Two lines of 17.2 make 34.4, rounded up to 35, and 47 with the padding. One line of 13 gives
    // way to the box's 16 and makes 28. No lines count as one.
    const int text = int(std::ceil(std::max(1, lineCount) * QFontMetricsF(font).height()));
    // The box needs its own height where the font is small.
    return std::max(text, checkRect(QRect()).height()) + 2 * padding;
}

int ReplaceRowLayout::rowHeight() const
{
    return heightOf(m_lineCount, m_font);
}

WrappedLineBounds ReplaceRowLayout::measures(const QFont &font)
{
    return WrappedLineBounds(font, boldOf(font));
}

int ReplaceRowLayout::rowHeight(const QString &line, TextRange occurrence, const WrappedLineBounds &measures,
                                int rowWidth, bool *laidOut)
{
    // Excerpt and mark have to be made as in the constructor, or the count would be for a
    // different text.
    const ContextExcerpt::Excerpt excerpt = ContextExcerpt::around(line, occurrence);
    const std::optional<TextRange> mark = markable(excerpt.text, excerpt.range);
    const std::optional<int> lines =
        measures.lineCount(excerpt.text, textWidth(rowWidth), maximumLines, mark.value_or(TextRange::absent()));
    if (laidOut)
        *laidOut = !lines;
    if (lines)
        return heightOf(*lines, measures.font());
    // The widths left the line count open, so the row is laid out in full.
    return ReplaceRowLayout(line, occurrence, measures.font(), rowWidth).rowHeight();
}

int ReplaceRowLayout::rowHeight(const QString &line, TextRange occurrence, const QFont &font, int rowWidth)
{
    return rowHeight(line, occurrence, measures(font), rowWidth);
}

} // namespace velto
