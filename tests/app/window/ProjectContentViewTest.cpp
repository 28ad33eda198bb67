// The project window's content on the offscreen platform: a selection
// shows its document in the one editor, the split editor opens beside it,
// a narrowed window hides the inspector once its width has settled, and a
// keystroke re-creates no widget.

#include "WindowTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/rename/RenameField.h"
#include "app/panels/search/SearchResultsView.h"
#include "app/panels/search/ToolbarSearchField.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/panels/sync/SyncStatusBar.h"
#include "app/editor/bars/EditorStatusBar.h"
#include "app/editor/bars/FadesWhileTyping.h"
#include "app/editor/bars/FormatBar.h"
#include "app/editor/view/FindBar.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/window/content/DocumentHeader.h"
#include "app/window/content/EditorBars.h"
#include "app/window/content/ToolbarFade.h"
#include "app/window/state/ModeMemory.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/model/binder/BinderOperations.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineView.h"
#include "app/window/content/ProjectContentView.h"
#include "app/model/targets/WritingTargets.h"
#include "app/window/content/ProjectLayoutFactory.h"
#include "app/window/content/ScriveningsStack.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/content/WindowToolbar.h"
#include "app/window/state/ScriveningsGeometry.h"
#include "app/model/core/NotificationBus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velto::testing {
namespace {

// Counts the widgets that come into being anywhere in the application.
class WidgetBirths final : public QObject {
public:
    WidgetBirths() { qApp->installEventFilter(this); }
    ~WidgetBirths() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++count;
        return false;
    }
};

class ProjectContentViewTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/one.md"), "First chapter text.\n");
        writeFile(QStringLiteral("Draft/two.md"), "Second chapter text.\n");
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        two = document(QStringLiteral("Two"), QStringLiteral("two.md"));
        part = folder(QStringLiteral("Part"));
        open({one, two, part});
    }

    void TearDown() override
    {
        view.reset();
        ProjectFixture::TearDown();
    }

    // `count` scenes of `lines` lines each, written to the draft folder.
    QList<BinderItem> writtenScenes(int count, int lines)
    {
        QList<BinderItem> scenes;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("scene%1.md").arg(i);
            QByteArray text = "# Scene\n\n";
            for (int line = 0; line < lines; ++line)
                text += "The tide came in while she wrote another line of her letter to the keeper.\n\n";
            writeFile(QStringLiteral("Draft/") + name, text);
            scenes.append(document(QStringLiteral("Scene %1").arg(i), name));
        }
        return scenes;
    }

    ProjectContentView &makeView(int width = 1200, bool shown = true)
    {
        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        options.syncStatus = &syncStatus;
        options.syncNow = [this] { ++syncRequests; };
        options.rename = [this](const QUuid &id, const QString &title) { renames.append({id, title}); };
        options.clock = &clock;
        if (withOutline) {
            options.availableModes.append(GroupViewMode::outline);
            options.groupViews.insert(GroupViewMode::outline, outlineViewFactory(nullptr));
        }
        view = std::make_unique<ProjectContentView>(*model, std::move(options));
        view->resize(width, 800);
        if (!shown)
            return *view;
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    // The steps in the order the view makes them: window width, sidebar
    // width, typing focus.
    ManualDeferredStep &widthSettle() { return *steps.created.at(0); }

    void resizeAndSettle(int width)
    {
        view->resize(width, 800);
        ASSERT_TRUE(waitUntil([&] { return view->width() == width && widthSettle().isPending(); }));
        widthSettle().fire();
    }

    QString shownText() const { return view->panes().editor()->textView()->editorText(); }

    DocumentHeader &header() const { return *view->panes().header(); }

    BinderItem one, two, part;
    SyncStatusStore syncStatus;
    int syncRequests = 0;
    QList<std::pair<QUuid, QString>> renames;
    ManualSteps steps;
    ManualClock clock;
    std::unique_ptr<ProjectContentView> view;
    bool withOutline = false;
};

TEST_F(ProjectContentViewTest, ASelectionShowsItsDocumentInTheSameEditor)
{
    ProjectContentView &content = makeView();
    MarkdownEditor *editor = content.panes().editor();

    model->selectItem(one.id);
    EXPECT_EQ(content.panes().shownDocument(), one.id);
    EXPECT_TRUE(shownText().contains(QStringLiteral("First chapter text.")));

    model->selectItem(two.id);
    EXPECT_TRUE(shownText().contains(QStringLiteral("Second chapter text.")));
    EXPECT_EQ(content.panes().editor(), editor);

    // A folder holds no text to write in: the editor rests.
    model->selectItem(part.id);
    EXPECT_FALSE(content.panes().shownDocument());
    EXPECT_EQ(content.panes().editor(), editor);
    EXPECT_TRUE(content.toolbar().backAction()->isEnabled());
}

TEST_F(ProjectContentViewTest, TheSplitEditorOpensBesideAndItsSizesAreKeptPerCombination)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    content.toggleSplitEditor();
    ASSERT_EQ(model->splitDocID(), one.id);
    SecondaryEditorPane *pane = content.panes().splitPane();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->title(), QStringLiteral("One"));
    ResizableSplitView *split = content.panes().split();
    ASSERT_EQ(split->paneCount(), 2);

    emit split->weightsChanged({0.7, 0.3});
    EXPECT_EQ(model->storedPaneWeights(QStringLiteral("editor-false-false-true-false"), 2), (QList<double>{0.7, 0.3}));

    // Another document in the split keeps the pane and its editor.
    MarkdownEditor *splitEditor = pane->editor();
    model->setSplitDocID(two.id);
    EXPECT_EQ(content.panes().splitPane(), pane);
    EXPECT_EQ(pane->editor(), splitEditor);
    EXPECT_EQ(pane->title(), QStringLiteral("Two"));

    content.closeSplitEditor();
    EXPECT_FALSE(model->splitDocID());
    EXPECT_FALSE(content.panes().splitPane());
    EXPECT_EQ(content.panes().split()->paneCount(), 1);
    content.toggleSplitEditor();
    EXPECT_EQ(content.panes().split()->weights(), (QList<double>{0.7, 0.3}));
}

