// Small files saved off the window's thread: a burst of changes ends with
// its last contents on disk, in order, and a failure still reaches the
// caller.

#include "app/model/core/LatestFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

} // namespace
} // namespace velto
