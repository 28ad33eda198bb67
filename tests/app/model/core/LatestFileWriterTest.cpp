// Small files saved off the window's thread: a burst of changes ends with
// its last contents on disk, in order, and a failure still reaches the
// caller.

#include "app/model/core/LatestFileWriter.h"
#include "tests/foundation/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace velto {
namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(LatestFileWriterTest, ABurstEndsWithItsLastContentsAndAFailureIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/store.json"));
    {
        LatestFileWriter writer(path);
        for (int i = 0; i < 500; ++i)
            writer.write(QByteArray::number(i));
        EXPECT_TRUE(writer.flush().isEmpty());
        EXPECT_EQ(contentsOf(path), "499");
        writer.write("last");
    } // gone: it waited for its last write
    EXPECT_EQ(contentsOf(path), "last");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));

    // A folder where the file should be: the write fails, and says so.
    const QString taken = dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkpath(taken));
    LatestFileWriter blocked(taken);
    blocked.write("lost");
    EXPECT_FALSE(blocked.flush().isEmpty());
    EXPECT_TRUE(QFileInfo(taken).isDir());
}

TEST(LatestFileWriterTest, OnAFullDiskTheOldFileStaysAndTheWriteLandsOnceThereIsRoom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    {
        LatestFileWriter writer(path);
        writer.write(R"({"recentProjects":["/home/writer/Book.velto"]})");
        ASSERT_TRUE(writer.flush().isEmpty());
    }
    const QByteArray old = contentsOf(path);
    struct Case {
        FileFaults::Step step;
        int error;
    };
    for (const Case c : {Case{FileFaults::Step::write, ENOSPC}, Case{FileFaults::Step::close, ENOSPC},
                         Case{FileFaults::Step::flush, EIO}, Case{FileFaults::Step::open, EROFS}}) {
        testing::DiskFaults faults(dir.path());
        faults.fail(c.step, c.error);
        LatestFileWriter writer(path);
        writer.write(R"({"recentProjects":[]})");
        // The write failed and says so; the old preferences are whole.
        EXPECT_FALSE(writer.flush().isEmpty());
        EXPECT_TRUE(writer.isRetrying());
        EXPECT_EQ(contentsOf(path), old);
        // Newer contents replace those waiting, and fail the same way.
        writer.write(R"({"recentProjects":["/home/writer/Letters.velto"]})");
        EXPECT_FALSE(writer.flush().isEmpty());
        EXPECT_EQ(contentsOf(path), old);
        // Room again: a retry lands without being asked.
        faults.heal();
        for (int i = 0; i < 400 && writer.isRetrying(); ++i)
            QThread::msleep(10);
        EXPECT_FALSE(writer.isRetrying());
        EXPECT_EQ(contentsOf(path), R"({"recentProjects":["/home/writer/Letters.velto"]})");
        EXPECT_TRUE(writer.flush().isEmpty());
        {
            LatestFileWriter restore(path);
            restore.write(old);
        }
    }
}

} // namespace
} // namespace velto
