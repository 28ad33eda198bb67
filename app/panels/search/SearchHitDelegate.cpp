/*
 * Sizes and paints the rows of the search results. The view asks sizeHint for a row's height and
 * later calls paint for the same row; both use the same padding, gap, fonts and line limit, so a
 * change to one has to be made in the other. The height of an excerpt comes from snippetHeight,
 * which tries a cheap line count first and falls back to a real layout whose result is kept in
 * mutable caches.
 */
#include "app/panels/search/SearchHitDelegate.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace velto {

namespace {

constexpr int rowPadding = 6;
constexpr int lineGap = 2;
constexpr int snippetLines = 3;
// Excerpts kept at most; more (a long session of searches) start afresh.
constexpr qsizetype keptHeights = 20000;

QFont titleFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont snippetFont(const QFont &base)
{
    return PanelStyle::font(base, PanelStyle::TextStyle::caption);
}

} // namespace

// Lines times line spacing when the bounds can settle the line count; those results are not
// cached. Otherwise the excerpt is laid out and its height stored under width and text.
qreal SearchHitDelegate::snippetHeight(const QString &snippet, const QFont &font, qreal width) const
{
    // The bounds hold measures of one font, so another font needs new ones.
    if (!m_bounds || m_bounds->font() != font)
        m_bounds.emplace(font);
    // No value means the bounds could not decide, and the layout below has to.
    if (const std::optional<int> lines = m_bounds->lineCount(snippet, width, snippetLines))
        return *lines * m_bounds->lineSpacing();
    // A list asks at a few widths (with and without its scroll bar, before
    // and after it is shown): each keeps its own measures.
    if (font != m_heightsFont || m_kept >= keptHeights || (!m_heights.contains(width) && m_heights.size() >= 4)) {
        // The whole cache goes at once: for another font, at 20000 kept heights over all widths
        // together, or when a fifth width comes while four are held.
        m_heights.clear();
        m_heightsFont = font;
        m_kept = 0;
    }
    QHash<QString, qreal> &atWidth = m_heights[width];
    const auto found = atWidth.constFind(snippet);
    if (found != atWidth.constEnd())
        return *found;
    const qreal height = WrappedText::height(snippet, font, width, snippetLines);
    ++m_measured;
    ++m_kept;
    atWidth.insert(snippet, height);
    return height;
}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qreal width = rowWidth(option, 240);
    const qreal textWidth = width - 2 * rowPadding;
    // With a title line of 16 and two excerpt lines of 13 the height is 12 + 16 + 2 + 26 = 56;
    // without an excerpt it is 28, with no gap.
    qreal height = 2 * rowPadding + QFontMetricsF(titleFont(option.font)).lineSpacing();
    const QString snippet = index.data(snippetRole).toString();
    if (!snippet.isEmpty())
        height += lineGap + snippetHeight(snippet, snippetFont(option.font), textWidth);
    // Rounded up, so that a fractional line height does not cut the last line.
    return QSize(int(width), int(std::ceil(height)));
}

void SearchHitDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const RowColors colors = paintBackground(painter, option, index);
    const QRectF text = QRectF(option.rect).adjusted(rowPadding, rowPadding, -rowPadding, -rowPadding);
    const QFont title = titleFont(option.font);
    const QFontMetricsF metrics(title);
    painter->save();
    painter->setPen(colors.text);
    painter->setFont(title);
    // A point given to drawText is the baseline, hence the ascent added to the top edge.
    painter->drawText(QPointF(text.left(), text.top() + metrics.ascent()),
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
    const QString snippet = index.data(snippetRole).toString();
    if (!snippet.isEmpty()) {
        painter->setPen(colors.dimmed);
        // Starts one title line and the gap below the top, the same offset that sizeHint counted.
        WrappedText::draw(*painter, text.adjusted(0, metrics.lineSpacing() + lineGap, 0, 0), snippet,
                          snippetFont(option.font), snippetLines);
    }
    painter->restore();
}

} // namespace velto
