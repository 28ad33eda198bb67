#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QAbstractScrollArea;
class QTimer;

namespace velto {

// Scrolls a list or board while something dragged over it rests near one of
// its edges, so that rows and cards out of sight can be reached: the closer
// to the edge (or past it), the faster. Each drag move tells it where the
// pointer is; it stops on its own when the pointer leaves the edges or the
// view can scroll no further. Main thread.
class EdgeAutoScroll final : public QObject {
    Q_OBJECT
public:
    // Points from an edge where scrolling starts, the most points one tick
    // moves, and the ticks' interval.
    static constexpr int margin = 40;
    static constexpr int fastestStep = 28;
    static constexpr int intervalMs = 30;

    // The step of one tick for a pointer at `position` in a viewport of
    // `size`: zero away from the edges, growing to `fastestStep` at the
    // edge and beyond it. An axis too short for two margins scrolls only
    // past its ends.
    static QPoint stepFor(const QPoint &position, const QSize &size);

    explicit EdgeAutoScroll(QAbstractScrollArea &area);

    // The pointer, in the scroll area's viewport coordinates.
    void track(const QPoint &viewportPosition);
    void stop();
    bool isScrolling() const;

signals:
    // The view moved under a pointer that stayed put.
    void scrolled();

private:
    void tick();

    QPointer<QAbstractScrollArea> m_area;
    QTimer *m_timer;
    QPoint m_position;
};

} // namespace velto
