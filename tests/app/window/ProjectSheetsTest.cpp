// The project settings and project health sheets on the offscreen
// platform: the settings sheet edits a working copy and saves it once, the
// health sheet reports a fixture project with a missing file, a link out of
// the project and a conflict copy. With VELTO_WINDOW_SCREENSHOTS naming a
// folder, both are kept there in the light and dark palettes.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/DarkPalette.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/spanstyles/SpanStyle.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/navigation/audit/ManuscriptCheckSheet.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/navigation/compare/ManuscriptDiffSheet.h"
#include <QClipboard>
#include <QThreadPool>
#include <QTreeWidget>
#include <QComboBox>
#include "app/navigation/figures/FigureBrowserSheet.h"
#include "app/navigation/names/NameIndexSheet.h"
#include "app/navigation/tags/TagIndexSheet.h"
#include <QToolButton>
#include <QMenu>
#include "app/model/core/NotificationBus.h"
#include "app/model/health/ProjectHealthState.h"
#include "app/window/health/ProjectHealthSheet.h"
#include "app/window/health/StatusRow.h"
#include "app/model/spanstyles/SpanStyle.h"
#include "app/panels/spanstyles/SpanStylesEditor.h"
#include "app/window/settings/CompileSettingsTab.h"
#include "app/window/settings/EditorSettingsTab.h"
#include "app/window/settings/JournalSettingsTab.h"
#include "app/window/settings/ProjectSettingsSheet.h"
#include "app/window/settings/WorkflowSettingsTab.h"
#include "app/window/state/EditorConfiguration.h"

#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace velto::testing {
namespace {

// Saves the widget as it looks now under two names, so "tag-index" gives tag-index-light.png and
// tag-index-dark.png. The palette belongs to the whole application, so the order matters: light
// first, then dark, then back to the default before the caller's next check.
void keepPictures(QWidget &widget, const QString &name)
{
    // An unset variable and one set to nothing both read as an empty string, so an ordinary run
    // returns here without grabbing or touching the palette.
    const QString folder = qEnvironmentVariable("VELTO_WINDOW_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral("-light.png")));
    QApplication::setPalette(darkPalette());
    // The palette change reaches the widgets through events; grabbing before they are handled
    // could keep light parts in the dark picture.
    QCoreApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral("-dark.png")));
    // A default QPalette puts the application back on its own colours. Left out, the rest of the
    // test and the tests after it would run in the dark palette.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
}

// Opens the same small project for each test: a Draft folder with two documents and a Templates
// folder. The texts carry one good link and two bad ones for the health report; tests that need
// other texts overwrite them.
class ProjectSheetsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        // The settings test renames this status to "Edited" and expects the document to follow, so
        // the value has to match one of the project's status options.
        one.status = QStringLiteral("Revised");
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        writeFile(QStringLiteral("Draft/one.md"), "![map](images/map.png) ![gone](images/gone.png)\n");
        // An absolute path to a file that does not exist counts twice in the health report: as a
        // missing file and as a link out of the project.
        writeFile(QStringLiteral("Draft/two.md"), "![abs](/no/such/place.png)\n");
        // 300,000 bytes are enough for the health sheet to list this image as a big file; the
        // health test expects exactly one such row.
        writeFile(QStringLiteral("images/map.png"), QByteArray(300'000, 'm'));
        open({folder(QStringLiteral("Draft"), {one, two}), folder(QStringLiteral("Templates"))});
        // Counts the model's manifest writes instead of carrying them out. It is set after open(),
        // so nothing written while the project opens is counted and each test starts from 0.
        model->services().writeManifest = [this] { ++manifestWrites; };
    }

    // These are the items as they were before open(). The tests use their ids and ask the model
    // for the current state, as with itemWithID(one.id)->status after a save.
    BinderItem one, two;
    int manifestWrites = 0;
};

