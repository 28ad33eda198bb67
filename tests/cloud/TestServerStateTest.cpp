// The cloud test server keeps its state in a folder as a service keeps it:
// a change writes what it changed, so a large upload is written once and the
// record of the project stays small, and a server started again on the
// folder holds every byte.

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velto::cloudtest {
namespace {

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

TEST(TestServerStateTest, AnUploadIsKeptOnceAndTheRecordStaysSmall)
{
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    CloudTestServer::Options options;
    options.stateDir = state.path();
    CloudTestServer server(options);
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const TestProject project = seedProject(server, QStringLiteral("p1"));

    QByteArray bytes(2 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) % 251);
    putResource(server, project.id, QStringLiteral("Research/film.bin"), bytes);
    // Later small changes do not write the large bytes again.
    for (int i = 0; i < 5; ++i)
        putDocument(server, project.id, QStringLiteral("Draft/a.md"), QStringLiteral("Line %1\n").arg(i));

    const QString record = QDir(state.path()).filePath(QStringLiteral("state.json"));
    EXPECT_LT(QFileInfo(record).size(), 64 * 1024);
    EXPECT_LT(folderBytes(state.path()), bytes.size() + 256 * 1024);

    // The state names the stored bytes by their digest.
    const QJsonObject held = heldResource(server, project.id, QStringLiteral("Research/film.bin"));
    ASSERT_TRUE(server.restart());
    const QJsonObject again = heldResource(server, project.id, QStringLiteral("Research/film.bin"));
    EXPECT_EQ(again.value("sha256"), held.value("sha256"));
    EXPECT_EQ(again.value("bytes").toInt(), bytes.size());
    EXPECT_EQ(heldDocument(server, project.id, QStringLiteral("Draft/a.md")).value("text").toString(),
              QStringLiteral("Line 4\n"));
}

// What the server knows is told with every resource as its size and digest:
// spelled out byte by byte, a few hundred megabytes stored made an answer too
// long for the server to write.
TEST(TestServerStateTest, TheStateTellsResourcesByTheirSizeAndDigest)
{
    CloudTestServer server;
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    const TestProject project = seedProject(server, QStringLiteral("p2"));
    const QByteArray bytes(3 * 1024 * 1024, 'x');
    putResource(server, project.id, QStringLiteral("Research/film.bin"), bytes);
    const QJsonObject resources = server.get(QStringLiteral("/__test/state"))
                                      .toObject()
                                      .value("projects")
                                      .toObject()
                                      .value(project.id)
                                      .toObject()
                                      .value("resources")
                                      .toObject();
    const QJsonObject film = resources.value("Research/film.bin").toObject();
    ASSERT_FALSE(film.isEmpty()) << qPrintable(QStringList(resources.keys()).join(u' '));
    const QJsonObject data = film.value("data").toObject();
    EXPECT_EQ(data.value("bytes").toInt(), bytes.size());
    EXPECT_EQ(data.value("sha256").toString(),
              QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

} // namespace
} // namespace velto::cloudtest
