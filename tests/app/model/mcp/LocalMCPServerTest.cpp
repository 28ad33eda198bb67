// The local MCP endpoint over real loopback sockets: its lifecycle, the
// token kept in the (memory) keyring, the bounds on connections, and the
// open project served from memory and edited through its open documents.
#include "VeltoCore/cloud/SecretStore.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/mcp/LocalMCPProjects.h"
#include "app/model/mcp/MCPScopes.h"
#include "app/model/mcp/VeltoLocalMCPServer.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace velto;
using namespace velto::testing;

namespace {

// A keyring that holds nothing: no Secret Service is running.
class RefusingSecretStore final : public SecretStore {
public:
    // Both the answer's value and its timing matter: the call is queued on the context, so the
    // callback runs from the event loop after read() has returned, and is dropped if the context
    // is destroyed first. A caller must therefore cope with an answer that is still pending.
    void read(const QString &, const QString &, QObject *context, ReadDone done) override
    {
        QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
    }
    // Reports failure in the same queued way, so a token that could be made but not stored also
    // ends in a refusal.
    void write(const QString &, const QString &, const QByteArray &, QObject *context, WriteDone done) override
    {
        QMetaObject::invokeMethod(context, [done] { done(false); }, Qt::QueuedConnection);
    }
    void remove(const QString &, const QString &, QObject *context, WriteDone done) override
    {
        QMetaObject::invokeMethod(context, [done] { done(false); }, Qt::QueuedConnection);
    }
};

// One parsed answer. A status of 0 means that no complete header block arrived. closedWithoutReply
// is narrower: it is set only when the server hung up without sending a single byte, so a timeout
// or a cut-off header block leaves it false.
struct Reply {
    int status = 0;
    QByteArray headers;
    QByteArray body;
    bool closedWithoutReply = false;
};

// Builds a JSON-RPC request. The id is what makes it a request that wants an answer; a
// notification has none, so the test that needs one writes its object by hand.
QJsonObject call(int id, const QString &method, const QJsonObject &params = {})
{
    return {{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
            {QStringLiteral("id"), id},
            {QStringLiteral("method"), method},
            {QStringLiteral("params"), params}};
}

// The id can be the fixed 2 because each request travels on a connection of its own, where no
// other answer could be mistaken for it.
QJsonObject toolCall(const QString &name, const QJsonObject &arguments)
{
    return call(2, QStringLiteral("tools/call"),
                {{QStringLiteral("name"), name}, {QStringLiteral("arguments"), arguments}});
}

// Digs out the text of the first content item of a tool's result. Each missing step yields an
// empty JSON value rather than a failure, so a reply without a result, such as a JSON-RPC error,
// comes back as an empty string.
QString toolText(const QJsonObject &reply)
{
    return reply.value(QLatin1String("result"))
        .toObject()
        .value(QLatin1String("content"))
        .toArray()
        .at(0)
        .toObject()
        .value(QLatin1String("text"))
        .toString();
}

class LocalMCPServerTest : public OpenedProjectFixture {
protected:
    // Port 0 lets the system pick a free port, so runs side by side do not collide; tests must
    // then ask the server for the real one. The scope is the whole temporary folder, so a project
    // copied into it later is served too.
    void beforeOpening() override
    {
        prefs.set(Prefs::veltoMCPLocalPort, 0);
        MCPScopes::saveProjectPaths(prefs, {temp.path()});
    }

    // Builds a server without starting it, which is enough for tests that call dispatchNow() and
    // need no socket. The limits are parameters so that a test can make one of them tight and
    // leave the others roomy.
    std::unique_ptr<VeltoLocalMCPServer> makeServer(std::shared_ptr<SecretStore> store, int lifetimeMs = 30000,
                                                    int maxConnections = 16, int maxArriving = 128,
                                                    int requestDeadlineMs = 5000)
    {
        secrets = std::make_unique<AssistantSecrets>(std::move(store));
        VeltoLocalMCPServer::Dependencies dependencies;
        dependencies.preferences = &prefs;
        dependencies.secrets = secrets.get();
        // The list is read afresh each time the server asks, so a test opens or closes a project
        // under a running server just by changing openModels.
        dependencies.openProjects = [this] { return openModels; };
        dependencies.limits.connectionLifetimeMs = lifetimeMs;
        dependencies.limits.maxConnections = maxConnections;
        dependencies.limits.maxArriving = maxArriving;
        dependencies.limits.requestDeadlineMs = requestDeadlineMs;
        return std::make_unique<VeltoLocalMCPServer>(dependencies);
    }

    // Starting is asynchronous, since the token comes from the keyring through a callback, so this
    // waits for either outcome. It does not insist on success: a caller that depends on it checks
    // ready(). A second call destroys the server before it, and with it any reference returned
    // earlier.
    VeltoLocalMCPServer &startServer(int lifetimeMs = 30000, int maxConnections = 16, int maxArriving = 128,
                                     int requestDeadlineMs = 5000)
    {
        server = makeServer(keyring, lifetimeMs, maxConnections, maxArriving, requestDeadlineMs);
        server->start();
        EXPECT_TRUE(waitUntil([&] { return server->ready() || server->error(); }));
        return *server;
    }

    // Needs a server that is ready, because the port and the token are taken from it.
    // Content-Length counts the bytes of the encoded JSON, not characters. Anything in extra must
    // be whole header lines, each with its own line end, since the blank line that ends the
    // headers follows directly.
    QByteArray httpRequest(const QJsonObject &body, const QByteArray &extra = {}) const
    {
        const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
        return "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server->port()) +
               "\r\nAuthorization: Bearer " + server->token().toLatin1() +
               "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size()) + "\r\n" +
               extra + "\r\n" + json;
    }

    // Connected here means that the system has completed the handshake, not that the server has
    // accepted the connection. Tests that depend on the latter wait for connectionCount() as well.
    std::unique_ptr<QTcpSocket> open() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server->port());
        EXPECT_TRUE(waitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        return socket;
    }

    // Waits for the server to close the connection, which it does after
    // every reply and at every deadline; the time only bounds a server that
    // would never close it.
    static Reply awaitReply(QTcpSocket &socket, int milliseconds = 30000)
    {
        QByteArray received;
        waitUntil(
            [&] {
                received += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            milliseconds);
        // Picks up bytes that arrived along with the close, or just before the time ran out, after
        // the last pass of the loop above.
        received += socket.readAll();
        Reply reply;
        const qsizetype blank = received.indexOf("\r\n\r\n");
        if (blank < 0) {
            // Both conditions are needed: an empty buffer alone could be a server that is still
            // holding the connection, and a closed socket alone could have delivered part of a
            // reply.
            reply.closedWithoutReply = socket.state() == QAbstractSocket::UnconnectedState && received.isEmpty();
            return reply;
        }
        reply.headers = received.left(blank);
        reply.body = received.mid(blank + 4);
        // The status line begins "HTTP/1.1 ", which is nine characters, so for "HTTP/1.1 200 OK"
        // the three characters from index 9 are "200".
        reply.status = received.mid(9, 3).toInt();
        return reply;
    }

    // Uses one connection for one request. write() only fills the socket's buffer; the bytes go
    // out and the server gets to run while awaitReply() turns the event loop.
    Reply send(const QByteArray &bytes)
    {
        auto socket = open();
        socket->write(bytes);
        return awaitReply(*socket);
    }

    // Demands HTTP status 200, which JSON-RPC errors and failed tools carry too: their failure is
    // in the body, so the caller has to look for "error" or "isError" there.
    QJsonObject ask(const QJsonObject &request)
    {
        const Reply reply = send(httpRequest(request));
        EXPECT_EQ(reply.status, 200) << reply.headers.constData();
        return QJsonDocument::fromJson(reply.body).object();
    }

    // Shared and kept for the whole test, so that a second server finds the token that the first
    // one stored.
    std::shared_ptr<MemorySecretStore> keyring = std::make_shared<MemorySecretStore>();
    std::unique_ptr<AssistantSecrets> secrets;
    // Declared after secrets, and so destroyed before it, because the server holds a plain pointer
    // to that object.
    std::unique_ptr<VeltoLocalMCPServer> server;
    QList<ProjectModel *> openModels;
};

} // namespace

TEST_F(LocalMCPServerTest, StartsOnceListensOnTheLoopbackAndKeepsItsTokenAcrossRestarts)
{
    VeltoLocalMCPServer &first = startServer();
    ASSERT_TRUE(first.ready()) << first.error().value_or(QString()).toStdString();
    const QString token = first.token();
    // 32 random-length-independent bytes fill eleven groups of three, the last one padded, and
    // each group becomes four characters: 11 times 4 is 44.
    EXPECT_EQ(token.size(), 44);
    EXPECT_EQ(QByteArray::fromBase64(token.toLatin1()).size(), 32);
    EXPECT_EQ(keyring->peek(AssistantSecrets::service, VeltoLocalMCPServer::tokenAccount), token.toLatin1());
    const quint16 port = first.port();
    // Starting a running server again must change nothing. With the preference at port 0,
    // listening anew would ask the system for another port, so an unchanged port shows that the
    // first listener was kept.
    first.start();
    EXPECT_EQ(first.port(), port);
    EXPECT_TRUE(first.httpClientConfiguration().contains(QStringLiteral("\"Bearer ") + token + u'"'));

    // Only the loopback listens: another address of this machine is refused.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        QTcpSocket outside;
        outside.connectToHost(address, port);
        // The short limit is for an address where the attempt is neither accepted nor refused; the
        // check below only asks that no connection came about.
        waitUntil([&] { return outside.state() == QAbstractSocket::UnconnectedState; }, 2000);
        EXPECT_NE(outside.state(), QAbstractSocket::ConnectedState) << address.toString().toStdString();
    }

