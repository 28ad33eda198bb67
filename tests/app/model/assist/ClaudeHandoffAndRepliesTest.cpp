// The text handed to the Claude app (its limit and its link), and the
// blocks an assistant's reply is rendered from.

#include "tests/QStringPrinting.h"

#include "app/model/assist/ClaudeHandoff.h"
#include "app/model/assist/MarkdownMini.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(ClaudeHandoff, LongTextsAreCutAtThirteenThousandCharacters)
{
    const QString exactly(13000, u'a');
    EXPECT_EQ(ClaudeHandoff::handedText(exactly), exactly);
    const QString cut = ClaudeHandoff::handedText(exactly + u"b"_qs);
    EXPECT_EQ(cut.size(), 13030);
    EXPECT_TRUE(cut.endsWith(u"\n\n[…truncated by Velto Writer]"_qs));
    // Characters as the writer counts them: a letter with its mark is one.
    const QString marked = QString(13000, u'x').replace(0, 1, u"e\u0301"_qs);
    EXPECT_EQ(ClaudeHandoff::handedText(marked), marked);
}

TEST(ClaudeHandoff, LettersOfEveryScriptStayAndEverythingElseIsEncoded)
{
    const std::optional<QUrl> url = ClaudeHandoff::handoffURL(u"Grüße 世界, ok?\n"_qs);
    ASSERT_TRUE(url);
    // On the wire a link is ASCII: letters travel as their UTF-8 bytes, as
    // the system encodes any address; punctuation, blanks and breaks were
    // encoded by the hand-off itself.
    EXPECT_EQ(url->toEncoded(), "claude://claude.ai/new?q=Gr%C3%BC%C3%9Fe%20%E4%B8%96%E7%95%8C%2C%20ok%3F%0A");
    EXPECT_EQ(url->query(QUrl::FullyDecoded), u"q=Grüße 世界, ok?\n"_qs);
    EXPECT_EQ(url->scheme(), u"claude"_qs);
    EXPECT_EQ(url->path(), u"/new"_qs);
}

using Kind = MarkdownMini::Block::Kind;

QString shape(const QString &text)
{
    QStringList out;
    for (const MarkdownMini::Block &b : MarkdownMini::parse(text)) {
        switch (b.kind) {
        case Kind::heading: out.append(u"h%1:"_qs.arg(b.level) + b.text); break;
        case Kind::ordered: out.append(u"o"_qs + b.marker + u":"_qs + b.text); break;
        case Kind::paragraph: out.append(u"p:"_qs + b.text); break;
        case Kind::bullet: out.append(u"b:"_qs + b.text); break;
        case Kind::quote: out.append(u"q:"_qs + b.text); break;
        case Kind::code: out.append(u"c:"_qs + b.text); break;
        }
    }
    return out.join(u'|');
}

TEST(MarkdownMini, LinesBecomeBlocks)
{
    struct Case {
        QString text;
        QString blocks;
    };
    const QList<Case> cases = {
        {u"## Word"_qs, u"h2:Word"_qs},
        {u"####### seven\n#tag\n#"_qs, u"p:####### seven #tag #"_qs},
        {u"12. Item\n3.Word\n4) no\n1.5. no"_qs, u"o12:Item|p:3.Word 4) no 1.5. no"_qs},
        {u"2.  two spaces"_qs, u"o2: two spaces"_qs},
        {u"- dash\n* star\n+ plus\n-word\n*emphasis*"_qs, u"b:dash|b:star|b:plus|p:-word *emphasis*"_qs},
        {u"* * *"_qs, u"b:* *"_qs},
        {u"> quoted\n>word\n>"_qs, u"q:quoted|p:>word >"_qs},
        {u"one\ntwo\n\nthree\n# four\nfive"_qs, u"p:one two|p:three|h1:four|p:five"_qs},
        {u"```python\n  indented\n```\nafter"_qs, u"c:  indented|p:after"_qs},
        {u"text\n```\nunclosed\nrest"_qs, u"p:text|c:unclosed\nrest"_qs},
        {u"last\n```"_qs, u"p:last|c:"_qs},
        {u"\n\n  \n"_qs, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shape(c.text), c.blocks) << c.text.toStdString();
    const QList<MarkdownMini::Block> twice = MarkdownMini::parse(u"same"_qs);
    EXPECT_NE(twice.first().id, MarkdownMini::parse(u"same"_qs).first().id);
}

} // namespace
