// The two routines that create text files.

#include "app/model/storage/TextFileWriters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike; the
// tests therefore compare with text that is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TextWriterTest, CreatesMissingFoldersAndReplacesWholeFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Draft/Part One/Chapter – 1.md");
    // The line end must stay \r\n, and the characters beyond ASCII must arrive as UTF-8, in the
    // path as well as in the text.
    EXPECT_TRUE(coordinatedWriteText("Erste Zeile\r\nzweite ✓", path));
    EXPECT_EQ(readAll(path), QString("Erste Zeile\r\nzweite ✓").toUtf8());
    // Shorter than the first text, so that any bytes left over from it would show.
    EXPECT_TRUE(coordinatedWriteText("short", path));
    EXPECT_EQ(readAll(path), "short");
}

TEST(TextWriterTest, FolderThatCannotBeCreatedWritesNothing)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath("file/sub/a.md"); // a file stands where a folder must be
    bool written = false;
    writeTextCreatingFolder("x", path, written);
    EXPECT_FALSE(written);
    EXPECT_FALSE(coordinatedWriteText("x", path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextWriterTest, NeverWritesThroughALink)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target.md");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    ASSERT_TRUE(QFile::link(target, dir.filePath("link.md")));
    // The call must fail, not merely spare the target: the caller has to learn that nothing was
    // saved.
    EXPECT_FALSE(coordinatedWriteText("overwritten", dir.filePath("link.md")));
    EXPECT_EQ(readAll(target), "keep");
}

} // namespace
