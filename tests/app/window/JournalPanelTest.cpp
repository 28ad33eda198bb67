// The journal panel on the offscreen platform: the entries by year and month
// with the undated after them, the first sight that closes older years, the
// month grid that marks and opens days, and the calendar that follows the
// selected entry.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/journal/JournalEntries.h"
#include "app/window/journal/JournalMonthGrid.h"
#include "app/window/journal/JournalPanel.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace velto::testing {
namespace {

class JournalPanelTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); // weeks begin on Monday
        BinderItem journal = folder(QStringLiteral("Journal"));
        journal.includeInCompile = false;
        for (const char *title : {"2025-03-10", "2025-03-03", "2024-12-31", "Notes", "Ideas"}) {
            const QString name = QString::fromLatin1(title);
            writeFile(QStringLiteral("Draft/") + name + QStringLiteral(".md"), "Some words here\n");
            journal.children.append(document(name, name + QStringLiteral(".md")));
        }
        other = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
        open({folder(QStringLiteral("Draft"), {other}), journal});
        operations = std::make_unique<BinderOperations>(*model, nullptr, nullptr);
        entries = std::make_unique<JournalEntries>(*model, *operations, nullptr);
    }
    void TearDown() override
    {
        entries.reset();
        operations.reset();
        QLocale::setDefault(QLocale::system());
        ProjectFixture::TearDown();
    }
    QUuid idOf(const QString &title) const
    {
        for (const BinderItem &top : model->root().children)
            for (const BinderItem &child : top.children)
                if (child.title == title)
                    return child.id;
        return {};
    }

    BinderItem other;
    std::unique_ptr<BinderOperations> operations;
    std::unique_ptr<JournalEntries> entries;
};

TEST_F(JournalPanelTest, EntriesShowByYearAndMonthWithOlderYearsClosedOnFirstSight)
{
    JournalPanel panel(*model, *entries, operations.get());
    panel.setToday([] { return QDate(2025, 3, 14); });
    panel.resize(300, 700);
    panel.show();
    const JournalGroups &groups = panel.groups();
    ASSERT_EQ(groups.years.size(), 2);
    EXPECT_EQ(groups.years[0].year, 2025);
    ASSERT_EQ(groups.years[0].months.size(), 1);
    EXPECT_EQ(groups.years[0].months[0].entries.size(), 2);
    EXPECT_EQ(groups.years[0].months[0].entries[0].title, QStringLiteral("2025-03-10"));
    ASSERT_EQ(groups.undated.size(), 2);
    EXPECT_EQ(groups.undated[0].title, QStringLiteral("Notes"));

    // 2024 is closed: its tile is not built; the undated rows are.
    EXPECT_NE(panel.entryWidget(idOf(QStringLiteral("2025-03-03"))), nullptr);
    EXPECT_EQ(panel.entryWidget(idOf(QStringLiteral("2024-12-31"))), nullptr);
    EXPECT_NE(panel.entryWidget(idOf(QStringLiteral("Ideas"))), nullptr);
    EXPECT_EQ(panel.entryWidget(idOf(QStringLiteral("Ideas")))->toolTip(), QStringLiteral("Open “Ideas”"));
    EXPECT_EQ(panel.emptyNote(), nullptr);

    // Opened by the writer, 2024 stays open when the panel is shown again;
    // a month closed inside it stays closed across its year's closing.
    panel.setYearCollapsed(2024, false);
    panel.hide();
    panel.show();
    EXPECT_NE(panel.entryWidget(idOf(QStringLiteral("2024-12-31"))), nullptr);
    panel.setMonthCollapsed(2025, 3, true);
    panel.setYearCollapsed(2025, true);
    panel.setYearCollapsed(2025, false);
    EXPECT_EQ(panel.entryWidget(idOf(QStringLiteral("2025-03-03"))), nullptr);

    // A click on a tile opens its entry, which is then marked.
    panel.setMonthCollapsed(2025, 3, false);
    QWidget *tile = panel.entryWidget(idOf(QStringLiteral("2025-03-10")));
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(model->editorSelection(), IdSet{idOf(QStringLiteral("2025-03-10"))});

    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty()) {
        panel.grab().save(shots + QStringLiteral("/journal-light.png"));
        panel.setPalette(darkPalette());
        QCoreApplication::processEvents();
        panel.grab().save(shots + QStringLiteral("/journal-dark.png"));
    }
}

