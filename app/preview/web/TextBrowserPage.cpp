#include "app/preview/web/TextBrowserPage.h"

#include "app/panels/PanelStyle.h"

#include <QRegularExpression>

namespace velto::TextBrowserPage {

namespace {

// Drops the attributes that colour or lay out an element, inside tags only
// (a code sample that shows a style attribute keeps it).
QString textBrowserWithoutLooks(const QString &page)
{
    static const QRegularExpression tag(QStringLiteral("<[A-Za-z][^<>]*>"));
    static const QRegularExpression look(
        QStringLiteral("\\s(style|bgcolor|background|color)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(page.size());
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(page).mid(from, match.capturedStart() - from);
        out += match.captured().remove(look);
        from = match.capturedEnd();
    }
    out += QStringView(page).mid(from);
    return out;
}

// `b` laid over `a` at `share` (0 to 1).
QColor textBrowserMix(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

} // namespace

QString content(const QString &html)
{
    static const QRegularExpression elementsWithContent(
        QStringLiteral("<(script|style|svg|noscript|template|iframe|object)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // An opening tag left without its end (a cut page) takes the rest.
    static const QRegularExpression unclosed(
        QStringLiteral("<(script|style|svg|noscript|template|iframe|object)\\b.*\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression emptyElements(QStringLiteral("<(link|meta|base|embed)\\b[^>]*>"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString page = html;
    page.remove(elementsWithContent);
    page.remove(unclosed);
    page.remove(emptyElements);
    // Chips and labels that the page sets apart by their margins, which
    // the text view ignores, stay words apart.
    static const QRegularExpression adjacentSpans(QStringLiteral("</span>\\s*<span\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    page.replace(adjacentSpans, QStringLiteral("</span>&nbsp; <span"));
    // The text view runs text that follows a block on into that block's
    // last line; an empty block in between gives it a line of its own.
    static const QRegularExpression inlineAfterBlock(
        QStringLiteral("(</(?:div|p|h[1-6]|ul|ol|table|pre|blockquote)\\s*>)(\\s*<(?:span|a|b|i|em|strong|code|img)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    page.replace(inlineAfterBlock, QStringLiteral("\\1<div></div>\\2"));
    return textBrowserWithoutLooks(page);
}

QString styleSheet(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QString tint = textBrowserMix(base, text, 0.1).name();
    return QStringLiteral("body { color: %1; background-color: %2; }\n"
                          "h1, h2, h3, h4, h5, h6 { color: %1; }\n"
                          "a { color: %3; }\n"
                          "code, pre, tt { font-family: monospace; background-color: %6; }\n"
                          "blockquote { color: %4; margin-left: 16px; }\n"
                          "th { background-color: %6; }\n"
                          "hr { color: %5; }\n"
                          "mark { background-color: %7; color: %1; }\n"
                          // a failed render's error, tracked changes, the card page's facts
                          "pre.error { color: %8; }\n"
                          "ins { color: %8; text-decoration: underline; }\n"
                          "del { color: %8; text-decoration: line-through; }\n"
                          ".badge { background-color: %6; }\n")
        .arg(text.name(), base.name(), PanelStyle::link(palette).name(), PanelStyle::secondary(palette).name(),
             PanelStyle::separator(palette).name(), tint,
             textBrowserMix(base, PanelStyle::yellow(palette), 0.45).name(), PanelStyle::red(palette).name());
}

} // namespace velto::TextBrowserPage
