#include "app/shell/LaunchReopen.h"

#include "app/model/core/Preferences.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/shell/OpenProjectList.h"
#include "app/shell/PathIdentity.h"
#include "app/shell/WindowManager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace velto {

LaunchReopen::LaunchReopen(WindowManager &windows, Preferences &preferences, StorageRuntime &runtime,
                           QObject *parent)
    : QObject(parent), m_windows(windows), m_preferences(preferences), m_runtime(runtime)
{
}

QStringList LaunchReopen::projectsToReopen(const Preferences &preferences)
{
    QStringList paths;
    if (OpenProjectList::isStored(preferences)) {
        paths = OpenProjectList::read(preferences);
    } else {
        const QStringList recent = preferences.stringList(QString::fromUtf16(recentProjectsKey)).value_or(QStringList{});
        if (!recent.isEmpty())
            paths << recent.first();
    }
    QStringList folders;
    QSet<QString> seen;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const QString identity = PathIdentity::canonical(path);
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        folders << PathIdentity::standardized(path);
    }
    return folders;
}

bool LaunchReopen::start(bool suppressed)
{
    if (m_preferences.boolean(QString::fromUtf16(enabledKey)) == false)
        return false;
    m_folders = projectsToReopen(m_preferences);
    if (m_folders.isEmpty() || suppressed)
        return false;
    m_distinct = int(m_folders.size());
    m_windows.beginLaunchReopen();
    QPointer<WindowManager> windows(&m_windows);
    m_runtime.schedule(deadlineMs, [windows] {
        if (windows)
            windows->finishLaunchReopen();
    });
    scheduleAttempt(0);
    return true;
}

void LaunchReopen::scheduleAttempt(int attempt)
{
    if (attempt >= int(attemptDelaysMs.size())) {
        m_windows.finishLaunchReopen();
        return;
    }
    QPointer<LaunchReopen> self(this);
    m_runtime.schedule(attemptDelaysMs[size_t(attempt)], [self, attempt] {
        if (self)
            self->runAttempt(attempt);
    });
}

void LaunchReopen::runAttempt(int attempt)
{
    if (m_opened.isEmpty() && (!m_windows.pending().isEmpty() || m_windows.frontmostModel())) {
        m_windows.finishLaunchReopen();
        return;
    }
    for (const QString &folder : std::as_const(m_folders)) {
        const QString identity = PathIdentity::canonical(folder);
        if (m_opened.contains(identity))
            continue;
        if (!QFileInfo(QDir(folder).filePath(QStringLiteral("velto.json"))).isFile())
            continue;
        m_opened.insert(identity);
        m_windows.openProject(folder);
    }
    if (m_opened.size() >= m_distinct) {
        QPointer<WindowManager> windows(&m_windows);
        m_runtime.schedule(settleMs, [windows] {
            if (windows)
                windows->finishLaunchReopen();
        });
        return;
    }
    scheduleAttempt(attempt + 1);
}

} // namespace velto
