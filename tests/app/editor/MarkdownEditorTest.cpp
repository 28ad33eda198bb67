#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/format/EditorNotifications.h"
#include "app/editor/layout/BlockFormats.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "support/EditorTestSupport.h"

#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;
using velto::test::DocumentStore;
using velto::test::drainEvents;

namespace {

// Editors queue their last write for after their teardown: the fixture
// runs it while the documents still exist.
class MarkdownEditorTest : public testing::Test {
protected:
    void TearDown() override
    {
        editor.reset();
        drainEvents();
    }
    MarkdownEditor &open(const EditorInputs &inputs)
    {
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
        return *editor;
    }
    DocumentStore store;
    std::unique_ptr<MarkdownEditor> editor;
};

void placeCaret(CitationTextView *view, int position)
{
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(position);
    view->setTextCursor(cursor);
}

} // namespace

TEST_F(MarkdownEditorTest, NothingTheWriterDidNotTypeReachesTheDocument)
{
    const QString exact = QStringLiteral("# Title\r\n\r\nNBSP\u00A0here\u2028soft\rlone CR\u2029para \U0001F600 e\u0301\r\n");
    const QUuid id = store.add(exact);
    open(store.inputs(id));
    CitationTextView *view = editor->textView();
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(editor->publishedText(), exact);

    // Type and take it back: the published text is the loaded one again.
    placeCaret(view, 3);
    QTest::keyClick(view, Qt::Key_X);
    ASSERT_FALSE(store.writes.isEmpty());
    EXPECT_EQ(store.texts.value(id), QString(exact).insert(3, u'x'));
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(store.texts.value(id), exact);
    editor.reset();
    drainEvents();
    EXPECT_EQ(store.texts.value(id), exact);
    EXPECT_EQ(store.switches, QList<QUuid>{id});
}

// A test that ends at a failed check closes its editor and drops its store
// without running the event loop: the write the editor queued as it closed
// runs in whatever test comes next, and must reach nothing of the store.
TEST(MarkdownEditorClosing, TheWriteQueuedAsTheEditorClosesReachesNothingOnceItsStoreIsGone)
{
    {
        DocumentStore store;
        auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(QStringLiteral("Words."))));
        editor->show();
        QTest::keyClick(editor->textView(), Qt::Key_X);
        ASSERT_EQ(store.writes.size(), 1);
        editor.reset();
    }
    DocumentStore next;
    const QUuid id = next.add(QStringLiteral("Other words."));
    drainEvents();
    EXPECT_EQ(next.texts.value(id), QStringLiteral("Other words."));
    EXPECT_TRUE(next.writes.isEmpty());
    EXPECT_TRUE(next.switches.isEmpty());
}

TEST_F(MarkdownEditorTest, ItsOwnEchoIsNotReloaded)
{
    const QUuid id = store.add(QStringLiteral("Hello world"));
    open(store.inputs(id));
    CitationTextView *view = editor->textView();
    placeCaret(view, 5);
    QTest::keyClicks(view, QStringLiteral(" there"));
    EXPECT_EQ(store.texts.value(id), QStringLiteral("Hello there world"));
    const int writes = int(store.writes.size());
    editor->applyInputs(store.inputs(id));
    EXPECT_EQ(view->textCursor().position(), 11);
    EXPECT_TRUE(view->canUndo());
    EXPECT_EQ(store.writes.size(), writes);
}

TEST_F(MarkdownEditorTest, AnOutsideChangeLoadsAndKeepsTheCaretInRange)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Line number %1 of a long document.\n").arg(i);
    const QUuid id = store.add(text);
    open(store.inputs(id));
    CitationTextView *view = editor->textView();
    view->verticalScrollBar()->setValue(300);
    placeCaret(view, 120);
    view->verticalScrollBar()->setValue(300);
    store.texts.insert(id, text.left(80));
    editor->applyInputs(store.inputs(id));
    EXPECT_EQ(view->editorText(), text.left(80));
    EXPECT_EQ(view->textCursor().position(), 80);
    EXPECT_TRUE(store.writes.isEmpty());
}

