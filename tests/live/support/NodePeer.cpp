/*
 * Runs a node script as a child process and talks to it in lines of JSON, one request on its input
 * and one answer on its output. Standard error stays on a separate channel, so it cannot mix with
 * the answers and can be quoted when one fails to come.
 */
#include "NodePeer.h"

#include "tests/app/support/WorkDeadline.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace velto::livetest {

namespace {

QString nodeFolder()
{
    return QStringLiteral(VELTO_SOURCE_DIR "/tests/live/node");
}

} // namespace

// An empty result means that node and the yjs package were both found.
QString NodePeer::unavailableReason()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node is not installed (scripts/install-deps installs it)");
    if (!QFileInfo::exists(nodeFolder() + QStringLiteral("/node_modules/yjs/package.json")))
        return QStringLiteral("the yjs packages are missing: run scripts/install-node-deps");
    return {};
}

NodePeer::NodePeer(const QString &script, const QStringList &arguments) : m_process(std::make_unique<QProcess>())
{
    m_process->setWorkingDirectory(nodeFolder());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStandardPaths::findExecutable(QStringLiteral("node")),
                     QStringList{nodeFolder() + u'/' + script} + arguments);
    m_started = m_process->waitForStarted(startTimeoutMs);
}

NodePeer::~NodePeer()
{
    // Closing the input lets a script that reads to the end finish by itself; one still running
    // after three seconds is killed.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
}

QJsonObject NodePeer::readLine(int timeoutMs)
{
    // The limit leaves out the time node and the test were held back
    // (WorkDeadline.h): a loaded machine holds a starting node for seconds.
    testing::WorkDeadline deadline(timeoutMs);
    // A line already buffered is returned even if the process has ended. Waiting in slices of 100
    // ms lets the deadline and the process state be checked again.
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || m_process->state() == QProcess::NotRunning)
            return QJsonObject{{QStringLiteral("ok"), false},
                               {QStringLiteral("error"), QStringLiteral("no answer from the node peer: ") + errors()}};
        m_process->waitForReadyRead(100);
    }
    const QByteArray line = m_process->readLine();
    return QJsonDocument::fromJson(line).object();
}

QJsonObject NodePeer::call(const QJsonObject &request)
{
    // Compact JSON has no raw line breaks, so the added one ends the request.
    m_process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_process->waitForBytesWritten(20000);
    return readLine();
}

// Reading empties the buffer, so a later call gives only newer output.
QString NodePeer::errors()
{
    return QString::fromUtf8(m_process->readAllStandardError());
}

} // namespace velto::livetest
