/*
 * Drives a shown MarkdownEditor in outline mode with simulated keys, mouse events and named
 * commands, then checks the resulting text, caret, folds, zoom and block selection. The key lookup
 * and the decoration sizes are checked directly, without an editor. The helpers turn a string with
 * a caret mark into a document and an editor, and turn the editor back into such a string. Fold
 * and zoom positions are character offsets of line starts, whereas a block selection holds line
 * numbers. A test that opens an editor resets it and drains events while its DocumentStore is
 * still alive, because closing the editor writes to the store.
 */
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/outline/OutlineDecorations.h"
#include "app/editor/outline/OutlineKeys.h"
#include "app/editor/outline/OutlineMode.h"
#include "app/editor/outline/OutlineModeBadge.h"
#include "app/editor/outline/OutlineState.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr auto shiftAlt = Qt::ShiftModifier | Qt::AltModifier;

// "|" marks the caret.
struct Marked {
    // The document text with the caret mark already taken out.
    QString text;
    // Offset into the text without the mark, so it can be used directly as a selection location.
    qint64 caret = 0;
};
// Splits a test string at its caret mark: "- a\n- |b" gives the text "- a\n- b" and caret 6. The
// input must contain the mark, and only the first one is removed. The offset is searched after
// decoding from UTF-8, so it counts QString characters and not bytes.
Marked marked(const char *withCaret)
{
    QString text = QString::fromUtf8(withCaret);
    const qint64 caret = text.indexOf(u'|');
    text.remove(caret, 1);
    return {text, caret};
}

// Adds the text to the store as a new document, opens it and switches outline mode on before
// placing the caret. The caller keeps the store alive until the returned editor is destroyed and
// its last write has been drained.
std::unique_ptr<MarkdownEditor> outlineEditor(test::DocumentStore &store, const Marked &start)
{
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(start.text)));
    // Clicks, caret rectangles and decoration items need real geometry, so the editor gets a size,
    // is shown and has its pending events processed before a test uses it.
    editor->resize(500, 300);
    editor->show();
    QApplication::processEvents();
    // EXPECT and not ASSERT, because the fatal assertions of GoogleTest return without a value and
    // so cannot be used in a function that returns the editor.
    EXPECT_TRUE(editor->outlineMode()->toggle());
    editor->textView()->setSelectedRange(TextRange(start.caret, 0));
    return editor;
}

// The inverse of marked(): puts the mark where the text cursor stands, so text and caret are
// compared in one string. With a selection, the mark shows the moving end and not the anchor.
QString withCaret(const MarkdownEditor &editor)
{
    QString text = editor.textView()->editorText();
    text.insert(editor.textView()->textCursor().position(), u'|');
    return text;
}

} // namespace

// Checks the lookup on its own. Rows that expect none matter as much as the others: plain Up,
// plain Return and Ctrl+Tab, for instance, must not be claimed as outline actions. The keypad flag
// must not change a match, as the Alt+Shift+Down and Ctrl+Enter rows show.
TEST(OutlineKeysTest, KeysMapToOutlineActions)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        OutlineKey action;
    };
    const QList<Case> cases{
        {Qt::Key_Up, shiftAlt, OutlineKey::moveUp},
        {Qt::Key_Down, shiftAlt | Qt::KeypadModifier, OutlineKey::moveDown},
        {Qt::Key_Down, Qt::AltModifier, OutlineKey::moveDown}, // where the desktop takes Alt+Shift+arrows
        {Qt::Key_Up, Qt::ControlModifier, OutlineKey::fold},
        {Qt::Key_Down, Qt::ControlModifier, OutlineKey::unfold},
        {Qt::Key_Up, Qt::NoModifier, OutlineKey::none},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, OutlineKey::none},
        {Qt::Key_Return, Qt::ControlModifier, OutlineKey::toggleTask},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, OutlineKey::toggleTask},
        {Qt::Key_Return, Qt::NoModifier, OutlineKey::none},
        {Qt::Key_Tab, Qt::NoModifier, OutlineKey::indent},
        {Qt::Key_Backtab, Qt::ShiftModifier, OutlineKey::outdent},
        {Qt::Key_Tab, Qt::ControlModifier, OutlineKey::none},
        {Qt::Key_Backspace, Qt::NoModifier, OutlineKey::joinPrevious},
        {Qt::Key_Backspace, Qt::AltModifier, OutlineKey::none},
        {Qt::Key_Delete, Qt::NoModifier, OutlineKey::joinNext},
        {Qt::Key_A, Qt::NoModifier, OutlineKey::none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(outlineKeyFor(c.key, c.modifiers), c.action) << c.key << " " << c.modifiers.toInt();
}

