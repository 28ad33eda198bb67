/*
 * Runs live editing sessions end to end. Each LiveRooms test starts a Node helper process, reads
 * its port from the first line it prints, and then steers the server and the other writers with
 * JSON requests while sessions and transports connect to that port. A session is opened, started,
 * edited and stopped, and its results arrive through callbacks, so the tests poll with waitFor
 * until the expected state is there instead of counting on timing. The LiveDocOpen tests at the
 * end need no server: they check the addresses built from a link and that a bad key stops the
 * opening early.
 */
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/LiveDoc.h"
#include "VeltoCore/live/QtWebSocketTransport.h"
#include "VeltoCore/live/YDocSession.h"
#include "support/FakeTransport.h"
#include "support/NodePeer.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QMutex>
#include <QTcpServer>
#include <QThread>

#include <atomic>

// The sessions and the transport against real servers on 127.0.0.1: the
// y-websocket server's plain rooms with a yjs client on y-websocket's
// provider as the other writer, and the encrypted rooms' relay with a
// client that seals with Node's crypto.
using namespace velto;
using livetest::NodePeer;
using livetest::settle;
using livetest::waitFor;

namespace {

// GoogleTest builds a new fixture for each test, so each one talks to a helper process of its own
// and sees only its own rooms, upgrades and closes.
class LiveRooms : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so a machine that can't run the
        // helper reports skips and not failures.
        if (const QString reason = NodePeer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << qPrintable(reason);
        server = std::make_unique<NodePeer>(u"live-server.mjs"_qs);
        ASSERT_TRUE(server->started());
        // A missing line or field reads as 0, which the next check turns into a failure that shows
        // the helper's error output.
        port = int(server->readLine(NodePeer::startTimeoutMs)[u"port"].toInteger());
        ASSERT_GT(port, 0) << qPrintable(server->errors());
    }

    // Sends one request and waits for its answer; "op" chooses what the helper does. A refusal is
    // recorded as a failure but doesn't end the test: the answer is returned anyway, and fields
    // missing from it read as empty values.
    QJsonObject call(const QJsonObject &request)
    {
        const QJsonObject answer = server->call(request);
        EXPECT_TRUE(answer[u"ok"].toBool()) << qPrintable(answer[u"error"].toString());
        return answer;
    }

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)); }

    std::unique_ptr<NodePeer> server;
    int port = 0;
};

// What a session reports from the network thread.
struct Reports {
    QMutex mutex;
    QString text;
    int texts = 0;
    QList<AwarenessEntry> awareness;
    int closes = 0;

    RemoteTextHandler onText()
    {
        return [this](const QString &t) {
            QMutexLocker lock(&mutex);
            text = t;
            ++texts;
        };
    }
    AwarenessHandler onAwareness()
    {
        return [this](const QList<AwarenessEntry> &entries) {
            QMutexLocker lock(&mutex);
            // Entries pile up and none is removed, so sawState tells whether a state was ever
            // reported, not whether it still holds.
            for (const AwarenessEntry &entry : entries)
                awareness.append(entry);
        };
    }
    QString lastText()
    {
        QMutexLocker lock(&mutex);
        return text;
    }
    // Looks for a piece of the raw JSON text, so the part must match its key order and spacing
    // exactly.
    bool sawState(const QString &part)
    {
        QMutexLocker lock(&mutex);
        return std::any_of(awareness.begin(), awareness.end(),
                           [&](const AwarenessEntry &entry) { return entry.stateJSON.contains(part); });
    }
};

// Opens a session and waits for the callback. The optional around the pointer tells "not called
// yet" from "called with null", which is how a refused opening is reported. A timeout also returns
// null, but records a failure first.
std::shared_ptr<LiveDocSession> openSession(QObject *context, LiveDocRequest request, LiveDocServices services = {})
{
    std::optional<std::shared_ptr<LiveDocSession>> opened;
    LiveDoc::open(std::move(request), std::move(services), context,
                  [&](std::shared_ptr<LiveDocSession> session) { opened = std::move(session); });
    EXPECT_TRUE(waitFor([&] { return opened.has_value(); }));
    return opened.value_or(nullptr);
}

// Starts the session and turns its callback into a return value. If no answer comes, the caller
// gets a failure reading "no answer", so checking ok() is enough.
Status startSession(LiveDocSession &session)
{
    QMutex mutex;
    std::optional<Status> status;
    session.start([&](Status s) {
        QMutexLocker lock(&mutex);
        status = s;
    });
    // The lock is held only for each look, never across the wait; otherwise the callback could not
    // store its answer.
    EXPECT_TRUE(waitFor([&] {
        QMutexLocker lock(&mutex);
        return status.has_value();
    }));
    QMutexLocker lock(&mutex);
    return status.value_or(Failure{u"no answer"_qs});
}

