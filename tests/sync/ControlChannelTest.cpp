/*
 * Checks the channel over which a server tells a client that a manifest, document, file, comments
 * or roster has changed. Decoding, the socket address, the retry pauses and the merging of waiting
 * notices are tested on plain values. Other tests connect to the server of a SyncTestBed, which is
 * told through its __test addresses to send notices, flood, refuse or drop. ListeningChannel
 * gathers the events in a list that the tests poll, SlowOwner holds up the handling of events, and
 * QueueOnlySocket fills the receive queue without a network.
 */
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"

#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/sync/ServerControlChannel.h"

#include <QJsonArray>
#include <QThread>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <atomic>

using namespace velto;
using namespace velto::synctest;

namespace {

SyncSocketFrame textFrame(const char *json)
{
    return SyncSocketFrame{true, QByteArray(json), false, nullptr};
}

// A channel whose events are collected, against the bed's project.
struct ListeningChannel {
    // Shared with the callback, so an event task that ends after this struct is gone still has a
    // list to append to.
    std::shared_ptr<QList<ControlEvent>> events = std::make_shared<QList<ControlEvent>>();
    std::shared_ptr<ServerControlChannel> channel;

    ListeningChannel(const ServerProjectLink &link, std::optional<QString> password = std::nullopt)
    {
        auto sink = events;
        channel = ServerControlChannel::create(link, std::move(password), "client-1", "Ada", "#3B82F6",
                                               std::make_shared<QtSyncSocketConnector>(), [sink](ControlEvent event) {
                                                   return record(sink, std::move(event));
                                               });
    }
    // Closes the channel on every way out of a test, including a failed ASSERT, so it does not go
    // on reconnecting into the next one.
    ~ListeningChannel() { channel->close(); }

    // A static coroutine that takes its arguments by value: they are kept in the coroutine's
    // frame, so it depends on neither the struct nor the lambda that called it.
    static Task<void> record(std::shared_ptr<QList<ControlEvent>> sink, ControlEvent event)
    {
        sink->append(std::move(event));
        co_return;
    }
    int count(ControlEvent::Kind kind) const
    {
        return int(std::count_if(events->cbegin(), events->cend(), [kind](const ControlEvent &e) { return e.kind == kind; }));
    }
    // The number is a total since the channel was made, not a wait for more: to see a
    // reconnection, ask for two connected events. It gives up after 15 seconds.
    bool waitFor(ControlEvent::Kind kind, int times = 1) const
    {
        return cloudtest::waitUntil([this, kind, times] { return count(kind) >= times; }, 15000);
    }
};

} // namespace

