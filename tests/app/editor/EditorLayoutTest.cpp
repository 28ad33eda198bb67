#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/layout/HeightIndex.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace velto;

TEST(HeightIndexTest, RunningSumsAndLookups)
{
    HeightIndex index;
    index.reset({10, 0, 5, 20});
    EXPECT_EQ(index.total(), 35);
    EXPECT_EQ(index.top(0), 0);
    EXPECT_EQ(index.top(3), 15);
    struct Case {
        double y;
        int index;
    };
    for (const Case &c : {Case{-3, 0}, Case{0, 0}, Case{9.9, 0}, Case{10, 2}, Case{14, 2}, Case{15, 3}, Case{99, 3}})
        EXPECT_EQ(index.indexAt(c.y), c.index) << c.y; // the paragraph of no height holds no position
    index.setHeight(1, 7);
    EXPECT_EQ(index.top(3), 22);
    EXPECT_EQ(index.indexAt(12), 1);
    HeightIndex empty;
    EXPECT_EQ(empty.indexAt(0), -1);
}

namespace {

// A collapsed paragraph for the geometry hook's test.
class CollapseSecond final : public BlockGeometryHook {
public:
    bool isCollapsed(const QTextBlock &block) const override { return block.blockNumber() == 1; }
};

struct LayoutFixture {
    CitationTextView view;
    EditorDocumentLayout *layout;
    explicit LayoutFixture(const QString &text, double width = 800)
    {
        view.resize(int(width), 600);
        view.show();
        view.loadEditorText(text);
        layout = view.editorLayout();
        view.document()->setPageSize(QSizeF(width, -1));
    }
};

} // namespace

TEST(EditorLayoutTest, LineHeightParagraphSpacingAndTheReadingColumn)
{
    LayoutFixture f(QStringLiteral("one\ntwo"));
    EditorDocumentLayout::Metrics metrics = f.layout->metrics();
    metrics.lineHeightMultiple = 2;
    metrics.paragraphSpacing = 7;
    metrics.insets = QMarginsF(10, 5, 10, 5);
    metrics.columnWidth = 400;
    f.layout->setMetrics(metrics);
    const QFontMetricsF font(f.view.document()->defaultFont());
    const double natural = font.ascent() + font.descent();
    const QTextBlock first = f.view.document()->firstBlock();
    const QRectF rect = f.layout->blockBoundingRect(first);
    EXPECT_NEAR(rect.height(), natural * 2 + 7, 0.5);
    EXPECT_NEAR(f.layout->blockBoundingRect(first.next()).top(), 5 + natural * 2 + 7, 0.5);
    // 780 points of text, a 400-point column: 190 on each side.
    EXPECT_NEAR(first.layout()->lineAt(0).x(), 10 + 190, 0.01);
    EXPECT_NEAR(first.layout()->lineAt(0).width(), 400, 0.01);
    EXPECT_NEAR(f.layout->documentSize().height(), 10 + 2 * (natural * 2 + 7), 1);
}

TEST(EditorLayoutTest, CollapsedParagraphsTakeNoSpaceAndHoldNoPosition)
{
    LayoutFixture f(QStringLiteral("one\ntwo\nthree"));
    CollapseSecond hook;
    f.layout->setGeometryHook(&hook);
    const QTextBlock second = f.view.document()->findBlockByNumber(1);
    EXPECT_EQ(f.layout->blockBoundingRect(second).height(), 0);
    const QRectF third = f.layout->blockBoundingRect(second.next());
    EXPECT_EQ(f.layout->blockBoundingRect(second).top(), third.top());
    EXPECT_EQ(f.layout->hitTest(QPointF(60, third.top() + 1), Qt::FuzzyHit) >= second.next().position(), true);
    f.layout->setGeometryHook(nullptr);
}

TEST(EditorLayoutTest, HiddenCharactersTakeNoWidth)
{
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("x {>>a note with é and 中文<<}y\nx\u00A0y"));
    MarkdownEditor editor(store.inputs(id));
    editor.resize(800, 400);
    editor.show();
    const EditorDocumentLayout *layout = editor.textView()->editorLayout();
    const QString &text = editor.textView()->editorText();
    const int open = int(text.indexOf(u'{'));
    const int close = int(text.indexOf(u'}')) + 1;
    EXPECT_NEAR(layout->caretRect(open).x(), layout->caretRect(close).x(), 0.5);
    // A click on the hidden stretch lands at one of its ends.
    const QRectF caret = layout->caretRect(open);
    const int hit = layout->hitTest(QPointF(caret.x(), caret.center().y()), Qt::FuzzyHit);
    EXPECT_TRUE(hit <= open + 1 || hit >= close - 1);
    editor.dismantle();
    test::drainEvents(); // the leaving flush reaches this test's store, not a later test's stack
}

