#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/live/E2EE.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(fetch(u"Draft/missing.md"_qs), std::nullopt);
}