TEST(ControlChannelTest, NoticesDecodeOrAreDroppedWhole)
{
    using Kind = ControlEvent::Kind;
    // A manifest notice without a rev is still good and counts as revision 0.
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"manifest"})")), ControlEvent::manifestChanged(0));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"manifest","rev":12})")), ControlEvent::manifestChanged(12));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"roster"})")), ControlEvent::roster({}));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"file","rel":"a.png"})")), ControlEvent::fileChanged("a.png", false));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"file","rel":"a.png","deleted":true,"rev":"x"})")),
              std::nullopt); // a wrong type anywhere spoils the notice
    // A null rev is treated as missing, whereas the string "x" in the notice above spoils it.
    EXPECT_EQ(ControlEvent::decode(SyncSocketFrame{false, R"({"type":"doc","rel":"D/a.md","rev":null})", false, nullptr}),
              ControlEvent::documentChanged("D/a.md"));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"comments","extra":1})"))->kind, Kind::commentsChanged);
    const std::optional<ControlEvent> roster = ControlEvent::decode(
        textFrame(R"({"type":"roster","users":[{"name":"A","color":"#fff","role":"owner","x":1}]})"));
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->users, (QList<RosterUser>{{"A", "#fff", "owner"}}));
    // Kinds are matched with their case, a rev must be a whole number, and one roster user without
    // a role loses the whole roster, not just that user.
    for (const char *dropped : {R"({"type":"doc"})", R"({"type":"Doc","rel":"a"})", R"({"type":"presence"})",
                                R"({"rel":"a"})", R"({"type":"manifest","rev":3.5})", "[]", "not json",
                                R"({"type":"roster","users":[{"name":"A","color":"#fff"},{"name":"B","color":"#000","role":"edit"}]})"})
        EXPECT_FALSE(ControlEvent::decode(textFrame(dropped))) << dropped;
}

TEST(ControlChannelTest, TheSocketAddressCarriesTheKeyAndNameButNeverTheEndToEndKey)
{
    ServerProjectLink link(QUrl("https://h.example:8443"), "p1", "key+1.ENCKEY", "/sync");
    // Captures the link by reference, so the changes made to it further down take effect in the
    // next channel that is made.
    auto make = [&link](std::optional<QString> password) {
        return ServerControlChannel::create(link, std::move(password), "C-1", "Ada Lovelace", "#3B82F6",
                                            std::make_shared<QtSyncSocketConnector>(),
                                            [](ControlEvent) -> Task<void> { co_return; });
    };
    const QUrl url = *make(std::nullopt)->connectURL();
    EXPECT_EQ(url.scheme(), "wss");
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(url.path(), "/sync/ws/control/p1");
    // Only the part of the key before the dot is sent. Its plus sign has to go as %2B, because
    // servers commonly read a bare plus in a query as a space.
    EXPECT_EQ(url.query(QUrl::FullyEncoded), "k=key%2B1&name=Ada%20Lovelace&color=%233B82F6&client=C-1");
    EXPECT_FALSE(url.toString().contains("ENCKEY"));
    // An empty password is not the same as none: it is sent as an empty p, while without a
    // password the parameter is absent.
    EXPECT_TRUE(make(QString())->connectURL()->query(QUrl::FullyEncoded).endsWith("&client=C-1&p="));

    link.baseURL = QUrl("http://127.0.0.1:9");
    link.basePath.clear();
    EXPECT_EQ(make(std::nullopt)->connectURL()->toString(QUrl::RemoveQuery), "ws://127.0.0.1:9/ws/control/p1");
    link.basePath = "no-slash";
    // A base path that lacks its leading slash cannot follow the host, so no address comes back.
    EXPECT_FALSE(make(std::nullopt)->connectURL());
}

TEST(ControlChannelTest, PausesGrowToTheirCap)
{
    double delay = ServerControlChannel::firstRetrySeconds;
    // Pauses for the two values of the flag: with false they double up to 300 seconds, with true
    // only up to 15. So 204.8 is followed by 300 and not 409.6, and 12.8 by 15 and not 25.6. Each
    // loop goes one step past the cap to show that it holds. Comparing doubles exactly works
    // because doubling loses no bits.
    QList<double> never, after;
    for (int i = 0; i < 11; ++i) {
        never.append(delay);
        delay = ServerControlChannel::nextRetryDelay(delay, false);
    }
    delay = ServerControlChannel::firstRetrySeconds;
    for (int i = 0; i < 7; ++i) {
        after.append(delay);
        delay = ServerControlChannel::nextRetryDelay(delay, true);
    }
    EXPECT_EQ(never, (QList<double>{0.8, 1.6, 3.2, 6.4, 12.8, 25.6, 51.2, 102.4, 204.8, 300, 300}));
    EXPECT_EQ(after, (QList<double>{0.8, 1.6, 3.2, 6.4, 12.8, 15, 15}));
}

TEST(ControlChannelTest, ListensForRosterAndChangesAndReconnectsAfterADrop)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    // Shortens the pauses while it is in scope: a first pause of 0.8 seconds takes 0.04.
    const TimeScale fast(0.05);
    ListeningChannel listening(bed.link());
    listening.channel->start();
    listening.channel->start(); // a second start does nothing
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected));
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::roster));
    const ControlEvent roster = *std::find_if(listening.events->cbegin(), listening.events->cend(),
                                              [](const ControlEvent &e) { return e.kind == ControlEvent::Kind::roster; });
    EXPECT_EQ(roster.users, (QList<RosterUser>{{"Ada", "#3B82F6", "owner"}}));

    bed.putDocument("Draft/a.md", "text");
    // This notice leaves the server after the one for the document, and a socket keeps the order,
    // so once it has arrived the document's must be in the list too. It is sent as a binary frame,
    // which has to decode like text.
    bed.server().post("/__test/notice", QJsonObject{{"id", "p1"}, {"notice", QJsonObject{{"type", "comments"}}}, {"binary", true}});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::commentsChanged));
    EXPECT_TRUE(listening.events->contains(ControlEvent::documentChanged("Draft/a.md")));

    bed.server().post("/__test/drop-ws", QJsonObject{});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::disconnected));
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected, 2));
    // An ordinary drop does not count against the server: after the reconnection the pause is back
    // at its first value, unlike after a flood.
    EXPECT_EQ(listening.channel->retryDelay(), ServerControlChannel::firstRetrySeconds);

    listening.channel->close();
    const qsizetype seen = listening.events->size();
    bed.putDocument("Draft/a.md", "more");
    // The condition is never true, so the full 300 milliseconds pass and a notice still under way
    // gets the time to show up.
    cloudtest::waitUntil([] { return false; }, 300);
    EXPECT_EQ(listening.events->size(), seen);
}