// Returns once the stop callback has run, or records a failure if it doesn't come in time. The
// flag is atomic because the callback may run on another thread.
void stopSession(LiveDocSession &session)
{
    std::atomic<bool> stopped = false;
    session.stop([&] { stopped = true; });
    EXPECT_TRUE(waitFor([&] { return stopped.load(); }));
}

} // namespace

// Uses the transport alone, without a session. The helper's /ws/test address obeys text commands:
// "send text" is answered with "hello", "send empty" with a binary frame of no bytes, and "close"
// ends the connection.
TEST_F(LiveRooms, TransportCarriesFramesHeadersAndANormalClose)
{
    QtWebSocketConnector connector;
    auto transport = connector.connect(url(u"/ws/test"_qs), {{"Cookie", "velto_session=abc"}, {"X-Extra", "1"}});
    std::optional<Result<WebSocketFrame>> received;
    // One receive call yields one frame, so each read asks anew. The old result is cleared first,
    // or the wait would end at once on the previous frame.
    auto receive = [&] {
        received.reset();
        transport->receive([&](Result<WebSocketFrame> frame) { received = std::move(frame); });
        EXPECT_TRUE(waitFor([&] { return received.has_value(); }));
    };
    std::optional<Status> sent;
    transport->send(WebSocketFrame::makeText(u"send text"_qs), [&](Status s) { sent = s; }); // before the handshake
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); }));
    EXPECT_TRUE(sent->ok());
    receive();
    ASSERT_TRUE(received->ok());
    EXPECT_EQ(received->value(), WebSocketFrame::makeText(u"hello"_qs));
    transport->send(WebSocketFrame::makeText(u"send empty"_qs), [](Status) {});
    receive();
    ASSERT_TRUE(received->ok());
    // A frame without bytes is still a frame: it must arrive as binary data and not be dropped or
    // taken for the end.
    EXPECT_EQ(received->value(), WebSocketFrame::makeData(QByteArray()));

    // A read that is waiting when the transport closes must end in a failure; left unanswered, its
    // caller would wait forever. A send after the close must likewise report failure.
    received.reset();
    transport->receive([&](Result<WebSocketFrame> frame) { received = std::move(frame); });
    transport->close();
    ASSERT_TRUE(waitFor([&] { return received.has_value(); }));
    EXPECT_FALSE(received->ok());
    sent.reset();
    transport->send(WebSocketFrame::makeText(u"after"_qs), [&](Status s) { sent = s; });
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); }));
    EXPECT_FALSE(sent->ok());

    QJsonArray events;
    // The open and close events may come in different answers, so they are gathered over the polls
    // until the last one is the close.
    ASSERT_TRUE(waitFor([&] {
        for (const QJsonValue &event : call({{u"op"_qs, u"testEvents"_qs}})[u"events"].toArray())
            events.append(event);
        return !events.isEmpty() && events.last()[u"event"].toString() == u"close";
    }));
    const QJsonObject opened = events.first().toObject();
    EXPECT_EQ(opened[u"headers"][u"cookie"].toString(), u"velto_session=abc");
    EXPECT_EQ(opened[u"headers"][u"x-extra"].toString(), u"1");
    // 1000 is the WebSocket code for a normal closure.
    EXPECT_EQ(events.last()[u"code"].toInteger(), 1000);
    EXPECT_EQ(events.last()[u"reason"].toString(), QString());

    // Without header fields the upgrade carries no cookie.
    auto bare = connector.connect(url(u"/ws/test"_qs));
    bare->send(WebSocketFrame::makeText(u"close"_qs), [](Status) {});
    std::optional<Result<WebSocketFrame>> end;
    bare->receive([&](Result<WebSocketFrame> frame) { end = std::move(frame); });
    ASSERT_TRUE(waitFor([&] { return end.has_value(); })); // the server closed it
    EXPECT_FALSE(end->ok());
    // This relies on testEvents handing over only what is new since the last call: the first event
    // has to be the bare connection's, as the earlier connection did carry a cookie.
    events = call({{u"op"_qs, u"testEvents"_qs}})[u"events"].toArray();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_FALSE(events.first()[u"headers"].toObject().contains(u"cookie"));
}

