/*
 * Answers the layout's questions about concealed text and paints labels over the room left for
 * them, reading the shared ConcealMarks by reference and changing nothing in it. isCollapsed and
 * minimumLineHeight are asked while paragraphs are measured, paint once the text is drawn. Heights
 * measured earlier do not follow a change of the marks by themselves: the paragraphs concerned
 * have to be invalidated in the layout.
 */
#include "app/editor/layout/ConcealGeometry.h"

#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/rules/Palette.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velto {

bool ConcealGeometry::isCollapsed(const QTextBlock &block) const
{
    const qint64 start = block.position();
    const qint64 textEnd = start + block.length() - 1;
    // With its line break when another paragraph follows.
    const qint64 end = block.next().isValid() ? textEnd + 1 : textEnd;
    // An empty last paragraph has neither text nor a break to hide, so it keeps its room and the
    // caret has a place to stand.
    if (end <= start)
        return false;
    // One range has to cover the paragraph from its start through its break. Two ranges that cover
    // it only together, such as one from each list, do not collapse it.
    for (const QList<TextRange> *list : {&m_marks.outlineHidden, &m_marks.concealed}) {
        for (const TextRange &r : ConcealRanges::rangesIn(*list, start, end))
            if (r.location <= start && r.end() >= end)
                return true;
    }
    return false;
}

double ConcealGeometry::minimumLineHeight(const QTextBlock &block, const QTextLine &line) const
{
    if (m_marks.pictures.isEmpty())
        return 0;
    const qint64 start = block.position() + line.textStart();
    const qint64 end = start + line.textLength();
    double tallest = 0;
    for (const PictureRun &picture : m_marks.pictures) {
        // A picture counts for the line holding its first character, since the rest of its run is
        // hidden.
        if (picture.range.location < start || picture.range.location >= end)
            continue;
        if (ConcealRanges::intersectsAny(m_marks.outlineHidden, TextRange(picture.range.location, 1)))
            continue;
        tallest = std::max(tallest, picture.size.height());
    }
    // Pictures 30 and 48 high on one line ask for 54. Zero means no demand, and the layout then
    // keeps the line's usual height.
    return tallest > 0 ? tallest + 6 : 0;
}

void ConcealGeometry::paint(QPainter &painter, const OverlayContext &context)
{
    if (m_marks.labels.isEmpty())
        return;
    const qint64 start = context.firstBlock.position();
    const qint64 end = context.lastBlock.position() + context.lastBlock.length();
    const Palette::Appearance appearance = Palette::appearanceOf(context.palette);
    const QColor accent = Palette::color(Palette::Role::accent, appearance);
    QColor background = accent;
    background.setAlphaF(0.1f);
    const QTextDocument *document = context.firstBlock.document();
    for (auto it = ConcealMarks::firstFrom(m_marks.labels, start);
         it != m_marks.labels.cend() && it->range.location < end; ++it) {
        const ConcealRanges::LabelRun &label = *it;
        const QTextBlock block = document->findBlock(int(label.range.location));
        const QTextLayout *layout = block.layout();
        const int relative = int(label.range.location - block.position());
        const QTextLine line = layout->lineForTextPosition(relative);
        if (!line.isValid())
            continue;
        // The label's font is the run's own (its first character's).
        QFont font = block.document()->defaultFont();
        // The last covering format with a point size wins. The spacing formats that BlockFormats
        // appends set none, so they are passed over here.
        for (const QTextLayout::FormatRange &range : layout->formats())
            if (range.start <= relative && relative < range.start + range.length && range.format.hasProperty(QTextFormat::FontPointSize))
                font = range.format.font().resolve(font);
        // Spacing carried by the format would pull the label's letters apart or together and make
        // it miss the width reserved for it.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const QRectF caret = context.layout->caretRect(int(label.range.location));
        const QFontMetricsF metrics(font);
        const QRectF box(caret.x(), caret.y(), metrics.horizontalAdvance(label.label), caret.height());
        painter.fillRect(box, background);
        painter.setFont(font);
        painter.setPen(accent);
        // drawText places text by its baseline, and the caret rectangle starts at the top of the
        // glyphs, hence the added ascent.
        painter.drawText(QPointF(box.x(), box.y() + line.ascent()), label.label);
    }
}

} // namespace velto