TEST(OutlineKeysTest, KeysEditItems)
{
    struct Case {
        const char *before;
        int key;
        Qt::KeyboardModifiers modifiers;
        // With a caret mark, both text and caret are compared; without one, only the text.
        const char *after;
    };
    const QList<Case> cases{
        // Items move with their subtrees past a sibling; none there: nothing.
        {"- a\n- b|\n", Qt::Key_Up, shiftAlt, "- b\n- a\n"},
        {"|- a\n- b\n", Qt::Key_Down, shiftAlt, "- b\n- a\n"},
        {"- a\n  - a1\n- b|\n", Qt::Key_Up, shiftAlt, "- b\n- a\n  - a1\n"},
        {"- a|\n", Qt::Key_Up, shiftAlt, "- a\n"},
        // Tab and Shift-Tab indent items by two spaces; Tab on plain text
        // is taken and does nothing.
        {"- a\n- b|\n", Qt::Key_Tab, Qt::NoModifier, "- a\n  - b\n"},
        {"- a\n  - b|\n", Qt::Key_Backtab, Qt::ShiftModifier, "- a\n- b\n"},
        {"plain| text\n", Qt::Key_Tab, Qt::NoModifier, "plain text\n"},
        // Joins at an item's edges.
        {"- a\n- |b", Qt::Key_Backspace, Qt::NoModifier, "- a|b"},
        {"- a|\n- b", Qt::Key_Delete, Qt::NoModifier, "- a|b"},
        {"- a|", Qt::Key_Return, Qt::ControlModifier, "- [ ] a"},
    };
    test::DocumentStore store;
    for (const Case &c : cases) {
        // A new document and editor for each row, so no fold, selection or edit carries over from
        // the row before.
        auto editor = outlineEditor(store, marked(c.before));
        QTest::keyClick(editor->textView(), Qt::Key(c.key), c.modifiers);
        const QString after = QString::fromUtf8(c.after);
        // The expected string decides what is compared. For "- a|b" the caret is put back into the
        // editor's text first; for "- b\n- a\n" the plain text is taken, so the caret may stand
        // anywhere.
        const QString shown = after.contains(u'|') ? withCaret(*editor) : editor->textView()->editorText();
        EXPECT_EQ(shown, after) << c.before;
        editor.reset();
        test::drainEvents(); // the teardown's write reaches the store
    }
}