// Makes the same label edit twice, first rejected and then saved, so that the untouched model
// after the first sheet proves the edits live in the sheet until save().
TEST_F(ProjectSheetsTest, SettingsSheetSavesTheWorkingCopyOnceAndCancelWritesNothing)
{
    // The sheet opens on the tab named in this preference; "journal" is the fifth tab, hence index
    // 4 below.
    prefs.setString(QStringLiteral("projectSettingsTab"), QStringLiteral("journal"));
    {
        ProjectSettingsSheet sheet(*model);
        EXPECT_EQ(sheet.tabs()->currentIndex(), 4);
        auto *workflow = sheet.findChild<WorkflowSettingsTab *>();
        ASSERT_TRUE(workflow);
        // The five options at the start are one that is removed below, then "In Progress", "First
        // Draft", "Revised" and "Final".
        ASSERT_EQ(workflow->statusFields().size(), 5);
        QTest::keyClicks(workflow->labelField(QStringLiteral("Red")), QStringLiteral("Urgent"));
        sheet.reject();
    }
    EXPECT_EQ(manifestWrites, 0);
    EXPECT_TRUE(model->labelNames().isEmpty());

    ProjectSettingsSheet sheet(*model);
    sheet.tabs()->setCurrentIndex(0);
    // The chosen tab is remembered as soon as it changes, without waiting for save(). It is a
    // preference and not part of the working copy.
    EXPECT_EQ(prefs.stringValue(QStringLiteral("projectSettingsTab")), QStringLiteral("workflow"));
    auto *workflow = sheet.findChild<WorkflowSettingsTab *>();
    QTest::keyClicks(workflow->labelField(QStringLiteral("Red")), QStringLiteral("Urgent"));
    // Index 3 is "Revised", the status that document One carries.
    QLineEdit *revised = workflow->statusFields().at(3);
    // Typing goes in at the cursor, so the old name has to be selected first for "Edited" to
    // replace it.
    revised->selectAll();
    QTest::keyClicks(revised, QStringLiteral("Edited"));
    workflow->addStatus();
    // Lets any delayed rebuilding of the rows finish before the fields are fetched again. The list
    // from statusFields() is asked for anew after each change and not kept.
    QCoreApplication::processEvents();
    ASSERT_EQ(workflow->statusFields().size(), 6);
    QTest::keyClicks(workflow->statusFields().last(), QStringLiteral("Sent"));
    // Removing the first row moves the others up by one: five options, plus "Sent", less this one
    // leaves the five names compared after the save.
    workflow->removeStatus(0);
    QCoreApplication::processEvents();

    auto *compile = sheet.findChild<CompileSettingsTab *>();
    ASSERT_TRUE(compile);
    // This sheet is never shown, so isVisible() would be false for all its parts. isHidden() tells
    // whether the tab itself has hidden the summary, as it does while there is no command to run.
    EXPECT_TRUE(compile->runsSummary()->isHidden());
    QTest::keyClicks(compile->postProcessField(), QStringLiteral("cp $file /tmp/"));
    EXPECT_TRUE(compile->runsSummary()->text().contains(QStringLiteral("cp $file /tmp/")));
    // Two files are offered and one is kept. "x.LUA" passes although its ending is in capitals and
    // is stored relative to the project folder, as "filters/x.LUA"; "y.txt" is no Lua file and is
    // dropped.
    compile->addChosenLuaFilters({projectFolder + QStringLiteral("/filters/x.LUA"), QStringLiteral("/opt/y.txt")});

    auto *journal = sheet.findChild<JournalSettingsTab *>();
    journal->groupingBox()->setCurrentIndex(2);
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the test
    // sends the signal itself. Index 2 is saved as "yearMonth".
    emit journal->groupingBox()->activated(2);

    keepPictures(sheet, QStringLiteral("project-settings-workflow"));
    sheet.tabs()->setCurrentIndex(3);
    keepPictures(sheet, QStringLiteral("project-settings-compile"));
    sheet.tabs()->setCurrentIndex(0);

    sheet.save();
    // Labels, statuses, the compile command, filters and the journal grouping were changed on
    // three tabs, and all of it goes out in a single write.
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_EQ(model->labelNames().value(QStringLiteral("Red")), QStringLiteral("Urgent"));
    EXPECT_EQ(model->statusOptions(), (QStringList{QStringLiteral("In Progress"), QStringLiteral("First Draft"),
                                                   QStringLiteral("Edited"), QStringLiteral("Final"),
                                                   QStringLiteral("Sent")}));
    // Renaming a status also changes the documents that use it: One had "Revised" and now has
    // "Edited", so no document is left with a status missing from the options.
    EXPECT_EQ(model->itemWithID(one.id)->status, QStringLiteral("Edited"));
    const ProjectManifest manifest = model->currentManifest();
    EXPECT_EQ(manifest.postProcessCommand, QStringLiteral("cp $file /tmp/"));
    EXPECT_EQ(manifest.luaFilters, QStringList{QStringLiteral("filters/x.LUA")});
    EXPECT_EQ(manifest.journalGrouping, QStringLiteral("yearMonth"));
}

