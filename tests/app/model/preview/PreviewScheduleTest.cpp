#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/preview/PreviewPageStyles.h"
#include "app/model/preview/PreviewRenderSchedule.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

using namespace velto;
using namespace velto::testing;
namespace S = PreviewRenderSchedule;

namespace {

// Polls on real time, not the stepped clock, and handles events between polls so results posted to
// this thread can arrive. The condition is tested before the deadline, so it is evaluated at least
// once.
bool waitFor(const std::function<bool()> &done, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void settle()
{
    // Several passes, because handling one queued call may post another. This doesn't wait for a
    // render on another thread; use waitFor() for that.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(PreviewScheduleTest, TheKeyCarriesWhatARenderDependsOn)
{
    S::KeyInputs in;
    in.bibliographyPaths = {u"/p/a.bib"_qs, u"/p/b.json"_qs};
    in.cslPath = u"apa.csl"_qs;
    in.scope = u"document"_qs;
    in.typstFormatRaw = u"print"_qs;
    in.compileRendererRaw = u"pandoc"_qs;
    in.refreshTick = 2;
    in.editTick = 7;
    in.docID = QUuid(u"{2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9}"_qs);
    in.text = u"Hello"_qs;
    in.headingTitle = u"Arrival"_qs;
    const QString common = u"/p/a.bib;/p/b.json|apa.csl|document|print|pandoc|2|false|full"_qs;
    // The text enters the key as its length and hash, here 5 for "Hello", followed by the shared
    // settings. The edit tick, document ID and heading come last.
    EXPECT_EQ(S::renderKey(in), u"D|5:"_qs + QString::number(qHash(u"Hello"_qs)) + u'|' + common
                                    + u"|7|2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9|Arrival"_qs);
    // A compile card takes the renderer's slot in the key: "pandoc" gives way to "pdf-classic"
    // right after "print".
    in.compileCardID = u"pdf-classic"_qs;
    EXPECT_TRUE(S::renderKey(in).contains(u"|print|pdf-classic|"_qs));
    in.compileCardID.reset();

    // With Quarto on for a document it applies to, typing changes nothing.
    in.executeQuarto = true;
    in.quartoApplies = true;
    // The prefix changes from D to QD, and neither the new text nor edit tick 8 may alter the key.
    const QString quarto = S::renderKey(in);
    EXPECT_TRUE(quarto.startsWith(u"QD|"_qs));
    in.text = u"Hello, world"_qs;
    in.editTick = 8;
    EXPECT_EQ(S::renderKey(in), quarto);

    // The Quarto flags are still set here, so this also shows that a selection takes precedence
    // over them. Each item is written as ID:title:flag:flag:text with 1 or 0 for the flags, items
    // are joined by semicolons, and an empty title leaves two colons side by side.
    in.selection = {{QUuid(u"{3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A}"_qs), u"Chapter"_qs, true, false, u"One"_qs},
                    {QUuid(u"{4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B}"_qs), QString(), false, true, u"Two"_qs}};
    EXPECT_TRUE(S::renderKey(in).endsWith(
        u"|8|3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A:Chapter:1:0:One;4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B::0:1:Two"_qs));
    EXPECT_TRUE(S::renderKey(in).startsWith(u"S|"_qs));

    // Manuscript scope wins over the selection, which is still filled in. The signature follows
    // the shared settings directly, with no edit tick or document ID between them.
    in.scope = u"manuscript"_qs;
    in.manuscriptSignature = u"sig"_qs;
    EXPECT_TRUE(S::renderKey(in).startsWith(u"M|"_qs));
    EXPECT_TRUE(S::renderKey(in).endsWith(u"|true|full|sig"_qs));
}

TEST(PreviewScheduleTest, WaitsAreShortAfterASwitchLongerForTheManuscript)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    // The short wait applies when a document is chosen and differs from the other ID, or there is
    // no other ID. Equal IDs, or none at all, give 600, and the manuscript flag overrides both
    // cases with 900. The second field is true only for the short wait.
    EXPECT_EQ(S::waitFor(false, a, b), (S::Wait{250, true}));
    EXPECT_EQ(S::waitFor(false, a, std::nullopt), (S::Wait{250, true}));
    EXPECT_EQ(S::waitFor(false, std::nullopt, std::nullopt), (S::Wait{600, false}));
    EXPECT_EQ(S::waitFor(false, a, a), (S::Wait{600, false}));
    EXPECT_EQ(S::waitFor(true, a, b), (S::Wait{900, false}));
}

// A pane over a project of three documents, with the clock, the
// application's state and the tools in the test's hands.
class PreviewPaneScheduleTest : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        first = doc(u"First"_qs, u"First words."_qs);
        second = doc(u"Second"_qs, u"Second words."_qs);
        open({folder(u"Draft"_qs, {first, second})});
        pane = std::make_unique<PreviewPaneModel>(*model, prefs);
        pane->setClock(&clock);
        pane->setApplicationActive([this] { return active.load(); });
        pane->setTools(PreviewTools{true, false, false, {}});
        pane->setApprovedSettings(ApprovedToolSettings{});
        pane->setRunner([this](const PreviewRender::Plan &plan, PandocService::LocalToolRun &run) {
            {
                // Holding the gate here lets a test stop a render midway. The wait wakes every 20
                // ms so that a cancelled run leaves without being signalled.
                QMutexLocker lock(&gate);
                ++started;
                while (holding && !run.isCancelled())
                    released.wait(&gate, 20);
            }
            // Counted after the gate is released, so a test that sees this number knows the runner
            // got past the hold, not that the pane has published anything.
            ++runs;
            return PreviewRender::Result{PreviewRoutes::Outcome::succeeded(u"<p>"_qs + plan.markdown + u"</p>"_qs),
                                         false};
        });
        settle();
    }

