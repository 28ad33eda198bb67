// A sync the server ends for good is told once, with where the words are:
// a project deleted on the server, changes refused through a view link;
// and after an outage the status follows the first sweep that gets through.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/binder/BinderOperations.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace velto::testing {
namespace {

using SyncStoppedTest = SyncedProjectFixture;

int requestCount(cloudtest::CloudTestServer &server, const QString &method, const QString &route)
{
    return int(cloudtest::requests(server, method, route).size());
}

ServerProjectLink viewLinkOf(cloudtest::CloudTestServer &server, const ServerProjectLink &link)
{
    const QJsonObject projects = server.get(QStringLiteral("/__test/state")).toObject().value("projects").toObject();
    ServerProjectLink viewLink = link;
    viewLink.key = projects.value(link.projectID).toObject().value("tokens").toObject().value("view").toString();
    return viewLink;
}

TEST_F(SyncStoppedTest, AProjectDeletedOnTheServerStopsSyncAndSaysWhereTheWordsAre)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    window.model->setErrorPresented(false);

    server->post(QStringLiteral("/__test/project"), QJsonObject{{"id", link.projectID}, {"remove", true}});
    window.model->setDocumentText(QStringLiteral("Words after the project went.\n"), arrival->id);

    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return window.model->serverSync()->phase().end == ServerSyncPhase::End::gone;
    })) << qPrintable(window.model->serverSync()->phase().message);
    EXPECT_TRUE(window.model->serverSync()->phase().isTerminal());
    EXPECT_TRUE(window.model->isErrorPresented());
    EXPECT_TRUE(window.model->errorMessage().startsWith(ServerSyncPhase::projectGone().message))
        << qPrintable(window.model->errorMessage());
    EXPECT_TRUE(window.model->errorMessage().contains(QDir::toNativeSeparators(window.model->projectURL())))
        << qPrintable(window.model->errorMessage());

    // Told once: more words neither retry nor ask again.
    window.model->setErrorPresented(false);
    server->clearLog();
    window.model->setDocumentText(QStringLiteral("And more.\n"), arrival->id);
    cloudtest::waitUntil([] { return false; }, 1500);
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
    EXPECT_EQ(requestCount(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/doc").arg(link.projectID)), 0);
}

TEST_F(SyncStoppedTest, ChangesRefusedThroughAViewLinkAreNotRetriedAndAreTold)
{
    SyncWindow &owner = openWindow();
    owner.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(owner));
    const QJsonObject projects = server->get(QStringLiteral("/__test/state")).toObject().value("projects").toObject();
    ServerProjectLink viewLink = link;
    viewLink.key = projects.value(link.projectID).toObject().value("tokens").toObject().value("view").toString();
    ASSERT_FALSE(viewLink.key.isEmpty());

    SyncWindow &viewer = openWindow(QStringLiteral("viewer"));
    viewer.model->openServerLink(viewLink.shareURL());
    ASSERT_TRUE(waitSyncing(viewer)) << qPrintable(viewer.model->errorMessage());
    viewer.model->setErrorPresented(false);
    server->clearLog();

    // Told by the server that it only views, the window sends no rename.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return viewer.host().viewOnly(); }));
    BinderOperations binder(*viewer.model, nullptr, nullptr);
    binder.renameItem(arrivalID, QStringLiteral("Renamed by the viewer"));
    cloudtest::waitUntil([] { return false; }, 1500);
    // The viewer's own requests: the owner's window may still push its
    // manifest meanwhile.
    const QJsonArray puts =
        cloudtest::requests(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/manifest").arg(link.projectID));
    EXPECT_TRUE(std::none_of(puts.cbegin(), puts.cend(), [&](const QJsonValue &entry) {
        return cloudtest::headersOf(entry).value("x-velto-key").toString() == viewLink.key;
    })) << QJsonDocument(puts).toJson().toStdString();
    EXPECT_FALSE(viewer.model->serverSync()->pendingOutbox());
    EXPECT_FALSE(viewer.model->isErrorPresented());

    // A window that does not know it (the server has not said yet): the
    // rename goes, is refused, and is told once.
    viewer.host().setServerRole(QString());
    binder.renameItem(arrivalID, QStringLiteral("Renamed again by the viewer"));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return viewer.model->serverSync()->phase().refusesWrites(); }))
        << qPrintable(viewer.model->serverSync()->phase().message);
    EXPECT_TRUE(viewer.model->serverSync()->phase().message.contains(QStringLiteral("This link can only view")))
        << qPrintable(viewer.model->serverSync()->phase().message);
    EXPECT_TRUE(viewer.model->isErrorPresented());
    EXPECT_TRUE(viewer.model->errorMessage().contains(QDir::toNativeSeparators(viewer.model->projectURL())));
    // What was refused waits on this computer; it is not sent again and again.
    EXPECT_TRUE(viewer.model->serverSync()->pendingOutbox());
    const int refused = requestCount(*server, QStringLiteral("PUT"),
                                     QStringLiteral("/api/p/%1/manifest").arg(link.projectID));
    cloudtest::waitUntil([] { return false; }, 5000);
    EXPECT_EQ(requestCount(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/manifest").arg(link.projectID)),
              refused);

    // What the owner writes still arrives.
    const std::optional<BinderItem> letters = owner.model->itemWithID(lettersID);
    ASSERT_TRUE(letters);
    const QString path = owner.host().serverPath(*letters).value();
    const QString ownerText = QStringLiteral("The owner's new line.\n");
    owner.model->setDocumentText(ownerText, letters->id);
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const std::optional<BinderItem> mirrored = viewer.model->itemWithID(lettersID);
        return mirrored && viewer.model->documentText(lettersID) == ownerText;
    }, 30000)) << qPrintable(path);
}

