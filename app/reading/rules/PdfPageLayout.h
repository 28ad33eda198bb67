#pragma once

#include "app/reading/rules/ReadingPosition.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace velto {

// How pages are fitted to the space they are shown in.
enum class PageFit { width, height };

// The magnification that fits a page to the space: its width to the
// space's width, or its height to the space's height, kept between 0.1 and
// 8; nothing while either has no size.
namespace PageFitting {
constexpr double smallest = 0.1;
constexpr double largest = 8.0;
constexpr double tolerance = 0.01; // a change smaller than this is left alone
std::optional<double> magnification(PageFit fit, const QSizeF &space, const QSizeF &page);
} // namespace PageFitting

// The pages of a PDF one under the other, with a break between them, all
// at one magnification that fits the widest (or tallest) page to the view.
// View coordinates are pixels of the scrolled content; page points have
// their origin at the page's top left, as the page text has. Reading
// positions are in PDF points (origin at the lower left).
class PdfPageLayout {
public:
    static constexpr double pageBreak = 10;
    static constexpr double margin = 12;

    void setPages(const QList<QSizeF> &sizes);
    void setViewport(const QSizeF &size);
    void setFit(PageFit fit);

    qsizetype pageCount() const { return m_pages.size(); }
    QSizeF pageSize(int page) const;
    double scale() const { return m_scale; }
    QSizeF contentSize() const;
    QRectF pageRect(int page) const;
    // The page shown at the height `y`: the one it lies on, else the next
    // one below (in a break), else the last; -1 without pages.
    int pageAt(double y) const;
    // The pages that any part of the band [top, top + height) shows.
    QList<int> visiblePages(double top, double height) const;
    // Page point (top-left origin) of a view point on the page `page`.
    QPointF toPage(int page, const QPointF &view) const;
    QPointF toView(int page, const QPointF &pagePoint) const;
    // The page under a view point, with the point on it; none in a break.
    std::optional<std::pair<int, QPointF>> pageUnder(const QPointF &view) const;

    // Where the reader is when the visible area's top-left corner is at
    // `topLeft`, and the content offset that puts a position there again.
    std::optional<ReadingPosition> positionAt(const QPointF &topLeft) const;
    std::optional<QPointF> offsetFor(const ReadingPosition &position) const;

private:
    void layout();

    QList<QSizeF> m_pages;
    QSizeF m_viewport;
    PageFit m_fit = PageFit::width;
    double m_scale = 1;
    QList<double> m_tops;
    double m_height = 0;
    double m_width = 0;
};

} // namespace velto