TEST_F(ProjectContentViewTest, ASplitInAWindowNarrowerThanItsPanesKeepsEveryPaneInTheWindow)
{
    // Two editors need 320 points each and the handle between them: in a
    // window of 600 the panes give up the same share of their minimums and
    // the second still ends at the window's edge.
    ProjectContentView &content = makeView(600);
    model->selectItem(one.id);
    content.toggleSplitEditor();
    QCoreApplication::processEvents();
    ResizableSplitView *split = content.panes().split();
    ASSERT_EQ(split->paneCount(), 2);
    SecondaryEditorPane *pane = content.panes().splitPane();
    ASSERT_TRUE(pane);
    ASSERT_TRUE(waitUntil([&] { return pane->isVisible() && pane->width() > 0; }));
    const QRect inWindow(pane->mapTo(&content, QPoint(0, 0)), pane->size());
    EXPECT_LE(inWindow.right(), content.width() - 1);
    EXPECT_GT(pane->width(), 100);
    QWidget *first = content.panes().editor();
    EXPECT_NEAR(first->width(), pane->width(), 2);
}

TEST_F(ProjectContentViewTest, NarrowingHidesTheInspectorOnceTheWidthHasSettled)
{
    model->setShowInspector(true);
    ProjectContentView &content = makeView(1200);
    ASSERT_TRUE(waitUntil([&] { return widthSettle().isPending(); }));
    widthSettle().fire();
    EXPECT_TRUE(model->showInspector());

    content.resize(900, 800);
    ASSERT_TRUE(waitUntil([&] { return content.width() == 900 && widthSettle().isPending(); }));
    // Nothing moves before the delay has passed.
    EXPECT_TRUE(model->showInspector());
    widthSettle().fire();
    EXPECT_FALSE(model->showInspector());
    EXPECT_TRUE(content.narrowState().autoHiddenInspector);
    EXPECT_TRUE(content.sidebarShown()); // 900 is above the binder's 800

    resizeAndSettle(700);
    EXPECT_FALSE(content.sidebarShown());
    EXPECT_FALSE(model->showBinder());

    resizeAndSettle(1100);
    EXPECT_TRUE(model->showInspector());
    EXPECT_TRUE(content.sidebarShown());
}

TEST_F(ProjectContentViewTest, AKeystrokeRecreatesNoWidget)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    CitationTextView *text = content.panes().editor()->textView();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("warm"));
    QCoreApplication::processEvents();

    WidgetBirths births;
    QTest::keyClicks(text, QStringLiteral(" and more words"));
    QCoreApplication::processEvents();
    EXPECT_EQ(births.count, 0);
    EXPECT_TRUE(shownText().contains(QStringLiteral("warm and more words")));
}

TEST_F(ProjectContentViewTest, TheHeaderShowsTheDocumentAndRenamesItInPlace)
{
    makeView();
    model->selectItem(one.id);
    EXPECT_EQ(header().title(), QStringLiteral("One"));
    EXPECT_TRUE(header().badgeTexts().isEmpty());
    EXPECT_FALSE(header().titleHelp().isEmpty());
    EXPECT_FALSE(header().metadataStrip());

    // A section type without a heading shows as soon as the binder changes.
    model->mutateItem(one.id, [](BinderItem &item) {
        item.sectionType = QStringLiteral("Text");
        item.unnumberedHeading = true;
    });
    EXPECT_EQ(header().badgeTexts(), (QStringList{QStringLiteral("TEXT · NO HEADING"), QStringLiteral("UNNUMBERED")}));

    header().beginRename();
    RenameField *field = header().renameField();
    ASSERT_TRUE(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Opening"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !header().isRenaming(); }));
    EXPECT_EQ(renames, (QList<std::pair<QUuid, QString>>{{one.id, QStringLiteral("Opening")}}));

    // Escape keeps the title.
    header().beginRename();
    ASSERT_TRUE(header().renameField());
    QTest::keyClicks(header().renameField(), QStringLiteral("x"));
    QTest::keyClick(header().renameField(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !header().isRenaming(); }));
    EXPECT_EQ(renames.size(), 1);

    // The settings button opens the document's details under it.
    QWidget *details = header().showDetails();
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->isVisible());
    details->close();
}

TEST_F(ProjectContentViewTest, TrashedDocumentsKeepTheirTitleAndMetadataShowsItsNotice)
{
    writeFile(QStringLiteral("Draft/old.md"), "Old text.\n");
    writeFile(QStringLiteral("Draft/metadata.md"), "---\ntitle: [\n---\n");
    BinderItem old = document(QStringLiteral("Old"), QStringLiteral("old.md"));
    BinderItem metadata = document(QStringLiteral("Metadata"), QStringLiteral("metadata.md"));
    open({one, two, part, metadata, folder(QStringLiteral("Trash"), {old})});
    makeView();

    model->selectItem(old.id);
    EXPECT_EQ(header().title(), QStringLiteral("Old"));
    EXPECT_TRUE(header().titleHelp().isEmpty());
    header().beginRename();
    EXPECT_FALSE(header().isRenaming());

    model->selectItem(metadata.id);
    ASSERT_TRUE(header().metadataStrip());
    model->selectItem(one.id);
    EXPECT_FALSE(header().metadataStrip());
}

TEST_F(ProjectContentViewTest, TheSearchFieldSwapsTheBinderForResultsAndEscapeBringsItBack)
{
    ProjectContentView &content = makeView();
    content.setBinderVisible(false);
    ASSERT_FALSE(content.searchHeader()->isVisible());

    content.beginSearch();
    EXPECT_TRUE(content.sidebarShown());
    EXPECT_TRUE(content.searchHeader()->isVisible());
    ToolbarSearchField *field = content.searchField();
    ASSERT_TRUE(waitUntil([&] { return content.window()->focusWidget() == field; }));

    const auto resultsShown = [&] {
        auto *results = content.sidebar()->findChild<SearchResultsView *>();
        return results && results->isVisible();
    };
    QTest::keyClicks(field, QStringLiteral("c"));
    EXPECT_EQ(model->searchQuery(), QStringLiteral("c"));
    EXPECT_FALSE(resultsShown());
    QTest::keyClicks(field, QStringLiteral("h"));
    EXPECT_EQ(model->searchQuery(), QStringLiteral("ch"));
    EXPECT_TRUE(resultsShown());

    // A search text set elsewhere shows in the field.
    model->setSearchQuery(QStringLiteral("chapter"));
    EXPECT_EQ(field->text(), QStringLiteral("chapter"));

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(model->searchQuery().isEmpty());
    EXPECT_FALSE(content.isSearching());
    EXPECT_FALSE(content.searchHeader()->isVisible());
    EXPECT_FALSE(resultsShown());
}

