/*
 * Tests the outline view of plain text: splitting into lines, nesting by headings and lists, and
 * the edits made on that structure. Lookups take the list that outline() returns, while edits take
 * the text with line indices or caret positions and return an optional Edit, empty when refused.
 * An Edit replaces one range of the old text and gives the caret in the new one; applyEdit carries
 * it out so that tests can compare whole texts. Positions count UTF-16 units, and the last test
 * feeds wild ones to all of this.
 */
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/model/OutlineText.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::OutlineText;

namespace {

// A refused edit gives the text back unchanged, so a test that expects a change still fails.
QString applyEdit(const QString &text, const std::optional<Edit> &edit)
{
    if (!edit)
        return text;
    QString result = text;
    result.replace(edit->range.location, edit->range.length, edit->replacement);
    return result;
}

// Reads the indents from outline(), which also counts headings and paragraphs, and not the plain
// ones from lines().
QList<qint64> indents(const QString &text)
{
    QList<qint64> list;
    for (const Line &line : outline(text))
        list.append(line.indent);
    return list;
}

QList<bool> blocks(const QString &text)
{
    QList<bool> list;
    for (const Line &line : outline(text))
        list.append(line.isBlock);
    return list;
}

} // namespace

TEST(OutlineLines, Splitting)
{
    // Even empty text has one line, and a break at the end opens another.
    const auto empty = lines(QString());
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0], (Line{0, 0, 0, TextRange::absent(), 0, true, false}));
    EXPECT_EQ(lines(u"a\n"_qs).size(), 2);
    EXPECT_EQ(lines(u"a\n"_qs)[1].start, 2);
    // Each break is a single unit, so \r\n makes an empty line between its halves.
    EXPECT_EQ(lines(u"a\r\nb"_qs).size(), 3);
    EXPECT_EQ(lines(u"a\u2028b"_qs).size(), 2);

    // A tab counts four towards the indent but one in positions: "\t- x" has indent 4, its marker
    // at 1 and its content at 3. A bare "-" is a marker, a bare "1." is not, and a task box
    // belongs to the content.
    const struct {
        QString text;
        qint64 indent;
        TextRange marker;
        qint64 contentStart;
    } cases[] = {
        {u"\t- x"_qs, 4, {1, 1}, 3},
        {u"  * x"_qs, 2, {2, 1}, 4},
        {u"-"_qs, 0, {0, 1}, 1},
        {u"-x"_qs, 0, TextRange::absent(), 0},
        {u"--"_qs, 0, TextRange::absent(), 0},
        {u"12) x"_qs, 0, {0, 3}, 4},
        {u"1."_qs, 0, TextRange::absent(), 0},
        {u"1.5"_qs, 0, TextRange::absent(), 0},
        {u"- [ ] task"_qs, 0, {0, 1}, 2},
    };
    for (const auto &c : cases) {
        const Line line = lines(c.text).first();
        EXPECT_EQ(line.indent, c.indent) << qPrintable(c.text);
        EXPECT_EQ(line.markerRange, c.marker) << qPrintable(c.text);
        EXPECT_EQ(line.contentStart, c.contentStart) << qPrintable(c.text);
    }
    // Hashes alone make a heading, but text must be set off by a space, and seven are too many.
    EXPECT_EQ(headingLevel(u"###"), 3);
    EXPECT_FALSE(headingLevel(u"#title"));
    EXPECT_FALSE(headingLevel(u"####### x"));
    EXPECT_FALSE(headingLevel(u""));
}

