#include <gtest/gtest.h>

#include "app/model/review/ImportSummary.h"
#include "app/model/review/MarkdownSections.h"

namespace velto {
namespace {

using namespace MarkdownSections;

TEST(MarkdownSectionsTest, HeadingLevelsAndTitlesTable)
{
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
        EXPECT_EQ(headingLevel(line).value_or(0), c.level) << c.line;
        if (c.level > 0) {
            EXPECT_EQ(headingTitle(line), QString::fromUtf8(c.title)) << c.line;
        }
    }
}

TEST(MarkdownSectionsTest, SplittingKeepsFencesAndNestsByLevel)
{
    const QString text = QStringLiteral("Intro\n\n# A\n\na\n```\n# not a heading\n~~~\n## B\n### C\n\nc\n\n## D\n# E\n");
    const Split flat = split(text, 2, false);
    EXPECT_EQ(flat.preamble, QStringLiteral("Intro\n"));
    QStringList titles;
    for (const Section &s : flat.sections)
        titles << s.title;
    // The tilde line closes the backtick fence, so "## B" is a heading again.
    EXPECT_EQ(titles, (QStringList{"A", "B", "D", "E"}));
    EXPECT_EQ(flat.sections[0].body, QStringLiteral("a\n```\n# not a heading\n~~~"));
    EXPECT_EQ(flat.sections[1].body, QStringLiteral("### C\n\nc"));

    const Split nested = split(QStringLiteral("# A\n## B\n### C\n## D\n# E"), 9, true);
    ASSERT_EQ(nested.sections.size(), 2);
    EXPECT_EQ(nested.sections[0].children.size(), 2);
    EXPECT_EQ(nested.sections[0].children[0].children.value(0).title, QStringLiteral("C"));
    EXPECT_EQ(nested.sections[1].title, QStringLiteral("E"));
    EXPECT_TRUE(split(QStringLiteral("### \nx"), 3, false).sections.value(0).title == QStringLiteral("Untitled"));

    for (const int level : {0, 3}) {
        const Split whole = split(QStringLiteral("no heading\nhere"), level, false);
        EXPECT_EQ(whole.preamble, QStringLiteral("no heading\nhere"));
        EXPECT_TRUE(whole.sections.isEmpty());
    }
}

TEST(ImportSummaryTest, EntriesForCommentsAndChanges)
{
    const WordReview::Comment comment{QStringLiteral("Ann"), std::nullopt, QString(), QString(), {}, QString()};
    EXPECT_EQ(ImportSummary::commentEntry(comment, QStringLiteral("Ch 1"), QStringLiteral("gone")),
              QStringLiteral("**Comment** by Ann \u2014 in \u201CCh 1\u201D\n"
                             "    - **Placed after:** \u201C\u2026\u201D\n"
                             "    - **Comment:** *(nothing)*\n"
                             "    - **Why:** gone"));
    const WordReview::Change deletion{QStringLiteral("Bo"), std::nullopt, QStringLiteral("old\ntext"), QString(),
                                      QStringLiteral("before"), QString()};
    EXPECT_EQ(ImportSummary::changeEntry(deletion, std::nullopt, QStringLiteral("why")),
              QStringLiteral("**Deletion** by Bo\n    - **After:** \u201C\u2026before\u201D\n"
                             "    - **Was:** \u201Cold text\u201D\n    - **Why:** why"));
    const WordReview::Change insertion{QStringLiteral("<i>Eve</i>"), std::nullopt, QString(), QStringLiteral("new"),
                                       QString(), QString()};
    const QString entry = ImportSummary::changeEntry(insertion, std::nullopt, QStringLiteral("r"));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("**Insertion** by \\<i\\>Eve\\</i\\>\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("**Proposed:** \u201Cnew\u201D")));
    EXPECT_FALSE(entry.contains(QStringLiteral("**Was:**")));
}

} // namespace
} // namespace velto
