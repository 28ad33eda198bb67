/*
 * Drives a find bar inside a shown editor and checks the view's selection after each step. A term
 * grows as typed, the matches are walked both ways, and all are replaced, then restored by one
 * undo. Positions count the view's single line breaks, while the store keeps the document's CRLF,
 * so both texts are compared.
 */
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/FindBar.h"
#include "support/EditorTestSupport.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velto;

TEST(FindBarTest, IncrementalFindAndReplaceAllAsOneStep)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Tide and tîde\r\nTIDE line\r\nlast tide"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->show();
    CitationTextView *view = editor->textView();
    FindBar *bar = editor->findBar();
    editor->showFindBar(true);
    bar->setTerm(QStringLiteral("ti"));
    EXPECT_EQ(bar->matches().size(), 4); // case and accents ignored, as typed so far
    EXPECT_EQ(view->selectedRange(), TextRange(0, 2));
    bar->setTerm(QStringLiteral("tide"));
    EXPECT_EQ(view->selectedRange(), TextRange(0, 4)); // the same match grows
    bar->findNext();
    EXPECT_EQ(view->selectedRange(), TextRange(9, 4));
    bar->findPrevious();
    EXPECT_EQ(view->selectedRange(), TextRange(0, 4));
    bar->findPrevious();
    // The second step back leaves the first match for the last one, at 29 in the view's text: 14 +
    // 10 for two lines, then 5 for "last ".
    EXPECT_EQ(view->selectedRange().location, view->editorText().lastIndexOf(QStringLiteral("tide"))); // wraps

    bar->setReplacement(QStringLiteral("flow"));
    EXPECT_EQ(bar->replaceAll(), 4);
    EXPECT_EQ(store.texts.value(id), QStringLiteral("flow and flow\r\nflow line\r\nlast flow"));
    view->undo();
    EXPECT_EQ(view->editorText(), QStringLiteral("Tide and tîde\nTIDE line\nlast tide"));
    EXPECT_EQ(store.texts.value(id), QStringLiteral("Tide and tîde\r\nTIDE line\r\nlast tide"));
    bar->close();
    EXPECT_FALSE(bar->isVisible());
    // The editor goes while the store still exists, so events left by its teardown are handled
    // before the store is destroyed.
    editor.reset();
    test::drainEvents();
}