    auto idle = open();
    // Waits until the server has really taken the connection, so that stop() has one to drop and
    // the count of 0 below means something.
    ASSERT_TRUE(waitUntil([&] { return first.connectionCount() == 1; }));
    first.stop();
    // stop() forgets the token in memory only. The copy in the keyring stays, which is why the
    // second server below comes up with the same one.
    EXPECT_TRUE(first.token().isEmpty());
    EXPECT_FALSE(first.serving());
    EXPECT_EQ(first.connectionCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return idle->state() == QAbstractSocket::UnconnectedState; }));

    // As after the program restarts: a new server over the same keyring.
    VeltoLocalMCPServer &second = startServer();
    ASSERT_TRUE(second.ready());
    EXPECT_EQ(second.token(), token);
}

TEST_F(LocalMCPServerTest, WithoutAKeyringItDoesNotServe)
{
    server = makeServer(std::make_shared<RefusingSecretStore>());
    server->start();
    // The server counts as serving from the moment of start(), while the keyring's answer is still
    // queued. Only when the refusal is delivered does it set the error and stop serving.
    EXPECT_TRUE(server->serving());
    ASSERT_TRUE(waitUntil([&] { return server->error().has_value(); }));
    EXPECT_EQ(*server->error(), VeltoLocalMCPServer::tokenSentence());
    EXPECT_FALSE(server->serving());
    EXPECT_FALSE(server->ready());
}

