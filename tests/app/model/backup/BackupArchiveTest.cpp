/*
 * Checks how a backup archive is put together: which files count as already compressed, and that
 * what is written can be read back unchanged. The first test asks for the verdict on single names
 * and byte samples. The second writes a project of mixed files to disk, archives it, and reads the
 * entries back through MiniZip. Random bytes come from fixed seeds, so each run sees the same
 * data.
 */
#include "app/model/backup/BackupArchive.h"
#include "app/archive/MiniZip.h"

#include "VeltoCore/foundation/Clock.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

TEST(BackupArchive, CompressedFilesAreKnownByTypeOrByTheirBytes)
{
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    const QByteArray prose = QByteArray("the river and the lamp, ").repeated(400);
    // The extension settles it whatever its case, even over text that would shrink well; for the
    // PDF below no bytes are needed at all.
    EXPECT_TRUE(BackupArchive::isAlreadyCompressed(QStringLiteral("Research/scan.JPG"), prose));
    EXPECT_TRUE(BackupArchive::isAlreadyCompressed(QStringLiteral("paper.pdf"), {}));
    EXPECT_TRUE(BackupArchive::isAlreadyCompressed(QStringLiteral("blob.bin"), noise));
    EXPECT_FALSE(BackupArchive::isAlreadyCompressed(QStringLiteral("Draft/Chapter.md"), prose));
    // The extension is taken from the last part of the path, so a folder named like a picture does
    // not count.
    EXPECT_FALSE(BackupArchive::isAlreadyCompressed(QStringLiteral("a.jpg/notes"), prose));
    // The same noise that passes at 8192 bytes is not accepted as evidence at 100.
    EXPECT_FALSE(BackupArchive::isAlreadyCompressed(QStringLiteral("short.bin"), noise.first(100)));
}

// Many files prepared on the pool come back in the walk's order with their
// exact bytes, stored or deflated.
TEST(BackupArchive, ParallelPreparationKeepsOrderAndContent)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QMap<QString, QByteArray> expected;
    QRandomGenerator random(11);
    for (int i = 0; i < 60; ++i) {
        // Every third file is a JPG, which gives 20 of random bytes and 40 of repetitive text. The
        // number is padded to three digits so that sorting by name follows the order of creation:
        // 002 comes before 010.
        const QString relative = QStringLiteral("Draft/%1 file.%2").arg(i, 3, 10, QChar('0')).arg(i % 3 ? "md" : "jpg");
        QByteArray bytes = i % 3 ? QByteArray("words and more words ").repeated(50 + i) : QByteArray(5000, Qt::Uninitialized);
        if (i % 3 == 0)
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        QDir().mkpath(QFileInfo(project + u'/' + relative).absolutePath());
        QFile file(project + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        expected.insert(QStringLiteral("Book.velto/") + relative, bytes);
    }
    const QString archive = temp.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(BackupArchive::write(project, archive, {}, {{QStringLiteral("note.txt"), QStringLiteral("hi")}},
                                     Clock::system()));
    auto entries = MiniZip::readEntries(archive);
    ASSERT_TRUE(entries.ok());
    QStringList order;
    QMap<QString, QByteArray> files;
    for (const MiniZip::Entry &entry : *entries) {
        // Folder entries end in a slash and are left out, as the expected list names files alone.
        if (!entry.name.endsWith(u'/'))
            order.append(entry.name);
        if (expected.contains(entry.name))
            files.insert(entry.name, entry.data);
    }
    EXPECT_EQ(files, expected);
    QStringList sorted = expected.keys();
    // The extra note comes after all the project's files, not at its place in the alphabet.
    sorted.append(QStringLiteral("note.txt"));
    EXPECT_EQ(order, sorted);
}