TEST_F(ProjectContentViewTest, TheSyncBarSitsUnderTheBinderAndAClickSyncs)
{
    ProjectContentView &content = makeView();
    SyncStatusBar *bar = content.syncStatusBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(content.sidebar()->isAncestorOf(bar));
    EXPECT_EQ(bar->presentation().label, QStringLiteral("Saved")) << "a project not shared is saved, not synced";
    syncStatus.setPhase(SyncPhase::saving());
    EXPECT_EQ(bar->presentation().label, QStringLiteral("Saving…"));

    // Anywhere on the bar, also right of the label.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    EXPECT_EQ(syncRequests, 1);
}

TEST_F(ProjectContentViewTest, TheThirdPaneOpensBesideTheSplitAndClosesAlone)
{
    ProjectContentView &content = makeView(1600);
    const struct {
        const char *step;
        std::function<void()> before;
        std::optional<QUuid> split;
        std::optional<QUuid> third;
    } steps[] = {
        // With the split closed both panes start on the shown document.
        {"open from nothing", [&] { model->selectItem(one.id); }, one.id, one.id},
        // Closing the third pane leaves the split editor open.
        {"close", [] {}, one.id, std::nullopt},
        // A split on one and two shown: the third pane takes two.
        {"open beside a split", [&] { model->selectItem(two.id); }, one.id, two.id},
        {"close again", [] {}, one.id, std::nullopt},
        // Nothing to write in: nothing opens.
        {"folder selected", [&] {
             content.closeSplitEditor();
             model->selectItem(part.id);
         },
         std::nullopt, std::nullopt},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.before();
        content.toggleThirdPane();
        EXPECT_EQ(model->splitDocID(), step.split);
        EXPECT_EQ(model->thirdDocID(), step.third);
    }
}

TEST_F(ProjectContentViewTest, TheReferencesWindowTogglesAboveTheProjectWindow)
{
    ProjectContentView &content = makeView();
    EXPECT_FALSE(content.referencesWindow());
    content.toggleReferencesWindow();
    QWidget *references = content.referencesWindow();
    ASSERT_TRUE(references);
    EXPECT_TRUE(references->isVisible());
    EXPECT_EQ(references->windowType(), Qt::Tool);
    EXPECT_EQ(references->windowTitle(), QStringLiteral("References"));
    content.toggleReferencesWindow();
    EXPECT_FALSE(references->isVisible());
    // The same window comes back, keeping what was typed in it.
    content.toggleReferencesWindow();
    EXPECT_EQ(content.referencesWindow(), references);
    EXPECT_TRUE(references->isVisible());
}

TEST_F(ProjectContentViewTest, AModeWithoutItsViewShowsTheEditorAndKeepsWhatTheFolderRemembers)
{
    ModeMemory(prefs).remember(part.id, QStringLiteral("corkboard"));
    ProjectContentView &content = makeView();
    model->selectItem(part.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.modeRaw(), QStringLiteral("editor"));
    EXPECT_EQ(model->groupViewMode(), QStringLiteral("editor"));
    EXPECT_EQ(ModeMemory(prefs).remembered(part.id), QStringLiteral("corkboard"));

    // Asked for from outside (the binder's corkboard button, a menu): the
    // model is put back to the editor.
    for (const char *mode : {"corkboardEditor", "outline", "freeform", "nonsense"}) {
        model->setGroupViewMode(QString::fromLatin1(mode));
        QCoreApplication::processEvents();
        EXPECT_EQ(content.modeRaw(), QStringLiteral("editor")) << mode;
        EXPECT_EQ(model->groupViewMode(), QStringLiteral("editor")) << mode;
    }
    EXPECT_FALSE(content.toolbar().modeAction(GroupViewMode::corkboard));
}

TEST_F(ProjectContentViewTest, TheOutlineModeShowsItsViewOnceBuiltAndTheEditorComesBack)
{
    withOutline = true;
    ProjectContentView &content = makeView();
    ASSERT_NE(content.toolbar().modeAction(GroupViewMode::outline), nullptr);
    EXPECT_EQ(content.groupView(GroupViewMode::outline), nullptr); // made when first shown
    model->setGroupViewMode(QStringLiteral("outline"));
    QCoreApplication::processEvents();
    auto *outline = qobject_cast<OutlineView *>(content.groupView(GroupViewMode::outline));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isVisible());
    EXPECT_FALSE(content.panes().isVisible());
    EXPECT_EQ(outline->rows().rowCount(), 3); // the binder's top level

    // Opening a document from the outline shows it in the editor.
    outline->openItem(one);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.modeRaw(), QStringLiteral("editor"));
    EXPECT_TRUE(content.panes().isVisible());
    EXPECT_EQ(shownText(), QStringLiteral("First chapter text.\n"));
    content.switchViewMode(GroupViewMode::outline);
    EXPECT_EQ(content.groupView(GroupViewMode::outline), outline);
    EXPECT_TRUE(outline->isVisible());
}

TEST_F(ProjectContentViewTest, ANarrowStatusBarKeepsTheWholeWordCountAndDropsTheReadingTime)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    QCoreApplication::processEvents();
    EditorStatusBar *bar = content.panes().bars().statusBar();
    ASSERT_TRUE(waitUntil([&] { return bar->wordTotal() == 3; }));
    bar->resize(900, bar->height());
    EXPECT_EQ(bar->targetsButton()->text(), QStringLiteral("3 words · 1 min read"));
    // As narrow as one of two panes side by side on a small screen.
    bar->resize(bar->zoomControl()->sizeHint().width() + 150, bar->height());
    EXPECT_EQ(bar->targetsButton()->text(), QStringLiteral("3 words"));
    bar->resize(900, bar->height());
    EXPECT_EQ(bar->targetsButton()->text(), QStringLiteral("3 words · 1 min read"));
}

