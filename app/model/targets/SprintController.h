#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <optional>

class QTimer;

namespace velto {

class Clock;
class ProjectModel;

// A timed stretch of focused writing: counts down the minutes chosen and
// measures how far the manuscript grew meanwhile, then tells the writer. One
// controller serves the whole application (`shared`); windows, the Sprint
// menu and the targets popover all act on it. The measured project is held
// weakly: a closed window's sprint keeps its last figures until stopped.
// Main thread.
class SprintController final : public QObject {
    Q_OBJECT
public:
    static SprintController &shared();
    // `clock` and `timerInterval` for tests; the system clock and a second.
    explicit SprintController(const Clock *clock = nullptr, int timerIntervalMs = 1000, QObject *parent = nullptr);
    ~SprintController() override;

    bool isRunning() const { return m_endDate.has_value(); }
    std::optional<QDateTime> endDate() const { return m_endDate; }
    // Seconds left, never below 0; 0 while no sprint runs.
    double remaining() const { return m_remaining; }
    // Manuscript words gained since the start, never below 0.
    qint64 wordsAdded() const { return m_wordsAdded; }
    int minutes() const { return m_minutes; }

    // Replaces any running sprint, silently.
    void start(int minutes, ProjectModel &model);
    // Ends the sprint; unless silent, the writer is told the result.
    void stop(bool silent);
    // One step of the countdown (the timer's, each second).
    void tick();

    // "24:59": whole seconds truncated (the pill) or rounded (the popover).
    static QString truncatedTime(double remaining);
    static QString roundedTime(double remaining);
    // "Sprint over — 1,200 words in 25 min".
    static QString overText(qint64 words, int minutes, const QLocale &locale = QLocale());
    // "Sprint: 120 words in 2 min", minutes elapsed (at least 1).
    static QString stoppedText(qint64 words, int minutes, double remaining, const QLocale &locale = QLocale());

signals:
    // Any of the published figures changed (start, tick, stop).
    void changed();

private:
    QDateTime now() const;

    const Clock *m_clock;
    QTimer *m_timer;
    QPointer<ProjectModel> m_model;
    std::optional<QDateTime> m_endDate;
    double m_remaining = 0;
    qint64 m_wordsAdded = 0;
    qint64 m_startWords = 0;
    int m_minutes = 0;
};

} // namespace velto
