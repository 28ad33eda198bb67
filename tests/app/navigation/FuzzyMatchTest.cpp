#include "app/model/navigation/FuzzyMatch.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(FuzzyMatchTest, ScoresOfTheRule)
{
    struct Case {
        const char *query;
        const char *candidate;
        std::optional<int> score;
    };
    const QList<Case> cases = {
        {"Intro", "Introduction", 1000},
        {"intro", "The Intro", 800},
        {"duct", "Introduction", 600},
        {"itn", "Introduction", 3},
        {"ch2", "Chapter 2", 10},
        {"  Chap 2 ", "Chapter 2", 26},
        {"ab cd", "abcd", 25},
        {"a c", "ac", 9},
        {"xyz", "Introduction", std::nullopt},
        {"aa", "a", std::nullopt},
        {"nn", "Introduction", 2},
        {"", "", 0},
        {"   ", "Anything", 0},
        {"\t ", "", 0},
        {"a", "", std::nullopt},
        {"INTRO", "introduction", 1000},
        {"intro", " Intro", 800},          // the candidate's own space stays
        {"intro", "my-intro", 600},         // only a space starts a word
        {"uber", "\u00DCber", std::nullopt}, // accents matter
        {"a\tb", "a b", std::nullopt},      // a tab is matched, not skipped
        {"a\tb", "xa\tb", 600},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FuzzyMatch::score(QString::fromUtf8(c.query), QString::fromUtf8(c.candidate)), c.score)
            << c.query << " / " << c.candidate;
}

TEST(FuzzyMatchTest, CharactersAreComparedComposedAndWhole)
{
    const QString composed = u"Caf\u00E9 Noir"_qs;
    const QString decomposed = u"Cafe\u0301 Noir"_qs;
    EXPECT_EQ(FuzzyMatch::score(u"caf\u00E9"_qs, decomposed), 1000);
    EXPECT_EQ(FuzzyMatch::score(u"cafe\u0301"_qs, composed), 1000);
    EXPECT_EQ(FuzzyMatch::score(u"\u00E9 n"_qs, decomposed), 600); // inside "Café"
    // "e" alone is not the first half of "é": no prefix, no substring; the
    // walk finds no plain "e" either.
    EXPECT_EQ(FuzzyMatch::score(u"cafe"_qs, decomposed), std::nullopt);
    // "İ" lowercases to two code units; the walk still counts one character.
    EXPECT_EQ(FuzzyMatch::score(u"i\u0307z"_qs, u"\u0130zmir"_qs), 1000);
}

TEST(FuzzyMatchTest, LongAdjacentQueriesAreNotCapped)
{
    // 76 characters, each right after the one before, split by spaces so
    // that the query is no substring: 1 + 8 × 75.
    const QString candidate = QString(u"ab"_qs).repeated(40);
    const QString query = QString(u"ab "_qs).repeated(38);
    EXPECT_EQ(FuzzyMatch::score(query, candidate), 601);
}

TEST(FuzzyMatchTest, RankingIsStableOnEqualScores)
{
    const QStringList titles = {u"Index of terms and notes"_qs, u"Reintroduce"_qs, u"The Intro"_qs,
                                u"Introduction"_qs, u"Other intro"_qs, u"Nothing"_qs};
    const QStringList ranked = FuzzyMatch::ranked(titles, u"intro", [](const QString &title) { return title; });
    EXPECT_EQ(ranked, (QStringList{u"Introduction"_qs, u"The Intro"_qs, u"Other intro"_qs, u"Reintroduce"_qs,
                                   u"Index of terms and notes"_qs}));
}

TEST(FuzzyMatchTest, MarksThePlacesThatMatched)
{
    using Marks = QList<std::pair<qsizetype, qsizetype>>;
    EXPECT_EQ(FuzzyMatch::marks(u"duct", u"Introduction"), (Marks{{5, 4}}));
    EXPECT_EQ(FuzzyMatch::marks(u"ch 2", u"Chapter 2"), (Marks{{0, 1}, {1, 1}, {8, 1}}));
    EXPECT_EQ(FuzzyMatch::marks(u"cxz", u"cab"), (Marks{{0, 1}})); // stops at the first miss
    EXPECT_EQ(FuzzyMatch::marks(u"\u00E9", u"Cafe\u0301"), (Marks{{3, 2}}));
    EXPECT_TRUE(FuzzyMatch::marks(u"  ", u"Anything").isEmpty());
}
