// A whole window on the offscreen platform: the keyboard stays where the
// writer works. Splitting the editor leaves it in the pane typed in, so the
// next letters go on into the text and never into the binder.

#include "VeltoCore/foundation/SeededHash.h"
#include "support/WholeWindow.h"

#include "app/window/FocusedEditor.h"
#include "app/window/content/SecondaryEditorPane.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QClipboard>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace velto::testing {
namespace {

using C = CommandId;

class KeyboardStaysWindowTest : public WholeWindowFixture {
protected:
    // Types into whatever has the window's keyboard now, as a keyboard does.
    void typeHere(const QString &text)
    {
        for (const QChar character : text) {
            QWidget *receiver = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(receiver, character.toLatin1());
        }
        QCoreApplication::processEvents();
    }
};

// A click in the binder whose release the router never saw (the desktop
// gives a click's press and release the same time) left the binder owed the
// keyboard, and the next release anywhere, the editor's double-click on a
// word, handed it over: Backspace then sent the document to the Trash.
TEST_F(KeyboardStaysWindowTest, ADoubleClickInTheEditorAfterTheBinderGivesTheEditorTheKeyboard)
{
    select(sample::lighthouse);
    MarkdownEditor *editor = mainEditor();
    QWindow *handle = window->windowHandle();
    const auto at = [this](QWidget *widget, const QPoint &point) { return widget->mapTo(window, point); };
    // A press on the row of the document shown, its release lost.
    BinderListView *list = binderList();
    QPoint row;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        if (index.data(Qt::DisplayRole).toString() == QStringLiteral("The Lighthouse"))
            row = list->visualRect(index).center();
    }
    ASSERT_FALSE(row.isNull());
    QTest::mousePress(handle, Qt::LeftButton, {}, at(list->viewport(), row));
    QCoreApplication::processEvents();
    ASSERT_EQ(model().editorSelection(), IdSet{sample::lighthouse});

    CitationTextView *text = editor->textView();
    ASSERT_TRUE(text->isVisible());
    const QPoint word = at(text->viewport(), text->viewport()->rect().center());
    QTest::mouseClick(handle, Qt::LeftButton, {}, word);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, word);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(window->focusWidget(), text) << window->focusWidget()->metaObject()->className();
    EXPECT_FALSE(model().binderOwnsFocus && model().binderOwnsFocus());
    QTest::keyClick(window->focusWidget(), Qt::Key_Backspace);
    EXPECT_TRUE(model().itemWithID(sample::lighthouse).has_value());
    EXPECT_EQ(model().locateItem(sample::lighthouse)->parentID, sample::manuscript) << "the document went to the Trash";
}

TEST_F(KeyboardStaysWindowTest, SplittingTheEditorLeavesTheKeyboardInThePaneTypedIn)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    selectText(editor, int(textOf(editor).indexOf(QStringLiteral("ferry"))), 0);
    typeHere(QStringLiteral("AAA"));
    ASSERT_TRUE(textOf(editor).contains(QStringLiteral("AAAferry")));
    ASSERT_EQ(window->focusWidget(), editor->textView());
    const QList<QUuid> selection = idList(model().editorSelection());

    ASSERT_TRUE(commands().trigger(C::SplitEditor));
    EXPECT_EQ(window->focusWidget(), editor->textView()) << window->focusWidget()->metaObject()->className();
    QCoreApplication::processEvents();
    ASSERT_NE(content()->panes().splitPane(), nullptr);
    EXPECT_EQ(window->focusWidget(), editor->textView()) << window->focusWidget()->metaObject()->className();
    typeHere(QStringLiteral("BBB"));

    EXPECT_EQ(window->focusWidget(), editor->textView());
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("AAABBBferry")));
    EXPECT_EQ(idList(model().editorSelection()), selection) << "the binder took no letter as a search";
    EXPECT_EQ(window->focusedEditor().editor(), editor);

    // Closing the split again keeps it there too.
    ASSERT_TRUE(commands().trigger(C::SplitEditor));
    QCoreApplication::processEvents();
    typeHere(QStringLiteral("CCC"));
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("AAABBBCCCferry")));
}