// Nobody has opened the published copy yet, so a window's opening still
// lays its files out (renames them and writes the manifest): a window that
// opens it with a View link knows from the link's first answer that it
// only views, and sends none of that to be refused.
TEST_F(SyncStoppedTest, AWindowOpenedWithAViewLinkSendsNothingOfItsOpening)
{
    const ServerProjectLink viewLink = viewLinkOf(*server, link);
    ASSERT_FALSE(viewLink.key.isEmpty());
    server->clearLog();
    SyncWindow &viewer = openWindow(QStringLiteral("viewer"));
    viewer.model->openServerLink(viewLink.shareURL());
    ASSERT_TRUE(waitSyncing(viewer)) << qPrintable(viewer.model->errorMessage());
    EXPECT_TRUE(viewer.host().viewOnly());
    cloudtest::waitUntil([] { return false; }, 1500);
    const QString api = QStringLiteral("/api/p/%1").arg(link.projectID);
    EXPECT_EQ(requestCount(*server, QStringLiteral("PUT"), api + QStringLiteral("/manifest")), 0);
    EXPECT_EQ(requestCount(*server, QStringLiteral("POST"), api + QStringLiteral("/doc/rename")), 0);
    EXPECT_EQ(viewer.model->serverSync()->phase().kind, ServerSyncPhase::Kind::synced)
        << qPrintable(viewer.model->serverSync()->phase().message);
    EXPECT_FALSE(viewer.model->serverSync()->pendingOutbox());
    EXPECT_FALSE(viewer.model->isErrorPresented()) << qPrintable(viewer.model->errorMessage());
}

