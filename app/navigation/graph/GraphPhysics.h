#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QTimer>
#include <optional>
#include <utility>

namespace velto {

// The link graph's layout: nodes repel one another, every edge is a
// spring, everything is drawn gently to the middle, and the motion cools
// until the picture is still. It steps on a timer on the main thread and
// publishes all positions once per step; a dragged node is pinned while the
// others keep reacting. Positions are in layout points of a fixed area.
class GraphPhysics final : public QObject {
    Q_OBJECT
public:
    using Edge = std::pair<int, int>;

    // The temperature below which the loop stops; the floor a drag or a
    // force change warms it to.
    static constexpr double stopAlpha = 0.004;
    static constexpr double reheatAlpha = 0.35;

    explicit GraphPhysics(QObject *parent = nullptr);

    const QList<QPointF> &positions() const { return m_positions; }
    const QList<Edge> &edges() const { return m_edges; }
    double k() const { return m_k; }
    QPointF center() const { return m_center; }
    double alpha() const { return m_alpha; }
    bool isRunning() const { return m_running; }
    // The step interval of the running loop, in milliseconds.
    int interval() const { return m_timer.interval(); }

    double repel = 1.0;
    double linkDistance = 1.0;
    double centerPull = 1.0;
    std::optional<int> pinned;

    // Places `count` nodes on a sunflower spiral in an area of `size` and
    // sets them moving.
    void setGraph(int count, const QList<Edge> &edges, const QSizeF &size);
    void start();
    void stop();
    // One step of the simulation.
    void tick();
    // Moves a dragged node by hand (it should be `pinned`).
    void moveNode(int index, const QPointF &point);
    // A force setting changed: the layout warms up again.
    void reheat();
    void setAlpha(double value) { m_alpha = value; }

signals:
    void positionsChanged();

private:
    QList<QPointF> m_positions;
    QList<QPointF> m_velocities;
    QList<Edge> m_edges;
    double m_k = 60;
    QPointF m_center;
    double m_alpha = 0;
    bool m_running = false;
    QTimer m_timer;
};

} // namespace velto