TEST_F(LiveRooms, APeerThatFloodsOrSendsTooLongAMessageIsDropped)
{
    QtWebSocketConnector connector;
    // One case goes 100 frames over the number that may wait unread, the other one byte over the
    // size of a single message. Only the first is checked for its exact error sentence.
    const struct {
        QString command;
        bool floodSentence;
    } cases[] = {
        {u"send flood %1"_qs.arg(QtWebSocketTransport::maxQueuedFrames + 100), true},
        {u"send big %1"_qs.arg(QtWebSocketTransport::maxMessageBytes + 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.left(10).toStdString());
        auto transport = connector.connect(url(u"/ws/test"_qs));
        transport->send(WebSocketFrame::makeText(c.command), [](Status) {});
        // Nothing is read until the peer has outrun the bound and been
        // dropped for it (the server sees the connection end; how long the
        // frames take to arrive depends on the machine's load): then the
        // read ends in the failure, and the frames taken are let go.
        if (c.floodSentence) {
            // Only the flood needs this wait, since reading early would take frames and keep the
            // queue below its bound. A message that is too long never becomes a frame, so it can
            // be read for at once.
            ASSERT_TRUE(waitFor(
                [&] {
                    const QJsonArray events = call({{u"op"_qs, u"testEvents"_qs}})[u"events"].toArray();
                    return std::any_of(events.begin(), events.end(),
                                       [](const QJsonValue &event) { return event[u"event"].toString() == u"close"; });
                },
                60000));
        }
        int taken = 0;
        std::optional<QString> failure;
        // Each frame taken asks for the next, and the first failure ends the chain. It is a
        // std::function so that the lambda can call itself by name.
        std::function<void()> next = [&] {
            transport->receive([&](Result<WebSocketFrame> frame) {
                if (frame.ok()) {
                    ++taken;
                    next();
                } else {
                    failure = frame.error();
                }
            });
        };
        next();
        ASSERT_TRUE(waitFor([&] { return failure.has_value(); }, 30000));
        // Even the first read must fail. A higher count would mean that frames queued before the
        // drop were still handed out.
        EXPECT_EQ(taken, 0);
        if (c.floodSentence) {
            EXPECT_EQ(*failure, QtWebSocketTransport::floodSentence());
        }
    }
}

TEST_F(LiveRooms, AnUnreachableServerFailsTheFirstSend)
{
    // Listening on port 0 lets the system pick a free port. Once the listener is closed nothing
    // answers there, so the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 nobody = closed.serverPort();
    closed.close();
    QtWebSocketConnector connector;
    auto transport = connector.connect(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/doc/P").arg(nobody)));
    // connect hands back a transport even though nobody listens; the failure shows up only in the
    // result of the first send.
    ASSERT_TRUE(transport);
    std::optional<Status> sent;
    transport->send(WebSocketFrame::makeData("x"), [&](Status s) { sent = s; });
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); }));
    EXPECT_FALSE(sent->ok());
    EXPECT_FALSE(sent->error().isEmpty());
}

