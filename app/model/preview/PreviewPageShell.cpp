/*
 * Builds the complete HTML page for the preview from a set of inputs, in one of two ways. A
 * fragment gets a new head, whose style sheet is joined from fixed rules, title-page rules, the
 * chosen preview style, drop caps and text direction, in that order; a whole document keeps its
 * own head and has the style and any error banner spliced in. Nothing is kept between calls, so
 * the page follows from the inputs, the rules and the style sheets alone. The order of the style
 * parts matters, since a later rule wins over an earlier one of equal weight.
 */
#include "app/model/preview/PreviewPageShell.h"

#include "app/model/preview/PreviewPageStyles.h"

#include "VeltoCore/model/TextDirection.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"

namespace velto::PreviewPageShell {

QString escapeErrorText(const QString &text)
{
    QString escaped = text;
    // The ampersand goes first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    // Quotes stay as they are, so the result suits the text of an element, not an attribute value.
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

// These come first in the sheet, so the title-page rules and the preview style can override them.
// The ".error" rule styles the message that pageHTML puts into a fragment page.
QString rulesBeforeTitlePage()
{
    return QStringLiteral(
        ":root { color-scheme: light dark; }\n"
        "body { font: 16px/1.6 Palatino, 'Times New Roman', serif; max-width: 42em; margin: 0 auto; "
        "padding: 2em 2.5em; }\n"
        "h1, h2, h3, h4 { font-family: -apple-system, sans-serif; line-height: 1.25; }\n"
        "code, pre { font-family: ui-monospace, Menlo, monospace; font-size: 0.88em; }\n"
        "pre { background: rgba(127,127,127,0.12); padding: 0.8em 1em; border-radius: 6px; overflow-x: auto; }\n"
        "code { background: rgba(127,127,127,0.12); padding: 0.1em 0.3em; border-radius: 4px; }\n"
        "pre code { background: none; padding: 0; }\n"
        "blockquote { border-left: 3px solid rgba(127,127,127,0.5); margin-left: 0; padding-left: 1em; "
        "color: gray; }\n"
        "img { max-width: 100%; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid rgba(127,127,127,0.4); padding: 0.3em 0.7em; }\n"
        "/* the error of a failed render, over the last good page */\n"
        ".error { position: fixed; left: 0; right: 0; bottom: 0; z-index: 99; margin: 0; max-height: 32%; "
        "overflow: auto; color: #c0392b; white-space: pre-wrap; font: 11px/1.4 ui-monospace, Menlo, monospace; "
        "padding: 0.4em 0.8em; background: rgba(192,57,43,0.10); border-top: 1px solid rgba(192,57,43,0.4); "
        "backdrop-filter: blur(3px); }\n"
        "body:has(.typst-page) { max-width: none; }\n"
        "/* a references footer sits at the bottom of a short page */\n"
        "body:has(.refs-footer) { display: flex; flex-direction: column; min-height: calc(100vh - 4.5em); }\n"
        ".refs-footer { margin-top: auto; }\n"
        ".refs-footer hr.refs-rule { border: none; margin: 2.5em 0 0.2em; "
        "border-top: 1px solid rgba(127,127,127,0.45); }\n"
        ".refs-footer h2 { margin-top: 0.6em; }\n");
}

// The highlight colour is put in as written and must be a valid CSS colour. The other percent
// signs here are followed by a space or a semicolon, so arg() leaves them alone; one followed by a
// digit would be read as a place marker.
QString rulesAfterTitlePage(const QString &highlightCSS)
{
    return QStringLiteral(
               ".titlepage [id^=\"meta-\"]:hover, .tp-settings [id^=\"meta-\"]:hover { "
               "background: rgba(127,127,127,0.08); border-radius: 4px; }\n"
               ".csl-entry:hover { background: rgba(127,127,127,0.08); }\n"
               "/* Typst pages widen with the zoom instead of shrinking the viewport */\n"
               ".typst-page { width: calc(100% * var(--zoom, 1)); margin: 1.2em auto; "
               "box-shadow: 0 1px 6px rgba(0,0,0,0.25); background: white; line-height: 0; }\n"
               ".typst-page svg { width: 100%; height: auto; display: block; }\n"
               "#refs { margin-top: 0.5em; }\n"
               ".csl-entry { margin-bottom: 0.6em; }\n"
               ".csl-left-margin { display: inline; margin-right: 0.4em; }\n"
               ".csl-right-inline { display: inline; }\n"
               "a.citation, .citation a { color: #1da0f2; text-decoration: none; }\n"
               "mark, span.mark { background: %1; padding: 0 2px; border-radius: 2px; }\n"
               "span.wikilink { color: #1da0f2; }\n"
               ".velto-doc-anchor { display: block; height: 0; }\n"
               "p:has(> .velto-doc-anchor) { margin: 0; }\n"
               "/* formulas, typeset into the page as SVG in the text's colour */\n"
               ".math.display { display: block; margin: 0.9em 0; text-align: center; overflow-x: auto; "
               "overflow-y: hidden; }\n"
               ".math svg { overflow: visible; }\n"
               ".typst-display-math { margin: 1em auto; text-align: center; }\n"
               ".typst-display-math > svg { display: inline-block; }\n"
               ".typst-inline-math { display: inline-block; }\n"
               ".typst-inline-math > svg { display: inline-block; overflow: visible; vertical-align: -0.25em; }\n"
               "@media (prefers-color-scheme: dark) {\n"
               "  .typst-display-math > svg, .typst-inline-math > svg { filter: invert(1) hue-rotate(180deg); }\n"
               "}\n")
        .arg(highlightCSS);
}

namespace {

// Carries its whole look inline, because a whole document does not receive this shell's ".error"
// rule.
QString errorBanner(const QString &errorText)
{
    return QStringLiteral(
               "<pre style=\"position:fixed;left:0;right:0;bottom:0;margin:0;z-index:99;background:#b00020;"
               "color:#fff;padding:8px 12px;white-space:pre-wrap;font:12px ui-monospace,Menlo,monospace\">")
        + escapeErrorText(errorText) + QStringLiteral("</pre>");
}

// Uses the HTML, the error, the preview style and the drop caps; the highlight colour, the diagram
// library and the nonce play no part for a whole document.
QString fullDocumentPage(const Inputs &inputs)
{
    const QString page = PreviewPageStyles::injectPreviewStyle(inputs.html, inputs.previewStyleRaw, inputs.dropCapCSS);
    if (!inputs.errorText)
        return page;
    const QString banner = errorBanner(*inputs.errorText);
    // Searched after the style is in, since that insertion shifts every position behind it. A
    // document without a closing body tag gets the banner at its very end.
    const qsizetype end = page.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    if (end < 0)
        return page + banner;
    // The 7 is the length of the closing body tag, which is replaced by the banner and the same
    // tag in lower case.
    return PreviewPageStyles::spliceString(page, end, 7, banner + QStringLiteral("</body>"));
}

} // namespace

QString pageHTML(const Inputs &inputs)
{
    if (inputs.htmlIsFullDoc)
        return fullDocumentPage(inputs);
    QString body = inputs.html;
    // Standing first in the body does not push the content down: the ".error" rule fixes the
    // message to the bottom of the window.
    if (inputs.errorText)
        body = QStringLiteral("<pre class=\"error\">") + escapeErrorText(*inputs.errorText) + QStringLiteral("</pre>")
            + body;
    const bool rightToLeft = TextDirection::dominantRTL(body, true).has_value();
    QString page;
    // Room for the body and about 8 KB of head, to spare repeated reallocation; a longer page
    // still grows as needed.
    page.reserve(body.size() + 8192);
    page += QStringLiteral("<!DOCTYPE html>\n<html");
    if (rightToLeft)
        page += QStringLiteral(" dir=\"rtl\"");
    page += QStringLiteral(">\n<head>\n<meta charset=\"utf-8\">\n<style>\n");
    page += rulesBeforeTitlePage();
    page += FrontMatterHTML::css();
    page += u'\n';
    page += rulesAfterTitlePage(inputs.highlightCSS);
    page += PreviewPageStyles::styleSheet(inputs.previewStyleRaw) + u'\n';
    page += inputs.dropCapCSS + u'\n';
    page += TextDirection::bidiCSS();
    page += QStringLiteral("\n</style>\n</head>\n<body>");
    page += body;
    // The script looks up its diagrams as soon as it runs, so it has to follow the body they stand
    // in.
    page += PreviewPageStyles::mermaidScript(body, inputs.mermaidLibrary, inputs.nonce);
    page += QStringLiteral("</body>\n</html>");
    return page;
}

} // namespace velto::PreviewPageShell