TEST_F(LocalMCPServerTest, APortInUseIsReportedAndTheSwitchStaysOff)
{
    VeltoLocalMCPServer &first = startServer();
    // Replaces the 0 set by the fixture with a port that is known to be taken, since the first
    // server is still listening on it.
    prefs.set(Prefs::veltoMCPLocalPort, first.port());
    std::unique_ptr<VeltoLocalMCPServer> second = makeServer(keyring);
    second->start();
    ASSERT_TRUE(waitUntil([&] { return second->error().has_value(); }));
    EXPECT_TRUE(second->error()->startsWith(QStringLiteral("Couldn\u2019t listen on 127.0.0.1:")));
    EXPECT_FALSE(second->serving());
}

TEST_F(LocalMCPServerTest, RequestsOverSocketsAnswerNotificationsAndRefusals)
{
    startServer();
    const QJsonObject initialized = ask(call(1, QStringLiteral("initialize"),
                                             {{QStringLiteral("protocolVersion"), QStringLiteral("2025-06-18")}}));
    EXPECT_EQ(initialized.value(QLatin1String("result")).toObject().value(QLatin1String("protocolVersion")),
              QStringLiteral("2025-06-18"));

    // No id makes this a notification, so it is acknowledged with 202 and an empty body.
    const Reply notified = send(httpRequest({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                             {QStringLiteral("method"), QStringLiteral("notifications/initialized")}}));
    EXPECT_EQ(notified.status, 202);
    EXPECT_TRUE(notified.body.isEmpty());

    // The method is named like a notification but carries an id, so it must be answered: -32601 is
    // JSON-RPC's code for a method that does not exist.
    const QJsonObject unknown = ask(call(9, QStringLiteral("notifications/whatever")));
    EXPECT_EQ(unknown.value(QLatin1String("error")).toObject().value(QLatin1String("code")).toInt(), -32601);

    // Has no Authorization header, so it is turned down with 401 and a header naming the expected
    // scheme, and with no body.
    const Reply refused = send("GET /mcp HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server->port()) + "\r\n\r\n");
    EXPECT_EQ(refused.status, 401);
    EXPECT_TRUE(refused.headers.contains("WWW-Authenticate: Bearer"));
    EXPECT_TRUE(refused.body.isEmpty());

    // A header block that arrives over several reads.
    auto socket = open();
    const QByteArray whole = httpRequest(call(3, QStringLiteral("ping")));
    // The first ten bytes are "POST /mcp ", so the cut falls in the middle of the request line.
    socket->write(whole.left(10));
    socket->flush();
    // A condition that is never true makes this a plain pause that keeps the event loop turning,
    // so the server reads the first piece by itself before the rest is sent.
    waitUntil([] { return false; }, 100);
    socket->write(whole.mid(10));
    EXPECT_EQ(awaitReply(*socket).status, 200);
}

TEST_F(LocalMCPServerTest, IncompleteRequestsAreCutOffAndDoNotTakeThePlacesOfCompleteOnes)
{
    startServer(/*lifetimeMs*/ 8000, /*maxConnections*/ 2);
    auto first = open();
    auto second = open();
    // The headers are complete and carry the token, but the body lacks its last five bytes, so
    // Content-Length promises more than ever comes.
    first->write(httpRequest(call(1, QStringLiteral("ping"))).chopped(5));
    ASSERT_TRUE(waitUntil([&] { return server->connectionCount() == 2; }));

    // Two connections that never finish hold no place of a request that
    // carries the token: the third is answered while they are still open.
    auto third = open();
    // maxConnections is 2 and two connections are already open, so this one could not be answered
    // if unfinished requests were counted against that limit.
    third->write(httpRequest(call(2, QStringLiteral("ping"))));
    EXPECT_EQ(awaitReply(*third).status, 200);
    EXPECT_EQ(first->state(), QAbstractSocket::ConnectedState) << "the third waited for the first to be cut";
    EXPECT_EQ(second->state(), QAbstractSocket::ConnectedState) << "the third waited for the second to be cut";

    // The unfinished request is closed without a reply by its deadline.
    const Reply cut = awaitReply(*first);
    EXPECT_TRUE(cut.closedWithoutReply);
    EXPECT_TRUE(awaitReply(*second).closedWithoutReply);
}

TEST_F(LocalMCPServerTest, SixtyFourIdleOrSlowConnectionsLeaveRealClientsAnsweredAndAreClosedSoon)
{
    // The 64 idlers exceed the 16 places for complete requests but stay below the 128 for
    // arrivals, so none has to give way. The deadline of ten seconds leaves time for three pings
    // before the first idler is cut.
    startServer(/*lifetimeMs*/ 30000, /*maxConnections*/ 16, /*maxArriving*/ 128, /*requestDeadlineMs*/ 10000);
    std::vector<std::unique_ptr<QTcpSocket>> idlers;
    for (int i = 0; i < 64; ++i) {
        idlers.push_back(open());
        // Half send their first header lines and then nothing, half nothing at all.
        if (i % 2 == 0) {
            idlers.back()->write("POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server->port()) +
                                 "\r\n");
            // Hands the bytes to the system at once, so the server sees a request that has begun
            // and then stalls.
            idlers.back()->flush();
        }
    }
    ASSERT_TRUE(waitUntil([&] { return server->connectionCount() == 64; }));
    for (int i = 0; i < 3; ++i) {
        auto client = open();
        client->write(httpRequest(call(10 + i, QStringLiteral("ping"))));
        // Before any idler's deadline.
        EXPECT_EQ(awaitReply(*client).status, 200) << "request " << i;
    }
    for (auto &idler : idlers)
        ASSERT_EQ(idler->state(), QAbstractSocket::ConnectedState) << "the clients waited for the idlers' deadline";
    // Every idler is gone by its deadline, none answered.
    for (auto &idler : idlers)
        EXPECT_TRUE(awaitReply(*idler).closedWithoutReply);
    EXPECT_TRUE(waitUntil([&] { return server->connectionCount() == 0; }));
}

TEST_F(LocalMCPServerTest, WhenEveryPlaceForArrivalsIsTakenTheLongestWaitingGivesWay)
{
    startServer(/*lifetimeMs*/ 30000, /*maxConnections*/ 16, /*maxArriving*/ 4);
    std::vector<std::unique_ptr<QTcpSocket>> idlers;
    for (int i = 0; i < 4; ++i) {
        idlers.push_back(open());
        // Waiting for each connection to be counted before opening the next fixes the order of
        // arrival, so the front of the list is the one that has waited longest. The fifth
        // connection then pushes out that one and leaves the newest idler alone.
        ASSERT_TRUE(waitUntil([&] { return server->connectionCount() == i + 1; }));
    }
    auto client = open();
    client->write(httpRequest(call(1, QStringLiteral("ping"))));
    EXPECT_EQ(awaitReply(*client).status, 200);
    EXPECT_TRUE(awaitReply(*idlers.front()).closedWithoutReply);
    EXPECT_EQ(idlers.back()->state(), QAbstractSocket::ConnectedState);
}

TEST_F(LocalMCPServerTest, OpenProjectIsServedFromMemoryAndTakesCommentsAsEdits)
{
    openModels = {model.get()};
    startServer();
    // Changes the text in memory only. The check of the file below proves it, so when the tool
    // returns these words they can only have come from the open model.
    model->setDocumentText(QStringLiteral("# Arrival\n\nUnsaved words about the quay.\n"), arrivalID);
    const QString onDisk = QString::fromUtf8(fileBytes(pathOf(arrivalID)));
    ASSERT_FALSE(onDisk.contains(QStringLiteral("Unsaved words")));

    const QJsonObject listed = ask(call(1, QStringLiteral("tools/list")));
    EXPECT_EQ(listed.value(QLatin1String("result")).toObject().value(QLatin1String("tools")).toArray().size(), 6);
    const QJsonObject read = ask(toolCall(QStringLiteral("read_document"),
                                          {{QStringLiteral("document"), QStringLiteral("Arrival")},
                                           {QStringLiteral("view"), QStringLiteral("raw")}}));
    EXPECT_TRUE(toolText(read).contains(QStringLiteral("Unsaved words about the quay.")));
    const QJsonObject readOnly = ask(toolCall(QStringLiteral("add_comment"),
                                              {{QStringLiteral("document"), QStringLiteral("Arrival")},
                                               {QStringLiteral("quote"), QStringLiteral("quay")},
                                               {QStringLiteral("comment"), QStringLiteral("Which?")}}));
    // Editing is not allowed yet. The refusal is a tool result marked isError inside an ordinary
    // 200 reply, not an HTTP or JSON-RPC error.
    EXPECT_TRUE(readOnly.value(QLatin1String("result")).toObject().value(QLatin1String("isError")).toBool());

    // Edits allowed from the next request on.
    prefs.set(Prefs::veltoMCPLocalAllowEdits, true);
    const QJsonObject commented = ask(toolCall(QStringLiteral("add_comment"),
                                               {{QStringLiteral("document"), QStringLiteral("Arrival")},
                                                {QStringLiteral("quote"), QStringLiteral("the quay")},
                                                {QStringLiteral("comment"), QStringLiteral("Which quay?")}}));
    EXPECT_FALSE(commented.value(QLatin1String("result")).toObject().value(QLatin1String("isError")).toBool())
        << toolText(commented).toStdString();
    const QString text = model->documentText(arrivalID);
    // The comment is written into the text as markup: the quoted words are wrapped in {== ==} and
    // the remark follows in {>> <<}. What stands between the parentheses after MCP is left out of
    // the comparison.
    EXPECT_TRUE(text.contains(QStringLiteral("{==the quay==}{>>MCP (")));
    EXPECT_TRUE(text.contains(QStringLiteral("): Which quay?<<}")));
    // In the open document at once, before any save.
    EXPECT_FALSE(QString::fromUtf8(fileBytes(pathOf(arrivalID))).contains(QStringLiteral("Which quay?")));

    // Once its window closes, the project is read from disk again.
    openModels.clear();
    const QJsonObject fromDisk = ask(toolCall(QStringLiteral("read_document"),
                                              {{QStringLiteral("document"), QStringLiteral("Arrival")},
                                               {QStringLiteral("view"), QStringLiteral("raw")}}));
    EXPECT_FALSE(toolText(fromDisk).contains(QStringLiteral("Unsaved words")));
}

TEST_F(LocalMCPServerTest, ScopesDecideWhatARequestSees)
{
    openModels = {model.get()};
    server = makeServer(keyring);
    // Asks through dispatchNow(), so no socket or start() is involved and each call sees the
    // scopes as they stand at that moment. No reply at all counts as no projects.
    const auto projectCount = [&] {
        const std::optional<QJsonObject> reply =
            server->dispatchNow(toolCall(QStringLiteral("list_projects"), {}));
        const QString text = reply ? toolText(*reply) : QString();
        // Counts the lines that begin with "- ". The first line has no line break before it and is
        // added separately: "- A\n- B" holds one "\n- " and starts with "- ", which makes 2.
        return text.count(QStringLiteral("\n- ")) + (text.startsWith(QStringLiteral("- ")) ? 1 : 0);
    };
    EXPECT_EQ(projectCount(), 1);
    // A folder of two projects serves both; the open one from memory.
    ASSERT_TRUE(copySampleProject(temp.filePath(QStringLiteral("Second.velto"))));
    EXPECT_EQ(projectCount(), 2);
    // Scopes that name nothing that exists and no open window: nothing.
    MCPScopes::saveProjectPaths(prefs, {temp.filePath(QStringLiteral("gone"))});
    EXPECT_EQ(projectCount(), 0);
    // An open project outside every scope is not served.
    MCPScopes::saveProjectPaths(prefs, {temp.filePath(QStringLiteral("Second.velto"))});
    EXPECT_EQ(projectCount(), 1);
    // Of the two paths given, the missing one is dropped and the open project's own path is kept.
    EXPECT_EQ(LocalMCPProjects::servedScopes({project, temp.filePath(QStringLiteral("gone"))}, openModels),
              QStringList{project});
    // A stored list that is not an array of strings gives no scopes.
    prefs.set(Prefs::veltoMCPProjectPathsJSON, QStringLiteral("{\"a\":1}"));
    EXPECT_EQ(projectCount(), 0);
}

TEST_F(LocalMCPServerTest, LiveEditsMergeWithTheWritersTypingOrAreRefused)
{
    // This text plays the part of what an assistant read earlier. applyLiveEdit() gets it together
    // with the edited version, so it can tell the assistant's change from what the writer has
    // typed since. No value returned means the edit was applied.
    const QString base = model->documentText(lettersID);
    const QString typed = base + QStringLiteral("\nP.S. Write soon.\n");
    model->setDocumentText(typed, lettersID);
    QString commented = base;
    commented.replace(QStringLiteral("forty-one letters"), QStringLiteral("{==forty-one letters==}{>>MCP: Count?<<}"));
    // Guards against a sample text without the phrase: replace() would then do nothing and the
    // merge below would have nothing to prove.
    ASSERT_NE(commented, base);

    // The writer's new line and the assistant's comment both stay.
    EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, lettersID, base, commented), std::nullopt);
    EXPECT_TRUE(model->documentText(lettersID).contains(QStringLiteral("{>>MCP: Count?<<}")));
    EXPECT_TRUE(model->documentText(lettersID).contains(QStringLiteral("P.S. Write soon.")));

    // A suggestion on the very passage the comment wrapped: refused, the
    // document as it was.
    const QString before = model->documentText(lettersID);
    // Starts again from the old base, which lacks the comment added above. Its change therefore
    // falls on words that the open document has altered meanwhile, unlike the postscript, which
    // was far away from the first edit.
    QString otherwise = base;
    otherwise.replace(QStringLiteral("forty-one letters"),
                      QStringLiteral("{~~forty-one letters~>forty-two letters~~}{>>MCP<<}"));
    EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, lettersID, base, otherwise),
              LocalMCPProjects::changedSentence());
    EXPECT_EQ(model->documentText(lettersID), before);
    // An identifier that belongs to no document gets the same sentence as a conflicting edit.
    EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, QUuid::createUuid(), base, otherwise),
              LocalMCPProjects::changedSentence());
}

