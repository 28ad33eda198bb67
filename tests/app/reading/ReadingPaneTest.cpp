// The reading pane on the offscreen platform: a research PDF beside the
// editor with its citation key matched from the bibliography, find with its
// counter and wrap-around, and citations posted to the main editor's
// document.

#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/app/reading/support/PdfFixtures.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/pdf/reader/PdfDocumentSession.h"
#include "app/reading/research/MissingFileNote.h"
#include "app/reading/research/ResearchFileViewer.h"
#include "app/reading/view/PdfReadingView.h"
#include "app/reading/view/ReadingPane.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace velto::testing {
namespace {

// Each test starts from a small project written to disk: a draft chapter, a bibliography with one
// entry, and a two-page research PDF. The tests lean on the exact wording of these files, so a
// changed sentence or title here changes the counts, keys and selected text they expect.
class ReadingPaneTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/chapter.md"), "Text.\n");
        // The title is the same as that of the research entry below. The citation test gives the
        // pane no key, so this shared title is what leads it to marlow2019.
        writeFile(QStringLiteral("Bibliography/refs.bib"),
                  "@book{marlow2019,\n  author = {Marlow, Edith},\n  title = {Weather Along Northern Coasts},\n"
                  "  year = {2019}\n}\n");
        // "coast" stands twice on the first page and once on the second, which gives the three
        // matches the find test steps through. "glacier" stands nowhere.
        writeFile(QStringLiteral("Research/weather.pdf"),
                  textPdf({{QStringLiteral("Storms reach the coast in autumn."),
                            QStringLiteral("The coast road floods.")},
                           {QStringLiteral("Fog lies on the coast in spring.")}}));
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("Draft/chapter.md"));
        BinderItem bibliography = folder(QStringLiteral("Bibliography"),
                                         {document(QStringLiteral("refs"), QStringLiteral("Bibliography/refs.bib"))});
        bibliography.includeInCompile = false;
        paper = resource(QStringLiteral("Weather Along Northern Coasts"), QStringLiteral("Research/weather.pdf"));
        BinderItem research = folder(QStringLiteral("Research"), {paper});
        research.includeInCompile = false;
        // Opened last, so the chapter, bibliography and PDF are already on disk when the project
        // first looks for them.
        open({folder(QStringLiteral("Draft"), {chapter}), research, bibliography});
    }
    // Kept as members because the tests open the pane by paper.id and compare the posted document
    // with chapter.id.
    BinderItem chapter, paper;
};

