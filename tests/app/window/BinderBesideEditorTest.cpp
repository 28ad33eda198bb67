// The binder inside a project window's content, on the offscreen platform:
// Tab hands the keyboard to the editor beside it, and moving the selected
// document keeps it selected and open.

#include "VeltoCore/foundation/SeededHash.h"
#include "WindowTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/binder/BinderListView.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderSidebar.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/binder/BinderOperations.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"

#include <QApplication>
#include <QTest>

namespace velto::testing {
namespace {

// Shows a whole project window content with a real binder sidebar over a Draft folder of three
// documents. Tests select through the model, act by keys or through the operations, call settle(),
// and then compare the model with what the editor shows.
class BinderBesideEditorTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The files have to be there under the names the items below carry, since the tests
        // compare the editor's text with these bytes.
        for (const char *name : {"one", "two", "three"})
            writeFile(QStringLiteral("Draft/%1.md").arg(QLatin1String(name)),
                      QStringLiteral("Text of %1.\n").arg(QLatin1String(name)).toUtf8());
        BinderItem draft = folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("one.md")),
                                                            document(QStringLiteral("Two"), QStringLiteral("two.md")),
                                                            document(QStringLiteral("Three"), QStringLiteral("three.md"))});
        // The id is random, so it is kept here for the tests to select and find the document by,
        // wherever it moves.
        three = draft.children.at(2).id;
        open({draft});
        model->setExpandedFolders({draft.id});
        // Made before the view, because the binder factory below hands this pointer to the
        // sidebar.
        operations = std::make_unique<BinderOperations>(*model, nullptr, nullptr);

        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        options.binder = [this](ProjectModel &m, QWidget *parent) {
            auto *sidebar = new BinderSidebar(m, parent);
            sidebar->setOperations(operations.get());
            return sidebar;
        };
        view = std::make_unique<ProjectContentView>(*model, std::move(options));
        view->resize(1200, 800);
        view->show();
        view->activateWindow();
        // Keyboard focus is only reported for an active window, so the focus checks would fail if
        // the tests went on before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        binder = view->findChild<BinderSidebar *>();
        ASSERT_NE(binder, nullptr);
    }

    void TearDown() override
    {
        // Reverse of the set-up: the sidebar inside the view holds a bare pointer to the
        // operations, and they refer to the model, which the base class destroys last.
        view.reset();
        operations.reset();
        ProjectFixture::TearDown();
    }

    void settle()
    {
        // Brings the binder's rows up to date at once instead of waiting for the model's change to
        // reach them, then lets queued events run, so checks after it see the settled window.
        binder->rowModel()->refresh();
        QApplication::processEvents();
    }

    QString shownText() const { return view->panes().editor()->textView()->editorText(); }

    QUuid three;
    ManualSteps steps;
    std::unique_ptr<BinderOperations> operations;
    std::unique_ptr<ProjectContentView> view;
    BinderSidebar *binder = nullptr;
};

TEST_F(BinderBesideEditorTest, TabInTheBinderGivesTheKeyboardToTheEditor)
{
    model->setEditorSelection({three});
    settle();
    binder->listView()->setFocus(Qt::OtherFocusReason);
    // Makes sure the Tab starts from the list; otherwise the editor could already hold the focus
    // and the check after it would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), binder->listView());
    QTest::keyClick(binder->listView(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->panes().editor()->textView());
    // A space after it is typed, not a click on a button: nothing new.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(model->root().children.first().children.size(), 3);
}

TEST_F(BinderBesideEditorTest, MovingTheOpenDocumentUpTwiceKeepsItSelectedAndOpen)
{
    model->setEditorSelection({three});
    settle();
    ASSERT_EQ(shownText(), QStringLiteral("Text of three.\n"));
    // The document starts in row 2 of One, Two, Three. The first move gives One, Three, Two (row
    // 1), the second Three, One, Two (row 0). Selection and text are checked after each move, so a
    // loss that the next move would repair still shows.
    for (int expectedRow : {1, 0}) {
        operations->moveUpOrDown(three, -1);
        settle();
        EXPECT_EQ(model->editorSelection(), IdSet{three});
        EXPECT_EQ(model->root().children.first().children.at(expectedRow).id, three);
        EXPECT_EQ(shownText(), QStringLiteral("Text of three.\n"));
    }
}

} // namespace
} // namespace velto::testing
