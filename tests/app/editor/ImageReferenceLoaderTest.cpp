/*
 * Checks how picture references become file paths and how those files are read, refused or scaled.
 * resolve() turns a written target into a path, readNow() answers directly, and load() reports
 * through a callback. A refusal found before decoding arrives during the load() call, while a
 * decoded picture needs the event loop to run.
 */
#include "app/editor/media/ImageReferenceLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;
using Refusal = ImageReferenceLoader::Refusal;

TEST(ImageReferenceLoaderTest, OnlyRegularFilesWithinTheCapAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.png"));
    {
        // The inner scope closes the file, which flushes its buffered bytes, so the size check
        // below sees 4096 and not a shorter file.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    ImageReferenceLoader::Limits limits;
    limits.maxBytes = 1024;
    // Each is answered without opening the file: a FIFO would block.
    EXPECT_EQ(ImageReferenceLoader::readNow(fifo, 0, limits).refusal, Refusal::notRegularFile);
    EXPECT_EQ(ImageReferenceLoader::readNow(QStringLiteral("/dev/zero"), 0, limits).refusal, Refusal::notRegularFile);
    EXPECT_EQ(ImageReferenceLoader::readNow(big, 0, limits).refusal, Refusal::tooLarge);
    EXPECT_EQ(ImageReferenceLoader::readNow(dir.filePath(QStringLiteral("none.png")), 0, limits).refusal, Refusal::notFound);
    // A link is judged by what it points to, so one leading to a FIFO is refused like the FIFO
    // itself.
    const QString symlink = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(fifo, symlink));
    EXPECT_EQ(ImageReferenceLoader::readNow(symlink, 0, limits).refusal, Refusal::notRegularFile);
    // Under the default limits the same 4096 bytes pass the size check and fail later, because
    // they do not decode as a picture.
    EXPECT_EQ(ImageReferenceLoader::readNow(big, 0, ImageReferenceLoader::Limits{}).refusal, Refusal::notAnImage);
}

TEST(ImageReferenceLoaderTest, PicturesAreDecodedOffTheMainThreadAndScaled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure one.png"));
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));

    ImageReferenceLoader loader;
    QList<QSize> sizes;
    // A newer load on the same loader replaces this one, so its callback must not run; if it did,
    // the size (-1, -1) would show up in the list.
    loader.load(path, 0, [&](const ImageReferenceLoader::Result &) { sizes.append(QSize(-1, -1)); }); // overtaken
    loader.load(path, 100, [&](const ImageReferenceLoader::Result &result) {
        EXPECT_FALSE(result.refusal);
        sizes.append(result.image.size());
    });
    ImageReferenceLoader::waitForLoads();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sizes.isEmpty(); }, 30000));
    // One more round of events gives a stray callback the chance to arrive before the list is
    // compared. The 400 by 200 picture, limited to 100, keeps its proportions and becomes 100 by
    // 50.
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes, QList<QSize>{QSize(100, 50)});

    QList<std::optional<Refusal>> refused;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    loader.load(fifo, 0, [&](const ImageReferenceLoader::Result &result) { refused.append(result.refusal); });
    EXPECT_EQ(refused, QList<std::optional<Refusal>>{Refusal::notRegularFile}); // at once, no thread
}

TEST(ImageReferenceLoaderTest, TargetsResolveAgainstTheProjectFolder)
{
    // The project path is used as a folder even though it has a suffix. Percent escapes are
    // decoded and angle brackets removed; a file URL ignores the folder, while a relative target
    // without a folder has no result.
    EXPECT_EQ(ImageReferenceLoader::resolve(QStringLiteral("media/figure%20one.png"), QStringLiteral("/p/Book.velto")),
              QStringLiteral("/p/Book.velto/media/figure one.png"));
    EXPECT_EQ(ImageReferenceLoader::resolve(QStringLiteral("<a b.png>"), QStringLiteral("/p")), QStringLiteral("/p/a b.png"));
    EXPECT_EQ(ImageReferenceLoader::resolve(QStringLiteral("file:///tmp/x.png"), QStringLiteral("/p")), QStringLiteral("/tmp/x.png"));
    EXPECT_FALSE(ImageReferenceLoader::resolve(QStringLiteral("https://example.org/x.png"), QStringLiteral("/p")));
    EXPECT_FALSE(ImageReferenceLoader::resolve(QStringLiteral("x.png"), QString()));
    EXPECT_FALSE(ImageReferenceLoader::resolve(QStringLiteral("  "), QStringLiteral("/p")));
}
