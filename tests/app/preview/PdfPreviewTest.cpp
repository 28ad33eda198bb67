/*
 * Checks the preview's PDF handling from text search up to the window, using A5 files drawn here
 * so that words, page numbers and positions are known beforehand. Real pages go to PdfText and
 * PdfPagesView, where page numbers count from zero and positions are page points. PdfRenderState
 * and PdfPreviewWindow are given a Producer, which answers before its call returns, so those tests
 * read the result straight after a render.
 */
#include "support/PreviewTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/pdf/views/PdfPagesView.h"
#include "app/pdf/views/PdfRenderState.h"
#include "app/pdf/views/PdfText.h"
#include "app/pdf/views/PdfViews.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// A PDF of `pages` pages, each with a heading line and a few lines of text;
// the text of page n names n.
QString writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    // Painter and page points coincide.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The painter starts the first page as it is made, so size, resolution and margins have to be
    // set before it.
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        // Page 1 exists once the painter is active. Calling newPage() in the first round too would
        // put a blank page in front and shift the page numbers.
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(40, 60), QStringLiteral("Chapter %1").arg(page));
        painter.drawText(QPointF(40, 90), QStringLiteral("The ferry left the quay at dawn, page %1.").arg(page));
        painter.drawText(QPointF(40, 110), QStringLiteral("The island was smaller than the map"));
        painter.drawText(QPointF(40, 130), QStringLiteral("had promised it would be."));
    }
    painter.end();
    return path;
}

TEST(PdfPreviewTest, TheIndexFindsTheFirstMatchIgnoringCaseAndLineBreaks)
{
    previewApplication();
    QTemporaryDir temp;
    const QString pdf = writePdf(temp.filePath(u"book.pdf"_qs), 3);
    const QStringList pages = PdfText::pageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages.at(1).contains(u"page 2"_qs));
    const PdfText::Index index(pages);
    const auto chapter = index.find(u"CHAPTER"_qs);
    ASSERT_TRUE(chapter.has_value());
    // Each page has a Chapter line, and the first page wins. The offsets apply to the page text as
    // extracted, so mid() gives back the original capital and small letters.
    EXPECT_EQ(chapter->page, 0);
    EXPECT_EQ(pages.at(0).mid(chapter->index, chapter->length), u"Chapter"_qs);
    const auto second = index.find(u"dawn, page 2"_qs);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->page, 1);
    // A passage wrapped over two lines in the PDF is found as one.
    const auto wrapped = index.find(u"smaller than the map had promised"_qs);
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(wrapped->page, 0);
    EXPECT_FALSE(index.find(u"not in the book"_qs).has_value());
    EXPECT_FALSE(index.find(u"   "_qs).has_value());
    // Three characters are too few to look up and four are enough.
    EXPECT_FALSE(PdfText::followsCaretText(u"abc"_qs));
    EXPECT_TRUE(PdfText::followsCaretText(u"Chap"_qs));
    EXPECT_TRUE(PdfText::pageTexts(temp.filePath(u"missing.pdf"_qs)).isEmpty());

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    const QList<QPolygonF> bounds = PdfText::matchBounds(document, *second);
    ASSERT_FALSE(bounds.isEmpty());
    // The line was drawn with its baseline at 90, so its middle is near 87. The tolerance of 8
    // admits 79 to 95 and shuts out the neighbouring lines at 60 and 110.
    EXPECT_NEAR(bounds.first().boundingRect().center().y(), 87, 8);
}

TEST(PdfPreviewTest, ADoubleClickFindsTheWordAndItsLineAndNothingInTheMargin)
{
    previewApplication();
    QTemporaryDir temp;
    QPdfDocument document;
    ASSERT_EQ(document.load(writePdf(temp.filePath(u"book.pdf"_qs), 1)), QPdfDocument::Error::None);
    const PdfText::WordAndLine found = PdfText::wordAndLineAt(document, 0, QPointF(70, 86));
    EXPECT_EQ(found.word, u"ferry"_qs);
    EXPECT_EQ(found.line, u"The ferry left the quay at dawn, page 1."_qs);
    // An A5 page is about 420 by 595 points, so this point is on the page but far below the last
    // line at 130.
    const PdfText::WordAndLine margin = PdfText::wordAndLineAt(document, 0, QPointF(380, 500));
    EXPECT_TRUE(margin.word.isEmpty());
    EXPECT_TRUE(margin.line.isEmpty());
    EXPECT_TRUE(PdfText::wordAndLineAt(document, 5, QPointF(70, 86)).line.isEmpty());
}

