// The editors of a real window on the sample project, as a writer meets
// them: every editor is built with the project's references, tags, titles
// and callbacks, and follows their changes (the bibliography, tracking) at
// once, in the main editor, the split pane and the stacked sections; the
// completion list takes its keys; links answer clicks; the Go To menu lists
// the binder; the status bars count and open the writing targets.

#include "support/ShellTestSupport.h"

#include "app/binder/BinderSidebar.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/CitationHover.h"
#include "app/editor/assist/CompletionPopup.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/bars/EditorStatusBar.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/project/NestedStores.h"
#include "app/panels/targets/TargetsPopover.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/menus/CommandController.h"
#include "app/window/RootWindow.h"
#include "app/window/content/EditorBars.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/ProjectLayoutFactory.h"
#include "app/window/content/ScriveningsStack.h"
#include "app/window/content/SecondaryEditorPane.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace velto::testing {
namespace {

const QUuid arrivalID(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));
const QUuid lighthouseID(QStringLiteral("3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A"));
const QUuid lettersID(QStringLiteral("4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B"));

class EditorInputsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        project = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Sample.velto");
        ASSERT_TRUE(copySampleProject(project));
        VeltoApplication::Environment environment;
        environment.preferences = &prefs;
        environment.exitEventLoop = [] {};
        environment.dialogs.warn = [](const QString &, const QString &) {};
        environment.dialogs.inform = [](const QString &, const QString &) {};
        environment.backupWaitMs = 5000;
        app = std::make_unique<VeltoApplication>(environment);
        // The window as the program builds it: its binder shares the
        // window's binder edits.
        app->setProjectContentFactory(&layout);
        app->launch(LaunchRequest{{project}}, false);
        ASSERT_EQ(app->windows().rootWindows().size(), 1);
        window = app->windows().rootWindows().first();
        content = qobject_cast<ProjectContentView *>(window->content());
        ASSERT_NE(content, nullptr);
        QApplication::setActiveWindow(window);
    }

    void TearDown() override
    {
        // Panes closed during the test go now, while their window lives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjectBackup::Group::wait(60000);
    }

    ProjectModel &model() const { return window->model(); }
    MarkdownEditor &editor() const { return *content->panes().editor(); }

    // Shows a document in the main editor with the caret at its end and the
    // keyboard in it, once the bibliography has loaded.
    CitationTextView &write(const QUuid &id)
    {
        model().selectItem(id);
        CitationTextView &view = *editor().textView();
        EXPECT_TRUE(waitUntil([&] { return view.state().citationKeys.contains(QStringLiteral("marlow2019")); }));
        view.setFocus();
        view.setSelectedRange(TextRange(view.editorText().size(), 0));
        return view;
    }

    static QWidget *listOf(CompletionPopup &completion)
    {
        return QApplication::activePopupWidget() && completion.isOpen() ? QApplication::activePopupWidget() : nullptr;
    }

    QTemporaryDir temp;
    QString project;
    Preferences prefs{QString()};
    ProjectLayoutFactory layout{[](ProjectModel &model, QWidget *parent) {
        auto *sidebar = new BinderSidebar(model, parent);
        if (auto *root = qobject_cast<RootWindow *>(parent ? parent->window() : nullptr)) {
            if (auto *operations = root->storage().findChild<BinderOperations *>())
                sidebar->setOperations(operations);
        }
        return sidebar;
    }};
    std::unique_ptr<VeltoApplication> app;
    RootWindow *window = nullptr;
    ProjectContentView *content = nullptr;
};

