#include "VeltoCore/foundation/Regex.h"

#include <gtest/gtest.h>

#include <thread>

using velto::Regex;
using velto::TextRange;

TEST(Regex, WordCharactersIncludeCombiningMarks)
{
    // "@mu\u0308ller": a decomposed umlaut must stay inside the word.
    static const Regex citation(QStringLiteral("@(\\w+)"));
    const QString text = QStringLiteral("see @mu\u0308ller and @Devan\u093E\u0917\u0930\u0940");
    const auto matches = citation.allMatches(text);
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].captured(1), QStringLiteral("mu\u0308ller"));
    EXPECT_EQ(matches[1].captured(1), QStringLiteral("Devan\u093E\u0917\u0930\u0940"));
}

TEST(Regex, DollarTemplates)
{
    const Regex swap(QStringLiteral("(\\w+)-(\\w+)"));
    EXPECT_EQ(swap.replace(QStringLiteral("a-b c-d"), QStringLiteral("$2+$1")), QStringLiteral("b+a d+c"));
    EXPECT_EQ(swap.replace(QStringLiteral("a-b"), QStringLiteral("\\$1 costs $0")), QStringLiteral("$1 costs a-b"));
    // "$12" means group 1 followed by "2" when there is no group 12.
    EXPECT_EQ(swap.replace(QStringLiteral("a-b"), QStringLiteral("$12")), QStringLiteral("a2"));
    const Regex named(QStringLiteral("(?<first>\\w+) (?<second>\\w+)"));
    EXPECT_EQ(named.replace(QStringLiteral("hello world"), QStringLiteral("${second} ${first}")),
              QStringLiteral("world hello"));
    // A group that did not take part inserts nothing; a lone "$" is literal.
    const Regex optional(QStringLiteral("a(b)?"));
    EXPECT_EQ(optional.replace(QStringLiteral("a"), QStringLiteral("[$1]$")), QStringLiteral("[]$"));
}

TEST(Regex, LineAnchorsUnderstandCrLf)
{
    const Regex lineEnd(QStringLiteral("x$"), Regex::AnchorsMatchLines);
    EXPECT_EQ(lineEnd.countMatches(QStringLiteral("ax\r\nbx\r\ncx")), 3);
    const Regex start(QStringLiteral("^- (.*)$"), Regex::AnchorsMatchLines);
    const auto items = start.allMatches(QStringLiteral("- one\r\n- two\r\n"));
    ASSERT_EQ(items.size(), 2);
    // "." never eats the CR of a CR LF line ending.
    EXPECT_EQ(items[0].captured(1), QStringLiteral("one"));
    EXPECT_EQ(items[1].captured(1), QStringLiteral("two"));
}

TEST(Regex, OptionsNamedGroupsAndRegions)
{
    EXPECT_TRUE(Regex(QStringLiteral("hello"), Regex::CaseInsensitive).contains(QStringLiteral("HeLLo")));
    EXPECT_FALSE(Regex(QStringLiteral("a.b")).contains(QStringLiteral("a\nb")));
    EXPECT_TRUE(Regex(QStringLiteral("a.b"), Regex::DotMatchesLineSeparators).contains(QStringLiteral("a\nb")));

    const Regex key(QStringLiteral("(?<key>[a-z]+):(?<value>\\d+)?"));
    const auto match = key.firstMatch(QStringLiteral("  year:"));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->captured(u"key"), QStringLiteral("year"));
    EXPECT_FALSE(match->hasGroup(u"value"));
    EXPECT_EQ(match->range(u"key"), TextRange(2, 4));
    EXPECT_TRUE(match->range(u"missing").isAbsent());

    // Searching a region: anchors and matches stay inside it.
    const Regex word(QStringLiteral("^\\w+"));
    const auto inRegion = word.firstMatch(QStringLiteral("abc def"), 0, TextRange(4, 3));
    ASSERT_TRUE(inRegion);
    EXPECT_EQ(inRegion->range(), TextRange(4, 3));
    // Starting later is not a new start of text: "^" still means position 0.
    EXPECT_FALSE(word.firstMatch(QStringLiteral("abc def"), 1));
    EXPECT_EQ(Regex(QStringLiteral("\\w+")).firstMatch(QStringLiteral("abc def"), 1)->range(), TextRange(1, 2));
}

