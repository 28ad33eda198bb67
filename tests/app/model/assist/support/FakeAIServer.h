#pragma once

// The loopback stand-in for the assistant's HTTP services
// (server/fake-ai-server.mjs), started and stopped by a test: it listens on
// 127.0.0.1 on a free port, answers the four dialects from scenarios the
// test sets, and records every request.
//
//     FakeAIServer server;
//     ASSERT_TRUE(server.start()) << server.failure().toStdString();
//     server.scenario("chat", 401, "<html><title>Denied</title></html>");
//     ... requests to server.url() ...
//     const QJsonArray seen = server.requests();

#include "tests/app/support/WorkDeadline.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace velto::testing {

class FakeAIServer {
public:
    FakeAIServer() = default;
    FakeAIServer(const FakeAIServer &) = delete;
    FakeAIServer &operator=(const FakeAIServer &) = delete;
    ~FakeAIServer() { stop(); }

    static QString script()
    {
        return QStringLiteral(VELTO_SOURCE_DIR "/tests/app/model/assist/server/fake-ai-server.mjs");
    }

    bool start()
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return fail(QStringLiteral("node is not installed"));
        m_process.setProgram(node);
        m_process.setArguments({script()});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return fail(QStringLiteral("node did not start"));
        // Node starts in a moment on a quiet machine and in many seconds on
        // a loaded one.
        const QJsonObject hello = readLine(startLimitMs);
        m_port = hello.value(u"port").toInt();
        return m_port > 0 || fail(QStringLiteral("the fake server named no port"));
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
    int port() const { return m_port; }
    QUrl url(const QString &path = QString()) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    // The answer of a route ("anthropic", "chat", "gemini", "models", "tags")
    // until reset(): a JSON body, or raw text (sent as HTML).
    bool scenario(const QString &route, int status, const QJsonValue &body, int delayMs = 0)
    {
        return command(QJsonObject{{u"op"_qs, u"scenario"_qs},
                                   {u"route"_qs, route},
                                   {u"status"_qs, status},
                                   {u"body"_qs, body},
                                   {u"delayMs"_qs, delayMs}})
            .value(u"ok")
            .toBool();
    }

    // Answers the route gives once each, in order, before its scenario.
    bool queue(const QString &route, const QJsonArray &answers)
    {
        return command(QJsonObject{{u"op"_qs, u"queue"_qs}, {u"route"_qs, route}, {u"answers"_qs, answers}})
            .value(u"ok")
            .toBool();
    }

    // Every request so far: {method, url, headers (lower-case names), body}.
    QJsonArray requests() { return command(QJsonObject{{u"op"_qs, u"requests"_qs}}).value(u"requests").toArray(); }
    QJsonObject lastRequest()
    {
        const QJsonArray all = requests();
        return all.isEmpty() ? QJsonObject() : all.last().toObject();
    }
    static QJsonObject bodyOf(const QJsonObject &request)
    {
        return QJsonDocument::fromJson(request.value(u"body").toString().toUtf8()).object();
    }

    bool reset() { return command(QJsonObject{{u"op"_qs, u"reset"_qs}}).value(u"ok").toBool(); }

private:
    QJsonObject command(const QJsonObject &command)
    {
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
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