TEST_F(MarkdownEditorTest, AnOutsideChangeComesInAsEditsKeepingCaretMarksEndingsAndUndo)
{
    // CR LF endings and a pending insertion the editor holds as a mark.
    const QString exact = QStringLiteral("Intro line.\r\nThe keeper {++slowly ++}climbed.\r\nEnd.\r\n");
    const QUuid id = store.add(exact);
    open(store.inputs(id));
    CitationTextView *view = editor->textView();
    const qint64 climbed = view->editorText().indexOf(QStringLiteral("climbed"));
    placeCaret(view, int(climbed));
    QTest::keyClicks(view, QStringLiteral("then "));
    const QString typed = store.texts.value(id);
    ASSERT_TRUE(typed.contains(QStringLiteral("{++slowly ++}then climbed.")));
    const int writes = int(store.writes.size());

    // Another program adds a remark before the caret and a line after it.
    QString changed = typed;
    changed.insert(0, QStringLiteral("{>>check<<}"));
    changed.append(QStringLiteral("Added.\r\n"));
    store.texts.insert(id, changed);
    editor->syncText();

    EXPECT_EQ(editor->publishedText(), changed);
    EXPECT_EQ(store.writes.size(), writes); // nothing written back
    // The caret is still before "climbed", after what was typed.
    EXPECT_EQ(view->editorText().mid(view->textCursor().position(), 7), QStringLiteral("climbed"));
    QTest::keyClick(view, Qt::Key_U);
    EXPECT_TRUE(store.texts.value(id).contains(QStringLiteral("{++slowly ++}then uclimbed.\r\n")));
    EXPECT_TRUE(store.texts.value(id).endsWith(QStringLiteral("End.\r\nAdded.\r\n")));
    // Undo steps back through the change to what was typed before it.
    view->undo();
    EXPECT_EQ(store.texts.value(id), changed);
    view->undo();
    EXPECT_EQ(store.texts.value(id), typed);
}

TEST_F(MarkdownEditorTest, SwitchingFlushesTheLastKeystrokesIntoTheDocumentLeft)
{
    const QUuid a = store.add(QStringLiteral("Alpha\r\n"));
    const QUuid b = store.add(QStringLiteral("Beta"));
    const QUuid c = store.add(QStringLiteral("Gamma"));
    EditorInputs inputsA = store.inputs(a);
    // The host's binding of A misses the live publishes (as if it had been
    // replaced): the switch must still write A's last text into A.
    int liveWritesToA = 0;
    inputsA.text.set = [&](const QString &text) {
        ++liveWritesToA;
        store.texts.insert(a, text);
        store.writes.append({a, text});
    };
    open(inputsA);
    CitationTextView *view = editor->textView();
    placeCaret(view, 5);
    QTest::keyClicks(view, QStringLiteral("!"));
    EXPECT_EQ(store.texts.value(a), QStringLiteral("Alpha!\r\n"));

    editor->applyInputs(store.inputs(b));
    EXPECT_EQ(view->editorText(), QStringLiteral("Beta"));
    EXPECT_EQ(view->textCursor().position(), 0); // no heading to pass
    EXPECT_FALSE(view->canUndo()); // undo never reaches the other document
    QTest::keyClicks(view, QStringLiteral("x"));
    editor->applyInputs(store.inputs(c)); // two switches before the queue runs
    drainEvents();
    EXPECT_EQ(store.switches, (QList<QUuid>{a, b}));
    EXPECT_EQ(store.texts.value(a), QStringLiteral("Alpha!\r\n"));
    EXPECT_EQ(store.texts.value(b), QStringLiteral("xBeta"));
    EXPECT_EQ(store.texts.value(c), QStringLiteral("Gamma"));
    // A's text was published live and not written again at the switch.
    EXPECT_EQ(liveWritesToA, 1);
}

TEST_F(MarkdownEditorTest, ADocumentOpensPastItsHeadingAndAgainWhereTheWriterLeftIt)
{
    // Next and Previous Document, the journal's days: each switch lands
    // where typing belongs, never before "# Heading".
    const QUuid a = store.add(QStringLiteral("# Arrival\n\nThe ferry left.\n"));
    const QUuid b = store.add(QStringLiteral("---\ntitle: B\n---\n# Beta\n"));
    const QUuid c = store.add(QStringLiteral("Plain words."));
    open(store.inputs(a));
    CitationTextView *view = editor->textView();
    EXPECT_EQ(view->selectedRange(), TextRange(11, 0));
    view->setSelectedRange(TextRange(15, 5)); // "ferry"
    editor->applyInputs(store.inputs(b));
    EXPECT_EQ(view->selectedRange(), TextRange(view->editorText().size(), 0));
    editor->applyInputs(store.inputs(c));
    EXPECT_EQ(view->selectedRange(), TextRange(0, 0));
    editor->applyInputs(store.inputs(a));
    EXPECT_EQ(view->selectedRange(), TextRange(15, 5));
    QTest::keyClicks(view, QStringLiteral("boat"));
    drainEvents();
    EXPECT_EQ(store.texts.value(a), QStringLiteral("# Arrival\n\nThe boat left.\n"));
}

