/*
 * Drives the preview pane, the separate preview window and the help window through their controls,
 * then reads back labels, visibility and page content. The fixture opens a small project, and
 * make() builds a pane on it whose render and PDF runners are lambdas, so a page appears without
 * pandoc. The two formula tests clear the render runner to use the real tools and are skipped
 * where these are not installed. Changes reach the widgets through the event loop, so the tests
 * process events or wait before they look.
 */
#include "support/PreviewTestSupport.h"

#include "app/editor/math/MathWorker.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/preview/HelpPage.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/preview/HelpWindow.h"
#include "app/preview/PreviewControlBar.h"
#include "app/preview/PreviewPane.h"
#include "app/preview/PreviewWindow.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/PreviewWebView.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

// Holds a project with one chapter and one bibliography, and at most one pane at a time. Tests
// reach the documents through the ids of chapter and bib.
class PreviewPaneTest : public CompileFixture {
protected:
    void SetUp() override
    {
        previewApplication();
        CompileFixture::SetUp();
        chapter = doc(u"Arrival"_qs, u"The ferry left the quay."_qs);
        bib = doc(u"references"_qs);
        // The name matches the file written on the next line, and both are in place before the
        // project is opened.
        bib.fileName = u"Bibliography/references.bib"_qs;
        writeBytes(projectFolder + u"/Bibliography/references.bib"_qs, "@book{a, title={A}}");
        open({folder(u"Draft"_qs, {chapter}), folder(u"Bibliography"_qs, {bib})});
    }
    void TearDown() override
    {
        // The pane was built on *model and prefs, so it has to go before the base fixture takes
        // its project down.
        pane.reset();
        CompileFixture::TearDown();
    }

    // Replaces the pane of an earlier call, so a reference returned before is dead afterwards.
    // Without onClose the pane has no close button.
    PreviewPane &make(std::function<void()> onClose = {})
    {
        pane = std::make_unique<PreviewPane>(*model, prefs, std::move(onClose),
                                             [this](const QString &word, const QString &context) {
                                                 revealed.append({word, context});
                                             });
        // The tools are stated here instead of being looked up, so the controls do not depend on
        // what the machine has installed.
        pane->state().setTools(PreviewTools{true, false, false, {u"xelatex"_qs}});
        pane->state().setApplicationActive([] { return true; });
        // The page is the plan's markdown inside a paragraph, so a test can find the document's
        // own words in it. The lambda reads failing on each run, which lets a test turn failure on
        // after the pane is built. The message contains angle brackets and an ampersand to show
        // whether it is escaped on the way to the page.
        pane->state().setRunner([this](const PreviewRender::Plan &plan, PandocService::LocalToolRun &) {
            if (failing)
                return PreviewRender::Result{PreviewRoutes::Outcome::failed(u"pandoc: <failed> & stopped"_qs), false};
            return PreviewRender::Result{PreviewRoutes::Outcome::succeeded(u"<p>"_qs + plan.markdown + u"</p>"_qs),
                                         false};
        });
        // Typesetting fails in each of these tests, so what they check in PDF mode is the controls
        // and the view, not a finished file.
        pane->state().setPdfRunner([](const PreviewPdf::Plan &, PandocService::LocalToolRun &) {
            return PreviewPdf::Result{PreviewRoutes::Outcome::failed(u"No PDF engine in the tests."_qs), false};
        });
        pane->resize(560, 600);
        pane->show();
        QCoreApplication::processEvents();
        return *pane;
    }

    BinderItem chapter;
    BinderItem bib;
    std::unique_ptr<PreviewPane> pane;
    QList<std::pair<QString, QString>> revealed;
    bool failing = false;
};