// Follows one plain document through its life: joining a room that already has text, edits from
// both sides, presence both ways, the address the server saw, and leaving.
TEST_F(LiveRooms, PlainSessionAndAYjsProviderEditOneDocument)
{
    call({{u"op"_qs, u"plainPeer"_qs}, {u"name"_qs, u"node"_qs}, {u"project"_qs, u"P1"_qs}, {u"path"_qs, u"Draft/a.md"_qs},
          {u"key"_qs, u"k1"_qs}, {u"userName"_qs, u"Nora"_qs}});
    call({{u"op"_qs, u"peerInsert"_qs}, {u"name"_qs, u"node"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"Hello from node. "_qs},
          {u"author"_qs, u"Nora"_qs}});

    Reports reports;
    LiveDocRequest request;
    // The last field is the end-to-end key. Without one the session joins the plain room; with
    // one, as in the encrypted test below, it joins the relay's.
    request.link = {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), QString(), u"P1"_qs, u"k1"_qs, std::nullopt};
    request.relative = u"Draft/a.md"_qs;
    request.userName = u"Ann"_qs;
    request.userColor = u"#8D8D8D"_qs;
    request.onRemoteText = reports.onText();
    request.onAwareness = reports.onAwareness();
    LiveDocServices services;
    // The returned text is sent as the Cookie header of the upgrade, which is checked further
    // down.
    services.cookieFor = [](const QUrl &) { return std::optional<QString>(u"velto_session=tok"_qs); };
    auto session = openSession(QCoreApplication::instance(), request, services);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->relative(), u"Draft/a.md");
    ASSERT_TRUE(startSession(*session).ok());
    // A successful start doesn't yet mean that the text is there; it arrives afterwards through
    // onRemoteText.
    ASSERT_TRUE(waitFor([&] { return reports.lastText() == u"Hello from node. "; })) << qPrintable(reports.lastText());

    // applyLocalText takes the whole new text, not a change. The emoji takes two UTF-16 units, so
    // positions counted in characters on one side and in units on the other would show up here.
    session->applyLocalText(u"Hello from node. And from here, 😀."_qs);
    EXPECT_EQ(call({{u"op"_qs, u"peerWaitText"_qs}, {u"name"_qs, u"node"_qs},
                    {u"text"_qs, QStringLiteral("Hello from node. And from here, 😀.")}})[u"text"]
                  .toString(),
              QStringLiteral("Hello from node. And from here, 😀."));
    // Both edit at once, each at a position of its own (an explicit edit,
    // as whole texts would undo what crossed them); everyone converges, the
    // server's copy too.
    call({{u"op"_qs, u"peerInsert"_qs}, {u"name"_qs, u"node"_qs}, {u"index"_qs, 0}, {u"text"_qs, u">> "_qs},
          {u"author"_qs, u"Nora"_qs}});
    // applyEdit belongs to the concrete class, not to the common interface, hence the cast.
    auto *plain = qobject_cast<YDocSession *>(session.get());
    ASSERT_TRUE(plain);
    // Runs on the thread the session lives on, so the length and the edit see the same text. The
    // position is 35 if the other writer's ">> " hasn't arrived yet and 38 if it has; either way
    // it is the end.
    QMetaObject::invokeMethod(plain, [plain] {
        plain->applyEdit(std::uint32_t(plain->currentText().size()), 0, u" The end."_qs);
    });
    const QString expected = QStringLiteral(">> Hello from node. And from here, 😀. The end.");
    ASSERT_TRUE(waitFor([&] { return reports.lastText() == expected; })) << qPrintable(reports.lastText());
    EXPECT_EQ(call({{u"op"_qs, u"peerWaitText"_qs}, {u"name"_qs, u"node"_qs}, {u"text"_qs, expected}})[u"text"].toString(),
              expected);
    // The server's own copy, read without going through either client.
    EXPECT_EQ(call({{u"op"_qs, u"plainText"_qs}, {u"project"_qs, u"P1"_qs}, {u"path"_qs, u"Draft/a.md"_qs}})[u"text"].toString(),
              expected);
    // The text as runs with attributes. At least one run must name Ann as its author, taken from
    // the request's userName.
    const QJsonArray delta = call({{u"op"_qs, u"peerText"_qs}, {u"name"_qs, u"node"_qs}})[u"delta"].toArray();
    bool ours = false;
    for (const QJsonValue &op : delta)
        ours = ours || op[u"attributes"][u"author"].toString() == u"Ann";
    EXPECT_TRUE(ours);

    // Presence both ways: our cursor reaches the provider, its state reaches us.
    session->publishCursor(3, 7, u"Ann"_qs, u"#8D8D8D"_qs);
    // The name is checked along with the cursor because the map holds the states of all clients,
    // the provider's own included.
    ASSERT_TRUE(waitFor([&] {
        const QJsonObject states = call({{u"op"_qs, u"peerAwareness"_qs}, {u"name"_qs, u"node"_qs}})[u"states"].toObject();
        for (const QJsonValue &entry : states)
            if (entry[u"state"][u"offsetCursor"][u"head"] == 7 && entry[u"state"][u"user"][u"name"].toString() == u"Ann")
                return true;
        return false;
    }));
    call({{u"op"_qs, u"peerSetCursor"_qs}, {u"name"_qs, u"node"_qs}, {u"anchor"_qs, 1}, {u"head"_qs, 2}});
    ASSERT_TRUE(waitFor([&] { return reports.sawState(u"\"offsetCursor\":{\"anchor\":1,\"head\":2}"_qs); }));

    // The address and cookie the server saw.
    const QJsonArray upgrades = call({{u"op"_qs, u"upgrades"_qs}})[u"upgrades"].toArray();
    QJsonObject mine;
    // The session's upgrade is recognised by its cookie.
    for (const QJsonValue &upgrade : upgrades)
        if (upgrade[u"cookie"].isString())
            mine = upgrade.toObject();
    EXPECT_EQ(mine[u"kind"].toString(), u"doc");
    // The slash and the "#" of the colour are percent-encoded; a bare "#" would start the fragment
    // and cut the query short. With no epoch set, e is 0.
    EXPECT_EQ(mine[u"query"].toString(), u"path=Draft%2Fa.md&k=k1&e=0&name=Ann&color=%238D8D8D");
    EXPECT_EQ(mine[u"cookie"].toString(), u"velto_session=tok");

    // Leaving: the provider sees this client go.
    stopSession(*session);
    ASSERT_TRUE(waitFor([&] {
        const QJsonObject states = call({{u"op"_qs, u"peerAwareness"_qs}, {u"name"_qs, u"node"_qs}})[u"states"].toObject();
        for (const QJsonValue &entry : states)
            if (entry[u"state"][u"user"][u"name"].toString() == u"Ann")
                return false;
        return true;
    }));
    EXPECT_EQ(reports.closes, 0);
    const QJsonArray closes = call({{u"op"_qs, u"closes"_qs}})[u"closes"].toArray();
    ASSERT_FALSE(closes.isEmpty());
    EXPECT_EQ(closes.last()[u"code"].toInteger(), 1000);
}