// Follows one pane from loading through find to citing. The steps build on each other: the counter
// must stand at 1/3 before stepping, and nothing may be selected when the buttons are checked.
TEST_F(ReadingPaneTest, FindsWrapsAndCitesIntoTheMainDocument)
{
    ReadingPane::Options options;
    // The pane shows the paper, but a citation belongs in the chapter. This id is what the posted
    // docID is compared with further down.
    options.targetDocument = chapter.id;
    ReadingPane pane(*model, paper.id, options);
    pane.resize(700, 600);
    pane.show();
    ProjectBibliography::of(*model).scheduleReload();
    // The document loads in the background, so session() may still be null on early passes and is
    // tested before its state is read. An ASSERT stops the test here, since later lines use the
    // loaded document.
    ASSERT_TRUE(waitUntil([&] { return pane.session() && pane.session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    EXPECT_EQ(pane.content(), ReadingPane::Content::pdf);
    ASSERT_TRUE(waitUntil([&] { return pane.citationKey() == QStringLiteral("marlow2019"); }, 10000));

    // A word without matches goes first: the counter has to show 0/0, not stay blank, and the
    // later 1/3 must then come from the new search.
    pane.findField()->setText(QStringLiteral("glacier"));
    EXPECT_TRUE(waitUntil([&] { return pane.matchCounter()->text() == QStringLiteral("0/0"); }, 10000));
    pane.findField()->setText(QStringLiteral("coast"));
    ASSERT_TRUE(waitUntil([&] { return pane.matchCounter()->text() == QStringLiteral("1/3"); }, 10000));
    // Stepping updates the counter at once, so no wait is needed: 1/3 becomes 2/3, then 3/3.
    pane.stepMatch(+1);
    pane.stepMatch(+1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("3/3"));
    pane.stepMatch(+1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("1/3")); // wraps around
    pane.stepMatch(-1);
    EXPECT_EQ(pane.matchCounter()->text(), QStringLiteral("3/3"));

    // Nothing selected: Quote and highlighting wait; Cite writes the key.
    EXPECT_FALSE(pane.quoteButton()->isEnabled());
    EXPECT_FALSE(pane.highlightButton()->isEnabled());
    QVariantMap posted;
    // The bus is shared by the whole process, so the connection is cut right after cite(). The
    // lambda holds a reference to the local map, which must not be written to once the test has
    // ended.
    const QMetaObject::Connection watch = QObject::connect(
        &NotificationBus::instance(), &NotificationBus::insertText, &pane,
        [&](const QVariant &object) { posted = object.toMap(); });
    pane.cite(QStringLiteral("marlow2019"));
    QObject::disconnect(watch);
    EXPECT_EQ(posted.value(QStringLiteral("text")).toString(), QStringLiteral("[@marlow2019]"));
    // QUuid prints lower-case digits, while the notification carries the id in upper case without
    // braces, hence the conversion before comparing.
    EXPECT_EQ(posted.value(QStringLiteral("docID")).toString(),
              chapter.id.toString(QUuid::WithoutBraces).toUpper());

    // Pictures are saved only when the variable names a folder; nothing is checked on them, so an
    // ordinary run skips this block.
    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty()) {
        pane.grab().save(shots + QStringLiteral("/reading-light.png"));
        pane.setPalette(darkPalette());
        // Lets the events caused by the palette change run before the second picture is taken.
        QCoreApplication::processEvents();
        pane.grab().save(shots + QStringLiteral("/reading-dark.png"));
    }
}

// Covers a drag that is over before the page's text has arrived. The pane has to remember where
// the drag went and make the selection once the text is there.
TEST_F(ReadingPaneTest, TheFirstDragOverAPdfJustOpenedSelects)
{
    // Not on screen until the document is ready, so no page text has been
    // asked for when the drag begins.
    ReadingPane pane(*model, paper.id, {});
    pane.resize(700, 600);
    ASSERT_TRUE(waitUntil([&] { return pane.session() && pane.session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    pane.show();
    // Guards the premise: were the text already loaded, the drag would select at once and the late
    // path would go untested.
    ASSERT_FALSE(pane.session()->hasPageText(0));
    QWidget *viewport = pane.pdfView()->viewport();
    const QPoint start(10, 10);
    const QPoint end(viewport->width() - 10, viewport->height() - 10);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (const QPoint &at : {(start + end) / 2, end}) {
        // A drag reports no button as newly changed but the left one as held, so the move event is
        // built by hand with both values.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    // The text arrives after the pointer let go; the selection follows it.
    ASSERT_TRUE(waitUntil([&] { return pane.pdfView()->hasSelection(); }, 10000));
    // The drag runs across almost the whole viewport and takes in more than one line, so the test
    // looks for the first sentence within the selection instead of comparing all of it.
    EXPECT_TRUE(pane.pdfView()->selectedText().contains(QStringLiteral("Storms reach the coast")));
    EXPECT_TRUE(pane.highlightButton()->isEnabled());
}

// Takes the file away under an open pane and brings it back. Nothing tells the pane about either
// move except locateFile(), so the missing state has to come from its own watching.
TEST_F(ReadingPaneTest, APdfMovedAwayShowsItMissingAndIsFoundAgain)
{
    ReadingPane pane(*model, paper.id, {});
    pane.resize(700, 600);
    pane.show();
    ASSERT_TRUE(waitUntil([&] { return pane.session() && pane.session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    ASSERT_EQ(pane.content(), ReadingPane::Content::pdf);
    bool reported = false;
    // Connected before the file is moved, so the signal cannot be missed.
    QObject::connect(&pane, &ReadingPane::fileMissing, &pane, [&] { reported = true; });
    // Moved away in the file manager while shown.
    const QString inPlace = QDir(projectFolder).filePath(QStringLiteral("Research/weather.pdf"));
    const QString elsewhere = temp.filePath(QStringLiteral("weather-moved.pdf"));
    ASSERT_TRUE(QFile::exists(inPlace)) << inPlace.toStdString();
    ASSERT_TRUE(QFile::rename(inPlace, elsewhere));
    ASSERT_TRUE(waitUntil([&] { return pane.content() == ReadingPane::Content::missing; }, 10000));
    EXPECT_TRUE(reported);
    // None of the PDF's tools stay, only the way to find the file again.
    EXPECT_FALSE(pane.findField()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.highlightButton()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.citeButton()->isVisibleTo(&pane));
    // The button is looked up by its object name, which makes "locateFile" a name that must be
    // kept when the note is changed.
    EXPECT_NE(pane.missingNote()->findChild<QPushButton *>(QStringLiteral("locateFile")), nullptr);
    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty())
        pane.grab().save(shots + QStringLiteral("/reading-missing.png"));
    // "Locate File…" copies the chosen file back where the entry expects it.
    pane.missingNote()->setFileChooser([&](const QString &) { return elsewhere; });
    // The replaced chooser answers with the moved file, so no dialog opens. The copy is finished
    // when the call returns, which is why the file is checked without waiting, while loading it
    // again is waited for.
    pane.missingNote()->locateFile();
    EXPECT_TRUE(QFile::exists(inPlace));
    ASSERT_TRUE(waitUntil([&] { return pane.session() && pane.session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    EXPECT_EQ(pane.content(), ReadingPane::Content::pdf);
    EXPECT_TRUE(pane.findField()->isVisibleTo(&pane));
}

// The same journey one level up, where the viewer wraps the pane and has a missing state and a
// locate step of its own.
TEST_F(ReadingPaneTest, TheResearchViewerFollowsItsFileAwayAndBack)
{
    ResearchFileViewer viewer(*model, paper.id);
    viewer.resize(700, 600);
    viewer.show();
    ASSERT_EQ(viewer.state(), ResearchFileViewer::State::viewer);
    ReadingPane *pane = viewer.readingPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pane->session() && pane->session()->state() == PdfDocumentSession::State::ready; },
                          20000));
    const QString inPlace = QDir(projectFolder).filePath(QStringLiteral("Research/weather.pdf"));
    const QString elsewhere = temp.filePath(QStringLiteral("weather-elsewhere.pdf"));
    ASSERT_TRUE(QFile::rename(inPlace, elsewhere));
    // The whole viewer turns to the missing state: no file bar for a file
    // that is not there.
    ASSERT_TRUE(waitUntil([&] { return viewer.state() == ResearchFileViewer::State::missing; }, 10000));
    viewer.setFileChooser([&](const QString &) { return elsewhere; });
    viewer.locateFile();
    EXPECT_EQ(viewer.state(), ResearchFileViewer::State::viewer);
    // The viewer must keep its pane while the file is gone. The pointer taken at the start is used
    // again in the next line and would dangle if a new pane had replaced it.
    ASSERT_EQ(viewer.readingPane(), pane);
    EXPECT_TRUE(waitUntil([&] { return pane->content() == ReadingPane::Content::pdf; }, 20000));
    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty())
        viewer.grab().save(shots + QStringLiteral("/research-viewer-back.png"));
}

} // namespace
} // namespace velto::testing
