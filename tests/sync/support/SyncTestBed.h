#pragma once

#include "tests/cloud/support/CloudTestServer.h"
#include "HeadlessHost.h"
#include "tests/cloud/support/ServerProjectFixture.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

// One project on the cloud test server, a temporary folder for the sync
// folders of the clients under test, and the clients themselves (a
// headless host each, with its coordinator). Every coordinator is stopped
// and the engine left to go quiet when the test ends, so no work outlives
// the test.
namespace velto::synctest {

class SyncTestBed {
public:
    explicit SyncTestBed(const QString &projectID = QStringLiteral("p1"),
                         cloudtest::CloudTestServer::Options options = {});
    ~SyncTestBed();

    cloudtest::CloudTestServer &server() { return *m_server; }
    const cloudtest::TestProject &project() const { return m_project; }
    const ServerProjectLink &link() const { return m_link; }
    QString folder(const QString &name) const { return m_folder.filePath(name); }

    // A client: its host in "<temp>/<name>" and a coordinator (not started).
    struct Client {
        std::unique_ptr<HeadlessHost> host;
        std::shared_ptr<ServerSyncCoordinator> coordinator;
    };
    Client &addClient(const QString &name, const std::optional<QString> &passcode = std::nullopt);
    // A new coordinator for a client whose old one was stopped.
    void renewCoordinator(Client &client, const std::optional<QString> &passcode = std::nullopt);

    // Server content.
    QJsonObject content() { return cloudtest::content(*m_server, m_project.id); }
    QString serverText(const QString &path);
    QByteArray serverManifest();
    qint64 serverRev();
    void putDocument(const QString &path, const QString &text);
    void putManifest(const QByteArray &manifest);
    void putResource(const QString &path, const QByteArray &bytes);
    void deleteFile(const QString &path);
    // Requests of one method to a path under /api/p/<id> ("/doc").
    int requestCount(const QString &method, const QString &suffix);
    void clearLog() { m_server->clearLog(); }

    // Waits until the coordinator has sent everything (no outbox, no
    // worker) and its phase is synced.
    static bool waitSynced(const Client &client, int timeoutMs = 30000);

private:
    std::unique_ptr<cloudtest::CloudTestServer> m_server;
    QTemporaryDir m_folder;
    cloudtest::TestProject m_project;
    ServerProjectLink m_link;
    std::vector<std::unique_ptr<Client>> m_clients;
    std::vector<std::shared_ptr<ServerSyncCoordinator>> m_stopped;
};

// Runs a task of the engine to its end on the event loop (bounded).
template <typename T>
std::optional<T> finish(Task<T> task, int timeoutMs = 20000)
{
    struct Runner {
        static Task<void> run(Task<T> inner, std::shared_ptr<std::optional<T>> out)
        {
            T value = co_await std::move(inner);
            out->emplace(std::move(value));
        }
    };
    auto out = std::make_shared<std::optional<T>>();
    Runner::run(std::move(task), out).start();
    cloudtest::waitUntil([&out] { return out->has_value(); }, timeoutMs);
    return *out;
}

bool finishVoid(Task<void> task, int timeoutMs = 20000);

// Until no task of the engine is left running.
bool waitQuiet(int timeoutMs = 20000);

// Shortens every pause of the engine for one test.
class TimeScale {
public:
    explicit TimeScale(double scale) { SyncTasks::setTimeScale(scale); }
    ~TimeScale() { SyncTasks::setTimeScale(1.0); }
};

} // namespace velto::synctest
