#include "app/navigation/graph/GraphPhysics.h"

#include "app/navigation/graph/GraphRepulsion.h"

#include <QElapsedTimer>
#include <QtMath>
#include <cmath>
#include <vector>

namespace velto {

namespace {

constexpr double goldenAngle = 2.399963229728653;
constexpr int quickStepMilliseconds = 16;
constexpr int slowStepMilliseconds = 33;
constexpr int quickStepLimit = 400;
// A batch of steps on the worker lasts about one frame of the loop (a step
// of a small graph takes microseconds, of 2,000 nodes about a millisecond):
// the cooling's 1,400 or so steps end within a couple of seconds, and the
// window draws at most one picture a frame, never one per step. A batch
// takes at least a few steps, so a huge graph still cools, and at most a
// few dozen, so a small one is seen moving into place.
constexpr int leastStepsPerBatch = 6;
constexpr int mostStepsPerBatch = 40;
// A published step whose nodes all moved less than this (in layout points)
// since the picture last drawn is kept without drawing it again.
constexpr double visibleMove = 0.25;

} // namespace

GraphPhysics::GraphPhysics(QObject *parent) : QObject(parent)
{
    m_worker.setMaxThreadCount(1);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_stepping) {
            // The worker is still on the last batch: the next one starts
            // as soon as it is back, not a whole frame later.
            m_frameMissed = true;
            return;
        }
        if (m_alpha > stopAlpha)
            stepAside();
        if (m_alpha <= stopAlpha && !m_stepping) {
            m_timer.stop();
            m_running = false;
        }
    });
}

GraphPhysics::~GraphPhysics()
{
    m_timer.stop();
    m_worker.waitForDone();
}

GraphPhysics::Forces GraphPhysics::forces() const
{
    return {m_edges, m_k, m_center, repel, linkDistance, centerPull, pinned};
}

void GraphPhysics::stepAside()
{
    if (m_stepping)
        return; // the worker is still on the last one: this tick is skipped
    m_stepping = true;
    m_frameMissed = false;
    m_movedMeanwhile.clear();
    const quint64 generation = m_generation;
    State state{m_positions, m_velocities, m_alpha};
    const int frame = m_timer.interval();
    m_worker.start([this, generation, state = std::move(state), forces = forces(), frame]() mutable {
        QElapsedTimer spent;
        spent.start();
        int taken = 0;
        State next = std::move(state);
        do {
            next = step(std::move(next), forces);
            ++taken;
        } while (next.alpha > stopAlpha && taken < mostStepsPerBatch
                 && (taken < leastStepsPerBatch || spent.elapsed() < frame));
        QMetaObject::invokeMethod(
            this,
            [this, generation, next = std::move(next), taken]() mutable {
                m_stepping = false;
                if (generation != m_generation || !m_running)
                    return;
                for (const int index : std::as_const(m_movedMeanwhile)) {
                    if (index < next.positions.size()) {
                        next.positions[index] = m_positions.at(index);
                        next.velocities[index] = QPointF();
                    }
                }
                take(next, taken);
                if (m_alpha <= stopAlpha) {
                    m_timer.stop();
                    m_running = false;
                    publish(true);
                } else if (m_frameMissed) {
                    stepAside();
                }
            },
            Qt::QueuedConnection);
    });
}

void GraphPhysics::setGraph(int count, const QList<Edge> &edges, const QSizeF &size)
{
    Q_ASSERT(count >= 0);
    m_edges = edges;
    m_center = QPointF(size.width() * 0.5, size.height() * 0.5);
    m_k = std::max(30.0, 0.5 * std::sqrt(size.width() * size.height() / double(std::max(count, 1))));
    QList<QPointF> placed;
    placed.reserve(count);
    const double radius = 0.4 * std::min(size.width(), size.height());
    for (int index = 0; index < count; ++index) {
        const double angle = index * goldenAngle;
        const double r = radius * std::sqrt(double(index + 1) / double(count));
        placed.append(QPointF(m_center.x() + r * std::cos(angle), m_center.y() + r * std::sin(angle)));
    }
    ++m_generation;
    m_steps = 0;
    m_positions = placed;
    publish(true);
    m_velocities = QList<QPointF>(count, QPointF());
    m_alpha = 1.0;
    start();
}

