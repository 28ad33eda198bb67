/*
 * Pins how labelled figures and tables are found in manuscript text and described. Captions are
 * checked first on single lines; then two documents go through a scan, whose entries feed the
 * subtitle checks. The entries carry the id of the document they came from, so both ids are
 * created before the sources.
 */
#include "app/navigation/figures/FigureList.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

namespace figure_list_test {

using namespace velto;

TEST(FigureListTest, CaptionsByTheLineRule)
{
    EXPECT_EQ(FigureList::caption(u"Table: Results by year {#tbl:results}\n"_qs, true), u"Results by year"_qs);
    EXPECT_EQ(FigureList::caption(u": Results by year {#tbl:results}"_qs, true), u"Results by year"_qs);
    // The prefix is matched by case: lowercase "table:" stays in the caption, while the label is
    // still cut.
    EXPECT_EQ(FigureList::caption(u"table: Results {#tbl:x}"_qs, true), u"table: Results"_qs);
    EXPECT_EQ(FigureList::caption(u"![A plot](figs/plot.png){#fig:plot width=50%}"_qs, false), u"A plot"_qs);
    // Only the label itself is cut, so the spaces on both sides of it remain; the flag makes no
    // difference here.
    EXPECT_EQ(FigureList::caption(u"Some text {#fig:x} more {#tbl:y}"_qs, false), u"Some text  more"_qs);
    EXPECT_EQ(FigureList::caption(u"Some text {#fig:x} more {#tbl:y}"_qs, true), u"Some text  more"_qs);
    EXPECT_TRUE(FigureList::caption(u"{#tbl:x}\n"_qs, true).isEmpty());
}

TEST(FigureListTest, TheCompiledManuscriptsFiguresAndTablesWithTheirReferences)
{
    EXPECT_EQ(FigureList::subtitle(std::nullopt), u"Reading the manuscript\u2026"_qs);
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    // The equation label yields no entry, and of the three spellings that mention the plot, two
    // count as references.
    const QList<ManuscriptAudit::Source> sources = {
        {one, u"One"_qs, u"![Plot](p.png){#fig:plot}\n$$x$$ {#eq:e1}\n: Data {#tbl:data}\r\nSee @Fig:plot, and -@fig:plot.\n"_qs},
        {two, u"Two"_qs, u"@fig:plot- and @eq:e1 {#fig:lonely}"_qs},
    };
    const std::optional<QList<FigureList::Entry>> entries = FigureList::scan(sources);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->at(0), (FigureList::Entry{u"fig:plot"_qs, u"Plot"_qs, one, u"One"_qs, false, 2}));
    EXPECT_EQ(entries->at(1), (FigureList::Entry{u"tbl:data"_qs, u"Data"_qs, one, u"One"_qs, true, 0}));
    EXPECT_EQ(entries->at(2).label, u"fig:lonely"_qs);
    EXPECT_EQ(entries->at(2).caption, u"@fig:plot- and @eq:e1"_qs);
    EXPECT_EQ(entries->at(0).id(), u"fig:plot"_qs + one.toString(QUuid::WithoutBraces).toUpper());
    // The two never referenced are tbl:data and fig:lonely.
    EXPECT_EQ(FigureList::subtitle(entries), u"2 figures \u00B7 1 table \u00B7 2 never referenced"_qs);
    EXPECT_EQ(FigureList::subtitle(QList<FigureList::Entry>{entries->at(2)}),
              u"1 figure \u00B7 0 tables \u00B7 1 never referenced"_qs);
    EXPECT_TRUE(FigureList::scan({{one, u"One"_qs, u"$$x$$ {#eq:only} {#lst:code}"_qs}})->isEmpty());
}

} // namespace figure_list_test
