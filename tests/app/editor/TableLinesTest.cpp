/*
 * Runs a set of sample lines through three line classifiers and checks every answer for each line,
 * so a sample accepted by one also shows what the others make of it.
 */
#include "app/editor/rules/TableLines.h"

#include <gtest/gtest.h>

using namespace velto::TableLines;

TEST(TableLinesTest, RuleLinesOfPipeAndGridTables)
{
    struct Case {
        const char16_t *line;
        bool pipeDelimiter;
        bool gridHeader;
        bool gridRule;
    };
    // The two grid answers overlap: "+===+===+" counts as a header rule and as a rule line,
    // "+---+---+" only as a rule line. Outer blanks are accepted but a trailing "\n" is not, so a
    // line has to be passed without its break.
    const Case cases[] = {
        {u"|---|:--:|", true, false, false},
        {u"  | --- | :-- |  ", true, false, false},
        {u"|===|===|", false, false, false},
        {u"---|---", false, false, false},
        {u"+---+---+", false, false, true},
        {u"+===+===+", false, true, true},
        {u"  +:==+==:+ ", false, true, true},
        {u"+", false, false, false},
        {u"+--a--+", false, false, false},
        {u"+--|--+", false, false, false},
        {u"|---|\n", false, false, false},
        {u"+===+\n", false, false, false},
        {u"", false, false, false},
        {u"|-\u0301-|", false, false, false}, // a hyphen carrying a mark is no hyphen
        {u"+\u0301--+", false, false, false}, // nor a plus
        {u"|\u0301--|", false, false, false},
    };
    for (const Case &c : cases) {
        const QStringView line(c.line);
        EXPECT_EQ(isPipeTableDelimiterRow(line), c.pipeDelimiter) << line.toString().toStdString();
        EXPECT_EQ(isGridTableHeaderRule(line), c.gridHeader) << line.toString().toStdString();
        EXPECT_EQ(isGridTableRuleLine(line), c.gridRule) << line.toString().toStdString();
    }
}