void GraphPhysics::start()
{
    if (m_running)
        return;
    m_running = true;
    // The interval is fixed when the loop starts.
    m_timer.setInterval(m_positions.size() <= quickStepLimit ? quickStepMilliseconds : slowStepMilliseconds);
    m_timer.start();
}

void GraphPhysics::stop()
{
    m_timer.stop();
    m_running = false;
    ++m_generation; // a step on its way is not taken
}

void GraphPhysics::tick()
{
    take(step(State{m_positions, m_velocities, m_alpha}, forces()), 1);
    publish(true);
}

void GraphPhysics::take(const State &state, int steps)
{
    m_steps += steps;
    m_alpha = state.alpha;
    if (state.positions.isEmpty() && m_positions.isEmpty())
        return;
    m_velocities = state.velocities;
    m_positions = state.positions;
    publish(false);
}

void GraphPhysics::publish(bool always)
{
    if (!always && m_published.size() == m_positions.size()) {
        bool moved = false;
        for (qsizetype i = 0; i < m_positions.size() && !moved; ++i) {
            const QPointF delta = m_positions.at(i) - m_published.at(i);
            moved = std::abs(delta.x()) >= visibleMove || std::abs(delta.y()) >= visibleMove;
        }
        if (!moved)
            return;
    }
    if (always && m_published == m_positions && m_publishedOnce)
        return;
    m_published = m_positions;
    m_publishedOnce = true;
    ++m_publishes;
    emit positionsChanged();
}

GraphPhysics::State GraphPhysics::step(State state, const Forces &forces)
{
    const qsizetype n = state.positions.size();
    if (n == 0) {
        state.alpha = 0;
        return state;
    }
    QList<QPointF> &velocities = state.velocities;
    const double alpha = state.alpha;
    const double k = forces.k;
    const QPointF center = forces.center;
    const std::optional<int> &pinned = forces.pinned;
    // Plain arrays: the repulsion reads every node many times a step.
    std::vector<double> x(n), y(n), fx(n, 0.0), fy(n, 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        x[i] = state.positions.at(i).x();
        y[i] = state.positions.at(i).y();
    }
    // Exact pair sums for a small graph; for a big one, far groups of
    // nodes push as one, so a step of thousands of nodes takes about a
    // millisecond instead of a pair loop of millions.
    GraphRepulsion::add(x, y, forces.repel * k * k, fx, fy);
    if (!forces.edges.isEmpty()) {
        const double rest = k * forces.linkDistance;
        for (const auto &[a, b] : std::as_const(forces.edges)) {
            const double dx = x[b] - x[a];
            const double dy = y[b] - y[a];
            const double d = std::max(std::sqrt(dx * dx + dy * dy), 0.1);
            const double s = (d - rest) * 0.08;
            fx[a] += dx / d * s;
            fy[a] += dy / d * s;
            fx[b] -= dx / d * s;
            fy[b] -= dy / d * s;
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        fx[i] += (center.x() - x[i]) * 0.02 * forces.centerPull;
        fy[i] += (center.y() - y[i]) * 0.02 * forces.centerPull;
    }
    QList<QPointF> next;
    next.reserve(n);
    double energy = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (pinned && *pinned == i) {
            velocities[i] = QPointF();
            next.append(QPointF(x[i], y[i]));
            continue;
        }
        QPointF v = (velocities.at(i) + alpha * 0.01 * QPointF(fx[i], fy[i])) * 0.85;
        const double speed = std::sqrt(v.x() * v.x() + v.y() * v.y());
        const double cap = 12 * alpha + 0.5;
        if (speed > cap)
            v = v * (cap / speed);
        velocities[i] = v;
        next.append(QPointF(x[i] + v.x(), y[i] + v.y()));
        energy += speed;
    }
    state.positions = next;
    state.alpha = energy / double(n) < 0.02 ? 0 : alpha * 0.996;
    return state;
}

void GraphPhysics::moveNode(int index, const QPointF &point)
{
    if (index < 0 || index >= m_positions.size())
        return;
    m_positions[index] = point;
    if (m_stepping)
        m_movedMeanwhile.append(index);
    publish(true);
    m_velocities[index] = QPointF();
    m_alpha = std::max(m_alpha, reheatAlpha);
    start();
}

void GraphPhysics::reheat()
{
    m_alpha = std::max(m_alpha, reheatAlpha);
    start();
}

} // namespace velto
