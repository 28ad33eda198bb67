#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

namespace velto {

class CloudFileProbe;
class ProjectModel;

// Conflict copies that sync services leave beside a project's files
// ("Chapter 2 (conflicted copy).md"): copies of documents are filed into
// ".velto-conflicts", copies of "velto.json" are merged into the binder and
// then filed into ".velto-conflicts/manifests". Nothing is ever deleted.
namespace CloudConflicts {

inline constexpr char16_t conflictFolderName[] = u".velto-conflicts";
inline constexpr char16_t manifestsFolderName[] = u"manifests";
constexpr double minimumCopyAgeSeconds = 120;

// For each folder of the project (relative path, empty for the project
// folder itself) the file names the binder expects there; "velto.json" is
// always expected at the top. `closedCandidates` receives the relative
// paths of the binder's documents in binder order.
QMap<QString, QSet<QString>> knownFiles(const BinderItem &root, QStringList *documentPaths = nullptr);

struct ScanResult {
    int filedCopies = 0;
    int preservedDocuments = 0;
    QList<QPair<QString, QByteArray>> manifestCopies; // path and bytes, left in place
};

// The background pass: files the sync-service copies of documents older than
// two minutes, asks the cloud drive for copies not downloaded yet, and reads
// the copies of the manifest. Touches files only.
ScanResult preserveConflictVersions(const QString &projectFolder, const QMap<QString, QSet<QString>> &known,
                                    const QStringList &closedDocuments, const QDateTime &now, CloudFileProbe &probe);

// Moves a copy to `relativeDestination` inside the project folder without
// ever replacing an existing file; never into a folder that is a link
// leading out of the project.
bool moveConflictCopy(const QString &projectFolder, const QString &source, const QString &relativeDestination);
// Moves a copy into the project's folder `relativeFolder` under its own name.
void moveIntoConflictFolder(const QString &projectFolder, const QString &file, const QString &relativeFolder);

QString documentsNotice(int count);
QString binderNotice();

} // namespace CloudConflicts

// Runs the conflict scans of one project window: at most once a minute
// unless forced, one at a time, in the background; a result for another
// opening of the project is dropped.
class CloudConflictScanner final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Seconds of a monotonic clock.
        std::function<double()> uptime;
        // Paths of the documents open in the document store.
        std::function<QStringList()> openFilePaths;
        // A manifest save is pending.
        std::function<bool()> manifestSavePending;
        // The project is linked to the cloud service (never scanned then).
        std::function<bool()> isLinked;
        // Merges manifest bytes read from disk into the open project.
        std::function<void(const QByteArray &bytes)> applyManifestFromDisk;
        CloudFileProbe *probe = nullptr;
    };

    static constexpr double minimumIntervalSeconds = 60;

    CloudConflictScanner(ProjectModel &model, Hooks hooks, QObject *parent = nullptr);

    void scan(bool force);
    bool isInFlight() const { return m_inFlight; }
    double lastScan() const { return m_lastScan; }

    // Waits for running background passes (tests, closing).
    static void waitForBackground();

signals:
    // A scan ended, whether its result was applied or dropped.
    void scanFinished();

private:
    void apply(const CloudConflicts::ScanResult &result, const QString &folder);

    ProjectModel &m_model;
    Hooks m_hooks;
    double m_lastScan = -std::numeric_limits<double>::infinity();
    bool m_inFlight = false;
};

} // namespace velto
