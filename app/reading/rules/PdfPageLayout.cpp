/*
 * Stacks pages at one shared scale and converts points between the scrolled content, a page and a
 * stored reading position. Each setter reruns layout(), which refreshes the scale, the page tops
 * and the total size that the geometry queries read, so the setters may be called in any order.
 * Hit tests and conversions build on pageRect(). positionAt() and offsetFor() also flip the y
 * axis, because stored positions count up from the page's bottom.
 */
#include "app/reading/rules/PdfPageLayout.h"

#include <algorithm>
#include <cmath>

namespace velto {

std::optional<double> PageFitting::magnification(PageFit fit, const QSizeF &space, const QSizeF &page)
{
    // Keeps zero out of the division. layout() passes a zero or negative space when the viewport
    // is no larger than its two margins, and then falls back to scale 1.
    if (space.width() <= 0 || space.height() <= 0 || page.width() <= 0 || page.height() <= 0)
        return std::nullopt;
    const double m = fit == PageFit::height ? space.height() / page.height() : space.width() / page.width();
    return std::clamp(m, smallest, largest);
}

void PdfPageLayout::setPages(const QList<QSizeF> &sizes)
{
    m_pages = sizes;
    layout();
}

void PdfPageLayout::setViewport(const QSizeF &size)
{
    m_viewport = size;
    layout();
}

void PdfPageLayout::setFit(PageFit fit)
{
    m_fit = fit;
    layout();
}

QSizeF PdfPageLayout::pageSize(int page) const
{
    return page >= 0 && page < m_pages.size() ? m_pages[page] : QSizeF();
}

void PdfPageLayout::layout()
{
    QSizeF largestPage;
    // Width and height grow separately, so the two maxima may come from different pages.
    for (const QSizeF &size : std::as_const(m_pages))
        largestPage = largestPage.expandedTo(size);
    const QSizeF space(m_viewport.width() - 2 * margin, m_viewport.height() - 2 * margin);
    m_scale = PageFitting::magnification(m_fit, space, largestPage).value_or(1.0);
    m_tops.clear();
    double y = margin;
    m_width = 0;
    // Two pages of 600 x 800 in a viewport of 624 x 700, fitted by width: the space is 600 wide,
    // the scale 1, the tops 12 and 822. y ends at 1632; taking off the break after the last page
    // and adding the bottom margin gives a height of 1634.
    for (const QSizeF &size : std::as_const(m_pages)) {
        m_tops.append(y);
        y += size.height() * m_scale + pageBreak;
        m_width = std::max(m_width, size.width() * m_scale);
    }
    m_height = m_pages.isEmpty() ? 0 : y - pageBreak + margin;
    m_width += 2 * margin;
}

QSizeF PdfPageLayout::contentSize() const
{
    return {std::max(m_width, m_viewport.width()), m_height};
}

QRectF PdfPageLayout::pageRect(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return {};
    const QSizeF size = m_pages[page] * m_scale;
    // Centres a page narrower than the content: one 300 wide in a content width of 624 starts at
    // 162.
    const double left = std::max(margin, (contentSize().width() - size.width()) / 2);
    return {QPointF(left, m_tops[page]), size};
}

int PdfPageLayout::pageAt(double y) const
{
    if (m_pages.isEmpty())
        return -1;
    // The first page whose bottom lies below `y` wins, which is why a break, or the margin above
    // the first page, counts towards the page that follows.
    for (int page = 0; page < m_pages.size(); ++page) {
        if (y < pageRect(page).bottom())
            return page;
    }
    return int(m_pages.size()) - 1;
}

QList<int> PdfPageLayout::visiblePages(double top, double height) const
{
    QList<int> pages;
    for (int page = 0; page < m_pages.size(); ++page) {
        const QRectF rect = pageRect(page);
        if (rect.bottom() > top && rect.top() < top + height)
            pages.append(page);
    }
    return pages;
}

QPointF PdfPageLayout::toPage(int page, const QPointF &view) const
{
    const QRectF rect = pageRect(page);
    // The scale is never zero: a fit is clamped to at least 0.1 and the fallback is 1. The result
    // is not clamped, so a point off the page gives coordinates outside it.
    return (view - rect.topLeft()) / m_scale;
}

QPointF PdfPageLayout::toView(int page, const QPointF &pagePoint) const
{
    return pageRect(page).topLeft() + pagePoint * m_scale;
}

std::optional<std::pair<int, QPointF>> PdfPageLayout::pageUnder(const QPointF &view) const
{
    for (int page = 0; page < m_pages.size(); ++page) {
        const QRectF rect = pageRect(page);
        // Only the height is compared, so a point beside the page still finds it, with an x below
        // 0 or beyond the page's width.
        if (view.y() >= rect.top() && view.y() < rect.bottom())
            return std::pair{page, toPage(page, view)};
    }
    return std::nullopt;
}

std::optional<ReadingPosition> PdfPageLayout::positionAt(const QPointF &topLeft) const
{
    const int page = pageAt(topLeft.y());
    if (page < 0)
        return std::nullopt;
    const QPointF point = toPage(page, topLeft);
    // With the corner at (0, 0) and a first page 800 high at scale 1 that starts at (12, 12), the
    // page point is (-12, -12) and y is stored as 812; offsetFor() leads back to (0, 0).
    return ReadingPosition{page, point.x(), m_pages[page].height() - point.y()};
}

std::optional<QPointF> PdfPageLayout::offsetFor(const ReadingPosition &position) const
{
    // ReadingPositions::parse() accepts any int as the page, so the range is checked here.
    if (position.page < 0 || position.page >= m_pages.size())
        return std::nullopt;
    const QPointF pagePoint(position.x, m_pages[position.page].height() - position.y);
    const QPointF view = toView(position.page, pagePoint);
    return QPointF(std::max(0.0, view.x()), std::max(0.0, view.y()));
}

} // namespace velto
