/*
 * Checks the text-level helpers below the front matter model. splitRaw separates the YAML block
 * from the body, topLevelEntries cuts that block into entries, and the removing and replacing
 * functions edit whole entries while keeping comments. Smaller helpers read key lines, comments,
 * quotes, block scalar headers and flow lists. The last tests cover superscript marks and the
 * escaping for LaTeX and Typst.
 */
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

TEST(FrontMatterText, SplitRawFindsTheBlock)
{
    auto [yaml, body] = FM::splitRaw(QStringLiteral("---\ntitle: A\n---\nBody"));
    EXPECT_EQ(yaml, QStringLiteral("title: A"));
    EXPECT_EQ(body, QStringLiteral("Body"));

    // The opening fence may have trailing spaces, and three dots close the block as well as three
    // dashes.
    std::tie(yaml, body) = FM::splitRaw(QStringLiteral("--- \ntitle: A\n...\nBody"));
    EXPECT_EQ(yaml, QStringLiteral("title: A"));
    EXPECT_EQ(body, QStringLiteral("Body"));

    std::tie(yaml, body) = FM::splitRaw(QStringLiteral("---\ntitle: A\n---"));
    EXPECT_EQ(body, QString());

    // These have no block: the first line is not a fence, the closing fence is absent, or a blank
    // line comes first. The body is then the whole document, so nothing is lost.
    for (const QString &doc : {QStringLiteral("# Title\n---\n"), QStringLiteral("---\ntitle: A\nBody"),
                              QStringLiteral("\n---\ntitle: A\n---\n")}) {
        std::tie(yaml, body) = FM::splitRaw(doc);
        EXPECT_FALSE(yaml.has_value());
        EXPECT_EQ(body, doc);
    }
}

TEST(FrontMatterText, SplitRawGivesAnEmptyLineForEveryCarriageReturn)
{
    // The carriage return and the line feed each end a line, so every CRLF adds an empty line. The
    // YAML is therefore the lines "", "title: A" and "", joined by line feeds.
    auto [yaml, body] = FM::splitRaw(QStringLiteral("---\r\ntitle: A\r\n---\r\nBody\r\n"));
    EXPECT_EQ(yaml, QStringLiteral("\ntitle: A\n"));
    EXPECT_EQ(body, QStringLiteral("\nBody\n\n"));
}

TEST(FrontMatterText, KeyValue)
{
    // The key ends at the first colon followed by a space or the end of the line, so later colons
    // stay in the value and a:b is no pair. List items, quoted keys, keys containing # and empty
    // keys are refused too.
    const auto kv = FM::keyValue(QStringLiteral("title: A: B"));
    ASSERT_TRUE(kv);
    EXPECT_EQ(kv->key, QStringLiteral("title"));
    EXPECT_EQ(kv->value, QStringLiteral("A: B"));
    EXPECT_EQ(FM::keyValue(QStringLiteral("time: 10:30"))->value, QStringLiteral("10:30"));
    EXPECT_EQ(FM::keyValue(QStringLiteral("key:"))->value, QString());
    for (const QString &line : {QStringLiteral("- name: X"), QStringLiteral("\"k\": v"), QStringLiteral("a #b: c"),
                               QStringLiteral("a:b"), QStringLiteral(": v"), QStringLiteral("plain")})
        EXPECT_FALSE(FM::keyValue(line)) << line.toStdString();
}

TEST(FrontMatterText, CommentsAndUnquoting)
{
    // A # starts a comment at the start of the text or after a space, and not inside quotes.
    EXPECT_EQ(FM::strippingComment(QStringLiteral("A # note")), QStringLiteral("A"));
    EXPECT_EQ(FM::strippingComment(QStringLiteral("A#B")), QStringLiteral("A#B"));
    EXPECT_EQ(FM::strippingComment(QStringLiteral("'a # b'")), QStringLiteral("'a # b'"));
    EXPECT_EQ(FM::strippingComment(QStringLiteral("\"a # b\"")), QStringLiteral("\"a # b\""));
    EXPECT_EQ(FM::strippingComment(QStringLiteral("# all")), QString());

    // Double quotes decode backslash escapes, while single quotes turn just the doubled quote into
    // one. The raw string keeps the backslashes visible to unquote.
    EXPECT_EQ(FM::unquote(QStringLiteral(R"("say \"hi\"\n\\")")), QStringLiteral("say \"hi\"\n\\"));
    EXPECT_EQ(FM::unquote(QStringLiteral("'it''s'")), QStringLiteral("it's"));
    // The YAML null forms become empty text, in either case of the word.
    EXPECT_EQ(FM::unquote(QStringLiteral("~")), QString());
    EXPECT_EQ(FM::unquote(QStringLiteral("NULL")), QString());
    // One quote character cannot be both the opening and the closing one, so it is left alone.
    EXPECT_EQ(FM::unquote(QStringLiteral("\"")), QStringLiteral("\""));
    EXPECT_EQ(FM::unquote(QStringLiteral("x # c")), QStringLiteral("x"));
}

