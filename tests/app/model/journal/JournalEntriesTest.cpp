/*
 * Follows journal entries through their life in an open project: made from a template, filed into
 * grouping folders, filled by captures, and removed again if the writer never used them. Opening a
 * day marks its new entry as pending; discardPendingEmptyJournalEntry later removes it if it is
 * still untouched, while typing or a capture makes it stay. The clock is fixed to one Friday and
 * the home folders point into the temporary folder, so results don't depend on the machine. The
 * last test covers the text rules for appending an entry, without a project.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/FakeTemplatePrompts.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/journal/JournalCapture.h"
#include "app/model/journal/JournalEntries.h"

using namespace velto;
using namespace velto::testing;

class JournalEntriesTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Environment variables hold for the whole process, so TearDown has to put both back for
        // the tests that follow.
        qputenv("HOME", temp.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("home/data")).toUtf8());
        QDir().mkpath(temp.filePath(QStringLiteral("home/data")));
        writeFile("Templates/journal.md", "# {{title}}\n\n{{cursor}}");
        open({folder("Draft", {document("Chapter", "chapter.md")}), standardFolder("Research"),
              standardFolder("Bibliography"),
              standardFolder("Templates", {document("Daily Journal", "Templates/journal.md")})});
        // Built on the model and operations, hence made after open and released in TearDown before
        // the base fixture goes.
        journal = std::make_unique<JournalEntries>(*model, *operations, &prompts);
        // Captures take no date, so "today" comes from this clock.
        clock.set(friday);
    }
    void TearDown() override
    {
        journal.reset();
        qputenv("HOME", savedHome);
        // qgetenv gives a null array for an unset variable. Unsetting it again matters, since an
        // empty value isn't the same as none.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        QLocale::setDefault(QLocale::system());
        OperationsFixture::TearDown();
    }
    // Edits a copy of the current manifest and applies it whole, so settings the change doesn't
    // touch keep their values.
    void setJournalSettings(const std::function<void(ProjectManifest &)> &change)
    {
        ProjectManifest manifest = model->currentManifest();
        change(manifest);
        model->applyManifestSettings(manifest);
    }

    const QDateTime friday{QDate(2026, 8, 14), QTime(10, 30), QTimeZone::utc()};
    // Member initializers run before SetUp, so these two still see the real environment.
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    FakeTemplatePrompts prompts;
    std::unique_ptr<JournalEntries> journal;
};

TEST_F(JournalEntriesTest, OpeningADayCreatesItsEntryOnceAfterTheDraftFolder)
{
    journal->openJournalEntry(friday);
    // The Journal folder goes directly behind Draft rather than to the end.
    EXPECT_EQ(tree(), QStringLiteral("Draft(Chapter),Journal(2026-08-14),Research,Bibliography,Templates(Daily Journal)"));
    const BinderItem entry = item("2026-08-14");
    EXPECT_FALSE(entry.includeInCompile);
    EXPECT_FALSE(item("Journal").includeInCompile);
    // The template's caret mark has been taken out of the stored text.
    EXPECT_EQ(text("2026-08-14"), QStringLiteral("# 2026-08-14\n\n"));
    EXPECT_EQ(model->editorSelection(), IdSet{entry.id});
    EXPECT_TRUE(model->stayInGroupViewOnce());
    EXPECT_EQ(journal->pendingEmptyJournalID(), entry.id);

    // Opening the same day again finds the entry instead of making a second one, and it remains
    // pending.
    journal->openJournalEntry(friday);
    EXPECT_EQ(item("Journal").children.size(), 1);
    EXPECT_EQ(journal->pendingEmptyJournalID(), entry.id);
}

TEST_F(JournalEntriesTest, UntouchedEntriesGoWhenTheWriterMovesOn)
{
    journal->openJournalEntry(friday);
    const QUuid entry = id("2026-08-14");
    // Added blanks and line breaks don't count as writing, so the entry is still untouched.
    model->setDocumentText(text("2026-08-14") + QStringLiteral("  \n\n"), entry);
    journal->discardPendingEmptyJournalEntry(entry); // still shown: stays pending
    EXPECT_TRUE(model->itemWithID(entry).has_value());
    // The argument is the document now shown; once that is another one, the pending entry is
    // removed.
    journal->discardPendingEmptyJournalEntry(id("Chapter"));
    EXPECT_FALSE(model->itemWithID(entry).has_value());

    // Typed into but not yet saved: the current text decides, so it stays.
    journal->openJournalEntry(friday);
    const QUuid typed = id("2026-08-14");
    model->setDocumentText(text("2026-08-14") + QStringLiteral("x"), typed);
    journal->discardPendingEmptyJournalEntry(id("Chapter"));
    EXPECT_TRUE(model->itemWithID(typed).has_value());
    // The decision is made once: an entry that was kept is no longer pending and won't be
    // considered again.
    EXPECT_FALSE(journal->pendingEmptyJournalID().has_value());
}

TEST_F(JournalEntriesTest, GroupingFoldersTitlesAndTemplates)
{
    setJournalSettings([](ProjectManifest &m) {
        m.journalGrouping = QStringLiteral("yearMonthDay");
        m.journalDateFormat = QStringLiteral("EEEE, MMMM d, yyyy");
    });
    journal->createJournalEntry(friday, true);
    // Two days on is a Sunday in the same month, so the year and month folders are shared and only
    // the day folder is new.
    journal->createJournalEntry(friday.addDays(2), true);
    EXPECT_EQ(outline({item("Journal")}),
              QStringLiteral("Journal(2026(08(14(Friday, August 14, 2026),16(Sunday, August 16, 2026))))"));
    // Entries are found by the title the current date format gives; the default form no longer
    // matches.
    EXPECT_TRUE(journal->findJournalEntry(QStringLiteral("Friday, August 14, 2026")));
    EXPECT_FALSE(journal->findJournalEntry(QStringLiteral("2026-08-14")));

    EXPECT_EQ(JournalEntries::journalGroupFolderNames(QStringLiteral("year"), friday), QStringList{"2026"});
    EXPECT_EQ(JournalEntries::journalGroupFolderNames(QStringLiteral("yearMonthName"), friday),
              (QStringList{"2026", "August"}));
    // An unknown grouping means no subfolders, not an error.
    EXPECT_TRUE(JournalEntries::journalGroupFolderNames(QStringLiteral("daily"), friday).isEmpty());

    // Without a journal template: a heading with the full date.
    open({folder("Draft")});
    const auto created = journal->createJournalEntry(friday, true);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->text, QStringLiteral("# Friday, August 14, 2026\n\n"));
    // The fallback text has no caret mark, so there is no offset to report.
    EXPECT_FALSE(created->caretOffset.has_value());
}

TEST_F(JournalEntriesTest, CompiledJournalFolderIsNotTheJournal)
{
    BinderItem compiled = folder("Journal");
    open({folder("Draft"), compiled, standardFolder("Research")});
    journal->createJournalEntry(friday, true);
    // The title alone doesn't make a folder the journal. A separate one is added after Draft, and
    // the existing folder stays empty behind it.
    EXPECT_EQ(outline(model->root().children.mid(0, 3)), QStringLiteral("Draft,Journal(2026-08-14),Journal"));
}

TEST_F(JournalEntriesTest, CancelledPromptCreatesNothingButKeepsFolders)
{
    // The template now asks a question, and no answer is queued, which the test relies on as a
    // cancel.
    writeFile("Templates/journal.md", "{{prompt:Mood}}");
    setJournalSettings([](ProjectManifest &m) { m.journalGrouping = QStringLiteral("year"); });
    EXPECT_FALSE(journal->createJournalEntry(friday, true).has_value());
    // The folders are made before the template is expanded, so the year folder outlives the
    // cancelled entry.
    EXPECT_EQ(outline({item("Journal")}), QStringLiteral("Journal(2026)"));
}

TEST_F(JournalEntriesTest, CapturesGoToTodaysEntryWithoutDialogs)
{
    writeFile("Templates/journal.md", "# {{title}}\n{{prompt:Mood}}\n");
    // Formatted by the same helper the entry's time has to match, so the locale's own spacing
    // needn't be spelled out here.
    const QString time = Dates::formatStyled(friday, Dates::Style::None, Dates::Style::Short);
    journal->captureToJournal(QStringLiteral("first thought"));
    // The template's prompt stays in the text as it is, because a capture must not open a dialog.
    // A blank line sets the list off from the paragraph above.
    EXPECT_EQ(text("2026-08-14"), "# 2026-08-14\n{{prompt:Mood}}\n\n- **" + time + "** first thought\n");
    journal->captureToJournal(QStringLiteral("second"));
    // The second capture continues the list without a blank line.
    EXPECT_TRUE(text("2026-08-14").endsWith("first thought\n- **" + time + "** second\n"));
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Captured to today's journal"));
}

TEST_F(JournalEntriesTest, ACaptureKeepsTheNewEntry)
{
    journal->openJournalEntry(friday);
    const QUuid entry = id("2026-08-14");
    journal->captureToJournal(QStringLiteral("idea"));
    // Capturing clears the pending mark, so moving to another document afterwards can't remove the
    // entry together with the idea.
    EXPECT_FALSE(journal->pendingEmptyJournalID().has_value());
    journal->discardPendingEmptyJournalEntry(id("Chapter"));
    EXPECT_TRUE(model->itemWithID(entry).has_value());
}

TEST_F(JournalEntriesTest, ListsAreCachedPerBinderStructure)
{
    // Asked for while still empty, so that a cached empty list would show up as a failure once
    // entries are added.
    EXPECT_TRUE(journal->journalEntryTitles().isEmpty());
    journal->createJournalEntry(friday, true);
    journal->createJournalEntry(friday.addDays(1), true);
    EXPECT_EQ(journal->journalEntryTitles(), (QSet<QString>{"2026-08-14", "2026-08-15"}));
    const QList<BinderItem> sorted = journal->sortedJournalEntries();
    ASSERT_EQ(sorted.size(), 2);
    // Sorted with the newest day first.
    EXPECT_EQ(sorted.first().title, QStringLiteral("2026-08-15"));
}

TEST(JournalCaptureTest, EntriesJoinListsTightly)
{
    // A list item after a list follows on the next line; after a heading, as below, a blank line
    // comes between.
    EXPECT_EQ(JournalCapture::appendEntry(QStringLiteral("- b"), QStringLiteral("# Day\n\n- a\n")),
              QStringLiteral("# Day\n\n- a\n- b\n"));
    EXPECT_EQ(JournalCapture::appendEntry(QStringLiteral("- b"), QStringLiteral("# Day\n")),
              QStringLiteral("# Day\n\n- b\n"));
    // Plain text needs the blank line, because Markdown would otherwise read it as a continuation
    // of the item above.
    EXPECT_EQ(JournalCapture::appendEntry(QStringLiteral("b"), QStringLiteral("- a")), QStringLiteral("- a\n\nb\n"));
    // An indented continuation line still belongs to the list, so the new item joins it directly.
    // The line break missing at the end of the old text is supplied.
    EXPECT_EQ(JournalCapture::appendEntry(QStringLiteral("- b"), QStringLiteral("- a\n  more")),
              QStringLiteral("- a\n  more\n- b\n"));
}