// A session opened with the document of one that closed, against the
// y-websocket server: the room that kept its history (but lost the last
// change, as a server that went before storing it) gets that change again
// from this side, once, and a yjs client that joins later sees it; a room
// that started afresh from its text is joined as a new session would,
// without the text twice.
TEST_F(LiveRooms, ASessionCarriesOnOnlyInTheHistoryItKnew)
{
    call({{u"op"_qs, u"plainPeer"_qs}, {u"name"_qs, u"node"_qs}, {u"project"_qs, u"P7"_qs}, {u"path"_qs, u"Draft/r.md"_qs},
          {u"key"_qs, u"k1"_qs}, {u"userName"_qs, u"Nora"_qs}});
    call({{u"op"_qs, u"peerInsert"_qs}, {u"name"_qs, u"node"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"Hello. "_qs},
          {u"author"_qs, u"Nora"_qs}});
    // Each session gets its own Reports, so a text seen by an earlier one can't satisfy a later
    // wait. An empty resumeState means joining as a new session.
    auto request = [&](Reports &reports, QByteArray resumeState) {
        LiveDocRequest r;
        r.link = {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), QString(), u"P7"_qs, u"k1"_qs, std::nullopt};
        r.relative = u"Draft/r.md"_qs;
        r.userName = u"Ann"_qs;
        r.userColor = u"#8D8D8D"_qs;
        r.onRemoteText = reports.onText();
        r.resumeState = std::move(resumeState);
        return r;
    };
    const QJsonObject room{{u"project"_qs, u"P7"_qs}, {u"path"_qs, u"Draft/r.md"_qs}};
    // Adds the operation to the fields that name the room. The history flag matters to
    // restartRoom: true brings the room back with its kept history, false builds it anew from its
    // text.
    auto roomOp = [&](const QString &op, bool history = false) {
        QJsonObject r = room;
        r[u"op"_qs] = op;
        r[u"history"_qs] = history;
        return call(r);
    };
    // Fetches the session's document as bytes, in the form that resumeState takes. It must be
    // called before the session is stopped, as the uses below do.
    auto stateOf = [](LiveDocSession &session) {
        QMutex mutex;
        std::optional<QByteArray> state;
        session.readDocumentState([&](QByteArray read) {
            QMutexLocker lock(&mutex);
            state = std::move(read);
        });
        EXPECT_TRUE(waitFor([&] {
            QMutexLocker lock(&mutex);
            return state.has_value();
        }));
        QMutexLocker lock(&mutex);
        return state.value_or(QByteArray());
    };

    Reports first;
    auto session = openSession(QCoreApplication::instance(), request(first, {}));
    ASSERT_TRUE(session && startSession(*session).ok());
    ASSERT_TRUE(waitFor([&] { return first.lastText() == u"Hello. "; }));
    session->applyLocalText(u"Hello. One."_qs);
    // The server must have " One." before keepRoom, because what is kept there is the room as it
    // stands at that moment.
    ASSERT_TRUE(waitFor([&] { return roomOp(u"plainText"_qs)[u"text"].toString() == u"Hello. One."; }));
    roomOp(u"keepRoom"_qs);
    session->applyLocalText(u"Hello. One. Two."_qs);
    // The change did reach the server after the room was kept, so the restart below loses a change
    // that was already delivered, not one still waiting to be sent.
    ASSERT_TRUE(waitFor([&] { return roomOp(u"plainText"_qs)[u"text"].toString() == u"Hello. One. Two."; }));
    // Only this side holds " Two." once the room goes.
    call({{u"op"_qs, u"peerClose"_qs}, {u"name"_qs, u"node"_qs}});
    // Read while the session is still running and before the restart, so the bytes include "
    // Two.". The session itself began without a state and so must not count as resumed.
    const QByteArray state = stateOf(*session);
    EXPECT_FALSE(session->resumed());
    roomOp(u"restartRoom"_qs, true);
    stopSession(*session);

    Reports second;
    auto carried = openSession(QCoreApplication::instance(), request(second, state));
    ASSERT_TRUE(carried && startSession(*carried).ok());
    ASSERT_TRUE(waitFor([&] { return second.lastText() == u"Hello. One. Two."; })) << qPrintable(second.lastText());
    // The room kept its history, so the known state fits and the session carries on in it.
    EXPECT_TRUE(carried->resumed());
    // The missing change has to travel from the session to the room. Whole texts are compared, so
    // " Two." arriving twice would fail as surely as not arriving.
    ASSERT_TRUE(waitFor([&] { return roomOp(u"plainText"_qs)[u"text"].toString() == u"Hello. One. Two."; }))
        << qPrintable(roomOp(u"plainText"_qs)[u"text"].toString());
    call({{u"op"_qs, u"plainPeer"_qs}, {u"name"_qs, u"late"_qs}, {u"project"_qs, u"P7"_qs}, {u"path"_qs, u"Draft/r.md"_qs},
          {u"key"_qs, u"k1"_qs}, {u"userName"_qs, u"Lee"_qs}});
    EXPECT_EQ(call({{u"op"_qs, u"peerWaitText"_qs}, {u"name"_qs, u"late"_qs}, {u"text"_qs, u"Hello. One. Two."_qs}})[u"text"]
                  .toString(),
              u"Hello. One. Two.");
    call({{u"op"_qs, u"peerClose"_qs}, {u"name"_qs, u"late"_qs}});

    // Rebuilt from its text, the room's history is another.
    const QByteArray again = stateOf(*carried);
    // Same words, but new insertions as far as Yjs is concerned. Merging the old state into this
    // room would keep both sets and give "Hello. One. Two.Hello. One. Two.".
    roomOp(u"restartRoom"_qs, false);
    stopSession(*carried);
    Reports third;
    auto stranger = openSession(QCoreApplication::instance(), request(third, again));
    ASSERT_TRUE(stranger && startSession(*stranger).ok());
    ASSERT_TRUE(waitFor([&] { return third.texts > 0; }));
    // The condition is never true, so this simply lets 300 ms pass, giving a doubled text time to
    // show up before the checks.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(third.lastText(), u"Hello. One. Two.");
    EXPECT_FALSE(stranger->resumed());
    EXPECT_EQ(roomOp(u"plainText"_qs)[u"text"].toString(), u"Hello. One. Two.");
    stopSession(*stranger);
}