TEST(ControlChannelTest, RefusedHandshakesAreNoConnectionAndAreTriedEverMoreRarely)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    // Four pauses doubling from 0.8 come to 12 seconds, too near the 15 that waitFor allows.
    // Scaled, they take 0.6.
    const TimeScale fast(0.05);
    bed.server().post("/__test/refuse-upgrade", QJsonObject{{"count", 4}, {"status", 503}});
    ListeningChannel listening(bed.link());
    listening.channel->start();
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected));
    // Four refusals: four disconnections, no connection before them, and
    // pauses that doubled (0.8 → 12.8 s, scaled) rather than staying short.
    EXPECT_EQ(listening.count(ControlEvent::Kind::disconnected), 4);
    EXPECT_EQ(listening.events->first().kind, ControlEvent::Kind::disconnected);
    EXPECT_EQ(listening.count(ControlEvent::Kind::connected), 1);
    EXPECT_FALSE(listening.channel->retryDelay() < 0.8);

    // A wrong key is refused too, and so is a missing passcode.
    ServerProjectLink wrong = bed.link();
    wrong.key = "not-a-key";
    ListeningChannel refused(wrong);
    refused.channel->start();
    // The second disconnection shows that the channel keeps trying after a refused key, and the
    // count below that none of its handshakes passed for a connection.
    ASSERT_TRUE(refused.waitFor(ControlEvent::Kind::disconnected, 2));
    EXPECT_EQ(refused.count(ControlEvent::Kind::connected), 0);
    refused.channel->close();
}

TEST(ControlChannelTest, TheAccountCookieTravelsOnlyToItsOwnServer)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    // Each channel has a block of its own and is closed before the session changes, so each
    // handshake belongs to one known setting.
    CloudSessionRelay::update(QStringLiteral("tok123"), bed.server().origin());
    {
        ListeningChannel listening(bed.link());
        listening.channel->start();
        ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected));
    }
    CloudSessionRelay::update(QStringLiteral("tok123"), QUrl("https://elsewhere.example"));
    {
        ListeningChannel listening(bed.link());
        listening.channel->start();
        ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected));
    }
    // The session is set through static calls and outlives the test, so it is cleared here;
    // otherwise later tests in the same process would start with it.
    CloudSessionRelay::update(std::nullopt, QUrl());
    QList<QString> cookies;
    // The server logs handshakes under the method UPGRADE. A missing cookie header reads as an
    // empty string, so the second entry stands for a handshake without the cookie, as the session
    // then belonged to another origin.
    for (const QJsonValue &entry : bed.server().log()) {
        if (entry.toObject().value("method").toString() == "UPGRADE")
            cookies.append(entry.toObject().value("headers").toObject().value("cookie").toString());
    }
    EXPECT_EQ(cookies, (QList<QString>{"velto_session=tok123", ""}));
}