// The targets glyph follows the progress it shows, and a change of the
// model that leaves the progress as it was keeps the glyph drawn already.
TEST_F(ProjectContentViewTest, TheTargetsGlyphIsDrawnAgainOnlyWhenItsProgressChanges)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    QCoreApplication::processEvents();
    EditorStatusBar *bar = content.panes().bars().statusBar();
    ASSERT_TRUE(waitUntil([&] { return bar->wordTotal() == 3; }));
    const auto face = [&] { return bar->targetsButton()->icon().pixmap(15, 15).toImage(); };
    const qint64 drawn = bar->targetsButton()->icon().cacheKey();
    const QImage noTarget = face();

    model->setExpandedFolders({one.id});
    EXPECT_EQ(bar->targetsButton()->icon().cacheKey(), drawn);

    struct Step {
        qint64 goal;
        bool sameAsWithoutTarget;
    };
    QImage previous = noTarget;
    for (const Step &step : {Step{6, false}, Step{3, false}, Step{0, true}}) {
        SCOPED_TRACE(step.goal);
        WritingTargets::setDocumentTarget(*model, one.id, step.goal);
        QCoreApplication::processEvents();
        EXPECT_EQ(face() == noTarget, step.sameAsWithoutTarget);
        EXPECT_NE(face(), previous);
        previous = face();
    }
}

TEST_F(ProjectContentViewTest, TheFormatBarStandsWhereThePreferenceSaysAndTheStatusBarUnderTheEditor)
{
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    content.toggleSplitEditor();
    QCoreApplication::processEvents();
    EditorBars &bars = content.panes().bars();
    EditorBars &split = content.panes().splitPane()->bars();
    QWidget *editor = content.panes().editor();
    const auto y = [&](QWidget *widget) { return widget->mapTo(&content, QPoint()).y(); };

    // Nothing stored and the older switch never set: no bar.
    EXPECT_FALSE(bars.formatBar()->isVisible());
    EXPECT_TRUE(bars.statusBar()->isVisible());
    EXPECT_GT(y(bars.statusBar()), y(editor));
    EXPECT_TRUE(split.statusBar()->isVisible());
    // It counts the shown document and follows the writing.
    EXPECT_TRUE(waitUntil([&] { return bars.statusBar()->wordTotal() == 3; }));
    QTest::keyClicks(content.panes().editor()->textView(), QStringLiteral("two more "));
    EXPECT_TRUE(waitUntil([&] { return bars.statusBar()->wordLabel().startsWith(QStringLiteral("5 words")); }))
        << bars.statusBar()->wordLabel().toStdString();

    const struct {
        const char *raw;
        FormatBarPlacement placement;
    } cases[] = {{"above", FormatBarPlacement::above}, {"below", FormatBarPlacement::below},
                 {"none", FormatBarPlacement::none}, {"left", FormatBarPlacement::none}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw);
        prefs.setString(QStringLiteral("formatBarPlacement"), QString::fromLatin1(c.raw));
        QCoreApplication::processEvents();
        for (EditorBars *pane : {&bars, &split}) {
            EXPECT_EQ(pane->placement(), c.placement);
            EXPECT_EQ(pane->formatBar()->isVisible(), c.placement != FormatBarPlacement::none);
        }
        if (c.placement == FormatBarPlacement::above) {
            EXPECT_LT(y(bars.formatBar()), y(editor));
        }
        if (c.placement == FormatBarPlacement::below) {
            EXPECT_GT(y(bars.formatBar()), y(editor));
            EXPECT_LT(y(bars.formatBar()), y(bars.statusBar()));
        }
    }
}

TEST_F(ProjectContentViewTest, TypingFadesTheBarsAndTheToolbarAndThePointerBringsThemBack)
{
    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("above"));
    ProjectContentView &content = makeView();
    model->selectItem(one.id);
    EditorBars &bars = content.panes().bars();
    ToolbarFade &toolbar = content.toolbarFade();
    CitationTextView *text = content.panes().editor()->textView();
    text->setFocus();
    const auto opacities = [&] {
        bars.formatBarFade()->step();
        bars.statusBarFade()->step();
        toolbar.step();
        return QList<double>{bars.formatBarFade()->opacity(), bars.statusBarFade()->opacity(), toolbar.opacity()};
    };

    QTest::keyClicks(text, QStringLiteral("a"));
    EXPECT_TRUE(model->isTypingQuietly());
    clock.advance(125);
    for (const double opacity : opacities()) {
        EXPECT_GT(opacity, 0);
        EXPECT_LT(opacity, 1);
    }
    clock.advance(125);
    EXPECT_EQ(opacities(), (QList<double>{0, 0, 0}));

    // The pointer over the editor ends quiet typing: everything comes back.
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(content.panes().editor(), &hover);
    EXPECT_FALSE(model->isTypingQuietly());
    clock.advance(250);
    EXPECT_EQ(opacities(), (QList<double>{1, 1, 1}));

    // Switched off: keystrokes fade nothing, and switching it off while
    // faded brings everything back.
    QTest::keyClicks(text, QStringLiteral("b"));
    ASSERT_TRUE(model->isTypingQuietly());
    prefs.setBool(QStringLiteral("fadeBarsWhileTyping"), false);
    EXPECT_FALSE(model->isTypingQuietly());
    QTest::keyClicks(text, QStringLiteral("c"));
    EXPECT_FALSE(model->isTypingQuietly());
    clock.advance(250);
    EXPECT_EQ(opacities(), (QList<double>{1, 1, 1}));
}

TEST_F(ProjectContentViewTest, TypingWithTheFocusLayoutSwitchedOnClearsThePanels)
{
    prefs.setBool(QStringLiteral("focusEditorLayoutWhileTyping"), true);
    QWidget frame;
    ProjectContentOptions options;
    options.prefs = &prefs;
    options.steps = steps.factory();
    options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
    options.clock = &clock;
    auto *content = new ProjectContentView(*model, std::move(options), &frame);
    (new QVBoxLayout(&frame))->addWidget(content);
    frame.resize(1200, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    model->selectItem(one.id);
    model->setShowInspector(true);
    ASSERT_TRUE(content->sidebarShown());

    // The keystroke makes the window quiet, and the quiet window clears.
    CitationTextView *text = content->panes().editor()->textView();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("a"));
    EXPECT_TRUE(model->isTypingFocusLayoutActive());
    EXPECT_FALSE(content->sidebarShown());
    EXPECT_FALSE(model->showInspector());

    // Switched off, the panels come back.
    prefs.setBool(QStringLiteral("focusEditorLayoutWhileTyping"), false);
    EXPECT_TRUE(content->sidebarShown());
    EXPECT_TRUE(model->showInspector());
}

