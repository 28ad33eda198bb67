/*
 * Moves files of the same name to the trash and searches a folder for its big files, checking the
 * trash names, the order of the results and which entries the search passes over.
 */
#include "tests/QStringPrinting.h"
#include "VeltoCore/sync/SyncTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

void makeSizedFile(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

} // namespace

TEST(SyncTrashTest, MovedFilesGetTheTimeAndACounterWhileTheNameIsTaken)
{
    QTemporaryDir root;
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        makeSizedFile(root.filePath(QString("src%1/photo.png").arg(i)), 10);
        const Result<QString> moved = SyncTrash::moveToTrash(root.filePath(QString("src%1/photo.png").arg(i)), root.path());
        ASSERT_TRUE(moved) << qPrintable(moved.error());
        names.append(QFileInfo(moved.value()).fileName());
    }
    const QRegularExpression plain("^\\d{4}-\\d{2}-\\d{2} \\d{6} photo\\.png$");
    // Within one second: the plain name, then -1 and -2 (a second boundary
    // in between gives a new plain name instead).
    EXPECT_TRUE(plain.match(names[0]).hasMatch()) << qPrintable(names[0]);
    // The first 17 characters are the time: ten for the date, a space, six for hour to second. The
    // counter is expected just when two moves share them.
    if (names[1].left(17) == names[0].left(17)) {
        EXPECT_EQ(names[1], names[0].left(17) + "-1 photo.png");
    }
    EXPECT_EQ(SyncTrash::items(root.path()).size(), 3);
    EXPECT_EQ(SyncTrash::folder(root.path()), root.filePath("Trash"));
}

TEST(SyncTrashTest, TheLargestFilesSkipHiddenEntriesAndLinksThatLoop)
{
    QTemporaryDir root;
    makeSizedFile(root.filePath("a.bin"), 300);
    makeSizedFile(root.filePath("deep/b.bin"), 500);
    makeSizedFile(root.filePath("deep/c.bin"), 300);
    // The two hidden files are the largest, so they would head the list if the search took them
    // in.
    makeSizedFile(root.filePath(".hidden/d.bin"), 900);
    makeSizedFile(root.filePath("deep/.e.bin"), 900);
    makeSizedFile(root.filePath("small.bin"), 10);
    QFile::link(root.path(), root.filePath("deep/loop"));

    const QList<SyncTrash::BigFile> found = SyncTrash::bigFiles(root.path(), 10, 300);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0], (SyncTrash::BigFile{"deep/b.bin", 500}));
    // Files of exactly 300 bytes pass the limit of 300. a.bin and deep/c.bin tie, so their order
    // is left open.
    EXPECT_EQ(found[1].bytes, 300);
    EXPECT_EQ(found[2].bytes, 300);
    EXPECT_TRUE(SyncTrash::bigFiles(root.path(), 0, 0).isEmpty());
    // With a limit of 0, small.bin joins the other three; a search that followed the link would
    // meet them again.
    EXPECT_EQ(SyncTrash::bigFiles(root.path(), 10, 0).size(), 4);
}
