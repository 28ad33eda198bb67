#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

namespace velto {

// When the preview's web engine starts ahead of its first view. Starting it
// holds the window's thread about 80 ms (the engine waits for its helper
// processes to come up), which the first opening of the preview paid at
// once. It is paid instead once, a while after the program has shown its
// first window, when the writer has left keyboard and mouse alone for a
// moment; a writer busy all along pays it at the first opening, as before.
// Times are milliseconds of one monotonic clock.
class PreviewEngineWarmupSchedule {
public:
    static constexpr int afterShownMs = 2000;
    static constexpr int quietMs = 700;

    void windowShown(qint64 now);
    void input(qint64 now);
    // When to look again; none before a window has shown and once the
    // start is over.
    std::optional<qint64> nextLook() const;
    // Whether the engine is to start now; after a yes the schedule is over.
    bool due(qint64 now);
    // The engine started for another reason (a preview opened first).
    void finish() { m_done = true; }
    bool isDone() const { return m_done; }

private:
    std::optional<qint64> m_shown;
    std::optional<qint64> m_lastInput;
    bool m_done = false;
};

// Drives the schedule in the running program: watches the application's
// events for the first window shown and for the writer's keys and clicks,
// and starts the engine (its profile only: no view, no page, no renderer
// process) when the schedule says so. Does nothing where the engine may
// not start.
class PreviewEngineWarmup final : public QObject {
    Q_OBJECT
public:
    explicit PreviewEngineWarmup(QObject *parent = nullptr);
    ~PreviewEngineWarmup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void look();
    void rearm();
    void stop();

    PreviewEngineWarmupSchedule m_schedule;
    QTimer m_timer;
    bool m_watching = false;
};

} // namespace velto