// Renders the window in the light and dark palettes, wide and narrow. With
// VELTO_WINDOW_SCREENSHOTS naming a folder the pictures are kept there to be
// looked at; the test checks the split editor's header follows the palette.
TEST_F(ProjectContentViewTest, LightAndDarkWideAndNarrow)
{
    const QString folder = qEnvironmentVariable("VELTO_WINDOW_SCREENSHOTS");
    const auto keep = [&](const QImage &image, const QString &name) {
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(name));
    };
    ProjectContentView &content = makeView(1400);
    model->selectItem(one.id);
    content.toggleSplitEditor();
    model->setSplitDocID(two.id);
    content.toggleBibliography();
    QCoreApplication::processEvents();
    QWidget *header = content.panes().splitPane()->findChild<QWidget *>(QStringLiteral("secondaryPaneHeader"));
    ASSERT_TRUE(header);

    const auto headerColour = [&](const QImage &image) {
        const QPoint corner = header->mapTo(&content, QPoint(header->width() / 2, 2));
        return image.pixelColor(corner).rgb() & 0xFFFFFF;
    };
    QImage light = content.grab().toImage();
    keep(light, QStringLiteral("window-light-wide.png"));
    EXPECT_EQ(headerColour(light), 0xFCFCFCu);

    QPalette dark = content.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QImage darkImage = content.grab().toImage();
    keep(darkImage, QStringLiteral("window-dark-wide.png"));
    EXPECT_EQ(headerColour(darkImage), 0x1A1A1Au);

    resizeAndSettle(760);
    QCoreApplication::processEvents();
    keep(content.grab().toImage(), QStringLiteral("window-dark-narrow.png"));
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    keep(content.grab().toImage(), QStringLiteral("window-light-narrow.png"));
}

TEST_F(ProjectContentViewTest, AFolderShowsItsDocumentsStackedAndEachEditorWritesOnlyItsOwn)
{
    writeFile(QStringLiteral("Draft/three.md"), "Third scene text.\n");
    writeFile(QStringLiteral("Draft/four.md"), "Fourth scene text.\n");
    writeFile(QStringLiteral("Draft/five.md"), "Fifth scene text.\n");
    const BinderItem three = document(QStringLiteral("Three"), QStringLiteral("three.md"));
    const BinderItem four = document(QStringLiteral("Four"), QStringLiteral("four.md"));
    BinderItem parent = document(QStringLiteral("Five"), QStringLiteral("five.md"));
    parent.children = {document(QStringLiteral("Six"), QStringLiteral("one.md"))};
    const BinderItem book = folder(QStringLiteral("Book"), {three, four});
    open({one, two, book, parent});
    ProjectContentView &content = makeView();
    ScriveningsStack &stack = *content.panes().stack();

    model->selectItem(book.id);
    ASSERT_TRUE(content.panes().showsStack());
    EXPECT_FALSE(content.panes().shownDocument());
    ASSERT_EQ(stack.documents(), (QList<QUuid>{three.id, four.id}));
    EXPECT_EQ(stack.titleFor(three.id), QStringLiteral("Three"));
    EXPECT_TRUE(stack.editorFor(three.id)->textView()->editorText().contains(QStringLiteral("Third scene text.")));
    EXPECT_TRUE(stack.editorFor(four.id)->textView()->editorText().contains(QStringLiteral("Fourth scene text.")));
    EXPECT_FALSE(stack.openAloneButtonFor(three.id)->isVisibleTo(&stack));

    // Each editor takes the height of its text; the stack scrolls, not the editors.
    CitationTextView *fourthText = stack.editorFor(four.id)->textView();
    EXPECT_TRUE(waitUntil([&] { return fourthText->height() > 0 && fourthText->height() < 300; }))
        << fourthText->height();

    MarkdownEditor *fourth = stack.editorFor(four.id);
    fourthText->setFocus();
    WidgetBirths births;
    QTest::keyClicks(fourthText, QStringLiteral("Added "));
    QCoreApplication::processEvents();
    EXPECT_EQ(births.count, 0);
    EXPECT_TRUE(waitUntil([&] { return model->documentText(four.id).contains(QStringLiteral("Added")); }));
    // The pointer over a section's editor ends quiet typing.
    EXPECT_TRUE(model->isTypingQuietly());
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(5, 5), QPointF(4, 4));
    QCoreApplication::sendEvent(fourth, &hover);
    EXPECT_FALSE(model->isTypingQuietly());
    EXPECT_FALSE(model->documentText(three.id).contains(QStringLiteral("Added")));
    EXPECT_EQ(model->documentText(three.id), QStringLiteral("Third scene text.\n"));
    // Typing re-created no editor.
    EXPECT_EQ(stack.editorFor(four.id), fourth);

    // A single document brings the single editor back.
    model->selectItem(one.id);
    EXPECT_FALSE(content.panes().showsStack());
    EXPECT_EQ(content.panes().shownDocument(), one.id);
    EXPECT_TRUE(shownText().contains(QStringLiteral("First chapter text.")));

    // A document with a child: alone with the setting off, stacked with it on,
    // and alone again after "Open alone" until another selection.
    model->selectItem(parent.id);
    EXPECT_EQ(content.panes().shownDocument(), parent.id);
    prefs.setBool(QStringLiteral("scriveningsForDocuments"), true);
    ASSERT_TRUE(content.panes().showsStack());
    ASSERT_EQ(stack.documents().size(), 2);
    QToolButton *alone = stack.openAloneButtonFor(parent.id);
    ASSERT_TRUE(alone && alone->isVisibleTo(&stack));
    EXPECT_FALSE(stack.openAloneButtonFor(stack.documents().at(1))->isVisibleTo(&stack));
    alone->click();
    EXPECT_EQ(content.panes().isolatedDocument(), parent.id);
    EXPECT_FALSE(content.panes().showsStack());
    EXPECT_EQ(content.panes().shownDocument(), parent.id);
    model->selectItem(one.id);
    EXPECT_FALSE(content.panes().isolatedDocument());
    model->selectItem(parent.id);
    EXPECT_TRUE(content.panes().showsStack());
}

