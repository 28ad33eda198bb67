// One running program per session: a later launch hands its request over.

#include "support/ShellTestSupport.h"

#include "app/shell/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace velto::testing {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        socket = temp.filePath(QStringLiteral("velto.socket"));
    }
    QTemporaryDir temp;
    QString socket;
};

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsPathsToTheRunningOne)
{
    SingleInstance first(socket);
    ASSERT_EQ(first.claim(LaunchRequest{}), SingleInstance::Role::Primary);
    QList<LaunchRequest> received;
    QObject::connect(&first, &SingleInstance::requestReceived, [&](const LaunchRequest &r) { received << r; });

    // The later launch runs in its own thread here, as it would in its own
    // process, while this one answers.
    const LaunchRequest request{{QStringLiteral("/home/me/Book.velto"), QStringLiteral("velto://template?x=1")}};
    SingleInstance::Role role = SingleInstance::Role::Failed;
    std::unique_ptr<QThread> later(QThread::create([&] { role = SingleInstance(socket).claim(request, 5000); }));
    later->start();
    ASSERT_TRUE(waitUntil([&] { return later->isFinished(); }, 10000));
    EXPECT_EQ(role, SingleInstance::Role::Handed);
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first(), request);
}

TEST_F(SingleInstanceTest, ASocketLeftByAProgramThatEndedIsTakenOver)
{
    writeFile(socket, "stale");
    SingleInstance instance(socket);
    EXPECT_EQ(instance.claim(LaunchRequest{}, 500), SingleInstance::Role::Primary);
}

TEST_F(SingleInstanceTest, AnythingButARequestIsDropped)
{
    SingleInstance first(socket);
    ASSERT_EQ(first.claim(LaunchRequest{}), SingleInstance::Role::Primary);
    int received = 0;
    QObject::connect(&first, &SingleInstance::requestReceived, [&] { ++received; });
    for (const QByteArray &junk : {QByteArray("not json\n"), QByteArray("{\"open\": [1, 2]}\n"),
                                   QByteArray(SingleInstance::maximumRequestBytes + 10, 'x')}) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(junk);
        client.flush();
        waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, 2000);
    }
    EXPECT_EQ(received, 0);
}

TEST(LaunchRequestTest, PathsBecomeAbsoluteAndLinksStayLinks)
{
    const LaunchRequest request = LaunchRequest::fromArguments(
        {QStringLiteral("Book.velto/"), QStringLiteral("../notes.md"), QStringLiteral("file:///tmp/a%20b.md"),
         QStringLiteral("velto://template?url=x"), QString()},
        QStringLiteral("/home/me/work"));
    EXPECT_EQ(request.targets,
              (QStringList{QStringLiteral("/home/me/work/Book.velto"), QStringLiteral("/home/me/notes.md"),
                           QStringLiteral("/tmp/a b.md"), QStringLiteral("velto://template?url=x")}));
    EXPECT_EQ(LaunchRequest::fromJson(request.toJson()), request);
    EXPECT_FALSE(LaunchRequest::fromJson("[]"));
}

} // namespace
} // namespace velto::testing
