// Quick capture on the offscreen platform: project names made unique by
// their folder, the project captures go to, the button Return presses, and
// the panel filing into the journal, the Inbox or the waiting file.

#include "support/ShellTestSupport.h"
#include "tests/app/support/DarkPalette.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/journal/InboxCapture.h"
#include "app/model/journal/JournalEntries.h"
#include "app/shell/capture/QuickCapturePanel.h"
#include "app/shell/capture/QuickCaptureRules.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace velto::testing {
namespace {

using QuickCaptureRules::ReturnButton;

// These rules need no fixture and no widget, so they are checked on plain values.
TEST(QuickCaptureRulesTest, NamesTargetsAndTheReturnButton)
{
    // Two names differ only in case and still count as equal, so both get their folder appended.
    // Novel shares its folder with the second project, but its name is unique and stays bare.
    const QList<QuickCaptureRules::ProjectName> open{
        {QStringLiteral("Thesis"), QStringLiteral("2024")},
        {QStringLiteral("thesis"), QStringLiteral("2025")},
        {QStringLiteral("Novel"), QStringLiteral("2025")}};
    EXPECT_EQ(QuickCaptureRules::projectLabel(open[0], open), QStringLiteral("Thesis — 2024"));
    EXPECT_EQ(QuickCaptureRules::projectLabel(open[1], open), QStringLiteral("thesis — 2025"));
    EXPECT_EQ(QuickCaptureRules::projectLabel(open[2], open), QStringLiteral("Novel"));

    // With a count of zero there is no index to give, so the result is empty rather than 0.
    EXPECT_EQ(QuickCaptureRules::targetIndex(0, std::nullopt, std::nullopt), std::nullopt);
    // A single project is the target whatever the other arguments say: 3 and 2 would both be out
    // of range for a count of 1.
    EXPECT_EQ(QuickCaptureRules::targetIndex(1, 3, 2), 0);
    // The second argument wins over the third when both are given. The next two lines drop them in
    // turn: first the third argument decides, then index 0.
    EXPECT_EQ(QuickCaptureRules::targetIndex(3, 2, 1), 2);
    EXPECT_EQ(QuickCaptureRules::targetIndex(3, std::nullopt, 1), 1);
    EXPECT_EQ(QuickCaptureRules::targetIndex(3, std::nullopt, std::nullopt), 0);

    const QString bib = QStringLiteral("@book{marlow2019, title = {Weather}, year = {2019}}");
    // A BibTeX entry in the text outranks the remembered destination. An at sign at the start is
    // not enough, as the next check shows.
    EXPECT_EQ(QuickCaptureRules::returnButton(bib, QStringLiteral("inbox"), true), ReturnButton::references);
    EXPECT_EQ(QuickCaptureRules::returnButton(QStringLiteral("@someone said"), QStringLiteral("journal"), true),
              ReturnButton::journal);
    // With the last argument false, a remembered journal falls back to the Inbox.
    EXPECT_EQ(QuickCaptureRules::returnButton(QStringLiteral("note"), QStringLiteral("journal"), false),
              ReturnButton::inbox);
    // A stored destination that matches no known name also ends at the Inbox, so an odd preference
    // value still leaves Return with a button.
    EXPECT_EQ(QuickCaptureRules::returnButton(QStringLiteral("note"), QStringLiteral("elsewhere"), true),
              ReturnButton::inbox);
    // Text of spaces and line breaks alone is refused, even for the Inbox, which needs no project.
    EXPECT_FALSE(QuickCaptureRules::fileCapture(QStringLiteral(" \n "), nullptr, QuickCaptureRules::Destination::inbox));
}

class QuickCapturePanelTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // The application object has to exist before any widget is built.
        ensureGuiApplication();
        ProjectFixture::SetUp();
        // Read the old value before it is overwritten. A null array records that the variable was
        // not set at all.
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("data")).toUtf8());
        BinderItem research = folder(QStringLiteral("Research"));
        research.includeInCompile = false;
        open({folder(QStringLiteral("Draft"), {document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"))}),
              research});
        // Both objects take the model that open() has just set up, and the journal is also handed
        // the operations, which fixes this order.
        operations = std::make_unique<BinderOperations>(*model, nullptr, nullptr);
        journal = std::make_unique<JournalEntries>(*model, *operations, nullptr);
    }
    void TearDown() override
    {
        // Released in reverse order of creation, and before the base fixture takes the project
        // down.
        journal.reset();
        operations.reset();
        // Null and empty differ here: a variable that was unset must be removed again, not left
        // behind as an empty one.
        if (savedData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData);
        ProjectFixture::TearDown();
    }
    // The hooks capture this fixture and read the model when called, so a panel must be gone
    // before TearDown. The tests ensure that by holding it in a local pointer.
    std::unique_ptr<QuickCapturePanel> makePanel(bool withProject)
    {
        QuickCapturePanel::Hooks hooks;
        hooks.projects = [this, withProject] {
            return withProject ? QList<ProjectModel *>{model.get()} : QList<ProjectModel *>{};
        };
        hooks.frontmost = [this, withProject] { return withProject ? model.get() : nullptr; };
        return std::make_unique<QuickCapturePanel>(prefs, std::move(hooks));
    }
    // Replaces the whole text instead of adding to it, so each call starts a new note.
    void type(QuickCapturePanel &panel, const QString &text) { panel.editor()->setPlainText(text); }

    QByteArray savedData;
    std::unique_ptr<BinderOperations> operations;
    std::unique_ptr<JournalEntries> journal;
};

