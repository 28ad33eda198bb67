#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/LiveDoc.h"
#include "VeltoCore/live/crdt/Doc.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrlQuery>
#include <QMutex>
#include <QThread>

#include <atomic>

using namespace velto;
using namespace velto::cloudtest;

// Opening a live document from a project's link: the link's parts, the
// account's cookie for its server only, and the server's copy of a sealed
// document, opened, on the network thread.
TEST(CloudLiveDoc, TheCloudClientsGiveWhatOpeningNeeds)
{
    CloudTestServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const TestProject project = seedProject(server, "L1", "Live", true);
    const E2EE::Key key = E2EE::Key::generate();
    const ServerProjectLink link = ownerLink(server, project, key.fragment);
    putDocument(server, "L1", "Draft/a.md", *E2EE::sealString(QStringLiteral("Seed text"), key));

    const LiveDocLink live = CloudLiveDoc::linkOf(link);
    EXPECT_EQ(live.baseURL, link.baseURL);
    EXPECT_EQ(live.basePath, link.basePath);
    EXPECT_EQ(live.projectID, u"L1");
    EXPECT_EQ(live.key, link.key);
    EXPECT_EQ(live.encKey, key.fragment);

    const LiveDocServices services = CloudLiveDoc::servicesFor(link, std::nullopt);
    CloudSessionRelay::update(QStringLiteral("tok"), link.baseURL);
    EXPECT_EQ(services.cookieFor(link.baseURL), u"velto_session=tok"_qs);
    EXPECT_FALSE(services.cookieFor(QUrl(QStringLiteral("https://elsewhere.example"))));
    CloudSessionRelay::update(std::nullopt, link.baseURL);
    EXPECT_FALSE(services.cookieFor(link.baseURL));

    auto fetch = [&](const QString &path) {
        QMutex mutex;
        std::optional<std::optional<QString>> answer;
        std::atomic<bool> onNetworkThread = false;
        CloudNetworkSession::runOnNetworkThread([&] {
            services.fetchDocument(path, [&](std::optional<QString> text) {
                QMutexLocker lock(&mutex);
                onNetworkThread = QThread::currentThread() == CloudNetworkSession::networkThreadContext()->thread();
                answer = std::move(text);
            });
        });
        waitUntil([&] {
            QMutexLocker lock(&mutex);
            return answer.has_value();
        });
        QMutexLocker lock(&mutex);
        EXPECT_TRUE(onNetworkThread.load());
        return answer.value_or(std::optional<QString>(u"<no answer>"_qs));
    };
    EXPECT_EQ(fetch(u"Draft/a.md"_qs), u"Seed text"_qs);
    // A document the server does not hold is empty; one it does not give
    // is no copy at all.
    EXPECT_EQ(fetch(u"Draft/missing.md"_qs), QString());
    server.fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"status", 503}, {"count", 1}});
    EXPECT_EQ(fetch(u"Draft/a.md"_qs), std::nullopt);
}

namespace {

// One writer's session of a sealed document, opened through the link as
// the program opens it, and what it was told.
struct SealedWriter {
    mutable QMutex mutex;
    QStringList texts;
    std::optional<Status> started;
    std::shared_ptr<LiveDocSession> session;

    QString lastText() const
    {
        QMutexLocker lock(&mutex);
        return texts.isEmpty() ? QStringLiteral("<none>") : texts.last();
    }
    bool hasStarted() const
    {
        QMutexLocker lock(&mutex);
        return started.has_value();
    }

    void open(const ServerProjectLink &link, const QString &relative, const QString &name)
    {
        LiveDocRequest request;
        request.link = CloudLiveDoc::linkOf(link);
        request.relative = relative;
        request.userName = name;
        request.userColor = QStringLiteral("#112233");
        request.onRemoteText = [this](const QString &text) {
            QMutexLocker lock(&mutex);
            texts.append(text);
        };
        request.onAwareness = [](const QList<AwarenessEntry> &) {};
        bool opened = false;
        LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), QCoreApplication::instance(),
                      [this, &opened](std::shared_ptr<LiveDocSession> made) {
                          session = std::move(made);
                          opened = true;
                      });
        ASSERT_TRUE(waitUntil([&] { return opened; }));
        ASSERT_TRUE(session);
        session->start([this](Status status) {
            QMutexLocker lock(&mutex);
            started = std::move(status);
        });
    }

    void stop()
    {
        if (!session)
            return;
        std::atomic<bool> stopped = false;
        session->stop([&stopped] { stopped = true; });
        waitUntil([&] { return stopped.load(); });
        session.reset();
    }
};

} // namespace

