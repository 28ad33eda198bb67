#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/bridge/IncomingEdits.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/FindBar.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/DocumentTextEvents.h"
#include "support/EditorTestSupport.h"
#include "support/MessageCapture.h"
#include "app/model/assist/RewriteSession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velto;
using velto::test::DocumentStore;
using velto::test::drainEvents;

namespace {

class ReviewTypingTest : public testing::Test {
protected:
    void TearDown() override
    {
        editor.reset();
        drainEvents();
    }
    MarkdownEditor &open(const QString &text, bool tracking, bool hideMarkup = false)
    {
        id = store.add(text);
        EditorInputs inputs = store.inputs(id);
        inputs.trackChangesWhileTyping = tracking;
        inputs.hideMarkup = hideMarkup;
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
        view = editor->textView();
        return *editor;
    }
    void caret(int position, int anchor = -1)
    {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    QString text() const { return store.texts.value(id); }
    // "Ann" stands for the current author in expectations.
    static QString tagged(QString markup) { return markup.replace(QStringLiteral("@Ann"), u'@' + TrackedEditing::author()); }
    void trigger(qint64 position, const QString &title)
    {
        QMenu menu;
        editor->tracked().addMenuItems(menu, position);
        for (QAction *action : menu.actions())
            if (action->text() == title) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << title.toStdString();
    }
    QStringList titles(qint64 position)
    {
        QMenu menu;
        editor->tracked().addMenuItems(menu, position);
        QStringList out;
        for (QAction *action : menu.actions())
            if (!action->isSeparator())
                out.append(action->text());
        return out;
    }

    DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    CitationTextView *view = nullptr;
};

} // namespace

TEST_F(ReviewTypingTest, TypingAndDeletingAreRecordedAndOneUndoTakesEachBack)
{
    open(QStringLiteral("Hello world"), true);
    caret(5);
    QTest::keyClicks(view, QStringLiteral("xy"));
    EXPECT_EQ(text(), tagged(QStringLiteral("Hello{++xy++}{>>@Ann<<} world")));
    EXPECT_EQ(view->editorText(), QStringLiteral("Helloxy world"));

    // Backspace over the own insertion removes it outright.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(text(), QStringLiteral("Hello world"));

    // Backspace over plain text strikes it; two strikes publish as one.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(text(), tagged(QStringLiteral("Hel{--lo--}{>>@Ann<<} world")));
    EXPECT_EQ(view->textCursor().position(), 3);
    // Over text already struck: nothing changes, the caret moves past it.
    caret(5);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->textCursor().position(), 4);
    EXPECT_EQ(text(), tagged(QStringLiteral("Hel{--lo--}{>>@Ann<<} world")));

    // Typed after a deletion, text is an insertion, never deleted text.
    caret(5);
    QTest::keyClicks(view, QStringLiteral("p"));
    EXPECT_EQ(text(), tagged(QStringLiteral("Hel{~~lo~>p~~}{>>@Ann<<} world")));

    // One undo takes back the typing, the next the whole run of Backspace
    // presses (as while editing): the strikes and the insertion removed.
    view->undo();
    EXPECT_EQ(text(), tagged(QStringLiteral("Hel{--lo--}{>>@Ann<<} world")));
    view->undo();
    EXPECT_EQ(text(), tagged(QStringLiteral("Hello{++xy++}{>>@Ann<<} world")));
    view->redo();
    EXPECT_EQ(text(), tagged(QStringLiteral("Hel{--lo--}{>>@Ann<<} world")));
}

// Another hand's deletion right before the caret Undo puts back: the keys
// typed there next are the writer's, after its marks, as those typed
// before the Undo were, whether the writer edits or suggests.
TEST_F(ReviewTypingTest, KeysTypedWhereUndoPutTheCaretAfterAnotherHandsDeletionStandAfterIt)
{
    const QString struck = QStringLiteral("The {--stone--}{>>@Bo<<}");
    for (const bool suggesting : {false, true}) {
        SCOPED_TRACE(suggesting ? "suggesting" : "editing");
        open(struck + u'.', suggesting);
        const QString typed = suggesting ? tagged(struck + QStringLiteral("{++ab++}{>>@Ann<<}."))
                                         : struck + QStringLiteral("ab.");
        caret(9); // "The stone|"
        QTest::keyClicks(view, QStringLiteral("ab"));
        EXPECT_EQ(text(), typed);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), struck + u'.');
        EXPECT_EQ(view->textCursor().position(), 9);
        QTest::keyClicks(view, QStringLiteral("ab"));
        EXPECT_EQ(text(), typed);
        editor.reset();
        drainEvents();
    }
}

// Keys typed on at one place are one step whether the writer edits or
// suggests: one Ctrl+Z takes back the burst, Ctrl+Shift+Z brings it back.
TEST_F(ReviewTypingTest, OneUndoTakesBackABurstOfKeysWhileEditingAndWhileSuggesting)
{
    for (const bool suggesting : {false, true}) {
        SCOPED_TRACE(suggesting ? "suggesting" : "editing");
        open(QStringLiteral("Start."), suggesting);
        caret(6);
        QTest::keyClicks(view, QStringLiteral(" Wordone wordtwo"));
        const QString typed = text();
        EXPECT_EQ(typed, suggesting ? tagged(QStringLiteral("Start.{++ Wordone wordtwo++}{>>@Ann<<}"))
                                    : QStringLiteral("Start. Wordone wordtwo"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), QStringLiteral("Start."));
        EXPECT_FALSE(view->canUndo());
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(text(), typed);
        // Letters deleted one by one are one step too.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(view, Qt::Key_Backspace);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), typed);
        editor.reset();
        drainEvents();
    }
}

TEST_F(ReviewTypingTest, TypingOverASelectionStrikesItAndFollowsIt)
{
    open(QStringLiteral("one two three"), true);
    caret(7, 4);
    QTest::keyClicks(view, QStringLiteral("2"));
    EXPECT_EQ(text(), tagged(QStringLiteral("one {~~two~>2~~}{>>@Ann<<} three")));
    EXPECT_EQ(view->textCursor().position(), 8);
    // One undo step: the strike and the typing together.
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("one two three"));

    // A word deletion leaves the caret at the word's start.
    caret(13);
    QTest::keyClick(view, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(text(), tagged(QStringLiteral("one two {--three--}{>>@Ann<<}")));
    EXPECT_EQ(view->textCursor().position(), 8);
}

TEST_F(ReviewTypingTest, MarkupLoadsAsMarksAndSurvivesEditsAndSwitches)
{
    const QString markup = QStringLiteral("A{++b++}{>>@Bo<<}c{--d--}{>>@Bo<<}e");
    open(markup, false);
    EXPECT_EQ(view->editorText(), QStringLiteral("Abcde"));
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(editor->publishedText(), markup);

    // Tracking off: text typed inside an insertion or after a deletion is plain.
    caret(2);
    QTest::keyClicks(view, QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("A{++b++}{>>@Bo<<}xc{--d--}{>>@Bo<<}e"));
    caret(5);
    QTest::keyClicks(view, QStringLiteral("y"));
    EXPECT_EQ(text(), QStringLiteral("A{++b++}{>>@Bo<<}xc{--d--}{>>@Bo<<}ye"));

    // Leaving the document writes its markup, not its bare buffer.
    const QUuid other = store.add(QStringLiteral("Other"));
    editor->applyInputs(store.inputs(other));
    drainEvents();
    EXPECT_EQ(store.texts.value(id), QStringLiteral("A{++b++}{>>@Bo<<}xc{--d--}{>>@Bo<<}ye"));
    EXPECT_EQ(view->editorText(), QStringLiteral("Other"));
    // The next document does not inherit marks.
    caret(0);
    QTest::keyClicks(view, QStringLiteral("z"));
    EXPECT_EQ(store.texts.value(other), QStringLiteral("zOther"));
}

