/*
 * Checks how a table held as headers, alignments and rows is read, written and edited. Texts in
 * pipe or grid form are parsed, flattened to one short string and compared; written tables are
 * parsed again to show that nothing is lost on the way. The editing checks work on one model
 * throughout, so each expectation there depends on the calls before it.
 */
#include "app/editor/tables/TableModel.h"

#include <gtest/gtest.h>

using namespace velto;
using TableAlign = TableModel::ColumnAlign;

namespace {

// Headers, alignments and each row are joined by "/", cells by ",", so empty cells stay visible:
// "a,b/none,none/," ends in one row of two empty cells. Sample cells must hold neither separator,
// or different tables could read alike.
std::string tableModelShown(const std::optional<TableModel> &model)
{
    // A table yields at least one "/", between headers and alignments, so a refused text cannot be
    // confused with an empty table.
    if (!model)
        return "<nothing>";
    QStringList parts{model->headers.join(u',')};
    QStringList aligns;
    for (TableAlign a : model->aligns)
        aligns.append(TableModel::rawValue(a));
    parts.append(aligns.join(u','));
    for (const QStringList &row : model->rows)
        parts.append(row.join(u','));
    return parts.join(u'/').toStdString();
}

} // namespace

TEST(TableModelTest, PipeTablesAreReadWithTheirAlignmentsAndFilledRows)
{
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"a|b\n", "a,b/none,none/,"},                            // no delimiter row: one empty body row
        {"|a|b|\n|:-|-:|\n|1|2|\n", "a,b/left,right/1,2"},
        {"a|b\n:-:|---\n1|2\n", "a,b/center,none/1,2"},          // without outer pipes, same alignments
        {"|a|\n|---|---|---|\n|1|2|\n", "a,,/none,none,none/1,2,"}, // the widest line sets the count
        {"\n|a|b|\n\n   \n|-|-|\n|1|2|\n\n", "a,b/none,none/1,2"},  // blank lines ignored
        {"|---|:-:|\n", ",/none,center/,"},                      // only a delimiter row
        {"|a \\| b|c|\n|-|-|\n", "a \\| b,c/none,none/,"},       // escaped pipe kept with its backslash
        {"|h|\n|x|\n|---|\n|y|\n", "h/none/x/y"},                // the delimiter is taken where it first occurs
        {"\n  \n", "<nothing>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableModelShown(TableModel::parse(QString::fromUtf8(c.text))), c.expected) << c.text;
}

TEST(TableModelTest, GridTablesOfTheSupportedShapeAreReadAndOthersAreNot)
{
    // The accepted texts alternate rules and content lines and both start and end with a rule,
    // which makes the count odd: five lines for one body row, seven for two. The third line is the
    // "=" rule and carries the alignments. A final line break is optional.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"+---+----+\n| a | bc |\n+:==+===:+\n| 1 | 2  |\n+---+----+\n", "a,bc/left,right/1,2"},
        {"+---+\n| a |\n+:=:+\n| 1 |\n+---+\n| 2 |\n+---+", "a/center/1/2"},
        {"+---+\n| a |\n+===+\n| 1 |\n", "<nothing>"},                        // even number of lines
        {"+---+\n| a |\n+===+\n| 1 |\n+===+", "<nothing>"},                    // a second "=" rule
        {"+---+\n| a |\n+===+\n| 1 |\n| 2 |", "<nothing>"},                    // a content line for a rule
        {"+---+\n| a |\n+===+\n| 1 |\n+---", "<nothing>"},                     // a rule not ending in "+"
        {"+---+---+\n| a | b |\n+===+===+\n| 1 |\n+---+---+", "<nothing>"},   // a short row
        {"+---+\n|\n+===+\n| 1 |\n+---+", "<nothing>"},                        // a lone "|"
        {"| a | b |\n|---|---|\n", "<nothing>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableModelShown(TableModel::parseGridTable(QString::fromUtf8(c.text))), c.expected) << c.text;
}

TEST(TableModelTest, WritersNormaliseAndRoundTripInTheirOwnForm)
{
    const auto pipe = TableModel::parse(u"|a|b|c|d|\n|-|:-|-:|:-:|\n|x|| yy |z|\n");
    ASSERT_TRUE(pipe);
    const QString written = pipe->serialize();
    // Columns are three characters wide here though the longest cell has two, and colons replace
    // hyphens within that width. The empty second cell is padded like the others, and no line
    // break follows the last row.
    EXPECT_EQ(written, QStringLiteral("| a   | b   |   c |  d  |\n"
                                      "| --- | :-- | --: | :-: |\n"
                                      "| x   |     |  yy |  z  |"));
    // Equality with the first model shows that padding is not kept as cell text; writing once more
    // shows that it does not grow with each round.
    EXPECT_EQ(TableModel::parse(written), pipe);
    EXPECT_EQ(TableModel::parse(written)->serialize(), written);

    // A centred cell with three spare characters: one before, two after.
    TableModel centred{{QStringLiteral("abcdef")}, {TableAlign::center}, {{QStringLiteral("abc")}}};
    // Section 2 onwards is the body row. The blank next to each border comes on top of the spare
    // ones, hence two before "abc" and three after.
    EXPECT_EQ(centred.serialize().section(u'\n', 2), QStringLiteral("|  abc   |"));

    // The rules typed here are narrower than the cells and are still accepted. The writer takes
    // the width from "long": four characters and two blanks make six, and the colon of the header
    // rule is one of those six.
    const auto grid = TableModel::parseGridTable(u"+-+\n|a   |\n+:=+\n| long |\n+-+\n");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->serializeGrid(), QStringLiteral("+------+\n| a    |\n+:=====+\n| long |\n+------+"));
    EXPECT_EQ(TableModel::parseGridTable(grid->serializeGrid()), grid);

    // Blanks typed around a cell count in the pipe form and go in the grid form.
    TableModel blanks{{QStringLiteral("  a  ")}, {TableAlign::none}, {{QStringLiteral("b")}}};
    EXPECT_EQ(blanks.serialize().section(u'\n', 0, 0), QStringLiteral("|   a   |"));
    EXPECT_EQ(blanks.serializeGrid().section(u'\n', 1, 1), QStringLiteral("| a |"));
}