TEST(OutlineLines, OutlineIndents)
{
    // A heading of level n sits at 2(n - 1) and what follows it at 2n, so the items under B get 4.
    // A paragraph takes that place itself and moves the item after it on to 6.
    EXPECT_EQ(indents(u"# A\n## B\n- l1\n- l2\n### C"_qs), (QList<qint64>{0, 2, 4, 4, 4}));
    EXPECT_EQ(indents(u"# A\n## B\npara\n- item"_qs), (QList<qint64>{0, 2, 4, 6}));
    // Front matter without a closing line runs to the end.
    EXPECT_EQ(indents(u"---\ntitle: x\n- y"_qs), (QList<qint64>{0, 1, 1}));
    EXPECT_EQ(blocks(u"---\ntitle: x\n- y"_qs), (QList<bool>{false, false, false}));
    // A fence indented inside a list stays in the item; at column 0 it is an item.
    EXPECT_EQ(blocks(u"- a\n  ```\n  code\n  ```"_qs), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(blocks(u"- a\n```\n- x\n```"_qs), (QList<bool>{true, true, false, false}));
    const auto fenced = outline(u"- a\n```\n- x\n```"_qs);
    // Inside a fence "- x" keeps its marker but is no block, and it gets indent 1 although it
    // starts at column 0.
    EXPECT_TRUE(fenced[2].hasMarker());
    EXPECT_EQ(fenced[2].indent, 1);
}

TEST(OutlineLines, Lookups)
{
    const QString text = u"- a\n  - b\n    c\n\n\n- d"_qs;
    const auto out = outline(text);
    EXPECT_EQ(lineIndex(0, out), 0);
    EXPECT_EQ(lineIndex(3, out), 0); // the break ends line 0
    EXPECT_EQ(lineIndex(4, out), 1);
    EXPECT_EQ(lineIndex(999, out), out.size() - 1);
    EXPECT_EQ(lineIndex(-5, out), 0);
    EXPECT_EQ(subtreeEnd(0, out), 2); // not the blank lines
    EXPECT_EQ(ownTextEnd(1, out), 2);
    EXPECT_TRUE(hasChildren(0, out));
    EXPECT_EQ(foldRange(0, out), TextRange::fromBounds(3, 15));
    EXPECT_FALSE(foldRange(99, out));
    EXPECT_EQ(blockRange(0, out), TextRange(0, 15));
    // Outermost first.
    EXPECT_EQ(ancestors(2, out), (QList<qsizetype>{0, 1}));
    EXPECT_TRUE(ancestors(0, out).isEmpty());
    // An index outside the outline is refused, and so is the first block, which has nothing above
    // it to go under.
    EXPECT_TRUE(canIndent(5, outline(u"- a\n- d"_qs)) == false);
    EXPECT_TRUE(canIndent(1, outline(u"- a\n- d"_qs)));
    EXPECT_FALSE(canIndent(0, out));
    EXPECT_EQ(key(out[2], text), u"c");
}

TEST(OutlineEdits, CycleTaskAndJoins)
{
    // The cycle runs from no box to an open one, a ticked one and back. "[ ] " is four units long,
    // so a caret in the text moves from 5 to 9 and later from 9 to 5. A caret ahead of the
    // content, at 0, lands at the start of the content.
    const struct {
        QString text;
        qint64 caret;
        QString result;
        qint64 newCaret;
    } cycles[] = {
        {u"- buy"_qs, 5, u"- [ ] buy"_qs, 9},
        {u"- [ ] buy"_qs, 5, u"- [x] buy"_qs, 5},
        {u"- [x] buy"_qs, 9, u"- buy"_qs, 5},
        {u"- [x]"_qs, 5, u"- "_qs, 2},
        {u"- buy"_qs, 0, u"- [ ] buy"_qs, 2},
        {u"- buy"_qs, 500, u"- [ ] buy"_qs, 9}, // a caret past the end is clamped
    };
    for (const auto &c : cycles) {
        const auto edit = cycleTask(c.text, c.caret);
        ASSERT_TRUE(edit) << qPrintable(c.text);
        EXPECT_EQ(applyEdit(c.text, edit), c.result);
        EXPECT_EQ(edit->caret, c.newCaret) << qPrintable(c.text);
    }
    EXPECT_FALSE(cycleTask(u"plain"_qs, 2));

    // The break, the indentation and the marker all go, so the caret stays where the first line
    // ended. A next line that is no item is left alone.
    const auto join = joinWithNext(u"alpha\n  - beta"_qs, 5);
    EXPECT_EQ(applyEdit(u"alpha\n  - beta"_qs, join), u"alphabeta");
    EXPECT_EQ(join->caret, 5);
    EXPECT_FALSE(joinWithNext(u"alpha\nbeta"_qs, 5));

    // Refused with no line above, with a blank line above, and with the caret past the start of
    // the content. In the last text the content starts at 4, so 4 works and 5 does not.
    EXPECT_FALSE(joinWithPrevious(u"- a"_qs, 2));
    EXPECT_FALSE(joinWithPrevious(u"x\n\n- a"_qs, 5));
    EXPECT_FALSE(joinWithPrevious(u"x\n- abc"_qs, 5));
    const auto back = joinWithPrevious(u"x\n- abc"_qs, 4);
    EXPECT_EQ(applyEdit(u"x\n- abc"_qs, back), u"xabc");
    EXPECT_EQ(back->caret, 1);
}

TEST(OutlineEdits, ShiftBlocks)
{
    // The first block has nothing to go under, so the shift is refused.
    EXPECT_FALSE(shiftBlocks(u"- a\n- b"_qs, 0, 0, 0, true, u"  "_qs));
    // The child of "b" moves along although only block 1 is named. The caret goes from 6 to 8, by
    // the two spaces put before it.
    const auto indent = shiftBlocks(u"- a\n- b\n  - c"_qs, 1, 1, 6, true, u"  "_qs);
    EXPECT_EQ(applyEdit(u"- a\n- b\n  - c"_qs, indent), u"- a\n  - b\n    - c");
    EXPECT_EQ(indent->caret, 8); // still before "b", on its own line
    // Block 0 has no indentation to lose, and that refuses the whole group.
    EXPECT_FALSE(shiftBlocks(u"- a\n  - b"_qs, 0, 1, 0, false, u"  "_qs));
    // One tab goes as a whole although the unit is two spaces; three spaces lose just two.
    EXPECT_EQ(applyEdit(u"- a\n\tx"_qs, shiftBlocks(u"- a\n\tx"_qs, 1, 1, 0, false, u"  "_qs)), u"- a\nx");
    EXPECT_EQ(applyEdit(u"- a\n   x"_qs, shiftBlocks(u"- a\n   x"_qs, 1, 1, 0, false, u"  "_qs)), u"- a\n x");
    EXPECT_FALSE(shiftBlocks(u"- a"_qs, 0, 5, 0, false, u"  "_qs));
}

TEST(OutlineEdits, MoveBlockPastSibling)
{
    const QString text = u"- a\n  - a1\n- b\n- c"_qs;
    const auto down = moveBlock(text, 0, 1, false);
    EXPECT_EQ(applyEdit(text, down), u"- b\n- a\n  - a1\n- c");
    // The four units of "- b\n" now precede the block, so the caret moves from 1 to 5.
    EXPECT_EQ(down->caret, 5);
    EXPECT_FALSE(moveBlock(u"- a\n  - b\n- c"_qs, 1, 0, false)); // next is shallower
    const QString last = u"- a\n\n- b"_qs;
    // The blank line stays between the two blocks and does not travel with either.
    EXPECT_EQ(applyEdit(last, moveBlock(last, 2, 6, true)), u"- b\n\n- a");
    // Numbers move with their items; nothing is renumbered.
    EXPECT_EQ(applyEdit(u"1. one\n2. two"_qs, moveBlock(u"1. one\n2. two"_qs, 1, 7, true)), u"2. two\n1. one");
    EXPECT_FALSE(moveBlock(text, 40, 0, true));
}

TEST(OutlineEdits, HiddenRanges)
{
    const QString text = u"- a\n  - b\n    - c\n- d"_qs;
    const auto out = outline(text);
    // Folds are named by the start of their line. The fold of "a" covers 3 to 17 and takes in that
    // of "b".
    const auto folded = hiddenRanges(text, {out[0].start, out[1].start}, std::nullopt);
    EXPECT_EQ(folded.ranges, QList<TextRange>{TextRange::fromBounds(3, 17)}); // nested fold not repeated
    EXPECT_FALSE(folded.zoom);
    const auto zoomed = hiddenRanges(text, {out[1].start}, out[1].start);
    EXPECT_EQ(zoomed.zoom, TextRange::fromBounds(4, 17));
    // Zooming hides what lies before and after the zoomed block, and a fold inside it still
    // applies, here from 9 to 17.
    EXPECT_EQ(zoomed.ranges,
              (QList<TextRange>{TextRange(0, 4), TextRange::fromBounds(9, 17), TextRange::fromBounds(17, 21)}));
    const auto missed = hiddenRanges(text, {}, 2);
    EXPECT_FALSE(missed.zoom);
    EXPECT_TRUE(missed.ranges.isEmpty());
}

TEST(OutlineBlocks, DeleteAndPaste)
{
    EXPECT_EQ(applyEdit(u"- a"_qs, deleteBlocks(u"- a"_qs, 0, 0)), u"");
    // The last block has no break after it, so the one before it goes instead and no empty line is
    // left.
    EXPECT_EQ(applyEdit(u"- a\n- b"_qs, deleteBlocks(u"- a\n- b"_qs, 1, 1)), u"- a");
    EXPECT_EQ(applyEdit(u"- a\n  - x\n- b"_qs, deleteBlocks(u"- a\n  - x\n- b"_qs, 0, 0)), u"- b");
    EXPECT_FALSE(deleteBlocks(u"- a"_qs, 0, 3));
    // A first index above the last gives an empty range.
    EXPECT_EQ(blocksRange(2, 1, outline(u"- a"_qs)), TextRange(0, 0));

    // Two spaces in the pasted text become one unit of the target, here four spaces. The caret
    // ends behind the paste: 4 units for the first line and 7 for the second.
    const auto paste = pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"a\n  b"_qs, u"    "_qs);
    EXPECT_EQ(applyEdit(u"- x"_qs, paste), u"- a\n    - b");
    EXPECT_EQ(paste->caret, 11);
    // Unlike in lines(), \r\n counts as one break here. A bullet sign becomes "-", while "3)" in
    // the next case is kept as a marker.
    EXPECT_EQ(applyEdit(u"- x"_qs, pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"one\r\n\u2022 two"_qs, u"  "_qs)),
              u"- one\n- two");
    EXPECT_EQ(applyEdit(u"- x"_qs, pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"one\n3) three"_qs, u"  "_qs)),
              u"- one\n3) three");
    // Refused: a heading among the lines, a single line, a line opening with $$, and a target line
    // that is no item.
    EXPECT_FALSE(pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"one\n## two"_qs, u"  "_qs));
    EXPECT_FALSE(pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"single"_qs, u"  "_qs));
    EXPECT_FALSE(pasteAsBlocks(u"- x"_qs, TextRange(2, 1), u"$$ a\nb"_qs, u"  "_qs));
    EXPECT_FALSE(pasteAsBlocks(u"plain"_qs, TextRange(1, 1), u"a\nb"_qs, u"  "_qs));
    // A selection past the end is clamped to the end of the text.
    EXPECT_EQ(applyEdit(u"- x"_qs, pasteAsBlocks(u"- x"_qs, TextRange(99, 40), u"a\nb"_qs, u"  "_qs)), u"- xa\n- b");
}

