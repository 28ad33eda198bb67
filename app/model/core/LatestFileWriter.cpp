#include "app/model/core/LatestFileWriter.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcLatestFile, "app.velto.writer.store", QtInfoMsg)

namespace velto {

struct LatestFileWriter::State {
    State(QString file, bool makeFolders) : path(std::move(file)), createFolders(makeFolders) {}
    const QString path;
    const bool createFolders;
    mutable QMutex mutex;
    // Told when the drain has nothing left to do, or waits for a retry.
    QWaitCondition settled;
    // Told when new contents arrive or the writer goes.
    QWaitCondition wake;
    std::optional<QByteArray> waiting;
    // Counts the contents handed over, and the newest one a write was tried for.
    quint64 handed = 0;
    quint64 tried = 0;
    bool writing = false;
    bool retrying = false;
    bool stopping = false;
    QString lastError;

    // Writes what waits until nothing does; runs on one worker at a time.
    // A failed write keeps its contents waiting and is tried again after a
    // growing pause, or at once when newer contents come.
    void drain()
    {
        QMutexLocker lock(&mutex);
        int pauseMs = firstRetryMs;
        while (waiting) {
            const QByteArray contents = *waiting;
            const quint64 serial = handed;
            lock.unlock();
            AtomicFile::Options options;
            options.createFolders = createFolders;
            const Status written = AtomicFile::write(path, contents, options);
            lock.relock();
            lastError = written.error();
            tried = serial;
            if (written) {
                // Newer contents may have come meanwhile: they stay waiting.
                if (waiting && *waiting == contents)
                    waiting.reset();
                if (retrying)
                    qCInfo(lcLatestFile) << "saved" << QFileInfo(path).fileName() << "after an earlier failure";
                retrying = false;
                pauseMs = firstRetryMs;
                continue;
            }
            if (!retrying)
                qCWarning(lcLatestFile) << "could not save" << QFileInfo(path).fileName() << ":" << lastError
                                        << "- trying again";
            retrying = true;
            if (stopping) {
                // The last try on the way out.
                waiting.reset();
                break;
            }
            settled.wakeAll();
            const bool same = waiting && *waiting == contents;
            if (same)
                wake.wait(&mutex, QDeadlineTimer(pauseMs));
            pauseMs = std::min(pauseMs * 2, retryCeilingMs);
        }
        writing = false;
        settled.wakeAll();
    }
};

LatestFileWriter::LatestFileWriter(QString path, bool createFolders)
    : m_state(std::make_shared<State>(std::move(path), createFolders))
{
}

LatestFileWriter::~LatestFileWriter()
{
    QMutexLocker lock(&m_state->mutex);
    m_state->stopping = true;
    m_state->wake.wakeAll();
    while (m_state->writing)
        m_state->settled.wait(&m_state->mutex);
}

void LatestFileWriter::write(QByteArray contents)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->waiting = std::move(contents);
    ++m_state->handed;
    if (m_state->writing) {
        // A drain waiting to retry writes the newer contents at once.
        m_state->wake.wakeAll();
        return;
    }
    m_state->writing = true;
    lock.unlock();
    BackgroundWork::startWaiting([state = m_state] { state->drain(); });
}

QString LatestFileWriter::flush()
{
    QMutexLocker lock(&m_state->mutex);
    while (m_state->writing && !(m_state->retrying && m_state->tried == m_state->handed))
        m_state->settled.wait(&m_state->mutex);
    return m_state->lastError;
}

bool LatestFileWriter::isRetrying() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->writing && m_state->retrying;
}

} // namespace velto