    void TearDown() override
    {
        {
            // A runner still held must be let go before the pane is destroyed. The pane then goes
            // before the base fixture, whose model it refers to, and before the gate and
            // condition, which as later members would otherwise be destroyed ahead of it.
            QMutexLocker lock(&gate);
            holding = false;
        }
        released.wakeAll();
        pane.reset();
        CompileFixture::TearDown();
    }

    // Advances the clock and lets the pane look at its schedule.
    void advance(int milliseconds)
    {
        // The clock moves first, so the schedule is judged at the new time.
        clock.advance(milliseconds);
        pane->checkSchedule();
        settle();
    }
    void type(const QString &text)
    {
        model->setDocumentText(text, first.id);
        settle();
    }
    // Compares for equality, so one render too many fails just as a missing one does.
    bool rendered(quint64 count) { return waitFor([&] { return pane->publishedRenders() == count; }); }

    BinderItem first;
    BinderItem second;
    std::unique_ptr<PreviewPaneModel> pane;
    std::atomic<bool> active{true};
    std::atomic<int> runs{0};
    QMutex gate;
    QWaitCondition released;
    // This flag and the counter below are plain values guarded by the gate; the atomics above are
    // read without it.
    bool holding = false;
    int started = 0;
};

TEST_F(PreviewPaneScheduleTest, TypingRendersOnce600MillisecondsAfterTheLastKeystroke)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    EXPECT_TRUE(pane->html().contains(u"First words."_qs));

    for (const QString &text : {u"First words. A"_qs, u"First words. An"_qs, u"First words. And"_qs}) {
        // Keys land 400 ms apart, so each arrives before the previous 600 ms wait ends. After the
        // last one, 400 + 199 = 599 still renders nothing and one more millisecond does.
        type(text);
        advance(400);
    }
    EXPECT_EQ(pane->publishedRenders(), 1u);
    advance(199);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    advance(1);
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->html().contains(u"First words. And"_qs));
    EXPECT_EQ(runs.load(), 2);
}

TEST_F(PreviewPaneScheduleTest, ThePauseIsCountedFromTheKeyNotFromWhenThePaneLooksAtIt)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));

    // The editor's own work on the key holds the event loop before the
    // pane's queued look at the change.
    model->setDocumentText(u"First words. A"_qs, first.id);
    // The clock moves 40 ms before the pane sees the change, and 40 + 559 + 1 = 600. Counting from
    // the pane's look would put the render at 640 and fail the test.
    clock.advance(40);
    settle();
    advance(559);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    advance(1);
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->html().contains(u"First words. A"_qs));
}

TEST_F(PreviewPaneScheduleTest, TheEditTickThatFollowsAKeystrokeDoesNotPutTheRenderOff)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));

    type(u"First words. A"_qs);
    advance(100);
    // The tick comes 100 ms after the key, and 100 + 499 + 1 = 600. If it restarted the wait, the
    // render would be due at 700.
    model->editTicker().bump();
    settle();
    advance(499);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    advance(1);
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->html().contains(u"First words. A"_qs));
}

TEST_F(PreviewPaneScheduleTest, WhatChangesNothingOnThePageRunsNoRender)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    type(u"First words. More"_qs);
    advance(600);
    ASSERT_TRUE(rendered(2));
    // The edit ticker moves without a change the page shows (the echo of the
    // window's own save, a Research file touched): the key changes, the
    // render's inputs do not.
    model->editTicker().bump();
    settle();
    advance(600);
    // The condition can't come true; this gives an unwanted render 100 ms of real time to show up
    // before the counts are checked.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(runs.load(), 2);
    EXPECT_EQ(pane->renderStarts(), 2u);
    EXPECT_TRUE(pane->html().contains(u"First words. More"_qs));
    // Refresh always renders.
    pane->refresh();
    settle();
    advance(600);
    ASSERT_TRUE(waitFor([&] { return runs.load() == 3; }));
}

TEST_F(PreviewPaneScheduleTest, ChoosingAnotherDocumentClearsThePageAndRendersItSoon)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    pane->setDocument(second.id);
    // Checked before any events are handled, so the page must be cleared within setDocument()
    // itself.
    EXPECT_TRUE(pane->html().isEmpty());
    advance(249);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    advance(1);
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->html().contains(u"Second words."_qs));
    EXPECT_EQ(pane->renderedDocID(), second.id);

    // In manuscript scope another document does not clear the page, and an
    // edit renders after 900 ms.
    pane->setScope(u"manuscript"_qs);
    settle();
    advance(899);
    EXPECT_EQ(pane->publishedRenders(), 2u);
    advance(1);
    ASSERT_TRUE(rendered(3));
    EXPECT_TRUE(pane->html().contains(u"First words."_qs) && pane->html().contains(u"Second words."_qs));
    pane->setDocument(first.id);
    EXPECT_FALSE(pane->html().isEmpty());
}