TEST(OutlineBlocks, DropItems)
{
    const QString text = u"- a\n- t\n    - t1\n- z"_qs;
    // As a child of a target whose children use four spaces.
    EXPECT_EQ(applyEdit(text, moveBlock(text, 0, 1, DropPlace::Child, u"  "_qs)), u"- t\n    - a\n    - t1\n- z");
    // The target has no children to copy an indent from, so the given unit is used.
    EXPECT_EQ(applyEdit(u"- a\n- b"_qs, moveBlock(u"- a\n- b"_qs, 1, 0, DropPlace::Child, u"  "_qs)), u"- a\n  - b");
    const auto after = moveBlock(text, 3, 0, DropPlace::After, u"  "_qs);
    EXPECT_EQ(applyEdit(text, after), u"- a\n- z\n- t\n    - t1");
    // The caret was at the start of the line's block in the old text.
    EXPECT_EQ(after->caret, 7);
    EXPECT_FALSE(moveBlock(u"- a\n- b"_qs, 1, 0, DropPlace::After, u"  "_qs)); // no change
    EXPECT_FALSE(moveBlock(text, 1, 2, DropPlace::Before, u"  "_qs));         // into its own subtree
    EXPECT_EQ(applyEdit(u"1. a\n2. b"_qs, moveBlock(u"1. a\n2. b"_qs, 1, 0, DropPlace::Before, u"  "_qs)), u"2. b\n1. a");
    // A lazily indented continuation loses up to the dragged prefix's width.
    const QString lazy = u"- a\n    - b\n   lazy\n- c"_qs;
    // The block loses four columns; its lazy line has only three, loses those and keeps its
    // letters.
    EXPECT_EQ(applyEdit(lazy, moveBlock(lazy, 1, 3, DropPlace::After, u"  "_qs)), u"- a\n- c\n- b\nlazy");
}