TEST_F(PreviewPaneTest, TheHeaderOffersThePdfButtonsOnlyWhenPdfPreviewIsOnAndFits)
{
    PreviewPane &shown = make([] {});
    ASSERT_NE(shown.closeButton(), nullptr);
    shown.setDocument(chapter.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.titleLabel()->text(), u"Arrival"_qs);
    EXPECT_EQ(shown.formatLabel()->text(), u"HTML"_qs);
    EXPECT_FALSE(shown.pdfWindowButton()->isVisibleTo(&shown));
    EXPECT_FALSE(shown.controlBar()->modePicker()->isVisibleTo(&shown));
    EXPECT_EQ(shown.printButton()->toolTip(), u"Print the document"_qs);

    prefs.setBool(u"enablePdfPreview"_qs, true);
    // The second round handles what the first one queued, such as layout after buttons have been
    // shown or hidden.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.pdfWindowButton()->isVisibleTo(&shown));
    EXPECT_TRUE(shown.exportButton()->isVisibleTo(&shown));
    EXPECT_TRUE(shown.controlBar()->modePicker()->isVisibleTo(&shown));
    EXPECT_TRUE(shown.controlBar()->styleButton()->isVisibleTo(&shown));

    // Choosing typeset pages hides the style menu and shows the PDF.
    shown.controlBar()->printModeButton()->click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The label follows the chosen mode; it says PDF although the PDF runner fails.
    EXPECT_EQ(shown.formatLabel()->text(), u"PDF"_qs);
    EXPECT_FALSE(shown.controlBar()->styleButton()->isVisibleTo(&shown));
    EXPECT_NE(shown.inlinePdf(), nullptr);

    // A bibliography document never offers the PDF.
    shown.setDocument(bib.id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown.pdfWindowButton()->isVisibleTo(&shown));
    // Typeset pages are still the chosen mode here, yet the bibliography falls back to HTML.
    EXPECT_EQ(shown.formatLabel()->text(), u"HTML"_qs);
}

TEST_F(PreviewPaneTest, ZoomScopeAndEmptyNoticeFollowTheControls)
{
    PreviewPane &shown = make();
    EXPECT_EQ(shown.closeButton(), nullptr);
    EXPECT_TRUE(shown.emptyNotice()->isVisibleTo(&shown)) << "nothing chosen";
    PreviewControlBar &bar = *shown.controlBar();
    EXPECT_EQ(bar.zoomResetButton()->text(), u"100%"_qs);
    bar.zoomOutButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.zoomResetButton()->text(), u"90%"_qs);
    // The preference holds a factor, not a percentage: one step down from 100% is stored as 0.9.
    EXPECT_DOUBLE_EQ(prefs.doubleValue(u"previewZoom"_qs), 0.9);
    bar.zoomResetButton()->click();
    EXPECT_DOUBLE_EQ(prefs.doubleValue(u"previewZoom"_qs), 1.0);

    bar.manuscriptScopeButton()->click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The key ends in the project folder, so each project remembers its own scope. The whole
    // manuscript needs no chosen document, which is why the notice goes away.
    EXPECT_EQ(prefs.stringValue(u"previewScope@"_qs + projectFolder), u"manuscript"_qs);
    EXPECT_FALSE(shown.emptyNotice()->isVisibleTo(&shown));
    EXPECT_EQ(shown.printButton()->toolTip(), u"Print the manuscript"_qs);
    EXPECT_TRUE(bar.refreshButton()->isVisibleTo(&shown));
    EXPECT_FALSE(bar.quartoSwitch()->isVisibleTo(&shown)) << "Quarto is not installed here";
}

TEST_F(PreviewPaneTest, AFailedRenderShowsItsMessageOverTheLastGoodPage)
{
    PreviewPane &shown = make();
    // The checks below run scripts in the page, which the plain text view cannot do.
    if (!shown.webView()->usesWebEngine())
        GTEST_SKIP() << "QtWebEngine cannot start here";
    shown.setDocument(chapter.id);
    ASSERT_TRUE(waitFor([&] { return shown.state().publishedRenders() == 1; }));
    // A published render still has to be loaded by the web view, so the page itself is waited for
    // separately.
    ASSERT_TRUE(waitFor([&] {
        return evaluate(*shown.webView(), u"document.body ? document.body.textContent : ''"_qs)
            .toString()
            .contains(u"The ferry left the quay."_qs);
    }));
    failing = true;
    // The edit is what asks for a second render; setting the flag alone starts nothing.
    model->setDocumentText(u"The ferry left the quay. More."_qs, chapter.id);
    ASSERT_TRUE(waitFor([&] { return shown.state().errorText().has_value(); }));
    ASSERT_TRUE(waitFor([&] {
        return evaluate(*shown.webView(), u"(function () { var e = document.querySelector('pre.error');"
                                          " return e ? e.textContent : ''; })()"_qs)
                   .toString()
            == u"pandoc: <failed> & stopped"_qs;
    }));
    // The failed render brought no page of its own, so this sentence comes from the earlier one.
    // The text read from the element above is unescaped again, while the HTML checked below must
    // hold the escaped form.
    EXPECT_TRUE(evaluate(*shown.webView(), u"document.body.textContent"_qs)
                    .toString()
                    .contains(u"The ferry left the quay."_qs));
    EXPECT_TRUE(shown.webView()->loadedHTML().contains(u"pandoc: &lt;failed&gt; &amp; stopped"_qs));

    // A double-click reaches the source through the pane.
    shown.state().handleDoubleClick(u"x"_qs, u"y"_qs, u"meta-title"_qs);
    ASSERT_EQ(revealed.size(), 1);
    // The element id decides here: meta-title leads to the title line of the source, and the x and
    // y passed along are not used.
    EXPECT_EQ(revealed.first(), (std::pair{u"title"_qs, u"title:"_qs}));
}

