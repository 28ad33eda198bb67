#include "app/model/media/PdfFirstPage.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;

namespace {

// An A4 portrait page with a black square in its top left quarter and
// nothing painted elsewhere, so the rest shows the background.
QByteArray a4PdfWithSquare()
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 200, 200), Qt::black);
        writer.newPage();
        painter.fillRect(QRect(0, 0, 500, 500), Qt::red);
    }
    return bytes;
}

QString writePdfTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

TEST(PdfFirstPageTest, IsPdfGoesByTheExtensionInAnyCase)
{
    EXPECT_TRUE(PdfFirstPage::isPdf(QStringLiteral("/a/figure.pdf")));
    EXPECT_TRUE(PdfFirstPage::isPdf(QStringLiteral("Figure.PDF")));
    EXPECT_FALSE(PdfFirstPage::isPdf(QStringLiteral("figure.pdf.png")));
    EXPECT_FALSE(PdfFirstPage::isPdf(QStringLiteral("pdf")));
    EXPECT_FALSE(PdfFirstPage::isPdf(QString()));
}

TEST(PdfFirstPageTest, FirstPageIsDrawnOnWhiteAtTheAskedSize)
{
    QTemporaryDir dir;
    const QString path = writePdfTestFile(dir, QStringLiteral("page.pdf"), a4PdfWithSquare());

    const QSizeF points = PdfFirstPage::pageSize(path);
    EXPECT_NEAR(points.width(), 595.0, 1.5);
    EXPECT_NEAR(points.height(), 842.0, 1.5);

    // Portrait: the height is the longer side.
    const QImage fitted = PdfFirstPage::renderFitting(path, 400);
    ASSERT_FALSE(fitted.isNull());
    EXPECT_EQ(fitted.height(), 400);
    EXPECT_NEAR(fitted.width(), 400 * 595 / 842, 1);
    // The square of the first page, not the red of the second, and white
    // where the page paints nothing.
    EXPECT_EQ(QColor(fitted.pixel(10, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(fitted.pixel(fitted.width() - 5, fitted.height() - 5)), QColor(Qt::white));

    const QImage wide = PdfFirstPage::render(a4PdfWithSquare(), 300, 16);
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.width(), 300);
    EXPECT_NEAR(wide.height(), 300 * 842 / 595, 1);
}

TEST(PdfFirstPageTest, MemoryCapShrinksThePictureKeepingItsProportions)
{
    const QImage capped = PdfFirstPage::render(a4PdfWithSquare(), 4000, 1);
    ASSERT_FALSE(capped.isNull());
    EXPECT_LE(qint64(capped.width()) * capped.height() * 4, 1024 * 1024);
    EXPECT_GT(capped.width(), 300);
    EXPECT_NEAR(double(capped.height()) / capped.width(), 842.0 / 595.0, 0.02);
    EXPECT_TRUE(PdfFirstPage::render(a4PdfWithSquare(), 0, 16).isNull());
    EXPECT_TRUE(PdfFirstPage::render(a4PdfWithSquare(), 100, 0).isNull());
}

TEST(PdfFirstPageTest, BrokenOrUnsuitableSourcesGiveNothing)
{
    QTemporaryDir dir;
    const QByteArray good = a4PdfWithSquare();
    const QList<QByteArray> broken = {
        QByteArray(),
        QByteArray("not a pdf at all"),
        QByteArray("%PDF-1.4\n%garbage that never becomes a document\n"),
        good.left(good.size() / 3),
        QByteArray("%PDF-1.7\n") + QByteArray(5000, '\xff'),
    };
    for (int i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(PdfFirstPage::render(broken[i], 200, 16).isNull());
        const QString path = writePdfTestFile(dir, QStringLiteral("broken%1.pdf").arg(i), broken[i]);
        EXPECT_TRUE(PdfFirstPage::renderFitting(path, 200).isNull());
        EXPECT_TRUE(PdfFirstPage::pageSize(path).isEmpty());
    }

    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {fifo, dir.path(), dir.filePath(QStringLiteral("missing.pdf")),
                                QStringLiteral("/dev/zero"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(PdfFirstPage::renderFitting(path, 200).isNull());
        EXPECT_TRUE(PdfFirstPage::pageSize(path).isEmpty());
    }
}
