#include "app/navigation/graph/GraphPhysics.h"

#include <QtMath>
#include <cmath>
#include <vector>

namespace velto {

namespace {

constexpr double goldenAngle = 2.399963229728653;
constexpr int quickStepMilliseconds = 16;
constexpr int slowStepMilliseconds = 33;
constexpr int quickStepLimit = 400;

} // namespace

GraphPhysics::GraphPhysics(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_alpha > stopAlpha)
            tick();
        if (m_alpha <= stopAlpha) {
            m_timer.stop();
            m_running = false;
        }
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
    m_positions = placed;
    emit positionsChanged();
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
}

void GraphPhysics::tick()
{
    const qsizetype n = m_positions.size();
    if (n == 0) {
        m_alpha = 0;
        return;
    }
    // Plain arrays: the pair loop runs n²/2 times a step on the main thread.
    std::vector<double> x(n), y(n), fx(n, 0.0), fy(n, 0.0);
    for (qsizetype i = 0; i < n; ++i) {
        x[i] = m_positions.at(i).x();
        y[i] = m_positions.at(i).y();
    }
    const double push = repel * m_k * m_k;
    for (qsizetype i = 0; i < n; ++i) {
        const double xi = x[i];
        const double yi = y[i];
        double sumX = 0;
        double sumY = 0;
        for (qsizetype j = i + 1; j < n; ++j) {
            double dx = xi - x[j];
            double dy = yi - y[j];
            if (std::abs(dx) < 0.01 && std::abs(dy) < 0.01) {
                dx = 0.05 + 0.1 * double(i % 3);
                dy = 0.1;
            }
            const double f = push / (dx * dx + dy * dy);
            sumX += dx * f;
            sumY += dy * f;
            fx[j] -= dx * f;
            fy[j] -= dy * f;
        }
        fx[i] += sumX;
        fy[i] += sumY;
    }
    if (!m_edges.isEmpty()) {
        const double rest = m_k * linkDistance;
        for (const auto &[a, b] : std::as_const(m_edges)) {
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
        fx[i] += (m_center.x() - x[i]) * 0.02 * centerPull;
        fy[i] += (m_center.y() - y[i]) * 0.02 * centerPull;
    }
    QList<QPointF> next;
    next.reserve(n);
    double energy = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (pinned && *pinned == i) {
            m_velocities[i] = QPointF();
            next.append(QPointF(x[i], y[i]));
            continue;
        }
        QPointF v = (m_velocities.at(i) + m_alpha * 0.01 * QPointF(fx[i], fy[i])) * 0.85;
        const double speed = std::sqrt(v.x() * v.x() + v.y() * v.y());
        const double cap = 12 * m_alpha + 0.5;
        if (speed > cap)
            v = v * (cap / speed);
        m_velocities[i] = v;
        next.append(QPointF(x[i] + v.x(), y[i] + v.y()));
        energy += speed;
    }
    m_positions = next;
    emit positionsChanged();
    if (energy / double(n) < 0.02)
        m_alpha = 0;
    else
        m_alpha *= 0.996;
}

void GraphPhysics::moveNode(int index, const QPointF &point)
{
    if (index < 0 || index >= m_positions.size())
        return;
    m_positions[index] = point;
    emit positionsChanged();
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
