#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <memory>

// A Node.js program of tests/live/node run for one test: requests go to it
// as JSON lines on standard input and answers come back one line each.
namespace velto::livetest {

class NodePeer {
public:
    // Starts `script` (a file in tests/live/node). Check available() first.
    explicit NodePeer(const QString &script, const QStringList &arguments = {});
    ~NodePeer();

    // Why the peer cannot run (no node, no packages), or empty.
    static QString unavailableReason();

    bool started() const { return m_started; }
    // Sends one request and waits (at most 20 s) for its answer; a failed
    // request comes back with "ok" false and an "error".
    QJsonObject call(const QJsonObject &request);
    // The next line the program writes unasked (servers announce their port).
    QJsonObject readLine(int timeoutMs = 20000);
    // How long a start may take (the process, and a server's line that
    // names its port): long, as a loaded machine can hold a new process
    // back for many seconds.
    static constexpr int startTimeoutMs = 60000;
    QString errors();

private:
    std::unique_ptr<QProcess> m_process;
    bool m_started = false;
};

} // namespace velto::livetest
