/*
 * Checks how a preview page is put together from strings, without running a browser or pandoc. One
 * part adds a style block, drop cap rules and a diagram script; the other is the shell, which
 * wraps a fragment in a whole page or adds an error banner to a document that is already whole.
 * The order of the pieces matters, since a later CSS rule wins over an equally specific earlier
 * one.
 */
#include "app/model/preview/PreviewPageShell.h"
#include "app/model/preview/PreviewPageStyles.h"

#include "VeltoCore/model/TextDirection.h"
#include "VeltoCore/text/html/MarkdownPreviewStyle.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

SpanStyle style(const QString &className, SpanStyle::Look look)
{
    SpanStyle span;
    span.className = className;
    span.look = look;
    return span;
}

TEST(PreviewPageTest, TheStyleBlockGoesBeforeTheHeadEndElseTheBodyEndElseInFront)
{
    // Injecting into an empty document gives the block by itself, so the cases below know its
    // exact text and length.
    const QString block = PreviewPageStyles::injectPreviewStyle(QString(), u"modern"_qs, QString());
    ASSERT_TRUE(block.startsWith(u"<style>"_qs));
    EXPECT_TRUE(block.contains(MarkdownPreviewStyles::css(MarkdownPreviewStyle::modern)));
    // The direction rules close the block, so they win over equally specific rules of the chosen
    // style.
    EXPECT_TRUE(block.endsWith(TextDirection::bidiCSS() + u"</style>"_qs));
    // The tags are found in capitals too. The second document has no head end and falls back to
    // its body end; the third has neither and gets the block in front.
    const struct {
        const char *document;
        const char *before;
    } cases[] = {
        {"<html><head><title>t</title></HEAD><body>x</body></html>", "</HEAD>"},
        {"<html><p>x</p></BODY></html>", "</BODY>"},
        {"<p>no structure</p>", "<p>no structure"},
    };
    for (const auto &c : cases) {
        const QString document = QString::fromUtf8(c.document);
        const QString page = PreviewPageStyles::injectPreviewStyle(document, u"modern"_qs, QString());
        // The block's start plus its length is the marker's position, so nothing stands between
        // the two.
        EXPECT_EQ(page.indexOf(block) + block.size(), page.indexOf(QString::fromUtf8(c.before))) << c.document;
        // The sizes add up only if the block went in once and nothing of the document was lost.
        EXPECT_EQ(page.size(), document.size() + block.size());
    }
}

TEST(PreviewPageTest, DropCapRulesAreOnePerSelectorSortedAndOnlyForUsableNames)
{
    // Five styles leave two rules: `.dropcap` and `dropcap` both mean `span.dropcap`, `role=` has
    // no value to select by, and `.bold` has another look.
    const QList<SpanStyle> styles = {
        style(u".dropcap"_qs, SpanStyle::Look::dropCap), style(u"dropcap"_qs, SpanStyle::Look::dropCap),
        style(u"role=initial"_qs, SpanStyle::Look::dropCap), style(u"role="_qs, SpanStyle::Look::dropCap),
        style(u".bold"_qs, SpanStyle::Look::bold),
    };
    const QString css = PreviewPageStyles::dropCapCSS(styles);
    EXPECT_EQ(css.count(u"font-size: 4.1em;"_qs), 2);
    EXPECT_TRUE(css.startsWith(u"span.dropcap {\n    float: left;\n"_qs)) << css.toStdString();
    // The attribute rule comes second because `.` sorts before `[`.
    EXPECT_TRUE(css.contains(u"\n}\nspan[role=\"initial\"] {\n"_qs));
    EXPECT_FALSE(css.contains(u"bold"_qs));
    EXPECT_EQ(PreviewPageStyles::dropCapCSS({style(u".bold"_qs, SpanStyle::Look::bold)}), QString());
    EXPECT_EQ(PreviewPageStyles::spanSelectorCSS(u"#lead"_qs), u"span#lead"_qs);
    EXPECT_EQ(PreviewPageStyles::spanSelectorCSS(u"=x"_qs), std::nullopt);
}

TEST(PreviewPageTest, DiagramScriptOnlyForPagesWithADiagramAndTheLibrary)
{
    const QString diagram = u"<pre class=\"sourceCode mermaid\"><code>graph TD; A--&gt;B</code></pre>"_qs;
    EXPECT_EQ(PreviewPageStyles::mermaidScript(u"<p>no diagram</p>"_qs, u"var mermaid={};"_qs, u"n1"_qs), QString());
    EXPECT_EQ(PreviewPageStyles::mermaidScript(diagram, QString(), u"n1"_qs), QString());
    const QString script = PreviewPageStyles::mermaidScript(diagram, u"var mermaid={};"_qs, u"n1"_qs);
    // Both scripts carry the nonce, as a content policy based on nonces would block one without
    // it. The library comes first, since it defines the `mermaid` variable.
    EXPECT_TRUE(script.startsWith(u"<script nonce=\"n1\">var mermaid={};</script><script nonce=\"n1\">"_qs));
    EXPECT_TRUE(script.contains(u"securityLevel: 'strict'"_qs));
    EXPECT_TRUE(script.endsWith(u"pre.mermaid svg { max-width: 100%; }</style>"_qs));
}

