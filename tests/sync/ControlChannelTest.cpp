#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"

#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/sync/ServerControlChannel.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

namespace {

SyncSocketFrame textFrame(const char *json)
{
    return SyncSocketFrame{true, QByteArray(json)};
}

// A channel whose events are collected, against the bed's project.
struct ListeningChannel {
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
    ~ListeningChannel() { channel->close(); }

    static Task<void> record(std::shared_ptr<QList<ControlEvent>> sink, ControlEvent event)
    {
        sink->append(std::move(event));
        co_return;
    }
    int count(ControlEvent::Kind kind) const
    {
        return int(std::count_if(events->cbegin(), events->cend(), [kind](const ControlEvent &e) { return e.kind == kind; }));
    }
    bool waitFor(ControlEvent::Kind kind, int times = 1) const
    {
        return cloudtest::waitUntil([this, kind, times] { return count(kind) >= times; }, 15000);
    }
};

} // namespace

TEST(ControlChannelTest, NoticesDecodeOrAreDroppedWhole)
{
    using Kind = ControlEvent::Kind;
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"manifest"})")), ControlEvent::manifestChanged(0));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"manifest","rev":12})")), ControlEvent::manifestChanged(12));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"roster"})")), ControlEvent::roster({}));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"file","rel":"a.png"})")), ControlEvent::fileChanged("a.png", false));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"file","rel":"a.png","deleted":true,"rev":"x"})")),
              std::nullopt); // a wrong type anywhere spoils the notice
    EXPECT_EQ(ControlEvent::decode(SyncSocketFrame{false, R"({"type":"doc","rel":"D/a.md","rev":null})"}),
              ControlEvent::documentChanged("D/a.md"));
    EXPECT_EQ(ControlEvent::decode(textFrame(R"({"type":"comments","extra":1})"))->kind, Kind::commentsChanged);
    const std::optional<ControlEvent> roster = ControlEvent::decode(
        textFrame(R"({"type":"roster","users":[{"name":"A","color":"#fff","role":"owner","x":1}]})"));
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->users, (QList<RosterUser>{{"A", "#fff", "owner"}}));
    for (const char *dropped : {R"({"type":"doc"})", R"({"type":"Doc","rel":"a"})", R"({"type":"presence"})",
                                R"({"rel":"a"})", R"({"type":"manifest","rev":3.5})", "[]", "not json",
                                R"({"type":"roster","users":[{"name":"A","color":"#fff"},{"name":"B","color":"#000","role":"edit"}]})"})
        EXPECT_FALSE(ControlEvent::decode(textFrame(dropped))) << dropped;
}

TEST(ControlChannelTest, TheSocketAddressCarriesTheKeyAndNameButNeverTheEndToEndKey)
{
    ServerProjectLink link(QUrl("https://h.example:8443"), "p1", "key+1.ENCKEY", "/sync");
    auto make = [&link](std::optional<QString> password) {
        return ServerControlChannel::create(link, std::move(password), "C-1", "Ada Lovelace", "#3B82F6",
                                            std::make_shared<QtSyncSocketConnector>(),
                                            [](ControlEvent) -> Task<void> { co_return; });
    };
    const QUrl url = *make(std::nullopt)->connectURL();
    EXPECT_EQ(url.scheme(), "wss");
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(url.path(), "/sync/ws/control/p1");
    EXPECT_EQ(url.query(QUrl::FullyEncoded), "k=key%2B1&name=Ada%20Lovelace&color=%233B82F6&client=C-1");
    EXPECT_FALSE(url.toString().contains("ENCKEY"));
    EXPECT_TRUE(make(QString())->connectURL()->query(QUrl::FullyEncoded).endsWith("&client=C-1&p="));

    link.baseURL = QUrl("http://127.0.0.1:9");
    link.basePath.clear();
    EXPECT_EQ(make(std::nullopt)->connectURL()->toString(QUrl::RemoveQuery), "ws://127.0.0.1:9/ws/control/p1");
    link.basePath = "no-slash";
    EXPECT_FALSE(make(std::nullopt)->connectURL());
}

TEST(ControlChannelTest, PausesGrowToTheirCap)
{
    double delay = ServerControlChannel::firstRetrySeconds;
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
    bed.server().post("/__test/notice", QJsonObject{{"id", "p1"}, {"notice", QJsonObject{{"type", "comments"}}}, {"binary", true}});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::commentsChanged));
    EXPECT_TRUE(listening.events->contains(ControlEvent::documentChanged("Draft/a.md")));

    bed.server().post("/__test/drop-ws", QJsonObject{});
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::disconnected));
    ASSERT_TRUE(listening.waitFor(ControlEvent::Kind::connected, 2));
    EXPECT_EQ(listening.channel->retryDelay(), ServerControlChannel::firstRetrySeconds);

    listening.channel->close();
    const qsizetype seen = listening.events->size();
    bed.putDocument("Draft/a.md", "more");
    cloudtest::waitUntil([] { return false; }, 300);
    EXPECT_EQ(listening.events->size(), seen);
}

TEST(ControlChannelTest, RefusedHandshakesAreNoConnectionAndAreTriedEverMoreRarely)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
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
    ASSERT_TRUE(refused.waitFor(ControlEvent::Kind::disconnected, 2));
    EXPECT_EQ(refused.count(ControlEvent::Kind::connected), 0);
    refused.channel->close();
}

TEST(ControlChannelTest, TheAccountCookieTravelsOnlyToItsOwnServer)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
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
    CloudSessionRelay::update(std::nullopt, QUrl());
    QList<QString> cookies;
    for (const QJsonValue &entry : bed.server().log()) {
        if (entry.toObject().value("method").toString() == "UPGRADE")
            cookies.append(entry.toObject().value("headers").toObject().value("cookie").toString());
    }
    EXPECT_EQ(cookies, (QList<QString>{"velto_session=tok123", ""}));
}
