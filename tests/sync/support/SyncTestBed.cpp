/*
 * Sets up a seeded project on a test server and gives each client a host and a coordinator that
 * share one sync folder. The put and delete helpers change the server directly, past the clients,
 * and the server getters fetch its content anew on each call. Waiting is done through bounded
 * waits that report whether the goal was reached. Teardown depends on order: coordinators stop,
 * the engine goes quiet, and only then are the hosts released.
 */
#include "SyncTestBed.h"

#include <QJsonArray>

namespace velto::synctest {

SyncTestBed::SyncTestBed(const QString &projectID, cloudtest::CloudTestServer::Options options)
    : m_server(std::make_unique<cloudtest::CloudTestServer>(std::move(options)))
{
    // Without a running server the project and link stay as default-constructed.
    if (!m_server->running())
        return;
    m_project = cloudtest::seedProject(*m_server, projectID);
    m_link = cloudtest::ownerLink(*m_server, m_project);
}

SyncTestBed::~SyncTestBed()
{
    for (const auto &client : m_clients) {
        if (client->coordinator)
            client->coordinator->stop();
    }
    for (const auto &coordinator : m_stopped)
        coordinator->stop();
    // Coordinators were given their hosts by reference, so the clients are kept until running
    // tasks have ended or the 30 seconds are up.
    waitQuiet(30000);
    m_clients.clear();
    m_stopped.clear();
    // What the engine let go is deleted from the event loop.
    cloudtest::waitUntil([] { return false; }, 50);
}

SyncTestBed::Client &SyncTestBed::addClient(const QString &name, const std::optional<QString> &passcode)
{
    auto client = std::make_unique<Client>();
    client->host = std::make_unique<HeadlessHost>(folder(name));
    client->coordinator = ServerSyncCoordinator::create(m_link, passcode, client->host->syncFolder(), *client->host,
                                                        name, QStringLiteral("#3B82F6"));
    client->host->attach(client->coordinator);
    m_clients.push_back(std::move(client));
    // The reference stays valid when more clients are added, since the vector holds pointers and
    // only those move.
    return *m_clients.back();
}

void SyncTestBed::renewCoordinator(Client &client, const std::optional<QString> &passcode)
{
    if (client.coordinator) {
        client.coordinator->stop();
        // The old coordinator is kept until teardown, which stops it again and waits before
        // letting it go.
        m_stopped.push_back(client.coordinator);
    }
    client.coordinator = ServerSyncCoordinator::create(m_link, passcode, client.host->syncFolder(), *client.host,
                                                       QStringLiteral("again"), QStringLiteral("#3B82F6"));
    client.host->attach(client.coordinator);
}

QString SyncTestBed::serverText(const QString &path)
{
    const QJsonValue doc = content().value("docs").toObject().value(path);
    // The marker tells an absent document from an empty one, which gives an empty string.
    return doc.isObject() ? doc.toObject().value("text").toString() : QStringLiteral("<missing>");
}

QByteArray SyncTestBed::serverManifest()
{
    return content().value("manifest").toString().toUtf8();
}

qint64 SyncTestBed::serverRev()
{
    return content().value("rev").toInteger();
}

void SyncTestBed::putDocument(const QString &path, const QString &text)
{
    cloudtest::putDocument(*m_server, m_project.id, path, text);
}

void SyncTestBed::putManifest(const QByteArray &manifest)
{
    cloudtest::putManifest(*m_server, m_project.id, manifest);
}

void SyncTestBed::putResource(const QString &path, const QByteArray &bytes)
{
    cloudtest::putResource(*m_server, m_project.id, path, bytes);
}

void SyncTestBed::deleteFile(const QString &path)
{
    m_server->post(QStringLiteral("/__test/delete-file"), QJsonObject{{"id", m_project.id}, {"path", path}});
}

int SyncTestBed::requestCount(const QString &method, const QString &suffix)
{
    // For project "p1" and suffix "/doc" the path asked for is "/api/p/p1/doc".
    return int(cloudtest::requests(*m_server, method, QStringLiteral("/api/p/") + m_project.id + suffix).size());
}

bool SyncTestBed::waitSynced(const Client &client, int timeoutMs)
{
    return cloudtest::waitUntil(
        [&client] {
            const ServerSyncCoordinator &c = *client.coordinator;
            return !c.pendingOutbox() && !c.pushWorkerRunning() && c.phase().kind == ServerSyncPhase::Kind::synced;
        },
        timeoutMs);
}

bool finishVoid(Task<void> task, int timeoutMs)
{
    struct Runner {
        static Task<void> run(Task<void> inner, std::shared_ptr<bool> done)
        {
            co_await std::move(inner);
            *done = true;
        }
    };
    // The flag is shared because a task that outlasts the timeout may still set it after this
    // function has returned false.
    auto done = std::make_shared<bool>(false);
    Runner::run(std::move(task), done).start();
    cloudtest::waitUntil([&done] { return *done; }, timeoutMs);
    return *done;
}

bool waitQuiet(int timeoutMs)
{
    // The count is not tied to one client, so a task of any coordinator holds this up.
    return cloudtest::waitUntil([] { return SyncTasks::running() == 0; }, timeoutMs);
}

} // namespace velto::synctest