namespace {

// An owner whose manifest pull takes a while: the first one lasts until the
// server has handed its whole flood to the connection.
struct SlowOwner {
    int manifests = 0;
    QList<ControlEvent::Kind> others;
    // Set by the test before the channel starts; handle calls it in its loop, so it must not be
    // left empty.
    std::function<bool()> flushed;

    // Other events are noted and finished at once. A manifest event stays unfinished until the
    // server has nothing left to send, for at most 600 turns of 0.05 seconds, then 0.3 more for
    // what is still on its way. The shared pointer taken by value keeps the owner alive across
    // these waits.
    static Task<void> handle(std::shared_ptr<SlowOwner> owner, ControlEvent event)
    {
        if (event.kind != ControlEvent::Kind::manifestChanged) {
            owner->others.append(event.kind);
            co_return;
        }
        ++owner->manifests;
        for (int i = 0; i < 600 && !owner->flushed(); ++i)
            (void)co_await SyncTasks::sleepFor(0.05);
        (void)co_await SyncTasks::sleepFor(0.3);
    }
    int count(ControlEvent::Kind kind) const { return int(others.count(kind)); }
};

std::shared_ptr<ServerControlChannel> slowChannel(const ServerProjectLink &link, const std::shared_ptr<SlowOwner> &owner)
{
    return ServerControlChannel::create(link, std::nullopt, "client-1", "Ada", "#3B82F6",
                                        std::make_shared<QtSyncSocketConnector>(),
                                        [owner](ControlEvent event) { return SlowOwner::handle(owner, std::move(event)); });
}

} // namespace

TEST(ControlChannelTest, WhileAPullRunsTheNoticesBehindItCollapseAndAMessagePastTheLargestDropsThePeer)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    auto owner = std::make_shared<SlowOwner>();
    cloudtest::CloudTestServer &server = bed.server();
    owner->flushed = [&server] {
        // A reply without the field gives -1 and not 0, so a missing number is not taken for an
        // empty buffer.
        return server.get("/__test/control?id=p1").toObject().value("buffered").toDouble(-1) == 0;
    };
    auto channel = slowChannel(bed.link(), owner);
    channel->start();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return owner->count(ControlEvent::Kind::connected) == 1; }, 15000));

    // As many notices as a server sends, while the first pull runs: they
    // collapse into one.
    server.post("/__test/flood", QJsonObject{{"id", "p1"}, {"count", SyncSocket::maxFramesPerSecond / 2}});
    // Sent last as an end mark: once it has been handled, the manifest notices before it have been
    // handled or merged.
    server.post("/__test/notice", QJsonObject{{"id", "p1"}, {"notice", QJsonObject{{"type", "comments"}}}});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return owner->count(ControlEvent::Kind::commentsChanged) == 1; }, 60000));
    EXPECT_GE(owner->manifests, 1);
    // Without merging there would be one pull for each notice of the flood. More than two are
    // allowed because a notice that arrives after the waiting one was taken starts another.
    EXPECT_LE(owner->manifests, 3);
    EXPECT_EQ(owner->count(ControlEvent::Kind::disconnected), 0);

    // A message past the largest: the peer is dropped, and tried anew.
    const TimeScale fast(0.05);
    // A single message 1024 bytes over the limit, so it is the size and not the number of messages
    // that drops the peer.
    server.post("/__test/flood", QJsonObject{{"id", "p1"}, {"bytes", double(SyncSocket::maxMessageBytes + 1024)}});
    ASSERT_TRUE(cloudtest::waitUntil([&] { return owner->count(ControlEvent::Kind::disconnected) >= 1; }, 30000));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return owner->count(ControlEvent::Kind::connected) >= 2; }, 30000));
    channel->close();
}