TEST_F(ReviewTypingTest, ChangesAreResolvedFromTheContextMenu)
{
    open(QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and {++more++}{>>@Cy<<} text"), false);
    ASSERT_EQ(view->editorText(), QStringLiteral("Keep oldnew and more text"));
    EXPECT_EQ(titles(0), (QStringList{QStringLiteral("Accept All Changes"), QStringLiteral("Reject All Changes")}));
    EXPECT_EQ(titles(6), (QStringList{QStringLiteral("Accept Change"), QStringLiteral("Reject Change"),
                                      QStringLiteral("Accept All Changes"), QStringLiteral("Reject All Changes")}));

    trigger(6, QStringLiteral("Accept Change"));
    EXPECT_EQ(text(), QStringLiteral("Keep new and {++more++}{>>@Cy<<} text"));
    EXPECT_EQ(view->textCursor().position(), 5);
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and {++more++}{>>@Cy<<} text"));

    trigger(6, QStringLiteral("Reject Change"));
    EXPECT_EQ(text(), QStringLiteral("Keep old and {++more++}{>>@Cy<<} text"));
    view->undo();

    // All of one author: the other's change stays.
    EXPECT_TRUE(editor->tracked().resolveAll(QStringLiteral("Cy"), false));
    EXPECT_EQ(text(), QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and  text"));
    view->undo();

    trigger(0, QStringLiteral("Reject All Changes"));
    EXPECT_EQ(text(), QStringLiteral("Keep old and  text"));
    EXPECT_TRUE(titles(0).isEmpty());
    // Nothing left to resolve: no undo step is added.
    EXPECT_FALSE(editor->tracked().resolveAll(std::nullopt, true));
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and {++more++}{>>@Cy<<} text"));

    // Addressed by a location in the document text: inside the author tag.
    const qint64 inTag = text().indexOf(QStringLiteral("@Cy"));
    EXPECT_TRUE(editor->tracked().resolveChangeAtPublished(inTag, true));
    EXPECT_EQ(text(), QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and more text"));
    EXPECT_FALSE(editor->tracked().resolveChangeAtPublished(text().size() + 1, true));

    view->setReadOnly(true);
    EXPECT_FALSE(editor->tracked().resolveAll(std::nullopt, true));
}

TEST_F(ReviewTypingTest, HiddenCommentMarkupIsCrossedAndNeverBroken)
{
    const QString text0 = QStringLiteral("ab{>>note<<}cd");
    open(text0, true);
    // Backspace right after the hidden comment strikes the letter shown
    // before it, as it would from the comment's other side.
    caret(12);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(text(), tagged(QStringLiteral("a{--b--}{>>@Ann<<}{>>note<<}cd")));
    view->undo();
    EXPECT_EQ(text(), text0);
    // A tracked deletion across the comment strikes both sides only.
    caret(13, 1);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(text(), tagged(QStringLiteral("a{--b--}{>>@Ann<<}{>>note<<}{--c--}{>>@Ann<<}d")));
}

TEST_F(ReviewTypingTest, OrphanedCommentDelimitersGoWithTheDeletionThatLeftThem)
{
    open(QStringLiteral("x {==passage==}{>>@Bo (2024-01-01 10:00): note<<} y"), false);
    // Deleting the whole highlighted passage leaves an emptied highlight:
    // its marks and its comment go in the same undo step.
    caret(12, 5);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(text(), QStringLiteral("x  y"));
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("x {==passage==}{>>@Bo (2024-01-01 10:00): note<<} y"));
}

// Another hand's deletion that empties a highlight is theirs to mend: the
// editor takes their text as it is (their own editor removes the comment
// and sends that too), and the writer's Undo and Redo still take back and
// bring back exactly the writer's key typed after it, however the deletion
// came in.
TEST_F(ReviewTypingTest, AnotherHandsDeletionThatEmptiesAHighlightLeavesTheWritersUndo)
{
    // How the deletion comes in: as a collaborator's keys, or as the text
    // another program wrote.
    for (const bool asKeys : {true, false}) {
        SCOPED_TRACE(asKeys ? "a collaborator's keys" : "another program's text");
        open(QStringLiteral("One {==word==}{>>@Bo (2024-01-01 10:00): note<<} end.\nNext line."), false, true);
        view->setFocus();
        caret(int(view->editorText().indexOf(QStringLiteral(" end")) + 4));
        QTest::keyClicks(view, QStringLiteral("Z"));
        const QString typed = view->editorText();
        ASSERT_TRUE(typed.contains(QStringLiteral("endZ.")));
        const qint64 word = typed.indexOf(QStringLiteral("word"));
        const QString after = QString(typed).remove(word, 4);
        if (asKeys) {
            ASSERT_TRUE(EditorTextMerge::takeRemoteEdits(*editor, typed, after, {ChangedRange{word, 4, 0}}));
        } else {
            store.texts.insert(id, after);
            EditorTextMerge::takeStoredText(*editor, after, DocumentTextEvents::Origin::outside);
        }
        drainEvents();
        EXPECT_EQ(view->editorText(), after);
        ASSERT_TRUE(view->canUndo());
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(view->editorText(), QString(after).remove(QStringLiteral("Z")));
        EXPECT_EQ(text(), QString(after).remove(QStringLiteral("Z")));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(text(), after);
    }
}

// Another hand's change of two places beside one another, right before
// the words the writer took out with Backspace (their word typed before
// one they then took out), told in the order of the text or last place
// first: Ctrl+Z puts the writer's words back after their word, where they
// stood, and Ctrl+Shift+Z takes them out again.
TEST_F(ReviewTypingTest, UndoPutsBackTheWritersWordsBesideAnotherHandsChangeOfTwoPlacesEitherWayItIsTold)
{
    const struct {
        const char *how;
        BufferEditList theirs;
    } tellings[] = {
        {"in the order of the text", {{6, 0, QStringLiteral("glow")}, {10, 5, QString()}}},
        {"last place first", {{6, 5, QString()}, {6, 0, QStringLiteral("glow")}}},
    };
    for (const auto &telling : tellings) {
        SCOPED_TRACE(telling.how);
        open(QStringLiteral("Amber light here."), false);
        view->setFocus();
        caret(16);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(view, Qt::Key_Backspace);
        ASSERT_EQ(text(), QStringLiteral("Amber light."));
        IncomingEdits::Change change;
        change.edits = telling.theirs;
        IncomingEdits::apply(*editor, change, IncomingEdits::Hand::other, IncomingEdits::Pass::asTyped);
        drainEvents();
        ASSERT_EQ(text(), QStringLiteral("Amber glow."));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), QStringLiteral("Amber glow here."));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(text(), QStringLiteral("Amber glow."));
        editor.reset();
        drainEvents();
    }
}