TEST_F(MarkdownEditorTest, TearingDownWritesOnlyWhatChanged)
{
    const QUuid id = store.add(QStringLiteral("Text"));
    open(store.inputs(id));
    editor.reset();
    drainEvents();
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(store.switches, QList<QUuid>{id});
}

TEST_F(MarkdownEditorTest, ADocumentTooLongToEditOpensReadOnlyInPartAndIsNeverWritten)
{
    // Lines of prose past the limit, with a line break where the part ends.
    const QString line = QStringLiteral("The harbour woke slowly that morning.\n");
    const QString text = line.repeated(MarkdownEditor::editableLimit / line.size() + 2);
    ASSERT_GT(text.size(), MarkdownEditor::editableLimit);
    const QUuid big = store.add(text);
    const QUuid small = store.add(QStringLiteral("Short"));
    open(store.inputs(big));
    CitationTextView *view = editor->textView();
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->editorText(), MarkdownEditor::shownPart(text));
    EXPECT_LE(view->editorText().size(), MarkdownEditor::shownPartLimit);
    EXPECT_TRUE(view->editorText().endsWith(line)); // cut at a line break
    auto *notice = editor->findChild<QLabel *>(QStringLiteral("tooLongNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), MarkdownEditor::tooLongNotice(text.size()));
    EXPECT_TRUE(notice->text().contains(QLocale().toString(text.size())));

    // An outside change to it is shown in part too, never merged whole
    // into the editor (the part is taken in over turns).
    const QString changed = QStringLiteral("Changed outside.\n") + text;
    store.texts.insert(big, changed);
    editor->applyInputs(store.inputs(big));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->coordinator().storedTextTake(); }, 60000));
    EXPECT_EQ(view->editorText(), MarkdownEditor::shownPart(changed));
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(notice->text(), MarkdownEditor::tooLongNotice(changed.size()));
    store.texts.insert(big, text);
    editor->applyInputs(store.inputs(big));

    // Typing changes nothing; leaving for another document writes nothing
    // into the long one, and the short one is edited as usual.
    QTest::keyClicks(view, QStringLiteral("x"));
    editor->applyInputs(store.inputs(small));
    drainEvents();
    EXPECT_TRUE(store.writes.isEmpty());
    EXPECT_EQ(store.texts.value(big), text);
    EXPECT_FALSE(view->isReadOnly());
    EXPECT_FALSE(notice->isVisible());
    QTest::keyClicks(view, QStringLiteral("x"));
    EXPECT_EQ(store.texts.value(small), QStringLiteral("xShort"));
    editor->applyInputs(store.inputs(big));
    editor.reset();
    drainEvents();
    EXPECT_EQ(store.texts.value(big), text);
}

TEST_F(MarkdownEditorTest, TextTypedIntoAnotherDocumentsBindingIsDropped)
{
    const QUuid id = store.add(QStringLiteral("Mine"));
    open(store.inputs(id));
    editor->coordinator().parent.docID = QUuid::createUuid();
    QTest::keyClicks(editor->textView(), QStringLiteral("z"));
    EXPECT_TRUE(store.writes.isEmpty());
}

TEST_F(MarkdownEditorTest, TypingDefersTheFullPassToOnePause)
{
    const QUuid id = store.add(QStringLiteral("Some *text*"));
    open(store.inputs(id));
    EditorCoordinator &coordinator = editor->coordinator();
    const int before = coordinator.fullPassCount();
    placeCaret(editor->textView(), 4);
    QTest::keyClicks(editor->textView(), QStringLiteral("0123456789"));
    EXPECT_EQ(coordinator.fullPassCount(), before);
    EXPECT_TRUE(coordinator.hasPendingFullPass());
    EXPECT_TRUE(coordinator.hasPendingOverlayRefresh());
    coordinator.runPendingWork();
    EXPECT_EQ(coordinator.fullPassCount(), before + 1);
    EXPECT_FALSE(coordinator.hasPendingFullPass());
}

