/*
 * Checks the stored library of rewrite prompts, the wording of the system prompts, the capping of
 * text sent along with a prompt, and the parsing of critique replies. The library lives under one
 * preferences key that stays absent until the first real change, and the built-in list is served
 * until then. The other tests call functions that work on their arguments alone: sections go in
 * and a capped excerpt comes out, or a reply is matched against its section and the items whose
 * quotes occur there are kept.
 */
#include "app/model/core/Preferences.h"
#include "app/model/prompts/RewritePrompts.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;

TEST(RewritePrompts, LibraryStartsBuiltInAndIsStoredOnceChanged)
{
    Preferences prefs{QString()};
    EXPECT_EQ(RewritePrompts::load(prefs).size(), 5);
    EXPECT_FALSE(prefs.contains("aiRewritePrompts"));
    EXPECT_FALSE(RewritePrompts::add(prefs, "fix grammar and punctuation only."));
    EXPECT_FALSE(RewritePrompts::add(prefs, "   "));
    // Refused additions must leave the key absent, or the built-in list would be frozen into the
    // preferences.
    EXPECT_FALSE(prefs.contains("aiRewritePrompts"));
    EXPECT_TRUE(RewritePrompts::add(prefs, "  Cut the jargon.\n"));
    const QStringList six = RewritePrompts::load(prefs);
    ASSERT_EQ(six.size(), 6);
    EXPECT_EQ(six.last(), "Cut the jargon.");

    // Six prompts have indices 0 to 5, so 7 is out of range and is ignored, as is blank text at a
    // valid index.
    RewritePrompts::edit(prefs, "Other", 7);
    RewritePrompts::edit(prefs, "   ", 0);
    EXPECT_EQ(RewritePrompts::load(prefs), six);
    RewritePrompts::edit(prefs, " Shorter. ", 0);
    EXPECT_EQ(RewritePrompts::load(prefs).first(), "Shorter.");

    RewritePrompts::remove(prefs, {0, 1, 2, 3, 4, 5});
    // A stored empty list is respected; the built-in prompts do not return once the user has
    // removed them.
    EXPECT_TRUE(RewritePrompts::load(prefs).isEmpty());

    // One entry that is not a string makes the whole stored list unusable, and the valid "two" is
    // not rescued.
    prefs.setValue("aiRewritePrompts", QJsonArray{1, "two"});
    EXPECT_EQ(RewritePrompts::load(prefs), RewritePrompts::builtIn());
}

TEST(AISystemPrompt, TextsJoinExactly)
{
    const QString rewrite = aiSystemPrompt({AIPromptKind::Kind::Rewrite, QString()});
    EXPECT_TRUE(rewrite.contains("you. \nReturn ONLY"));
    EXPECT_TRUE(rewrite.startsWith("You are assisting a working scholar"));
    EXPECT_TRUE(rewrite.contains("untouched.\n\nTask: rewrite"));
    EXPECT_FALSE(rewrite.endsWith('\n'));
    const QString abstract = aiSystemPrompt({AIPromptKind::Kind::Abstract, {}});
    EXPECT_TRUE(abstract.contains(QString::fromUtf8("150\u2013250 words")));
    const QString critique = aiSystemPrompt({AIPromptKind::Kind::Critique, {}});
    EXPECT_TRUE(critique.contains(QString::fromUtf8("argument.\n\nReturn a Markdown list")));
    EXPECT_TRUE(critique.endsWith("specific passage."));
    EXPECT_EQ(aiSystemPrompt({AIPromptKind::Kind::Ask, "ignored"}).count("ignored"), 0);
}

TEST(PromptExcerpt, CapsAtFortyThousandCharacters)
{
    // The 8 covers what surrounds the body: two line breaks, "## T" and two more line breaks. A
    // section thus takes up exactly chunk characters.
    const auto section = [&](qsizetype chunk) { return std::pair<QString, QString>{"T", QString(chunk - 8, u'x')}; };
    const PromptExcerpt cut = trimmedPromptExcerpt({section(15000), section(20000), section(10000)});
    EXPECT_TRUE(cut.truncated);
    // The first two sections use 35000, so the third is cut to the remaining 5000.
    EXPECT_EQ(cut.text.size(), 40000 - 2); // leading line breaks trimmed
    const PromptExcerpt left = trimmedPromptExcerpt({section(39850), section(500)});
    EXPECT_TRUE(left.truncated);
    // Here 150 characters are left, too few for a useful piece, so the second section is dropped
    // entirely.
    EXPECT_EQ(left.text.size(), 39850 - 2);
    const PromptExcerpt whole = trimmedPromptExcerpt({section(100)});
    EXPECT_FALSE(whole.truncated);
    EXPECT_TRUE(whole.text.startsWith("## T"));
}

TEST(CritiqueReply, ItemsMustQuoteTheSection)
{
    const QString section = "We measured the effect twice. It was large.";
    // Lines one, two and six give items. The others fail for lack of a list marker, a quote that
    // is not in the section, and an empty remark.
    const QString reply = QString::fromUtf8(
        "1. \"measured the effect twice\" \u2014 Two runs are too few.\n"
        "- \u201cIt was large\u201d \u2014 curly quotes\n"
        "Note \"It was large\" \u2014 starts with a letter\n"
        "* \"not in the text\" \u2014 invented\n"
        "* \"It was large\" \u2014 \n"
        "  * \"It was large\":  How large?  ");
    const QList<CritiqueItem> items = parseCritiqueItems(reply, section);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], (CritiqueItem{"measured the effect twice", "Two runs are too few."}));
    EXPECT_EQ(items[1], (CritiqueItem{"It was large", "curly quotes"}));
    EXPECT_EQ(items[2], (CritiqueItem{"It was large", "How large?"}));
}

TEST(CritiqueReply, TypographicAndStraightQuotesMatchEitherWay)
{
    // The text's own quotes and apostrophes may be typographic while the
    // reply's are straight, and the other way round; a quote may hold quotes.
    const QString section = QString::fromUtf8("She called it \u201cthe best case\u201d. It doesn't hold.");
    const QString reply = QString::fromUtf8("- \u201cShe called it \u201cthe best case\u201d\u201d \u2014 Whose words?\n"
                                            "- \"It doesn\u2019t hold\" \u2014 Why not?\n"
                                            "- \"called it \"the best case\"\" \u2014 Again.");
    const QList<CritiqueItem> items = parseCritiqueItems(reply, section);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].quote, QString::fromUtf8("She called it \u201cthe best case\u201d"));
    EXPECT_EQ(items[1].quote, QString::fromUtf8("It doesn\u2019t hold"));
    // The search treats both apostrophe forms as equal but returns a position in the section's own
    // text.
    EXPECT_EQ(findQuotedPassage(section, items[1].quote), section.indexOf(u"It doesn"));
    EXPECT_EQ(items[2].quote, QStringLiteral("called it \"the best case\""));
    EXPECT_EQ(findQuotedPassage(section, u"not here"_qs), -1);
}