// Follows folds through the keys and then leaves the mode through the badge, to show that the same
// key press no longer edits the outline.
TEST(OutlineKeysTest, FoldKeysAndTheModeOff)
{
    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("- a|\n  - a1\n    - a2\n- b\n"));
    OutlineMode &mode = *editor->outlineMode();
    QTest::keyClick(editor->textView(), Qt::Key_Up, Qt::ControlModifier);
    // A fold is recorded by the offset at which its item's line starts: "- a" starts at 0, and "
    // - a1" at 4, after the three characters and newline of the first line.
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({0}));
    QTest::keyClick(editor->textView(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(mode.state().foldStarts().isEmpty());

    // Unfolding an open item opens every fold below it.
    editor->textView()->setSelectedRange(TextRange(8, 0)); // in "a1"
    QTest::keyClick(editor->textView(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({4}));
    // Offset 1 lies in "- a", which is not folded itself. The fold at 4 belongs to its child, so
    // an empty set afterwards shows that unfolding reaches down the subtree.
    editor->textView()->setSelectedRange(TextRange(1, 0));
    QTest::keyClick(editor->textView(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(mode.state().foldStarts().isEmpty());

    // The badge's button leaves the mode; outside it the keys are the
    // editor's own.
    ASSERT_NE(mode.badge(), nullptr);
    EXPECT_TRUE(mode.badge()->isVisible());
    QTest::mouseClick(mode.badge()->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(mode.isOn());
    test::drainEvents();
    // Qt holds deferred deletions back until control returns to an event loop, which does not
    // happen inside a test body. They are sent explicitly here, before the badge is expected to be
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mode.badge(), nullptr);
    editor->textView()->setSelectedRange(TextRange(3, 0));
    // In the mode this key turns "- a" into "- [ ] a", so the absence of "[ ]" shows that the
    // outline handling is out of the way.
    QTest::keyClick(editor->textView(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(editor->textView()->editorText().contains(u"[ ]"));
    editor.reset();
    test::drainEvents();
}

TEST(OutlineKeysTest, DecorationsFoldAndZoomOnClick)
{
    struct Case {
        double fontSize;
        OutlineDecorations::Sizes sizes;
    };
    // At sizes 14 and 20 the first four values are 0.36, 0.7, 0.5 and 0.85 of the font size, such
    // as 14 * 0.36 = 5.04. At size 10 those products would be 3.6, 7, 5 and 8.5, and the larger
    // minimums 5, 9, 7 and 10 apply instead. The target is 12 wider than the first value and 4
    // higher than the font size.
    const QList<Case> cases{
        {14, {5.04, 9.8, 7, 11.9, QSizeF(17.04, 18)}},
        {10, {5, 9, 7, 10, QSizeF(17, 14)}},
        {20, {7.2, 14, 10, 17, QSizeF(19.2, 24)}},
    };
    for (const Case &c : cases) {
        const OutlineDecorations::Sizes sizes = OutlineDecorations::sizesFor(c.fontSize);
        // The sizes are floating-point products, so they are compared with a small tolerance
        // instead of for equality.
        EXPECT_NEAR(sizes.bullet, c.sizes.bullet, 1e-9) << c.fontSize;
        EXPECT_NEAR(sizes.gap, c.sizes.gap, 1e-9) << c.fontSize;
        EXPECT_NEAR(sizes.triangle, c.sizes.triangle, 1e-9) << c.fontSize;
        EXPECT_NEAR(sizes.ring, c.sizes.ring, 1e-9) << c.fontSize;
        EXPECT_NEAR(sizes.bulletTarget.width(), c.sizes.bulletTarget.width(), 1e-9) << c.fontSize;
    }

    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("|- a\n  - a1\n- b\n"));
    OutlineMode &mode = *editor->outlineMode();
    // Much larger than the 500 by 300 editor, so the query is not limited to part of the outline.
    const QRectF all(0, 0, 2000, 2000);
    const QList<OutlineDecorations::Item> items = mode.decorations().items(all);
    ASSERT_EQ(items.size(), 3);
    ASSERT_TRUE(items[0].triangle.has_value()); // only "a" has children
    EXPECT_FALSE(items[1].triangle || items[2].triangle);
    // The bullet must lie left of the caret position at the start of the text, outside the
    // characters themselves.
    EXPECT_LT(items[0].centre.x(), editor->textView()->editorLayout()->caretRect(0).left());
    editor->grab(); // a drawing pass records the targets

    QWidget *viewport = editor->textView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, items[0].triangle->center().toPoint());
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({0}));
    editor->grab();
    EXPECT_EQ(mode.decorations().items(all).size(), 2); // "a1" is folded away
    QTest::mouseClick(viewport, Qt::LeftButton, {}, items[2].centre.toPoint());
    EXPECT_EQ(mode.state().zoomStart(), std::optional<qint64>(items[2].start));
    editor.reset();
    test::drainEvents();
}

// Walks one block selection through growing, extending, deleting and ending. The numbers in a
// block are line indexes: here 0 is "ab", 1 is "a1", 2 is "c" and 3 is "d".
TEST(OutlineKeysTest, BlockSelectionKeys)
{
    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("- a|b\n  - a1\n- c\n- d\n"));
    OutlineMode &mode = *editor->outlineMode();
    CitationTextView &view = *editor->textView();
    const QString start = view.editorText();
    // Reads the view anew at each call, so it can be used after every key press.
    const auto selected = [&view] { return view.editorText().mid(view.selectedRange().location, view.selectedRange().length); };

    // Ctrl-A: the item's text, the item, every visible item, the whole text.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringLiteral("ab"));
    EXPECT_FALSE(mode.blockSelection());
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(mode.blockSelection(), (OutlineBlockSelection{0, 0}));
    EXPECT_EQ(selected(), QStringLiteral("- ab\n  - a1"));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(mode.blockSelection(), (OutlineBlockSelection{0, 3}));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(mode.blockSelection());
    EXPECT_EQ(view.selectedRange(), TextRange(0, start.size()));

    // Escape selects the caret's item; typing does not replace the block;
    // Shift-Down extends it; Delete removes the items.
    view.setSelectedRange(TextRange(2, 0));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(mode.blockSelection(), (OutlineBlockSelection{0, 0}));
    QTest::keyClicks(&view, QStringLiteral("q"));
    EXPECT_EQ(view.editorText(), start);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(mode.blockSelection(), (OutlineBlockSelection{0, 1}));
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(mode.blockSelection(), (OutlineBlockSelection{0, 2}));
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.editorText(), QStringLiteral("- d\n"));
    EXPECT_FALSE(mode.blockSelection());

    // Return ends a block with the caret at the end of its head's text;
    // Left ends it and moves as usual.
    view.setSelectedRange(TextRange(0, 0));
    QTest::keyClick(&view, Qt::Key_Escape);
    ASSERT_TRUE(mode.blockSelection());
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(mode.blockSelection());
    EXPECT_EQ(withCaret(*editor), QStringLiteral("- d|\n"));
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_FALSE(mode.blockSelection());
    EXPECT_EQ(view.selectedRange().length, 0);
    editor.reset();
    test::drainEvents();
}

TEST(OutlineKeysTest, ReturnPasteAndCommandsActOnItems)
{
    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("1. a\n2. b|\n3. c\n"));
    CitationTextView &view = *editor->textView();
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClicks(&view, QStringLiteral("new"));
    // Return after "b" inserts an item numbered 3, and the old "3. c" becomes "4. c" so that the
    // list stays in sequence.
    EXPECT_EQ(withCaret(*editor), QStringLiteral("1. a\n2. b\n3. new|\n4. c\n")); // renumbered

    // Pasted lines become items.
    view.setSelectedRange(TextRange(view.editorText().indexOf(u'c') + 1, 0));
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    // The caret stands right after "c", so "x" is appended to that item as "4. cx". The second
    // line starts an item of its own with a "- " marker and does not continue the numbering.
    view.paste();
    // The first line joins the caret's item; the others become items.
    EXPECT_EQ(view.editorText(), QStringLiteral("1. a\n2. b\n3. new\n4. cx\n- y\n"));
    editor.reset();
    test::drainEvents();

    // The format actions and line moves take their outline forms.
    auto outlined = outlineEditor(store, marked("- a\n  - a1|\n- b\n"));
    OutlineMode &mode = *outlined->outlineMode();
    EXPECT_TRUE(outlined->commands().applyFormat(QStringLiteral("outlineFold")));
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({0})); // "a1" has no children: its parent folds
    outlined->commands().applyFormat(QStringLiteral("outlineUnfoldAll"));
    EXPECT_TRUE(mode.state().foldStarts().isEmpty());
    outlined->textView()->setSelectedRange(TextRange(14, 0)); // in "b"
    outlined->commands().moveLinesUp();
    // "b" moves past "a" together with its child, not just past the one line above it.
    EXPECT_EQ(outlined->textView()->editorText(), QStringLiteral("- b\n- a\n  - a1\n"));
    outlined->commands().applyFormat(QStringLiteral("outlineZoomIn"));
    // Zooming acts on the caret's item. The result 0 shows that the caret travelled with "b" from
    // offset 11 to the top of the text.
    EXPECT_EQ(mode.state().zoomStart(), std::optional<qint64>(0));
    outlined->commands().applyFormat(QStringLiteral("outlineMode"));
    EXPECT_FALSE(mode.isOn());
    outlined.reset();
    test::drainEvents();
}