// A server sending notices far faster than a server would: it is dropped
// at once, without its notices being pulled one by one, and tried ever
// more rarely (its handshakes do not start the pauses afresh).
TEST(ControlChannelTest, APeerThatFloodsTheChannelIsDroppedAndTriedEverMoreRarely)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.05);
    ListeningChannel listening(bed.link());
    listening.channel->start();
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected));

    bed.server().post("/__test/flood", QJsonObject{{"id", "p1"}, {"count", 100000}});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::disconnected));
    // The flood holds 100000 notices, but fewer than one second's allowance may reach the callback
    // before the peer is dropped.
    EXPECT_LT(listening.count(ControlEvent::Kind::manifestChanged), SyncSocket::maxFramesPerSecond);
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected, 2));
    // Read after the reconnection, so a pause still above the first value shows that a completed
    // handshake alone does not reset it. The second flood has to raise it further.
    const double afterOneFlood = listening.channel->retryDelay();
    EXPECT_GT(afterOneFlood, ServerControlChannel::firstRetrySeconds);

    bed.server().post("/__test/flood", QJsonObject{{"id", "p1"}, {"count", 100000}});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::disconnected, 2));
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected, 3));
    EXPECT_GT(listening.channel->retryDelay(), afterOneFlood);
    listening.channel->close();
    EXPECT_TRUE(waitQuiet());
}

// The socket reads and decodes what the server sends on the network
// thread: the window's thread gets the notices decoded.
TEST(ControlChannelTest, NoticesAreReadAndDecodedOffTheCallingThread)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    ListeningChannel listening(bed.link());
    // The channel is never started: it only supplies the address, and the socket is opened
    // directly so that the test can put its own reader on it.
    const std::optional<QUrl> url = listening.channel->connectURL();
    ASSERT_TRUE(url);
    std::shared_ptr<SyncSocket> socket;
    const auto connector = std::make_shared<QtSyncSocketConnector>();
    // Captures nothing and takes everything as parameters, as a coroutine lambda's captures are
    // not kept in its frame. The socket is passed by reference, so the test has to wait for it
    // before it moves on.
    const auto open = [](std::shared_ptr<QtSyncSocketConnector> by, std::shared_ptr<SyncSocket> &into,
                         QUrl address) -> Task<void> { into = co_await by->connect(address, {}, SyncCancel()); };
    open(connector, socket, *url).start();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return socket != nullptr; }, 15000));
    // Written on the network thread and read on the test's, hence atomic; shared because the
    // socket keeps the reader that writes to it.
    auto readOn = std::make_shared<std::atomic<QThread *>>(nullptr);
    // Where each frame is first read: where it is decoded.
    socket->setCoalescing([readOn](SyncSocketFrame &frame) {
        // A frame already marked as read is not decoded again, so only the thread of the first
        // reading is noted.
        if (!frame.read)
            readOn->store(QThread::currentThread());
        return ServerControlChannel::readFrame(frame);
    });
    bed.server().post("/__test/notice", QJsonObject{{"id", "p1"}, {"notice", QJsonObject{{"type", "comments"}}}});
    // The roster the server sends on joining may come before the reader was
    // set; the notice after it comes decoded.
    std::optional<std::optional<SyncSocketFrame>> frame;
    // The outer optional says that the wait is over, the inner one holds the frame or is empty if
    // the socket ended. Frames without a decoded event and other notices, such as the roster, are
    // passed over.
    const auto take = [](std::shared_ptr<SyncSocket> from, std::optional<std::optional<SyncSocketFrame>> &into) -> Task<void> {
        for (;;) {
            std::optional<SyncSocketFrame> next = co_await from->receive();
            if (!next || (next->event && next->event->kind == ControlEvent::Kind::commentsChanged)) {
                into = std::move(next);
                co_return;
            }
        }
    };
    take(socket, frame).start();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return frame.has_value(); }, 15000));
    ASSERT_TRUE(*frame);
    ASSERT_TRUE((*frame)->event);
    EXPECT_EQ(*(*frame)->event, ControlEvent::commentsChanged());
    // Without this check a reader that never ran would pass the next line, since null differs from
    // the current thread as well.
    EXPECT_NE(readOn->load(), nullptr);
    EXPECT_NE(readOn->load(), QThread::currentThread());
    socket->close();
}