// Follows the project's own span styles from the tab through the manifest to the editors:
// rejected, saved, read by a second sheet and finally given up for the app-wide list.
TEST_F(ProjectSheetsTest, EditorTabChoosesAndEditsTheProjectsSpanStyles)
{
    // Events are run first so that rows due for deletion are gone and new ones are in place before
    // counting. Taking direct children keeps widgets nested inside a row out of the count.
    const auto rows = [](SpanStylesEditor *editor) {
        QCoreApplication::processEvents();
        return editor->findChildren<QWidget *>(QStringLiteral("spanStyleRow"), Qt::FindDirectChildrenOnly);
    };
    const auto selectorOf = [](QWidget *row) { return row->findChild<QLineEdit *>(QStringLiteral("spanStyleSelector")); };
    // Gives what an editor on document One would be told to use. No value means that the project
    // has no list of its own, which differs from an empty list.
    const auto spanStylesInEditors = [this] {
        const auto own = EditorConfiguration::build(prefs, *model, *model->itemWithID(one.id)).spanStylesOverride;
        return own ? std::optional<QStringList>(SpanStyles::signaturePieces(*own)) : std::nullopt;
    };
    prefs.setString(QStringLiteral("projectSettingsTab"), QStringLiteral("editor"));
    {
        ProjectSettingsSheet sheet(*model);
        EXPECT_EQ(sheet.tabs()->currentIndex(), 1);
        auto *tab = sheet.findChild<EditorSettingsTab *>();
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->appDefaultButton()->isChecked());
        EXPECT_TRUE(tab->stylesEditor()->isHidden());
        tab->thisProjectButton()->click();
        EXPECT_FALSE(tab->stylesEditor()->isHidden());
        // The app-wide styles of this machine are the starting list.
        EXPECT_EQ(rows(tab->stylesEditor()).size(), SpanStyles::defaultStyles().size());
        // The reset button is off while the list still equals the defaults; the row added next
        // makes it differ and turns the button on.
        EXPECT_FALSE(tab->stylesEditor()->resetButton()->isEnabled());
        tab->stylesEditor()->addButton()->click();
        EXPECT_TRUE(tab->stylesEditor()->resetButton()->isEnabled());
        sheet.reject();
    }
    EXPECT_EQ(manifestWrites, 0);
    EXPECT_FALSE(model->editorSpanStylesText());
    // After reject() neither the manifest text nor the editors' configuration has a project list,
    // although "this project" had been chosen in the sheet.
    EXPECT_FALSE(spanStylesInEditors());

    ProjectSettingsSheet sheet(*model);
    auto *tab = sheet.findChild<EditorSettingsTab *>();
    SpanStylesEditor *editor = tab->stylesEditor();
    tab->thisProjectButton()->click();
    editor->addButton()->click();
    QList<QWidget *> shown = rows(editor);
    // Ten default styles and the one just added. The new row comes last, which is why last() finds
    // it.
    ASSERT_EQ(shown.size(), 11);
    QWidget *added = shown.last();
    EXPECT_FALSE(added->findChild<QPushButton *>(QStringLiteral("spanStyleColour"))->isHidden());
    // The spaces around the selector and the "!" are removed, while the leading dot, the hyphen
    // and the capitals stay.
    QTest::keyClicks(selectorOf(added), QStringLiteral("  .Small-Caps! "));
    // Key clicks alone do not end the editing. The signal is sent by hand because the selector is
    // tidied when editing finishes.
    emit selectorOf(added)->editingFinished();
    EXPECT_EQ(selectorOf(added)->text(), QStringLiteral(".Small-Caps"));
    added->findChild<QComboBox *>(QStringLiteral("spanStyleLook"))->setCurrentIndex(1); // Bold
    // The colour button is hidden for a look that needs no colour; the same button was showing for
    // the new row's first look.
    EXPECT_TRUE(added->findChild<QPushButton *>(QStringLiteral("spanStyleColour"))->isHidden());
    editor->addButton()->click(); // left without a selector: not saved
    // Remove "sc", the second default row.
    rows(editor).at(1)->findChild<QToolButton *>(QStringLiteral("spanStyleRemove"))->click();
    // Switching away and back keeps the edited list.
    tab->appDefaultButton()->click();
    EXPECT_TRUE(editor->isHidden());
    tab->thisProjectButton()->click();
    // Ten defaults, plus ".Small-Caps", plus the row without a selector, less "sc" make eleven
    // rows on screen.
    ASSERT_EQ(rows(editor).size(), 11);
    keepPictures(sheet, QStringLiteral("project-settings-editor"));

    sheet.save();
    EXPECT_EQ(manifestWrites, 1);
    const auto saved = SpanStyles::decodeManifestText(model->editorSpanStylesText());
    ASSERT_TRUE(saved);
    // The eleven rows become ten styles, because the row without a selector is left out of the
    // saved list.
    ASSERT_EQ(saved->size(), 10);
    EXPECT_EQ(saved->last().className, QStringLiteral(".Small-Caps"));
    EXPECT_EQ(saved->last().look, SpanStyle::Look::bold);
    // With "sc" gone, the default that followed it has moved up to index 1, which shows that the
    // right row was removed.
    EXPECT_EQ(saved->at(1).className, QStringLiteral("underline"));
    // Open editors now style spans with the project's list.
    ASSERT_TRUE(spanStylesInEditors());
    EXPECT_EQ(spanStylesInEditors()->last(), QStringLiteral(".Small-Caps:bold:2837630"));

    // A new sheet reads the saved list, so it opens on "this project" with ten rows and not on the
    // app-wide choice.
    ProjectSettingsSheet again(*model);
    auto *reopened = again.findChild<EditorSettingsTab *>();
    EXPECT_TRUE(reopened->thisProjectButton()->isChecked());
    EXPECT_EQ(rows(reopened->stylesEditor()).size(), 10);
    reopened->appDefaultButton()->click();
    again.save();
    EXPECT_EQ(manifestWrites, 2);
    // Saving the app-wide choice clears the project's text altogether. An empty list left in the
    // manifest would still count as an override.
    EXPECT_FALSE(model->editorSpanStylesText());
    EXPECT_FALSE(spanStylesInEditors());
}

