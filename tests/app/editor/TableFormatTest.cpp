/*
 * Checks the table functions on plain strings, without an editor. One test feeds tables to
 * formattedTable and then feeds the result back in, the other looks up table blocks and code
 * fences by position. Ranges count from the start of the text passed in.
 */
#include "app/editor/tables/MarkdownTables.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MarkdownTables;

namespace {

// Turns a missing result into readable text, so a refused table differs from an empty one in a
// failure message.
std::string show(const std::optional<QString> &text)
{
    return text ? text->toStdString() : std::string("<nothing>");
}

} // namespace

TEST(TableFormatTest, PipeAndGridTablesAreAlignedAndFormattingIsIdempotent)
{
    struct Case {
        QString input;
        std::optional<QString> expected;
    };
    // A column is as wide as its widest cell, but at least 3: "long cell" gives nine dashes. Short
    // rows are filled with empty cells. In a grid the border also spans the two padding spaces, so
    // "abcde" needs 7 units, colon included.
    const Case cases[] = {
        {"|a|b|\n|-|:-:|\n|long cell|x|\n", "| a         |  b  |\n| --------- | :-: |\n| long cell |  x  |\n"},
        {"a|b\nc|d", "| a   | b   |\n| c   | d   |"}, // outer pipes added, no separator invented
        {"|a|b|c|\n|--:|:--|:-:|", "|   a | b   |  c  |\n| --: | :-- | :-: |"},
        {"|a|b|c|\n|---|---|\n|x|", "| a   | b   | c   |\n| --- | --- | --- |\n| x   |     |     |"},
        {"|a \\| b|c|\n|---|---|", "| a \\| b | c   |\n| ------ | --- |"}, // an escaped pipe stays in its cell
        {"|漢字|ab|\n|---|---|", "| 漢字  | ab  |\n| --- | --- |"}, // two characters, padded to three
        {"|a|\n\n|b|\n", "| a   |\n| b   |\n"},                    // blank lines inside the block are dropped
        {"|only one line|", std::nullopt},
        {"+:---+\n| abcde |\n+:===:+", "+:------+\n| abcde |\n+:=====:+"},
        {"+---+---+\n| a | bcd |\n+===+===+\n| x | y |\n+---+---+",
         "+---+-----+\n| a | bcd |\n+===+=====+\n| x | y   |\n+---+-----+"},
        {"+---+---+\n| a | b | c |\n+---+---+", std::nullopt}, // three cells under two segments
        {"+---+\n|\n+---+", std::nullopt},                    // a lone "|"
    };
    for (const Case &c : cases) {
        const auto formatted = formattedTable(c.input);
        EXPECT_EQ(show(formatted), show(c.expected)) << c.input.toStdString();
        if (formatted) {
            EXPECT_EQ(show(formattedTable(*formatted)), show(formatted)) << "not idempotent: " << c.input.toStdString();
        }
    }
}

TEST(TableFormatTest, BlocksAreFoundAroundAPositionOutsideProtectedText)
{
    const QString text = QStringLiteral("intro\n|a|b|\n|-|-|\n|c|d|\nafter\n+--+\n| x |\n+--+\n");
    const auto block = tableBlockRange(text, text.indexOf(u'c'));
    ASSERT_TRUE(block);
    EXPECT_EQ(text.mid(block->location, block->length), QStringLiteral("|a|b|\n|-|-|\n|c|d|\n"));
    EXPECT_FALSE(tableBlockRange(text, 0));
    // The protected range 6..26 covers the whole block at 6..24, so the same position now finds
    // nothing.
    EXPECT_FALSE(tableBlockRange(text, text.indexOf(u'c'), {TextRange(6, 20)}));
    const QList<TextRange> blocks = tableBlocks(text);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(text.mid(blocks[1].location, blocks[1].length), QStringLiteral("+--+\n| x |\n+--+\n"));

    const QString fenced = QStringLiteral("```\n|a|\n```\n|b|\n");
    EXPECT_TRUE(isInsideCodeFence(fenced, fenced.indexOf(u'a')));
    EXPECT_FALSE(isInsideCodeFence(fenced, fenced.indexOf(u'b')));
    // The line that opens the fence does not count as inside it.
    EXPECT_FALSE(isInsideCodeFence(fenced, 0));
}