// Takes an encrypted document through its first writer, a Node writer, a snapshot, a late joiner,
// a client with the wrong key and a lost server.
TEST_F(LiveRooms, EncryptedSessionsEditThroughARelayThatCannotRead)
{
    const E2EE::Key key = E2EE::Key::generate();
    // The key's fragment in the link is what makes the session encrypted. The "+" in the password
    // is there to test how the address encodes it.
    auto request = [&](Reports &reports, const QString &name) {
        LiveDocRequest r;
        r.link = {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), QString(), u"S1"_qs, u"k2"_qs, key.fragment};
        r.relative = u"Draft/b.md"_qs;
        r.password = u"pa+ss"_qs;
        r.userName = name;
        r.userColor = u"#224466"_qs;
        r.onRemoteText = reports.onText();
        r.onAwareness = reports.onAwareness();
        return r;
    };
    // The first writer finds no frames and starts from the server's copy.
    Reports first;
    LiveDocServices services;
    // Stands in for fetching the server's copy and answers at once. Only the first session gets
    // this service; the later ones have to find the text in the relay's log.
    services.fetchDocument = [](const QString &, std::function<void(std::optional<QString>)> done) {
        done(u"Sealed start. "_qs);
    };
    auto one = openSession(QCoreApplication::instance(), request(first, u"Ann"_qs), services);
    ASSERT_TRUE(one);
    ASSERT_TRUE(startSession(*one).ok());
    ASSERT_TRUE(waitFor([&] { return first.lastText() == u"Sealed start. "; }));

    // A Node writer joins from the relay's log and edits.
    call({{u"op"_qs, u"sealedPeer"_qs}, {u"name"_qs, u"node"_qs}, {u"project"_qs, u"S1"_qs}, {u"path"_qs, u"Draft/b.md"_qs},
          {u"key"_qs, key.fragment}, {u"userName"_qs, u"Nora"_qs}});
    EXPECT_EQ(call({{u"op"_qs, u"peerWaitText"_qs}, {u"name"_qs, u"node"_qs}, {u"text"_qs, u"Sealed start. "_qs}})[u"text"]
                  .toString(),
              u"Sealed start. ");
    // "Sealed start. " is 14 units long, so this inserts at the very end.
    call({{u"op"_qs, u"peerInsert"_qs}, {u"name"_qs, u"node"_qs}, {u"index"_qs, 14}, {u"text"_qs, u"Node here."_qs},
          {u"author"_qs, u"Nora"_qs}});
    ASSERT_TRUE(waitFor([&] { return first.lastText() == u"Sealed start. Node here."; })) << qPrintable(first.lastText());
    one->applyLocalText(u"Sealed start. Node here. Ann too."_qs);
    EXPECT_EQ(call({{u"op"_qs, u"peerWaitText"_qs}, {u"name"_qs, u"node"_qs}, {u"text"_qs, u"Sealed start. Node here. Ann too."_qs}})[u"text"]
                  .toString(),
              u"Sealed start. Node here. Ann too.");
    one->publishCursor(0, 6, u"Ann"_qs, u"#224466"_qs);
    ASSERT_TRUE(waitFor([&] {
        const QJsonObject states = call({{u"op"_qs, u"peerAwareness"_qs}, {u"name"_qs, u"node"_qs}})[u"states"].toObject();
        for (const QJsonValue &entry : states)
            if (entry[u"state"][u"offsetCursor"][u"head"] == 6)
                return true;
        return false;
    }));

    // The relay holds only sealed frames: no word of the text in what they
    // carry. Read as bytes, not as their base64, which can hold any short
    // word by chance.
    const QJsonArray log = call({{u"op"_qs, u"sealedLog"_qs}, {u"project"_qs, u"S1"_qs}, {u"path"_qs, u"Draft/b.md"_qs}})[u"log"].toArray();
    ASSERT_FALSE(log.isEmpty());
    // Each logged frame is this prefix followed by base64url, so the prefix is cut off before
    // decoding.
    const QString prefix = u"e2eeb:v1:"_qs;
    for (const QJsonValue &frame : log) {
        const QString sealed = frame[u"b"].toString();
        ASSERT_TRUE(sealed.startsWith(prefix));
        const QByteArray::FromBase64Result box =
            QByteArray::fromBase64Encoding(sealed.mid(prefix.size()).toLatin1(), QByteArray::Base64UrlEncoding);
        ASSERT_TRUE(box);
        // One phrase from each source of text: the fetched copy, the Node writer and the session's
        // own edit.
        for (const QByteArray &words : {QByteArray("Sealed start"), QByteArray("Node here"), QByteArray("Ann too")})
            EXPECT_FALSE(box.decoded.contains(words)) << words.constData();
    }
    // Asked for a snapshot, the writers answer; the log shrinks to it.
    call({{u"op"_qs, u"requestSnapshot"_qs}, {u"project"_qs, u"S1"_qs}, {u"path"_qs, u"Draft/b.md"_qs}});
    // The log must come down to one entry of kind "s", replacing the updates before it. The late
    // writer below then starts from that.
    ASSERT_TRUE(waitFor([&] {
        const QJsonArray now = call({{u"op"_qs, u"sealedLog"_qs}, {u"project"_qs, u"S1"_qs}, {u"path"_qs, u"Draft/b.md"_qs}})[u"log"].toArray();
        return now.size() == 1 && now[0][u"t"].toString() == u"s";
    }));

    // A late writer joins from the log alone; one with another key opens nothing.
    Reports late;
    // No fetchDocument is passed, so the text can't come from a server copy.
    auto two = openSession(QCoreApplication::instance(), request(late, u"Bo"_qs));
    ASSERT_TRUE(two);
    ASSERT_TRUE(startSession(*two).ok());
    ASSERT_TRUE(waitFor([&] { return late.lastText() == u"Sealed start. Node here. Ann too."; }));
    Reports stranger;
    LiveDocRequest wrong = request(stranger, u"Eve"_qs);
    wrong.link.encKey = E2EE::Key::generate().fragment;
    auto three = openSession(QCoreApplication::instance(), wrong);
    ASSERT_TRUE(three);
    // Starting succeeds even with the wrong key, as the relay can't tell the keys apart. What
    // differs is the text that comes out.
    ASSERT_TRUE(startSession(*three).ok());
    // Waits for an actual report, so that the empty text below means nothing could be opened and
    // not merely that nothing had arrived yet.
    ASSERT_TRUE(waitFor([&] {
        QMutexLocker lock(&stranger.mutex);
        return stranger.texts > 0;
    }));
    EXPECT_EQ(stranger.lastText(), QString());
    stopSession(*three);

    // The encrypted address carries no name or colour, and the password.
    bool sawEncrypted = false;
    // The "+" must go out as %2B, since many servers read a bare "+" in a query as a space. The
    // flag makes the test fail if no upgrade matched and the inner check never ran.
    for (const QJsonValue &upgrade : call({{u"op"_qs, u"upgrades"_qs}})[u"upgrades"].toArray())
        if (upgrade[u"kind"].toString() == u"edoc" && upgrade[u"query"].toString().startsWith(u"path=Draft%2Fb.md&k=k2&e=0&p=pa%2Bss")) {
            sawEncrypted = true;
            EXPECT_FALSE(upgrade[u"query"].toString().contains(u"name="));
        }
    EXPECT_TRUE(sawEncrypted);

    // A server that goes away: each session's closed handler runs once.
    std::atomic<int> closedOne = 0;
    one->setOnClosed([&] { ++closedOne; });
    settle();
    // Cuts the connections from the server's side, so the closed handler runs without the session
    // having been asked to stop.
    call({{u"op"_qs, u"dropAll"_qs}});
    ASSERT_TRUE(waitFor([&] { return closedOne.load() == 1; }));
    // Stopping a session whose connection is already gone must still complete, and must not run
    // the closed handler a second time.
    stopSession(*one);
    stopSession(*two);
    EXPECT_EQ(closedOne.load(), 1);
}

