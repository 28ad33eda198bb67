#pragma once

// The remote MCP server of the client's tests (server/remote-mcp-server.mjs):
// the MCP TypeScript SDK's McpServer over its Streamable HTTP transport in
// JSON ("/json/mcp") and event-stream ("/sse/mcp") mode, and hand-written
// routes for redirects, caps and held streams. Started and stopped by a
// test, on 127.0.0.1 and a free port.

#include "tests/app/support/WorkDeadline.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace velto::testing {

class RemoteMCPTestServer {
public:
    RemoteMCPTestServer() = default;
    RemoteMCPTestServer(const RemoteMCPTestServer &) = delete;
    RemoteMCPTestServer &operator=(const RemoteMCPTestServer &) = delete;
    ~RemoteMCPTestServer() { stop(); }

    static QString folder() { return QStringLiteral(VELTO_SOURCE_DIR "/tests/app/model/mcp/remote/server"); }

    // False with failure() when node or the SDK is missing.
    bool start()
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return fail(QStringLiteral("node is not installed"));
        if (!QFileInfo::exists(folder() + QStringLiteral("/node_modules/@modelcontextprotocol/sdk")))
            return fail(QStringLiteral("the MCP SDK is not installed (scripts/install-node-deps)"));
        m_process.setProgram(node);
        m_process.setArguments({folder() + QStringLiteral("/remote-mcp-server.mjs")});
        m_process.setWorkingDirectory(folder());
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return fail(QStringLiteral("node did not start"));
        // Node and the SDK's modules start in a fraction of a second on a
        // quiet machine and in many seconds on a loaded one.
        m_port = readLine(startLimitMs).value(u"port").toInt();
        return m_port > 0 || fail(QStringLiteral("the server named no port: ") + QString::fromUtf8(m_process.readAllStandardError()));
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString failure() const { return m_failure; }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }

    // Every request so far: {method, path, headers (lower-case names), body}.
    QJsonArray requests() { return command(u"requests"_qs).value(u"requests").toArray(); }
    // Bytes the endless stream wrote before the client hung up.
    qint64 flooded() { return qint64(command(u"requests"_qs).value(u"flooded").toDouble()); }
    void reset() { command(u"reset"_qs); }

    // The JSON-RPC methods of the requests so far, in order.
    QStringList methods()
    {
        QStringList seen;
        for (const QJsonValue &request : requests())
            seen.append(bodyOf(request.toObject()).value(u"method").toString());
        return seen;
    }
    static QJsonObject bodyOf(const QJsonObject &request)
    {
        return QJsonDocument::fromJson(request.value(u"body").toString().toUtf8()).object();
    }

private:
    QJsonObject command(const QString &op)
    {
        m_process.write(QJsonDocument(QJsonObject{{u"op"_qs, op}}).toJson(QJsonDocument::Compact) + '\n');
        m_process.waitForBytesWritten(5000);
        return readLine();
    }

    static constexpr int startLimitMs = 60000;

    // The next line, within a limit that leaves out the time node and the
    // test were held back (WorkDeadline.h).
    QJsonObject readLine(int limitMs = 15000)
    {
        WorkDeadline deadline(limitMs);
        while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(100);
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

    bool fail(const QString &why)
    {
        m_failure = why;
        return false;
    }

    QProcess m_process;
    int m_port = 0;
    QString m_failure;
};

} // namespace velto::testing