// Runs the report over the fixture's broken links and one waiting conflict copy, then presses
// "Review" to check that the sheet closes before the window's part begins.
TEST_F(ProjectSheetsTest, HealthSheetReportsMissingOutsideFilesAndConflictCopies)
{
    // The copy is written before ConflictCopies is built, so that it is there to be found. Its
    // text differs from the document it is named after.
    writeFile(QStringLiteral(".velto-conflicts/one (conflict 2024-05-01 143005 1a2b3c).md"), "other text");
    DocumentSnapshots snapshots(*model);
    ConflictCopies conflicts(*model, snapshots);
    ProjectHealthContext context;
    context.conflicts = &conflicts;
    context.backupsFolder = temp.filePath(QStringLiteral("backups"));
    int reviewed = 0;
    // The pair holds a test for whether the action is on offer and the action itself. With the
    // test left empty the button is still shown, as checked below.
    context.reviewConflicts = {{}, [&] { ++reviewed; }};
    ProjectHealthSheet sheet(*model, context);
    sheet.show();
    // The size, the big files and the link report are gathered after the sheet is up, and they may
    // arrive in any order, so all three are waited for before a row is read.
    ASSERT_TRUE(waitUntil([&] {
        return sheet.state().sizeBytes().has_value() && !sheet.state().bigFiles().isEmpty()
            && sheet.state().assetReport().has_value();
    }));
    QCoreApplication::processEvents();

    // Rows are looked up by their titles, which must match exactly: QHash::value() returns a null
    // pointer for a title it does not hold.
    QHash<QString, StatusRow *> rows;
    for (StatusRow *row : sheet.findChildren<StatusRow *>())
        rows.insert(row->title(), row);
    // The two are gone.png in One and /no/such/place.png in Two; map.png exists and is not
    // counted. The first one found serves as the example.
    EXPECT_EQ(rows.value(QStringLiteral("Linked files"))->detail(),
              QStringLiteral("Linked files missing on disk: 2 (e.g. gone.png)"));
    EXPECT_EQ(rows.value(QStringLiteral("Linked files"))->symbol(), QStringLiteral("questionmark.folder"));
    EXPECT_TRUE(rows.value(QStringLiteral("Project on disk"))->detail().endsWith(QStringLiteral(" · external links: 1")));
    EXPECT_EQ(rows.value(QStringLiteral("Automatic backups"))->detail(), QStringLiteral("No backup yet"));
    EXPECT_EQ(rows.value(QStringLiteral("Manuscript check"))->detail(), QStringLiteral("Not checked in this session"));
    // Nothing is selected in the editor here, so the row asks for a document. The next test
    // selects one and gets a different text.
    EXPECT_EQ(rows.value(QStringLiteral("Snapshots"))->detail(), QStringLiteral("Select a document to browse its snapshots"));
    ASSERT_EQ(conflicts.copies().size(), 1);
    EXPECT_EQ(rows.value(QStringLiteral("Recovered conflict copies"))->detail(), QStringLiteral("Waiting for review: 1"));
    EXPECT_EQ(rows.value(QStringLiteral("Recovered conflict copies"))->tone(), PanelStyle::Tone::orange);
    EXPECT_EQ(sheet.findChildren<QWidget *>(QStringLiteral("bigFileRow")).size(), 1);
    keepPictures(sheet, QStringLiteral("project-health"));

    // "Review" hands the copies over to the window's recovery once the report is gone.
    QPushButton *review = rows.value(QStringLiteral("Recovered conflict copies"))->button();
    ASSERT_TRUE(review->isVisibleTo(&sheet));
    EXPECT_EQ(review->text(), QStringLiteral("Review"));
    review->click();
    EXPECT_FALSE(sheet.isVisible());
    // The click closes the sheet at once but leaves the review to the event loop, so the count is
    // still 0 here and becomes 1 after events are run. Calling it directly would start the
    // recovery while the sheet is still handling the click.
    EXPECT_EQ(reviewed, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reviewed, 1);
}

// Shows the same handover for the snapshot browser, this time with a test that first says no and
// later yes.
TEST_F(ProjectSheetsTest, HealthSheetBrowsesTheSelectedDocumentsSnapshotsOnceItIsGone)
{
    int browsed = 0;
    bool browserShows = false;
    ProjectHealthContext context;
    context.backupsFolder = temp.filePath(QStringLiteral("backups"));
    // Both functions capture by reference, so changing browserShows below changes the answer the
    // sheet gets the next time it asks.
    context.browseSnapshots = {[&] { return browserShows; }, [&] { ++browsed; }};
    // Selected before the sheet is built, so its first rows already speak of this document.
    model->setEditorSelection({one.id});
    ProjectHealthSheet sheet(*model, context);
    sheet.show();
    StatusRow *snapshots = nullptr;
    for (StatusRow *row : sheet.findChildren<StatusRow *>())
        if (row->title() == QStringLiteral("Snapshots"))
            snapshots = row;
    ASSERT_NE(snapshots, nullptr);
    EXPECT_EQ(snapshots->detail(), QStringLiteral("None for this document"));
    // No browser in the window: no button that would do nothing.
    EXPECT_FALSE(snapshots->button()->isVisibleTo(&sheet));
    browserShows = true;
    // Nothing tells the sheet that the answer has changed; the rows have to be updated for the
    // button to appear.
    sheet.updateRows();
    ASSERT_TRUE(snapshots->button()->isVisibleTo(&sheet));
    EXPECT_EQ(snapshots->button()->text(), QStringLiteral("Browse"));
    snapshots->button()->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(browsed, 0); // after the sheet has closed
    QCoreApplication::processEvents();
    EXPECT_EQ(browsed, 1);
}

