// Tag capsules and the tint of commented passages: which runs get a
// capsule, where it is drawn, and which passages are tinted.
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/TagCapsules.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/review/CommentMarks.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;
using TagRun = TagCapsules::Run;

namespace {

// Only the tagName property makes this a tag; no styling is set, so a run cannot be recognised by
// its look.
QTextLayout::FormatRange tagFormat(int start, int length, const QString &name)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setProperty(EditorFormatProperty::tagName, name);
    return range;
}

// Styling without a tag name, which must not produce a run of its own.
QTextLayout::FormatRange plainFormat(int start, int length)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setFontWeight(QFont::Bold);
    return range;
}

} // namespace

TEST(TagCapsules, RunsAreFoundMergedAndKeptAwayFromTheCaret)
{
    // Formats of one paragraph starting at 100: "#idea" split by a spelling
    // format, "#b" after it, and unrelated styling.
    const QList<QTextLayout::FormatRange> formats{
        tagFormat(12, 3, QStringLiteral("b")), tagFormat(0, 2, QStringLiteral("idea")),
        tagFormat(2, 3, QStringLiteral("idea")), plainFormat(6, 4), tagFormat(7, 0, QStringLiteral("empty"))};
    // Format ranges count from the paragraph's start, runs from the document's. The pieces at 0 to
    // 2 and 2 to 5 share a name and touch, so they become one run at 100 of length 5. The result
    // is in text order although "b" is given first, and the range of length zero is dropped.
    const QList<TagRun> runs = TagCapsules::runsOf(formats, 100);
    const QList<TagRun> expected{{TextRange(100, 5), QStringLiteral("idea")}, {TextRange(112, 3), QStringLiteral("b")}};
    EXPECT_EQ(runs, expected);
    // A tag in hidden text (a concealed comment) gets no capsule.
    QTextLayout::FormatRange hidden = plainFormat(20, 10);
    // Full transparency is what makes 20 to 30 hidden text; the tag at 22 lies within it and is
    // left out, the one at 0 stays.
    hidden.format.setForeground(QColor(0, 0, 0, 0));
    EXPECT_EQ(TagCapsules::runsOf({hidden, tagFormat(22, 4, QStringLiteral("c")), tagFormat(0, 2, QStringLiteral("d"))}, 0),
              (QList<TagRun>{{TextRange(0, 2), QStringLiteral("d")}}));

    struct Case {
        const char *name;
        TextRange selection;
        QList<TagRun> shown;
    };
    // Both edges count as touching: the runs span 100 to 105 and 112 to 115, so a caret at 100 or
    // at 115 hides the capsule there. A selection with a length hides none, even from 101 to 103
    // inside the first run.
    const QList<Case> cases{
        {"caret away from every tag", TextRange(108, 0), expected},
        {"caret directly before a tag hides its capsule", TextRange(100, 0), {expected.at(1)}},
        {"caret inside a tag", TextRange(103, 0), {expected.at(1)}},
        {"caret directly after a tag", TextRange(115, 0), {expected.at(0)}},
        {"any selection shows every capsule", TextRange(101, 2), expected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TagCapsules::shown(runs, c.selection), c.shown);
    }

    // The text's own height centred in its slot, widened around it.
    EXPECT_EQ(TagCapsules::capsuleRect(QRectF(10, 20, 30, 40), 16), QRectF(5.5, 30.5, 39, 19));
    // Both positions are held between 0 and the third argument before equal ones are merged: 40
    // and 3 give 10 and 3, while -2 and 0 both end as 0 and are listed once.
    EXPECT_EQ(TagCapsules::refreshPositions(4, 4, 10), QList<qint64>{4});
    EXPECT_EQ(TagCapsules::refreshPositions(40, 3, 10), (QList<qint64>{10, 3}));
    EXPECT_EQ(TagCapsules::refreshPositions(-2, 0, 10), QList<qint64>{0});
}

TEST(TagCapsules, TheEditorsTagsCarryTheirNamesOnTheLayout)
{
    test::DocumentStore store;
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(QStringLiteral("Plan #idea and #fig here"))));
    editor->resize(500, 300);
    editor->show();
    const QTextBlock block = editor->textView()->document()->firstBlock();
    // Here the formats come from a real editor's layout instead of being built by hand. "Plan "
    // takes five characters, so the run starts at 5; its length includes the "#", its name does
    // not.
    const QList<TagRun> runs = TagCapsules::runsOf(block.layout()->formats(), block.position());
    // "#fig" names a cross-reference label, never a tag.
    EXPECT_EQ(runs, (QList<TagRun>{{TextRange(5, 5), QStringLiteral("idea")}}));
    // The editor goes first and the events it posted are handled while the store it writes to
    // still exists.
    editor.reset();
    test::drainEvents();
}