TEST(EditorLayoutTest, EditsKeepHeightsAndPositionsInStep)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("Paragraph %1 with enough words to wrap over the width of a narrow column of text.\n").arg(i);
    LayoutFixture f(text, 300);
    // Estimated until laid out; laying everything out settles the sum.
    while (f.layout->layoutPendingBlocks(50)) {
    }
    double sum = f.layout->metrics().insets.top() + f.layout->metrics().insets.bottom();
    for (QTextBlock b = f.view.document()->begin(); b.isValid(); b = b.next())
        sum += f.layout->blockBoundingRect(b).height();
    EXPECT_NEAR(f.layout->documentSize().height(), sum, 0.5);
    QTextCursor cursor(f.view.document());
    cursor.setPosition(int(text.indexOf(QStringLiteral("Paragraph 150"))));
    cursor.insertText(QStringLiteral("new\nlines\n"));
    const QTextBlock inserted = f.view.document()->findBlock(cursor.position() - 2);
    const QRectF rect = f.layout->blockBoundingRect(inserted);
    EXPECT_EQ(f.layout->blockNumberAt(rect.center().y()), inserted.blockNumber());
    EXPECT_EQ(f.layout->hitTest(QPointF(rect.left() + f.layout->textLeft() + 1, rect.center().y()), Qt::FuzzyHit),
              inserted.position());
}

namespace {

// The paragraphs whose layouts keep their shaped glyphs.
int keptShapings(QTextDocument *document)
{
    int kept = 0;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        kept += b.layout()->cacheEnabled() ? 1 : 0;
    return kept;
}

// Bold for a paragraph's first word, as the highlighter's formats come.
void emboldenFirstWord(const QTextBlock &block, EditorDocumentLayout *layout)
{
    QTextLayout::FormatRange bold;
    bold.start = 0;
    bold.length = int(block.text().indexOf(u' '));
    bold.format.setFontWeight(QFont::Bold);
    block.layout()->setFormats({bold});
    layout->invalidateBlock(block);
}

} // namespace

// The paragraphs drawn keep their shaping, so painting them again reshapes
// nothing: a kept shaping never shows the paragraph as it was before an
// edit or new formats, and scrolling through a long text keeps only about a
// screen's worth of it.
TEST(EditorLayoutTest, DrawnParagraphsKeepTheirShapingAsTheyAreAndOnlyNearTheScreen)
{
    QString text;
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("Paragraph %1 holds a sentence long enough to wrap in a column of this width.\n").arg(i);
    LayoutFixture drawn(text, 500);
    drawn.view.viewport()->grab();
    const int onScreen = keptShapings(drawn.view.document());
    EXPECT_GT(onScreen, 3);

    // Typed into and given formats while its shaping is kept.
    QTextCursor cursor(drawn.view.document());
    cursor.setPosition(int(text.indexOf(QStringLiteral("Paragraph 2 "))) + 10);
    cursor.insertText(QStringLiteral("wider words "));
    emboldenFirstWord(drawn.view.document()->findBlockByNumber(3), drawn.layout);
    const QImage shown = drawn.view.viewport()->grab().toImage();
    const QRectF caret = drawn.layout->caretRect(cursor.position());

    // A view that never drew the paragraphs before shows the same.
    LayoutFixture fresh(drawn.view.editorText(), 500);
    emboldenFirstWord(fresh.view.document()->findBlockByNumber(3), fresh.layout);
    EXPECT_EQ(shown, fresh.view.viewport()->grab().toImage());
    EXPECT_EQ(caret, fresh.layout->caretRect(cursor.position()));

    // Scrolled through from top to bottom, a page at a time.
    QScrollBar *bar = drawn.view.verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += drawn.view.viewport()->height()) {
        bar->setValue(value);
        drawn.view.viewport()->grab();
        ASSERT_LE(keptShapings(drawn.view.document()), 3 * onScreen + 200) << value;
    }
}