TEST(PdfPreviewTest, ThePagesFollowTheEditorsCaretAndReportADoubleClick)
{
    previewApplication();
    QTemporaryDir temp;
    const QString pdf = writePdf(temp.filePath(u"book.pdf"_qs), 6);
    PdfPagesView view;
    view.resize(420, 500);
    view.show();
    view.setFile(pdf);
    ASSERT_TRUE(view.hasDocument());
    ASSERT_TRUE(waitFor([&] { return view.isIndexReady(); }));
    // Short texts are not followed; a match is shown selected and in view.
    NotificationBus::instance().post(NotificationBus::Name::EditorCaretMoved,
                                     QVariantMap{{u"docID"_qs, u"x"_qs}, {u"text"_qs, u"dawn"_qs}});
    ASSERT_TRUE(view.selection().has_value());
    EXPECT_EQ(view.selection()->page, 0);
    NotificationBus::instance().post(NotificationBus::Name::EditorCaretMoved,
                                     QVariantMap{{u"text"_qs, u"PAGE 5."_qs}});
    ASSERT_TRUE(view.selection().has_value());
    EXPECT_EQ(view.selection()->page, 4);
    EXPECT_EQ(view.pageAt(QPointF(100, 200)), 4);
    // The search starts at the first page again, not at the page in view: ferr is on all six
    // pages, and the selection goes from index 4 back to 0.
    NotificationBus::instance().post(NotificationBus::Name::EditorCaretMoved, QVariantMap{{u"text"_qs, u"ferr"_qs}});
    EXPECT_EQ(view.selection()->page, 0) << "the first match wins";
    NotificationBus::instance().post(NotificationBus::Name::EditorCaretMoved, QVariantMap{{u"text"_qs, u"fer"_qs}});
    EXPECT_EQ(view.selection()->page, 0);

    QString word;
    QString line;
    view.setOnDoubleClick([&](const QString &w, const QString &l) {
        word = w;
        line = l;
    });
    const int page = view.selection()->page;
    // The view scales and scrolls the page, so the page point that hits ferry is converted before
    // the click. The click goes to the viewport, the child widget that receives a scroll area's
    // mouse events.
    const QPointF point = view.toViewportPoint(page, QPointF(70, 86));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point.toPoint());
    EXPECT_EQ(word, u"ferry"_qs);
    EXPECT_TRUE(line.startsWith(u"The ferry left"_qs));

    // The same file keeps its document; another one replaces it.
    QPdfDocument *shown = view.document();
    view.setFile(pdf);
    EXPECT_EQ(view.document(), shown);
    view.setFile(std::nullopt);
    EXPECT_FALSE(view.hasDocument());
}

TEST(PdfPreviewTest, PagesFillTheWidthOneBelowTheOther)
{
    const QList<QRectF> rects = PdfPagesView::layoutPages({QSizeF(100, 200), QSizeF(200, 100)}, 224);
    ASSERT_EQ(rects.size(), 2);
    // 224 less 12 on either side leaves 200. The first page is scaled by 2 to 200 by 400; the
    // second keeps its size and starts at 12 + 400 + 10 = 422, ten being the gap between pages.
    EXPECT_EQ(rects.at(0), QRectF(12, 12, 200, 400));
    EXPECT_EQ(rects.at(1), QRectF(12, 422, 200, 100));
}

// A producer that hands out files the test makes, or fails.
struct Producer {
    QTemporaryDir folder;
    int calls = 0;
    std::optional<QString> failWith;
    bool sameFile = false;
    QString last;