TEST(OutlineOrigin, MarkedRestore)
{
    const QString text = u"* Intro\n- keep\n* ## Title"_qs;
    Origin origin;
    origin.marker = u"*"_qs;
    // Only items with the recorded marker are undone, so "- keep" stays an item. Restored lines
    // get blank lines around them to remain separate paragraphs.
    EXPECT_EQ(applyEdit(text, unbulletize(text, origin)), u"Intro\n\n- keep\n\n## Title");
    origin.converted = {u"Intro"_qs};
    // A text listed in converted gets no blank line after it, while the title, which is not
    // listed, still does.
    EXPECT_EQ(applyEdit(text, unbulletize(text, origin)), u"Intro\n- keep\n\n## Title");
    // A nested item with the marker stays an item and only its marker changes to "-".
    EXPECT_EQ(applyEdit(u"- top\n  * child"_qs, unbulletize(u"- top\n  * child"_qs, origin)), u"- top\n  - child");
}

TEST(OutlineOrigin, UnmarkedRestoreAndCoding)
{
    Origin origin;
    origin.bullets = {u"a"_qs, u"b"_qs};
    origin.nested = QStringList{u"b"_qs};
    EXPECT_FALSE(unbulletize(u"- a"_qs, origin));
    const QString nested = u"- a\n  - b\n  more\n  still\n\n  after"_qs;
    // "b" is in both lists, so it stays a bullet but loses its two spaces. Its continuation lines
    // lose them too, up to the blank line; "after" keeps its own.
    EXPECT_EQ(applyEdit(nested, unbulletize(nested, origin)), u"- a\n- b\nmore\nstill\n\n  after");
    EXPECT_EQ(applyEdit(u"x\n- text\ny"_qs, unbulletize(u"x\n- text\ny"_qs, Origin{})), u"x\n\ntext\n\ny");
    // Items in front matter or inside a fence are not touched, which leaves nothing to edit.
    EXPECT_FALSE(unbulletize(u"---\n- a\n---\n```\n- b\n```"_qs, Origin{}));
    EXPECT_FALSE(unbulletize(u"plain text"_qs, Origin{}));

    // Decoding fails without converted, whereas nested and marker may be absent and then stay
    // unset.
    EXPECT_FALSE(Origin::decode(JsonParse::parse(R"({"bullets":[]})")->toObject()).ok());
    const auto decoded = Origin::decode(JsonParse::parse(R"({"bullets":["a"],"converted":[]})")->toObject());
    ASSERT_TRUE(decoded.ok());
    EXPECT_FALSE(decoded->nested || decoded->marker);
    EXPECT_EQ(*Origin::decode(decoded->encode()), *decoded);
}