// Twenty assistants at once, each commenting on and suggesting a change to
// words of its own in one paragraph of the open document: every edit lands,
// though each was worked out on the text as it was before the others.
TEST_F(LocalMCPServerTest, EditsOfTheirOwnWordsFromManyClientsAllLandInTheOpenDocument)
{
    openModels = {model.get()};
    prefs.set(Prefs::veltoMCPLocalAllowEdits, true);
    // Forty connections follow but only 16 may be served at a time. All forty edits are expected
    // to land, so those over the limit must wait their turn and not be refused.
    startServer(/*lifetimeMs*/ 30000, /*maxConnections*/ 16);
    QString paragraph = QStringLiteral("# Letters\n\n");
    // The number is padded to two digits, as in "alpha07 beta07, ", so that no word is the
    // beginning of another: an unpadded "alpha1" would also be found within "alpha10".
    for (int i = 0; i < 20; ++i)
        paragraph += QStringLiteral("alpha%1 beta%1, ").arg(i, 2, 10, QLatin1Char('0'));
    paragraph += QStringLiteral("the end.\n");
    model->setDocumentText(paragraph, lettersID);

    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 20; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const QJsonObject &request :
             {toolCall(QStringLiteral("add_comment"), {{QStringLiteral("document"), QStringLiteral("Letters")},
                                                       {QStringLiteral("quote"), QStringLiteral("alpha") + n},
                                                       {QStringLiteral("comment"), QStringLiteral("Why ") + n}}),
              toolCall(QStringLiteral("suggest_edit"), {{QStringLiteral("document"), QStringLiteral("Letters")},
                                                        {QStringLiteral("find"), QStringLiteral("beta") + n},
                                                        {QStringLiteral("replace"), QStringLiteral("gamma") + n}})}) {
            // No reply is awaited until all forty requests are written, so the server handles
            // edits while others are still arriving. The sockets are kept in the list because
            // destroying one would drop its connection.
            clients.push_back(open());
            clients.back()->write(httpRequest(request));
        }
    }
    int landed = 0;
    QStringList refusals;
    for (auto &client : clients) {
        const Reply reply = awaitReply(*client, 15000);
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        // An edit counts as landed only if both layers agree: HTTP status 200 and a result not
        // marked as an error. The text of the others is collected to explain a failing count.
        if (reply.status == 200 && !answer.value(QLatin1String("result")).toObject().value(QLatin1String("isError")).toBool())
            ++landed;
        else
            refusals << toolText(answer);
    }
    EXPECT_EQ(landed, 40) << refusals.join(u'\n').toStdString();
    const QString text = model->documentText(lettersID);
    for (int i = 0; i < 20; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(text.contains(QStringLiteral("{==alpha") + n + QStringLiteral("==}{>>MCP ("))) << n.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("): Why ") + n + QStringLiteral("<<}"))) << n.toStdString();
    }
    // Each suggestion marks what differs: "bet" becomes "gamm" before "a00".
    EXPECT_EQ(text.count(QStringLiteral("{~~bet~>gamm~~}")), 20);
}

