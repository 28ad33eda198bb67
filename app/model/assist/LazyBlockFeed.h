#pragma once

#include <QtGlobal>

namespace velto {

// Which blocks of a rendered reply to build next. A long reply is built a
// batch of blocks at a time, and only while the edge where the built blocks
// end (the frontier) lies on screen or within a screen of it: what the
// writer has not scrolled near is not laid out at all, and no single turn
// of the event loop builds more than a batch (nor, the view sees to it,
// works longer than a frame's time).
class LazyBlockFeed {
public:
    static constexpr qsizetype batch = 24;

    // A new reply of `count` blocks, none built.
    void reset(qsizetype count);
    qsizetype total() const { return m_total; }
    qsizetype built() const { return m_built; }
    bool isComplete() const { return m_built >= m_total; }

    // How many blocks may be built now, given where the frontier lies in
    // the viewport's coordinates and the viewport's height: a batch while
    // it is near, else none (the first batch always, so that every reply
    // shows its beginning). The view builds as many as its time allows.
    qsizetype allowance(int frontierY, int viewportHeight) const;
    void markBuilt(qsizetype count);

    // True when a frontier at `frontierY` lies within a screen of a
    // viewport `viewportHeight` tall.
    static bool isNear(int frontierY, int viewportHeight);

private:
    qsizetype m_total = 0;
    qsizetype m_built = 0;
};

} // namespace velto