// Two writers open a sealed chapter nobody has opened live at the same
// moment: both find the room empty and both start it from the stored copy
// (the server holds both fetches of the copy until both have asked). The
// room, both writers and the server's stored frames hold the chapter once,
// and an edit made afterwards reaches the other writer, so both start from
// one history.
TEST(CloudLiveDoc, TwoWritersStartingAnEmptySealedRoomAtOnceHoldItsTextOnce)
{
    CloudTestServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const TestProject project = seedProject(server, "S1", "Sealed", true);
    const E2EE::Key key = E2EE::Key::generate();
    const ServerProjectLink link = ownerLink(server, project, key.fragment);
    const QString chapter = QStringLiteral("The rain came early that year, and the river rose past the old mill "
                                           "before anyone in the valley had thought to move the boats. 🌧\n");
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        const QString path = QStringLiteral("Draft/chapter-%1.md").arg(attempt);
        putDocument(server, "S1", path, *E2EE::sealString(chapter, key));
        const QString hold = QStringLiteral("seed-%1").arg(attempt);
        server.fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"path", path}, {"hold", hold}, {"count", 2}});
        const auto fetchesHeld = [&] {
            int held = 0;
            for (const QJsonValue &entry : requests(server, QStringLiteral("GET"), QStringLiteral("/api/p/S1/doc")))
                held += QUrlQuery(entry.toObject().value("query").toString().mid(1)).queryItemValue(
                            QStringLiteral("path"), QUrl::FullyDecoded) == path;
            return held;
        };
        SealedWriter ann;
        SealedWriter bo;
        ann.open(link, path, QStringLiteral("Ann"));
        bo.open(link, path, QStringLiteral("Bo"));
        ASSERT_TRUE(waitUntil([&] { return fetchesHeld() == 2; })) << fetchesHeld();
        server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", hold}});
        ASSERT_TRUE(waitUntil([&] { return ann.hasStarted() && bo.hasStarted(); }));
        EXPECT_TRUE(ann.started->ok());
        EXPECT_TRUE(bo.started->ok());
        // Each has the other's snapshot by the time an edit of one reaches
        // the other; the text is the chapter once, plus the edit.
        ann.session->applyLocalText(chapter + QStringLiteral("Ann was here.\n"));
        const QString both = chapter + QStringLiteral("Ann was here.\n");
        EXPECT_TRUE(waitUntil([&] { return bo.lastText() == both; })) << qPrintable(bo.lastText());
        const QString all = both + QStringLiteral("Bo too.\n");
        bo.session->applyLocalText(all);
        EXPECT_TRUE(waitUntil([&] { return ann.lastText() == all; })) << qPrintable(ann.lastText());
        // What the room stores opens to the same text.
        const QJsonArray log = server.get(QStringLiteral("/__test/live?id=S1&path=%1")
                                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(path))))
                                   .toObject()
                                   .value("log")
                                   .toArray();
        crdt::Doc stored(9);
        for (const QJsonValue &item : log) {
            const auto opened = E2EE::openBytesText(item.toObject().value("b").toString(), key);
            ASSERT_TRUE(opened.ok());
            stored.applyUpdate(*opened);
        }
        EXPECT_EQ(stored.text().toString(), all);
        ann.stop();
        bo.stop();
    }
}

// A writer whose program cannot fetch the stored copy of an empty sealed
// room does not join it with an empty text (its program would take that
// for the document's): the session fails to start, and sends nothing.
TEST(CloudLiveDoc, AnEmptySealedRoomWhoseCopyCannotBeFetchedIsNotJoined)
{
    CloudTestServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const TestProject project = seedProject(server, "S2", "Sealed", true);
    const E2EE::Key key = E2EE::Key::generate();
    const ServerProjectLink link = ownerLink(server, project, key.fragment);
    putDocument(server, "S2", "Draft/a.md", *E2EE::sealString(QStringLiteral("Kept words.\n"), key));
    server.fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"status", 503}, {"count", 1}});
    SealedWriter ann;
    ann.open(link, QStringLiteral("Draft/a.md"), QStringLiteral("Ann"));
    ASSERT_TRUE(waitUntil([&] { return ann.hasStarted(); }));
    EXPECT_FALSE(ann.started->ok());
    EXPECT_EQ(ann.lastText(), u"<none>");
    EXPECT_TRUE(server.get(QStringLiteral("/__test/live?id=S2&path=Draft%2Fa.md")).toObject().value("log").toArray().isEmpty());
    ann.stop();
    // Opened again, it starts the room from the copy.
    SealedWriter again;
    again.open(link, QStringLiteral("Draft/a.md"), QStringLiteral("Ann"));
    ASSERT_TRUE(waitUntil([&] { return again.hasStarted(); }));
    EXPECT_TRUE(again.started->ok());
    EXPECT_EQ(again.lastText(), u"Kept words.\n");
    again.stop();
}
