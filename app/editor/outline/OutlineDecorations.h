#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

namespace velto {

class CitationTextView;
class OutlineState;

// What outline mode draws beside its items: a bullet before every visible
// item, a disclosure triangle for an item with children (shown while it is
// folded or the pointer is over its line) and a ring around a folded item's
// bullet. Each pass records where the triangles and bullets are, so a click
// there folds or zooms.
class OutlineDecorations final : public EditorOverlay {
public:
    // Sizes from the editor's font size.
    struct Sizes {
        double bullet = 5;   // the bullet's diameter
        double gap = 9;      // from the marker to the bullet's centre
        double triangle = 7; // the triangle's box side
        double ring = 10;    // the ring's diameter
        QSizeF bulletTarget;
        friend bool operator==(const Sizes &, const Sizes &) = default;
    };
    static Sizes sizesFor(double fontSize);

    // One item's marks, in document coordinates.
    struct Item {
        qint64 start = 0; // the item line's start
        QPointF centre;   // the bullet's centre
        QRectF bulletTarget;
        std::optional<QRectF> triangle; // the box; its target is 5 larger all round
        bool folded = false;
    };
    // The triangle's box and the bullet's target for a bullet centred at
    // `centre`.
    static QRectF triangleBox(QPointF centre, const Sizes &sizes);
    static QRectF bulletTargetAt(QPointF centre, const Sizes &sizes, double fontSize);

    enum class Hit { fold, bullet, crumb };
    struct Target {
        QRectF rect;
        Hit hit = Hit::fold;
        // The item line's start; for a crumb the line it zooms to, none
        // for "Document" (leaves the zoom).
        std::optional<qint64> start;
    };

    OutlineDecorations(CitationTextView &view, const OutlineState &state);

    // The items on screen (within `clip`, document coordinates).
    QList<Item> items(const QRectF &clip) const;
    // The target under a point of the last drawing pass (document
    // coordinates), triangles first.
    std::optional<Target> targetAt(QPointF point) const;
    // The start of the item line the pointer is over, whose triangle shows.
    void setHoverStart(std::optional<qint64> start) { m_hoverStart = start; }
    std::optional<qint64> hoverStart() const { return m_hoverStart; }
    // Where a dragged item would land (document coordinates), while a
    // bullet is dragged over a place that takes it.
    void setDropIndicator(std::optional<QRectF> indicator) { m_dropIndicator = indicator; }
    std::optional<QRectF> dropIndicator() const { return m_dropIndicator; }
    // Extra room above the text while zoomed, where the breadcrumb is drawn.
    static constexpr double breadcrumbRoom = 30;

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    double fontSize() const;
    void paintBreadcrumb(QPainter &painter, const OverlayContext &context);

    CitationTextView &m_view;
    const OutlineState &m_state;
    std::optional<qint64> m_hoverStart;
    QList<Target> m_targets;
    std::optional<QRectF> m_dropIndicator;
};

} // namespace velto
