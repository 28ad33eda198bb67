// The writing-targets popover on the offscreen platform: what it shows for
// a project and for a single file, and what its entries change.

#include "PanelWidgetFixture.h"

#include "app/model/project/WritingStatsStore.h"
#include "app/model/targets/SprintController.h"
#include "app/panels/targets/TargetsPopover.h"
#include "app/panels/targets/WritingHistoryView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QGuiApplication>
#include <QScreen>

using namespace velto;
using namespace velto::testing;

namespace {

// Opens a project with one selected document, so that a popover has a document row besides the
// project and session rows. Each popover test builds its own on the shared model and sprint.
class TargetsPopoverTest : public PanelWidgetFixture {
protected:
    void SetUp() override
    {
        PanelWidgetFixture::SetUp();
        // The text has eight words, the figure behind the progress texts below.
        chapter = fileDocument(QStringLiteral("Harbour"), QStringLiteral("Draft/harbour.md"),
                               "The boats came in slowly one by one.\n");
        open({folder(QStringLiteral("Draft"), {chapter})});
        model->selectItem(chapter.id);
        model->wordCount(chapter.id);
    }
    static void enter(TargetEditorRow &row, const QString &typed)
    {
        // setText does not emit editingFinished, so the signal is emitted by hand, as Return or
        // leaving the field would do.
        row.goalField()->setText(typed);
        emit row.goalField()->editingFinished();
    }
    BinderItem chapter;
    // Takes the fixture's clock, which exists by then because members of the base class are built
    // first.
    SprintController sprint{&clock, 1000};
};

TEST_F(TargetsPopoverTest, GoalsGoIntoTheProjectAndShowAsProgress)
{
    TargetsPopover popover(*model, sprint);
    popover.popUpAbove(QRect(400, 600, 80, 20));
    ASSERT_TRUE(popover.documentRow()->isVisible());
    EXPECT_EQ(popover.documentRow()->progressText(), QStringLiteral("8 words · 1 min read"));

    enter(*popover.documentRow(), QStringLiteral("32"));
    EXPECT_EQ(model->itemWithID(chapter.id)->target, 32);
    // Lets the row take up the new goal before its text is read: 8 of 32 words is 25%.
    QApplication::processEvents();
    EXPECT_EQ(popover.documentRow()->progressText(), QStringLiteral("8 of 32 words · 25%"));
    EXPECT_TRUE(popover.documentRow()->clearButton()->isVisible());

    // A negative goal is no goal; text that is no number changes nothing.
    enter(*popover.projectRow(), QStringLiteral("-5"));
    // Zero is the stored form of no goal, and the clear button writes it too.
    EXPECT_EQ(model->projectTarget(), 0);
    enter(*popover.sessionRow(), QStringLiteral("many"));
    EXPECT_EQ(model->statsStore().stats().sessionTarget, 0);
    enter(*popover.sessionRow(), QStringLiteral("250"));
    EXPECT_EQ(model->statsStore().stats().sessionTarget, 250);

    popover.documentRow()->clearButton()->click();
    EXPECT_EQ(model->itemWithID(chapter.id)->target, 0);
}

TEST_F(TargetsPopoverTest, TheDeadlineShowsItsPaceAndSprintsStartAndEndHere)
{
    TargetsPopover popover(*model, sprint);
    popover.popUpAbove(QRect(400, 600, 80, 20));
    EXPECT_FALSE(popover.deadlinePicker()->isVisible());
    popover.deadlineSwitch()->click();
    QApplication::processEvents();
    EXPECT_EQ(model->projectDeadline(), clock.now().addDays(30));
    EXPECT_TRUE(popover.deadlinePicker()->isVisible());
    // A pace needs a project target as well as a deadline; only the deadline is set here, so the
    // text asks for the other.
    EXPECT_EQ(popover.paceText(), QStringLiteral("Set a project target above to see the daily pace."));

    // The list is indexed below, so the test stops if the count is wrong. The middle button starts
    // 25 minutes.
    ASSERT_EQ(popover.sprintButtons().size(), 3);
    popover.sprintButtons().at(1)->click();
    EXPECT_TRUE(sprint.isRunning());
    EXPECT_EQ(sprint.minutes(), 25);
    EXPECT_EQ(popover.sprintTime(), QStringLiteral("25:00"));
    EXPECT_TRUE(popover.endSprintButton()->isVisible());
    popover.endSprintButton()->click();
    EXPECT_FALSE(sprint.isRunning());
    EXPECT_TRUE(popover.sprintButtons().first()->isVisible());
}

// The sprint hint as German writes it, a third longer than the English.
class LongHintTranslator : public QTranslator {
public:
    // Any other text gives a null string, on which Qt falls back to the source text, so only this
    // one hint grows.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QByteArray(source) == "focused, timed" ? QStringLiteral("konzentriert, mit Zeitlimit") : QString();
    }
    // No file is loaded, so the base class would report itself empty.
    bool isEmpty() const override { return false; }
};