TEST_F(EditorInputsWindowTest, AtListsTheBibliographyAndTheListTakesItsKeys)
{
    CitationTextView &view = write(arrivalID);
    CompletionPopup &completion = editor().assist()->completion();
    QTest::keyClicks(&view, QStringLiteral(" @"));
    ASSERT_TRUE(completion.isOpen());
    ASSERT_FALSE(completion.entries().isEmpty());
    // The list is a popup over the text: the editor keeps the focus, so the
    // binder's keys still stand aside.
    QCoreApplication::processEvents();
    EXPECT_TRUE(model().isEditorFocused());
    // The sample's keys in code-point order.
    EXPECT_TRUE(completion.entries().first().startsWith(QStringLiteral("@doe2020 — ")));

    // The list has the keyboard while it is open: Down picks, Return chooses.
    QWidget *list = listOf(completion);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(completion.isOpen());
    EXPECT_TRUE(view.editorText().endsWith(QStringLiteral(" @doe2020"))) << view.editorText().right(30).toStdString();

    // Escape closes it without touching the text; Tab without a pick only
    // closes it too.
    QTest::keyClicks(&view, QStringLiteral(" @"));
    ASSERT_TRUE(completion.isOpen());
    QTest::keyClick(listOf(completion), Qt::Key_Escape);
    EXPECT_FALSE(completion.isOpen());
    QTest::keyClicks(&view, QStringLiteral("m"));
    ASSERT_TRUE(completion.isOpen());
    QTest::keyClick(listOf(completion), Qt::Key_Tab);
    EXPECT_FALSE(completion.isOpen());
    EXPECT_TRUE(view.editorText().endsWith(QStringLiteral(" @doe2020 @m")));

    // Return without a pick inside a wiki link closes the list and breaks
    // no line into the title.
    QTest::keyClicks(&view, QStringLiteral(" [[Let"));
    ASSERT_TRUE(completion.isOpen());
    QTest::keyClick(listOf(completion), Qt::Key_Return);
    EXPECT_FALSE(completion.isOpen());
    EXPECT_FALSE(view.editorText().contains(QStringLiteral("[[Let\n"))) << view.editorText().right(20).toStdString();
}