TEST_F(MarkdownEditorTest, ThePausesPassRunsOnAWorkerAndAnAnswerOvertakenByTypingIsDropped)
{
    const QString text = QStringLiteral("Intro\n\n```\ncode\n```\n\nAfter");
    const QUuid id = store.add(text);
    open(store.inputs(id));
    EditorCoordinator &coordinator = editor->coordinator();
    CitationTextView *view = editor->textView();
    const int before = coordinator.fullPassCount();
    placeCaret(view, 5);
    QTest::keyClicks(view, QStringLiteral("s"));
    // The pause ends: the pass is asked of a worker. Typing before its
    // answer is taken moves the code block; the answer, found for the text
    // before, is dropped and the next pause asks again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !coordinator.hasPendingFullPass(); }, 10000));
    placeCaret(view, 0);
    QTest::keyClicks(view, QStringLiteral("An "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator.fullPassCount() > before; }, 10000));
    const qint64 block = view->editorText().indexOf(QStringLiteral("```"));
    ASSERT_EQ(view->state().protectedRanges.size(), 1);
    EXPECT_EQ(view->state().protectedRanges.first().location, block);
    drainEvents();
    EXPECT_EQ(coordinator.fullPassCount(), before + 1);
    EXPECT_EQ(store.texts.value(id), QStringLiteral("An Intros\n\n```\ncode\n```\n\nAfter"));
}

TEST_F(MarkdownEditorTest, TheCaretSkipsHiddenHeadingMarkers)
{
    const QUuid id = store.add(QStringLiteral("x\n# Title"));
    open(store.inputs(id));
    CitationTextView *view = editor->textView();
    ASSERT_TRUE(editor->concealer().showsInlineHeadingMarkers);
    EXPECT_EQ(editor->formatter().marks().hiddenRunAt(2), TextRange(2, 2));
    // The hidden marker takes no room.
    const EditorDocumentLayout *layout = view->editorLayout();
    EXPECT_NEAR(layout->caretRect(2).x(), layout->caretRect(4).x(), 0.01);

    placeCaret(view, 2);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->textCursor().position(), 5); // past the marker and "T"
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->textCursor().position(), 4);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->textCursor().position(), 1); // over the hidden marker to the line above
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view->textCursor().anchor(), 1);
    EXPECT_EQ(view->textCursor().position(), 5);
}

TEST_F(MarkdownEditorTest, HiddenMarkupFollowsTheCaretAndTheSwitches)
{
    const QUuid id = store.add(QStringLiteral("a **bold** c\n\nother {>>note<<} end"));
    EditorInputs inputs = store.inputs(id);
    open(inputs);
    CitationTextView *view = editor->textView();
    const ConcealMarks &marks = editor->formatter().marks();
    // Comments are hidden wherever the caret is; markup only when asked.
    EXPECT_TRUE(marks.hiddenRunAt(view->editorText().indexOf(u"{>>")).has_value());
    EXPECT_FALSE(marks.hiddenRunAt(2).has_value());
    inputs.hideMarkup = true;
    editor->applyInputs(inputs);
    placeCaret(view, int(view->editorText().size()));
    EXPECT_TRUE(marks.hiddenRunAt(2).has_value()); // away from the caret
    placeCaret(view, 4);
    EXPECT_FALSE(marks.hiddenRunAt(2).has_value()); // the caret's paragraph shows its markup
    inputs.hideMarkup = false;
    editor->applyInputs(inputs);
    placeCaret(view, int(view->editorText().size()));
    EXPECT_FALSE(marks.hiddenRunAt(2).has_value());
}

TEST_F(MarkdownEditorTest, DocumentKindsSwitchHeadingMarkersAndHighlighting)
{
    const QUuid id = store.add(QStringLiteral("# Not a heading in Typst\n= Heading"));
    EditorInputs inputs = store.inputs(id);
    inputs.isTypst = true;
    open(inputs);
    EXPECT_FALSE(editor->concealer().showsInlineHeadingMarkers);
    EXPECT_FALSE(editor->formatter().marks().hiddenRunAt(0).has_value());
    inputs.isTypst = false;
    editor->applyInputs(inputs);
    EXPECT_TRUE(editor->concealer().showsInlineHeadingMarkers);
    EXPECT_TRUE(editor->formatter().marks().hiddenRunAt(0).has_value());
}

TEST_F(MarkdownEditorTest, KeywordTagsBecomeKeywords)
{
    Preferences::shared().setString(QString::fromLatin1(EditorPreferences::Keys::inlineTagStyle), QStringLiteral("keywords"));
    const QUuid id = store.add(QString());
    EditorInputs inputs = store.inputs(id);
    QStringList committed;
    inputs.onTagCommitted = [&](const QString &name) { committed.append(name); };
    open(inputs);
    QTest::keyClicks(editor->textView(), QStringLiteral("see #idea more"));
    Preferences::shared().remove(QString::fromLatin1(EditorPreferences::Keys::inlineTagStyle));
    EXPECT_EQ(committed, QStringList{QStringLiteral("idea")});
    EXPECT_EQ(store.texts.value(id), QStringLiteral("see more"));
}

