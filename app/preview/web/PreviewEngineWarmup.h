#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

namespace velto {

// When the preview's web engine starts ahead of its first view. Starting it
// holds the window's thread (the engine waits for its helper processes to
// come up), which the first opening of the preview paid at once. It is
// paid instead once, a while after the program has shown its first window,
// when the writer has left keyboard and mouse alone for a moment; a writer
// busy all along pays it at the first opening, as before. It comes in two
// steps, each at such a moment: the engine's files are read into the disk
// cache on a worker (read from disk, they doubled the hold), then the
// engine starts on the window's thread. Times are milliseconds of one
// monotonic clock.
class PreviewEngineWarmupSchedule {
public:
    static constexpr int afterShownMs = 2000;
    static constexpr int quietMs = 700;

    enum class Step { none, readFiles, startEngine };

    void windowShown(qint64 now);
    bool hasShown() const { return m_shown.has_value(); }
    void input(qint64 now);
    // The files of the first step have been read.
    void filesRead();
    // When to look again; none before a window has shown, while the files
    // are read and once the start is over.
    std::optional<qint64> nextLook() const;
    // The step to take now, each once; none before its time.
    Step due(qint64 now);
    // The engine started for another reason (a preview opened first).
    void finish() { m_phase = Phase::done; }
    bool isDone() const { return m_phase == Phase::done; }

private:
    enum class Phase { waiting, reading, read, done };

    std::optional<qint64> m_shown;
    std::optional<qint64> m_lastInput;
    Phase m_phase = Phase::waiting;
};

// Drives the schedule in the running program: watches the application's
// events for the first window shown and for the writer's keys and clicks,
// reads the engine's files on a worker and starts the engine (its profile
// only: no view, no page, no renderer process) when the schedule says so.
// Does nothing where the engine may not start.
class PreviewEngineWarmup final : public QObject {
    Q_OBJECT
public:
    explicit PreviewEngineWarmup(QObject *parent = nullptr);
    ~PreviewEngineWarmup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void look();
    void readFiles();
    void filesRead();
    void rearm();
    void stop();

    PreviewEngineWarmupSchedule m_schedule;
    QTimer m_timer;
    bool m_watching = false;
    // Tells a read still running that the program no longer waits for it.
    std::shared_ptr<std::atomic_bool> m_readStopped = std::make_shared<std::atomic_bool>(false);
};

} // namespace velto
