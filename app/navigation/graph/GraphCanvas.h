#pragma once

#include "app/navigation/graph/GraphDrawingPace.h"
#include "app/navigation/graph/GraphFit.h"
#include "app/navigation/graph/LinkGraph.h"

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QStaticText>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace velto {

class GraphPhysics;

// The drawing of the link graph and every pointer gesture on it: drag the
// background to pan, scroll or pinch to zoom, drag a node to move it (the
// layout keeps reacting), hover a node for its title and neighbourhood,
// click a document's node to open it. It draws only what lies on screen,
// each node from a picture made once for its colour and size, and writes
// the titles of the important nodes where they fit (more as it zooms in),
// so a graph of thousands of notes draws in a few milliseconds. Until the
// writer pans, zooms or drags, the view keeps the whole graph in sight as
// it settles: unlinked notes drift far apart, out of any fixed view.
class GraphCanvas final : public QWidget {
    Q_OBJECT
public:
    static constexpr double minimumZoom = 0.08;
    static constexpr double maximumZoom = 4.0;

    GraphCanvas(GraphPhysics &physics, QWidget *parent = nullptr);

    void setGraph(const LinkGraph::Graph &graph);
    const LinkGraph::Graph &graph() const { return m_graph; }
    void setFilter(const QString &filter);
    // Display settings.
    double nodeScale = 1.0;
    double labelZoom = 0.9;
    bool showArrows = true;
    bool clusterColors = true;
    // A click on a document's node.
    std::function<void(const QUuid &)> openDocument;

    double zoom() const { return m_zoom; }
    QPointF pan() const { return m_pan; }
    void setView(double zoom, const QPointF &pan);
    // Whether the view still follows the layout (the writer has not moved
    // it since the graph was set).
    bool followsLayout() const { return m_followsLayout; }
    std::optional<int> hoveredNode() const { return m_hovered; }

    std::optional<int> nodeAt(const QPointF &point) const;
    double radius(int node) const;
    void zoomAround(double factor, const QPointF &anchor);
    void zoomAroundCenter(double factor);
    // Shows the whole graph; the view follows the layout no more than before.
    void fitToWindow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

    // The labels written in the last drawing (tests, benchmarks).
    const QList<int> &labelledNodes() const { return m_labelled; }

private:
    QPointF toLayout(const QPointF &canvas) const { return (canvas - m_pan) / m_zoom; }
    QPointF toCanvas(const QPointF &layout) const { return layout * m_zoom + m_pan; }
    bool inStep() const;
    void drawGraph(const QRect &area);
    const std::optional<QSet<int>> &picked();
    const QPixmap &nodePicture(const QColor &colour, double radius, bool ring);
    const QStaticText &label(int node, const QFont &font);
    QSizeF labelSize(int node, const QFont &font);
    // The layout moved: drawn now, or once the last drawing's share of the
    // thread allows; at once while the writer drags a node.
    void layoutMoved();
    void fit();

    GraphPhysics &m_physics;
    LinkGraph::Graph m_graph;
    QString m_filter;
    double m_zoom = GraphView().zoom;
    QPointF m_pan = GraphView().pan;
    bool m_followsLayout = true;
    std::optional<QPointF> m_pressAt;
    std::optional<QPointF> m_panStart;
    std::optional<int> m_draggingNode;
    bool m_dragMoved = false;
    std::optional<double> m_zoomAnchor;
    std::optional<int> m_hovered;
    // The nodes the hover or the filter picks out, looked for once per change.
    std::optional<QSet<int>> m_picked;
    bool m_pickedKnown = false;
    QList<int> m_importance;
    QHash<QString, QPixmap> m_pictures;
    QList<QStaticText> m_labels;
    QList<QSizeF> m_labelSizes;
    QFont m_labelFont;
    QList<int> m_labelled;
    GraphDrawingPace m_pace;
    QElapsedTimer m_clock;
    QTimer m_drawLater;
};

} // namespace velto
