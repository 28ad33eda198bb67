// First pages of PDFs on boards: rendered off the main thread into a
// bounded cache, and never read through an unsafe path.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardPdfPictures.h"
#include "app/model/board/ProjectBoardSession.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace velto;
using namespace velto::testing;

namespace {

// Counts the pictures announced.
struct ReadyCount {
    explicit ReadyCount(BoardPdfPictures &pictures)
    {
        // The context object ties the connection to this counter: when the counter goes, Qt drops
        // the connection and the lambda can't run with a dangling pointer. Pictures announced
        // before the counter was made are not counted.
        QObject::connect(&pictures, &BoardPdfPictures::pictureReady, &context, [this] { ++n; });
    }
    int count() const { return n; }
    QObject context;
    int n = 0;
};

class BoardPdfPicturesTest : public ProjectFixture {
protected:
    // A one-page PDF of the given page size in points.
    void writePdf(const QString &relative, const QSizeF &points)
    {
        const QString path = projectFolder + u'/' + relative;
        // QPdfWriter does not create missing folders, so the parent has to exist before the writer
        // opens the path.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(points, QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        // The painter is declared after the writer and is therefore destroyed first. That ends the
        // painting and completes the PDF, so the file is whole once this method returns.
        QPainter painter(&writer);
        painter.fillRect(QRectF(0, 0, 100, 100), Qt::black);
    }
};

} // namespace

