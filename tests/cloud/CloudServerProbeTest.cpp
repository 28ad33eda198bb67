/*
 * Checks how probing a URL classifies what answers there. The probe asks the health route first
 * and settles the matter if the body is a health reply; otherwise it asks the identity route, and
 * if that does not fit either, the verdict is notVelto with the HTTP status in its message. A
 * connection that yields no answer is unreachable, and the identity route is not tried. The cases
 * inject replies into a test server and count the requests it logged, while the last test uses a
 * bare TCP listener.
 */
#include "VeltoCore/cloud/CloudServer.h"

#include "support/Await.h"
#include "support/CloudTestServer.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

using namespace velto;
using Kind = CloudServer::Probe::Kind;

namespace {

// Turns the callback into a return value by waiting for it. If none comes in time, the result is
// unreachable with a text of its own, which tells a timeout from a real verdict.
CloudServer::Probe probe(const QUrl &url)
{
    const auto verdict = cloudtest::await<CloudServer::Probe>(
        [&](QObject *c, std::function<void(CloudServer::Probe)> done) { CloudServer::probe(url, c, done); });
    return verdict.value_or(CloudServer::Probe{Kind::unreachable, "no verdict in time"});
}

} // namespace

TEST(CloudServerProbe, TellsServersOfThisKindFromOthers)
{
    // The server lives under /team, so its bare origin can serve at the end as an address where
    // nothing fits.
    cloudtest::CloudTestServer server(cloudtest::CloudTestServer::Options::underBasePath("/team"));
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const QString health = "GET /api/health";
    const QString me = "GET /api/auth/me";
    // The replies to inject, the verdict expected from them, and how many requests the probe may
    // take to reach it.
    struct Case {
        QList<QJsonObject> injected;
        CloudServer::Probe verdict;
        int requests;
    };
    // A health reply needs a boolean ok, whose value does not matter: false still passes, "yes"
    // does not. The edition is matched by exact case, so "Community" counts as a plain
    // veltoServer. With only the health route replaced by a 404 page, the real identity route
    // answers and the verdict is veltoServer after 2 requests.
    const QList<Case> cases{
        {{}, {Kind::veltoServer, {}}, 1},
        {{{{"route", health}, {"status", 200}, {"json", QJsonObject{{"ok", false}}}}}, {Kind::veltoServer, {}}, 1},
        {{{{"route", health}, {"status", 200}, {"json", QJsonObject{{"ok", true}, {"edition", "community"}}}}},
         {Kind::communityServer, {}}, 1},
        {{{{"route", health}, {"status", 200}, {"json", QJsonObject{{"ok", true}, {"edition", "Community"}}}}},
         {Kind::veltoServer, {}}, 1},
        // The status plays no part when the body is a health reply.
        {{{{"route", health}, {"status", 503}, {"json", QJsonObject{{"ok", false}}}}}, {Kind::veltoServer, {}}, 1},
        {{{{"route", health}, {"status", 404}, {"text", "<html>Not Found</html>"}}}, {Kind::veltoServer, {}}, 2},
        {{{{"route", health}, {"status", 404}, {"text", "<html>Not Found</html>"}},
          {{"route", me}, {"status", 404}, {"text", "<html>Not Found</html>"}}},
         {Kind::notVelto, QString::fromUtf8("HTTP 404 \u2014 not a Velto Cloud server.")}, 2},
        {{{{"route", health}, {"status", 200}, {"json", QJsonObject{{"ok", "yes"}}}},
          {{"route", me}, {"status", 200}, {"json", QJsonObject{{"signedIn", "no"}}}}},
         {Kind::notVelto, QString::fromUtf8("HTTP 200 \u2014 not a Velto Cloud server.")}, 2},
    };
    for (const Case &c : cases) {
        // Empties the log so that the count below belongs to this case alone.
        server.clearLog();
        for (const QJsonObject &failure : c.injected)
            server.fail(failure);
        EXPECT_EQ(probe(server.baseURL()), c.verdict) << qPrintable(c.verdict.message);
        const QJsonArray log = server.log();
        EXPECT_EQ(log.size(), c.requests);
        for (const QJsonValue &entry : log) {
            // The address may belong to a stranger's server, so the probe must not carry the
            // account's cookie.
            EXPECT_FALSE(entry["headers"].toObject().contains("cookie"));
            EXPECT_EQ(entry["headers"]["accept"].toString(), "application/json");
        }
    }
    // Without the base path nothing of the kind answers.
    EXPECT_EQ(probe(server.origin()).kind, Kind::notVelto);
}

TEST(CloudServerProbe, NoAnswerIsUnreachableAfterOneAttempt)
{
    // A listener that reads each request line and drops the connection
    // without an answer.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QStringList requestLines;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        // One signal can stand for several waiting connections, so the queue is drained until it
        // returns null.
        while (QTcpSocket *socket = listener.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &requestLines] {
                requestLines << QString::fromLatin1(socket->readLine()).trimmed();
                socket->abort();
                // The socket is still emitting readyRead here, so it must not be deleted directly.
                socket->deleteLater();
            });
        }
    });
    const auto verdict = probe(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort())));
    EXPECT_EQ(verdict.kind, Kind::unreachable);
    EXPECT_FALSE(verdict.message.isEmpty());
    // Qt may resend on a fresh connection that closed; the identity route
    // is never asked.
    ASSERT_FALSE(requestLines.isEmpty());
    for (const QString &line : requestLines)
        EXPECT_EQ(line, "GET /api/health HTTP/1.1");

    // Read before close(), since a listener that is not listening reports port 0.
    const quint16 port = listener.serverPort();
    listener.close();
    // With the listener closed the connection is refused outright, which has its own message.
    EXPECT_EQ(probe(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port))),
              (CloudServer::Probe{Kind::unreachable, "The server refused the connection."}));
}