// An item indented under a folded item would be hidden with the caret in
// it: the folded item opens, by key and by a block selection alike.
TEST(OutlineKeysTest, IndentingUnderAFoldedItemOpensIt)
{
    test::DocumentStore store;
    // The first pass indents with only a caret in "b", the second with "b" selected as a block.
    // Both must give the same text and leave no fold.
    for (const bool block : {false, true}) {
        auto editor = outlineEditor(store, marked("- a|\n  - a1\n- b\n"));
        OutlineMode &mode = *editor->outlineMode();
        CitationTextView &view = *editor->textView();
        QTest::keyClick(&view, Qt::Key_Up, Qt::ControlModifier);
        ASSERT_EQ(mode.state().foldStarts(), QSet<qint64>({0}));
        ASSERT_FALSE(mode.state().isVisible(8)); // "a1" is folded away
        view.setSelectedRange(TextRange(view.editorText().indexOf(u'b') + 1, 0));
        if (block)
            QTest::keyClick(&view, Qt::Key_Escape); // selects the caret's item as a block
        QTest::keyClick(&view, Qt::Key_Tab);
        EXPECT_EQ(view.editorText(), QStringLiteral("- a\n  - a1\n  - b\n")) << block;
        EXPECT_TRUE(mode.state().foldStarts().isEmpty()) << block;
        // Looks the letter up again, because the two added spaces moved it from offset 13 to 15.
        EXPECT_TRUE(mode.state().isVisible(view.editorText().indexOf(u'b'))) << block;
        editor.reset();
        test::drainEvents();
    }
}