// A window that opens on a folder lists the folder's documents in the stack
// at once and makes their entries and sections once the stack shows; a new
// folder chosen while the window is hidden replaces that list.
TEST_F(ProjectContentViewTest, AStackListedBeforeTheWindowShowsIsBuiltWhenItShows)
{
    writeFile(QStringLiteral("Draft/three.md"), "Third scene text.\n");
    writeFile(QStringLiteral("Draft/four.md"), "Fourth scene text.\n");
    writeFile(QStringLiteral("Draft/five.md"), "Fifth scene text.\n");
    const BinderItem three = document(QStringLiteral("Three"), QStringLiteral("three.md"));
    const BinderItem four = document(QStringLiteral("Four"), QStringLiteral("four.md"));
    const BinderItem five = document(QStringLiteral("Five"), QStringLiteral("five.md"));
    // A folder long enough to wait for the show, and a short one made at once.
    QList<BinderItem> long_{three, four};
    QList<QUuid> longIDs{three.id, four.id};
    for (qsizetype i = long_.size(); i <= ScriveningsStack::entriesMadeWithTheShow; ++i) {
        long_.append(document(QStringLiteral("Filler %1").arg(i), QStringLiteral("filler-%1.md").arg(i)));
        longIDs.append(long_.last().id);
    }
    const BinderItem book = folder(QStringLiteral("Book"), long_);
    const BinderItem other = folder(QStringLiteral("Other"), {five});
    open({one, book, other});
    model->selectItem(book.id);
    ProjectContentView &content = makeView(1200, false);
    ScriveningsStack &stack = *content.panes().stack();
    const auto shows = [&](const QList<QUuid> &documents, const QList<QUuid> &onScreen) {
        // Hidden: listed, nothing built.
        EXPECT_TRUE(content.panes().showsStack());
        EXPECT_EQ(stack.documents(), documents);
        EXPECT_EQ(stack.builtSections(), 0);
        EXPECT_FALSE(stack.editorFor(documents.first()));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(onScreen.cbegin(), onScreen.cend(),
                               [&](const QUuid &id) { return stack.editorFor(id) != nullptr; });
        }));
        EXPECT_EQ(stack.documents(), documents);
    };
    shows(longIDs, {three.id, four.id});
    EXPECT_TRUE(stack.editorFor(four.id)->textView()->editorText().contains(QStringLiteral("Fourth scene text.")));
    EXPECT_EQ(stack.titleFor(four.id), QStringLiteral("Four"));

    view->hide();
    model->selectItem(other.id);
    shows({five.id}, {five.id});
    EXPECT_TRUE(stack.editorFor(five.id)->textView()->editorText().contains(QStringLiteral("Fifth scene text.")));
    EXPECT_FALSE(stack.editorFor(three.id));
}

// The stack's word count is the sum of its documents' counts, each counted
// once, an open one by the text its editor holds before it is saved; a
// document taken out of the folder leaves the count.
TEST_F(ProjectContentViewTest, TheStacksWordCountIsTheSumOfItsDocumentsUnsavedTextIncluded)
{
    writeFile(QStringLiteral("Draft/three.md"), "Third scene text.\n");
    writeFile(QStringLiteral("Draft/four.md"), "Fourth scene text here.\n");
    const BinderItem three = document(QStringLiteral("Three"), QStringLiteral("three.md"));
    const BinderItem four = document(QStringLiteral("Four"), QStringLiteral("four.md"));
    const BinderItem inner = folder(QStringLiteral("Inner"), {four});
    const BinderItem book = folder(QStringLiteral("Book"), {three, inner});
    open({one, two, book});
    ProjectContentView &content = makeView();
    ScriveningsStack &stack = *content.panes().stack();
    EditorStatusBar *bar = content.panes().stackBars().statusBar();

    model->selectItem(book.id);
    ASSERT_TRUE(content.panes().showsStack());
    ASSERT_EQ(stack.documents(), (QList<QUuid>{three.id, four.id}));
    const auto perDocument = [&] {
        qint64 sum = 0;
        for (const QUuid &id : stack.documents())
            sum += model->cachedWordCount(id).value_or(0);
        return sum;
    };
    EXPECT_TRUE(waitUntil([&] { return bar->wordTotal() == 7; })) << bar->wordTotal();
    EXPECT_EQ(bar->wordTotal(), perDocument());

    // Typed, not yet saved: the open text counts.
    CitationTextView *text = stack.editorFor(three.id)->textView();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("two more "));
    EXPECT_TRUE(waitUntil([&] { return bar->wordTotal() == 9; })) << bar->wordTotal();
    EXPECT_EQ(bar->wordTotal(), perDocument());
    EXPECT_TRUE(bar->wordLabel().startsWith(QStringLiteral("9 words"))) << bar->wordLabel().toStdString();

    // In the Trash: out of the stack and out of the count.
    BinderOperations operations(*model, nullptr, nullptr);
    operations.moveToTrash(four.id, true);
    EXPECT_TRUE(waitUntil([&] { return stack.documents() == QList<QUuid>{three.id}; }));
    EXPECT_TRUE(waitUntil([&] { return bar->wordTotal() == 5; })) << bar->wordTotal();
    EXPECT_EQ(bar->wordTotal(), perDocument());
}


