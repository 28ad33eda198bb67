#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QThreadPool>
#include <QTimer>
#include <optional>
#include <utility>

namespace velto {

// The link graph's layout: nodes repel one another, every edge is a
// spring, everything is drawn gently to the middle, and the motion cools
// until the picture is still. Its loop steps on a worker, a frame's worth
// of steps at a time, and hands the positions to the main thread after
// each batch, only when a node moved visibly, so the picture settles within
// a couple of seconds and the window draws at most one picture a frame
// meanwhile; a dragged node is pinned while the others keep reacting.
// Positions are in layout points of a fixed area.
class GraphPhysics final : public QObject {
    Q_OBJECT
public:
    using Edge = std::pair<int, int>;

    // The temperature below which the loop stops; the floor a drag or a
    // force change warms it to.
    static constexpr double stopAlpha = 0.004;
    static constexpr double reheatAlpha = 0.35;

    explicit GraphPhysics(QObject *parent = nullptr);
    ~GraphPhysics() override;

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
    // One step of the simulation, here and now.
    void tick();
    // The steps taken since the graph was set.
    int steps() const { return m_steps; }
    // How often the positions were handed to the window to draw.
    int publishes() const { return m_publishes; }
    // Moves a dragged node by hand (it should be `pinned`).
    void moveNode(int index, const QPointF &point);
    // A force setting changed: the layout warms up again.
    void reheat();
    void setAlpha(double value) { m_alpha = value; }

signals:
    void positionsChanged();

private:
    // What a step reads, and what it makes of it.
    struct State {
        QList<QPointF> positions;
        QList<QPointF> velocities;
        double alpha = 0;
    };
    struct Forces {
        QList<Edge> edges;
        double k = 60;
        QPointF center;
        double repel = 1;
        double linkDistance = 1;
        double centerPull = 1;
        std::optional<int> pinned;
    };
    static State step(State state, const Forces &forces);
    Forces forces() const;
    void take(const State &state, int steps);
    // Announces the positions when a node moved visibly since they were
    // last announced (or `always`, for a new graph, a hand's move and the
    // loop's last step).
    void publish(bool always);
    // The loop's step: on the worker, unless one is still on its way.
    void stepAside();

    QList<QPointF> m_positions;
    QList<QPointF> m_velocities;
    QList<Edge> m_edges;
    double m_k = 60;
    QPointF m_center;
    double m_alpha = 0;
    bool m_running = false;
    QTimer m_timer;
    int m_steps = 0;
    QList<QPointF> m_published;
    bool m_publishedOnce = false;
    int m_publishes = 0;
    // The step on the worker, and what the graph was when it left: a newer
    // graph or a stop drops it, and nodes moved by hand meanwhile stay
    // where the hand put them.
    bool m_stepping = false;
    bool m_frameMissed = false;
    quint64 m_generation = 0;
    QList<int> m_movedMeanwhile;
    QThreadPool m_worker;
};

} // namespace velto