// Folds belong to their document: switching to another one and back keeps
// them stored, and they come back on the same items.
TEST(OutlineKeysTest, FoldsSurviveADocumentSwitch)
{
    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("- a|\n  - a1\n- b\n  - b1\n"));
    OutlineMode &mode = *editor->outlineMode();
    // Taken while the first document is open, since the preferences key is built from its id and
    // is still needed after the switch.
    const QUuid first = *mode.state().document();
    QTest::keyClick(editor->textView(), Qt::Key_Up, Qt::ControlModifier);
    ASSERT_EQ(mode.state().foldStarts(), QSet<qint64>({0}));
    const QString key = OutlineState::foldsKey(first);
    // A missing entry reads as an empty list, so the size check below fails cleanly if nothing was
    // stored.
    const QStringList stored = Preferences::shared().stringList(key).value_or(QStringList());
    ASSERT_EQ(stored.size(), 1);

    const QUuid second = store.add(QStringLiteral("- x\n  - x1\n"));
    editor->applyInputs(store.inputs(second));
    test::drainEvents();
    // Opening the second document must not overwrite or clear what was stored for the first.
    EXPECT_EQ(Preferences::shared().stringList(key).value_or(QStringList()), stored);

    // An outside change of the document keeps its folds too.
    editor->applyInputs(store.inputs(first));
    test::drainEvents();
    // A document opens with the mode off, so it has to be switched on again before its folds can
    // be seen.
    ASSERT_TRUE(mode.toggle());
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({0}));
    store.texts.insert(first, QStringLiteral("Intro\n\n") + store.texts.value(first));
    editor->syncText();
    // "Intro\n\n" is seven characters long, so the fold on "- a" moves from 0 to 7. The stored
    // list stays as it was, because it identifies an item by its text and not by its offset.
    EXPECT_EQ(mode.state().foldStarts(), QSet<qint64>({7}));
    EXPECT_EQ(Preferences::shared().stringList(key).value_or(QStringList()), stored);
    editor.reset();
    test::drainEvents();
    // These preferences are shared by the whole process, so the entry is removed to keep it from
    // reaching other tests.
    Preferences::shared().remove(key);
}

