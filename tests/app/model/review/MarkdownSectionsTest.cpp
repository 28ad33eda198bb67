/*
 * Pins down how Markdown is cut into titled sections and how the entries of an import summary are
 * worded. Splitting recognises heading lines, marked with hashes or underlined, and yields a
 * preamble and sections down to a given level, either as a flat list or nested by level. Bodies
 * keep their text to the character apart from blank lines at their edges. The summary functions
 * turn one review comment or change into a Markdown entry. There is no fixture or shared state, so
 * each test stands alone.
 */
#include <gtest/gtest.h>

#include "app/model/review/ImportSummary.h"
#include "app/model/review/MarkdownSections.h"

namespace velto {
namespace {

using namespace MarkdownSections;

TEST(MarkdownSectionsTest, HeadingLevelsAndTitlesTable)
{
    // Up to three spaces may come before the hashes; four spaces or a tab make the line code.
    // After one to six hashes a space or the end of the line must follow, so "#hashtag" and seven
    // hashes are plain text. Closing hashes are cut from the title.
    struct Case {
        const char *line;
        int level; // 0: no heading
        const char *title;
    } cases[] = {
        {"# Title", 1, "Title"},   {"   ### Deep ###", 3, "Deep"}, {"    # code", 0, ""},
        {"#hashtag", 0, ""},       {"### ", 3, ""},                {"####### seven", 0, ""},
        {"\t# tab", 0, ""},        {"## C#", 2, "C"},              {"#", 1, ""},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // headingLevel gives no value for an ordinary line, and 0 stands for that in the table.
        // The title is compared only where there is a heading.
        EXPECT_EQ(headingLevel(line).value_or(0), c.level) << c.line;
        if (c.level > 0) {
            EXPECT_EQ(headingTitle(line), QString::fromUtf8(c.title)) << c.line;
        }
    }
}

TEST(MarkdownSectionsTest, SplittingKeepsFencesAndNestsByLevel)
{
    const QString text = QStringLiteral("Intro\n\n# A\n\na\n```\n# not a heading\n~~~\n## B\n### C\n\nc\n\n## D\n# E\n");
    // With a limit of 2, "### C" starts no section and stays in the body of B. Without nesting, B
    // is listed beside A instead of under it.
    const Split flat = split(text, 2, false);
    // The blank line before the heading is dropped, but the line end of "Intro" stays.
    EXPECT_EQ(flat.preamble, QStringLiteral("Intro\n"));
    QStringList titles;
    for (const Section &s : flat.sections)
        titles << s.title;
    // The tilde line closes the backtick fence, so "## B" is a heading again.
    EXPECT_EQ(titles, (QStringList{"A", "B", "D", "E"}));
    EXPECT_EQ(flat.sections[0].body, QStringLiteral("a\n```\n# not a heading\n~~~\n"));
    EXPECT_EQ(flat.sections[1].body, QStringLiteral("### C\n\nc\n"));

    // A limit of 9 is deeper than any heading, so all of them split. B and D become children of A,
    // C goes under B, and E, at A's level, starts a new top section.
    const Split nested = split(QStringLiteral("# A\n## B\n### C\n## D\n# E"), 9, true);
    ASSERT_EQ(nested.sections.size(), 2);
    EXPECT_EQ(nested.sections[0].children.size(), 2);
    EXPECT_EQ(nested.sections[0].children[0].children.value(0).title, QStringLiteral("C"));
    EXPECT_EQ(nested.sections[1].title, QStringLiteral("E"));
    EXPECT_TRUE(split(QStringLiteral("### \nx"), 3, false).sections.value(0).title == QStringLiteral("Untitled"));

    // Level 0 and level 3 agree here: text without headings is all preamble, and no final line
    // break is added to it.
    for (const int level : {0, 3}) {
        const Split whole = split(QStringLiteral("no heading\nhere"), level, false);
        EXPECT_EQ(whole.preamble, QStringLiteral("no heading\nhere"));
        EXPECT_TRUE(whole.sections.isEmpty());
    }
}

TEST(MarkdownSectionsTest, SectionsKeepTheirTextExactly)
{
    // Trailing blanks (a hard break), indentation, carriage returns and the
    // line break after the last line stay; only blank lines around go.
    const Split parts = split(QStringLiteral("  lead  \n\n# A\n\nline one  \n  indented\n\n\n# B\r\nb\r\n\r\n"
                                             "# C\nlast"),
                              1, false);
    // The indentation and the two trailing spaces of the first line survive; only the blank line
    // after it goes.
    EXPECT_EQ(parts.preamble, QStringLiteral("  lead  \n"));
    ASSERT_EQ(parts.sections.size(), 3);
    EXPECT_EQ(parts.sections[0].body, QStringLiteral("line one  \n  indented\n"));
    // The carriage return belongs to the line ending, so it is cut from the title, while the body
    // line keeps its own.
    EXPECT_EQ(parts.sections[1].title, QStringLiteral("B"));
    // The line after "b" holds only a carriage return and counts as blank, so it is dropped at the
    // edge.
    EXPECT_EQ(parts.sections[1].body, QStringLiteral("b\r\n"));
    EXPECT_EQ(parts.sections[2].body, QStringLiteral("last")); // the file had no final line break
    EXPECT_EQ(split(QStringLiteral("# A\nend\n"), 1, false).sections[0].body, QStringLiteral("end\n"));
}

TEST(MarkdownSectionsTest, SetextHeadingsSplitToo)
{
    const QString text = QStringLiteral("---\ntitle: Book\n---\nOpening\n\nPart One\n========\n\none\n\n"
                                        "Scene\n---\nscene text\n\n- item\n---\n\n***\n---\n\n"
                                        "Part Two\n  on two lines\n===\n```\nCode\n===\n```\n");
    // With a limit of 1 only the "=" underlines split. Scene is a level-2 heading and stays in the
    // body of Part One for now.
    const Split top = split(text, 1, true);
    EXPECT_EQ(top.preamble, QStringLiteral("---\ntitle: Book\n---\nOpening\n")); // front matter is no heading
    ASSERT_EQ(top.sections.size(), 2);
    EXPECT_EQ(top.sections[0].title, QStringLiteral("Part One"));
    // The whole paragraph above the underline is the title. Its lines are joined with one space
    // and the second line's indentation is dropped.
    EXPECT_EQ(top.sections[1].title, QStringLiteral("Part Two on two lines"));
    // "Code" over "===" stands inside a fence, so it is no heading and opens no third section.
    EXPECT_EQ(top.sections[1].body, QStringLiteral("```\nCode\n===\n```\n"));
    // "---" under a paragraph is a level-2 heading; after a list item or a
    // rule it is a rule.
    const Split two = split(text, 2, true);
    ASSERT_EQ(two.sections.size(), 2);
    ASSERT_EQ(two.sections[0].children.size(), 1);
    // Now that Scene splits off as a child, the body of Part One ends before it.
    EXPECT_EQ(two.sections[0].body, QStringLiteral("one\n"));
    EXPECT_EQ(two.sections[0].children[0].title, QStringLiteral("Scene"));
    EXPECT_EQ(two.sections[0].children[0].body, QStringLiteral("scene text\n\n- item\n---\n\n***\n---\n"));
    // One character is enough for an underline, and spaces around it or a carriage return after it
    // do no harm. Gaps between the characters, other characters or an indent of four spaces rule
    // it out.
    for (const char *line : {"===", "  ---  ", "-", "=\r"})
        EXPECT_TRUE(setextUnderlineLevel(QString::fromUtf8(line))) << line;
    for (const char *line : {"- - -", "==x", "    ===", ""})
        EXPECT_FALSE(setextUnderlineLevel(QString::fromUtf8(line))) << line;
}

TEST(ImportSummaryTest, EntriesForCommentsAndChanges)
{
    // A comment on no passage (a thread the Word file holds on none) has
    // nothing it was placed after; one placed after some text says which.
    const WordReview::Comment comment{QStringLiteral("Ann"), std::nullopt, QString(), QString(), {}, QString()};
    // Parts without a value leave no trace: no date is printed, and there is no "Placed after"
    // line. An empty comment text is the exception and is written as *(nothing)*.
    EXPECT_EQ(ImportSummary::commentEntry(comment, QStringLiteral("Ch 1"), QStringLiteral("gone")),
              QStringLiteral("**Comment** by Ann \u2014 in \u201CCh 1\u201D\n"
                             "    - **Comment:** *(nothing)*\n"
                             "    - **Why:** gone"));
    const WordReview::Comment placed{QStringLiteral("Ann"), std::nullopt, QString(), QString(), {},
                                     QStringLiteral("the harbour")};
    EXPECT_EQ(ImportSummary::commentEntry(placed, QStringLiteral("Ch 1"), QStringLiteral("gone")),
              QStringLiteral("**Comment** by Ann \u2014 in \u201CCh 1\u201D\n"
                             "    - **Placed after:** \u201C\u2026the harbour\u201D\n"
                             "    - **Comment:** *(nothing)*\n"
                             "    - **Why:** gone"));
    const WordReview::Change deletion{QStringLiteral("Bo"), std::nullopt, QStringLiteral("old\ntext"), QString(),
                                      QStringLiteral("before"), QString()};
    // An old text without a new one makes the change a deletion. The line break in "old\ntext"
    // becomes a space, which keeps the list entry on one line, and without a chapter the "in" part
    // is left out.
    EXPECT_EQ(ImportSummary::changeEntry(deletion, std::nullopt, QStringLiteral("why")),
              QStringLiteral("**Deletion** by Bo\n    - **After:** \u201C\u2026before\u201D\n"
                             "    - **Was:** \u201Cold text\u201D\n    - **Why:** why"));
    const WordReview::Change insertion{QStringLiteral("<i>Eve</i>"), std::nullopt, QString(), QStringLiteral("new"),
                                       QString(), QString()};
    const QString entry = ImportSummary::changeEntry(insertion, std::nullopt, QStringLiteral("r"));
    // Names come from the imported file, so angle brackets are escaped; otherwise Markdown would
    // take them for HTML tags.
    EXPECT_TRUE(entry.startsWith(QStringLiteral("**Insertion** by \\<i\\>Eve\\</i\\>\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("**Proposed:** \u201Cnew\u201D")));
    EXPECT_FALSE(entry.contains(QStringLiteral("**Was:**")));
}

} // namespace
} // namespace velto
