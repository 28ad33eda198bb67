// The editor's document commands on the offscreen platform: insertions,
// splitting, the context menu's document items, Shift-Tab to the binder and
// the arrow keys around hidden heading markers.
#include "VeltoCore/foundation/Dates.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/CompletionPopup.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "support/EditorTestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;
using velto::test::DocumentStore;
using velto::test::drainEvents;

namespace {

class EditorCommandsTest : public testing::Test {
protected:
    void TearDown() override
    {
        editor.reset();
        drainEvents();
    }
    void open(const QString &text, const std::function<void(EditorInputs &)> &adjust = {})
    {
        id = store.add(text);
        EditorInputs inputs = store.inputs(id);
        if (adjust)
            adjust(inputs);
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
        view = editor->textView();
    }
    void select(qint64 position, qint64 length = 0) { view->setSelectedRange(TextRange(position, length)); }
    QString text() const { return store.texts.value(id); }
    QStringList menuTitles()
    {
        QMenu menu;
        editor->commands().addMenuItems(menu);
        QStringList out;
        for (QAction *action : menu.actions())
            if (!action->isSeparator())
                out.append(action->text());
        return out;
    }
    void triggerMenu(const QString &title)
    {
        QMenu menu;
        editor->commands().addMenuItems(menu);
        for (QAction *action : menu.actions())
            if (action->text() == title)
                return action->trigger();
        ADD_FAILURE() << "no menu item " << title.toStdString();
    }

    DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    CitationTextView *view = nullptr;
};

} // namespace

TEST_F(EditorCommandsTest, InsertionsReplaceTheSelection)
{
    open(QStringLiteral("a X b"));
    select(2, 1);
    editor->commands().applyFormat(QStringLiteral("hr"));
    EXPECT_EQ(text(), QStringLiteral("a \n---\n\n b"));
    EXPECT_EQ(view->textCursor().position(), 8);
    editor->commands().applyFormat(QStringLiteral("pagebreak"));
    EXPECT_EQ(text(), QStringLiteral("a \n---\n\n\n\\newpage\n\n b"));

    const ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC));
    select(0, 1);
    editor->commands().insertDate(clock);
    EXPECT_TRUE(text().startsWith(
        Dates::formatStyled(clock.now().toLocalTime(), Dates::Style::Medium, Dates::Style::None) + u' '));

    open(QStringLiteral("x"), [](EditorInputs &inputs) { inputs.isTypst = true; });
    select(1);
    editor->commands().applyFormat(QStringLiteral("pagebreak"));
    EXPECT_EQ(text(), QStringLiteral("x\n#pagebreak()\n\n"));
}

// A footnote is about the words selected: it goes after them and they stay,
// the caret inside its brackets.
TEST_F(EditorCommandsTest, AFootnoteGoesAfterTheSelectedWordsWhichStay)
{
    open(QStringLiteral("by postmark and"));
    select(3, 8);
    editor->commands().applyFormat(QStringLiteral("footnote"));
    EXPECT_EQ(text(), QStringLiteral("by postmark^[] and"));
    EXPECT_EQ(view->selectedRange(), TextRange(13, 0));
    QTest::keyClicks(view, QStringLiteral("First class"));
    EXPECT_EQ(text(), QStringLiteral("by postmark^[First class] and"));

    // A word selected with its space (Ctrl+Shift+Right): the note follows
    // the word.
    open(QStringLiteral("by postmark and"));
    select(3, 9);
    editor->commands().insertFootnote();
    EXPECT_EQ(text(), QStringLiteral("by postmark^[] and"));

    // At a caret it goes there; in Typst it is Typst's note.
    open(QStringLiteral("ab"));
    select(1);
    editor->commands().insertFootnote();
    EXPECT_EQ(text(), QStringLiteral("a^[]b"));
    open(QStringLiteral("by post"), [](EditorInputs &inputs) { inputs.isTypst = true; });
    select(3, 4);
    editor->commands().insertFootnote();
    EXPECT_EQ(text(), QStringLiteral("by post#footnote[]"));
    EXPECT_EQ(view->selectedRange(), TextRange(17, 0));
}

