/*
 * Runs the table-align and lint commands in a real MarkdownEditor and judges them by the text they
 * leave. A test stores a document, builds the editor over it, sets the selection in the text view
 * and calls the command on the EditorAssist. The selection is the command's input: it decides
 * which table or lines are touched.
 */
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;

TEST(TableCommandsTest, FormatAtCaretAllTablesAndOnLeave)
{
    test::DocumentStore store;
    const QString text = QStringLiteral("|a|b|\n|-|-|\n|long|x|\n\ntext\n\n|c|d|\n|-|-|\n");
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    CitationTextView *view = editor->textView();
    EditorAssist &assist = *editor->assist();

    view->setSelectedRange(TextRange(1, 0));
    EXPECT_TRUE(assist.formatTableAtCaret());
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("| a    | b   |\n| ---- | --- |\n| long | x   |\n\ntext")));
    view->setSelectedRange(TextRange(view->editorText().indexOf(QStringLiteral("text")), 0));
    EXPECT_FALSE(assist.formatTableAtCaret()); // no table at the caret

    view->undo();
    EXPECT_EQ(view->editorText(), text);
    EXPECT_EQ(assist.formatAllTables(), 2);
    view->undo(); // one step for every table
    EXPECT_EQ(view->editorText(), text);

    // Leaving a pipe table re-aligns it and keeps the caret before the same character.
    view->setSelectedRange(TextRange(1, 0));
    const qint64 before = view->editorText().indexOf(QStringLiteral("text"));
    // Setting the selection outside the table triggers the alignment. The rows grow from 6, 6 and
    // 9 units to 15 each, so "text" moves from 22 to 46; the caret is therefore checked by the
    // characters after it, not against `before`.
    view->setSelectedRange(TextRange(before, 0));
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("| a    | b   |")));
    EXPECT_EQ(view->editorText().mid(view->selectedRange().location, 4), QStringLiteral("text"));
    editor.reset();
    test::drainEvents();
}

TEST(TableCommandsTest, LintChangesOnlyTheSelectedLines)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("##One\na  b\n##Two  \n"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    CitationTextView *view = editor->textView();
    // Units 7 and 8 are the two spaces in the middle line, so the outer lines keep their faults.
    // The bare caret set further down makes the same call fix the whole document.
    view->setSelectedRange(TextRange(7, 2));
    editor->assist()->applyLintFixes();
    EXPECT_EQ(view->editorText(), QStringLiteral("##One\na b\n##Two  \n"));
    view->setSelectedRange(TextRange(0, 0));
    editor->assist()->applyLintFixes();
    EXPECT_EQ(view->editorText(), QStringLiteral("## One\na b\n## Two\n"));
    editor.reset();
    test::drainEvents();
}