// A write refused while the window's first look at the server is still
// under way is told, and stays told: the look ending is no news that the
// window syncs again ("Synced" over words that will never be sent).
TEST_F(SyncStoppedTest, ARefusalMetWhileTheFirstLookIsUnderWayStaysTold)
{
    SyncWindow &owner = openWindow();
    owner.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(owner));
    // The owner's opening (its folder layout) has reached the server, and
    // from now on only the viewer asks.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !owner.model->serverSync()->pendingOutbox(); }));
    owner.host().stopServerSync();
    const ServerProjectLink viewLink = viewLinkOf(*server, link);
    ASSERT_FALSE(viewLink.key.isEmpty());
    server->clearLog();

    // The link's import reads the server's state once; the window's first
    // sweep, which reads it next, waits.
    const QString api = QStringLiteral("/api/p/%1").arg(link.projectID);
    server->post(QStringLiteral("/__test/fail"),
                 QJsonArray{QJsonObject{{"route", "GET /api/p/:id/state"}, {"delayMs", 1}, {"count", 1}},
                            QJsonObject{{"route", "GET /api/p/:id/state"}, {"hold", "sweep"}}});
    SyncWindow &viewer = openWindow(QStringLiteral("viewer"));
    viewer.model->openServerLink(viewLink.shareURL());
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return viewer.model->serverSync()
               && requestCount(*server, QStringLiteral("GET"), api + QStringLiteral("/state")) == 2;
    }));
    ASSERT_EQ(viewer.model->serverSync()->phase().kind, ServerSyncPhase::Kind::syncing);

    // A window that does not know it only views renames meanwhile.
    viewer.host().setServerRole(QString());
    BinderOperations binder(*viewer.model, nullptr, nullptr);
    binder.renameItem(arrivalID, QStringLiteral("Renamed by the viewer"));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return viewer.model->serverSync()->phase().refusesWrites(); }))
        << qPrintable(viewer.model->serverSync()->phase().message);
    viewer.model->setErrorPresented(false);

    // The sweep goes on, the look ends (the control channel opens after it).
    server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "sweep"}});
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return requestCount(*server, QStringLiteral("UPGRADE"), QStringLiteral("/ws/control/%1").arg(link.projectID)) > 0;
    }));
    cloudtest::waitUntil([] { return false; }, 500);
    EXPECT_TRUE(viewer.model->serverSync()->phase().refusesWrites())
        << int(viewer.model->serverSync()->phase().kind) << " "
        << qPrintable(viewer.model->serverSync()->phase().message);
    EXPECT_TRUE(viewer.model->serverSync()->pendingOutbox());
    EXPECT_FALSE(viewer.model->isErrorPresented()) << qPrintable(viewer.model->errorMessage());
}

TEST_F(SyncStoppedTest, AfterAnOutageTheStatusFollowsTheFirstSweepThatGetsThrough)
{
    // Pauses a quarter of their length: a push's fourth pause is 4 s.
    SyncTasks::setTimeScale(0.25);
    struct Restore {
        ~Restore() { SyncTasks::setTimeScale(1.0); }
    } restore;
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString route = QStringLiteral("/api/p/%1/doc").arg(link.projectID);
    server->clearLog();
    server->fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"status", 503}, {"count", 4}});

    const QString text = QStringLiteral("Typed through the outage.\n");
    window.model->setDocumentText(text, arrival->id);
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return requestCount(*server, QStringLiteral("PUT"), route) == 4
               && window.model->serverSync()->phase().kind != ServerSyncPhase::Kind::syncing;
    }, 30000));

    // The connection comes back: a sweep goes through, and with it the
    // waiting push, long before its pause would have ended.
    ServerSyncMonitor &monitor = window.model->serverSync()->monitor();
    struct Runner {
        static Task<void> run(ServerSyncMonitor &monitor)
        {
            co_await monitor.handleControlEvent(ControlEvent::disconnected());
            co_await monitor.handleControlEvent(ControlEvent::connected());
        }
    };
    Runner::run(monitor).start();
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return window.model->serverSync()->phase().kind == ServerSyncPhase::Kind::synced;
    }, 2500)) << int(window.model->serverSync()->phase().kind);
    EXPECT_EQ(serverText(window.host().serverPath(*arrival).value()), text);
}

} // namespace
} // namespace velto::testing