TEST_F(PreviewPaneTest, ThePreviewWindowFollowsTheSelectionAndHidesWhenClosed)
{
    PreviewWindow::toggle(*model, prefs, {});
    PreviewWindow *window = PreviewWindow::windowFor(*model);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"Preview — Book"_qs);
    EXPECT_TRUE(window->emptyState()->isVisibleTo(window)) << "nothing selected";
    // The window has no document set by hand; it takes the one selected in the model's editor.
    model->setEditorSelection({chapter.id});
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->emptyState()->isVisibleTo(window));
    EXPECT_EQ(window->pane()->titleLabel()->text(), u"Arrival"_qs);
    EXPECT_TRUE(PreviewWindow::bringToFront(*model));

    PreviewWindow::toggle(*model, prefs, {});
    EXPECT_FALSE(window->isVisible());
    // A hidden window counts as none to bring forward, although it still exists and the next
    // toggle shows the same object again.
    EXPECT_FALSE(PreviewWindow::bringToFront(*model));
    EXPECT_FALSE(prefs.stringValue(u"VeltoPreviewWindow"_qs).isEmpty()) << "the frame is remembered";
    PreviewWindow::toggle(*model, prefs, {});
    EXPECT_EQ(PreviewWindow::windowFor(*model), window) << "the same window comes back";
    EXPECT_TRUE(window->isVisible());
    window->close();
}

TEST(HelpWindowTest, TheShippedDocumentsOpenAsPages)
{
    previewApplication();
    for (const HelpWindow::Kind &kind : HelpWindow::kinds()) {
        HelpWindow window(QString::fromLatin1(kind.resource), QString::fromLatin1(kind.title));
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(kind.title));
        const QString html = HelpPage::page(QString::fromLatin1(kind.resource));
        // HelpPage puts this phrase in the page when it cannot find a resource, so its absence
        // shows that the document is shipped.
        EXPECT_FALSE(html.contains(u"Not found"_qs)) << kind.resource;
        EXPECT_TRUE(html.contains(u"<h1>"_qs)) << kind.resource;
        // The page, or (its formulas drawn already) the page with their pictures.
        const QString shown = window.webView()->inputs().html;
        EXPECT_TRUE(shown == html || shown.contains(u"<svg"_qs)) << kind.resource;
    }
}

