// The cloud test server keeps its state in a folder as a service keeps it:
// a change writes what it changed, so a large upload is written once and the
// record of the project stays small, and a server started again on the
// folder holds every byte.

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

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

} // namespace
} // namespace velto::cloudtest