// The check before a compile reads the text as the card compiles it: an
// author's tag after a suggestion is no citation, and a key is looked for
// only where the compiled text keeps it.
TEST_F(ProjectSheetsTest, TheCheckBeforeACompileReadsTheTextAsCompiled)
{
    writeFile(QStringLiteral("Bibliography/refs.bib"), "@book{doe2020,\n title = {Harbours},\n year = {2020}\n}\n");
    // doe2020 is in the bibliography, gone2001 stands only in deleted text and new2024 only in
    // added text. The names after @ inside {>>…<<} look like citation keys but belong to comments.
    writeFile(QStringLiteral("Draft/one.md"),
              "# One\n\nThe {++ferry left++}{>>@root<<} at dawn [@doe2020]. {>>@Editor: check this<<}\n"
              "{--An old claim [@gone2001].--}{>>@root<<} {++A new claim [@new2024].++}{>>@root<<}\n");
    // Both sides of the replacement cite doe2020, which exists, so this document adds no missing
    // key whichever side is kept.
    writeFile(QStringLiteral("Draft/two.md"), "# Two\n\n{~~Was [@doe2020]~>Is [@doe2020]~~}{>>@Orla<<} so.\n");
    BinderItem bib = document(QStringLiteral("Refs"), QStringLiteral("Bibliography/refs.bib"));
    // The bibliography file and its folder are kept out of the compile, so that they are not read
    // as part of the manuscript.
    bib.includeInCompile = false;
    BinderItem bibliography = folder(QStringLiteral("Bibliography"), {bib});
    bibliography.includeInCompile = false;
    BinderItem root = model->root();
    root.children.append(bibliography);
    model->setRoot(root);
    // The tree was replaced by hand, so an index built from the old one would not know the new
    // folder and its file.
    model->invalidateTreeIndex();
    // Loaded here and now, because the check compares against these entries. With none loaded
    // doe2020 would be reported as well, hence the assertion that follows.
    ProjectBibliography::of(*model).reloadNow();
    ASSERT_FALSE(ProjectBibliography::of(*model).entries().isEmpty());

    // Turns the check's callback into a plain return value. The optional separates "not answered
    // yet" from "answered with nothing missing", and a check that never answers gives "no answer",
    // which matches none of the expected lists.
    const auto missing = [this](TrackedChangeOutput changes) {
        std::optional<QStringList> tokens;
        ProjectAudit::of(*model).runBeforeCompile(changes, [&tokens](const QList<AuditFinding> &problems) {
            QStringList found;
            for (const AuditFinding &problem : problems)
                if (problem.kind == AuditFinding::Kind::missingCitation)
                    found << problem.token;
            tokens = found;
        });
        EXPECT_TRUE(waitUntil([&tokens] { return tokens.has_value(); }));
        return tokens.value_or(QStringList{QStringLiteral("no answer")});
    };
    // Accepted: the new claim's key is missing; no tag, comment or deleted
    // text is read.
    EXPECT_EQ(missing(TrackedChangeOutput::accept), QStringList{QStringLiteral("new2024")});
    // Shown in the book, the changes are checked as accepted.
    EXPECT_EQ(missing(TrackedChangeOutput::show), QStringList{QStringLiteral("new2024")});
    // Rejected: the old claim is the text that goes out.
    EXPECT_EQ(missing(TrackedChangeOutput::reject), QStringList{QStringLiteral("gone2001")});
}

