// Word targets and writing sprints as the targets popover and the status
// bar's glyph read and write them.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/WritingStatsStore.h"
#include "app/model/targets/SprintController.h"
#include "app/model/targets/WritingTargets.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Fixed here instead of taken from the machine, because the expected texts depend on its digit
// grouping: 12345 has to read "12,345".
const QLocale english(QLocale::English, QLocale::UnitedStates);

TEST(WritingTargetsTextTest, WordsProgressAndRing)
{
    struct Case {
        qint64 done, goal;
        const char *words;
        // The ring moves in whole hundredths and stops when full: 994 of 1,000 is 0.994 and gives
        // 0.99, 995 is 0.995 and gives 1.0, and 1,200 stays at 1.0. A goal of 0 means there is
        // none and gives 0.0.
        double ring;
    };
    const Case cases[] = {
        {0, 0, "0 words", 0.0},
        {1, 0, "1 word · 1 min read", 0.0},
        {345, 0, "345 words · 2 min read", 0.0},
        {12345, 0, "12,345 words · 54 min read", 0.0},
        {994, 1000, "994 words · 4 min read", 0.99},
        {995, 1000, "995 words · 4 min read", 1.0},
        {1200, 1000, "1,200 words · 5 min read", 1.0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WritingTargets::wordsLine(c.done, english), QString::fromUtf8(c.words)) << c.done;
        EXPECT_DOUBLE_EQ(WritingTargets::ringFraction(c.done, c.goal), c.ring) << c.done;
    }
    EXPECT_EQ(WritingTargets::progressLine(250, 1000, english), QStringLiteral("250 of 1,000 words · 25%"));
    // The percentage stops at 100 while the count goes on showing the real 1,200.
    EXPECT_EQ(WritingTargets::progressLine(1200, 1000, english), QStringLiteral("1,200 of 1,000 words · 100%"));
    EXPECT_DOUBLE_EQ(WritingTargets::fraction(250, 0), 0.0);
    EXPECT_EQ(WritingTargets::streakText(0), QStringLiteral("—"));
    EXPECT_EQ(WritingTargets::streakText(1), QStringLiteral("1 day"));
    EXPECT_EQ(WritingTargets::streakText(2), QStringLiteral("2 days"));
    EXPECT_EQ(WritingTargets::bestDayText(0), QStringLiteral("—"));
    EXPECT_EQ(WritingTargets::chartScale({{QDateTime(), 1}}), 1);
    // Half the scale is 22 high, while a day without words still gets a bar of 2 and so does not
    // vanish from the chart.
    EXPECT_DOUBLE_EQ(WritingTargets::barHeight(440, 880), 22.0);
    EXPECT_DOUBLE_EQ(WritingTargets::barHeight(0, 880), 2.0);
}

// Today counts as a day, so a deadline 30 days ahead leaves 31, and 3,000 / 31 = 96.8 shows as 97.
// One hour ahead leaves 1 day. A deadline already past leaves 1 as well, which keeps the divisor
// above zero.
TEST(WritingTargetsTextTest, PaceTowardTheDeadline)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(10, 0));
    const auto pace = [&](std::optional<QDateTime> deadline, qint64 target, qint64 words) {
        // "none" stands for an empty result, which is what a project without a deadline gets, and
        // keeps it apart from any real text.
        return WritingTargets::paceText(deadline, target, words, now, english).value_or(QStringLiteral("none"));
    };
    EXPECT_EQ(pace(std::nullopt, 9000, 6000), QStringLiteral("none"));
    // The missing target is reported first; 6,000 words against a target of 0 would otherwise look
    // like a target reached.
    EXPECT_EQ(pace(now.addDays(30), 0, 6000), QStringLiteral("Set a project target above to see the daily pace."));
    EXPECT_EQ(pace(now.addDays(30), 9000, 9000), QStringLiteral("Target reached — ahead of the deadline."));
    EXPECT_EQ(pace(now.addDays(30), 9000, 6000), QStringLiteral("3,000 words left · 31 days → 97/day"));
    EXPECT_EQ(pace(now.addSecs(3600), 2000, 1000), QStringLiteral("1,000 words left · 1 day → 1,000/day"));
    EXPECT_EQ(pace(now.addDays(1), 2001, 1000), QStringLiteral("1,001 words left · 2 days → 501/day"));
    EXPECT_EQ(pace(now.addDays(-5), 2000, 1000), QStringLiteral("1,000 words left · 1 day → 1,000/day"));
}

class WritingTargetsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile("Draft/one.md", "one two three four");
        doc = document("One", "one.md");
        open({doc});
        // Installed after open(), so saves asked for while the project opens are not counted.
        model->services().scheduleManifestSave = [this] { ++saves; };
        model->selectItem(doc.id);
        model->wordCount(doc.id);
    }
    // Types a new text, and counts it as the status bar would.
    void edit(const QString &text)
    {
        model->setDocumentText(text, doc.id);
        model->cachedWordCount(doc.id);
    }
    BinderItem doc;
    int saves = 0;
};

