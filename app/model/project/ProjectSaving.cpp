// Saving everything, the host window's events and the writing statistics.
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "app/model/board/ProjectBoardSession.h"
#include "app/model/watch/ProjectWatchSession.h"
#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/WritingStatsStore.h"
#include "VeltoCore/foundation/Regex.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

namespace velto {

namespace {
constexpr int statsIntervalMs = 60 * 1000;
constexpr int statsToleranceMs = 10 * 1000;
} // namespace

void ProjectModel::setMetadataYAML(const QString &yaml)
{
    m_metadataYAML = yaml;
    publish("metadataYAML");
}

bool ProjectModel::usesRawTypstTemplate() const
{
    static const Regex rawTemplate(QStringLiteral("^\\s*typst-template:\\s*raw\\b"), Regex::AnchorsMatchLines);
    return rawTemplate.contains(m_metadataYAML);
}

void ProjectModel::saveAll()
{
    m_documents->saveAllAndWait();
    if (!m_projectURL.isEmpty() && m_services.writeManifest)
        m_services.writeManifest();
    if (m_services.settleManifestWrites)
        m_services.settleManifestWrites();
    updateWritingStats();
    if (m_services.saveRevisionMarks)
        m_services.saveRevisionMarks();
    if (m_services.flushPendingServerPushes)
        m_services.flushPendingServerPushes();
}

void ProjectModel::attachWindow(QObject *window)
{
    m_windowCloseHandlerAttached = true;
    m_hostWindow = window;
}

void ProjectModel::windowWillClose(QObject *window)
{
    if (window && window != m_hostWindow)
        return;
    saveDocumentSummaryCache();
    saveAll();
    // The statistics go to their file on a worker; a closing window waits
    // for them like for everything else it saves.
    m_statsStore->flushFile();
    ProjectWatchSession::of(*this).stop();
    ProjectBoardSession::of(*this).close();
    if (m_services.unregisterFromWindowManager)
        m_services.unregisterFromWindowManager();
}

void ProjectModel::windowDidChangeScreen(QObject *window)
{
    if (window && window != m_hostWindow)
        return;
    QPointer<ProjectModel> model(this);
    QPointer<QObject> host(window);
    const bool hadWindow = window != nullptr;
    QTimer::singleShot(0, this, [model, host, hadWindow] {
        if (!model || (hadWindow && !host) || !model->m_services.applySavedWindowFrame)
            return;
        model->m_services.applySavedWindowFrame(model->m_projectURL.isEmpty() ? model->m_singleFileURL
                                                                              : model->m_projectURL);
    });
}

// ---- Writing statistics ---------------------------------------------------------

QString ProjectModel::statsFileURL() const
{
    if (m_projectURL.isEmpty())
        return QString();
    return QDir(m_projectURL).filePath(QStringLiteral(".velto-stats.json"));
}

static std::optional<WritingStats> readStatsFile(const QString &path)
{
    // A side file of the project: never a FIFO, a device or a file of any size.
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path);
    if (!bytes)
        return std::nullopt;
    return WritingStats::fromJson(*bytes);
}

void ProjectModel::startWritingStats()
{
    m_statsStore->setStats(readStatsFile(statsFileURL()).value_or(WritingStats{}));
    m_sessionStartCount = manuscriptWordCount();
    delete m_statsTimer;
    m_statsTimer = new QTimer(this);
    updateWritingStats();
    m_statsTimer->setInterval(statsIntervalMs);
    // A coarse timer may fire a little late, which the tolerance allows.
    m_statsTimer->setTimerType(statsToleranceMs > 0 ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    connect(m_statsTimer, &QTimer::timeout, this, [this] { updateWritingStats(); });
    m_statsTimer->start();
}

void ProjectModel::updateWritingStats()
{
    // Nothing is recorded before the session's first count (a save while a
    // project opens would record only the documents counted so far).
    if (m_projectURL.isEmpty() || !m_statsTimer)
        return;
    if (m_services.refreshExportChangedIDs)
        m_services.refreshExportChangedIDs();
    WritingStats stats = m_statsStore->stats();
    stats.record(manuscriptWordCount(), now());
    m_statsStore->setStats(stats);
    if (m_statsStore->lastSavedStats && *m_statsStore->lastSavedStats == m_statsStore->stats())
        return;
    const QString path = statsFileURL();
    if (path.isEmpty())
        return;
    if (const auto onDisk = readStatsFile(path)) {
        WritingStats merged = m_statsStore->stats();
        merged.merge(*onDisk);
        m_statsStore->setStats(merged);
    }
    // Written on a worker; a write that fails is tried again there.
    m_statsStore->writeFile(path);
    m_statsStore->lastSavedStats = m_statsStore->stats();
}

int ProjectModel::sessionWordCount()
{
    if (preferences().boolValue(QString::fromLatin1(PreferenceDefaults::Keys::sessionResetsDaily), false))
        return int(std::max<qint64>(0, m_statsStore->stats().written(now())));
    const int difference = manuscriptWordCount() - m_sessionStartCount;
    return difference < 1 ? 0 : difference;
}

} // namespace velto