TEST_F(QuickCapturePanelTest, WithoutAProjectOnlyTheInboxTakesTheNoteAndItWaits)
{
    // Set before the panel exists, so that the Inbox chosen further down is a fallback and not
    // just the default.
    prefs.setString(QStringLiteral("quickCaptureDestination"), QStringLiteral("journal"));
    auto panel = makePanel(false);
    panel->show();
    // isVisibleTo tells whether the widget itself is hidden within the panel, whatever the state
    // of the window.
    EXPECT_FALSE(panel->projectBox()->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->inboxButton()->isEnabled());
    EXPECT_FALSE(panel->clearButton()->isVisibleTo(panel.get()));
    type(*panel, QStringLiteral("Call the archive"));
    EXPECT_TRUE(panel->inboxButton()->isEnabled());
    EXPECT_TRUE(panel->clearButton()->isVisibleTo(panel.get()));
    for (QPushButton *off : {panel->journalButton(), panel->calendarButton(), panel->researchButton(),
                             panel->referencesButton()})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(panel->returnButton(), ReturnButton::inbox);

    // Return files the note instead of adding a line, which the emptied editor shows.
    QTest::keyClick(panel->editor(), Qt::Key_Return);
    EXPECT_TRUE(panel->editor()->toPlainText().isEmpty());
    // The stored draft must go too, or the next panel would bring back a note already filed.
    EXPECT_EQ(prefs.stringValue(QStringLiteral("quickCaptureDraft")), QString());
    QFile waiting(InboxCapture::pendingCapturesPath());
    ASSERT_TRUE(waiting.open(QIODevice::ReadOnly));
    // Only the end is compared, since other content may come before the note in the file.
    EXPECT_TRUE(waiting.readAll().endsWith("** Call the archive\n"));
}

TEST_F(QuickCapturePanelTest, ReturnFilesWhereTheLastCaptureWentAndTheDraftSurvives)
{
    {
        // The inner scope destroys this panel without filing, so the text in the second panel can
        // only come from the preferences.
        auto panel = makePanel(true);
        type(*panel, QStringLiteral("Kept for later"));
    }
    EXPECT_EQ(prefs.stringValue(QStringLiteral("quickCaptureDraft")), QStringLiteral("Kept for later"));
    auto panel = makePanel(true);
    panel->resize(panel->sizeHint());
    panel->show();
    EXPECT_EQ(panel->editor()->toPlainText(), QStringLiteral("Kept for later"));
    EXPECT_EQ(panel->targetProject(), model.get());
    panel->journalButton()->click();
    EXPECT_EQ(prefs.stringValue(QStringLiteral("quickCaptureDestination")), QStringLiteral("journal"));
    // Stops the test here if nothing was filed, because first() below needs an entry.
    ASSERT_EQ(journal->sortedJournalEntries().size(), 1);
    EXPECT_TRUE(model->documentText(journal->sortedJournalEntries().first().id).contains(QStringLiteral("Kept for later")));

    type(*panel, QStringLiteral("Second"));
    // The same panel follows the destination just stored; it does not have to be rebuilt.
    EXPECT_EQ(panel->returnButton(), ReturnButton::journal);
    panel->inboxButton()->click();
    type(*panel, QStringLiteral("@book{marlow2019, title = {Weather}, year = {2019}}"));
    EXPECT_EQ(panel->returnButton(), ReturnButton::references);
    EXPECT_TRUE(panel->referencesButton()->isEnabled());

    // Looked at in both themes when asked for.
    if (const QString shots = qEnvironmentVariable("VELTO_SHOT_DIR"); !shots.isEmpty()) {
        type(*panel, QStringLiteral("A line about the lighthouse keeper's letters"));
        panel->grab().save(shots + QStringLiteral("/capture-light.png"));
        // Set on this panel alone, after the light image has been saved.
        panel->setPalette(darkPalette());
        panel->grab().save(shots + QStringLiteral("/capture-dark.png"));
    }
}

} // namespace
} // namespace velto::testing
