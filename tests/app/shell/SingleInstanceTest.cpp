// One running program per session: a later launch hands its request over.

#include "support/ShellTestSupport.h"

#include "app/shell/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace velto::testing {
namespace {

// Runs the single-instance handover over a local socket in a temporary directory, with the first
// and the later launch both played by the test process. A SingleInstance claims a socket path and
// learns its role: Primary when nothing answers there, Handed when a running one took the request.
// The primary then reports what it was given through requestReceived, so tests connect to that
// signal after the first claim and before anything is sent. The request's own conversions, from
// arguments and to and from JSON, are checked without a socket.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        socket = temp.filePath(QStringLiteral("velto.socket"));
    }
    // Removed with the fixture, so each test claims a fresh path and never meets a socket from
    // another test.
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
    // Starts as Failed, so a thread that never got an answer cannot pass for Handed.
    SingleInstance::Role role = SingleInstance::Role::Failed;
    // The later instance is built inside the lambda and so belongs to the worker thread, as does
    // everything it creates there.
    std::unique_ptr<QThread> later(QThread::create([&] { role = SingleInstance(socket).claim(request, 5000); }));
    later->start();
    // Polled instead of joined with wait(): a blocking join would stop this thread, which has to
    // answer the later launch. Once the thread has finished, role can be read without a race.
    ASSERT_TRUE(waitUntil([&] { return later->isFinished(); }, 10000));
    EXPECT_EQ(role, SingleInstance::Role::Handed);
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first(), request);
}

TEST_F(SingleInstanceTest, ASocketLeftByAProgramThatEndedIsTakenOver)
{
    // A plain file stands for the leftover: the path is taken but nobody listens on it, so
    // claiming has to get past it to become Primary.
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
    // Three ways to be wrong: text that is no JSON, JSON whose list holds numbers instead of
    // strings, and a message ten bytes over the limit that has no closing newline.
    for (const QByteArray &junk : {QByteArray("not json\n"), QByteArray("{\"open\": [1, 2]}\n"),
                                   QByteArray(SingleInstance::maximumRequestBytes + 10, 'x')}) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(junk);
        client.flush();
        // The result is not asserted. The wait only gives the primary time to read and hang up;
        // the verdict is the count after all three.
        waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, 2000);
    }
    EXPECT_EQ(received, 0);
}

// One running program per display: the socket is named after the display
// the windows go to, so a launch on another display runs on its own.
TEST_F(SingleInstanceTest, EachDisplayHasItsOwnSocket)
{
    struct Row {
        const char *wayland;
        const char *x11;
        const char *name;
    };
    // A Wayland name wins over an X11 one, and with neither the name has no suffix. A colon
    // becomes _3a, its hexadecimal code, and the underscore is itself escaped as _5f. Without
    // that, a display "a_3a0" would share the name of "a:0".
    const Row rows[] = {
        {"", ":0", "velto-writer-_3a0.socket"},
        {"", ":1", "velto-writer-_3a1.socket"},
        {"", "localhost:10.0", "velto-writer-localhost_3a10.0.socket"},
        {"wayland-0", ":0", "velto-writer-wayland-0.socket"},
        {"wayland-1", "", "velto-writer-wayland-1.socket"},
        {"", "", "velto-writer.socket"},
        {"", "a_3a0", "velto-writer-a_5f3a0.socket"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(SingleInstance::socketName(QString::fromLatin1(row.wayland), QString::fromLatin1(row.x11)),
                  QString::fromLatin1(row.name))
            << row.wayland << " " << row.x11;
    }
    // The Wayland display may be given as a full path, here 215 characters, while a Unix socket
    // path has room for only about a hundred. The name therefore has to be shortened, yet one more
    // character at the end must still change it, so cutting alone would not do.
    const QString path = QStringLiteral("/run/user/1000/") + QString(200, u'w');
    const QString longName = SingleInstance::socketName(path, QString());
    EXPECT_LT(longName.size(), 60);
    EXPECT_NE(longName, SingleInstance::socketName(path + u'x', QString()));

    // Two displays: two running programs, neither hands over to the other.
    SingleInstance first(temp.filePath(SingleInstance::socketName(QString(), QStringLiteral(":0"))));
    ASSERT_EQ(first.claim(LaunchRequest{}), SingleInstance::Role::Primary);
    SingleInstance second(temp.filePath(SingleInstance::socketName(QString(), QStringLiteral(":1"))));
    EXPECT_EQ(second.claim(LaunchRequest{}, 500), SingleInstance::Role::Primary);
}

TEST(LaunchRequestTest, PathsBecomeAbsoluteAndLinksStayLinks)
{
    // Five arguments give four targets: the trailing slash goes, ".." is resolved against the
    // working folder, the file link is decoded to a path, the velto link stays as it is, and the
    // empty argument is dropped.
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