TEST_F(PreviewPaneTest, FormulasOfTheTextAndOfCitedTitlesAreTypesetInThePreviewAndTheHelp)
{
    if (!MathWorker::mathJaxLaunch() || !PandocService::pandocPath(ToolContext::current(ToolSettings())))
        GTEST_SKIP() << "Node.js with MathJax, or pandoc, is not installed";
    // Replaces the entry from SetUp with one whose title holds a formula. This and the text are
    // written before the pane exists, so the first render already sees both.
    writeBytes(projectFolder + u"/Bibliography/references.bib"_qs,
               "@book{a, author = {Doe, Jane}, title = {The $\\alpha$ effect}, year = 2020}");
    model->setDocumentText(u"Then $\\frac{a+b}{c^2}$ holds [@a].\n\n$$x^2$$\n"_qs, chapter.id);
    PreviewPane &shown = make();
    shown.state().setRunner({}); // pandoc itself
    shown.setDocument(chapter.id);
    ASSERT_TRUE(waitFor([&] { return shown.state().publishedRenders() == 1; }, 60000));
    const QString page = shown.state().html();
    // One picture each for the fraction, the displayed square and the alpha in the cited title.
    EXPECT_EQ(page.count(u"<svg"_qs), 3) << page.toStdString();
    EXPECT_FALSE(page.contains(u"\\frac"_qs));
    EXPECT_FALSE(page.contains(u"\\alpha"_qs)) << "the cited title's formula too";
    EXPECT_TRUE(page.contains(u"currentColor"_qs)) << "the formulas take the text's colour";
    EXPECT_TRUE(page.contains(u"<span class=\"math display\"><svg"_qs));

    HelpWindow help(u"Help"_qs, u"Velto Writer Help"_qs);
    ASSERT_TRUE(waitFor([&] { return help.webView()->inputs().html.contains(u"<svg"_qs); }, 30000));
    EXPECT_TRUE(help.webView()->inputs().html.contains(u"<code>$\\frac{a+b}{c^2}$</code>"_qs))
        << "the formula shown as code stays as typed";
}

TEST_F(PreviewPaneTest, APlainTextPreviewSaysWhyOnceAboveThePage)
{
    // The pane settles on its kind of view while it is built, so the override is needed only
    // around make(). It is lifted at once to keep it from reaching later tests.
    PreviewWebEngine::setAvailableForTesting(false);
    PreviewPane &plain = make();
    PreviewWebEngine::setAvailableForTesting(std::nullopt);
    ASSERT_FALSE(plain.webView()->usesWebEngine());
    plain.setDocument(chapter.id);
    ASSERT_TRUE(waitFor([&] { return plain.state().publishedRenders() == 1; }));
    EXPECT_TRUE(plain.plainTextNotice()->isVisible());
    EXPECT_TRUE(plain.plainTextNotice()->text().contains(u"QTWEBENGINE_DISABLE_SANDBOX=1"_qs));
    // Once, above the page: not in the page itself.
    EXPECT_FALSE(plain.webView()->textBrowser()->toPlainText().contains(u"QTWEBENGINE"_qs));
    EXPECT_TRUE(plain.webView()->textBrowser()->toPlainText().contains(u"The ferry left the quay."_qs));

    PreviewWebEngine::setAvailableForTesting(true);
    // This destroys the first pane, so plain must not be used from here on.
    PreviewPane &full = make();
    PreviewWebEngine::setAvailableForTesting(std::nullopt);
    EXPECT_FALSE(full.plainTextNotice()->isVisible());
}

TEST_F(PreviewPaneTest, SeveralInlineFormulasOnALineAndAcrossParagraphsAreAllTypeset)
{
    if (!MathWorker::mathJaxLaunch() || !PandocService::pandocPath(ToolContext::current(ToolSettings())))
        GTEST_SKIP() << "Node.js with MathJax, or pandoc, is not installed";
    model->setDocumentText(u"Trio $r^2$ and $s_1$ and $t+u$ here.\n\nThen $\\frac{a+b}{c^2}$ and $q_{n+1}$, "
                           "and again $r^2$.\n\n$$x^2$$\n"_qs,
                           chapter.id);
    PreviewPane &shown = make();
    shown.state().setRunner({}); // pandoc itself
    shown.setDocument(chapter.id);
    ASSERT_TRUE(waitFor([&] { return shown.state().publishedRenders() == 1; }, 60000));
    const QString page = shown.state().html();
    // Three formulas in the first paragraph and three in the second make six. The repeated square
    // of r counts twice, as each place in the text gets its own picture.
    EXPECT_EQ(page.count(u"<span class=\"math inline\"><svg"_qs), 6) << page.toStdString();
    EXPECT_EQ(page.count(u"<span class=\"math display\"><svg"_qs), 1);
    // Pandoc's HTML for MathJax puts inline TeX between backslashed parentheses, so one left over
    // would mean a formula that was not replaced.
    EXPECT_FALSE(page.contains(u"\\("_qs)) << "no formula left as TeX";
}

} // namespace