// The writer's key that makes the editor mend comment markup before the
// caret (a highlight emptied earlier in the paragraph) leaves the caret after
// that key: the keys after it follow it, and never land inside a comment's
// hidden text further on.
TEST_F(ReviewTypingTest, KeysAfterOneThatMendsCommentMarkupBeforeTheCaretFollowIt)
{
    open(QStringLiteral("A {====}{>>@Bo (2024-01-01 10:00): note<<} one two three "
                        "{==four==}{>>@Bo (2024-01-01 10:00): why<<}.\nNext line."),
         false, true);
    view->setFocus();
    const qint64 two = view->editorText().indexOf(QStringLiteral("two"));
    caret(int(two + 3), int(two));
    QTest::keyClicks(view, QStringLiteral("XYZ"));
    EXPECT_EQ(text(), QStringLiteral("A  one XYZ three {==four==}{>>@Bo (2024-01-01 10:00): why<<}.\nNext line."));
    EXPECT_EQ(view->textCursor().position(), view->editorText().indexOf(QStringLiteral("XYZ")) + 3);
}

// Every keystroke reaches the document it was typed in, right up to and
// right after a switch: the editor's cross-document guard never fires.
TEST_F(ReviewTypingTest, SwitchingDocumentsNeverDropsAKeystroke)
{
    test::MessageCapture capture;

    open(QStringLiteral("first"), true);
    const QUuid a = id;
    const QUuid b = store.add(QStringLiteral("second"));
    EditorInputs inputsA = store.inputs(a);
    inputsA.trackChangesWhileTyping = true;
    caret(5);
    QTest::keyClicks(view, QStringLiteral("1"));
    editor->applyInputs(store.inputs(b));
    // Typed before the switch's deferred work ran.
    QTest::keyClicks(view, QStringLiteral("2"));
    editor->applyInputs(inputsA);
    caret(0);
    QTest::keyClicks(view, QStringLiteral("3"));
    drainEvents();
    editor->applyInputs(store.inputs(b));
    QTest::keyClicks(view, QStringLiteral("4"));
    editor.reset();
    drainEvents();

    capture.stop();
    const QStringList messages = capture.messages();
    EXPECT_EQ(store.texts.value(a), tagged(QStringLiteral("{++3++}{>>@Ann<<}first{++1++}{>>@Ann<<}")));
    // B opens again where the writer left it, after the "2".
    EXPECT_EQ(store.texts.value(b), QStringLiteral("24second"));
    for (const QString &message : std::as_const(messages)) {
        EXPECT_FALSE(message.contains(QStringLiteral("DROPPED"))) << message.toStdString();
        // Log lines name documents by identifier, never by their text.
        EXPECT_FALSE(message.contains(QStringLiteral("first")) || message.contains(QStringLiteral("second")))
            << message.toStdString();
    }
}

// The commands and keys write through the insertion route: tracked when
// the writer tracks changes, one undo step each.
TEST_F(ReviewTypingTest, CommandsAndStructureKeysAreTrackedEdits)
{
    open(QStringLiteral("- first"), true);
    caret(7);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->editorText(), QStringLiteral("- first\n- "));
    EXPECT_EQ(text(), tagged(QStringLiteral("- first\n{++- ++}{>>@Ann<<}")));
    QTest::keyClicks(view, QStringLiteral("("));
    EXPECT_EQ(view->editorText(), QStringLiteral("- first\n- ()"));
    EXPECT_EQ(view->textCursor().position(), 11);
    view->undo();
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("- first"));

    editor->commands().setHeadingLevel(2);
    EXPECT_EQ(view->editorText(), QStringLiteral("- first## first"));
    EXPECT_EQ(text(), tagged(QStringLiteral("{~~- first~>## first~~}{>>@Ann<<}")));
    EXPECT_TRUE(editor->commands().acceptAllChanges());
    EXPECT_EQ(text(), QStringLiteral("## first"));

    caret(8);
    editor->commands().insertCitation(QStringLiteral("doe2020; roe"));
    EXPECT_TRUE(text().endsWith(tagged(QStringLiteral("{++[@doe2020; @roe]++}{>>@Ann<<}"))));
}

TEST_F(ReviewTypingTest, LineCommandsKeepTheSelectionOnItsText)
{
    open(QStringLiteral("one\ntwo"), false);
    caret(5);
    editor->commands().moveLinesUp();
    EXPECT_EQ(text(), QStringLiteral("two\none"));
    EXPECT_EQ(view->textCursor().position(), 1);
    editor->commands().duplicateLines();
    EXPECT_EQ(text(), QStringLiteral("two\ntwo\none"));
    editor->commands().toggleCheckboxes();
    EXPECT_EQ(text(), QStringLiteral("two\n- [ ] two\none"));
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("two\ntwo\none"));
}

// Requests on the notification bus reach only the editor of their document.
TEST_F(ReviewTypingTest, BusRequestsResolveChangesOfTheirDocumentOnly)
{
    open(QStringLiteral("a{++b++}{>>@Bo<<}c{--d--}{>>@Cy<<}"), false);
    const QString doc = id.toString(QUuid::WithoutBraces);
    NotificationBus &bus = NotificationBus::instance();
    bus.post(NotificationBus::Name::ResolveChangesByAuthor, {},
             {{QStringLiteral("doc"), doc.toLower()}, {QStringLiteral("accept"), true}});
    EXPECT_EQ(text(), QStringLiteral("a{++b++}{>>@Bo<<}c{--d--}{>>@Cy<<}"));
    bus.post(NotificationBus::Name::ResolveChangesByAuthor, {},
             {{QStringLiteral("doc"), doc.toUpper()}, {QStringLiteral("accept"), true}, {QStringLiteral("author"), QStringLiteral("Cy")}});
    EXPECT_EQ(text(), QStringLiteral("a{++b++}{>>@Bo<<}c"));
    bus.post(NotificationBus::Name::ResolveChange, {},
             {{QStringLiteral("doc"), doc.toUpper()}, {QStringLiteral("location"), 3}, {QStringLiteral("accept"), false}});
    EXPECT_EQ(text(), QStringLiteral("ac"));

    // Text for this document goes in at the caret, focused or not.
    caret(1);
    bus.post(NotificationBus::Name::InsertText, QVariantMap{{QStringLiteral("text"), QStringLiteral("b")},
                                                            {QStringLiteral("docID"), doc}});
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

// A smart substitution is the writer's change like any typing.
TEST_F(ReviewTypingTest, SmartSubstitutionsAreTrackedWhileTracking)
{
    const QString key = QString::fromLatin1(EditorPreferences::Keys::smartSubstitutions);
    Preferences::shared().setBool(key, true);
    open(QStringLiteral("a-"), true);
    caret(2);
    QTest::keyClicks(view, QStringLiteral("-"));
    EXPECT_EQ(text(), tagged(QStringLiteral("a{~~-~>\u2014~~}{>>@Ann<<}")));
    EXPECT_EQ(view->textCursor().position(), 3);
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("a-"));
    Preferences::shared().remove(key);
}

// Review markup from a suggestion goes in as marks, one undo step.
TEST_F(ReviewTypingTest, ReviewMarkupIsInsertedAsMarks)
{
    open(QStringLiteral("one two"), false);
    caret(7, 4);
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{~~two~>three~~}{>>@Bo<<}")));
    EXPECT_EQ(view->editorText(), QStringLiteral("one twothree"));
    EXPECT_EQ(text(), QStringLiteral("one {~~two~>three~~}{>>@Bo<<}"));
    EXPECT_EQ(view->textCursor().position(), 12);
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("one two"));
    EXPECT_FALSE(editor->tracked().insertReviewMarkup(QStringLiteral("x"), TextRange(5, 10)));
    view->setReadOnly(true);
    EXPECT_FALSE(editor->tracked().insertReviewMarkup(QStringLiteral("x")));
    EXPECT_EQ(text(), QStringLiteral("one two"));
}