TEST(Regex, InvalidPatternsAndEscaping)
{
    const Regex broken(QStringLiteral("(unclosed"));
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.errorString().isEmpty());
    EXPECT_FALSE(broken.contains(QStringLiteral("unclosed")));
    EXPECT_EQ(broken.replace(QStringLiteral("x"), QStringLiteral("y")), QStringLiteral("x"));

    const QString literal = QStringLiteral("a.b*(c)[d]{1}$^|\\e");
    const Regex exact(Regex::escapedPattern(literal));
    ASSERT_TRUE(exact.isValid());
    EXPECT_TRUE(exact.matchesEntirely(literal));
    EXPECT_EQ(Regex(QStringLiteral("x")).replace(QStringLiteral("x"), Regex::escapedTemplate(QStringLiteral("$1\\"))),
              QStringLiteral("$1\\"));
}

TEST(Regex, EmptyMatchesAdvance)
{
    const Regex empty(QStringLiteral("b*"));
    EXPECT_EQ(empty.replace(QStringLiteral("abc"), QStringLiteral("-")), QStringLiteral("-a--c-"));
}

// A thread searches with the matchers of the patterns it used last: every
// search, whatever was searched before with the same pattern or with more
// patterns than are kept, on texts since gone, over regions and from later
// starts, finds what a pattern compiled afresh finds, on two threads at once.
TEST(Regex, SearchesAfterOtherSearchesFindWhatAFreshPatternFinds)
{
    const QStringList sources{QStringLiteral("^\\w+"), QStringLiteral("(a+)(b)?"), QStringLiteral("\\bx\\w*$"),
                              QStringLiteral("(?<=\\s)\\d+"), QStringLiteral("[.!?]\\s")};
    QList<Regex> shared;
    for (int copy = 0; copy < 12; ++copy) // 60 patterns: more than a thread keeps
        for (const QString &source : sources)
            shared.append(Regex(source, Regex::AnchorsMatchLines));
    const auto describe = [](const QList<velto::RegexMatch> &matches) {
        QStringList out;
        for (const velto::RegexMatch &m : matches)
            out.append(QStringLiteral("%1+%2:%3").arg(m.start()).arg(m.range().length).arg(m.captured(0)));
        return out.join(u' ');
    };
    const auto sweep = [&](int seed) {
        int failures = 0;
        for (int round = 0; round < 40; ++round) {
            // Each round's text is made anew, and gone after the round.
            const QString text = QStringLiteral("aab xa 12 b. next %1 aaa\nx%2 line! 7 ab").arg(round).arg(seed);
            for (qsizetype i = 0; i < shared.size(); ++i) {
                const qsizetype at = (i * 7 + round + seed) % shared.size();
                const Regex fresh(shared.at(at).pattern(), Regex::AnchorsMatchLines);
                const TextRange region(round % 5, text.size() - round % 5 - (round % 3));
                if (describe(shared.at(at).allMatches(text, region)) != describe(fresh.allMatches(text, region)))
                    ++failures;
                const auto first = shared.at(at).firstMatch(text, round % 9);
                const auto expected = fresh.firstMatch(text, round % 9);
                if (first.has_value() != expected.has_value() || (first && first->range() != expected->range()))
                    ++failures;
                if (shared.at(at).matchesEntirely(text) != fresh.matchesEntirely(text))
                    ++failures;
            }
        }
        return failures;
    };
    int other = -1;
    std::thread worker([&] { other = sweep(2); });
    EXPECT_EQ(sweep(1), 0);
    worker.join();
    EXPECT_EQ(other, 0);
}