PreviewPageShell::Inputs fragment(const QString &html, const std::optional<QString> &error = std::nullopt)
{
    PreviewPageShell::Inputs inputs;
    inputs.html = html;
    inputs.errorText = error;
    return inputs;
}

TEST(PreviewPageTest, AFragmentPageHasTheWholeHeadAndTheErrorAsAnEscapedBlock)
{
    const QString empty = PreviewPageShell::pageHTML(fragment(QString()));
    EXPECT_TRUE(empty.startsWith(u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<style>\n:root"_qs));
    EXPECT_TRUE(empty.endsWith(u"\n</style>\n</head>\n<body></body>\n</html>"_qs));
    EXPECT_TRUE(empty.contains(u"mark, span.mark { background: rgba(255,220,0,0.45);"_qs));
    EXPECT_LT(empty.indexOf(u".refs-footer h2"_qs), empty.indexOf(u".titlepage {"_qs));
    EXPECT_LT(empty.indexOf(u".titlepage {"_qs), empty.indexOf(u".csl-entry:hover"_qs));

    // Quotes stay as they are, because the message is element content and not an attribute value.
    const QString failed = PreviewPageShell::pageHTML(fragment(QString(), u"pandoc: <bad> & \"worse\""_qs));
    EXPECT_TRUE(failed.contains(u"<body><pre class=\"error\">pandoc: &lt;bad&gt; &amp; \"worse\"</pre></body>"_qs));

    // An error does not take away the page: the last good fragment stays below the message.
    const QString overPage = PreviewPageShell::pageHTML(fragment(u"<p>last good</p>"_qs, u"oops"_qs));
    EXPECT_TRUE(overPage.contains(u"<body><pre class=\"error\">oops</pre><p>last good</p></body>"_qs));
}

TEST(PreviewPageTest, RightToLeftBodiesGetTheDirectionAttribute)
{
    EXPECT_TRUE(PreviewPageShell::pageHTML(fragment(u"<p>שלום עולם, זה טקסט בעברית</p>"_qs))
                    .startsWith(u"<!DOCTYPE html>\n<html dir=\"rtl\">\n"_qs));
    // The direction is judged by the text alone; Hebrew inside an attribute does not turn the
    // page.
    EXPECT_TRUE(PreviewPageShell::pageHTML(fragment(u"<p title=\"שלום עולם בעברית\">Latin words only</p>"_qs))
                    .startsWith(u"<!DOCTYPE html>\n<html>\n"_qs));
}

TEST(PreviewPageTest, AnUnknownStyleGetsTheClassicSheet)
{
    PreviewPageShell::Inputs inputs = fragment(u"<p>x</p>"_qs);
    inputs.previewStyleRaw = u"no-such-style"_qs;
    EXPECT_TRUE(PreviewPageShell::pageHTML(inputs).contains(MarkdownPreviewStyles::css(MarkdownPreviewStyle::classic)));
}

TEST(PreviewPageTest, AWholeDocumentGetsTheBannerBeforeItsFirstBodyEnd)
{
    PreviewPageShell::Inputs inputs;
    inputs.htmlIsFullDoc = true;
    inputs.errorText = u"a<b"_qs;
    // The first body end is in capitals and the second is not, so a search that minded letter case
    // would put the banner in the wrong place.
    inputs.html = u"<html><head></head><BODY><p>x</p></BODY><body></body></html>"_qs;
    const QString page = PreviewPageShell::pageHTML(inputs);
    const qsizetype banner = page.indexOf(u"<pre style=\"position:fixed;"_qs);
    ASSERT_GE(banner, 0);
    EXPECT_TRUE(page.mid(banner).startsWith(u"<pre style=\"position:fixed;left:0;right:0;bottom:0;margin:0;z-index:99;"
                                            "background:#b00020;color:#fff;padding:8px 12px;white-space:pre-wrap;"
                                            "font:12px ui-monospace,Menlo,monospace\">a&lt;b</pre></body>"_qs));
    EXPECT_EQ(page.count(u"</pre>"_qs), 1);
    // The first end tag is rewritten in small letters behind the banner, so `</BODY>` is gone from
    // the page.
    EXPECT_TRUE(page.endsWith(u"</BODY><body></body></html>"_qs) == false);
    EXPECT_TRUE(page.endsWith(u"<body></body></html>"_qs));

    // Without a body end the banner is appended to the document.
    inputs.html = u"<p>no body end</p>"_qs;
    EXPECT_TRUE(PreviewPageShell::pageHTML(inputs).endsWith(u"a&lt;b</pre>"_qs));
    inputs.errorText.reset();
    EXPECT_FALSE(PreviewPageShell::pageHTML(inputs).contains(u"<pre"_qs));
}

} // namespace