// Suggest Edit writes the proposal as the editor's own tracked changes, drawn
// as changes, not as the markup's braces.
TEST_F(ReviewTypingTest, ASuggestedEditBecomesTrackedChanges)
{
    open(QStringLiteral("one two three"), false);
    editor->assist()->askReplacement = [](const QString &quote) {
        return quote == QStringLiteral("two") ? std::optional<QString>(QStringLiteral("four")) : std::nullopt;
    };
    view->setSelectedRange(TextRange(4, 3));
    editor->assist()->addSuggestion();
    EXPECT_FALSE(view->editorText().contains(QStringLiteral("{~~")));
    EXPECT_TRUE(text().startsWith(QStringLiteral("one {~~two~>four~~}{>>@"))) << text().toStdString();
    EXPECT_TRUE(editor->commands().hasChanges());
}

// Next and Previous Change select each change in turn, wrapping around.
TEST_F(ReviewTypingTest, NextAndPreviousChangeSelectTheChanges)
{
    open(QStringLiteral("a{++b++}{>>@Bo<<}c d{--e--}{>>@Cy<<}f"), false);
    caret(0);
    ASSERT_TRUE(editor->commands().selectAdjacentChange(true));
    EXPECT_EQ(view->selectedRange(), TextRange(1, 1));
    editor->commands().selectAdjacentChange(true);
    EXPECT_EQ(view->selectedRange(), TextRange(5, 1));
    editor->commands().selectAdjacentChange(true);
    EXPECT_EQ(view->selectedRange(), TextRange(1, 1));
    editor->commands().selectAdjacentChange(false);
    EXPECT_EQ(view->selectedRange(), TextRange(5, 1));
    EXPECT_TRUE(editor->commands().acceptAllChanges());
    EXPECT_FALSE(editor->commands().selectAdjacentChange(true));
}

// A comment chosen in a review pane is shown by its place in the document.
TEST_F(ReviewTypingTest, RevealByCommentLocationSelectsItsPassage)
{
    const QString document = QStringLiteral("a{++b++}{>>@Cy<<} {==passage==}{>>note<<} end");
    open(document, false);
    caret(0);
    const auto reveal = [&](const QString &location) {
        NotificationBus::instance().post(NotificationBus::Name::RevealInEditor,
                                         QVariantMap{{QStringLiteral("doc"), id.toString(QUuid::WithoutBraces).toUpper()},
                                                     {QStringLiteral("commentLocation"), location}});
    };
    reveal(QString::number(document.indexOf(QStringLiteral("{>>note"))));
    EXPECT_EQ(view->selectedRange(), TextRange(view->editorText().indexOf(QStringLiteral("passage")), 7));
    caret(0);
    reveal(QStringLiteral("3")); // no comment there: the selection stays
    EXPECT_EQ(view->selectedRange(), TextRange(0, 0));
}

// Deleting or typing over a selection that reaches into a comment's hidden
// markup takes only the visible text: the comment keeps its passage, one
// undo brings everything back. A selection holding the whole comment with
// its passage goes as ordinary text.
TEST_F(ReviewTypingTest, DeletionsAroundHiddenCommentMarkupKeepTheComment)
{
    const QString comment = QStringLiteral("{>>Bo (2024-01-01 10:00): note<<}");
    const QString original = QStringLiteral("x {==passage==}") + comment + QStringLiteral(" y");
    const qint64 passage = original.indexOf(u'p');
    struct Case {
        const char *name;
        qint64 from;
        qint64 to;
        std::function<void(CitationTextView &)> act;
        QString expected;
    };
    const auto key = [](Qt::Key k) { return [k](CitationTextView &v) { QTest::keyClick(&v, k); }; };
    const QList<Case> cases{
        {"typed over the opening", 0, passage + 1, [](CitationTextView &v) { QTest::keyClicks(&v, QStringLiteral("Q")); },
         QStringLiteral("Q{==assage==}") + comment + QStringLiteral(" y")},
        {"deleted over the opening", 0, passage + 1, key(Qt::Key_Delete),
         QStringLiteral("{==assage==}") + comment + QStringLiteral(" y")},
        {"backspace over the closing and the comment", passage + 2, original.size(), key(Qt::Key_Backspace),
         QStringLiteral("x {==pa==}") + comment},
        {"cut over the opening", 0, passage + 1, [](CitationTextView &v) { v.cut(); },
         QStringLiteral("{==assage==}") + comment + QStringLiteral(" y")},
        {"pasted over the opening", 0, passage + 1,
         [](CitationTextView &v) {
             QApplication::clipboard()->setText(QStringLiteral("P"));
             v.paste();
         },
         QStringLiteral("P{==assage==}") + comment + QStringLiteral(" y")},
        {"the whole comment and its passage", 0, original.size(), key(Qt::Key_Delete), QString()},
    };
    for (const Case &c : cases) {
        open(original, false);
        caret(int(c.to), int(c.from));
        c.act(*view);
        drainEvents();
        EXPECT_EQ(text(), c.expected) << c.name;
        view->undo();
        EXPECT_EQ(text(), original) << c.name;
    }
}

// Keys typed over a selection that keeps a comment stay together: the
// first key takes the selection's place, and every key after it follows it
// on the same side of the comment kept, the word never cut by the comment.
TEST_F(ReviewTypingTest, KeysTypedOverASelectionKeepingACommentStayTogether)
{
    const QString comment = QStringLiteral("{>>Bo (2024-01-01 10:00): note<<}");
    const QString original = QStringLiteral("x {==passage==}") + comment + QStringLiteral(" y");
    const qint64 passage = original.indexOf(u'p');
    const qint64 closing = original.indexOf(QStringLiteral("==}"));
    struct Case {
        const char *name;
        qint64 from;
        qint64 to;
        QString expected;
    };
    const QList<Case> cases{
        {"over the opening", 0, passage + 1, QStringLiteral("QRS{==assage==}") + comment + QStringLiteral(" y")},
        {"over the closing and the comment", passage + 2, original.size(),
         QStringLiteral("x {==paQRS==}") + comment},
        {"over the closing and the comment, to a word after it", passage + 2, original.size() - 1,
         QStringLiteral("x {==paQRS==}") + comment + QStringLiteral("y")},
        {"from the closing, backwards", closing + 3 + comment.size() + 1, passage + 2,
         QStringLiteral("x {==paQRS==}") + comment + QStringLiteral("y")},
    };
    // A comment emptied earlier in the paragraph goes with the deletion
    // (the repair that looks again for what a deletion left behind runs
    // between the keys): the keys still follow one another.
    {
        const QString emptied = QStringLiteral("ab {====}") + comment + QStringLiteral(" ");
        open(emptied + original, false, true);
        caret(int(emptied.size() + passage + 1), int(emptied.size()));
        QTest::keyClicks(view, QStringLiteral("QRS"));
        drainEvents();
        EXPECT_EQ(text(), QStringLiteral("ab  QRS{==assage==}") + comment + QStringLiteral(" y"));
        EXPECT_EQ(view->textCursor().position(), view->editorText().indexOf(u'S') + 1);
    }
    for (const bool hidden : {false, true}) {
        for (const Case &c : cases) {
            open(original, false, hidden);
            caret(int(c.to), int(c.from));
            QTest::keyClicks(view, QStringLiteral("QRS"));
            drainEvents();
            EXPECT_EQ(text(), c.expected) << c.name << (hidden ? ", markup hidden" : "");
            EXPECT_EQ(view->textCursor().position(), view->editorText().indexOf(u'S') + 1) << c.name;
        }
    }
    // Every selection between word edges, made before or after another
    // program commented on a word (a selection never grows over what
    // another hand writes at its edge, so it may start inside the passage).
    const QString plain = QStringLiteral("ab quay cd ef");
    const qint64 word = plain.indexOf(QStringLiteral("cd"));
    QString commented = plain;
    commented.insert(word + 2, QStringLiteral("==}") + comment);
    commented.insert(word, QStringLiteral("{=="));
    const auto inCommented = [&](qint64 p) { return p <= word ? p : p >= word + 2 ? p + commented.size() - plain.size() : p + 3; };
    QList<qint64> edges;
    for (qint64 i = 0; i <= plain.size(); ++i)
        if (i == 0 || i == plain.size() || plain.at(i - 1).isSpace() || plain.at(i).isSpace())
            edges.append(i);
    for (const bool commentFirst : {true, false}) {
        for (const qint64 from : std::as_const(edges)) {
            for (const qint64 to : std::as_const(edges)) {
                if (from == to)
                    continue;
                open(commentFirst ? commented : plain, false, true);
                if (commentFirst) {
                    caret(int(inCommented(to)), int(inCommented(from)));
                } else {
                    caret(int(to), int(from));
                    store.texts.insert(id, commented);
                    EditorTextMerge::takeStoredText(*editor, commented, DocumentTextEvents::Origin::outside);
                    editor->coordinator().runPendingWork();
                }
                QTest::keyClicks(view, QStringLiteral("QRS"));
                drainEvents();
                EXPECT_TRUE(view->editorText().contains(QStringLiteral("QRS")))
                    << from << "-" << to << (commentFirst ? "" : ", selected before the comment came") << ": "
                    << view->editorText().toStdString();
            }
        }
    }
}

