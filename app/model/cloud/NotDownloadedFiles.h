#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <limits>

namespace velto {

class CloudFileProbe;
class ProjectModel;

// Which binder files are cloud placeholders: a rate-limited background scan
// that publishes their items for the binder, and the download of every
// binder file before a compile, with a time limit.
class NotDownloadedFiles final : public QObject {
    Q_OBJECT
public:
    static constexpr double minimumIntervalSeconds = 15;

    struct Hooks {
        std::function<double()> uptime;  // seconds of a monotonic clock
        std::function<bool()> isLinked;  // linked to the cloud service: nothing to do
        CloudFileProbe *probe = nullptr; // the platform probe when null
        // How the download wait passes time (tests); real sleeps when empty.
        std::function<void(double seconds)> sleep;
        std::function<double()> waitClock;
    };

    NotDownloadedFiles(ProjectModel &model, Hooks hooks, QObject *parent = nullptr);

    // (item, file) of every non-folder item with a file, in binder order.
    static QList<QPair<QUuid, QString>> binderFiles(ProjectModel &model);

    const IdSet &notDownloadedIDs() const { return m_ids; }
    bool isInFlight() const { return m_inFlight; }

    void scan();

    // Downloads every binder placeholder, waiting at most `limitSeconds`;
    // `waiting` hears how many there are (only when there are some) and
    // `done` receives the titles of the items still missing.
    void ensureFilesDownloaded(const std::function<void(int count)> &waiting, double limitSeconds,
                               const std::function<void(const QStringList &missingTitles)> &done);

    static void waitForBackground();

signals:
    void notDownloadedIDsChanged();
    void scanFinished();

private:
    ProjectModel &m_model;
    Hooks m_hooks;
    IdSet m_ids;
    double m_lastScan = -std::numeric_limits<double>::infinity();
    bool m_inFlight = false;
};

} // namespace velto