namespace {

// A client of plain blocking sockets, apart from Qt: it connects through the
// system's queue whether or not the server has taken the connection yet.
class RawClient {
public:
    // A blocking connect over the loopback returns once the system has completed the handshake.
    // Many clients can thus be queued up without the event loop turning in between, which
    // QTcpSocket would need.
    explicit RawClient(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            // The value -1 stands for no connection, and send(), receive() and the destructor all
            // check for it.
            m_fd = -1;
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Two copies would own the same descriptor, and the second destructor would close a number
    // that may already belong to another file.
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes) const
    {
        // MSG_NOSIGNAL turns writing to a closed connection into a failed call, where the default
        // signal would end the whole test program. A send that took only part of the bytes counts
        // as a failure too.
        return m_fd >= 0 && ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // What arrived until the server closed, or `ms` passed.
    QByteArray receive(int ms)
    {
        QByteArray received;
        const QDeadlineTimer deadline(ms);
        while (m_fd >= 0 && !deadline.hasExpired()) {
            // The server lives on this same thread, so it can only accept, read and answer while
            // events are processed here. For the same reason the read below must not block.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            char buffer[4096];
            // There are three outcomes: bytes are added, 0 means the server has closed, and a
            // negative result ends the loop unless it merely says that nothing has arrived yet.
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0)
                received.append(buffer, qsizetype(got));
            else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                break;
        }
        return received;
    }

private:
    int m_fd = -1;
};

// Connections that each send a request line and the Host line and then
// nothing, opened again the moment the server cuts one: on a thread of
// their own, until stopped.
class HalfRequestFlood {
public:
    HalfRequestFlood(quint16 port, int connections) : m_port(port), m_count(connections)
    {
        // The thread starts in the constructor's body, after all members are initialised, so run()
        // finds the stop flag and the counter ready.
        m_thread = std::thread([this] { run(); });
    }
    ~HalfRequestFlood() { stop(); }
    // May be called more than once. The test stops the flood itself and the destructor does so
    // again; joinable() keeps the thread from being joined twice.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int reopened() const { return m_reopened.load(); }

private:
    int open() const
    {
        // The socket is non-blocking, so connect() normally returns before the connection stands
        // and its result is not looked at. poll() reports later whether the socket became writable
        // or failed.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        return fd;
    }
    void run()
    {
        const QByteArray half = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
        std::vector<pollfd> sockets(static_cast<size_t>(m_count), pollfd{});
        std::vector<bool> sent(size_t(m_count), false);
        for (pollfd &socket : sockets)
            socket = {open(), POLLOUT | POLLIN, 0};
        while (!m_stop) {
            // The timeout of 20 milliseconds bounds how long a quiet flood takes to notice the
            // stop flag.
            if (::poll(sockets.data(), sockets.size(), 20) <= 0)
                continue;
            for (size_t i = 0; i < sockets.size(); ++i) {
                pollfd &socket = sockets[i];
                if (socket.revents & (POLLHUP | POLLERR | POLLIN)) {
                    char buffer[512];
                    // Readable can mean data or a close. Only when recv() returns nothing, or the
                    // socket reports a hang-up or error without being readable, is the connection
                    // replaced; bytes from the server are read and thrown away.
                    if (!(socket.revents & POLLIN) || ::recv(socket.fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
                        ::close(socket.fd);
                        socket = {open(), POLLOUT | POLLIN, 0};
                        // The replacement is a fresh connection in the same slot, so it has its
                        // own half request still to send.
                        sent[i] = false;
                        ++m_reopened;
                        continue;
                    }
                }
                if ((socket.revents & POLLOUT) && !sent[i]) {
                    sent[i] = ::send(socket.fd, half.constData(), size_t(half.size()), MSG_NOSIGNAL) == half.size();
                    // From here on only the server's side is of interest. A connected socket is
                    // writable nearly all the time, so continuing to ask for POLLOUT would make
                    // poll() return at once on every round.
                    socket.events = POLLIN;
                }
            }
        }
        for (pollfd &socket : sockets)
            ::close(socket.fd);
    }

    quint16 m_port;
    int m_count;
    // Atomic, like the counter below, because the test's thread and the flood's thread both use it
    // without a lock.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_reopened{0};
    std::thread m_thread;
};

// The soft limit on open files raised to `wanted` where the hard one allows.
bool allowOpenFiles(rlim_t wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= wanted)
        return true;
    if (limit.rlim_max < wanted)
        return false;
    // Changes the limit for the whole process, and it stays raised for tests that run later in it.
    limit.rlim_cur = wanted;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace

// A real client's request that came in whole before the flood of later
// arrivals was taken is answered: the arrivals give way, never it.
TEST_F(LocalMCPServerTest, ARequestThatArrivedWholeNeverGivesWayToALaterArrival)
{
    startServer(/*lifetimeMs*/ 30000, /*maxConnections*/ 16, /*maxArriving*/ 4);
    std::vector<std::unique_ptr<RawClient>> idlers;
    for (int i = 0; i < 4; ++i)
        idlers.push_back(std::make_unique<RawClient>(server->port()));
    // All four places for arrivals are now taken, so anything accepted from here on forces a
    // choice of who gives way.
    ASSERT_TRUE(waitUntil([&] { return server->connectionCount() == 4; }));
    // The client and forty arrivals after it connect before the server's
    // thread runs again: all of them wait in the system's queue.
    RawClient client(server->port());
    // From here until receive() no events are processed, so the server accepts nothing. The
    // client's whole request already waits in its socket, ahead of forty empty connections that
    // would each want one of the four places.
    ASSERT_TRUE(client.send(httpRequest(call(7, QStringLiteral("ping")))));
    for (int i = 0; i < 40; ++i)
        idlers.push_back(std::make_unique<RawClient>(server->port()));
    const QByteArray reply = client.receive(30000);
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.left(200).constData();
    EXPECT_LE(server->connectionCount(), 4 + 1);
}

// Connections are taken at a bounded pace, the rest wait in the system's
// queue and are taken later; a dropped connection leaves nothing of its own.
TEST_F(LocalMCPServerTest, AcceptingIsBoundedPerSecondAndADroppedConnectionLeavesNothingBehind)
{
    const int perSecond = 100;
    // Wired by hand because makeServer() has no parameter for the accepting pace. The short
    // request deadline makes the silent clients go soon after they are taken.
    secrets = std::make_unique<AssistantSecrets>(keyring);
    VeltoLocalMCPServer::Dependencies dependencies;
    dependencies.preferences = &prefs;
    dependencies.secrets = secrets.get();
    dependencies.openProjects = [this] { return openModels; };
    dependencies.limits.acceptsPerSecond = perSecond;
    dependencies.limits.requestDeadlineMs = 500;
    server = std::make_unique<VeltoLocalMCPServer>(dependencies);
    server->start();
    ASSERT_TRUE(waitUntil([&] { return server->ready(); }));
    // Counted once the server is ready, so that its lasting children belong to the baseline and
    // any surplus later comes from connections.
    const qsizetype objectsBefore = server->findChildren<QObject *>().size();

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 300; ++i)
        clients.push_back(std::make_unique<RawClient>(server->port()));
    QElapsedTimer waited;
    waited.start();
    waitUntil([] { return false; }, 600);
    // A tenth of a second's share at a time, and one share more at most.
    const qint64 allowed = perSecond * (waited.elapsed() / 100 + 2) / 10;
    EXPECT_LE(qint64(server->acceptedCount()), allowed);
    EXPECT_GT(server->acceptedCount(), 0u);
    // Every one is taken in the end, and each goes by its deadline.
    ASSERT_TRUE(waitUntil([&] { return server->acceptedCount() == 300u; }, 15000)) << server->acceptedCount();
    EXPECT_TRUE(waitUntil(
        [&] {
            // Objects handed to deleteLater() stay children until their deferred deletion is
            // delivered, which ordinary event processing does not do at every loop level.
            // Delivering it here keeps finished connections out of the count.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return server->connectionCount() == 0 && server->findChildren<QObject *>().size() == objectsBefore;
        },
        5000))
        << server->findChildren<QObject *>().size();
}

// A thousand connections that send half a request and reconnect the moment
// they are cut: a real client is still answered, every time, and once they
// stop nothing of theirs is left.
TEST_F(LocalMCPServerTest, AThousandHeldOpenHalfRequestsLeaveARealClientAnswered)
{
    // The thousand client sockets and the server's ends of those it has accepted all belong to
    // this one process, which goes beyond the common soft limit of 1024 open files.
    if (!allowOpenFiles(4096))
        GTEST_SKIP() << "fewer than 4096 open files allowed";
    startServer();
    const qsizetype objectsBefore = server->findChildren<QObject *>().size();
    HalfRequestFlood flood(server->port(), 1000);
    // 128 is the number of places for arrivals given by startServer(), so the real clients below
    // come when those are full.
    ASSERT_TRUE(waitUntil([&] { return server->connectionCount() >= 128; }, 15000));
    for (int i = 0; i < 5; ++i) {
        RawClient client(server->port());
        ASSERT_TRUE(client.send(httpRequest(call(20 + i, QStringLiteral("ping")))));
        const QByteArray reply = client.receive(10000);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << "request " << i << ": " << reply.left(100).constData();
    }
    // Shows that the flood really was cut and came back, and did not just sit on its first
    // connections.
    EXPECT_GT(flood.reopened(), 0);
    // Must come before the wait for zero: while the flood runs, each connection cut is replaced at
    // once and the count would not settle.
    flood.stop();
    ASSERT_TRUE(waitUntil([&] { return server->connectionCount() == 0; }, 15000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The last arrivals are taken and go as well.
    EXPECT_TRUE(waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return server->connectionCount() == 0 && server->findChildren<QObject *>().size() == objectsBefore;
        },
        15000))
        << server->findChildren<QObject *>().size();
}

TEST_F(LocalMCPServerTest, AFileLeadingOutsideTheProjectIsNeitherReadNorWritten)
{
    // The document's file replaced by a link to a file outside the project.
    const QString secret = temp.filePath(QStringLiteral("secret.md"));
    ASSERT_TRUE(writeBytes(secret, "private words\n"));
    const QString letters = pathOf(lettersID);
    // The link takes the very path of the document, so the project still refers to it in the
    // ordinary way and only the target lies elsewhere.
    ASSERT_TRUE(QFile::remove(letters));
    ASSERT_TRUE(QFile::link(secret, letters));
    // The path itself is within the project's folder; the answer is no because the link is
    // followed to where it leads.
    EXPECT_FALSE(LocalMCPProjects::isInsideProject(letters, project));
    // The base passed is the document's current text, so there is no conflicting change to refuse.
    // The refusal can only come from where the file leads.
    EXPECT_EQ(LocalMCPProjects::applyLiveEdit(*model, lettersID, model->documentText(lettersID), QStringLiteral("x")),
              LocalMCPProjects::changedSentence());
    EXPECT_EQ(fileBytes(secret), "private words\n");

    openModels = {model.get()};
    server = makeServer(keyring);
    const std::optional<QJsonObject> read = server->dispatchNow(toolCall(
        QStringLiteral("read_document"), {{QStringLiteral("document"), QStringLiteral("Letters")}}));
    // Stops the test if there is no reply, since the next line dereferences it.
    ASSERT_TRUE(read);
    EXPECT_FALSE(toolText(*read).contains(QStringLiteral("private words")));
}
