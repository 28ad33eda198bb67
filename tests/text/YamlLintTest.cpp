/*
 * Feeds short YAML texts to a line-based checker and compares the problems it returns, each with a
 * line number counted from 1, a severity and a message. The flag passed with the text turns on the
 * rule that applies to Quarto documents. Messages are compared word for word in many places, so
 * rewording one in the checker means changing it here as well.
 */
#include "VeltoCore/text/frontmatter/YAMLLint.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using Sev = YAMLProblem::Severity;

namespace {

// Keeps the order and any repeats of the problems, so comparing with a list also checks the order
// of reporting and that no line is reported twice.
QList<int> lines(const QList<YAMLProblem> &problems)
{
    QList<int> out;
    for (const auto &p : problems)
        out.append(p.line);
    return out;
}

} // namespace

TEST(YamlLint, CleanTexts)
{
    EXPECT_TRUE(YAMLLint::problems(QString(), true).isEmpty());
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("\n# c\n   \n"), true).isEmpty());
    // Near misses that must stay silent: a hash inside quotes, a doubled single quote as an
    // escape, and both kinds of fence line.
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("---\ntitle: \"A#b\" # c\nauthor:\n  - name: X\n    email: e\n"
                                                  "tags: [a, b]\nq: 'it''s\n...\n"),
                                   true)
                    .isEmpty());
}

TEST(YamlLint, NotAPairOnlyAtTopLevel)
{
    const auto found = YAMLLint::problems(QStringLiteral("title:A\nnested:\n  key:value"), false);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], (YAMLProblem{1, Sev::Error,
                                     QStringLiteral("Not a `key: value` line, a list item or a comment. A space is "
                                                    "missing after the colon, or the line belongs under a `|`.")}));
}

TEST(YamlLint, TabsAndIndentationSteps)
{
    const auto found = YAMLLint::problems(QStringLiteral("a:\n   b: 1\nc:\n\td: 2\ne:\n    f: 1\n     g: 2\nh:\n k: 1"),
                                          false);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0], (YAMLProblem{2, Sev::Warning,
                                     QStringLiteral("Indented by 3 spaces \u2014 the lines around it use an even "
                                                    "step; mixed steps make YAML nest the wrong way.")}));
    EXPECT_EQ(found[1], (YAMLProblem{4, Sev::Error,
                                     QStringLiteral("Indented with a tab \u2014 YAML only allows spaces.")}));
}

TEST(YamlLint, BlockScalars)
{
    const QString message = QStringLiteral("A `|` or `>` value needs indented lines under it.");
    EXPECT_EQ(YAMLLint::problems(QStringLiteral("a: |\nb: 1"), false), (QList<YAMLProblem>{{1, Sev::Error, message}}));
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("a: |\n  x:y\n  # c\n  \tz\nb: 1"), false).size() == 1);
    // The header is the last line here, so the missing body has to be noticed at the end of the
    // text, not on meeting a following line.
    EXPECT_EQ(lines(YAMLLint::problems(QStringLiteral("x: 1\na: >-"), false)), QList<int>{2});
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("a: |\n---"), false).isEmpty());
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("a: | # c\nb: 1"), false).isEmpty());
}

TEST(YamlLint, RepeatedKeysNameTheFirstLine)
{
    const auto found = YAMLLint::problems(QStringLiteral("k: 1\nk: 2\nlist:\n  - k: 3\nk: 4"), false);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].message,
              QStringLiteral("`k:` is already set on line 1 \u2014 pandoc keeps the last, Quarto refuses the file."));
    EXPECT_EQ(lines(found), (QList<int>{2, 5}));
}

TEST(YamlLint, UnclosedQuotes)
{
    const auto found = YAMLLint::problems(QStringLiteral("a: \"open\nb: 'x''y\nc: \"a # b\"\nd: \"x\\\"\ne: 'o"), false);
    EXPECT_EQ(lines(found), (QList<int>{1, 3, 4, 5}));
    EXPECT_EQ(found[0].message, QStringLiteral("The double quote opened here is never closed."));
    EXPECT_EQ(found[3].message, QStringLiteral("The single quote opened here is never closed."));
}

TEST(YamlLint, Journal)
{
    const QString plain = QStringLiteral("journal: Nature");
    EXPECT_TRUE(YAMLLint::problems(plain, false).isEmpty());
    const auto found = YAMLLint::problems(plain, true);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].message, QStringLiteral("Quarto wants `journal:` as a map \u2014 write `journal:` on its own "
                                               "line and `  name: Nature` under it."));
    EXPECT_TRUE(YAMLLint::problems(QStringLiteral("journal:\n  name: N"), true).isEmpty());
}

TEST(YamlLint, CarriageReturnsStay)
{
    EXPECT_EQ(lines(YAMLLint::problems(QStringLiteral("---\r\ntitle: x\r\n"), false)), QList<int>{1});
}