// While suggesting, every way of changing the text records the change:
// Cut, the context menu's Cut, paste, a drag within the editor, and find
// and replace (one undo step for all of it).
TEST_F(ReviewTypingTest, CutPasteDragAndReplaceAreTrackedWhileSuggesting)
{
    open(QStringLiteral("one two three"), true);
    caret(7, 4);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("two"));
    EXPECT_EQ(text(), tagged(QStringLiteral("one {--two--}{>>@Ann<<} three")));
    view->undo();
    ASSERT_EQ(text(), QStringLiteral("one two three"));

    caret(3, 0);
    QMetaObject::invokeMethod(view, "cut"); // the Edit menu's route
    EXPECT_EQ(text(), tagged(QStringLiteral("{--one--}{>>@Ann<<} two three")));
    view->undo();

    QApplication::clipboard()->setText(QStringLiteral("2"));
    caret(7, 4);
    view->paste();
    EXPECT_EQ(text(), tagged(QStringLiteral("one {~~two~>2~~}{>>@Ann<<} three")));
    EXPECT_EQ(view->textCursor().position(), 8);
    view->undo();
    ASSERT_EQ(text(), QStringLiteral("one two three"));

    caret(3, 0);
    ASSERT_TRUE(view->moveSelection(13));
    EXPECT_EQ(text(), tagged(QStringLiteral("{--one--}{>>@Ann<<} two three{++one++}{>>@Ann<<}")));
    EXPECT_EQ(view->selectedRange(), TextRange(13, 3));
    view->undo();
    ASSERT_EQ(text(), QStringLiteral("one two three"));

    FindBar &find = *editor->findBar();
    find.setTerm(QStringLiteral("t"));
    find.setReplacement(QStringLiteral("T"));
    EXPECT_EQ(find.replaceAll(), 2);
    EXPECT_EQ(text(), tagged(QStringLiteral("one {~~t~>T~~}{>>@Ann<<}wo {~~t~>T~~}{>>@Ann<<}hree")));
    // Again: the new letters are replaced, what is struck out is passed by.
    find.setReplacement(QStringLiteral("X"));
    EXPECT_EQ(find.replaceAll(), 2);
    EXPECT_EQ(text(), tagged(QStringLiteral("one {~~t~>X~~}{>>@Ann<<}wo {~~t~>X~~}{>>@Ann<<}hree")));
    view->undo();
    view->undo();
    EXPECT_EQ(text(), QStringLiteral("one two three"));
}

// Without tracking, a drag within the editor moves the text and keeps the
// comment markup it crossed.
TEST_F(ReviewTypingTest, MovingTextKeepsCommentMarkup)
{
    open(QStringLiteral("ab {==cd==}{>>n<<} ef"), false);
    caret(7, 0); // "ab {==c": the "{==" stays, the rest moves
    ASSERT_TRUE(view->moveSelection(view->editorText().size()));
    EXPECT_EQ(text(), QStringLiteral("{==d==}{>>n<<} efab c"));
    EXPECT_EQ(view->selectedRange(), TextRange(view->editorText().size() - 4, 4));
    EXPECT_FALSE(view->moveSelection(view->editorText().size() - 2)); // into itself: nothing
    EXPECT_EQ(text(), QStringLiteral("{==d==}{>>n<<} efab c"));
}

// A tracked replacement reads as its new word: Copy gives the text so, and
// Find, the search highlight and Use Selection for Find search it so and
// select the whole change in the buffer ("standremains" is never copied,
// never found, and nothing selects inside a change).
TEST_F(ReviewTypingTest, CopyAndFindReadATrackedReplacementAsItsNewWord)
{
    open(QStringLiteral("It {~~stand~>remains~~}{>>@Bo<<} here, {--not--}{>>@Bo<<} there."), true);
    ASSERT_EQ(view->editorText(), QStringLiteral("It standremains here, not there."));
    caret(int(view->editorText().size()), 0);
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("It remains here,  there."));
    caret(12, 1); // "t stand" and "rema" of "remains"
    view->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("t rema"));

    FindBar &find = *editor->findBar();
    editor->showFindBar(false);
    struct Case {
        QString term;
        qsizetype count;
        TextRange first; // in the buffer
    };
    const Case cases[] = {
        {QStringLiteral("it remains here"), 1, TextRange(0, 20)}, // the struck word inside the match
        {QStringLiteral("remains"), 1, TextRange(8, 7)},          // not the struck word before it
        {QStringLiteral("standremains"), 0, {}},
        {QStringLiteral("stand"), 0, {}},
        {QStringLiteral("here,  there"), 1, TextRange(16, 15)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.term.toStdString());
        find.setTerm(c.term);
        ASSERT_EQ(find.matches().size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(find.matches().first(), c.first);
            EXPECT_EQ(view->selectedRange(), c.first);
        }
    }
    view->applySearchHighlight(QStringLiteral("it remains"), false);
    EXPECT_EQ(view->searchMatches(), QList<TextRange>{TextRange(0, 15)});

    // Replace over the found words: the old ones struck, the new inserted;
    // nothing of the writer's text or the other change is lost.
    find.setTerm(QStringLiteral("It remains"));
    find.setReplacement(QStringLiteral("It stays"));
    find.replaceCurrent();
    EXPECT_EQ(CriticMarkup::reject(text()), QStringLiteral("It stand here, not there."));
    EXPECT_EQ(CriticMarkup::accept(text()), QStringLiteral("It stays here,  there."));

    caret(10, 0);
    editor->runFindCommand(MarkdownEditor::FindCommand::useSelection);
    EXPECT_EQ(find.term(), view->shownSelection());
    EXPECT_FALSE(find.term().contains(QStringLiteral("stand")));
}