TEST(OutlineRobustness, PositionsAndIndicesOutsideTheTextAreClampedOrRefused)
{
    const QString texts[] = {QString(), u"- a\n  - b\n\n# H\npara\n```\n- c\n```\n1. d"_qs, u"\r\n\r"_qs};
    // The extremes matter because adding a length to the largest value, as in TextRange(p, 3),
    // would overflow a 64-bit integer.
    const qint64 positions[] = {-5, 0, 3, 9999, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    const qsizetype indices[] = {-3, 0, 1, 4, 500};
    for (const QString &text : texts) {
        // A refusal is a fair outcome. An edit must lie within the old text; its caret refers to
        // the new text, so it is not held to the old length.
        auto check = [&](const std::optional<Edit> &edit) {
            if (!edit)
                return;
            EXPECT_GE(edit->range.location, 0);
            EXPECT_LE(edit->range.end(), text.size());
            EXPECT_GE(edit->caret, 0);
        };
        for (qint64 p : positions) {
            check(cycleTask(text, p));
            check(joinWithNext(text, p));
            check(joinWithPrevious(text, p));
            check(pasteAsBlocks(text, TextRange(p, 3), u"a\nb"_qs, u"  "_qs));
            check(pasteAsBlocks(text, TextRange(0, p), u"a\nb"_qs, u"  "_qs));
            // The result is dropped, here and for the lookups below: the calls need only return
            // for such input.
            hiddenRanges(text, {p}, p);
            for (qsizetype i : indices) {
                check(shiftBlocks(text, i, i, p, true, u"  "_qs));
                check(shiftBlocks(text, i, i + 1, p, false, u"  "_qs));
                check(moveBlock(text, i, p, true));
                check(moveBlock(text, i, p, false));
            }
        }
        const auto out = outline(text);
        for (qsizetype i : indices) {
            check(deleteBlocks(text, i, i));
            blockRange(i, out);
            foldRange(i, out);
            ancestors(i, out);
            for (qsizetype j : indices)
                for (DropPlace place : {DropPlace::Before, DropPlace::After, DropPlace::Child})
                    check(moveBlock(text, i, j, place, u"  "_qs));
        }
    }
}