TEST_F(PreviewPaneScheduleTest, NothingRendersWhileTheApplicationIsInactiveThenOnlyTheLatest)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    active = false;
    type(u"Away one"_qs);
    advance(700);
    type(u"Away two"_qs);
    advance(5000);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    active = true;
    // The wait ran out long ago, so a look at the schedule is enough without moving the clock. Two
    // runs in total show that "Away one" was never rendered.
    pane->checkSchedule();
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->html().contains(u"Away two"_qs));
    EXPECT_EQ(runs.load(), 2);
}

TEST_F(PreviewPaneScheduleTest, ARenderSupersededWhileItRunsPublishesNothing)
{
    pane->setDocument(first.id);
    {
        QMutexLocker lock(&gate);
        holding = true;
    }
    advance(250);
    // The edit below must arrive while the runner is held, so wait until it has really started.
    ASSERT_TRUE(waitFor([&] {
        QMutexLocker lock(&gate);
        return started == 1;
    }));
    // The writer types while the render runs: the render is stale.
    type(u"Newer words"_qs);
    {
        QMutexLocker lock(&gate);
        holding = false;
    }
    released.wakeAll();
    ASSERT_TRUE(waitFor([&] { return runs.load() == 1; }));
    settle();
    // The runner reports success even when cancelled, so an empty page shows that the stale result
    // was dropped.
    EXPECT_EQ(pane->publishedRenders(), 0u);
    EXPECT_TRUE(pane->html().isEmpty());
    EXPECT_FALSE(pane->isRendering());
    advance(600);
    ASSERT_TRUE(rendered(1));
    EXPECT_TRUE(pane->html().contains(u"Newer words"_qs));
}

TEST_F(PreviewPaneScheduleTest, APrintAskedBeforeTheFirstPageIsPrintedOnceAfterTheRender)
{
    pane->setDocument(first.id);
    pane->handlePrintRequest();
    // Two requests before there is a page collapse into one print, and the later render of "More"
    // doesn't print again.
    pane->handlePrintRequest();
    EXPECT_EQ(pane->printTick(), 0u);
    advance(250);
    ASSERT_TRUE(rendered(1));
    EXPECT_EQ(pane->printTick(), 1u);
    type(u"More"_qs);
    advance(600);
    ASSERT_TRUE(rendered(2));
    EXPECT_EQ(pane->printTick(), 1u);
    // With a page and no render running it prints at once.
    pane->handlePrintRequest();
    EXPECT_EQ(pane->printTick(), 2u);
}

TEST_F(PreviewPaneScheduleTest, StyleAndZoomChangeThePageButRenderNothing)
{
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    const QString page = pane->pageHTML();
    const QString nonce = pane->pageNonce();
    EXPECT_EQ(pane->pageHTML(), page) << "an unchanged page keeps its nonce";
    prefs.setString(u"previewStyle"_qs, u"github"_qs);
    pane->zoomIn();
    settle();
    // Longer than any of the waits, so a render wrongly scheduled by the style or zoom would have
    // come due.
    advance(2000);
    EXPECT_EQ(pane->publishedRenders(), 1u);
    EXPECT_NE(pane->pageHTML(), page);
    EXPECT_NE(pane->pageNonce(), nonce);
    EXPECT_DOUBLE_EQ(pane->settings().zoom, 1.1);
    // The markup mode is part of the key, and of what a text with review
    // markup renders.
    type(u"First {++new++} words."_qs);
    advance(600);
    ASSERT_TRUE(rendered(2));
    prefs.setString(u"markupMode"_qs, u"clean"_qs);
    settle();
    advance(600);
    ASSERT_TRUE(rendered(3));
}

TEST_F(PreviewPaneScheduleTest, OnlyAPageWithADiagramCarriesTheDiagramLibrary)
{
    // Replaces the library with a short text that is easy to find in the page. The setting is
    // static rather than part of the pane, so it is reset at the end for later tests.
    PreviewPageStyles::setMermaidLibraryForTesting(u"var mermaid={};"_qs);
    pane->setDocument(first.id);
    advance(250);
    ASSERT_TRUE(rendered(1));
    EXPECT_FALSE(pane->pageHTML().contains(u"var mermaid={};"_qs));
    // The runner doesn't escape the markdown, so this element reaches the page as a real diagram
    // block.
    type(u"<pre class=\"mermaid\">graph TD</pre>"_qs);
    advance(600);
    ASSERT_TRUE(rendered(2));
    EXPECT_TRUE(pane->pageHTML().contains(u"var mermaid={};</script>"_qs));
    PreviewPageStyles::setMermaidLibraryForTesting(std::nullopt);
}

} // namespace