// Ctrl+N, wherever the keyboard was: the next letters are the new
// document's, its text where the editor shows it, its title where the
// outliner or the corkboard does; never the binder's type-ahead.
TEST_F(KeyboardStaysWindowTest, ANewDocumentTakesTheKeyboardWhereverCtrlNWasPressed)
{
    const auto pressNew = [this] {
        QTest::keyClick(window->focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return model().primarySelectionID().value_or(QUuid());
    };
    // From the binder (Letters chosen in it), and from the editor.
    for (const bool fromBinder : {true, false}) {
        select(sample::letters);
        focus(fromBinder ? static_cast<QWidget *>(binderList()) : mainEditor()->textView());
        const QUuid made = pressNew();
        ASSERT_NE(made, sample::letters);
        ASSERT_TRUE(model().itemWithID(made)) << "no new document";
        typeHere(QStringLiteral("Solitary"));
        EXPECT_EQ(window->focusWidget(), mainEditor()->textView());
        EXPECT_EQ(textOf(mainEditor()), QStringLiteral("Solitary")) << (fromBinder ? "from the binder" : "from the text");
        EXPECT_EQ(model().primarySelectionID(), made) << "the binder took the letters as a search";
    }
    // From the outliner and the corkboard the new row or card asks for its
    // title.
    for (const GroupViewMode mode : {GroupViewMode::outline, GroupViewMode::corkboard}) {
        select(sample::manuscript);
        content()->switchViewMode(mode);
        QCoreApplication::processEvents();
        QWidget *view = content()->findChild<QStackedWidget *>()->currentWidget();
        ASSERT_NE(view, nullptr);
        focus(view);
        const QUuid made = pressNew();
        ASSERT_TRUE(model().itemWithID(made)) << "no new document";
        // The title field takes the keyboard once the row or card is drawn.
        const auto inField = [this] {
            QWidget *field = window->focusWidget();
            return qobject_cast<QLineEdit *>(field) || qobject_cast<QTextEdit *>(field)
                   || qobject_cast<QPlainTextEdit *>(field);
        };
        EXPECT_TRUE(waitUntil(inField, 2000))
            << "the keyboard is on " << (window->focusWidget() ? window->focusWidget()->metaObject()->className() : "nothing");
        if (!inField())
            continue;
        typeHere(QStringLiteral("Solitary"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(model().itemWithID(made)->title, QStringLiteral("Solitary")) << int(mode);
    }
}

TEST_F(KeyboardStaysWindowTest, AMenuOpenedFromTheKeyboardActsOnTheEditorThatHadTheKeyboard)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    const int ferry = int(textOf(editor).indexOf(QStringLiteral("ferry")));
    selectText(editor, ferry, 0);
    QTest::keyClicks(editor->textView(), QStringLiteral("x"));
    selectText(editor, ferry + 1, 5);
    QApplication::clipboard()->setText(QStringLiteral("gulls"));

    // Alt+O opens Format: the menu bar holds the keyboard meanwhile.
    QTest::keyClick(editor->textView(), Qt::Key_O, Qt::AltModifier);
    QCoreApplication::processEvents();
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Alt+O opens a menu";
    EXPECT_EQ(window->focusedEditor().editor(), editor);
    EXPECT_TRUE(model().isEditorFocused());
    commands().refresh();
    for (const C id : {C::Bold, C::Heading2, C::Undo, C::Cut, C::Copy, C::Paste, C::SelectAll})
        EXPECT_TRUE(action(id)->isEnabled()) << int(id);
    popup->close();
    QCoreApplication::processEvents();

    // Chosen from the menu, the command acts on that editor.
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    ASSERT_TRUE(commands().trigger(C::Bold));
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("**ferry**")));
    ASSERT_TRUE(commands().trigger(C::Undo));
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("xferry")));
    EXPECT_FALSE(textOf(editor).contains(QStringLiteral("**ferry**")));
}

TEST_F(KeyboardStaysWindowTest, EditCutCopyPasteAndSelectAllActOnTheEditor)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    const int ferry = int(textOf(editor).indexOf(QStringLiteral("ferry")));
    // Cut and Copy have nothing to take without a selection, and follow it
    // as it comes and goes, menus closed.
    // Paste has something to put in only from a clipboard that holds it.
    QApplication::clipboard()->setMimeData(new QMimeData);
    selectText(editor, ferry, 0);
    QCoreApplication::processEvents();
    commands().refresh();
    EXPECT_FALSE(commands().action(C::Paste)->isEnabled());
    const QString unpasted = textOf(editor);
    (void)commands().trigger(C::Paste);
    EXPECT_EQ(textOf(editor), unpasted);
    QApplication::clipboard()->setText(QStringLiteral("gulls"));
    commands().refresh();
    EXPECT_FALSE(commands().action(C::Cut)->isEnabled());
    EXPECT_FALSE(commands().action(C::Copy)->isEnabled());
    EXPECT_TRUE(commands().action(C::Paste)->isEnabled());
    selectText(editor, ferry, 5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(commands().action(C::Cut)->isEnabled());
    EXPECT_TRUE(commands().action(C::Copy)->isEnabled());
    for (const C id : {C::Cut, C::Copy, C::Paste, C::SelectAll})
        EXPECT_TRUE(action(id)->isEnabled()) << int(id);
    // The Edit menu open over the editor, as the pointer opens it.
    QMenu *edit = nullptr;
    for (QAction *menu : window->menuBar()->actions()) {
        if (menu->menu() && menu->menu()->actions().contains(action(C::Copy)))
            edit = menu->menu();
    }
    ASSERT_NE(edit, nullptr);
    edit->popup(window->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    commands().refresh();
    for (const C id : {C::Cut, C::Copy, C::Paste, C::SelectAll})
        EXPECT_TRUE(action(id)->isEnabled()) << int(id) << " in the open menu";
    edit->hide();
    QCoreApplication::processEvents();
    ASSERT_TRUE(commands().trigger(C::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ferry"));
    ASSERT_TRUE(commands().trigger(C::SelectAll));
    EXPECT_EQ(editor->textView()->textCursor().selectedText().size(), textOf(editor).size());
}

} // namespace
} // namespace velto::testing
