#pragma once

#include <QtGlobal>

namespace velto {

// How often the moving layout is drawn: a drawing of thousands of links
// costs the window's thread milliseconds, and the layout hands over a new
// picture every frame while it settles. After each drawing the next one
// waits until the drawings have taken no more than a quarter of the time,
// so a big graph is drawn a dozen times a second and a small one at every
// frame. Times are milliseconds on one steady clock.
class GraphDrawingPace final {
public:
    // The share of the thread's time the drawings of a moving layout take.
    static constexpr double share = 0.25;

    // How long to wait, from `now`, before drawing the layout's latest
    // picture: 0 to draw it now.
    qint64 wait(qint64 now) const;
    // A drawing began and ended at these times.
    void drawn(qint64 began, qint64 ended);

private:
    bool m_drawnOnce = false;
    qint64 m_ended = 0;
    qint64 m_cost = 0;
};

} // namespace velto
