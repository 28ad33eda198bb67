#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The cloud test server (tests/cloud/server) for one test: started on
// 127.0.0.1 on a free port, stopped when the object goes. Its test routes
// (failures to inject, the request log, codes) are asked synchronously,
// each within a bounded wait.
namespace velto::cloudtest {

class CloudTestServer {
public:
    struct Options {
        QString basePath;
        QString edition;
        bool devCodes = true;
        QString tlsCert;
        QString tlsKey;
        // Keep the state in this folder (state.json), so a server started
        // again on it knows what the first one held.
        QString stateDir;
        // Listen on this port (0: a free one).
        int port = 0;

        static Options underBasePath(const QString &path)
        {
            Options o;
            o.basePath = path;
            return o;
        }
        static Options ofEdition(const QString &edition)
        {
            Options o;
            o.edition = edition;
            return o;
        }
        static Options overTls(const QString &cert, const QString &key)
        {
            Options o;
            o.tlsCert = cert;
            o.tlsKey = key;
            return o;
        }
    };

    CloudTestServer();
    explicit CloudTestServer(Options options);
    ~CloudTestServer();

    // Ends the server at once (SIGKILL), as a crash would.
    void kill();
    // Starts it again on the same port (and state folder); false when it
    // did not come up.
    bool restart();

    // Empty when it runs, else why not.
    const QString &startError() const { return m_error; }
    bool running() const { return m_error.isEmpty(); }

    int port() const { return m_port; }
    int secondaryPort() const { return m_secondaryPort; }
    // "http(s)://127.0.0.1:<port>" + the base path.
    QUrl baseURL() const;
    QUrl origin() const;
    // The other loopback origin, http://127.0.0.2:<secondary port>.
    QUrl secondaryOrigin() const;

    QJsonValue get(const QString &testPath);
    // The same, asked on a thread of its own: the calling thread runs none
    // of its events meanwhile, so what it reads just before and after is of
    // the same moment as the answer.
    QJsonValue getStill(const QString &testPath);
    QJsonValue post(const QString &testPath, const QJsonValue &body);

    // {"route": "METHOD /pattern", "status": n, "json"|"text", "headers", "delayMs", "count", "location"}
    void fail(const QJsonObject &failure);
    void latency(int ms);
    QJsonArray log();
    // The log entries of one path (relative to the base path).
    QJsonArray requestsTo(const QString &route);
    void clearLog();
    QString code(const QString &email);
    QString reverifyCode(const QString &email);
    QJsonObject seed(const QJsonObject &seed);

private:
    // How long a start may take before it counts as failed, leaving out
    // the time node and the test were held back from a processor or the
    // disk (WorkDeadline.h): long, and longer on a loaded machine by as much
    // as it held them back.
    static constexpr int startDeadlineMs = 60000;

    void launch();
    QJsonValue ask(const QByteArray &method, const QString &testPath, const QByteArray &body);

    Options m_options;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
    int m_port = 0;
    int m_secondaryPort = 0;
    QString m_scheme = QStringLiteral("http");
};

// Runs the event loop until `condition` holds or `timeoutMs` passes, leaving
// out the time the work was kept waiting for a processor (WorkDeadline.h).
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 20000);

// A certificate authority and a certificate for 127.0.0.1 it signed, made
// with openssl in `folder`; empty paths when openssl is missing.
struct TestCertificates {
    QString caCert;
    QString serverCert;
    QString serverKey;
    QString error;
};
TestCertificates makeTestCertificates(const QString &folder);

} // namespace velto::cloudtest