// Takes one audit, shared by two sheets on the same model, through a first run, a click on a
// finding, a cancelled run and a run without findings.
TEST_F(ProjectSheetsTest, ManuscriptCheckRunsOnceListsByKindAndShowsAFinding)
{
    // Two findings are expected from these texts: the reference to a figure that does not exist
    // and the skipped heading level in Two. The mentions of MRI add none.
    writeFile(QStringLiteral("Draft/one.md"), "# One\n\nSee @fig:gone and (MRI) here.\n");
    writeFile(QStringLiteral("Draft/two.md"), "# Two\n### Skipped\nText uses MRI.\n");
    // Two is selected so that the later click on a finding in One has a selection to change.
    model->setEditorSelection({two.id});
    ProjectAudit &audit = ProjectAudit::of(*model);
    ManuscriptCheckSheet sheet(*model, prefs);
    sheet.show();
    // The window's first check starts at once and keeps the writer informed.
    EXPECT_TRUE(audit.isRunning());
    EXPECT_EQ(sheet.summaryLabel()->text(), QStringLiteral("Reading the manuscript\u2026"));
    EXPECT_FALSE(sheet.checkAgainButton()->isEnabled());
    // The keyboard on the list while it is still empty shows all the same
    // (no event is taken here, so the check's answer waits).
    QApplication::setActiveWindow(&sheet);
    sheet.findingList()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sheet.findingList()->hasFocus());
    ASSERT_TRUE(audit.isRunning());
    ASSERT_EQ(sheet.findingList()->topLevelItemCount(), 0);
    // The two pictures are taken with the list empty and differ in the keyboard focus alone, so
    // equal images would mean that the focus is not drawn.
    const QImage emptyWithKeyboard = sheet.findingList()->grab().toImage();
    sheet.findingList()->clearFocus();
    EXPECT_NE(sheet.findingList()->grab().toImage(), emptyWithKeyboard) << "the empty list shows no focus mark";
    // The answer is taken in here; until now the test has run no events, to keep the list empty
    // for the pictures.
    ASSERT_TRUE(audit.waitForRun());
    EXPECT_TRUE(sheet.checkAgainButton()->isEnabled());
    // "# Two" directly over "### Skipped" skips a level; its section is
    // not empty, its text is in its part.
    EXPECT_EQ(sheet.summaryLabel()->text(), QStringLiteral("1 problem \u00B7 1 to look at"));
    ASSERT_EQ(sheet.findingItems().size(), 2);
    // One group per kind, open while it holds few findings.
    ASSERT_EQ(sheet.groupItems().size(), 2);
    EXPECT_TRUE(sheet.groupItems().first()->isExpanded());
    keepPictures(sheet, QStringLiteral("manuscript-check"));

    // A click shows the finding in its document; the sheet stays open.
    QSignalSpy reveals(&NotificationBus::instance(), &NotificationBus::revealInEditor);
    QTreeWidget *list = sheet.findingList();
    const QRect broken = list->visualItemRect(sheet.findingItems().first());
    // An item inside a closed group has no valid rectangle, so this also guards the click against
    // landing nowhere.
    ASSERT_TRUE(broken.isValid());
    // visualItemRect() counts in the viewport's coordinates, so the click has to go to the
    // viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, broken.center());
    EXPECT_EQ(model->editorSelection(), IdSet{one.id});
    // The selection changes during the click, while the request to reveal the word follows later
    // and has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return reveals.count() == 1; }));
    EXPECT_EQ(reveals.first().first().toMap().value(QStringLiteral("word")).toString(), QStringLiteral("@fig:gone"));
    EXPECT_TRUE(sheet.isVisible());

    // Another opening shows the last result without a new run.
    ManuscriptCheckSheet again(*model, prefs);
    EXPECT_FALSE(audit.isRunning());
    EXPECT_EQ(again.findingItems().size(), 2);

    // A run can be stopped: the last result stays.
    again.checkAgainButton()->click();
    EXPECT_TRUE(audit.isRunning());
    EXPECT_TRUE(again.cancelButton()->isVisibleTo(&again));
    again.cancelButton()->click();
    EXPECT_FALSE(audit.isRunning());
    EXPECT_FALSE(again.cancelButton()->isVisibleTo(&again));
    EXPECT_EQ(audit.findings()->size(), 2);
    // Lets the cancelled work end and its events be handled. If a late answer could still replace
    // the findings, it would do so before the next check.
    BackgroundWork::waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.findingItems().size(), 2);

    // A clean manuscript: the empty state, and the health report agrees.
    model->setDocumentText(QStringLiteral("# One\n\nText.\n"), one.id);
    model->setDocumentText(QStringLiteral("# Two\n\nMore text.\n"), two.id);
    again.checkAgainButton()->click();
    ASSERT_TRUE(audit.waitForRun());
    ASSERT_TRUE(audit.findings().has_value());
    // A list that is there but empty means "checked, nothing found"; no list at all means "not
    // checked yet". The assertion before this one tells the two apart.
    EXPECT_TRUE(audit.findings()->isEmpty());
    EXPECT_FALSE(again.emptyState()->isHidden());
    EXPECT_EQ(again.summaryLabel()->text(), QStringLiteral("No problems found \u2014 every reference resolves."));
}

// Checks the wording by itself, without a sheet or a run, for no result, a run under way, problems
// alone and remarks alone.
TEST_F(ProjectSheetsTest, ManuscriptCheckSummaryLines)
{
    const auto finding = [](AuditFinding::Kind kind) {
        return AuditFinding{kind, QStringLiteral("t"), std::nullopt, QString(), QString(), QString()};
    };
    using K = AuditFinding::Kind;
    EXPECT_EQ(ManuscriptCheckSheet::summary(std::nullopt, false), QString());
    // A run under way comes first: an earlier empty result is not reported as "no problems" while
    // the manuscript is being read again.
    EXPECT_EQ(ManuscriptCheckSheet::summary(QList<AuditFinding>{}, true), QStringLiteral("Reading the manuscript\u2026"));
    EXPECT_EQ(ManuscriptCheckSheet::summary(QList<AuditFinding>{finding(K::brokenReference), finding(K::duplicateLabel)}, false),
              QStringLiteral("2 problems"));
    // A skipped heading level counts as something to look at and not as a problem, and a part with
    // a count of zero is left out of the line.
    EXPECT_EQ(ManuscriptCheckSheet::summary(QList<AuditFinding>{finding(K::headingSkip)}, false),
              QStringLiteral("1 to look at"));
}