// Checks the address as pure text, without connecting.
TEST(LiveDocOpen, AddressesFollowTheLink)
{
    LiveDocRequest request;
    request.link = {QUrl(u"https://cloud.example/team?x=1#f"_qs), QString(), u"P"_qs, u"key"_qs, std::nullopt};
    request.relative = u"Draft/One two.md"_qs;
    request.epoch = 3;
    request.userName = u"Ann Lee"_qs;
    request.userColor = u"#8D8D8D"_qs;
    // The base address gives only its host and scheme here: its path, query and fragment are
    // dropped, and https becomes wss.
    EXPECT_EQ(LiveDoc::channelURL(request, false).toString(QUrl::FullyEncoded),
              u"wss://cloud.example/ws/doc/P?path=Draft%2FOne%20two.md&k=key&e=3&name=Ann%20Lee&color=%238D8D8D");
    // The same request for the encrypted room: the path changes to edoc, and name and colour are
    // left out.
    EXPECT_EQ(LiveDoc::channelURL(request, true).toString(QUrl::FullyEncoded),
              u"wss://cloud.example/ws/edoc/P?path=Draft%2FOne%20two.md&k=key&e=3");
    request.link.baseURL = QUrl(u"http://127.0.0.1:8080"_qs);
    request.link.basePath = u"/sub"_qs;
    // A password that is set but empty still adds "&p="; in the addresses above, where none was
    // set, p is absent.
    request.password = QString();
    EXPECT_EQ(LiveDoc::channelURL(request, false).toString(QUrl::FullyEncoded),
              u"ws://127.0.0.1:8080/sub/ws/doc/P?path=Draft%2FOne%20two.md&k=key&e=3&name=Ann%20Lee&color=%238D8D8D&p=");
    request.link.baseURL = QUrl(u"ftp://host"_qs);
    // Only ws or wss can come out: a scheme that is neither http nor https ends up as ws.
    EXPECT_EQ(LiveDoc::channelURL(request, true).scheme(), u"ws");
}

