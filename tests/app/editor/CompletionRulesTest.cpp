#include "app/editor/assist/CompletionRules.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::CompletionRules;

namespace {

Sources projectSources()
{
    Sources s;
    s.citationKeys = {"smith2020", "Adams1999", "jones-smith", "doe2001", "zed"};
    s.bibSummaries = {{"doe2001", "Doe, Blacksmith tales (2001)"}, {"zed", QString(73, u'z')}, {"Adams1999", QString(72, u'a')}};
    s.crossrefKeys = {"fig:smithy", "tbl:a", "sec:intro"};
    s.tagNames = {"draft", "Done", "idea"};
    s.wikiTitles = {"Chapter One", "The Smith", "smithy notes", "Other"};
    return s;
}

QStringList listFor(const QString &text, const Sources &sources)
{
    const auto range = completionRange(text, text.size());
    if (!range)
        return {QStringLiteral("<no range>")};
    const auto found = entries(text, *range, sources);
    return found ? found->entries : QStringList{QStringLiteral("<platform>")};
}

} // namespace

TEST(CompletionRulesTest, RangesEndAtTheCaret)
{
    struct Case {
        QString text;
        std::optional<TextRange> range;
    };
    const Case cases[] = {
        {"see @smi", TextRange(4, 4)},
        {"mail@smi", TextRange(4, 4)},        // "@" after letters still starts a key
        {"x @", TextRange(2, 1)},
        {"#dr", TextRange(0, 3)},
        {"[[Chap", TextRange(2, 4)},
        {"[[Part/Chap", TextRange(7, 4)},     // after the last "/"
        {"[Chap", std::nullopt},              // one bracket is no wiki link
        {"[[a]b", std::nullopt},
        {"[[a\nb", std::nullopt},
        {"[[" + QString(200, u'x'), std::nullopt}, // more than 200 units back
        {"[[" + QString(199, u'x'), TextRange(2, 199)},
        {"@a\U0001F600", std::nullopt},       // a surrogate pair before the caret
        {"plain", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto range = completionRange(c.text, c.text.size());
        EXPECT_EQ(range.has_value(), c.range.has_value()) << c.text.toStdString();
        if (range && c.range) {
            EXPECT_EQ(*range, *c.range) << c.text.toStdString();
        }
    }
}

TEST(CompletionRulesTest, EntriesAreRankedAndInsertOnlyTheKey)
{
    const Sources s = projectSources();
    // Every key in code-point order (upper case first) with summaries, then every label.
    EXPECT_EQ(listFor("@", s),
              (QStringList{"@Adams1999 — " + QString(72, u'a'), "@doe2001 — Doe, Blacksmith tales (2001)", "@jones-smith",
                           "@smith2020", "@zed — " + QString(71, u'z') + QChar(0x2026), "@fig:smithy", "@sec:intro",
                           "@tbl:a"}));
    // Keys starting with the query, then containing it, then by summary; labels by prefix only.
    EXPECT_EQ(listFor("@smith", s),
              (QStringList{"@smith2020", "@jones-smith", "@doe2001 — Doe, Blacksmith tales (2001)"}));
    EXPECT_EQ(listFor("#d", s), (QStringList{"#Done", "#draft"}));
    EXPECT_EQ(listFor("#idea", s), QStringList{}); // the tag typed in full is no completion of itself
    EXPECT_EQ(listFor("[[smith", s), (QStringList{"smithy notes", "The Smith"}));
    Sources typst = s;
    typst.isTypstOrLua = true;
    EXPECT_EQ(listFor("#d", typst), QStringList{"<platform>"});

    EXPECT_EQ(insertedText("@doe2001 — Doe, Blacksmith tales (2001)"), QStringLiteral("@doe2001"));
    EXPECT_EQ(insertedText("#Done"), QStringLiteral("#Done"));
}

TEST(CompletionRulesTest, AutomaticOpeningAndReturnCompletion)
{
    const Sources s = projectSources();
    EXPECT_TRUE(opensAutomatically("@", 1, s));
    EXPECT_FALSE(opensAutomatically("#", 1, s));   // a lone "#" may start a heading
    EXPECT_TRUE(opensAutomatically("#d", 2, s));
    EXPECT_TRUE(opensAutomatically("[[", 2, s));
    EXPECT_FALSE(opensAutomatically("@", 1, Sources{}));
    // Every word that may open the list is known without the lists, and
    // plain prose asks for none of them.
    for (const auto &[text, caret] : {std::pair{"@", 1}, {"#d", 2}, {"[[", 2}, {"see @smi", 8}})
        EXPECT_TRUE(mayComplete(QString::fromLatin1(text), caret)) << text;
    for (const auto &[text, caret] : {std::pair{"The tide", 8}, {"", 0}, {"a @b c", 6}})
        EXPECT_FALSE(mayComplete(QString::fromLatin1(text), caret)) << text;

    const auto best = bestCitation("see @smi", 8, s);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->first, TextRange(4, 4));
    EXPECT_EQ(best->second, QStringLiteral("@smith2020"));
    EXPECT_FALSE(bestCitation("see @SMITH2020", 14, s)); // already spelled out
    EXPECT_FALSE(bestCitation("see @", 5, s));
    EXPECT_FALSE(bestCitation("see @qqq", 8, s));
}