TEST_F(WritingTargetsTest, GoalsAreStoredAtZeroOrAboveAndTheGlyphFollowsTheOneThatApplies)
{
    EXPECT_FALSE(WritingTargets::liveProgress(*model));
    EXPECT_EQ(WritingTargets::liveHelpText(*model),
              QStringLiteral("4 words · 1 min read — Click to set writing targets"));

    WritingTargets::setProjectTarget(*model, 80);
    // The last member tells whose goal is shown: false for the project's, true for the document's,
    // which takes over as soon as it is set.
    EXPECT_EQ(WritingTargets::liveProgress(*model), (WritingTargets::Progress{4, 80, false}));
    EXPECT_TRUE(WritingTargets::liveHelpText(*model).contains(QStringLiteral("4/80 toward the draft goal")));

    WritingTargets::setDocumentTarget(*model, doc.id, 8);
    EXPECT_EQ(WritingTargets::liveProgress(*model), (WritingTargets::Progress{4, 8, true}));
    EXPECT_TRUE(WritingTargets::liveHelpText(*model).contains(QStringLiteral("4/8 toward the document goal")));

    WritingTargets::setDocumentTarget(*model, doc.id, -20);
    WritingTargets::setSessionTarget(*model, -1);
    EXPECT_EQ(model->itemWithID(doc.id)->target, 0);
    EXPECT_EQ(model->statsStore().stats().sessionTarget, 0);
    // Four setters have run but three saves are counted; the session goal is read back from the
    // stats store, not from the manifest.
    EXPECT_EQ(saves, 3);

    WritingTargets::setDeadlineEnabled(*model, true);
    // Switching the deadline on starts it 30 days from the fixture's clock, and switching it off
    // drops the date.
    EXPECT_EQ(model->projectDeadline(), clock.now().addDays(30));
    EXPECT_EQ(model->currentManifest().projectDeadline, clock.now().addDays(30));
    WritingTargets::setDeadlineEnabled(*model, false);
    EXPECT_FALSE(model->projectDeadline());
}

TEST_F(WritingTargetsTest, ASprintMeasuresTheManuscriptAndReportsItsEnd)
{
    QStringList notices;
    QObject::connect(model.get(), &ProjectModel::published, [&](const QString &name) {
        if (name == u"transientNotice" && model->transientNotice())
            notices << model->transientNotice()->text;
    });
    // Time moves only through clock.advance(), and tick() is called by hand afterwards to make the
    // sprint notice it.
    SprintController sprint(&clock, 1000);
    sprint.start(15, *model);
    EXPECT_TRUE(sprint.isRunning());
    EXPECT_EQ(SprintController::truncatedTime(sprint.remaining()), QStringLiteral("15:00"));

    // A longer sprint replaces it silently and measures from then on.
    clock.advance(20'000);
    sprint.start(25, *model);
    edit(QStringLiteral("one two three four five six"));
    clock.advance(130'000);
    sprint.tick();
    EXPECT_EQ(sprint.wordsAdded(), 2);
    // 25:00 less the 130 s since the second start is 22:50; measuring from the first start would
    // give 22:30.
    EXPECT_EQ(SprintController::truncatedTime(sprint.remaining()), QStringLiteral("22:50"));
    sprint.stop(false);
    EXPECT_FALSE(sprint.isRunning());
    // One notice in all: the replaced sprint left none, and 130 s reads as 2 min.
    EXPECT_EQ(notices, QStringList{QStringLiteral("Sprint: 2 words in 2 min")});

    // Deleting below the start counts 0; running out tells the planned time.
    sprint.start(15, *model);
    // This sprint began at six words, so one word would be -5 and is held at 0.
    edit(QStringLiteral("one"));
    clock.advance(15 * 60'000);
    sprint.tick();
    EXPECT_FALSE(sprint.isRunning());
    EXPECT_EQ(sprint.wordsAdded(), 0);
    EXPECT_EQ(notices.last(), QStringLiteral("Sprint over — 0 words in 15 min"));
    // tick() has already ended the sprint, so stopping it again must not add a third notice.
    sprint.stop(false);
    EXPECT_EQ(notices.size(), 2);
    // Cutting 1499.6 s gives 1499 s, or 24:59; rounding gives 1500 s, or 25:00.
    EXPECT_EQ(SprintController::truncatedTime(1499.6), QStringLiteral("24:59"));
    EXPECT_EQ(SprintController::roundedTime(1499.6), QStringLiteral("25:00"));
}

} // namespace
