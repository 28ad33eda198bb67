#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

namespace velto {

class Preferences;
class StorageRuntime;
class WindowManager;

// Reopens, at launch, the project folders that were open when the
// application last quit. A folder whose "velto.json" is not there yet is
// tried again after growing delays; the whole reopening gives way when
// another request opened a window first.
class LaunchReopen final : public QObject {
    Q_OBJECT
public:
    static constexpr char16_t enabledKey[] = u"reopenLastProjectOnLaunch";
    static constexpr char16_t recentProjectsKey[] = u"recentProjectPaths";
    // Delays before each attempt, each counted from the one before. The
    // first attempt runs at once: the launch's own paths are routed before
    // the reopening starts, so there is nothing to wait for.
    static constexpr std::array<int, 6> attemptDelaysMs = {0, 1500, 3000, 5000, 8000, 12000};
    static constexpr int deadlineMs = 2500;
    static constexpr int settleMs = 1000;

    LaunchReopen(WindowManager &windows, Preferences &preferences, StorageRuntime &runtime,
                 QObject *parent = nullptr);

    // The folders to reopen: the remembered list, or, when it was never
    // stored, the most recent project; one per folder, in order.
    static QStringList projectsToReopen(const Preferences &preferences);

    // Starts the reopening unless it is switched off, nothing is listed, or
    // `suppressed` (the writer held Alt at launch). Answers whether it
    // started.
    bool start(bool suppressed);

private:
    void scheduleAttempt(int attempt);
    void runAttempt(int attempt);

    WindowManager &m_windows;
    Preferences &m_preferences;
    StorageRuntime &m_runtime;
    QStringList m_folders;
    QSet<QString> m_opened;
    int m_distinct = 0;
};

} // namespace velto