    // The lambda holds this, so the Producer has to outlive the state or window that renders with
    // it.
    PdfRenderState::Produce produce()
    {
        return [this](QObject *, PdfRenderState::Done done) {
            ++calls;
            if (failWith) {
                done(PreviewRoutes::Outcome::failed(*failWith));
                return;
            }
            // With sameFile the last path is handed out again, but if there is none yet a file is
            // made all the same. The QFile closes at the end of this block, before done() learns
            // the path.
            if (!sameFile || last.isEmpty()) {
                last = folder.filePath(QStringLiteral("render-%1.pdf").arg(calls));
                QFile file(last);
                file.open(QIODevice::WriteOnly);
                file.write("%PDF-1.4");
            }
            done(PreviewRoutes::Outcome::succeeded(last));
        };
    }
};

TEST(PdfPreviewTest, AViewOwnsItsPdfFilesAndKeepsTheLastGoodOneOnFailure)
{
    previewApplication();
    Producer producer;
    QTemporaryDir saved;
    QString first;
    {
        PdfRenderState state(producer.produce());
        state.setContentHash(1);
        state.render();
        ASSERT_TRUE(state.pdfPath().has_value());
        first = *state.pdfPath();
        EXPECT_FALSE(state.isStale());
        state.setContentHash(2);
        // Staleness sets the current content hash against the one last rendered, so a changed hash
        // is enough to raise it until the next good render.
        EXPECT_TRUE(state.isStale());
        state.render();
        EXPECT_FALSE(QFile::exists(first)) << "a new file replaces the old one";
        const QString second = *state.pdfPath();
        EXPECT_FALSE(state.isStale());

        producer.failWith = u"The PDF engine (xelatex) exited with status 43."_qs;
        state.render();
        EXPECT_EQ(state.errorText(), producer.failWith);
        EXPECT_EQ(state.pdfPath(), second);
        EXPECT_TRUE(state.saveTo(saved.filePath(u"copy.pdf"_qs)));
        EXPECT_TRUE(QFile::exists(saved.filePath(u"copy.pdf"_qs)));

        producer.failWith.reset();
        producer.sameFile = true;
        producer.last = second;
        // The producer returns the path the state already holds. Deleting the old file after each
        // success without comparing paths would delete the new one too.
        state.render();
        EXPECT_TRUE(QFile::exists(second)) << "the same file is kept";
        first = second;
    }
    // Leaving the inner scope destroyed the state while the Producer's folder still exists, so it
    // is the state that removed the file.
    EXPECT_FALSE(QFile::exists(first)) << "the view's last file goes with it";
    EXPECT_EQ(PdfRenderState::proposedFileName(u"Part 1/2"_qs), u"Part 1-2.pdf"_qs);
}

TEST(PdfPreviewTest, ThePdfWindowOpensOncePerHostAndAgainAfterItIsClosed)
{
    previewApplication();
    Producer producer;
    QWidget host;
    host.show();
    PdfPreviewWindow *window = PdfPreviewWindow::openWindow(&host, u"Storm Light"_qs, 7, producer.produce(), {});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"PDF Preview — Storm Light"_qs);
    EXPECT_EQ(producer.calls, 1);
    EXPECT_TRUE(window->saveButton()->isEnabled());
    EXPECT_FALSE(window->staleLabel()->isVisible());
    EXPECT_EQ(PdfPreviewWindow::openWindow(&host, u"Other"_qs, 8, producer.produce(), {}), window);
    EXPECT_EQ(producer.calls, 1) << "an open window is only brought forward";

    QString target;
    window->setSaveChooser([&](const QString &proposed) {
        target = proposed;
        return producer.folder.filePath(u"saved.pdf"_qs);
    });
    window->savePDF();
    EXPECT_EQ(target, u"Storm Light.pdf"_qs);
    EXPECT_TRUE(QFile::exists(producer.folder.filePath(u"saved.pdf"_qs)));

    const QString shown = *window->state().pdfPath();
    window->close();
    // Closing only schedules the window's deletion, and no event loop runs here to carry it out,
    // so the deferred deletes are sent by hand. The window pointer dangles afterwards, which is
    // why the path was copied first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PdfPreviewWindow::windowFor(&host), nullptr);
    EXPECT_FALSE(QFile::exists(shown));
    PdfPreviewWindow *again = PdfPreviewWindow::openWindow(&host, u"Storm Light"_qs, 7, producer.produce(), {});
    EXPECT_EQ(producer.calls, 2);
    again->close();
}

} // namespace
