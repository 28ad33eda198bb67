/*
 * Checks the conversions behind a rich paste without opening an editor: the built-in HTML reader,
 * the handling of images and links in converted Markdown, and the run of pandoc itself. Pictures
 * don't stay in the text: a numbered placeholder stands for each, and its number is the picture's
 * index in the list returned beside the Markdown. Most tests walk a table of inputs and expected
 * results, and a failed case does not stop the ones after it. The comparison with pandoc is
 * skipped where pandoc is not installed.
 */
#include "app/editor/paste/PandocPaste.h"
#include "app/editor/paste/PastedMarkdown.h"
#include "app/editor/paste/RichTextMarkdown.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A 1x1 PNG.
const QString pngBase64 = QStringLiteral(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

} // namespace

TEST(PasteConversionTest, ClipboardHtmlBecomesMarkdown)
{
    struct Case {
        const char *name;
        QString html;
        QString markdown;
    };
    // Some results need a reason. Spaces move outside the marks because "** b **" is not bold in
    // Markdown. A typed "12)" gives way to the list's own number, while "1234." stays as part of
    // the text. Each numbered item is written as "1.", a nested item is indented by four spaces,
    // and a pipe in a cell is escaped so that it doesn't start another column.
    const Case cases[] = {
        {"heading and bold", "<h1>Title</h1><p>A <b>bold</b> word</p>", "# Title\nA **bold** word"},
        {"heading emphasis is dropped", "<h2><b>Bold heading</b></h2>", "## Bold heading"},
        {"paragraphs are lines", "<p>one</p><p>two</p>", "one\ntwo"},
        {"inline marks", "<p><i>it</i> <s>gone</s> <code>x()</code> H<sub>2</sub>O x<sup>2</sup></p>",
         "*it* ~~gone~~ `x()` H~2~O x^2^"},
        {"bold italic link", "<p><a href=\"https://e.org\"><b><i>both</i></b></a></p>", "[***both***](https://e.org)"},
        {"spaces stay outside marks", "<p>a<b> b </b>c</p>", "a **b** c"},
        {"lists", "<ul><li>one</li><li>two<ul><li>deep</li></ul></li></ul><ol><li>first</li></ol>",
         "- one\n- two\n    - deep\n1. first"},
        {"typed bullets are dropped", "<ul><li>\t•\tbullet</li></ul><ol><li>12) twelve</li><li>1234. kept</li></ol>",
         "- bullet\n1. twelve\n1. 1234. kept"},
        {"quote", "<blockquote><p>quoted</p></blockquote>", "> quoted"},
        {"code block", "<p>before</p><pre>let x = 1;\nlet y = 2;</pre><p>after</p>",
         "before\n```\nlet x = 1;\nlet y = 2;\n```\nafter"},
        {"table", "<table><tr><td>a</td><td>b|c</td><td>d</td></tr><tr><td>1</td><td>2</td><td>3</td></tr></table>",
         "| a | b\\|c | d |\n| --- | --- | --- |\n| 1 | 2 | 3 |"},
        {"unsafe links keep their text", "<p><a href=\"javascript:alert(1)\">click</a> <a href=\"data:text/html,x\">d</a> "
                                         "<a href=\"mailto:a@b.c\">m</a> <a href=\"notes.md\">rel</a></p>",
         "click d [m](mailto:a@b.c) [rel](notes.md)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RichTextMarkdown::markdownFromHtml(c.html).markdown.toStdString(), c.markdown.toStdString()) << c.name;
}

TEST(PasteConversionTest, EmbeddedImagesBecomePlaceholders)
{
    const auto result = RichTextMarkdown::markdownFromHtml(
        "<p>a <img src=\"data:image/png;base64," + pngBase64 + "\"> b <img src=\"data:image/png;base64," + pngBase64
        + "\"> <img src=\"https://example.org/remote.png\"></p>");
    // The same picture used twice gets two numbers and two entries, as nothing is merged. The
    // remote image has no data of its own to keep and is dropped, along with the space before it.
    EXPECT_EQ(result.markdown, QStringLiteral("a ![](velto-paste-image-0) b ![](velto-paste-image-1)"));
    ASSERT_EQ(result.images.size(), 2);
    // The list holds the decoded bytes, not the base64 text.
    EXPECT_TRUE(result.images[0].startsWith("\x89PNG"));
}

TEST(PasteConversionTest, DataUrlsAreExtractedWithinTheCap)
{
    // Breaks the payload with a line break and two spaces, as wrapped base64 arrives; white space
    // must not stop the address from being recognised or decoded.
    const QString wrapped = pngBase64.left(20) + QStringLiteral("\n  ") + pngBase64.mid(20);
    auto converted = PastedMarkdown::extractDataURLImages(
        "![a](data:image/png;base64," + pngBase64 + ") ![b](data:image/png;base64," + wrapped + ")");
    EXPECT_EQ(converted.markdown, QStringLiteral("![a](velto-paste-image-0) ![b](velto-paste-image-1)"));
    EXPECT_EQ(converted.images.size(), 2);

    converted = PastedMarkdown::extractDataURLImages(QStringLiteral("![x](data:image/png;base64,@@@)"));
    // A payload that can't be decoded leaves the Markdown as it was, so no placeholder points to a
    // picture that isn't in the list.
    EXPECT_EQ(converted.markdown, QStringLiteral("![x](data:image/png;base64,@@@)"));
    EXPECT_TRUE(converted.images.isEmpty());

    // A payload that decodes to more than the cap gives no image.
    converted = PastedMarkdown::extractDataURLImages("![a](data:image/png;base64," + pngBase64 + ")", 16);
    EXPECT_TRUE(converted.images.isEmpty());
}

TEST(PasteConversionTest, ConverterLinksKeepOnlySafeTargets)
{
    struct Case {
        QString markdown;
        QString expected;
    };
    // A refused link leaves its label, while a refused image or an address in angle brackets goes
    // entirely, which is why spaces around them remain in some results. Schemes are compared in
    // any case, and web, mail, relative, anchor and placeholder targets stay. Brackets have to be
    // counted: stopping at the first ")" in "[a](javascript:alert((1))) b" would leave "))" in the
    // text.
    const Case cases[] = {
        {"[a](https://x.org) [b](javascript:alert(1)) [c](JaVaScRiPt:x \"t\")", "[a](https://x.org) b c"},
        {"![i](file:///etc/passwd) ![j](velto-paste-image-0)", " ![j](velto-paste-image-0)"},
        {"[t](JAVASCRIPT:x) [u](#anchor) [v](../x.md)", "t [u](#anchor) [v](../x.md)"},
        {"<https://ok.org> <vbscript:x> <mailto:a@b.c>", "<https://ok.org>  <mailto:a@b.c>"},
        {"[n [in] x](data:text/html;base64,AA)", "n [in] x"},
        // Parentheses nest in a target at any depth, for links and images.
        {"[a](javascript:alert((1))) b", "a b"},
        {"![i](javascript:alert(((1)))) b", " b"},
        {"[k](https://x.org/a_(b_(c))) end", "[k](https://x.org/a_(b_(c))) end"},
        // What a Markdown reader resolves in a target counts: escapes and
        // character references.
        {"[e](javascript&#58;alert(1)) [f](javascript&colon;x) [g](java\\script:x)", "e f g"},
        // A link inside a kept link's label is checked too; a target left
        // open loses its opening.
        {"[![p](javascript:x) t](https://ok.org)", "[ t](https://ok.org)"},
        {"[u](javascript:((( x", "ux"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PastedMarkdown::withSafeLinks(c.markdown), c.expected) << c.markdown.toStdString();
}

TEST(PasteConversionTest, AgreesWithPandocWhereTheRulesAgree)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    // Only constructs that both converters write alike, apart from the spacing and marks evened
    // out below.
    const QString samples[] = {
        "<h1>Title</h1><p>A <b>bold</b> and <i>italic</i> word with <code>code</code>.</p>",
        "<ul><li>one</li><li>two</li></ul>",
        "<p>See <a href=\"https://e.org\">the site</a>.</p>",
        "<blockquote><p>quoted</p></blockquote>",
    };
    for (const QString &html : samples) {
        const auto outcome = PandocPaste::convert(pandoc, html.toUtf8(), QStringLiteral("html"));
        // Has to stop the test on failure, since the Markdown is an optional that is read straight
        // after.
        ASSERT_TRUE(outcome.markdown) << outcome.error.toStdString();
        // Pandoc ends its output with a line break, and the built-in reader does not.
        QString expected = outcome.markdown->trimmed();
        expected.replace(QStringLiteral("-   "), QStringLiteral("- ")); // pandoc pads list markers
        expected.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));  // and separates blocks by blank lines
        // Either mark for italics is accepted. This works because no sample has an underscore in
        // its text.
        expected.replace(u'_', u'*');
        EXPECT_EQ(RichTextMarkdown::markdownFromHtml(html).markdown, expected) << html.toStdString();
    }
    // The input cap holds before anything runs.
    EXPECT_FALSE(PandocPaste::convert(pandoc, QByteArray(PandocPaste::maximumInputBytes + 1, 'a'), QStringLiteral("html")).markdown);
}