TEST(LiveDocOpen, AnInvalidEndToEndKeyOpensNothing)
{
    // Counts the attempts to connect and hands out a fake transport, so nothing touches the
    // network.
    struct CountingConnector final : WebSocketConnector {
        int connects = 0;
        std::unique_ptr<WebSocketTransport> connect(const QUrl &, const WebSocketHeaders &) override
        {
            ++connects;
            return std::make_unique<livetest::FakeTransport>(std::make_shared<livetest::FakeLine>());
        }
    } connector;
    LiveDocRequest request;
    request.link = {QUrl(u"https://cloud.example"_qs), QString(), u"P"_qs, u"key"_qs, u"not a key"_qs};
    LiveDocServices services;
    services.connector = &connector;
    // Keeps the session's work on the test's own thread, so the plain int counter needs no lock.
    services.thread = QThread::currentThread();
    // The key is checked before any connection is made: the callback gets null and the count stays
    // 0.
    EXPECT_FALSE(openSession(QCoreApplication::instance(), request, services));
    EXPECT_EQ(connector.connects, 0);
    request.link.encKey = E2EE::Key::generate().fragment;
    // The same request with a valid key does open, which shows that the key alone caused the
    // refusal. The connection is already made by open, before start is called.
    EXPECT_TRUE(openSession(QCoreApplication::instance(), request, services));
    EXPECT_EQ(connector.connects, 1);
}