// The editor keeps the head and hands the tail, with its tracked changes as
// markup, to whoever makes the new document.
TEST_F(EditorCommandsTest, SplittingKeepsTheHeadAndPostsTheTail)
{
    open(QStringLiteral("Intro\n\n## Part Two\n\nBody {++new++}{>>@Bo<<}"));
    QVariant postedId;
    QVariantMap posted;
    QObject receiver;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::splitDocument, &receiver,
                     [&](const QVariant &object, const QVariantMap &info) {
                         postedId = object;
                         posted = info;
                     });
    select(9);
    ASSERT_TRUE(editor->commands().splitCurrentDocument(true));
    EXPECT_EQ(text(), QStringLiteral("Intro"));
    EXPECT_EQ(view->textCursor().position(), 5);
    EXPECT_EQ(postedId.toString(), id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(posted.value(QStringLiteral("suffix")).toString(), QStringLiteral("Body {++new++}{>>@Bo<<}"));
    EXPECT_EQ(posted.value(QStringLiteral("title")).toString(), QStringLiteral("Part Two"));

    // Nothing after the caret and no title: nothing to split off.
    posted.clear();
    select(5);
    EXPECT_FALSE(editor->commands().splitCurrentDocument(false));
    EXPECT_EQ(text(), QStringLiteral("Intro"));
    EXPECT_TRUE(posted.isEmpty());

    // A CR LF document: both halves keep CR LF.
    open(QStringLiteral("Intro\r\n\r\nOne\r\nTwo\r\n"));
    select(7);
    ASSERT_TRUE(editor->commands().splitCurrentDocument(false));
    EXPECT_EQ(text(), QStringLiteral("Intro"));
    EXPECT_EQ(posted.value(QStringLiteral("suffix")).toString(), QStringLiteral("One\r\nTwo\r\n"));
}

TEST_F(EditorCommandsTest, ContextMenuOffersTitleAndSplitsWhereTheyApply)
{
    QString title;
    open(QStringLiteral("one\ntwo three"),
         [&](EditorInputs &inputs) { inputs.onSetSelectionAsTitle = [&](const QString &t) { title = t; }; });
    const QStringList splits{QStringLiteral("Split at Selection"), QStringLiteral("Split with Selection as Title")};
    select(0);
    EXPECT_EQ(menuTitles(), splits);
    select(0, 7); // across a line break: one line joined by a space
    EXPECT_EQ(menuTitles(), QStringList{QStringLiteral("Set as Document Title")} + splits);
    triggerMenu(QStringLiteral("Set as Document Title"));
    EXPECT_EQ(title, QStringLiteral("one two"));

    view->setReadOnly(true);
    EXPECT_EQ(menuTitles(), QStringList{QStringLiteral("Set as Document Title")});
    open(QStringLiteral("= Typst"), [](EditorInputs &inputs) { inputs.isTypst = true; });
    select(0, 2);
    EXPECT_TRUE(menuTitles().isEmpty()); // no title taker, no splits in Typst
}

// Shift-Tab on a line without leading blanks hands the focus to the binder
// when the window takes it; otherwise the key outdents.
TEST_F(EditorCommandsTest, ShiftTabMovesFocusToTheBinderOrOutdents)
{
    open(QStringLiteral("text\n  indented"));
    QLineEdit binder(editor.get());
    binder.show();
    QObject::connect(view, &CitationTextView::focusBinderRequested, &binder, [&] { binder.setFocus(); });
    view->setFocus();
    select(15);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("text\nindented"));
    EXPECT_EQ(editor->window()->focusWidget(), view);

    select(2);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->window()->focusWidget(), &binder);
    EXPECT_EQ(text(), QStringLiteral("text\nindented"));

    QObject::disconnect(view, &CitationTextView::focusBinderRequested, &binder, nullptr);
    view->setFocus();
    select(2);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier); // no binder: nothing to outdent, text kept
    EXPECT_EQ(editor->window()->focusWidget(), view);
    EXPECT_EQ(text(), QStringLiteral("text\nindented"));
}

// The arrow keys never leave the caret in front of a heading's hidden markers.
TEST_F(EditorCommandsTest, VerticalArrowsLandAtTheStartOfAHeadingsText)
{
    open(QStringLiteral("above\n## Heading\nbelow"), [](EditorInputs &inputs) { inputs.hideMarkup = true; });
    editor->coordinator().fullPass();
    ASSERT_TRUE(view->concealedHeadingMarker(6));
    select(0);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->textCursor().position(), 9);
    select(17);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(view->textCursor().position(), 9);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(view->textCursor().block().blockNumber(), 0);
}

// Escape goes to the host when it listens, else opens the completion list.
TEST_F(EditorCommandsTest, EscapeCallsTheHostOrOpensTheCompletionList)
{
    int escapes = 0;
    open(QStringLiteral("see @do"), [&](EditorInputs &inputs) {
        inputs.citationKeys = {QStringLiteral("doe2020")};
        inputs.onEscape = [&] { ++escapes; };
    });
    select(7);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(editor->assist()->completion().isOpen());

    open(QStringLiteral("see @do"), [](EditorInputs &inputs) { inputs.citationKeys = {QStringLiteral("doe2020")}; });
    select(7);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(editor->assist()->completion().isOpen());
    EXPECT_EQ(editor->assist()->completion().entries(), QStringList{QStringLiteral("@doe2020")});
}