TEST_F(ProjectSheetsTest, FiguresAndTablesListTheManuscriptAndShowALabel)
{
    // The figure is labelled and mentioned once in the text, the table in Two is labelled and
    // never mentioned. That gives one figure, one table and one never referenced.
    model->setDocumentText(QStringLiteral("![The bay](bay.png){#fig:bay}\n\nAs @fig:bay shows.\n"), one.id);
    model->setDocumentText(QStringLiteral(": Tides {#tbl:tides}\n"), two.id);
    FigureBrowserSheet sheet(*model);
    sheet.show();
    EXPECT_EQ(sheet.subtitleLabel()->text(), QStringLiteral("1 figure \u00B7 1 table \u00B7 1 never referenced"));
    ASSERT_EQ(sheet.entryRows().size(), 2);
    keepPictures(sheet, QStringLiteral("figures-and-tables"));

    QSignalSpy reveals(&NotificationBus::instance(), &NotificationBus::revealInEditor);
    QWidget *tides = sheet.entryRows().at(1);
    const QPoint middle = tides->rect().center();
    // The row answers to the release of the mouse button, so a single release at its centre is
    // enough; the press is not needed.
    QMouseEvent release(QEvent::MouseButtonRelease, middle, tides->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tides, &release);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(model->editorSelection(), IdSet{two.id});
    ASSERT_TRUE(waitUntil([&] { return reveals.count() == 1; }));
    // The word to find is the start of the label without its closing brace, so it points to the
    // place where the table is labelled and not to a mention of it.
    EXPECT_EQ(reveals.first().first().toMap().value(QStringLiteral("word")).toString(), QStringLiteral("{#tbl:tides"));

    // Without labels: the empty state.
    model->setDocumentText(QStringLiteral("Plain."), one.id);
    model->setDocumentText(QStringLiteral("Plain too."), two.id);
    // The texts changed after the sheet had listed them, so it is told to scan again. It is closed
    // by now, which is why the empty state is checked with isHidden().
    sheet.scan();
    EXPECT_FALSE(sheet.emptyState()->isHidden());
}

TEST_F(ProjectSheetsTest, CompareManuscriptShowsWhatChangedSinceASnapshotPoint)
{
    {
        ManuscriptDiffSheet none(*model);
        EXPECT_FALSE(none.noSnapshotsLabel()->isHidden()); // no snapshot: nothing to compare with
        // The picker sits in a row with its own parent widget, and it is this row that is hidden
        // while there is no snapshot.
        EXPECT_TRUE(none.pointPicker()->parentWidget()->isHidden());
        EXPECT_TRUE(none.copyButton()->isHidden());
    }
    DocumentSnapshots snapshots(*model);
    snapshots.installServices();
    model->setDocumentText(QStringLiteral("The first line.\nA second line.\n"), one.id);
    // The snapshot keeps "A second line."; the text set next changes that line. A changed line
    // counts as one removed and one added.
    ASSERT_TRUE(snapshots.takeSnapshot(one.id, QStringLiteral("Submission")).has_value());
    model->setDocumentText(QStringLiteral("The first line.\nA changed line.\n"), one.id);

    ManuscriptDiffSheet sheet(*model);
    // While the comparison is on its way the list is empty, and Tab passes
    // it by; once it holds lines the keyboard reaches it.
    const QListView *list = sheet.lineList();
    // The comparison starts when the sheet is built, and no events have run since, so the list can
    // still be seen in its waiting state.
    ASSERT_TRUE(sheet.isWorking());
    EXPECT_FALSE(list->focusPolicy() & Qt::TabFocus);
    sheet.show();
    ASSERT_TRUE(waitUntil([&] { return !sheet.isWorking(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);
    ASSERT_EQ(sheet.pointPicker()->count(), 1);
    // The entry is compared by its ending because the part before the snapshot's name depends on
    // when the test runs.
    EXPECT_TRUE(sheet.pointPicker()->itemText(0).endsWith(QStringLiteral(" \u2014 Submission")));
    // The snapshot, taken within the point's minute, is the earlier side.
    EXPECT_EQ(sheet.countsLabel()->text(), QStringLiteral("+1 added \u00B7 \u22121 removed"));
    EXPECT_FALSE(sheet.copyButton()->isHidden());
    keepPictures(sheet, QStringLiteral("compare-manuscript"));
    sheet.copyAsMarkdown();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("- A second line.\n+ A changed line.")));

    // Back to the snapshot's text: nothing has changed since then.
    model->setDocumentText(QStringLiteral("The first line.\nA second line.\n"), one.id);
    // Choosing the same point again starts a new comparison with the current text; the lines shown
    // so far came from the older text.
    sheet.choosePoint(0);
    ASSERT_TRUE(waitUntil([&] { return !sheet.isWorking(); }));
    EXPECT_TRUE(sheet.lines().isEmpty());
    EXPECT_FALSE(sheet.unchangedPlaceholder()->isHidden());
    EXPECT_TRUE(sheet.copyButton()->isHidden());
}

TEST_F(ProjectSheetsTest, TagIndexListsFiltersOpensAndRenames)
{
    {
        TagIndexSheet empty(*model);
        EXPECT_TRUE(empty.rows().isEmpty());
        EXPECT_TRUE(empty.findChildren<QWidget *>(QStringLiteral("tagRow")).isEmpty());
    }
    // "#plot" and "#plots" are two different tags although one begins with the other, so the two
    // texts together give two rows.
    model->setDocumentText(QStringLiteral("A #plot turn and #plot again, #plots too.\n"), one.id);
    model->setDocumentText(QStringLiteral("Quiet #plot.\n"), two.id);
    TagIndexSheet sheet(*model);
    sheet.show();
    ASSERT_EQ(sheet.rows().size(), 2);
    EXPECT_EQ(sheet.findChildren<QWidget *>(QStringLiteral("tagRow")).size(), 2);
    // The filter ignores capitals but wants the whole word typed: "PLOTS" keeps "plots" and drops
    // "plot".
    QTest::keyClicks(sheet.filterField(), QStringLiteral("PLOTS"));
    EXPECT_EQ(sheet.findChildren<QWidget *>(QStringLiteral("tagRow")).size(), 1);
    sheet.filterField()->clear();
    keepPictures(sheet, QStringLiteral("tag-index"));

    // Renaming everywhere, then the list shows the new name alone.
    sheet.ask = [](const QString &) { return std::optional(QStringLiteral("Story")); };
    // The new name comes from the function set just before, so nothing waits for input and the
    // rename is complete when this call returns.
    sheet.beginRename(QStringLiteral("plot"));
    // Both uses in the sentence change, while "#plots" stays: the rename works on whole tags and
    // not on text that merely begins the same way.
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("A #Story turn and #Story again, #plots too.\n"));
    // "plots" comes before "Story". Sorted by bare character codes the capital S would come first.
    EXPECT_EQ(sheet.rows().first().tag, QStringLiteral("plots"));
    EXPECT_EQ(sheet.rows().last().tag, QStringLiteral("Story"));

    // A chip of an inline tag selects its document and closes the sheet.
    const TagIndexRows::Row story = sheet.rows().last();
    sheet.openDocument(story, story.docs.last());
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(model->editorSelection(), IdSet{story.docs.last().id});
}