TEST_F(JournalPanelTest, TheMonthGridMarksOpensAndFollowsTheSelectedEntry)
{
    JournalPanel panel(*model, *entries, operations.get());
    panel.setToday([] { return QDate(2025, 3, 14); });
    panel.resize(300, 700);
    panel.show();
    JournalMonthGrid *grid = panel.monthGrid();
    EXPECT_EQ(grid->weekdayLabels().first(), QStringLiteral("M"));
    EXPECT_EQ(panel.monthMenuButton()->text(), QStringLiteral("March 2025"));
    // March 2025 begins on a Saturday: five blanks before it with Monday first.
    EXPECT_FALSE(grid->cells()[4].has_value());
    EXPECT_EQ(grid->cells()[5], QDate(2025, 3, 1));
    EXPECT_EQ(grid->cells().size() % 7, 0);
    EXPECT_TRUE(grid->hasEntry(QDate(2025, 3, 10)));
    EXPECT_FALSE(grid->hasEntry(QDate(2025, 3, 11)));
    EXPECT_EQ(grid->toolTipFor(QDate(2025, 3, 10)), QStringLiteral("Open this day's entry"));
    EXPECT_EQ(grid->toolTipFor(QDate(2025, 3, 11)), QStringLiteral("Create an entry for this day"));

    // A click on an empty day creates its entry and marks the day.
    const int cell = int(grid->cells().indexOf(QDate(2025, 3, 11)));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(cell).center());
    const QUuid created = idOf(QStringLiteral("2025-03-11"));
    ASSERT_FALSE(created.isNull());
    EXPECT_EQ(model->editorSelection(), IdSet{created});
    EXPECT_TRUE(waitUntil([&] { return grid->hasEntry(QDate(2025, 3, 11)); }, 5000));

    // The calendar turns to the month of a selected entry of another month,
    // and stays for an undated entry or a document outside the journal.
    model->setEditorSelection({idOf(QStringLiteral("2024-12-31"))});
    EXPECT_EQ(panel.monthMenuButton()->text(), QStringLiteral("December 2024"));
    model->setEditorSelection({idOf(QStringLiteral("Notes"))});
    model->setEditorSelection({other.id});
    EXPECT_EQ(panel.monthMenuButton()->text(), QStringLiteral("December 2024"));

    // Month arithmetic clamps the day; the year menu keeps the month.
    panel.setToday([] { return QDate(2025, 1, 31); });
    panel.shiftMonth(+1);
    EXPECT_EQ(panel.state().anchor(), QDate(2025, 2, 28));
    panel.shiftMonth(+1);
    EXPECT_EQ(panel.monthMenuButton()->text(), QStringLiteral("March 2025"));
    panel.setAnchorYear(2023);
    EXPECT_EQ(panel.monthMenuButton()->text(), QStringLiteral("March 2023"));
}

TEST_F(JournalPanelTest, AProjectWithoutEntriesSaysHowToStartOne)
{
    open({folder(QStringLiteral("Draft"), {other})});
    JournalPanel panel(*model, *entries, operations.get());
    panel.show();
    ASSERT_NE(panel.emptyNote(), nullptr);
    EXPECT_EQ(panel.emptyNote()->text(), QStringLiteral("No journal entries yet. Click a day above to start one."));
    EXPECT_TRUE(panel.groups().isEmpty());
}

} // namespace
} // namespace velto::testing
