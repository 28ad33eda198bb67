/*
 * Covers the text made from bibliography entries: short author names, the key-to-label map, labels
 * shortened to a width, and full reference lines. The entry helper builds the input for the map
 * and the reference lines, while the width tests pass finished labels straight to fitted.
 */
#include "VeltoCore/text/bibliography/Citations.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::Citations;

namespace {

// Takes author and year before title, unlike BibEntry, whose order is key, type, title, author,
// year; the omitted arguments stay std::nullopt.
BibEntry entry(QString key, std::optional<QString> author = {}, std::optional<QString> year = {},
               std::optional<QString> title = {})
{
    return BibEntry{std::move(key), "article", std::move(title), std::move(author), std::move(year)};
}

} // namespace

TEST(CitationLabels, ShortAuthorsAndLabelMaps)
{
    EXPECT_EQ(shortAuthor("Alpha, Ann"), "Alpha");
    EXPECT_EQ(shortAuthor("Ann Alpha and Ben Beta"), "Alpha et al.");
    EXPECT_EQ(shortAuthor("{de Alpha}, Ann"), "de Alpha");
    // A blank author comes back unchanged, not as an empty string.
    EXPECT_EQ(shortAuthor("   "), "   ");

    // Without an author the key takes its place. An empty year adds nothing, braces in a year are
    // kept, and the later of two entries with the same key wins.
    const LabelMap m = map({entry("k1"), entry("k2", {}, "2020"), entry("k3", "Alpha, Ann", "{2020}"),
                            entry("k4", "Beta, B", ""), entry("dup", "First, F"), entry("dup", "Later, L")});
    EXPECT_EQ(m.value("k1"), "k1");
    EXPECT_EQ(m.value("k2"), "k2 2020");
    EXPECT_EQ(m.value("k3"), "Alpha {2020}");
    EXPECT_EQ(m.value("k4"), "Beta");
    EXPECT_EQ(m.value("dup"), "Later");
}

TEST(CitationLabels, FittingToAWidth)
{
    const QStringList two{"Alpha et al. 2020", "Beta 2019"};
    EXPECT_EQ(fitted(two, 100, Style::parenthetical), "(Alpha et al. 2020, Beta 2019)");
    // The full form needs 30 characters. Dropping "et al." gives exactly 23, so the width is
    // inclusive; at 20 only the first label and a count of the rest remain.
    EXPECT_EQ(fitted(two, 23, Style::parenthetical), "(Alpha 2020, Beta 2019)");
    EXPECT_EQ(fitted(two, 20, Style::parenthetical), "(Alpha 2020 +1)");
    EXPECT_EQ(fitted(two, 5, Style::parenthetical), std::nullopt);
    EXPECT_EQ(fitted({"Alpha et al. 2020"}, 12, Style::parenthetical), "(Alpha 2020)");
    EXPECT_EQ(fitted({"Alpha et al. 2020"}, 11, Style::parenthetical), std::nullopt); // no "+" form for one
    EXPECT_EQ(fitted({}, 100, Style::parenthetical), std::nullopt);

    // In-text forms shrink in steps: 12 characters with brackets, 10 without, then 5 for the name
    // alone.
    EXPECT_EQ(fitted({"Alpha 2020"}, 12, Style::inText), "Alpha (2020)");
    EXPECT_EQ(fitted({"Alpha 2020"}, 11, Style::inText), "Alpha 2020");
    EXPECT_EQ(fitted({"Alpha 2020"}, 5, Style::inText), "Alpha");
    EXPECT_EQ(fitted({"nod"}, 3, Style::inText), "nod");
    EXPECT_EQ(fitted({"nod"}, 2, Style::inText), std::nullopt);
}

TEST(CitationLabels, ReferenceLines)
{
    EXPECT_EQ(referenceLine(entry("k", "Alpha, Ann and Beta, Ben and Gamma, Gil", "2021", "On {Markup}")),
              "Alpha, Ann; Beta, Ben; & Gamma, Gil (2021). On Markup.");
    EXPECT_EQ(referenceLine(entry("k")), "(n.d.).");
    EXPECT_EQ(referenceLine(entry("k", "Alpha, Ann", {}, "Why?")), "Alpha, Ann (n.d.). Why?");
    EXPECT_EQ(referenceLine(entry("k", "Alpha \\& Sons", "{2020}")), "Alpha & Sons (2020).");
    // An empty year prints "()", whereas an absent one prints "(n.d.)".
    EXPECT_EQ(referenceLine(entry("k", "A and B", "")), "A & B ().");
    EXPECT_EQ(referenceLine(entry("k", "{}", "1999", " {} ")), "(1999).");
}