TEST_F(MarkdownEditorTest, SearchHighlightIgnoresCaseAndAccents)
{
    const QUuid id = store.add(QStringLiteral("Café CAFE cafe"));
    EditorInputs inputs = store.inputs(id);
    inputs.searchHighlight = QStringLiteral("cafe");
    open(inputs);
    EXPECT_EQ(editor->textView()->searchMatches().size(), 3);
    inputs.searchHighlight = QStringLiteral("   ");
    editor->applyInputs(inputs);
    EXPECT_FALSE(editor->textView()->state().searchHighlightTerm.has_value());
    EXPECT_TRUE(editor->textView()->searchMatches().isEmpty());
}

TEST_F(MarkdownEditorTest, TheSentenceReadAloudIsTintedInItsDocumentsEditorsOnly)
{
    const QUuid id = store.add(QStringLiteral("One sentence. Another one."));
    open(store.inputs(id));
    auto *notifications = editor->findChild<EditorNotifications *>();
    ASSERT_TRUE(notifications);
    const auto post = [](const QString &doc, qint64 location, qint64 length) {
        NotificationBus::instance().post(NotificationBus::Name::ReadAloudHighlight, {},
                                         {{QStringLiteral("doc"), doc},
                                          {QStringLiteral("location"), location},
                                          {QStringLiteral("length"), length}});
    };
    const QString doc = id.toString(QUuid::WithoutBraces).toUpper();
    post(doc, 14, 12);
    EXPECT_EQ(notifications->readAloudRange(), TextRange(14, 12));
    // Another document's sentence leaves this editor alone; the end clears it.
    post(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), 0, 5);
    EXPECT_EQ(notifications->readAloudRange(), TextRange(14, 12));
    post(doc, 0, 0);
    EXPECT_EQ(notifications->readAloudRange().length, 0);
}

TEST_F(MarkdownEditorTest, AKeyIsStyledAsTheWholePassStylesItAndLaysItsParagraphOutOnce)
{
    const QString text = QStringLiteral(
        "# A heading\n\n"
        "Plain words, then **bold words** and *emphasis*, a `code span` and [@doe2020] in one paragraph.\n"
        "A second line of it, with ==marked== text and a {>>comment<<} at its end\n\n"
        "The last paragraph.");
    const QUuid id = store.add(text);
    EditorInputs inputs = store.inputs(id);
    inputs.hideMarkup = true;
    open(inputs);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    CitationTextView *view = editor->textView();
    view->setFocus();
    editor->coordinator().runPendingWork();
    EditorDocumentLayout *layout = view->editorLayout();
    // Where the key goes (after the text given, in the text the keys before
    // left), and whether it goes on a
    // run of one style: then its paragraph is laid out once for it, as a
    // stock text view does; elsewhere (right after a closing mark, at a
    // paragraph's start) the rules may style it apart, which costs a
    // second layout.
    const struct {
        const char *after;
        bool withinARun;
    } cases[] = {
        {"bold words**", false}, {"its end\n\n", false}, {"one paragraph.\n", false}, {"Plain wo", true},
        {"**bold wo", true},     {"`code", true},         {"at its end", true},        {"A heading", true},
    };
    for (const auto &c : cases) {
        const QString mark = QString::fromUtf8(c.after);
        const qint64 at = view->editorText().indexOf(mark) + mark.size();
        ASSERT_GE(at, mark.size()) << c.after;
        view->setSelectedRange(TextRange(at, 0));
        drainEvents();
        view->viewport()->repaint();
        const int laidOut = layout->layoutsMade();
        QTest::keyClicks(view, QStringLiteral("z"));
        view->viewport()->repaint();
        if (c.withinARun) {
            EXPECT_EQ(layout->layoutsMade() - laidOut, 1) << c.after;
        }
        const QTextBlock block = view->document()->findBlock(int(at));
        ASSERT_TRUE(BlockHighlight::of(block)) << c.after;
        const QList<QTextLayout::FormatRange> typed = BlockHighlight::of(block)->formats;
        editor->coordinator().fullPass();
        EXPECT_EQ(BlockHighlight::of(block)->formats, typed) << c.after;
    }
}