TEST_F(TargetsPopoverTest, EveryLabelShowsItsWholeTextInALongerLanguage)
{
    LongHintTranslator translator;
    // Installed only while the popover is built, since its labels get their texts there, and taken
    // out again because translators apply to the whole application.
    QCoreApplication::installTranslator(&translator);
    TargetsPopover popover(*model, sprint);
    QCoreApplication::removeTranslator(&translator);
    popover.popUpAbove(QRect(400, 600, 80, 20));
    QApplication::processEvents();
    for (const QLabel *label : popover.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        // Measures the text wrapped to the label's own width. Extra lines show up as too little
        // height, and a single word wider than the label as too little width.
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                               label->text());
        EXPECT_TRUE(room.width() >= needed.width() && room.height() >= needed.height())
            << label->text().toStdString() << " needs " << needed.width() << "x" << needed.height() << ", has "
            << room.width() << "x" << room.height();
    }
}

TEST_F(TargetsPopoverTest, OnAShortScreenItFitsTheFreeAreaAndScrollsRatherThanSqueezeAField)
{
    // A goal and a deadline show every part of the targets, in a large
    // font: taller than the screen, as they are on a laptop in German.
    model->setProjectTarget(50000);
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 2);
    // The application font is shared by the whole process, so it is doubled for the construction
    // alone and then put back.
    QApplication::setFont(large);
    TargetsPopover popover(*model, sprint);
    QApplication::setFont(font);
    popover.deadlineSwitch()->click();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The word count at the foot of the screen, and near its top.
    for (const int anchorTop : {room.bottom() - 24, room.top() + 40}) {
        SCOPED_TRACE(anchorTop);
        const QRect anchor(room.center().x() - 40, anchorTop, 80, 20);
        // The first anchor has nearly the whole screen above it. The second has 40 pixels, too few
        // for this popover, which must then find room elsewhere without covering the anchor.
        popover.popUpAbove(anchor);
        QApplication::processEvents();
        EXPECT_TRUE(room.contains(popover.frameGeometry())) << popover.height() << " of " << room.height();
        EXPECT_FALSE(popover.frameGeometry().intersects(anchor));
        for (TargetEditorRow *row : {popover.documentRow(), popover.projectRow(), popover.sessionRow()}) {
            const QLineEdit *field = row->goalField();
            // Fields keep at least their natural height, so the missing room has to come from
            // scrolling.
            EXPECT_GE(field->height(), field->sizeHint().height());
        }
        EXPECT_GE(popover.deadlinePicker()->height(), popover.deadlinePicker()->sizeHint().height());
        EXPECT_TRUE(popover.scrolls());
        // Hidden so that the next anchor starts from a closed popover.
        popover.hide();
    }
}

TEST_F(TargetsPopoverTest, TheHistoryCountsTheDaysWritten)
{
    WritingStats stats;
    // A day's words are the difference of its two numbers: 540 - 100 = 440 yesterday and 760 - 540
    // = 220 today. The best day is therefore 440, and two days in a row make the streak.
    stats.days.insert(WritingStats::key(clock.now().addDays(-1)), WritingStats::Day{100, 540});
    stats.days.insert(WritingStats::key(clock.now()), WritingStats::Day{540, 760});
    model->statsStore().setStats(stats);
    WritingHistoryView history;
    history.setStats(model->statsStore().stats(), clock);
    EXPECT_EQ(history.todayText(), QStringLiteral("220"));
    EXPECT_EQ(history.streakText(), QStringLiteral("2 days"));
    EXPECT_EQ(history.bestDayText(), QStringLiteral("440"));
    EXPECT_TRUE(history.showsChart());
    // Without any days the streak is a dash, not a zero, and the chart is left out.
    history.setStats(WritingStats{}, clock);
    EXPECT_EQ(history.streakText(), QStringLiteral("—"));
    EXPECT_FALSE(history.showsChart());
}

} // namespace
