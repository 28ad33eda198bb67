/*
 * Answers whether a file is really on the disk and asks for downloads, combining a Probe's report
 * with a plain existence check. needsDownload is the shared test behind isPlaceholder, keepCurrent
 * and downloadAll. Those last two only send requests, while waitUntilDownloaded also polls for the
 * result.
 */
#include "VeltoCore/history/CloudFiles.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/foundation/Clock.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

namespace velto::CloudFiles {

namespace {

class LocalProbe final : public Probe {
public:
    bool isUbiquitous(const QString &) const override { return false; }
    std::optional<DownloadStatus> downloadStatus(const QString &) const override { return std::nullopt; }
    void startDownload(const QString &) const override {}
};

bool exists(const QString &path)
{
    // A fresh QFileInfo per check: no cached state from an earlier look.
    return QFileInfo(path).exists();
}

// A missing status means nothing to download. Downloaded still counts as needing one, because only
// Current is up to date.
bool needsDownload(const QString &path, const Probe &probe)
{
    const auto status = probe.downloadStatus(path);
    return status && *status != DownloadStatus::Current;
}

} // namespace

// The static lives until the program ends, so a background walk may keep a pointer to it.
const Probe &localProbe()
{
    static const LocalProbe probe;
    return probe;
}

bool isUbiquitous(const QString &path, const Probe &probe)
{
    return probe.isUbiquitous(path);
}

bool isPlaceholder(const QString &path, const Probe &probe)
{
    return needsDownload(path, probe);
}

// Narrower than isPlaceholder: a file with status Downloaded is a placeholder there, yet has a
// local copy here.
bool hasNoLocalCopy(const QString &path, const Probe &probe)
{
    if (!exists(path))
        return true;
    const auto status = probe.downloadStatus(path);
    return status && *status == DownloadStatus::NotDownloaded;
}

void startDownload(const QString &path, const Probe &probe)
{
    probe.startDownload(path);
}

bool waitUntilDownloaded(const QString &path, double seconds, const WaitOptions &options)
{
    const Probe &probe = options.probe ? *options.probe : localProbe();
    const Clock &clock = options.clock ? *options.clock : Clock::system();
    startDownload(path, probe);
    const QDateTime deadline = clock.now().addMSecs(qint64(seconds * 1000.0));
    // The deadline is tested before each look, so a limit of 1 s looks at about 0, 300, 600 and
    // 900 ms and gives up at about 1200. With a replaced clock, something such as the pause has to
    // move its time on, or the loop may never end.
    while (clock.now() < deadline) {
        const bool placeholder = isPlaceholder(path, probe);
        const bool present = exists(path);
        if (!placeholder && present)
            return true;
        // Nothing is on its way: an absent file that the drive does not know
        // about will not appear by waiting.
        if (!present && !probe.downloadStatus(path).has_value())
            return false;
        if (options.pause)
            options.pause(300);
        else
            QThread::msleep(300);
    }
    return false;
}

void keepCurrent(const QStringList &paths, const Probe &probe)
{
    for (const QString &path : paths) {
        if (needsDownload(path, probe))
            probe.startDownload(path);
    }
}

void downloadAll(const QString &folder, const Probe &probe)
{
    // The folder is captured by value because the walk can outlast the caller's string; the probe
    // is held by address only.
    const Probe *walkProbe = &probe;
    BackgroundWork::startWaiting([folder, walkProbe] {
        QThread::currentThread()->setPriority(QThread::LowPriority);
        // Folders are listed along with files, and hidden entries are included. Linked folders are
        // not entered, since following links is not asked for.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (needsDownload(path, *walkProbe))
                walkProbe->startDownload(path);
        }
    });
}

} // namespace velto::CloudFiles