// Find over pending changes and comments selects exactly what the writer
// sees found, and a term that stops matching leaves nothing selected that
// the next key would replace.
TEST_F(ReviewTypingTest, FindSelectsWhatTheWriterSeesAroundPendingChangesAndComments)
{
    open(QStringLiteral("Still {==it stung==}{>>@Bo: Why?<<} a little, the way {~~smaller~>tinier~~}{>>@Bo<<} "
                        "{--stings--}{>>@Bo<<} numbs."),
         false);
    const QString buffer = view->editorText();
    const auto span = [&](const QString &first, const QString &last) {
        return TextRange::fromBounds(buffer.indexOf(first), buffer.indexOf(last) + last.size());
    };
    FindBar &find = *editor->findBar();
    editor->showFindBar(false);
    struct Case {
        QString term;
        std::optional<TextRange> selected; // nothing: not found, nothing selected
    };
    const Case cases[] = {
        {QStringLiteral("Still it stung a"), span(QStringLiteral("Still"), QStringLiteral(" a"))},
        {QStringLiteral("it stung"), span(QStringLiteral("it stung"), QStringLiteral("stung"))},
        {QStringLiteral("stung a little"), span(QStringLiteral("stung"), QStringLiteral("little"))},
        {QStringLiteral("s"), TextRange(0, 1)},
        {QStringLiteral("smaller"), std::nullopt}, // struck: not what the text reads
        {QStringLiteral("way tinier"), span(QStringLiteral("way"), QStringLiteral("tinier"))},
        {QStringLiteral("tinier  numbs"), span(QStringLiteral("tinier"), QStringLiteral("numbs"))},
        {QStringLiteral("it stung a little,"), span(QStringLiteral("it stung"), QStringLiteral("little,"))},
        {QStringLiteral("stings"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.term.toStdString());
        caret(0);
        find.setTerm(QString());
        find.setTerm(c.term);
        if (c.selected) {
            EXPECT_EQ(view->selectedRange(), *c.selected);
        } else {
            EXPECT_TRUE(find.matches().isEmpty());
            EXPECT_EQ(view->selectedRange().length, 0);
        }
    }
    // Typed on letter by letter: "St" found, then "Stin", only in the
    // struck "stings": nothing stays selected.
    caret(0);
    find.setTerm(QStringLiteral("st"));
    EXPECT_EQ(view->selectedRange(), TextRange(0, 2));
    find.setTerm(QStringLiteral("stin"));
    EXPECT_TRUE(find.matches().isEmpty());
    EXPECT_EQ(view->selectedRange(), TextRange(0, 0));
}

// Suggest Edit shows the passage without the white space at its edges (it
// could not be seen there) and keeps that space out of the suggestion.
TEST_F(ReviewTypingTest, ASuggestedEditKeepsTheSpaceAtTheSelectionsEdges)
{
    const QString original = QStringLiteral("For the length of a single night she slept.");
    open(original, false);
    QStringList quotes;
    editor->assist()->askReplacement = [&](const QString &quote) {
        quotes << quote;
        return std::optional<QString>(quotes.size() == 1 ? QStringLiteral("span of one") : QString());
    };
    view->setSelectedRange(TextRange(original.indexOf(QStringLiteral("length")), 19)); // "length of a single "
    editor->assist()->addSuggestion();
    EXPECT_EQ(quotes.value(0), QStringLiteral("length of a single"));
    EXPECT_EQ(CriticMarkup::accept(text()), QStringLiteral("For the span of one night she slept."));
    EXPECT_EQ(CriticMarkup::reject(text()), original);
    // An empty proposal suggests deleting the selection as selected.
    view->setSelectedRange(TextRange(view->editorText().indexOf(QStringLiteral("she ")), 4));
    editor->assist()->addSuggestion();
    EXPECT_EQ(CriticMarkup::accept(text()), QStringLiteral("For the span of one night slept."));
    EXPECT_EQ(CriticMarkup::reject(text()), original);
}

// A rewrite reads the passage as the writer reads it, earlier changes
// resolved as shown, and lays its suggestions over the passage as it
// stands: rejecting the rewrite's changes gives the passage back with the
// earlier changes still pending, and no word is made of two.
TEST_F(ReviewTypingTest, ARewriteOverPendingChangesKeepsThemPending)
{
    const QString before = QStringLiteral("She had expected that, {~~and still~>yet~~}{>>@Bo<<} it stung{-- a little--}{>>@Bo<<}, "
                                          "the way cold water stings.");
    open(before, false);
    QSignalSpy rewrites(&NotificationBus::instance(), &NotificationBus::rewriteRequested);
    view->setSelectedRange(TextRange(0, view->editorText().size()));
    editor->assist()->requestRewrite();
    ASSERT_EQ(rewrites.size(), 1);
    const auto session = rewrites.first().first().value<RewriteSession>();
    EXPECT_EQ(session.original, QStringLiteral("She had expected that, yet it stung, the way cold water stings."));
    ASSERT_TRUE(session.onSuggest(QStringLiteral("She had expected that; yet it stung, as cold water stings.")));
    const QString after = text();
    EXPECT_EQ(CriticMarkup::accept(after), QStringLiteral("She had expected that; yet it stung, as cold water stings."))
        << after.toStdString();
    // The rewrite's changes are the writer's; the earlier ones Bo's.
    EXPECT_EQ(CriticMarkup::resolve(after, TrackedEditing::author(), false), before) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("stillyet")));
}

// An assistant's reply put in at the caret, plainly or as a suggestion,
// reads on from the sentence before it: a blank between them, never glued.
TEST_F(ReviewTypingTest, AReplyInsertedAtTheCaretKeepsABlankFromTheTextBeforeIt)
{
    const QString sentence = QStringLiteral("exactly where the letter said it would be.");
    for (const bool asSuggestion : {false, true}) {
        SCOPED_TRACE(asSuggestion ? "as a suggestion" : "at the cursor");
        open(sentence + QStringLiteral("\n"), false);
        caret(int(sentence.size()));
        const QString reply = QStringLiteral("The gulls rose.");
        NotificationBus::instance().post(
            NotificationBus::Name::InsertText,
            QVariantMap{{QStringLiteral("text"), asSuggestion ? QStringLiteral("{++") + reply + QStringLiteral("++}") : reply},
                        {QStringLiteral("docID"), id.toString(QUuid::WithoutBraces)},
                        {QStringLiteral("reply"), true}});
        EXPECT_EQ(CriticMarkup::accept(text()), sentence + QStringLiteral(" The gulls rose.\n")) << text().toStdString();
        if (asSuggestion) {
            EXPECT_EQ(CriticMarkup::reject(text()), sentence + QStringLiteral("\n")) << text().toStdString();
        }
        editor.reset();
        drainEvents();
    }
}

// A reply inserted as a suggestion is a tracked insertion however many
// paragraphs it holds: marks in the buffer, never its braces, as the text
// reads when it is opened again.
TEST_F(ReviewTypingTest, ASuggestionOfSeveralParagraphsInsertedByRequestIsATrackedInsertion)
{
    open(QStringLiteral("Before. After."), false);
    caret(7);
    const QString suggestion = QStringLiteral("{++ One line.\n\nAnother paragraph.++}");
    NotificationBus::instance().post(NotificationBus::Name::InsertText,
                                     QVariantMap{{QStringLiteral("text"), suggestion},
                                                 {QStringLiteral("docID"), id.toString(QUuid::WithoutBraces)}});
    EXPECT_EQ(view->editorText(), QStringLiteral("Before. One line.\n\nAnother paragraph. After."));
    EXPECT_EQ(CriticMarkup::accept(text()), QStringLiteral("Before. One line.\n\nAnother paragraph. After."));
    EXPECT_FALSE(CriticMarkup::reject(text()).contains(QStringLiteral("One")));
    EXPECT_FALSE(CriticMarkup::reject(text()).contains(QStringLiteral("Another")));
    EXPECT_TRUE(editor->commands().hasChanges());
}

