/*
 * Checks how the equation sheet chooses what to edit and what it writes back. EquationText::at
 * turns the text and selection into a target, either an existing formula or a new one. The sheet
 * test then follows one document through a replacement, an insertion and a cancel, so each step
 * starts from the text the previous one left.
 */
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/math/EquationEditor.h"
#include "app/editor/math/EquationText.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velto;
using EquationText::Target;

TEST(MathEquationEditorTest, FindsTheFormulaAroundTheCaretOrTakesTheSelection)
{
    struct Case {
        const char *text;
        TextRange selection;
        // In order: the TeX without delimiters, whether it is display maths, whether it is a new
        // formula, and the range to replace, delimiters included.
        Target target;
    };
    // Ranges are start and length. In the first row the formula covers 7 to 11, so a caret at 12
    // still touches it, while 13 starts a new, empty formula. The display row also shows that
    // whitespace around the TeX is trimmed.
    const QList<Case> cases{
        {"Energy $x^2$ here", {9, 0}, {"x^2", false, false, {7, 5}}},
        {"Energy $x^2$ here", {12, 0}, {"x^2", false, false, {7, 5}}}, // right after the closing "$"
        {"Energy $x^2$ here", {13, 0}, {"", false, true, {13, 0}}},
        {"a \\$5 and $y$", {11, 0}, {"y", false, false, {10, 3}}},     // an escaped "$" opens nothing
        {"$$\n  a+b\n$$ after", {4, 0}, {"a+b", true, false, {0, 11}}},
        {"plain a+b", {6, 3}, {"a+b", false, true, {6, 3}}},
        {"open $x and more", {8, 0}, {"", false, true, {8, 0}}},       // never closed
    };
    for (const Case &c : cases)
        EXPECT_EQ(EquationText::at(QString::fromUtf8(c.text), c.selection), c.target) << c.text;
    EXPECT_EQ(EquationText::written(QStringLiteral("x"), false), u"$x$");
    EXPECT_EQ(EquationText::written(QStringLiteral("x"), true), u"$$\nx\n$$");
}

TEST(MathEquationEditorTest, TheSheetEditsAndInsertsFormulas)
{
    // Declared before the editor so that it outlives it.
    test::DocumentStore store;
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(QStringLiteral("Energy $x^2$ here, a+b"))));
    editor->resize(500, 300);
    editor->show();
    CitationTextView &view = *editor->textView();

    // An existing formula: edited, and turned into display maths.
    view.setSelectedRange(TextRange(9, 0));
    EquationEditor *sheet = EquationEditor::openFor(*editor);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), u"Edit Equation");
    EXPECT_EQ(sheet->tex(), u"x^2");
    EXPECT_FALSE(sheet->isDisplay());
    EXPECT_EQ(sheet->commitButton()->text(), u"Replace");
    sheet->setDisplay(true);
    sheet->accept();
    EXPECT_EQ(view.editorText(), u"Energy $$\nx^2\n$$ here, a+b");

    // A selection becomes a new inline formula; the constructs append as
    // they are; a blank formula cannot be committed.
    const qint64 sum = view.editorText().indexOf(u"a+b");
    // The position is looked up again because the replacement grew from 5 to 9 characters, moving
    // "a+b" from 19 to 23.
    view.setSelectedRange(TextRange(sum, 3));
    sheet = EquationEditor::openFor(*editor);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), u"Insert Equation");
    EXPECT_EQ(sheet->commitButton()->text(), u"Insert");
    sheet->texEditor()->setPlainText(QStringLiteral("\n\n"));
    EXPECT_FALSE(sheet->commitButton()->isEnabled());
    sheet->texEditor()->setPlainText(QString());
    EXPECT_EQ(sheet->previewState(), EquationEditor::Preview::placeholder);
    sheet->texEditor()->setPlainText(QStringLiteral("3"));
    sheet->appendConstruct(8);  // "Times ten"
    sheet->appendConstruct(9);  // "Approximately"
    sheet->appendConstruct(9);
    // The "Approximately" construct carries a space on both sides, so two in a row leave a double
    // space. The text is compared untrimmed.
    EXPECT_EQ(sheet->tex(), u"3 \\times 10^{-9} \\approx  \\approx ");
    sheet->texEditor()->setPlainText(QStringLiteral("a+b"));
    sheet->accept();
    EXPECT_TRUE(view.editorText().endsWith(u"here, $a+b$"));

    // Cancelling changes nothing.
    const QString before = view.editorText();
    sheet = EquationEditor::openFor(*editor);
    ASSERT_NE(sheet, nullptr);
    sheet->texEditor()->setPlainText(QStringLiteral("z"));
    sheet->reject();
    EXPECT_EQ(view.editorText(), before);

    editor.reset();
    test::drainEvents();
    // Deferred deletions are not run by ordinary event processing outside an event loop, so they
    // are flushed explicitly. The view reference is already dangling here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