TEST_F(BoardPdfPicturesTest, UnsafePathsAndOtherFilesAreNeverRead)
{
    writePdf(QStringLiteral("Research/paper.pdf"), QSizeF(612, 792));
    const QString outside = temp.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // A real, readable PDF lies outside the project, so the refusals through the links below can't
    // be put down to a broken target.
    ASSERT_TRUE(QFile::copy(projectFolder + QStringLiteral("/Research/paper.pdf"), outside + QStringLiteral("/x.pdf")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/x.pdf"), projectFolder + QStringLiteral("/Research/link.pdf")));
    // Here the folder is the link and the file in it is a real one, so checking only the last part
    // of the path would miss it.
    ASSERT_TRUE(QFile::link(outside, projectFolder + QStringLiteral("/Research/out")));
    writeFile(QStringLiteral("Research/notes.txt"), "not a pdf");

    BoardPdfPictures pictures;
    ReadyCount ready(pictures);
    // The list mixes paths that leave the project, an absolute path, a backslash, a "." segment,
    // links, a wrong file type, a missing file and an empty path. Some of them name the good PDF
    // in another spelling and are refused all the same.
    for (const char *refused : {"../outside/x.pdf", "/etc/x.pdf", "Research\\paper.pdf", "Research/./paper.pdf",
                                "Research/link.pdf", "Research/out/x.pdf", "Research/notes.txt", "Research/none.pdf",
                                ""}) {
        EXPECT_FALSE(BoardPdfPictures::isReadablePdfPath(projectFolder, QString::fromUtf8(refused))) << refused;
        // A null picture alone proves little, because a render that has just started returns null
        // too. The count of zero after the wait shows that nothing was rendered.
        EXPECT_TRUE(pictures.picture(projectFolder, QString::fromUtf8(refused)).isNull()) << refused;
    }
    // The relative path is the good one; without a project folder it is refused too.
    EXPECT_FALSE(BoardPdfPictures::isReadablePdfPath(QString(), QStringLiteral("Research/paper.pdf")));
    spin(100);
    EXPECT_EQ(ready.count(), 0);
}

TEST_F(BoardPdfPicturesTest, TheFirstPageArrivesLaterAndIsRenderedOnce)
{
    writePdf(QStringLiteral("Research/paper.pdf"), QSizeF(612, 792));
    BoardPdfPictures pictures;
    ReadyCount ready(pictures);
    EXPECT_TRUE(pictures.picture(projectFolder, QStringLiteral("Research/paper.pdf")).isNull());
    // The second request arrives while the first is still open and must join it; a second render
    // would raise the count to 2.
    EXPECT_TRUE(pictures.picture(projectFolder, QStringLiteral("Research/paper.pdf")).isNull());
    ASSERT_TRUE(waitUntil([&] { return ready.count() > 0; }, 10000));
    // Waits on after the first announcement, so that a surplus one would have time to arrive
    // before the count is checked.
    spin(100);
    EXPECT_EQ(ready.count(), 1);
    const QImage image = pictures.picture(projectFolder, QStringLiteral("Research/paper.pdf"));
    ASSERT_FALSE(image.isNull());
    // The longer side is scaled to the fixed size, with two pixels left for rounding. A 612 by 792
    // page is upright, so that side is the height.
    EXPECT_NEAR(std::max(image.width(), image.height()), BoardPdfPictures::pictureLongerSide, 2);
    EXPECT_GT(image.height(), image.width());
    EXPECT_GT(pictures.cachedBytes(), 0);
    EXPECT_LE(pictures.cachedBytes(), BoardPdfPictures::cacheBytes);

    // A file that is no PDF inside is tried once and stays without picture.
    writeFile(QStringLiteral("Research/broken.pdf"), "%PDF-1.4 truncated");
    EXPECT_TRUE(pictures.picture(projectFolder, QStringLiteral("Research/broken.pdf")).isNull());
    // A failed render is announced as well, which brings the count from 1 to 2. Without that
    // signal this wait would time out.
    ASSERT_TRUE(waitUntil([&] { return ready.count() == 2; }, 10000));
    // Asking again must not start another attempt: the failure is remembered, and the count stays
    // at 2 after the wait.
    EXPECT_TRUE(pictures.picture(projectFolder, QStringLiteral("Research/broken.pdf")).isNull());
    spin(100);
    EXPECT_EQ(ready.count(), 2);
}

TEST_F(BoardPdfPicturesTest, TheCacheStaysWithinItsBound)
{
    BoardPdfPictures pictures;
    ReadyCount ready(pictures);
    // About 4 MB a picture: fourteen of them do not all fit.
    for (int i = 0; i < 14; ++i) {
        // A square page fills both sides up to the longer-side limit, which gives the largest
        // picture a page can have and fills the cache fastest.
        writePdf(QStringLiteral("Research/p%1.pdf").arg(i), QSizeF(600, 600));
        pictures.picture(projectFolder, QStringLiteral("Research/p%1.pdf").arg(i));
    }
    // Each picture is announced once it is done, even if the cache has to drop pictures to keep
    // its bound, so all fourteen signals are expected.
    ASSERT_TRUE(waitUntil([&] { return ready.count() == 14; }, 30000));
    EXPECT_LE(pictures.cachedBytes(), BoardPdfPictures::cacheBytes);
    // The lower limit shows that making room drops some pictures and does not empty the cache.
    EXPECT_GT(pictures.cachedBytes(), BoardPdfPictures::cacheBytes / 2);
}

TEST_F(BoardPdfPicturesTest, APdfGoesOnABoardAsAPictureOfItsFirstPage)
{
    const BinderItem draft = folder(QStringLiteral("Draft"));
    open({draft});
    BoardEditing &editing = ProjectBoardSession::of(*model).editing();
    writePdf(QStringLiteral("in/letter.pdf"), QSizeF(612, 792));
    const std::optional<BoardItem> page =
        editing.addFileToBoard(projectFolder + QStringLiteral("/in/letter.pdf"), draft.id, 0, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->kind, BoardItem::Kind::Image);
    EXPECT_NEAR(page->height, 320, 0.01);
    // The height is brought to 320 and the width follows the page's proportions: 612 * 320 / 792
    // is about 247.3.
    EXPECT_NEAR(page->width, 612.0 * 320 / 792, 0.01);
    // The board item refers to a path under Research/Freeform, not to the place the file was added
    // from.
    EXPECT_EQ(page->fileName, QStringLiteral("Research/Freeform/letter.pdf"));

    // A file that only claims to be a PDF is a file object.
    writeFile(QStringLiteral("in/broken.pdf"), "%PDF-1.4 nothing more");
    const std::optional<BoardItem> file =
        editing.addFileToBoard(projectFolder + QStringLiteral("/in/broken.pdf"), draft.id, 0, 0);
    ASSERT_TRUE(file);
    // The name ends in .pdf but no first page can be drawn, so the item falls back to a file
    // object labelled with the file name.
    EXPECT_EQ(file->kind, BoardItem::Kind::File);
    EXPECT_EQ(file->text, QStringLiteral("broken.pdf"));
}
