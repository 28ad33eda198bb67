#pragma once

#include <QString>
#include <optional>

// The one page the preview's web view shows: a body fragment wrapped in the
// preview's head and style sheet, or a whole document (Quarto's) with the
// preview style put in, and a render error laid over it as a banner at the
// bottom, so the last good rendering stays readable under the message.
namespace velto::PreviewPageShell {

struct Inputs {
    QString html;
    bool htmlIsFullDoc = false;
    std::optional<QString> errorText;
    QString previewStyleRaw = QStringLiteral("classic");
    // "rgba(…)" of the editor's highlight colour.
    QString highlightCSS = QStringLiteral("rgba(255,220,0,0.45)");
    QString dropCapCSS;
    // The diagram library (empty: diagrams stay code blocks).
    QString mermaidLibrary;
    // The nonce the page's own scripts carry.
    QString nonce;

    friend bool operator==(const Inputs &, const Inputs &) = default;
};

// "&", "<" and ">" as entities, in that order.
QString escapeErrorText(const QString &text);

// The rules of the page head before the title-page rules, and from the
// title-page hover rule on (the highlight colour put into the rule for
// marks).
QString rulesBeforeTitlePage();
QString rulesAfterTitlePage(const QString &highlightCSS);

QString pageHTML(const Inputs &inputs);

} // namespace velto::PreviewPageShell
