#pragma once

#include "app/model/cloud/CloudFileProbe.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace velto {
class Clock;
class Preferences;
}

// Zip archives of a whole project folder in one backups folder: daily while
// the project is open, when its window closes and at quit. Files of 25 MB or
// more are mirrored beside the archives instead, files the cloud drive
// cannot deliver in time are left out, and notes inside the archive list
// both. Archives are private to the user, links are archived as links, and
// the cloud link side file (it holds keys) never goes into an archive.
namespace velto::ProjectBackup {

// The side file of a project linked to the cloud service; it holds keys.
inline constexpr char16_t cloudLinkFileName[] = u".velto-server-link.json";

inline constexpr char16_t autoBackupOnCloseKey[] = u"autoBackupOnClose";
inline constexpr char16_t autoBackupKeepKey[] = u"autoBackupKeep";
inline constexpr char16_t lastDailyBackupKeyPrefix[] = u"lastDailyBackup-";
constexpr int defaultKeep = 5;
constexpr double backgroundWaitSeconds = 120;
constexpr double synchronousWaitSeconds = 5;
constexpr qint64 dailyIntervalSeconds = 86400;

struct Environment {
    QString backupsFolder;                 // empty: defaultBackupsFolder()
    const Clock *clock = nullptr;          // null: the system clock
    std::shared_ptr<CloudFileProbe> probe; // null: the platform probe
    int keep = defaultKeep;                // recent archives that thinning keeps
    qint64 largeFileThreshold = 0;         // 0: BackupCopies::largeFileThreshold
};

// "Velto/Backups" in the user's data folder (~/.local/share on Linux).
QString defaultBackupsFolder();

// The project folder's name without its extension, "/" made "-".
QString backupName(const QString &projectFolder);

// "autoBackupOnClose", true when unset; "autoBackupKeep", 5 when unset or below 1.
bool autoBackupOnCloseEnabled(const Preferences &preferences);
int keepCount(const Preferences &preferences);

// Makes one archive of the project; blocks until it is written or given up.
// Answers the archive's path, or none when no archive was made. Every
// failure is absorbed.
std::optional<QString> performBackup(const QString &projectFolder, double waitSeconds,
                                     const Environment &environment);

// The project's archives, newest first by modification date.
QStringList listProjectBackups(const QString &projectFolder, const QString &backupsFolder);

// The note texts inside an archive (paths relative to the project folder).
QString notDownloadedNote(QStringList relativePaths);
// `threshold` is the size from which a file counts as large (0: the standard one).
QString largeFilesNote(QStringList relativePaths, const QString &backupName, qint64 threshold = 0);

// Counts the backups running in the background; the quit step waits on it.
namespace Group {
void enter();
void leave();
// True when every background backup finished within `milliseconds`.
bool wait(int milliseconds);
} // namespace Group

// The automatic backups of one project window.
class Scheduler {
public:
    Scheduler(Preferences &preferences, Environment environment = {});

    // Starts a background backup when the project's last daily backup is
    // more than a day old (or unknown). The day's date is stored first, so a
    // failed backup is not retried before the next day.
    void runDailyBackupIfDue(const QString &projectFolder, const QString &singleFile,
                             const std::function<void()> &saveAll);
    // The backup when the window closes: synchronous (at quit, 5 s download
    // wait) or in the background (120 s).
    void backupOnClose(const QString &projectFolder, const QString &singleFile,
                       const std::function<void()> &saveAll, bool synchronous);

private:
    void startInBackground(const QString &projectFolder);

    Preferences &m_preferences;
    Environment m_environment;
};

} // namespace velto::ProjectBackup
