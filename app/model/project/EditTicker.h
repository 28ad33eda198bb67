#pragma once

#include <QObject>

namespace velto {

// A change counter that a view can follow alone: every bump adds one (with
// wrap-around) and announces the new tick. Caches store the tick they were
// computed at and compare it for equality only.
class EditTicker final : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint64 tick READ tick NOTIFY tickChanged)
public:
    explicit EditTicker(QObject *parent = nullptr) : QObject(parent) {}

    quint64 tick() const { return m_tick; }
    void bump()
    {
        ++m_tick; // unsigned arithmetic wraps at the largest value
        emit tickChanged(m_tick);
    }
    // For tests of the wrap-around.
    void setTickForTesting(quint64 tick) { m_tick = tick; }

signals:
    void tickChanged(quint64 tick);

private:
    quint64 m_tick = 0;
};

} // namespace velto
