#include "VeltoCore/text/review/TrackedDiff.h"

#include <gtest/gtest.h>

namespace TD = velto::TrackedDiff;

TEST(TrackedDiff, WordMarkup)
{
    EXPECT_EQ(TD::trackedMarkup("a b", "a c"), "a {~~b~>c~~}");
    EXPECT_EQ(TD::trackedMarkup("a b", "a b c"), "a b{++ c++}");
    EXPECT_EQ(TD::trackedMarkup("one two three four", "one two THREE four"), "one two {~~three~>THREE~~} four");
    EXPECT_EQ(TD::trackedMarkup("same", "same"), "same");
    EXPECT_EQ(TD::trackedMarkup("keep this gone", "keep gone"), "keep {--this --}gone");
    EXPECT_EQ(TD::tokens("a  b\n"), (QStringList{"a", "  ", "b", "\n"}));
    // A line break both texts keep stays outside the change beside it.
    EXPECT_EQ(TD::tokens("a \n\n b"), (QStringList{"a", " ", "\n", "\n", " ", "b"}));
    EXPECT_EQ(TD::trackedMarkup("be.\n", "be.\n END"), "be.\n{++ END++}");
    EXPECT_EQ(TD::trackedMarkup("one\n\ntwo", "one\n\n two"), "one\n\n{++ ++}two");
}

TEST(TrackedDiff, LargeMiddlesBecomeOneSubstitution)
{
    auto words = [](int count, const QString &w) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(w + QString::number(i));
        return list.join(QLatin1Char(' '));
    };
    // 501 x 500 differing middle tokens: over the table bound, one substitution.
    const QString old501 = words(251, "a");
    const QString new500 = words(250, "b") + "\t";
    EXPECT_EQ(TD::trackedMarkup(old501, new500), "{~~" + old501 + "~>" + new500 + "~~}");
    // 500 x 500: a token-level result that keeps the shared spaces.
    const QString old500 = words(250, "a") + "\n";
    EXPECT_GT(TD::trackedMarkup(old500, new500).count("{~~"), 1);
}

TEST(TrackedDiff, Similarity)
{
    EXPECT_TRUE(TD::looksLikeSameParagraph("abcdefghij", "abcXXXXXXX"));
    EXPECT_FALSE(TD::looksLikeSameParagraph("abcdefghij", "abXXXXXXXX"));
    EXPECT_TRUE(TD::looksLikeSameParagraph("", "anything"));
}

TEST(TrackedDiff, Materialize)
{
    EXPECT_EQ(TD::materialize("The cat sat.\n", "The dog sat.\n", "ann"), QStringLiteral("The {~~cat~>dog~~}{>>@ann<<} sat.\n"));
    EXPECT_FALSE(TD::materialize("same text", "same text", "ann").has_value());
    // Accepted text unchanged: no suggestion.
    // Already written as the same tracked change: nothing to add.
    EXPECT_FALSE(TD::materialize("The cat sat.", "The {++big ++}cat sat.", "ann").has_value());
    // A passage of nine or more characters moved elsewhere.
    EXPECT_FALSE(TD::materialize("alpha beta gamma-delta-epsilon zeta", "alpha gamma-delta-epsilon beta zeta gamma-delta-epsilon", "ann").has_value());
    EXPECT_FALSE(TD::materialize("completely different", "nothing alike at all here", "ann").has_value());
}

TEST(TrackedDiff, SplitAndColours)
{
    EXPECT_TRUE(TD::looksLikeSplit("First part. Second part.\n", "First part. ", "Second"));
    EXPECT_FALSE(TD::looksLikeSplit("First part.", "First part.", ""));
    EXPECT_EQ(TD::authorColorHex(""), "#3B82F6");
    EXPECT_EQ(TD::authorColorHex("ann"), TD::authorColorHex("ann"));
    // 'a' + 'n' + 'n' = 97 + 110 + 110 = 317; 317 & 7 = 5.
    EXPECT_EQ(TD::authorColorHex("ann"), "#EC4899");
}
