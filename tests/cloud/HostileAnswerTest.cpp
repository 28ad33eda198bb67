#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CloudServer.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerRequest.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>

#include <optional>

using namespace velto;
using namespace velto::cloudtest;

// A server that never ends its answer, claims a body too long to hold, or
// trickles forever: the request fails with a sentence, holds no more than
// its route allows, and the connection is given up.
namespace {

class HostileAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        project = seedProject(server, "P1");
        server.clearLog();
    }

    // The server's record of its endless answers: bytes written, and
    // whether the client has gone.
    QJsonObject lastStream()
    {
        const QJsonArray streams = server.get("/__test/streams").toObject().value("streams").toArray();
        return streams.isEmpty() ? QJsonObject{} : streams.last().toObject();
    }

    bool streamClosed()
    {
        return waitUntil([&] { return lastStream().value("closed").toBool(); }, 10000);
    }

    HttpAnswer fetch(const QString &route, int idleMs, int totalMs, qint64 maxBytes)
    {
        HttpRequest request;
        request.method = "GET";
        request.url = velto::CloudServer::joinRoute(server.baseURL(), route);
        request.idleTimeoutMs = idleMs;
        request.requestTimeoutMs = totalMs;
        request.maxBodyBytes = maxBytes;
        std::optional<HttpAnswer> answer;
        QObject context;
        session.send(request, &context, [&answer](const HttpAnswer &a) -> CloudNetworkSession::Continuation {
            return [&answer, a] { answer = a; };
        });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }, 30000));
        return answer.value_or(HttpAnswer{});
    }

    CloudTestServer server;
    TestProject project;
    CloudNetworkSession session;
};

} // namespace

TEST_F(HostileAnswerTest, AManifestThatNeverEndsFailsAtItsLimitAndIsNotKept)
{
    server.fail({{"route", "GET /api/p/:id/manifest"}, {"stream", "forever"}});
    const auto manifest = waitFor(ServerAPI(ownerLink(server, project), std::nullopt, "C").manifest());
    ASSERT_FALSE(manifest);
    EXPECT_EQ(manifest.failure().description(), CloudTransport::answerTooLargeSentence());
    ASSERT_TRUE(streamClosed());
    // What went out before the client gave up: the route's limit (a manifest
    // may weigh what one on disk may, 256 MiB, and a sealed one a little
    // more) and what the sockets' buffers hold, never gigabytes.
    const double manifestLimit = double((qint64(256) << 20) + (qint64(1) << 20));
    EXPECT_LT(lastStream().value("bytes").toDouble(), manifestLimit + 64 * 1024 * 1024);
}

TEST_F(HostileAnswerTest, EachFaultFailsWithItsSentence)
{
    struct Case {
        const char *name;
        QJsonObject failure;
        int idleMs;
        int totalMs;
        qint64 maxBytes;
        QString sentence;
    };
    const QString route = "GET /api/p/:id/state";
    const QString tooLarge = CloudTransport::answerTooLargeSentence();
    const QString tooLong = "The server took too long to answer.";
    const Case cases[] = {
        {"streams past the limit", {{"route", route}, {"stream", "forever"}}, 10000, 20000, 1 << 20, tooLarge},
        {"announces too much", {{"route", route}, {"stream", "trickle"}, {"announce", 1e12}}, 10000, 20000, 1 << 20,
         tooLarge},
        {"trickles forever", {{"route", route}, {"stream", "trickle"}}, 5000, 1500, 1 << 20, tooLong},
        {"never answers", {{"route", route}, {"delayMs", 60000}}, 1000, 20000, 1 << 20, tooLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.fail(c.failure);
        QElapsedTimer clock;
        clock.start();
        const HttpAnswer answer = fetch("/api/p/P1/state", c.idleMs, c.totalMs, c.maxBytes);
        EXPECT_TRUE(answer.transportFailed);
        EXPECT_EQ(answer.transportError, c.sentence);
        EXPECT_TRUE(answer.body.isEmpty());
        EXPECT_LT(clock.elapsed(), 15000);
        server.post("/__test/reset", QJsonObject{});
    }
}

TEST_F(HostileAnswerTest, AnAnswerWithinItsLimitArrivesWhole)
{
    const QByteArray big(900 * 1024, 'x');
    server.fail({{"route", "GET /api/p/:id/state"}, {"status", 200}, {"text", QString::fromLatin1(big)}});
    const HttpAnswer answer = fetch("/api/p/P1/state", 10000, 20000, 1 << 20);
    ASSERT_FALSE(answer.transportFailed) << qPrintable(answer.transportError);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, big);
}

TEST_F(HostileAnswerTest, AHealthRouteThatNeverEndsLeavesTheServerUnreachable)
{
    server.fail({{"route", "GET /api/health"}, {"stream", "forever"}});
    std::optional<CloudServer::Probe> result;
    QObject context;
    CloudServer::probe(server.baseURL(), &context, [&](CloudServer::Probe p) { result = p; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30000));
    EXPECT_NE(result->kind, CloudServer::Probe::Kind::veltoServer);
    ASSERT_TRUE(streamClosed());
    EXPECT_LT(lastStream().value("bytes").toDouble(), double(64 * 1024 * 1024));
}

// Header lines without end, for the project's routes and for the health
// check of a server being chosen: the answer fails at the bound on header
// lines, and the connection is closed there, so the server's writing stops
// (nothing reads on, nothing fills memory).
TEST_F(HostileAnswerTest, HeaderLinesWithoutEndFailAtTheirBoundAndCloseTheConnection)
{
    server.fail({{"route", "GET /api/p/:id/state"}, {"stream", "headers"}});
    QElapsedTimer clock;
    clock.start();
    const HttpAnswer answer = fetch("/api/p/P1/state", 10000, 60000, 1 << 20);
    EXPECT_TRUE(answer.transportFailed);
    EXPECT_EQ(answer.transportError, CloudTransport::answerTooLargeSentence());
    EXPECT_LT(clock.elapsed(), 15000);
    ASSERT_TRUE(streamClosed());
    // The bound on header lines and what the sockets' buffers hold.
    const double written = lastStream().value("bytes").toDouble();
    EXPECT_LT(written, double(16 * 1024 * 1024));
    // Still closed a while later: the count no longer grows.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(lastStream().value("bytes").toDouble(), written);

    server.post("/__test/reset", QJsonObject{});
    server.fail({{"route", "GET /api/health"}, {"stream", "headers"}});
    std::optional<CloudServer::Probe> result;
    QObject context;
    CloudServer::probe(server.baseURL(), &context, [&](CloudServer::Probe p) { result = p; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30000));
    EXPECT_NE(result->kind, CloudServer::Probe::Kind::veltoServer);
    ASSERT_TRUE(streamClosed());
    EXPECT_LT(lastStream().value("bytes").toDouble(), double(16 * 1024 * 1024));
}