// A document added to the folder a stack shows (or taken out of it) leaves
// the other sections as they are: the place looked at, the sections built
// and their editors stay, and nothing is built again.
TEST_F(ProjectContentViewTest, ADocumentAddedToTheStackedFolderKeepsTheOtherSections)
{
    const QList<BinderItem> scenes = writtenScenes(40, 6);
    const BinderItem book = folder(QStringLiteral("Book"), scenes);
    open({one, two, book});
    ProjectContentView &content = makeView();
    ScriveningsStack &stack = *content.panes().stack();
    BinderOperations operations(*model, nullptr, nullptr);
    model->selectItem(book.id);
    QCoreApplication::processEvents();
    ASSERT_TRUE(content.panes().showsStack());
    MarkdownEditor *middle = stack.revealDocument(scenes.at(20).id);
    ASSERT_TRUE(middle);
    // The sections ahead of the screen are built one a turn: all of them
    // first, so that what follows counts only what the change builds.
    for (int turn = 0, built = -1; turn < 200 && built != stack.builtSections(); ++turn) {
        built = stack.builtSections();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    const int scroll = stack.verticalScrollBar()->value();
    const int y = middle->parentWidget()->y();
    ASSERT_GT(scroll, 0);

    const auto keptAsItWas = [&](const QString &when) {
        EXPECT_EQ(stack.editorFor(scenes.at(20).id), middle) << when.toStdString();
        EXPECT_EQ(middle->parentWidget()->y(), y) << when.toStdString();
        EXPECT_EQ(stack.verticalScrollBar()->value(), scroll) << when.toStdString();
    };
    // Added at the end, the selection still the folder's.
    WidgetBirths births;
    BinderItem added = document(QStringLiteral("Added"), QStringLiteral("added.md"));
    operations.insertItem(added, scenes.last().id);
    model->setEditorSelection({book.id});
    QCoreApplication::processEvents();
    ASSERT_EQ(stack.documents().size(), 41);
    EXPECT_EQ(stack.documents().last(), added.id);
    EXPECT_EQ(births.count, 0);
    keptAsItWas(QStringLiteral("added at the end"));
    // One taken out below the place looked at.
    operations.moveToTrash(scenes.at(30).id, true);
    model->setEditorSelection({book.id});
    QCoreApplication::processEvents();
    ASSERT_EQ(stack.documents().size(), 40);
    EXPECT_FALSE(stack.documents().contains(scenes.at(30).id));
    keptAsItWas(QStringLiteral("one taken out"));
    // The geometry stays that of the sections shown.
    const ScriveningsGeometry &geometry = stack.geometryOfSections();
    EXPECT_EQ(geometry.count(), 40);
    EXPECT_EQ(middle->parentWidget()->y(), geometry.top(20) - scroll);
}

// Find in a section of a stack taller than the screen: the bar under the
// section's text comes into view as it opens, each match it selects comes
// into view while its field keeps the keyboard, and the field with it when
// the two fit on the screen.
TEST_F(ProjectContentViewTest, FindInAStackedSectionShowsItsFieldAndEveryMatch)
{
    QByteArray text = "# Long\n\nA lantern at the top.\n\n";
    for (int line = 0; line < 120; ++line)
        text += "The tide came in while she wrote another line of her letter to the keeper.\n\n";
    text += "A lantern at the end.\n";
    writeFile(QStringLiteral("Draft/long.md"), text);
    const BinderItem longScene = document(QStringLiteral("Long"), QStringLiteral("long.md"));
    const BinderItem book = folder(QStringLiteral("Book"), {longScene, two});
    open({one, book});
    ProjectContentView &content = makeView();
    content.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&content));
    ScriveningsStack &stack = *content.panes().stack();
    model->selectItem(book.id);
    ASSERT_TRUE(content.panes().showsStack());
    MarkdownEditor *editor = stack.editorFor(longScene.id);
    ASSERT_TRUE(editor);
    CitationTextView *textView = editor->textView();
    textView->setFocus();
    textView->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(waitUntil([&] { return textView->hasFocus(); }));
    // The section reaches far below the screen: its find bar lies there.
    ASSERT_TRUE(waitUntil([&] { return editor->height() > 3 * stack.viewport()->height(); })) << editor->height();

    const auto spanOf = [&](const QWidget *widget, const QRect &rect) {
        const QPoint top = widget->mapTo(stack.viewport(), rect.topLeft());
        return std::pair{top.y(), top.y() + rect.height()};
    };
    const auto onScreen = [&](std::pair<int, int> span) {
        return span.first >= 0 && span.second <= stack.viewport()->height();
    };
    const auto field = [&] { return spanOf(QApplication::focusWidget(), QApplication::focusWidget()->rect()); };
    const auto caret = [&] { return spanOf(textView->viewport(), textView->cursorRect()); };

    editor->runFindCommand(MarkdownEditor::FindCommand::find);
    ASSERT_TRUE(waitUntil([&] { return editor->findBar()->isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_TRUE(waitUntil([&] { return onScreen(field()); })) << field().first << " " << field().second;

    // The first match lies a section's height above the field: it shows.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("lantern"));
    ASSERT_EQ(editor->findBar()->matches().size(), 2);
    ASSERT_EQ(textView->selectedRange(), editor->findBar()->matches().first());
    EXPECT_TRUE(waitUntil([&] { return onScreen(caret()); })) << caret().first;

    // The next lies just above the field: both show.
    editor->runFindCommand(MarkdownEditor::FindCommand::findNext);
    ASSERT_EQ(textView->selectedRange(), editor->findBar()->matches().last());
    EXPECT_TRUE(waitUntil([&] { return onScreen(caret()) && onScreen(field()); }))
        << caret().first << " " << field().first;
    EXPECT_TRUE(editor->findBar()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(ProjectContentViewTest, AStackOfManyDocumentsBuildsOnlyTheSectionsOnScreen)
{
    const QList<BinderItem> scenes = writtenScenes(300, 12);
    const BinderItem book = folder(QStringLiteral("Book"), scenes);
    open({one, two, book});
    ProjectContentView &content = makeView();
    ScriveningsStack &stack = *content.panes().stack();

    // Hidden behind another view, the stack builds nothing and opens no
    // document of its own.
    content.panes().hide();
    model->selectItem(book.id);
    EXPECT_EQ(stack.documents().size(), 300);
    EXPECT_EQ(stack.builtSections(), 0);
    EXPECT_FALSE(model->documents().isOpen(scenes.last().id));
    content.panes().show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(content.panes().showsStack());
    ASSERT_TRUE(stack.editorFor(scenes.first().id));
    EXPECT_LT(stack.builtSections(), 12);

    // The writer types in the first scene, then goes to the last: it is
    // built there, and the first stays with its edit to undo.
    MarkdownEditor *first = stack.editorFor(scenes.first().id);
    first->textView()->setFocus();
    first->textView()->moveCursor(QTextCursor::End);
    QTest::keyClicks(first->textView(), QStringLiteral("Dawn."));
    first->textView()->clearFocus();
    MarkdownEditor *last = stack.revealDocument(scenes.last().id);
    ASSERT_TRUE(last);
    QCoreApplication::processEvents();
    EXPECT_TRUE(last->textView()->editorText().contains(QStringLiteral("keeper")));
    EXPECT_LT(stack.builtSections(), 14);
    EXPECT_EQ(stack.editorFor(scenes.first().id), first);
    EXPECT_FALSE(stack.editorFor(scenes.at(1).id));
    EXPECT_TRUE(waitUntil([&] { return model->documentText(scenes.first().id).endsWith(u"Dawn."); }));

    // Every section below lies where the heights above put it, once the
    // last one has finished its layout (a long text does on idle, within
    // a budget per turn, so a busy machine takes more turns).
    const ScriveningsGeometry &geometry = stack.geometryOfSections();
    const QWidget *section = last->parentWidget();
    EXPECT_TRUE(waitUntil([&] {
        return !last->textView()->editorLayout()->hasPendingBlocks()
            && geometry.height(299) == section->sizeHint().height();
    }));
    EXPECT_EQ(section->y(), geometry.top(299) - stack.verticalScrollBar()->value());
    EXPECT_EQ(section->height(), geometry.height(299));
    EXPECT_EQ(geometry.height(299), section->sizeHint().height());
    EXPECT_EQ(stack.verticalScrollBar()->maximum(), geometry.total() - stack.viewport()->height());

    // A reveal in a scene not built (a comment picked in a review pane)
    // scrolls there and shows the passage.
    const QUuid middle = scenes.at(150).id;
    NotificationBus::instance().post(NotificationBus::Name::RevealInEditor,
                                     QVariantMap{{QStringLiteral("word"), QStringLiteral("keeper")},
                                                 {QStringLiteral("context"), QStringLiteral("keeper")},
                                                 {QStringLiteral("doc"), middle.toString(QUuid::WithoutBraces).toUpper()}});
    ASSERT_TRUE(waitUntil([&] { return stack.editorFor(middle) && stack.editorFor(middle)->textView()->hasFocus(); }));
    EXPECT_GT(stack.editorFor(middle)->textView()->textCursor().position(), 0);
    const QWidget *shown = stack.editorFor(middle)->parentWidget();
    EXPECT_LT(shown->y(), stack.viewport()->height());
    EXPECT_GT(shown->y() + shown->height(), 0);
}


// A click next to a highlighted word puts the caret on one side or the
// other of the hidden comment markup, where both look the same: Backspace
// and Delete take the shown character beside the caret wherever it lies,
// in a single document's pane as in a stacked section, and Undo brings it
// back.
TEST_F(ProjectContentViewTest, TheDeletionKeysNextToAHighlightedWordTakeTheShownCharacterInEveryView)
{
    const QString original = QStringLiteral("One {==word==}{>>@Bo (2024-01-01 10:00): note<<} end.\n");
    writeFile(QStringLiteral("Draft/noted.md"), original.toUtf8());
    const BinderItem noted = document(QStringLiteral("Noted"), QStringLiteral("noted.md"));
    const BinderItem book = folder(QStringLiteral("Book"), {noted, two});
    open({one, book, noted});
    ProjectContentView &content = makeView();
    content.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&content));

    const QString rest = QStringLiteral("==}{>>@Bo (2024-01-01 10:00): note<<}");
    struct Case {
        const char *name;
        qsizetype shownAt; // the caret place whose edge is clicked
        int dx;            // pixels from that edge
        QString afterBackspace;
        QString afterDelete;
    };
    const qsizetype wordStart = original.indexOf(u'w');
    const qsizetype wordEnd = wordStart + 4;
    const QList<Case> cases{
        {"on the word's last letter", wordEnd, -2, QStringLiteral("One {==wor") + rest + QStringLiteral(" end.\n"),
         QStringLiteral("One {==word") + rest + QStringLiteral("end.\n")},
        {"just after the word", wordEnd, 2, QStringLiteral("One {==wor") + rest + QStringLiteral(" end.\n"),
         QStringLiteral("One {==word") + rest + QStringLiteral("end.\n")},
        {"just before the word", wordStart, -2, QStringLiteral("One{==word") + rest + QStringLiteral(" end.\n"),
         QStringLiteral("One {==ord") + rest + QStringLiteral(" end.\n")},
        {"on the word's first letter", wordStart, 2, QStringLiteral("One{==word") + rest + QStringLiteral(" end.\n"),
         QStringLiteral("One {==ord") + rest + QStringLiteral(" end.\n")},
        {"inside the word", wordStart + 2, 0, QStringLiteral("One {==wrd") + rest + QStringLiteral(" end.\n"),
         QStringLiteral("One {==wod") + rest + QStringLiteral(" end.\n")},
    };
    for (const bool stacked : {false, true}) {
        model->selectItem(stacked ? book.id : noted.id);
        ASSERT_EQ(content.panes().showsStack(), stacked);
        MarkdownEditor *editor = stacked ? content.panes().stack()->editorFor(noted.id) : content.panes().editor();
        ASSERT_TRUE(editor);
        CitationTextView *text = editor->textView();
        ASSERT_TRUE(waitUntil([&] { return text->editorText() == original && text->isVisible(); }));
        for (const Case &c : cases) {
            for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
                const std::string name = std::string(c.name) + (key == Qt::Key_Backspace ? ", Backspace" : ", Delete")
                    + (stacked ? ", stacked" : ", alone");
                QTextCursor place(text->document());
                place.setPosition(int(c.shownAt));
                const QRect edge = text->cursorRect(place);
                QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(edge.x() + c.dx, edge.center().y()));
                QTest::keyClick(text, key);
                EXPECT_EQ(text->editorText(), key == Qt::Key_Backspace ? c.afterBackspace : c.afterDelete) << name;
                text->undo();
                EXPECT_EQ(text->editorText(), original) << name << ", undone";
            }
        }
    }
}

} // namespace
} // namespace velto::testing
