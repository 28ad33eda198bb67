#include "app/model/media/PdfFirstPage.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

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

// A PDF whose page tree lists itself as its own page: the PDF library
// walks it for ever.
QByteArray selfListingPdf()
{
    const QList<QByteArray> objects{
        "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n",
        "2 0 obj\n<< /Type /Pages /Kids [2 0 R] /Count 1 >>\nendobj\n",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (const QByteArray &object : objects) {
        offsets.append(pdf.size());
        pdf += object;
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 3\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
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

TEST(PdfFirstPageTest, APdfThatNeverFinishesIsGivenUpAndTheNextOneIsDrawn)
{
    QTemporaryDir dir;
    const QString hostile = writePdfTestFile(dir, QStringLiteral("loop.pdf"), selfListingPdf());
    const QString good = writePdfTestFile(dir, QStringLiteral("good.pdf"), a4PdfWithSquare());
    PdfFirstPage::setTimeLimit(3000);
    EXPECT_TRUE(PdfFirstPage::renderFitting(hostile, 200).isNull());
    EXPECT_TRUE(PdfFirstPage::pageSize(hostile).isEmpty());
    EXPECT_TRUE(PdfFirstPage::render(selfListingPdf(), 200, 16).isNull());
    PdfFirstPage::setTimeLimit(PdfFirstPage::defaultTimeLimitMs);
    // Nothing waits behind it.
    EXPECT_FALSE(PdfFirstPage::renderFitting(good, 200).isNull());
    // Workers that ended, drawn or given up, are forgotten: their process
    // numbers soon belong to other processes, which quitting would end.
    EXPECT_EQ(PdfFirstPage::runningWorkers(), 0);
}

// A worker the machine holds back (here stopped outright, as a machine
// short of processors or of memory stops it for a while) past its limit on
// the wall clock is no PDF that never finishes: it draws once let run.
TEST(PdfFirstPageTest, AWorkerHeldBackPastItsLimitStillDraws)
{
    QTemporaryDir dir;
    const QString good = writePdfTestFile(dir, QStringLiteral("good.pdf"), a4PdfWithSquare());
    PdfFirstPage::setTimeLimit(1000);
    std::atomic<pid_t> drawingThread{0};
    std::atomic<bool> done{false};
    QImage drawn;
    std::thread drawing([&] {
        drawingThread = pid_t(::syscall(SYS_gettid));
        drawn = PdfFirstPage::renderFitting(good, 200);
        done = true;
    });
    // The worker is the drawing thread's child: stopped as soon as it runs
    // the worker program.
    const auto runsTheWorker = [](qint64 pid) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return command.open(QIODevice::ReadOnly) && command.readAll().contains("velto-pdf-page");
    };
    pid_t worker = 0;
    while (worker == 0 && !done) {
        if (const pid_t thread = drawingThread.load()) {
            QFile children(QStringLiteral("/proc/self/task/%1/children").arg(thread));
            if (children.open(QIODevice::ReadOnly))
                if (const qint64 child = children.readAll().trimmed().split(' ').value(0).toLongLong();
                    child > 0 && runsTheWorker(child))
                    worker = pid_t(child);
        }
    }
    // Held past its limit on the wall clock, having run next to nothing (a
    // worker that ended before it was seen was not held back).
    if (worker != 0 && ::kill(worker, SIGSTOP) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(worker, SIGCONT);
    }
    drawing.join();
    PdfFirstPage::setTimeLimit(PdfFirstPage::defaultTimeLimitMs);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(QColor(drawn.pixel(10, 10)), QColor(Qt::black));
}

TEST(PdfFirstPageTest, QuittingEndsADrawingThatWouldNeverFinish)
{
    QTemporaryDir dir;
    const QString hostile = writePdfTestFile(dir, QStringLiteral("loop.pdf"), selfListingPdf());
    // Without the quit, the drawing would wait an hour.
    PdfFirstPage::setTimeLimit(3600 * 1000);
    std::atomic<bool> done{false};
    std::thread drawing([&] {
        (void)PdfFirstPage::renderFitting(hostile, 200);
        done = true;
    });
    QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    drawing.join();
    EXPECT_TRUE(done);
    // After the quit, nothing new starts.
    EXPECT_TRUE(PdfFirstPage::render(a4PdfWithSquare(), 100, 16).isNull());
    PdfFirstPage::setTimeLimit(PdfFirstPage::defaultTimeLimitMs);
    PdfFirstPage::resume();
}