TEST_F(ProjectSheetsTest, NameIndexPinsHidesRestoresAndJumps)
{
    model->setDocumentText(QStringLiteral("She wrote to Maria Vance. Later Maria Vance answered, and Elisa came.\n"), one.id);
    model->setDocumentText(QStringLiteral("Nobody but Maria Vance knew. Eliza said so.\n"), two.id);
    // The sheet takes ownership of the name tagger. Handing one in makes the names found depend on
    // this tagger.
    NameIndexSheet sheet(*model, std::make_unique<NameIndex::HeuristicNameTagger>());
    sheet.show();
    ASSERT_TRUE(sheet.names().has_value());
    ASSERT_NE(sheet.rowOf(QStringLiteral("Maria Vance")), nullptr);
    // Maria Vance appears three times in the two texts and is listed; Elisa and Eliza appear once
    // each and are not, until they are pinned.
    EXPECT_EQ(sheet.summaryLabel()->text(), QStringLiteral("1 name \u2014 click a name or a document to jump to it"));
    EXPECT_TRUE(sheet.hiddenMenuButton()->isHidden());

    // Pinning by hand: Elisa and Eliza, one letter apart, now both listed.
    QTest::keyClicks(sheet.addField(), QStringLiteral("Elisa"));
    QTest::keyClick(sheet.addField(), Qt::Key_Return); // adds; does not close the sheet
    EXPECT_TRUE(sheet.isVisible());
    QTest::keyClicks(sheet.addField(), QStringLiteral("Eliza"));
    sheet.addButton()->click();
    EXPECT_EQ(model->indexedNames(), (QStringList{QStringLiteral("Elisa"), QStringLiteral("Eliza")}));
    // Both names of a similar pair count as possible drift, so Elisa and Eliza give 2. The three
    // names are these two and Maria Vance.
    EXPECT_EQ(sheet.summaryLabel()->text(),
              QStringLiteral("3 names \u00B7 2 pinned \u00B7 2 possible spelling drift \u2014 click a name or a "
                             "document to jump to it"));
    keepPictures(sheet, QStringLiteral("name-index"));

    // Hiding a name offers it back in the Hidden menu.
    model->ignoreName(QStringLiteral("Maria Vance"));
    // The name was hidden through the model and not through the sheet, so the sheet has to scan
    // again to notice.
    sheet.scan();
    EXPECT_EQ(sheet.rowOf(QStringLiteral("Maria Vance")), nullptr);
    ASSERT_FALSE(sheet.hiddenMenuButton()->isHidden());
    EXPECT_EQ(sheet.hiddenMenuButton()->text(), QStringLiteral("Hidden (1)"));
    ASSERT_EQ(sheet.hiddenMenuButton()->menu()->actions().size(), 1);
    // The menu entry takes the name off the ignored list and refreshes the sheet itself; the row
    // is back below without another scan().
    sheet.hiddenMenuButton()->menu()->actions().first()->trigger();
    EXPECT_TRUE(model->ignoredNames().isEmpty());
    ASSERT_NE(sheet.rowOf(QStringLiteral("Maria Vance")), nullptr);

    // A filter narrows the list, never the counts.
    sheet.filterField()->setText(QStringLiteral("eli"));
    // "eli" finds both Elisa and Eliza, in spite of the capital, and leaves out Maria Vance.
    EXPECT_EQ(sheet.visibleNames().size(), 2);

    // A document chip jumps there and closes the sheet.
    sheet.filterField()->clear();
    QPushButton *chip = nullptr;
    // A chip shows the document's title and how often the name occurs there; Two mentions Maria
    // Vance once, hence "Two ×1".
    for (QPushButton *button : sheet.rowOf(QStringLiteral("Maria Vance"))->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Two \u00D71"))
            chip = button;
    ASSERT_NE(chip, nullptr);
    chip->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(model->editorSelection(), IdSet{two.id});
}

} // namespace
} // namespace velto::testing
