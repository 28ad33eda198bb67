/*
 * Finds the tag runs in a paragraph's layout formats and paints a rounded capsule behind each,
 * leaving out the one at the caret. On each paint the overlay walks the visible blocks, gets runs
 * from runsOf, filters them with shown, asks the layout for their rectangles and draws them from
 * cached pictures. Since the caret decides which capsule is missing, refreshTagParagraphs has to
 * run after selection changes to repaint the paragraph left and the one entered. Runs are held at
 * document positions, formats at paragraph positions, so paint converts between them.
 */
#include "app/editor/format/TagCapsules.h"

#include "app/editor/layout/StyleFormats.h"
#include "app/editor/rules/InlineTags.h"
#include "app/editor/view/CitationTextView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace velto {

namespace TagCapsules {

// Hidden ranges are gathered in a pass of their own, because the transparent format may come after
// the tag's in the list. A tag counts as hidden by its first character alone.
QList<Run> runsOf(const QList<QTextLayout::FormatRange> &formats, qint64 paragraphStart)
{
    // Characters the concealer hides carry a transparent pen: a tag among
    // them (in a hidden comment, say) has nothing to draw a capsule around.
    QList<TextRange> hidden;
    for (const QTextLayout::FormatRange &format : formats)
        if (format.length > 0 && format.format.hasProperty(QTextFormat::ForegroundBrush)
            && format.format.foreground().color().alpha() == 0)
            hidden.append(TextRange(format.start, format.length));
    QList<Run> runs;
    for (const QTextLayout::FormatRange &format : formats) {
        if (format.length <= 0 || !format.format.hasProperty(EditorFormatProperty::tagName))
            continue;
        if (std::any_of(hidden.cbegin(), hidden.cend(), [&](const TextRange &h) { return h.contains(format.start); }))
            continue;
        const QString name = format.format.stringProperty(EditorFormatProperty::tagName);
        if (name.isEmpty())
            continue;
        runs.append({TextRange(paragraphStart + format.start, format.length), name});
    }
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.range.location < b.range.location; });
    QList<Run> merged;
    for (const Run &run : std::as_const(runs)) {
        // Looks only at the last merged run, so it depends on the sort above. Pieces at 104 to 107
        // and 107 to 109 with one name become 104 to 109; the max keeps a piece lying inside the
        // last from shortening it.
        if (!merged.isEmpty() && merged.last().name == run.name && run.range.location <= merged.last().range.end()) {
            Run &last = merged.last();
            last.range = TextRange::fromBounds(last.range.location, std::max(last.range.end(), run.range.end()));
            continue;
        }
        merged.append(run);
    }
    return merged;
}

// For a run from 10 to 14 a caret at 10 or 14 hides the capsule, one at 9 or 15 does not. A
// selection with length hides none.
QList<Run> shown(const QList<Run> &runs, TextRange selection)
{
    if (selection.length != 0 || selection.isAbsent())
        return runs;
    QList<Run> kept;
    for (const Run &run : runs)
        if (selection.location < run.range.location || selection.location > run.range.end())
            kept.append(run);
    return kept;
}

// Centred on the slot, so extra line height is shared above and below. A slot 40 wide and 30 high
// at (10, 0) with text 16 high gives a capsule at (5.5, 5.5), 49 by 19.
QRectF capsuleRect(const QRectF &slot, double textHeight)
{
    const double top = slot.center().y() - textHeight / 2;
    return QRectF(slot.left() - 4.5, top - 1.5, slot.width() + 9, textHeight + 3);
}

QList<qint64> refreshPositions(qint64 previous, qint64 current, qint64 textLength)
{
    // A negative length would give std::clamp an upper bound below its lower one, which it does
    // not allow.
    const qint64 length = std::max<qint64>(0, textLength);
    const qint64 a = std::clamp<qint64>(previous, 0, length);
    const qint64 b = std::clamp<qint64>(current, 0, length);
    return a == b ? QList<qint64>{a} : QList<qint64>{a, b};
}

} // namespace TagCapsules

TagCapsuleOverlay::TagCapsuleOverlay(CitationTextView &view) : m_view(view) {}

bool TagCapsuleOverlay::isShown() const
{
    // The highlighter marks tags only where capsules are wanted ("capsule"
    // style, Markdown documents); the document kinds are checked again in
    // case a paragraph kept formats from before a switch.
    const CitationTextView::State &state = m_view.state();
    return !state.isTypstDocument && !state.isLuaDocument && !state.isBibDocument && !state.isMetadataDocument
        && !m_view.editorText().isEmpty();
}

void TagCapsuleOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (!isShown() || !context.firstBlock.isValid())
        return;
    const TextRange selection = m_view.selectedRange();
    bool saved = false;
    for (QTextBlock block = context.firstBlock; block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (layout) {
            const QList<TagCapsules::Run> runs =
                TagCapsules::shown(TagCapsules::runsOf(layout->formats(), block.position()), selection);
            for (const TagCapsules::Run &run : runs) {
                // Saved once, at the first capsule, so a paint without tags leaves the painter
                // alone. The restore at the end undoes the pen and render hints that drawCapsule
                // sets.
                if (!saved) {
                    painter.save();
                    saved = true;
                }
                const QColor color = InlineTags::tagColor(run.name);
                QColor fill = color;
                fill.setAlphaF(0.16f);
                QColor stroke = color;
                stroke.setAlphaF(0.45f);
                const qint64 offset = run.range.location - block.position();
                // The text's own size (a tag in a heading is taller).
                QFont font = m_view.document()->defaultFont();
                // Where several formats with a size cover the tag's start, the last in the list
                // wins.
                for (const QTextLayout::FormatRange &format : layout->formats())
                    if (format.start <= offset && offset < format.start + format.length
                        && format.format.hasProperty(QTextFormat::FontPointSize))
                        font.setPointSizeF(format.format.fontPointSize());
                const double textHeight = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
                for (const QRectF &slot :
                     context.layout->rangeRects(int(run.range.location), int(run.range.length))) {
                    drawCapsule(painter, TagCapsules::capsuleRect(slot, textHeight), fill, stroke);
                }
            }
        }
        if (block == context.lastBlock)
            break;
    }
    if (saved)
        painter.restore();
}

// A capsule is its two rounded ends and a stretch of its flat middle, taken
// from a picture drawn once: filling an antialiased path for every tag on
// every paint hands the raster engine's blending to worker threads, which
// costs far more than the capsule.
void TagCapsuleOverlay::drawCapsule(QPainter &painter, const QRectF &capsule, const QColor &fill, const QColor &stroke)
{
    const double height = capsule.height();
    const auto drawPath = [&](QPainter &target, const QRectF &rect) {
        QPainterPath path;
        path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
        target.setRenderHint(QPainter::Antialiasing, true);
        target.fillPath(path, fill);
        target.setPen(QPen(stroke, 1));
        target.drawPath(path);
    };
    // In whole device pixels, the ends of an even height, so that the parts
    // meet without a seam.
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounding half the height keeps h even, so h / 2 is exact: a height of 19 at scale 1 gives
    // 20, with ends of 10.
    const int h = 2 * qRound(height * scale / 2);
    const int margin = qCeil(scale); // holds the outline's outer half
    const int flat = 2 * margin;
    const int x = qRound(capsule.left() * scale);
    const int y = qRound(capsule.top() * scale);
    const int w = qRound(capsule.width() * scale);
    // Too narrow for two ends and the flat strip, so it is drawn directly.
    if (h <= 0 || w < h + flat) {
        drawPath(painter, capsule);
        return;
    }
    // The width is not part of the key, since the middle is stretched to fit; all else that
    // changes the picture must be in it.
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(fill.rgba()).arg(stroke.rgba()).arg(h).arg(scale);
    auto picture = m_pictures.constFind(key);
    if (picture == m_pictures.cend()) {
        if (m_pictures.size() > 64)
            m_pictures.clear();
        QPixmap pixmap(QSize(h + flat + 2 * margin, h + 2 * margin));
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter target(&pixmap);
        drawPath(target, QRectF(margin / scale, margin / scale, (h + flat) / scale, h / scale));
        target.end();
        picture = m_pictures.insert(key, pixmap);
    }
    // With h 20, margin 1 and w 49, the picture is 24 wide and end is 11. The parts start at x -
    // 1, x + 10 and x + 39 and are 11, 29 and 11 wide, so each begins where the one before stops.
    const int end = margin + h / 2; // a rounded end with its margin
    const auto part = [&](int left, int width, int sourceLeft, int sourceWidth) {
        painter.drawPixmap(QRectF(left / scale, (y - margin) / scale, width / scale, (h + 2 * margin) / scale), *picture,
                           QRectF(sourceLeft, 0, sourceWidth, h + 2 * margin));
    };
    // A narrow capsule drawn earlier in the same paint leaves antialiasing on, which could soften
    // the joins.
    painter.setRenderHint(QPainter::Antialiasing, false);
    part(x - margin, end, 0, end);
    part(x + h / 2, w - h, end, flat);
    part(x + w - h / 2, end, end + flat, end);
}

void TagCapsuleOverlay::refreshTagParagraphs()
{
    const qint64 current = std::min<qint64>(m_view.editorText().size(), m_view.selectedRange().location);
    const qint64 previous = m_previousCaret;
    // Stored before the early return, so the caret stays current while no capsules are shown.
    m_previousCaret = current;
    if (!isShown())
        return;
    QTextDocument *document = m_view.document();
    for (const qint64 position : TagCapsules::refreshPositions(previous, current, m_view.editorText().size())) {
        const QTextBlock block = document->findBlock(int(position));
        if (!block.isValid() || block.length() <= 1 || !block.layout())
            continue;
        // Asks runsOf and not shown: the paragraph needs repainting even when its only tag is the
        // one the caret touches.
        if (TagCapsules::runsOf(block.layout()->formats(), block.position()).isEmpty())
            continue;
        for (const QRectF &rect : m_view.editorLayout()->rangeRects(block.position(), block.length() - 1)) {
            // From document to viewport coordinates, with room for the capsule's overhang of 4.5
            // and 1.5 and its outline.
            const QRect onScreen = rect.translated(-m_view.horizontalScrollBar()->value(),
                                                   -m_view.verticalScrollBar()->value())
                                       .toAlignedRect()
                                       .adjusted(-8, -4, 8, 4);
            m_view.viewport()->update(onScreen);
        }
    }
}

} // namespace velto
