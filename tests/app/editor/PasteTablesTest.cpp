/*
 * Checks the functions that read rows out of delimited text or HTML, lay rows out as an aligned
 * pipe table, and work out how a table is set into the text around it. They work on plain values,
 * with no editor. Input that makes no table gives an empty result, not a broken table.
 */
#include "app/editor/tables/PastedTables.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::PastedTables;

TEST(PasteTablesTest, DelimitedTextKeepsQuotedFieldsWhole)
{
    struct Case {
        QString text;
        QChar separator;
        Rows expected;
    };
    // Inside quotes a separator is text and a doubled quote stands for one. In "two\r\nlines" the
    // CR and the LF each become a space, hence the two spaces, because a pipe table row has to
    // stay on one line.
    const Case cases[] = {
        {"a\tb\tc\n1\t2\t3", u'\t', {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"a,b\r\n1,2\r\n", u',', {{"a", "b"}, {"1", "2"}}}, // CR LF ends a row once
        {"a,b\n1,2\n", u',', {{"a", "b"}, {"1", "2"}}},
        {"name,note\n\"Smith, J\",\"said \"\"hi\"\"\"\n", u',', {{"name", "note"}, {"Smith, J", "said \"hi\""}}},
        {"a,b\n\"two\r\nlines\",x", u',', {{"a", "b"}, {"two  lines", "x"}}},
        {"a,b\n\n , \n1,2", u',', {{"a", "b"}, {"1", "2"}}}, // blank rows are dropped
        {"5\" disk,b\n1,2", u',', {{"5\" disk", "b"}, {"1", "2"}}}, // a quote inside a cell stays
        {"", u',', {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(delimitedTextRows(c.text, c.separator), c.expected) << c.text.toStdString();
}

TEST(PasteTablesTest, HtmlTablesGiveCellsAsText)
{
    const auto rows = htmlTableRows(QStringLiteral(
        "<table><TR><th>Item</th><th>Note</th></TR><tr><td>A<br/>B</td><td>x &amp; <b>y</b></td></tr>"
        "<tr><td>only</td></tr></table>"));
    ASSERT_TRUE(rows);
    // Tags match in any case, a line break tag becomes a space, and the short last row is filled
    // up with an empty cell.
    EXPECT_EQ(*rows, (Rows{{"Item", "Note"}, {"A B", "x & y"}, {"only", ""}}));
    // A single row or a single column is not taken as a table.
    EXPECT_FALSE(htmlTableRows(QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>")));
    EXPECT_FALSE(htmlTableRows(QStringLiteral("<table><tr><td>a</td></tr><tr><td>b</td></tr></table>")));
}

TEST(PasteTablesTest, TablesAreAlignedWithNumericColumnsToTheRight)
{
    const auto table = pipeTableText({{"City", "Pop", "Share", "x"}, {"Oslo", "1,000", "12%", "a"}, {"Rome", "", "3.5%", "b|c"}});
    ASSERT_TRUE(table);
    // Thousands commas and percent signs still count as numbers, and the empty cell under Pop is
    // ignored. Widths are measured after escaping: "b\|c" makes the last column four wide.
    EXPECT_EQ(*table, QStringLiteral("| City |   Pop | Share | x    |\n"
                                     "|------|------:|------:|------|\n"
                                     "| Oslo | 1,000 |   12% | a    |\n"
                                     "| Rome |       |  3.5% | b\\|c |"));
    // A column with a value only in its header is not numeric.
    EXPECT_EQ(*pipeTableText({{"a", "7"}, {"b", ""}}), QStringLiteral("| a   | 7   |\n|-----|-----|\n| b   |     |"));
    // A header without any row under it gives no table.
    EXPECT_FALSE(pipeTableText({{"a", "b"}}));
}

TEST(PasteTablesTest, PasteFindsTablesAndSeparatesThemByBlankLines)
{
    EXPECT_TRUE(tabSeparatedRows(QStringLiteral("a\tb\n1\t2\n")));
    // Two cells and then three: uneven rows are not taken as tab separated.
    EXPECT_FALSE(tabSeparatedRows(QStringLiteral("a\tb\n1\t2\t3")));
    EXPECT_EQ(tableRowsForPaste(QString(), QStringLiteral("a;b;c\n1;2;3")), (Rows{{"a", "b", "c"}, {"1", "2", "3"}}));
    // The uneven tabs rule out columns, so each line becomes a row of one cell with its tab kept.
    EXPECT_EQ(tableRowsForPaste(QString(), QStringLiteral("a\tb\n1\t2\t3")), (Rows{{"a\tb"}, {"1\t2\t3"}}));
    EXPECT_FALSE(tableRowsForPaste(QString(), QStringLiteral("single")));

    const QString table = QStringLiteral("| a |");
    auto insertion = tableInsertion(QStringLiteral("text here"), TextRange(4, 0), table);
    // In the middle of a line the table needs a blank line on both sides.
    EXPECT_EQ(insertion.text, QStringLiteral("\n\n| a |\n\n"));
    insertion = tableInsertion(QString(), TextRange(0, 0), table);
    EXPECT_EQ(insertion.text, QStringLiteral("| a |\n"));
    insertion = tableInsertion(QStringLiteral("ab"), TextRange(1, 9), table);
    // Nine characters from position 1 run past the end of "ab". The range shrinks to a caret at 1,
    // so "b" is not replaced.
    EXPECT_EQ(insertion.range, TextRange(1, 0));
}