TEST(TableModelTest, TypedPipesAndLineBreaksCannotBreakTheTable)
{
    // The escaped pipe is stored with its backslash, so the writers meet one cell that is already
    // escaped and, after the next call, one that is not.
    TableModel model = *TableModel::parse(u"|a|b|\n|-|-|\n|x \\| y|z|\n");
    model.setCellText(0, 1, QStringLiteral("one|two"));
    // Row -1 addresses the headers. "\r\n" has to become a single space, not two, and U+2028
    // counts as a line break too.
    model.setCellText(-1, 0, QStringLiteral("first\nsecond\r\nthird\u2028fourth"));
    const QString pipe = model.serialize();
    const QString grid = model.serializeGrid();
    for (const QString &text : {pipe, grid}) {
        EXPECT_TRUE(text.contains(QStringLiteral("one\\|two"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("x \\| y"))) << text.toStdString(); // not escaped twice
        EXPECT_TRUE(text.contains(QStringLiteral("first second third fourth"))) << text.toStdString();
    }
    // Header, delimiter and one body row need two breaks; a break left inside a cell would raise
    // the count.
    EXPECT_EQ(pipe.count(u'\n'), 2);
    const auto reread = TableModel::parse(pipe);
    ASSERT_TRUE(reread);
    // An unescaped "one|two" would be read as a third column.
    EXPECT_EQ(reread->columnCount(), 2);
    EXPECT_EQ(reread->cellText(0, 1), QStringLiteral("one\\|two"));
    const auto rereadGrid = TableModel::parseGridTable(grid);
    ASSERT_TRUE(rereadGrid);
    EXPECT_EQ(rereadGrid->cellText(0, 1), QStringLiteral("one\\|two"));
}

TEST(TableModelTest, EditsKeepOneCellPerColumnAndNeverTheLastRowOrColumn)
{
    // Without a delimiter row the parse supplies one empty body row, which is already the last
    // one, so deletion is refused from the start.
    TableModel model = *TableModel::parse(u"a|b\n");
    EXPECT_FALSE(model.canDeleteRow());
    EXPECT_FALSE(model.deleteRow(0));
    model.addColumn();
    EXPECT_EQ(tableModelShown(model), "a,b,/none,none,none/,,");
    model.setAlign(2, TableAlign::right);
    model.addRow();
    model.setCellText(1, 2, QStringLiteral("z"));
    // Row 5 and column 9 do not exist; such writes are ignored and do not enlarge the table.
    model.setCellText(5, 0, QStringLiteral("dropped"));
    model.setCellText(0, 9, QStringLiteral("dropped"));
    EXPECT_EQ(tableModelShown(model), "a,b,/none,none,right/,,/,,z");
    EXPECT_EQ(model.cellText(7, 0), QString());
    EXPECT_FALSE(model.deleteRow(-1)); // the header row is not a body row
    EXPECT_TRUE(model.deleteRow(0));
    EXPECT_FALSE(model.deleteRow(0));
    // Headers, alignments and cells lose the same column together: after "a" and "b" go, the added
    // column remains with its empty header, its right alignment and "z".
    EXPECT_TRUE(model.deleteColumn(0));
    EXPECT_TRUE(model.deleteColumn(0));
    EXPECT_FALSE(model.deleteColumn(0));
    EXPECT_EQ(tableModelShown(model), "/right/z");
    EXPECT_EQ(TableModel::alignFromRawValue(u"center"), TableAlign::center);
    EXPECT_EQ(TableModel::alignFromRawValue(u"middle"), std::nullopt);
}
