/*
 * Checks how pandocFriendly rewrites author maps into plain strings with superscript marks and
 * takes out the affiliation entries those marks replace. The flag decides whether affiliation and
 * contact lines come back as titleLines or are folded into the author list. latexTitleBlock and
 * typstTitleBlock then turn such lines into raw blocks, and authorMarks supplies the marks behind
 * a name.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

namespace {

// U2 is shared by both authors, no author uses the id x, and the comment sits between two entries
// that get rewritten or removed.
const QString twoAuthors = QStringLiteral(
    "title: Paper\n"
    "author:\n"
    "  - name: First\n    corresponding: true\n    email: E\n    affiliations:\n      - U1\n      - U2\n"
    "  - name: Second\n    affiliation: U2\n"
    "# after authors\n"
    "affiliations:\n  - id: x\n    name: Unused\n"
    "institution: Kept\n");

} // namespace

TEST(FrontMatterPandoc, WorkedExampleWithSeparateTitleLines)
{
    const auto result = FM::pandocFriendly(twoAuthors, true, std::nullopt);
    // First lists U1 and U2 and is the contact, giving 1,2 and a star; Second has just 2. The star
    // is escaped so that Markdown does not read it as emphasis. The affiliations entry goes, while
    // the comment and institution stay.
    EXPECT_EQ(result.yaml, QStringLiteral("title: Paper\nauthor:\n  - 'First^1,2,\\*^'\n  - 'Second^2^'\n"
                                          "# after authors\ninstitution: Kept"));
    EXPECT_EQ(result.titleLines,
              (QStringList{QStringLiteral("^1^U1"), QStringLiteral("^2^U2"),
                           QStringLiteral("^\\*^ Corresponding author \u2014 First, E")}));
}

TEST(FrontMatterPandoc, WorkedExampleFoldedIntoTheAuthorList)
{
    const auto result = FM::pandocFriendly(twoAuthors, false, std::nullopt);
    EXPECT_TRUE(result.titleLines.isEmpty());
    // Folding joins the numbered affiliations into one list item with semicolons and gives the
    // contact an item of its own.
    EXPECT_TRUE(result.yaml.contains(QStringLiteral("  - '^1^U1; ^2^U2'\n  - '^\\*^ Corresponding author \u2014 First, E'")));
}

TEST(FrontMatterPandoc, PlainAuthorsStayExceptForTheDate)
{
    // Plain author strings need no marks, so that block is copied unchanged. The blank lines after
    // the date belong to its entry and disappear with it.
    const QString yaml = QStringLiteral("author:\n  - A\n  - B\ndate: 'today'\n\n\nlang: en");
    const auto result = FM::pandocFriendly(yaml, true, QStringLiteral("1 May 2024"));
    EXPECT_EQ(result.yaml, QStringLiteral("author:\n  - A\n  - B\ndate: \"1 May 2024\"\nlang: en"));
    EXPECT_TRUE(result.titleLines.isEmpty());

    EXPECT_EQ(FM::pandocFriendly(QStringLiteral("date: now"), true, QStringLiteral("D")).yaml,
              QStringLiteral("date: \"D\""));
    // The date words are matched by exact case, so Today is kept as an ordinary value.
    EXPECT_EQ(FM::pandocFriendly(QStringLiteral("date: Today"), true, QStringLiteral("D")).yaml,
              QStringLiteral("date: Today"));
    EXPECT_EQ(FM::pandocFriendly(QStringLiteral("date: today"), true, std::nullopt).yaml,
              QStringLiteral("date: today"));
    // The date text lands as written, whatever characters it holds.
    EXPECT_EQ(FM::pandocFriendly(QStringLiteral("date: now"), true, QStringLiteral("$1 \\ \"x\"")).yaml,
              QStringLiteral("date: \"$1 \\ \"x\"\""));
}

TEST(FrontMatterPandoc, SharedAffiliationAndContacts)
{
    // With a single affiliation shared by everyone, numbers would distinguish nothing and are left
    // out. O'Neil is corresponding without an e-mail, so the star stays but the contact line names
    // B. The apostrophe is doubled because the item is single-quoted YAML.
    const QString yaml = QStringLiteral(
        "author:\n  - name: O'Neil\n    affiliation: Lab\n    corresponding: yes\n"
        "  - name: B\n    affiliation: Lab\n    email: b@x\n");
    const auto separate = FM::pandocFriendly(yaml, true, std::nullopt);
    EXPECT_EQ(separate.yaml, QStringLiteral("author:\n  - 'O''Neil^\\*^'\n  - 'B'"));
    EXPECT_EQ(separate.titleLines, (QStringList{QStringLiteral("Lab"), QStringLiteral("B, b@x")}));
    const auto folded = FM::pandocFriendly(yaml, false, std::nullopt);
    EXPECT_EQ(folded.yaml, QStringLiteral("author:\n  - 'O''Neil^\\*^'\n  - 'B'\n  - 'Lab'\n  - 'B, b@x'"));
}

TEST(FrontMatterPandoc, TwoAuthorEntriesGiveOneBlock)
{
    // The merged list takes the place of the first author entry and the second one is removed,
    // along with institute. The comment trailing the removed entry survives.
    const QString yaml = QStringLiteral("author:\n  - name: A\ninstitute: I\nauthors:\n  - name: B\n  # trailing\nz: 1");
    EXPECT_EQ(FM::pandocFriendly(yaml, true, std::nullopt).yaml,
              QStringLiteral("author:\n  - 'A'\n  - 'B'\n  # trailing\nz: 1"));
}

TEST(FrontMatterPandoc, TitleBlocks)
{
    // No lines give an empty string, not an empty raw block.
    EXPECT_EQ(FM::latexTitleBlock({}), QString());
    EXPECT_EQ(FM::typstTitleBlock({}), QString());
    EXPECT_EQ(FM::latexTitleBlock({QStringLiteral("^1^A & B")}),
              QStringLiteral("```{=latex}\n\\begin{center}\n\\small\n\\textsuperscript{1}A \\& B\n\\end{center}\n```"));
    // The line break command goes between lines, so the last line has none. The escaped star loses
    // its Markdown backslash in LaTeX.
    EXPECT_EQ(FM::latexTitleBlock({QStringLiteral("a"), QStringLiteral("^\\*^ b")}),
              QStringLiteral("```{=latex}\n\\begin{center}\n\\small\na \\\\\n\\textsuperscript{*} b\n\\end{center}\n```"));
    EXPECT_EQ(FM::typstTitleBlock({QStringLiteral("^1^U#1"), QStringLiteral("c")}),
              QStringLiteral("```{=typst}\n#align(center)[\n  #set par(justify: false)\n  #text(size: 0.9em)[\n"
                             "  #super[1]U\\#1 \\\n  c\n  ]\n]\n```"));
}

TEST(FrontMatterPandoc, AuthorMarks)
{
    FM::Author author = FM::Author::make(QStringLiteral("A"), QStringLiteral("X"));
    // Numbers are one-based positions in the passed list, where X is second. A repeated
    // affiliation repeats its number, so duplicates are not merged here.
    author.affiliations.append(author.affiliations.first());
    EXPECT_EQ(FM::authorMarks(author, true, {QStringLiteral("Y"), QStringLiteral("X")}), QStringLiteral("^2,2^"));
    EXPECT_EQ(FM::authorMarks(author, false, {QStringLiteral("X")}), QString());
    // The star does not depend on the numbering flag.
    author.corresponding = true;
    EXPECT_EQ(FM::authorMarks(author, false, {}), QStringLiteral("^\\*^"));
}