TEST(OutlineKeysTest, BulletsDragItemsAndTheBreadcrumbZoomsOut)
{
    test::DocumentStore store;
    auto editor = outlineEditor(store, marked("|- a\n- b\n  - b1\n- c\n"));
    OutlineMode &mode = *editor->outlineMode();
    CitationTextView &view = *editor->textView();
    QWidget *viewport = view.viewport();
    const QRectF all(0, 0, 2000, 2000);
    editor->grab();
    QList<OutlineDecorations::Item> items = mode.decorations().items(all);
    ASSERT_EQ(items.size(), 4);
    // A press that moves 3 points is still a click: it zooms.
    const QPoint onC = items[3].centre.toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, onC);
    // Three points stay below the drag distance, which starts at four, so the release counts as a
    // click on the bullet.
    QTest::mouseMove(viewport, onC + QPoint(3, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onC + QPoint(3, 0));
    EXPECT_EQ(mode.state().zoomStart(), std::optional<qint64>(items[3].start));
    EXPECT_EQ(view.editorText(), QStringLiteral("- a\n- b\n  - b1\n- c\n"));
    mode.performAction(QStringLiteral("outlineZoomOut"));
    test::drainEvents(); // the text shown again is laid out
    editor->grab();
    items = mode.decorations().items(all);
    // Stops the test here if an item is absent, since the code below indexes up to items[3].
    ASSERT_EQ(items.size(), 4);

    // Dragging "c" onto the upper half of "a" puts it first; onto "b1"
    // (its own subtree) "b" drops nothing.
    const QRectF aLine = view.editorLayout()->lineRectAt(0);
    // Two points below the top of the line is in its upper half, which means a drop before "a".
    const QPoint aUpper(int(aLine.left() + 40), int(aLine.top() + 2));
    QTest::mousePress(viewport, Qt::LeftButton, {}, items[3].centre.toPoint());
    // The first move of 10 points turns the press into a drag; the second carries it to the drop
    // place. The indicator may exist only between that point and the release.
    QTest::mouseMove(viewport, items[3].centre.toPoint() + QPoint(0, -10));
    QTest::mouseMove(viewport, aUpper);
    EXPECT_TRUE(mode.decorations().dropIndicator().has_value());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, aUpper);
    EXPECT_FALSE(mode.decorations().dropIndicator().has_value());
    EXPECT_EQ(view.editorText(), QStringLiteral("- c\n- a\n- b\n  - b1\n"));
    // A release that ends a drag must not also count as a click, which would zoom into the item.
    EXPECT_FALSE(mode.state().zoomStart());

    editor->grab();
    // The drop reordered the lines, so the earlier items are out of date. In the new order "b" is
    // items[2] and "b1" is items[3].
    items = mode.decorations().items(all);
    ASSERT_EQ(items.size(), 4);
    const QRectF b1Line = view.editorLayout()->lineRectAt(int(items[3].start));
    const QPoint onB1(int(b1Line.left() + 60), int(b1Line.bottom() - 2));
    QTest::mousePress(viewport, Qt::LeftButton, {}, items[2].centre.toPoint());
    QTest::mouseMove(viewport, items[2].centre.toPoint() + QPoint(0, 8));
    QTest::mouseMove(viewport, onB1);
    // A missing indicator shows during the drag that "b" cannot go into its own subtree; the
    // unchanged text after the release confirms it.
    EXPECT_FALSE(mode.decorations().dropIndicator().has_value());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onB1);
    EXPECT_EQ(view.editorText(), QStringLiteral("- c\n- a\n- b\n  - b1\n"));

    // Zoomed into "b1": the breadcrumb's "Document" leaves the zoom.
    mode.performAction(QStringLiteral("outlineZoomOut"));
    view.setSelectedRange(TextRange(view.editorText().indexOf(QStringLiteral("b1")), 0));
    ASSERT_TRUE(mode.zoomIn());
    editor->grab();
    std::optional<QPointF> documentCrumb;
    // The place of the breadcrumb depends on font and layout, so a 200 by 40 strip at the top is
    // searched point by point. Both loops stop at the first match.
    for (int y = 0; y < 40 && !documentCrumb; ++y) {
        for (int x = 0; x < 200 && !documentCrumb; ++x) {
            const auto target = mode.decorations().targetAt(QPointF(x, y));
            // A crumb without a start stands for the whole document; the crumbs of items carry the
            // offset of their line.
            if (target && target->hit == OutlineDecorations::Hit::crumb && !target->start)
                documentCrumb = QPointF(x, y);
        }
    }
    ASSERT_TRUE(documentCrumb.has_value());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, documentCrumb->toPoint());
    EXPECT_FALSE(mode.state().zoomStart());
    editor.reset();
    test::drainEvents();
}
