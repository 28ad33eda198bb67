#pragma once

#include <QDateTime>
#include <QVariant>

class QObject;

namespace velto {

// The opacity of chrome that recedes while the writer types (the format
// bar, the status bars): 0 while faded, 1 otherwise, every change eased in
// and out over a quarter of a second from wherever the last one had got to.
// Plain state over the times it is given, so tests drive it with a clock.
class TypingFade {
public:
    static constexpr qint64 durationMs = 250;

    // Starts moving towards faded (0) or shown (1); the same target again
    // changes nothing.
    void setFaded(bool faded, const QDateTime &now);
    bool isFaded() const { return m_faded; }
    double opacityAt(const QDateTime &now) const;
    bool isMoving(const QDateTime &now) const;

    // Whether a keystroke report makes the chrome of a window fade: only
    // while fading is on and not already quiet, and, when the window is
    // known, only for a keystroke in that same window.
    static bool keystrokeFades(bool enabled, bool alreadyQuiet, const QObject *hostWindow, const QVariant &typedIn);

private:
    bool m_faded = false;
    double m_from = 1;
    QDateTime m_start;
};

} // namespace velto