TEST(CommentMarks, OnlyPassagesOfOpenCommentsAreTinted)
{
    struct Case {
        const char *name;
        QString text;
        QList<TextRange> passages;
    };
    // A range covers only the words between the marks: in the second case "{==" starts at 2, so
    // the passage starts at 5. One open comment is enough to keep a tint when another on the same
    // passage is resolved. A highlight on its own is tinted only if the text holds a comment at
    // all.
    const QList<Case> cases{
        {"no comment markup at all", QStringLiteral("a {==passage==} b"), {}},
        {"an open comment on a passage", QStringLiteral("a {==passage==}{>>note<<} b"), {TextRange(5, 7)}},
        {"a resolved comment", QStringLiteral("a {==passage==}{>>[resolved]: note<<} b"), {}},
        {"one of two comments still open", QStringLiteral("{==p==}{>>[resolved]: a<<}{>>b<<}"), {TextRange(3, 1)}},
        {"an empty highlight", QStringLiteral("a {====}{>>note<<}"), {}},
        {"a highlight without its own comment when comments exist", QStringLiteral("{==x==} {>>n<<}"),
         {TextRange(3, 1)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommentMarks::passages(c.text), c.passages);
    }
}

TEST(CommentMarks, TintsFollowEditsUntilFoundAgain)
{
    const QList<TextRange> passages{TextRange(10, 5), TextRange(30, 4)};
    struct Case {
        const char *name;
        // With the range given as it stands after the edit, a deletion is an empty range with a
        // negative change: 20, 0 and -3 mean that 20 to 23 went.
        TextRange edited; // after the edit
        qint64 change;
        QList<TextRange> moved;
    };
    // Edits before a passage move it, edits inside it stretch it: two characters typed at 12 turn
    // length 5 into 7 and push the second passage from 30 to 32. Removing 28 to 32 takes the
    // second one's start at 30, so it is dropped and not shortened.
    const QList<Case> cases{
        {"typing before both", TextRange(2, 1), 1, {TextRange(11, 5), TextRange(31, 4)}},
        {"typing inside the first", TextRange(12, 2), 2, {TextRange(10, 7), TextRange(32, 4)}},
        {"typing at the start of a passage is inside it", TextRange(10, 1), 1, {TextRange(10, 6), TextRange(31, 4)}},
        {"deleting between them", TextRange(20, 0), -3, {TextRange(10, 5), TextRange(27, 4)}},
        {"deleting across the start of the second drops it", TextRange(28, 0), -4, {TextRange(10, 5)}},
        {"typing after both", TextRange(40, 1), 1, passages},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommentMarks::shifted(passages, c.edited, c.change), c.moved);
    }
}

// Drawn: a capsule shows behind a tag until the caret touches it.
TEST(TagCapsules, ACapsuleIsDrawnBehindATagUntilTheCaretTouchesIt)
{
    test::DocumentStore store;
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(QStringLiteral("Plan #idea here\n\nmore"))));
    editor->resize(500, 300);
    editor->show();
    CitationTextView &view = *editor->textView();
    // Gives a point three pixels left of the tag at half its height, over the space before it,
    // where no letter is drawn but the widened capsule reaches. The rectangles ignore scrolling,
    // so the scroll bar values are subtracted before mapping to the editor.
    const auto besideTag = [&] {
        const QList<QRectF> rects = view.editorLayout()->rangeRects(5, 5);
        // A failed check does not stop the test here, so value(0) is used below: it gives an empty
        // rectangle where at(0) would be out of range.
        EXPECT_EQ(rects.size(), 1);
        const QPointF inViewport =
            rects.value(0).topLeft() + QPointF(-3, rects.value(0).height() / 2)
            - QPointF(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
        return view.viewport()->mapTo(editor.get(), inViewport.toPoint());
    };
    // Pending events run first so that the picture shows the latest selection. The grabbed image
    // is in device pixels, so the point is scaled by the pixel ratio.
    const auto shade = [&](QPoint at) {
        test::drainEvents();
        return editor->grab().toImage().pixelColor(at * editor->grab().devicePixelRatio());
    };
    // The reference colour is taken near the top right corner, beyond the end of the short first
    // line.
    const QColor background = shade(view.viewport()->mapTo(editor.get(), QPoint(view.viewport()->width() - 4, 4)));

    view.setSelectedRange(TextRange(18, 0)); // in "more"
    EXPECT_NE(shade(besideTag()), background);
    view.setSelectedRange(TextRange(7, 0)); // inside "#idea"
    EXPECT_EQ(shade(besideTag()), background);
    // This selection ends at 3, before the tag at 5. It follows the hidden state, so it also shows
    // that the capsule comes back once the caret has left.
    view.setSelectedRange(TextRange(0, 3)); // a selection elsewhere
    EXPECT_NE(shade(besideTag()), background);
    editor.reset();
    test::drainEvents();
}