TEST_F(EditorInputsWindowTest, TagsCrossReferencesAndTheHoverCardComeFromTheProject)
{
    CitationTextView &view = write(arrivalID);
    CompletionPopup &completion = editor().assist()->completion();
    QTest::keyClicks(&view, QStringLiteral(" #li"));
    ASSERT_TRUE(completion.isOpen());
    EXPECT_EQ(completion.entries(), QStringList{QStringLiteral("#lighthouse")});
    QTest::keyClick(listOf(completion), Qt::Key_Escape);

    // A label defined in one document is offered after "@" in another.
    model().setDocumentText(model().documentText(lettersID) + QStringLiteral("\n![Tide](tide.png){#fig:tide}\n"),
                            lettersID);
    model().editTicker().bump();
    QTest::keyClicks(&view, QStringLiteral(" @fig"));
    ASSERT_TRUE(completion.isOpen());
    EXPECT_EQ(completion.entries(), QStringList{QStringLiteral("@fig:tide")});
    QTest::keyClick(listOf(completion), Qt::Key_Escape);

    // A tag committed from the text is stored on the document.
    ASSERT_TRUE(view.state().onTagCommitted);
    view.state().onTagCommitted(QStringLiteral("island"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model().itemWithID(arrivalID)->keywords.value_or(QStringList()).contains(QStringLiteral("island")));

    // The citation in the second chapter shows its card; the card's button
    // opens the bibliography on the entry.
    CitationTextView &cited = write(lighthouseID);
    CitationHover &hover = editor().assist()->hover();
    hover.requireActiveWindow = false;
    hover.mouseAt(cited.editorText().indexOf(QStringLiteral("@marlow2019")) + 3);
    ASSERT_TRUE(waitUntil([&] { return hover.isCardShown(); }));
    EXPECT_TRUE(hover.cardSummary().contains(QStringLiteral("Weather Along Northern Coasts")));
    ASSERT_TRUE(cited.state().onRevealBibEntry);
    cited.state().onRevealBibEntry(QStringLiteral("marlow2019"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model().showBibliography());
    EXPECT_EQ(ProjectBibliography::of(model()).pendingRevealKey(), QStringLiteral("marlow2019"));
}

TEST_F(EditorInputsWindowTest, ANewReferenceReachesTheOpenEditorAndSurvivesTheReferencesPanel)
{
    CitationTextView &view = write(arrivalID);
    // Opening and closing the references panel leaves the window's
    // bibliography following its file.
    model().setShowBibliography(true);
    model().setShowBibliography(false);
    QUuid bib;
    for (const auto &[item, depth] : model().root().flattened(0)) {
        if (item.isBib())
            bib = item.id;
    }
    ASSERT_FALSE(bib.isNull());
    model().setDocumentText(model().documentText(bib)
                                + QStringLiteral("\n@article{quay2021,\n  author = {Quay, Ada},\n  title = {Harbours},\n"
                                                 "  year = {2021}\n}\n"),
                            bib);
    ASSERT_TRUE(waitUntil([&] { return view.state().citationKeys.contains(QStringLiteral("quay2021")); }));
    EXPECT_TRUE(view.state().bibSummaries.value(QStringLiteral("quay2021")).contains(QStringLiteral("Harbours")));
}

TEST_F(EditorInputsWindowTest, SuggestingReachesEveryOpenEditorAtOnce)
{
    auto *commands = window->findChild<CommandController *>();
    ASSERT_NE(commands, nullptr);
    const auto typeAtEnd = [](CitationTextView &view, const QString &text) {
        view.setFocus();
        view.setSelectedRange(TextRange(view.editorText().size(), 0));
        QTest::keyClicks(&view, text);
    };
    const auto tracked = [&](const QUuid &id, const QString &typed) {
        const QString text = model().documentText(id);
        return text.contains(QStringLiteral("{++")) && text.contains(typed);
    };

    // The main editor and the split pane, both open before the switch.
    CitationTextView &view = write(arrivalID);
    model().setSplitDocID(lettersID);
    SecondaryEditorPane *split = content->panes().splitPane();
    ASSERT_NE(split, nullptr);
    ASSERT_TRUE(commands->trigger(CommandId::Suggesting));
    ASSERT_TRUE(model().isTrackingChanges());
    typeAtEnd(view, QStringLiteral(" Gulls."));
    EXPECT_TRUE(tracked(arrivalID, QStringLiteral("Gulls."))) << model().documentText(arrivalID).right(60).toStdString();
    typeAtEnd(*split->editor()->textView(), QStringLiteral(" Ink."));
    EXPECT_TRUE(tracked(lettersID, QStringLiteral("Ink.")));

    // The stacked sections of the Draft folder, open before the switch.
    ASSERT_TRUE(commands->trigger(CommandId::Suggesting));
    ASSERT_FALSE(model().isTrackingChanges());
    model().setSplitDocID(std::nullopt);
    // A stack builds the sections a writer sees: the window is shown.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    model().selectItem(model().root().children.first().id);
    content->switchViewMode(GroupViewMode::editor);
    ASSERT_TRUE(content->panes().showsStack());
    ASSERT_TRUE(commands->trigger(CommandId::Suggesting));
    MarkdownEditor *section = content->panes().stack()->revealDocument(lighthouseID);
    ASSERT_NE(section, nullptr);
    typeAtEnd(*section->textView(), QStringLiteral(" Fog."));
    EXPECT_TRUE(tracked(lighthouseID, QStringLiteral("Fog.")));
}

TEST_F(EditorInputsWindowTest, LeavingADocumentSavesItAndSelectionAsTitleRenamesIt)
{
    CitationTextView &view = write(arrivalID);
    QTest::keyClicks(&view, QStringLiteral(" The end."));
    const QString file = model().fileURL(*model().itemWithID(arrivalID));
    model().selectItem(lettersID);
    QCoreApplication::processEvents();
    // Handed to the window's writer thread on leaving, not left for the
    // next autosave; it lands on its own.
    EXPECT_TRUE(window->storage().writeLane().pending() > 0 || readFile(file).endsWith("The end."));
    EXPECT_TRUE(waitUntil([&] { return readFile(file).endsWith("The end."); })) << readFile(file).right(30).toStdString();

    // "Set as Document Title" is offered and renames the binder item.
    CitationTextView &letters = *editor().textView();
    ASSERT_TRUE(letters.state().onSetAsTitle);
    letters.state().onSetAsTitle(QStringLiteral("Forty-One Letters"));
    QCoreApplication::processEvents();
    EXPECT_EQ(model().itemWithID(lettersID)->title, QStringLiteral("Forty-One Letters"));

    // The caret's clear target reaches the model on the next turn.
    model().editorTarget().setHasClearTarget(true);
    ASSERT_TRUE(editor().coordinator().parent.onClearTargetChange);
    editor().coordinator().parent.onClearTargetChange(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(model().editorTarget().hasClearTarget());
}

TEST_F(EditorInputsWindowTest, ClickingAWikiLinkOpensItsDocumentAndABoxTicks)
{
    model().selectItem(lettersID);
    model().setDocumentText(QStringLiteral("# Arrival\n\nSee [[Letters]] later.\n\n- [ ] pack the seeds\n"), arrivalID);
    CitationTextView &view = write(arrivalID);
    window->resize(1200, 800);
    const auto click = [&](qint64 position) {
        QTextCursor at(view.document());
        at.setPosition(int(position));
        const QRect caret = view.cursorRect(at);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(caret.left() + 3, caret.center().y()));
    };
    click(view.editorText().indexOf(QStringLiteral("[ ]")));
    EXPECT_TRUE(view.editorText().contains(QStringLiteral("- [x] pack the seeds")));
    EXPECT_TRUE(model().documentText(arrivalID).contains(QStringLiteral("- [x] pack the seeds")));

    click(view.editorText().indexOf(QStringLiteral("Letters")) + 2);
    EXPECT_TRUE(waitUntil([&] { return model().primarySelectionID() == lettersID; }));
}

TEST_F(EditorInputsWindowTest, GoToListsTheBinderTreeAndOpensADocument)
{
    auto *commands = window->findChild<CommandController *>();
    ASSERT_NE(commands, nullptr);
    QMenu *goTo = commands->submenu(CommandId::GoToMenu);
    ASSERT_NE(goTo, nullptr);
    emit goTo->aboutToShow();
    QStringList titles;
    QMenu *draft = nullptr;
    for (QAction *action : goTo->actions()) {
        titles << action->text();
        if (action->text() == QStringLiteral("Manuscript"))
            draft = action->menu();
    }
    EXPECT_FALSE(titles.contains(QStringLiteral("Trash")));
    EXPECT_FALSE(titles.contains(QStringLiteral("Templates")));
    ASSERT_NE(draft, nullptr);
    QAction *letters = nullptr;
    for (QAction *action : draft->actions()) {
        if (action->text() == QStringLiteral("Letters"))
            letters = action;
    }
    ASSERT_NE(letters, nullptr);
    letters->trigger();
    EXPECT_EQ(model().primarySelectionID(), lettersID);
    // Opened again, the menu is built anew, not added to.
    emit goTo->aboutToShow();
    EXPECT_EQ(goTo->actions().size(), titles.size());
}

TEST_F(EditorInputsWindowTest, StatusBarsShowTrackedChangesOpenTheTargetsAndFollowAStack)
{
    model().selectItem(lettersID);
    const QString arrival = model().documentText(arrivalID);
    model().setDocumentText(arrival + QStringLiteral(" {++Gulls.++}"), arrivalID);
    model().selectItem(arrivalID);
    model().editTicker().bump();
    EditorBars &bars = content->panes().bars();
    ASSERT_FALSE(model().isTrackingChanges());
    EXPECT_TRUE(bars.statusBar()->showsMarkupMenu());
    model().selectItem(lettersID);
    EXPECT_FALSE(bars.statusBar()->showsMarkupMenu());

    // The word count opens the writing targets; a goal typed there is the
    // document's.
    QTest::mouseClick(bars.statusBar()->targetsButton(), Qt::LeftButton);
    TargetsPopover *targets = bars.targets();
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(targets->isVisible());
    targets->documentRow()->goalField()->setText(QStringLiteral("500"));
    emit targets->documentRow()->goalField()->editingFinished();
    EXPECT_EQ(model().itemWithID(lettersID)->target, 500);
    targets->close();

    // A folder shown as a stack has its status bar, counting every section
    // (a folder opens on its corkboard; the editor mode stacks it).
    model().selectItem(model().root().children.first().id);
    content->switchViewMode(GroupViewMode::editor);
    ASSERT_TRUE(content->panes().showsStack());
    EditorBars &stackBars = content->panes().stackBars();
    ASSERT_TRUE(waitUntil([&] { return stackBars.statusBar()->isVisible(); }));
    qint64 sum = 0;
    for (const QUuid &id : {arrivalID, lighthouseID, lettersID})
        sum += model().cachedWordCount(id).value_or(0);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(stackBars.statusBar()->wordTotal(), sum);
    EXPECT_TRUE(stackBars.statusBar()->showsMarkupMenu());

    // A section's document that is not open is read for its changes on a
    // worker, not at every look of the bar.
    model().setDocumentText(arrival, arrivalID);
    EXPECT_FALSE(stackBars.statusBar()->showsMarkupMenu());
    ASSERT_FALSE(model().documents().isOpen(lighthouseID));
    const QString lighthouse = model().fileURL(*model().itemWithID(lighthouseID));
    ASSERT_TRUE(writeFile(lighthouse, readFile(lighthouse) + "\n{--Fog.--}\n"));
    model().selectItem(arrivalID);
    model().selectItem(model().root().children.first().id);
    EXPECT_TRUE(waitUntil([&] { return stackBars.statusBar()->showsMarkupMenu(); }));
}

} // namespace
} // namespace velto::testing
