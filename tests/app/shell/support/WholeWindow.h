#pragma once

// A whole document window as the program builds it, on the offscreen
// platform: the application, the standard window parts (binder sidebar,
// sheets) and a copy of the sample project opened in one window, made
// active so that its keyboard shortcuts act. The offscreen screen is 800
// pixels wide, so the window opens narrower than the binder's collapse
// width: with panels hiding by themselves, the binder and inspector would
// go 300 ms after the window shows, in the middle of whichever test runs
// past that. The window keeps the panels it opened with instead.

#include "ShellTestSupport.h"

#include "app/binder/BinderListView.h"
#include "app/binder/BinderSidebar.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/StandardWindowParts.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/menus/CommandController.h"
#include "app/window/RootWindow.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/state/WindowSettings.h"

#include <QAction>
#include <QTest>

namespace velto::testing {

namespace sample {
inline const QUuid manuscript(QStringLiteral("1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F1"));
inline const QUuid arrival(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));
inline const QUuid lighthouse(QStringLiteral("3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A"));
inline const QUuid letters(QStringLiteral("4C5D6E7F-8091-42A3-B4C5-D6E7F8091A2B"));
} // namespace sample

class WholeWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        project = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Sample.velto");
        ASSERT_TRUE(copySampleProject(project));
        prefs.setBool(QString::fromUtf8(WindowSettings::Keys::autoHidePanels), false);
        VeltoApplication::Environment environment;
        environment.preferences = &prefs;
        environment.exitEventLoop = [] {};
        environment.dialogs.warn = [](const QString &, const QString &) {};
        environment.dialogs.inform = [](const QString &, const QString &) {};
        environment.backupWaitMs = 5000;
        app = std::make_unique<VeltoApplication>(environment);
        parts = std::make_unique<StandardWindowParts>(*app);
        app->launch(LaunchRequest{{project}}, true);
        ASSERT_EQ(app->windows().rootWindows().size(), 1);
        window = app->windows().rootWindows().first();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_NE(content(), nullptr);
    }

    void TearDown() override
    {
        app.reset();
        parts.reset();
        ProjectBackup::Group::wait(60000);
    }

    ProjectModel &model() const { return window->model(); }
    ProjectContentView *content() const { return qobject_cast<ProjectContentView *>(window->content()); }
    CommandController &commands() const { return *window->findChild<CommandController *>(); }
    QAction *action(CommandId id) const
    {
        commands().refresh();
        return commands().action(id);
    }
    BinderListView *binderList() const { return content()->findChild<BinderSidebar *>()->listView(); }
    MarkdownEditor *mainEditor() const { return content()->panes().editor(); }

    // Selects one binder item, as a click in the binder does.
    void select(const QUuid &id)
    {
        model().setEditorSelection({id});
        QCoreApplication::processEvents();
    }
    // Gives the keyboard to a widget of the window.
    static void focus(QWidget *widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    // Selects `length` characters of the editor's text from `from`.
    static void selectText(MarkdownEditor *editor, int from, int length)
    {
        QTextCursor cursor = editor->textView()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        editor->textView()->setTextCursor(cursor);
    }
    static QString textOf(const MarkdownEditor *editor) { return editor->textView()->editorText(); }
    // The item's title path in the binder: "Manuscript/Arrival".
    QStringList manuscriptOrder() const
    {
        QStringList titles;
        if (const std::optional<BinderItem> folder = model().itemWithID(sample::manuscript)) {
            for (const BinderItem &child : folder->children)
                titles << child.title;
        }
        return titles;
    }

    QTemporaryDir temp;
    QString project;
    Preferences prefs{QString()};
    std::unique_ptr<VeltoApplication> app;
    std::unique_ptr<StandardWindowParts> parts;
    RootWindow *window = nullptr;
};

} // namespace velto::testing