// The passes after a pause read the whole buffer's marks from the view's
// own list, kept in step with each edit: after every kind of edit it holds
// what reading every fragment of the document finds.
TEST_F(ReviewTypingTest, TheViewsKeptMarksMatchTheDocumentsAfterEveryEdit)
{
    open(QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} and {++more++}{>>@Cy<<} text\n\nA second {--gone--}{>>@Bo<<} line"), true);
    const auto written = [](const QList<TrackedMarks::Mark> &marks) {
        QStringList out;
        for (const TrackedMarks::Mark &mark : marks)
            out.append(QStringLiteral("%1+%2%3%4").arg(mark.range.location).arg(mark.range.length)
                           .arg(mark.deletion ? u'-' : u'+').arg(mark.author));
        return out;
    };
    const qint64 second = view->editorText().indexOf(QStringLiteral("second"));
    const std::vector<std::pair<const char *, std::function<void()>>> steps{
        {"typed inside a change", [&] { caret(7); QTest::keyClicks(view, QStringLiteral("xy")); }},
        {"typed in plain text", [&] { caret(int(second)); QTest::keyClicks(view, QStringLiteral("very ")); }},
        {"a new paragraph", [&] { QTest::keyClick(view, Qt::Key_Return); }},
        {"deleted backward over a line break", [&] { for (int i = 0; i < 8; ++i) QTest::keyClick(view, Qt::Key_Backspace); }},
        {"typed over a selection across changes", [&] { caret(12, 2); QTest::keyClicks(view, QStringLiteral("Z")); }},
        {"deleted forward", [&] { caret(0); for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Delete); }},
        {"undone", [&] { view->undo(); view->undo(); }},
        {"redone", [&] { view->redo(); }},
        {"one accepted", [&] { trigger(6, QStringLiteral("Accept Change")); }},
        {"all rejected", [&] { trigger(0, QStringLiteral("Reject All Changes")); }},
        {"undone again", [&] { view->undo(); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_EQ(written(view->bufferMarks()), written(TrackedDocument::marks(view->document()))) << name;
    }
    EXPECT_FALSE(view->bufferMarks().isEmpty());
}


// Keys typed over a selection that starts inside a comment's text (another
// hand's edit can leave a selection's start there) take the place of what
// it took out, after the comment kept: typed inside it, the clean-up of a
// comment whose highlight is empty took the first key out with it.
TEST_F(ReviewTypingTest, KeysOverASelectionFromInsideACommentGoAfterIt)
{
    const QString empty = QStringLiteral("{====}{>>Bo (2024-01-01 10:00): note<<}");
    const QString word = QStringLiteral("{==word==}{>>Bo (2024-01-01 10:00): note<<}");
    const QString rest = QStringLiteral("third stone.");
    struct Case {
        const char *name;
        QString markup;
        int comment; // the comment the selection starts in, 0 the first; -1 the highlight's closing mark
        QString expected;
    };
    const QList<Case> cases{
        {"an emptied highlight's comment", empty, 0, QStringLiteral("ab QRS.")},
        {"the first of two like ones", empty + empty, 0, QStringLiteral("ab QRS.")},
        {"the second of two like ones", empty + empty, 1, QStringLiteral("ab QRS.")},
        {"a highlight's comment", word, 0, QStringLiteral("ab ") + word + QStringLiteral("QRS.")},
        {"a highlight's closing mark", word, -1, QStringLiteral("ab ") + word + QStringLiteral("QRS.")},
    };
    for (const bool hidden : {false, true}) {
        for (const Case &c : cases) {
            const QString original = QStringLiteral("ab ") + c.markup + rest;
            qsizetype from = original.indexOf(QStringLiteral("note"));
            if (c.comment == 1)
                from = original.indexOf(QStringLiteral("note"), from + 1);
            if (c.comment == -1)
                from = original.indexOf(QStringLiteral("==}")) + 1;
            open(original, false, hidden);
            caret(int(original.size() - 1), int(from));
            QTest::keyClicks(view, QStringLiteral("QRS"));
            drainEvents();
            EXPECT_EQ(view->editorText(), c.expected) << c.name << (hidden ? ", markup hidden" : "");
            EXPECT_EQ(view->textCursor().position(), view->editorText().indexOf(u'S') + 1) << c.name;
            view->undo();
            EXPECT_EQ(view->editorText(), original) << c.name << ", undone";
        }
    }
}

// A Backspace inside the closing mark of a comment whose highlight is empty
// leaves its remark reading on to a later comment's closing mark: the
// clean-up after the deletion takes out that comment as far as it was cut,
// and none of the words, keys and constructs after it.
TEST_F(ReviewTypingTest, ABackspaceInsideAnEmptiedCommentsClosingMarkTakesOutOnlyThatComment)
{
    const QString emptied = QStringLiteral("ab {====}{>>Bo (2024-01-01 10:00): note<<}");
    const QString words = QStringLiteral("third 乍乎 ");
    const QList<std::pair<const char *, QString>> after{
        {"a comment on a word", QStringLiteral("{==stone==}{>>Bo<<}.")},
        {"a remark alone", QStringLiteral("stone{>>Bo<<}.")},
        {"two comments", QStringLiteral("{==stone==}{>>Bo<<} and {==key==}{>>Bo<<}.")},
    };
    for (const bool hidden : {false, true}) {
        for (const auto &[name, rest] : after) {
            for (const int into : {1, 2}) {
                const QString original = emptied + words + rest + QStringLiteral("\n");
                open(original, false, hidden);
                const int at = int(emptied.size()) - 3 + into;
                caret(at);
                QTest::keyClick(view, Qt::Key_Backspace);
                drainEvents();
                EXPECT_EQ(view->editorText(), QStringLiteral("ab ") + words + rest + QStringLiteral("\n"))
                    << name << ", " << into << " into the mark" << (hidden ? ", markup hidden" : "");
                EXPECT_EQ(text(), view->editorText()) << name;
            }
        }
    }
}

// The caret can lie inside hidden comment markup (after the words of a
// highlight, inside its hidden closing mark or comment): the deletion keys
// act from where the writer sees it, on the shown character beyond, and a
// selection's end inside the markup stands where it is seen. A caret right
// beside the markup, where it looks the same, acts alike. No hidden mark
// goes alone; a comment goes only with the last word of its highlight.
TEST_F(ReviewTypingTest, DeletionKeysInsideHiddenCommentMarkupTakeTheShownCharacter)
{
    struct Case {
        const char *name;
        QString marked; // "|" the caret, "[" and "]" a selection's ends
        Qt::Key key;
        QString plain;
        QString tracked;
    };
    const QString rest = QStringLiteral("==}{>>note<<} ef");
    const QList<Case> cases{
        {"inside the opening mark", QStringLiteral("ab {=|=cd") + rest, Qt::Key_Backspace,
         QStringLiteral("ab{==cd") + rest, QStringLiteral("ab{-- --}{>>@Ann<<}{==cd") + rest},
        {"inside the closing mark", QStringLiteral("ab {==cd=|=}{>>note<<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"inside the comment's opening", QStringLiteral("ab {==cd==}{|>>note<<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"inside the remark", QStringLiteral("ab {==cd==}{>>no|te<<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"inside the comment's closing", QStringLiteral("ab {==cd==}{>>note<|<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"after the last word of a highlight", QStringLiteral("ab {==c=|=}{>>note<<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab  ef"), QStringLiteral("ab {=={--c--}{>>@Ann<<}") + rest},
        {"inside a remark alone", QStringLiteral("ab{>>no|te<<} ef"), Qt::Key_Backspace,
         QStringLiteral("a{>>note<<} ef"), QStringLiteral("a{--b--}{>>@Ann<<}{>>note<<} ef")},
        {"inside an emptied highlight's comment", QStringLiteral("ab {====}{>>no|te<<} ef"), Qt::Key_Backspace,
         QStringLiteral("ab  ef"), QStringLiteral("ab  ef")},
        {"right after the comment", QStringLiteral("ab {==cd==}{>>note<<}| ef"), Qt::Key_Backspace,
         QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"right before the highlight", QStringLiteral("ab |{==cd") + rest, Qt::Key_Backspace,
         QStringLiteral("ab{==cd") + rest, QStringLiteral("ab{-- --}{>>@Ann<<}{==cd") + rest},
        {"right after an emptied highlight's comment", QStringLiteral("ab {====}{>>note<<}| ef"), Qt::Key_Backspace,
         QStringLiteral("ab  ef"), QStringLiteral("ab  ef")},
        {"forward right after the highlighted words", QStringLiteral("ab {==cd|==}{>>note<<} ef"), Qt::Key_Delete,
         QStringLiteral("ab {==cd==}{>>note<<}ef"), QStringLiteral("ab {==cd==}{>>note<<}{-- --}{>>@Ann<<}ef")},
        {"forward right before the highlight", QStringLiteral("ab |{==cd") + rest, Qt::Key_Delete,
         QStringLiteral("ab {==d") + rest, QStringLiteral("ab {=={--c--}{>>@Ann<<}d") + rest},
        {"forward inside the opening mark", QStringLiteral("ab {=|=cd") + rest, Qt::Key_Delete,
         QStringLiteral("ab {==d") + rest, QStringLiteral("ab {=={--c--}{>>@Ann<<}d") + rest},
        {"forward inside the closing mark", QStringLiteral("ab {==cd=|=}{>>note<<} ef"), Qt::Key_Delete,
         QStringLiteral("ab {==cd==}{>>note<<}ef"), QStringLiteral("ab {==cd==}{>>note<<}{-- --}{>>@Ann<<}ef")},
        {"forward inside the remark", QStringLiteral("ab {==cd==}{>>no|te<<} ef"), Qt::Key_Delete,
         QStringLiteral("ab {==cd==}{>>note<<}ef"), QStringLiteral("ab {==cd==}{>>note<<}{-- --}{>>@Ann<<}ef")},
        {"forward before the last word of a highlight", QStringLiteral("ab {=|=c") + rest, Qt::Key_Delete,
         QStringLiteral("ab  ef"), QStringLiteral("ab {=={--c--}{>>@Ann<<}") + rest},
        {"forward inside an emptied highlight's comment", QStringLiteral("ab {====}{>>no|te<<} ef"), Qt::Key_Delete,
         QStringLiteral("ab  ef"), QStringLiteral("ab  ef")},
        {"a selection from the shown text into the remark", QStringLiteral("ab {==c[d==}{>>no]te<<} ef"),
         Qt::Key_Backspace, QStringLiteral("ab {==c") + rest, QStringLiteral("ab {==c{--d--}{>>@Ann<<}") + rest},
        {"a selection over a highlight's words into its remark", QStringLiteral("ab [{==cd==}{>]>note<<} ef"),
         Qt::Key_Delete, QStringLiteral("ab  ef"), QStringLiteral("ab {=={--cd--}{>>@Ann<<}") + rest},
        {"a selection from the start into the remark", QStringLiteral("[ab {==cd==}{>>no]te<<} ef"),
         Qt::Key_Backspace, QStringLiteral(" ef"), QStringLiteral("{--ab --}{>>@Ann<<}{=={--cd--}{>>@Ann<<}") + rest},
        {"a selection from the closing mark on", QStringLiteral("ab {==cd=[=}{>>note<<} e]f"), Qt::Key_Delete,
         QStringLiteral("ab {==cd==}{>>note<<}f"), QStringLiteral("ab {==cd==}{>>note<<}{-- e--}{>>@Ann<<}f")},
        {"a selection inside the remark alone", QStringLiteral("ab {==cd==}{>>[no]te<<} ef"), Qt::Key_Delete,
         QStringLiteral("ab {==cd") + rest, QStringLiteral("ab {==cd") + rest},
    };
    for (const auto &[tracking, hideMarkup] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        for (const Case &c : cases) {
            QString original = c.marked;
            const qsizetype bar = original.indexOf(u'|');
            const qsizetype start = original.indexOf(u'[');
            original.remove(u'|').remove(u'[');
            const qsizetype close = original.indexOf(u']');
            original.remove(u']');
            const std::string name =
                std::string(c.name) + (tracking ? ", suggesting" : "") + (hideMarkup ? ", markup hidden" : "");
            open(original, tracking, hideMarkup);
            if (bar >= 0)
                caret(int(bar));
            else
                caret(int(close), int(start));
            QTest::keyClick(view, c.key);
            drainEvents();
            EXPECT_EQ(text(), tracking ? tagged(c.tracked) : c.plain) << name;
            // The caret is left where it is seen.
            const qint64 at = view->textCursor().position();
            for (const TextRange &hidden : CriticMarkup::protectedRanges(view->editorText()))
                EXPECT_FALSE(hidden.location < at && at < hidden.end()) << name << ": caret " << at;
            view->undo();
            EXPECT_EQ(text(), original) << name << ", undone";
        }
    }
}

// Another hand's removal can join two pieces of plain text into review
// markup ("{ ++x++}" losing its blank): the editor shows it as an opened
// document does, a mark, not its markup as words the writer cannot accept.
TEST_F(ReviewTypingTest, AnotherHandsRemovalThatMakesMarkupShowsItAsMarks)
{
    struct Case {
        const char *name;
        QString before;
        QString removed;
        bool makesMarkup;
    };
    const QList<Case> cases = {
        {"an insertion", QStringLiteral("Words { ++x++} here."), QStringLiteral(" "), true},
        {"a comment", QStringLiteral("A word{> >a note<<} here."), QStringLiteral(" "), true},
        {"a deletion, words between", QStringLiteral("Go {--no, --fast--} now."), QStringLiteral("no, --"), true},
        {"braces that make nothing", QStringLiteral("See \\emph{x} and y."), QStringLiteral(" and y"), false},
    };
    for (const Case &c : cases) {
        const qsizetype at = c.before.indexOf(c.removed, c.before.indexOf(u'{'));
        ASSERT_GE(at, 0) << c.name;
        const QString after = QString(c.before).remove(at, c.removed.size());
        open(after, false, true);
        const QString shown = view->toPlainText();
        const QString editorText = view->editorText();
        const qsizetype marks = view->bufferMarks().size();

        open(c.before, false, true);
        const bool tookAsEdits =
            EditorTextMerge::takeRemoteEdits(*editor, c.before, after, {ChangedRange{at, c.removed.size(), 0}});
        EXPECT_EQ(tookAsEdits, !c.makesMarkup) << c.name;
        if (!tookAsEdits) {
            store.texts.insert(id, after);
            EditorTextMerge::takeStoredText(*editor, after, DocumentTextEvents::Origin::outside);
        }
        drainEvents();
        EXPECT_EQ(view->editorText(), editorText) << c.name;
        EXPECT_EQ(view->toPlainText(), shown) << c.name;
        EXPECT_EQ(view->bufferMarks().size(), marks) << c.name;
    }
}
