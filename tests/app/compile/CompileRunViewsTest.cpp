// The compile and preview log and the card command sheet on the offscreen
// platform, in the light and the dark palette.

#include "app/compile/CardCommandDialog.h"
#include "app/compile/CompileLogWindow.h"
#include "app/model/compile/run/CompileLogText.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/core/Preferences.h"

#include "tests/QStringPrinting.h"
#include "tests/app/support/DarkPalette.h"
#include "tests/app/compile/TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <thread>

using namespace velto;

namespace {

// Gives the tests the one application object from TestApplication.h, made on the first call or
// taken over if another test file has already made it, so the tests can run in any order.
QApplication &application()
{
    return velto::testing::widgetApplication();
}

// Builds a finished run whose arguments are the same for each tool, then overwrites the date, so
// the order and text of the log don't depend on the clock.
PandocService::RunRecord record(const QString &tool, int exit, const QString &error, const QDateTime &when)
{
    PandocService::RunRecord run = PandocService::makeRunRecord(tool, u"/usr/bin/"_qs + tool, u"-f markdown -o x.pdf"_qs,
                                                                exit, error);
    run.date = when;
    return run;
}

// The search goes through all nested children and also returns hidden labels, so finding a text
// here proves that the label exists, not that it can be seen.
QStringList labelTexts(const QWidget &widget)
{
    QStringList texts;
    for (const QLabel *label : widget.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

// Where the pictures are kept for a person to look at.
void keep(QWidget &widget, const QString &name)
{
    // With the variable unset no picture is written. The folder has to exist already, because a
    // failed save is not reported.
    const QString folder = qEnvironmentVariable("VELTO_SCREENSHOTS");
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + name + u".png"_qs);
}

// The run log and the palette belong to the whole process, not to a window, so the fixture resets
// them to keep one test from changing the next.
class CompileViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs the application object before any widget is built, and the test bodies build
        // theirs right after this.
        application();
        PandocService::clearRunLog();
    }
    void TearDown() override
    {
        PandocService::clearRunLog();
        QApplication::setPalette(QPalette());
    }
    Preferences prefs{QString()};
};

} // namespace

TEST_F(CompileViewsTest, TheLogShowsRunsNewestFirstAndCopiesThemAsText)
{
    CompileLogWindow window(prefs);
    window.show();
    EXPECT_TRUE(labelTexts(window).contains(u"No runs yet. Preview or compile, and each run appears here."_qs));
    EXPECT_FALSE(window.copyButton()->isEnabled());
    EXPECT_FALSE(window.clearButton()->isEnabled());

    const QDateTime start(QDate(2024, 5, 6), QTime(9, 0), QTimeZone::utc());
    PandocService::recordRun(record(u"pandoc"_qs, 0, QString(), start));
    PandocService::recordRun(record(u"quarto"_qs, 1, u"ERROR: no engine"_qs, start.addSecs(60)));
    PandocService::recordRun(record(u"pandoc"_qs, 0, u"[WARNING] a note"_qs, start.addSecs(120)));
    // Recording and refreshing on the same thread lets the checks below run without waiting for
    // the event loop.
    window.refresh();
    EXPECT_EQ(window.runs().size(), 3);
    EXPECT_TRUE(window.copyButton()->isEnabled());
    // The run was recorded as "quarto"; its label shows the name in capitals.
    EXPECT_TRUE(labelTexts(window).contains(u"QUARTO"_qs));
    EXPECT_TRUE(labelTexts(window).contains(u"ERROR: no engine"_qs));
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? velto::testing::darkPalette() : QPalette());
        QApplication::processEvents();
        // Gives layout or paint work queued by the first pass a chance to finish before the
        // picture is taken.
        QApplication::processEvents();
        keep(window, dark ? u"compile-log-dark"_qs : u"compile-log-light"_qs);
    }

    window.copyAll();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, CompileLogText::allRunsText(PandocService::runLog()));
    // A blank line separates runs, and none of these three has one inside it. The warning run,
    // recorded last, is therefore runs[0], and the first one, with its empty error text, is
    // runs[2].
    const QStringList runs = copied.split(u"\n\n"_qs);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_TRUE(runs[0].contains(u"] pandoc exit=0\n$ pandoc -f markdown -o x.pdf\nexecutable: /usr/bin/pandoc\n[WARNING] a note"_qs));
    EXPECT_TRUE(runs[1].contains(u"quarto exit=1"_qs));
    EXPECT_TRUE(runs[2].endsWith(u"(no stderr)"_qs));

    // A run recorded on another thread shows without Refresh.
    std::thread worker([&] { PandocService::recordRun(record(u"typst"_qs, 0, QString(), start.addSecs(180))); });
    // After the join the run has been recorded, so the loop below waits only for the window to
    // take it up. The join also keeps the captured start alive for as long as the thread uses it.
    worker.join();
    // The five seconds bound the wait, so a window that never updates fails the check below
    // instead of hanging the test.
    QDeadlineTimer deadline(5000);
    while (window.runs().size() != 4 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(window.runs().size(), 4);
    EXPECT_TRUE(labelTexts(window).contains(u"TYPST"_qs));

    // With the 4 runs from before, 85 have now been recorded, but the window holds 80.
    for (int n = 0; n < 81; ++n)
        PandocService::recordRun(record(u"pandoc"_qs, 0, QString(), start));
    window.refresh();
    EXPECT_EQ(window.runs().size(), 80);
    window.clear();
    EXPECT_TRUE(window.runs().isEmpty());
    EXPECT_FALSE(window.clearButton()->isEnabled());
}

TEST_F(CompileViewsTest, TheCardCommandSheetShowsTheTextAndCopiesIt)
{
    // The backslashes, line breaks and angle brackets must come through unchanged; shown as rich
    // text, the bracketed part would be read as a tag.
    const QString text = u"pandoc \\\n    -f markdown \\\n    < \"<assembled manuscript>.md\""_qs;
    CardCommandDialog dialog(text);
    dialog.show();
    EXPECT_EQ(dialog.text(), text);
    EXPECT_EQ(dialog.size(), QSize(560, 380));
    QPushButton *copy = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == u"Copy")
            copy = button;
    }
    // Stops the test here if no button has that caption, since the click would go through a null
    // pointer.
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? velto::testing::darkPalette() : QPalette());
        QApplication::processEvents();
        keep(dialog, dark ? u"card-command-dark"_qs : u"card-command-light"_qs);
    }
}
