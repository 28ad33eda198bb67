#include "app/model/core/LatestFileWriter.h"

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSaveFile>
#include <QWaitCondition>

#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcLatestFile, "app.velto.writer.store", QtInfoMsg)

namespace velto {

struct LatestFileWriter::State {
    explicit State(QString file) : path(std::move(file)) {}
    const QString path;
    QMutex mutex;
    QWaitCondition idle;
    std::optional<QByteArray> waiting;
    bool writing = false;
    QString lastError;

    // Writes what waits until nothing does; runs on one worker at a time.
    void drain()
    {
        QMutexLocker lock(&mutex);
        while (waiting) {
            const QByteArray contents = std::move(*waiting);
            waiting.reset();
            lock.unlock();
            QDir().mkpath(QFileInfo(path).absolutePath());
            QSaveFile file(path);
            file.setDirectWriteFallback(false);
            const bool ok = file.open(QIODevice::WriteOnly) && file.write(contents) >= 0 && file.commit();
            const QString error = ok ? QString() : file.errorString();
            if (!ok)
                qCWarning(lcLatestFile) << "could not save" << QFileInfo(path).fileName() << ":" << error;
            lock.relock();
            lastError = error;
        }
        writing = false;
        idle.wakeAll();
    }
};

LatestFileWriter::LatestFileWriter(QString path) : m_state(std::make_shared<State>(std::move(path))) {}

LatestFileWriter::~LatestFileWriter()
{
    flush();
}

void LatestFileWriter::write(QByteArray contents)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->waiting = std::move(contents);
    if (m_state->writing)
        return;
    m_state->writing = true;
    lock.unlock();
    BackgroundWork::startWaiting([state = m_state] { state->drain(); });
}

QString LatestFileWriter::flush()
{
    QMutexLocker lock(&m_state->mutex);
    while (m_state->writing)
        m_state->idle.wait(&m_state->mutex);
    return m_state->lastError;
}

} // namespace velto
