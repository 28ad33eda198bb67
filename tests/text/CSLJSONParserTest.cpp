/*
 * Feeds JSON literals to the parser and compares the resulting entries field by field, then checks
 * how malformed input is turned away. The second half contrasts parse, which needs the whole array
 * well formed, with looksLikeCSLJSON, which is more lenient.
 */
#include "VeltoCore/text/bibliography/CSLJSONParser.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(CSLJSONParser, ReadsItems)
{
    const QByteArray json = R"([
      {"id": "alpha2020", "type": "article-journal", "title": " Spaced ",
       "author": [{"family": "Alpha", "given": "Ann"}, {"literal": "The Team"}, {"given": "Solo"}, {}],
       "issued": {"date-parts": [[2020, 5]]}},
      {"id": 42, "issued": {"raw": "1999-01"}},
      {"id": "", "title": "dropped"},
      {"title": "no id"},
      {"id": 4.5},
      {"id": "r", "issued": {"raw": "May 2001"}, "author": [{"family": "A"}, "not an object"]},
      {"id": "s", "issued": {"raw": "12"}},
      {"id": "t", "issued": {"date-parts": [["2003"]]}, "author": []},
      {"id": "u", "issued": {"raw": ""}}
    ])";
    const QList<BibEntry> entries = CSLJSONParser::parse(json);
    // Nine items go in and six come out: the empty id, the absent id and the fractional 4.5 are
    // dropped, so entries[2] is "r", the sixth item.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], (BibEntry{"alpha2020", "article-journal", " Spaced ",
                                    "Alpha, Ann and The Team and , Solo", "2020"}));
    EXPECT_EQ(entries[1], (BibEntry{"42", "misc", std::nullopt, std::nullopt, "1999"}));
    // One non-object among the authors voids the whole list, "A" included, and "May 2001" yields
    // no year.
    EXPECT_EQ(entries[2], (BibEntry{"r", "misc"}));
    EXPECT_EQ(entries[3].year, "12");
    EXPECT_EQ(entries[4], (BibEntry{"t", "misc", std::nullopt, std::nullopt, "2003"}));
    // An empty raw date gives a present but empty year, not std::nullopt.
    EXPECT_EQ(entries[5].year, QString(""));
}

TEST(CSLJSONParser, WrongShapesGiveNothing)
{
    EXPECT_TRUE(CSLJSONParser::parse("not json").isEmpty());
    EXPECT_TRUE(CSLJSONParser::parse(R"({"id": "x"})").isEmpty());
    // A single stray 3 empties the whole result, though looksLikeCSLJSON accepts the same text.
    EXPECT_TRUE(CSLJSONParser::parse(R"([{"id": "x"}, 3])").isEmpty());
    EXPECT_TRUE(CSLJSONParser::looksLikeCSLJSON(R"([{"id": "x"}, 3])"));
    EXPECT_TRUE(CSLJSONParser::looksLikeCSLJSON("[]"));
    EXPECT_FALSE(CSLJSONParser::looksLikeCSLJSON("[3, {}]"));
    EXPECT_FALSE(CSLJSONParser::looksLikeCSLJSON(R"({"a": 1})"));
    EXPECT_FALSE(CSLJSONParser::looksLikeCSLJSON("[{"));
}
