// The preview in a real window on the sample project: View > Show Preview
// opens the pane beside the editor and closes it again, a double-click in
// the page puts the editor's caret at its passage, File > Print prints the
// preview once it has rendered, and the Help menu opens its windows.

#include "support/ShellTestSupport.h"

#include "app/binder/BinderSidebar.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/preview/HelpWindow.h"
#include "app/panels/PanelWidgets.h"
#include "app/preview/PreviewPane.h"
#include "app/preview/PreviewWindow.h"
#include "app/preview/web/PreviewWebView.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/StandardWindowParts.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/menus/CommandController.h"
#include "app/window/RootWindow.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/ProjectLayoutFactory.h"

#include <QAction>
#include <QTextCursor>

namespace velto::testing {
namespace {

const QUuid previewArrivalID(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));

class PreviewWindowWiringTest : public ::testing::Test {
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
        parts = std::make_unique<StandardWindowParts>(*app);
        app->launch(LaunchRequest{{project}}, false);
        ASSERT_EQ(app->windows().rootWindows().size(), 1);
        window = app->windows().rootWindows().first();
        content = qobject_cast<ProjectContentView *>(window->content());
        ASSERT_NE(content, nullptr);
        commands = window->findChild<CommandController *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(commands, nullptr);
        QApplication::setActiveWindow(window);
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        parts.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjectBackup::Group::wait(60000);
    }

    PreviewPane *pane() const { return content->panes().previewPane(); }

    QTemporaryDir temp;
    QString project;
    Preferences prefs{QString()};
    std::unique_ptr<VeltoApplication> app;
    std::unique_ptr<StandardWindowParts> parts;
    RootWindow *window = nullptr;
    ProjectContentView *content = nullptr;
    CommandController *commands = nullptr;
};

TEST_F(PreviewWindowWiringTest, ShowPreviewOpensThePaneAndADoubleClickFindsThePassage)
{
    window->model().selectItem(previewArrivalID);
    commands->refresh();
    QAction *show = commands->action(CommandId::ShowPreview);
    ASSERT_TRUE(show->isEnabled());
    EXPECT_FALSE(show->isChecked());
    ASSERT_TRUE(commands->trigger(CommandId::ShowPreview));
    ASSERT_TRUE(waitUntil([&] { return pane() != nullptr; }));
    commands->refresh();
    EXPECT_TRUE(show->isChecked());
    EXPECT_EQ(pane()->state().subject().docID, previewArrivalID);

    // A word of the page, with the text around it, goes back to the editor.
    pane()->state().handleDoubleClick(QStringLiteral("cottage"),
                                      QStringLiteral("By the time she reached the cottage the light had gone"),
                                      QString());
    CitationTextView &view = *content->panes().editor()->textView();
    const qsizetype cottage = view.editorText().indexOf(QStringLiteral("cottage"));
    ASSERT_GT(cottage, 0);
    view.setSelectedRange(TextRange(0, 0));
    ASSERT_TRUE(waitUntil([&] { return view.textCursor().position() == cottage; }, 10000));

    ASSERT_TRUE(commands->trigger(CommandId::ShowPreview));
    ASSERT_TRUE(waitUntil([&] { return pane() == nullptr; }));

    // The eye of the editor's header does the same; a Ctrl-click opens the
    // preview in a window of its own instead of the pane.
    SymbolButton *eye = content->panes().previewToggle();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->symbol(), QStringLiteral("eye"));
    eye->click();
    ASSERT_TRUE(waitUntil([&] { return pane() != nullptr; }));
    EXPECT_EQ(eye->symbol(), QStringLiteral("eye.fill"));
    content->panes().togglePreview(true);
    ASSERT_TRUE(waitUntil([&] { return pane() == nullptr; }));
    ASSERT_NE(PreviewWindow::windowFor(window->model()), nullptr);
    EXPECT_TRUE(PreviewWindow::isVisibleFor(window->model()));
    // With the preview window visible, the eye only brings it forward.
    content->panes().togglePreview(false);
    EXPECT_FALSE(window->model().showPreview());
    PreviewWindow::windowFor(window->model())->close();
}

TEST_F(PreviewWindowWiringTest, PrintShowsThePreviewAndPrintsItOnceItHasRendered)
{
    window->model().selectItem(previewArrivalID);
    commands->refresh();
    ASSERT_TRUE(commands->action(CommandId::Print)->isEnabled());
    ASSERT_TRUE(commands->trigger(CommandId::Print));
    ASSERT_TRUE(waitUntil([&] { return pane() != nullptr; }));
    PreviewPaneModel &state = pane()->state();
    state.setRunner([](const PreviewRender::Plan &plan, PandocService::LocalToolRun &) {
        return PreviewRender::Result{PreviewRoutes::Outcome::succeeded(u"<p>"_qs + plan.markdown + u"</p>"_qs), false};
    });
    state.setApplicationActive([] { return true; });
    int printed = 0;
    pane()->webView()->setPrinterChooser([&](QPrinter &) {
        ++printed;
        return false;
    });
    state.checkSchedule();
    // The request waits for the first page, then prints it once.
    ASSERT_TRUE(waitUntil([&] { return state.printTick() == 1; }, 20000));
    EXPECT_FALSE(state.html().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return printed == 1; }));
}

// With the preview in its own window on screen, Print prints that page and
// leaves the pane beside the editor closed: the page prints once.
TEST_F(PreviewWindowWiringTest, PrintWithThePreviewWindowOnScreenPrintsThereOnly)
{
    window->model().selectItem(previewArrivalID);
    content->panes().togglePreview(true);
    PreviewWindow *previewWindow = PreviewWindow::windowFor(window->model());
    ASSERT_NE(previewWindow, nullptr);
    ASSERT_TRUE(PreviewWindow::isVisibleFor(window->model()));
    PreviewPaneModel &state = previewWindow->pane()->state();
    EXPECT_EQ(state.host(), QString::fromLatin1(PreviewPaneModel::windowHost));
    state.setRunner([](const PreviewRender::Plan &plan, PandocService::LocalToolRun &) {
        return PreviewRender::Result{PreviewRoutes::Outcome::succeeded(u"<p>"_qs + plan.markdown + u"</p>"_qs), false};
    });
    state.setApplicationActive([] { return true; });
    state.checkSchedule();
    ASSERT_TRUE(waitUntil([&] { return !state.html().isEmpty() && !state.isRendering(); }, 20000));
    previewWindow->pane()->webView()->setPrinterChooser([](QPrinter &) { return false; });
    commands->refresh();
    ASSERT_TRUE(commands->trigger(CommandId::Print));
    ASSERT_TRUE(waitUntil([&] { return state.printTick() == 1; }));
    // Time for a pane to appear and print, were it asked to.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(pane(), nullptr);
    EXPECT_FALSE(window->model().showPreview());
    EXPECT_EQ(state.printTick(), 1u);
    previewWindow->close();
}

TEST_F(PreviewWindowWiringTest, TheHelpMenuOpensTheShippedDocuments)
{
    commands->refresh();
    for (const CommandId id : {CommandId::Help, CommandId::Tutorial, CommandId::ReleaseNotes}) {
        ASSERT_TRUE(commands->action(id)->isEnabled());
        ASSERT_TRUE(commands->trigger(id));
    }
    QList<HelpWindow *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(widget); help && help->isVisible())
            open.append(help);
    }
    ASSERT_EQ(open.size(), 3);
    for (HelpWindow *help : open)
        help->close();
}

} // namespace
} // namespace velto::testing
