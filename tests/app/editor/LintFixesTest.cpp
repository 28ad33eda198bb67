/*
 * Checks the lint fixes as a function from one text to another, then how their options are read
 * from the preferences. Some fixes run without being asked for, such as heading blanks, doubled
 * spaces and surplus empty lines. List markers, the heading ladder, wrapping and plain quotes run
 * only when an option turns them on.
 */
#include "app/editor/lint/LintFixes.h"
#include "app/model/core/Preferences.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::LintFixes;

namespace {

// The defaults describe a whole Markdown document with no optional fix on, so a row names only
// what differs.
struct Case {
    QString input;
    QString expected;
    Options options = {};
    bool wholeDocument = true;
    bool isTypst = false;
};

// The values are passed on by position, so their order has to match that of `Options`. Swapped
// flags would still compile.
Options with(bool listMarkers, bool ladder, std::optional<int> wrap, bool quotes)
{
    return {listMarkers, ladder, wrap, quotes};
}

} // namespace

TEST(LintFixesTest, EachFixChangesOnlyWhatItNames)
{
    // The ladder closes jumps between levels but doesn't force the first heading to level 1: 1, 3,
    // 4 become 1, 2, 3, while 3, 4 stay. With wrapping at 21, "aaa bbb ccc ddd eee" takes 19
    // characters and " fff" would make 23, so "fff" moves down and joins "ggg". A hard break, list
    // items, quotes and an image line aren't joined with their neighbours.
    const Case cases[] = {
        {"##Title\n", "## Title\n"},
        {"####### x\n", "####### x\n"},
        {"#tag\n", "# tag\n"},
        {"a  b   c\n", "a b c\n"},
        {"a  b `x  y` c\n", "a b `x  y` c\n"},
        {"line  \nnext\n", "line  \nnext\n"},          // a hard break stays
        {"line   \nnext\n", "line\nnext\n"},           // three spaces are no hard break
        {"line \t\nnext\n", "line\nnext\n"},
        {"\n\ntext\n\n\n  \n", "text\n"},
        {"a\n\n\n\nb\n", "a\n\nb\n"},
        {"```\n##x  y\n\n\n```\n", "```\n##x  y\n\n\n```\n"},          // fenced code untouched
        {"---\ntitle:  x\n\n\n---\n##y\n", "---\ntitle:  x\n\n\n---\n## y\n"}, // front matter untouched
        {"|a  |b|   \n", "|a  |b|\n"},                                    // table rows only lose trailing blanks
        {"    code  x  \n", "    code  x\n"},
        {"  * item\n+ item\n*em*\n1. n\n", "  * item\n+ item\n*em*\n1. n\n"},  // markers only on request
        {"  * item\n+ item\n*em*\n1. n\n", "  - item\n- item\n*em*\n1. n\n", with(true, false, {}, false)},
        {"# A\n### B\n#### C\n", "# A\n## B\n### C\n", with(false, true, {}, false)},
        {"### A\n#### B\n", "### A\n#### B\n", with(false, true, {}, false)},
        {"# A\n### B", "# A\n### B", with(false, true, {}, false), false}, // a selection keeps its levels
        {"“It’s” … `‘x’`\n", "\"It's\" ... `‘x’`\n", with(false, false, {}, true)},
        {"“It’s”\n", "“It’s”\n", with(false, false, {}, true), true, true}, // Typst keeps its quotes
        {"aaa bbb ccc ddd eee fff\nggg\n", "aaa bbb ccc ddd eee\nfff ggg\n", with(false, false, 21, false)},
        {"aaa bbb ccc  \nddd\n", "aaa bbb ccc  \nddd\n", with(false, false, 21, false)},
        {"- a\n- b\n> q\n1) x\n![i](p)\n", "- a\n- b\n> q\n1) x\n![i](p)\n", with(false, false, 21, false)},
        {"#x  y\n", "#x y\n", {}, true, true}, // Typst: no heading fix, inner spaces still
    };
    for (const Case &c : cases)
        EXPECT_EQ(lintMarkdown(c.input, c.isTypst, c.wholeDocument, c.options), c.expected) << c.input.toStdString();
}

TEST(LintFixesTest, OptionsComeFromThePreferences)
{
    // The braces matter: with `QString()` this line would declare a function instead of an object.
    Preferences prefs(QString{});
    EXPECT_FALSE(optionsFromPreferences(prefs).wrapWidth);
    prefs.setBool(QString::fromLatin1(wrapParagraphsKey), true);
    prefs.setInteger(QString::fromLatin1(lineLengthLimitKey), 20);
    // A limit of 20 is not used as the width, yet 68 is no lower bound either, because the 40 set
    // next is taken as it is.
    EXPECT_EQ(optionsFromPreferences(prefs).wrapWidth, 68);
    prefs.setInteger(QString::fromLatin1(lineLengthLimitKey), 40);
    EXPECT_EQ(optionsFromPreferences(prefs).wrapWidth, 40);
}