TEST(FrontMatterText, BlockScalarHeadersAndFlowItems)
{
    // The first flag is true for the folded form >, the second for the + sign. Digit and sign may
    // come in either order, but trailing space is refused, so the text must be trimmed beforehand.
    EXPECT_EQ(FM::blockScalarHeader(QStringLiteral("|-")), (FM::BlockScalarHeader{false, false}));
    EXPECT_EQ(FM::blockScalarHeader(QStringLiteral(">+2")), (FM::BlockScalarHeader{true, true}));
    EXPECT_TRUE(FM::blockScalarHeader(QStringLiteral("|2-")));
    EXPECT_FALSE(FM::blockScalarHeader(QStringLiteral("|x")));
    EXPECT_FALSE(FM::blockScalarHeader(QStringLiteral("> ")));
    EXPECT_FALSE(FM::blockScalarHeader(QString()));

    // Commas inside brackets or quotes do not split, and the blank after the last comma adds no
    // item.
    EXPECT_EQ(FM::splitFlowItems(QStringLiteral("a, [b, c], 'd, e', ")),
              (QStringList{QStringLiteral("a"), QStringLiteral("[b, c]"), QStringLiteral("'d, e'")}));
}

TEST(FrontMatterText, TopLevelEntries)
{
    // A comment before the first key forms an entry without a key. The unindented "- A" still
    // belongs to authors, and the tab is turned into two spaces, so "title: x" stays nested
    // instead of starting an entry.
    const auto entries = FM::topLevelEntries(QStringLiteral("# head\nauthors:\n- A\n\ttitle: x\ntitle: T"));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_FALSE(entries[0].key);
    EXPECT_EQ(entries[0].text, QStringLiteral("# head"));
    EXPECT_EQ(entries[1].key, QStringLiteral("authors"));
    EXPECT_EQ(entries[1].text, QStringLiteral("authors:\n- A\n  title: x"));
    EXPECT_EQ(entries[2].key, QStringLiteral("title"));
    EXPECT_TRUE(FM::topLevelEntries(QString()).isEmpty());
    // The empty string after the final line feed counts as a trailing line. In the second call the
    // last line is b, so the comment above it is not trailing.
    EXPECT_EQ(FM::trailingCommentLines(QStringLiteral("a: 1\n# c\n")), (QStringList{QStringLiteral("# c"), QString()}));
    EXPECT_TRUE(FM::trailingCommentLines(QStringLiteral("a: 1\n# c\nb")).isEmpty());
}

TEST(FrontMatterText, RemovingAndReplacingEntries)
{
    // Keys match without regard to case, and the fences are dropped from the result. The comment
    // after the author list is kept, though it lies in the removed entry's text.
    const QString yaml = QStringLiteral("---\ntitle: T\nauthor:\n  - A\n# keep me\ndate: D\n---\n");
    EXPECT_EQ(FM::removingTopLevelKeys({QStringLiteral("Author")}, yaml),
              QStringLiteral("title: T\n# keep me\ndate: D"));

    // The new text takes the place of the first match and later matches are deleted, with their
    // trailing comments kept. Passing no text removes all matches, and a key that is not found is
    // appended at the end.
    const QString twice = QStringLiteral("a: 1\nb: 2\na: 3\n# after\nc: 4");
    EXPECT_EQ(FM::replacingTopLevelEntry(QStringLiteral("A"), QStringLiteral("a: new"), twice),
              QStringLiteral("a: new\nb: 2\n# after\nc: 4"));
    EXPECT_EQ(FM::replacingTopLevelEntry(QStringLiteral("a"), std::nullopt, twice),
              QStringLiteral("b: 2\n# after\nc: 4"));
    EXPECT_EQ(FM::replacingTopLevelEntry(QStringLiteral("z"), QStringLiteral("z: 9"), QStringLiteral("a: 1")),
              QStringLiteral("a: 1\nz: 9"));
    EXPECT_EQ(FM::removingTopLevelKeys({QStringLiteral("x")}, QStringLiteral("---\n  a: 1  \n\n")),
              QStringLiteral("a: 1"));
}

TEST(FrontMatterText, SuperscriptSegments)
{
    using S = FM::SuperscriptSegment;
    // A pair of carets marks superscript when the text between them is not empty and has no
    // spaces. Otherwise the carets stay literal, as in "a ^b c^" and "a^^b". An escaped star comes
    // out without its backslash.
    EXPECT_EQ(FM::superscriptSegments(QStringLiteral("Dept^1,2^")),
              (QList<S>{{QStringLiteral("Dept"), false}, {QStringLiteral("1,2"), true}}));
    EXPECT_EQ(FM::superscriptSegments(QStringLiteral("a ^b c^")), (QList<S>{{QStringLiteral("a ^b c^"), false}}));
    EXPECT_EQ(FM::superscriptSegments(QStringLiteral("^*^")), (QList<S>{{QStringLiteral("*"), true}}));
    EXPECT_EQ(FM::superscriptSegments(QStringLiteral("x^\\*^")),
              (QList<S>{{QStringLiteral("x"), false}, {QStringLiteral("*"), true}}));
    EXPECT_EQ(FM::superscriptSegments(QStringLiteral("a^^b")), (QList<S>{{QStringLiteral("a^^b"), false}}));
    EXPECT_TRUE(FM::superscriptSegments(QString()).isEmpty());
}

TEST(FrontMatterText, Escaping)
{
    EXPECT_EQ(FM::latexEscape(QStringLiteral("50% & $5_x")), QStringLiteral("50\\% \\& \\$5\\_x"));
    // Replacements must not be escaped again: the braces in \textbackslash{} would otherwise turn
    // into \{\}.
    EXPECT_EQ(FM::latexEscape(QStringLiteral("\\~^{}#")),
              QStringLiteral("\\textbackslash{}\\textasciitilde{}\\textasciicircum{}\\{\\}\\#"));
    EXPECT_EQ(FM::typstEscape(QStringLiteral("#a")), QStringLiteral("\\#a"));
    EXPECT_EQ(FM::typstEscape(QStringLiteral("$[]*_@<>\\x")), QStringLiteral("\\$\\[\\]\\*\\_\\@\\<\\>\\\\x"));
}