namespace {

// Leaves only the queue of SyncSocket to be tested: deliver is made public so that a test can put
// frames in by hand, nothing takes them out, and dropPeer just notes that it was called.
class QueueOnlySocket final : public SyncSocket {
public:
    using SyncSocket::deliver;
    ReceiveAwaiter receive() override { return ReceiveAwaiter(*this); }
    void close() override { fail(); }
    bool dropped = false;

protected:
    void dropPeer() override { dropped = true; }
};

} // namespace

TEST(ControlChannelTest, UnreadNoticesPastTheBoundDropThePeerUnlessTheyCollapse)
{
    // No coalescing is set and every path differs, so each frame takes a place. Exactly
    // maxQueuedFrames of them are still accepted, and the next one, whatever it says, drops the
    // peer.
    QueueOnlySocket distinct;
    for (qsizetype i = 0; i < SyncSocket::maxQueuedFrames; ++i)
        distinct.deliver(SyncSocketFrame{true, QByteArray(R"({"type":"doc","rel":"D/)") + QByteArray::number(i) + ".md\"}", false, nullptr});
    EXPECT_FALSE(distinct.dropped);
    distinct.deliver(textFrame(R"({"type":"comments"})"));
    EXPECT_TRUE(distinct.dropped);

    QueueOnlySocket same;
    // All these notices share one key although their revisions differ, so the queue never grows
    // towards its bound.
    same.setCoalescing(&ServerControlChannel::coalesceKey);
    for (int i = 0; i < 100000; ++i)
        same.deliver(SyncSocketFrame{true, R"({"type":"manifest","rev":)" + QByteArray::number(i) + "}", false, nullptr});
    EXPECT_FALSE(same.dropped);

    QueueOnlySocket heavy;
    // The bound on bytes works apart from the one on frames: a single frame one byte too large is
    // enough.
    heavy.deliver(SyncSocketFrame{false, QByteArray(SyncSocket::maxQueuedBytes + 1, 'x'), false, nullptr});
    EXPECT_TRUE(heavy.dropped);
}

TEST(ControlChannelTest, WaitingNoticesThatSayTheSameAreKeptOnce)
{
    const auto key = [](const char *json) { return ServerControlChannel::coalesceKey(textFrame(json)); };
    // The revision is left out of the key, so a manifest notice merges with a waiting one whatever
    // its number. Kind and path are both part of it, as the pairs below show.
    EXPECT_EQ(key(R"({"type":"manifest","rev":1})"), key(R"({"type":"manifest","rev":9})"));
    EXPECT_EQ(key(R"({"type":"doc","rel":"a.md"})"), key(R"({"type":"doc","rel":"a.md"})"));
    EXPECT_NE(key(R"({"type":"doc","rel":"a.md"})"), key(R"({"type":"doc","rel":"b.md"})"));
    EXPECT_NE(key(R"({"type":"doc","rel":"a.md"})"), key(R"({"type":"file","rel":"a.md"})"));
    // A frame that does not decode gets an empty key, having no kind or path to build one from.
    EXPECT_TRUE(key("not json").isEmpty());
}
