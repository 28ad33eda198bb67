/*
 * Ties each preview look to a stable text key, a menu title and a style sheet. The key does double
 * duty: css() passes it to StyleSheets::named() as the sheet's name, and fromRawValue() turns it
 * back into a style by comparing it with the key of each entry in allCases().
 */
#include "VeltoCore/text/html/MarkdownPreviewStyle.h"

#include "VeltoCore/text/resources/StyleSheets.h"

#include <QCoreApplication>

namespace velto::MarkdownPreviewStyles {

QList<MarkdownPreviewStyle> allCases()
{
    // Kept by hand: a style missing here can't be found by fromRawValue(), even if the switches
    // below handle it.
    return {MarkdownPreviewStyle::modern,        MarkdownPreviewStyle::classic,
            MarkdownPreviewStyle::manuscriptMono, MarkdownPreviewStyle::manuscriptDuo,
            MarkdownPreviewStyle::manuscriptQuattro, MarkdownPreviewStyle::github};
}

QString rawValue(MarkdownPreviewStyle style)
{
    // Changing one of these strings also changes which sheet css() asks for, and a value stored
    // under the old string no longer matches.
    switch (style) {
    case MarkdownPreviewStyle::modern: return QStringLiteral("modern");
    case MarkdownPreviewStyle::classic: return QStringLiteral("classic");
    case MarkdownPreviewStyle::manuscriptMono: return QStringLiteral("manuscript-mono");
    case MarkdownPreviewStyle::manuscriptDuo: return QStringLiteral("manuscript-duo");
    case MarkdownPreviewStyle::manuscriptQuattro: return QStringLiteral("manuscript-quattro");
    case MarkdownPreviewStyle::github: return QStringLiteral("github");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString title(MarkdownPreviewStyle style)
{
    switch (style) {
    case MarkdownPreviewStyle::modern: return QCoreApplication::translate("MarkdownPreviewStyles", "Modern (Sans)");
    case MarkdownPreviewStyle::classic: return QCoreApplication::translate("MarkdownPreviewStyles", "Classic (Serif)");
    case MarkdownPreviewStyle::manuscriptMono: return QCoreApplication::translate("MarkdownPreviewStyles", "Manuscript (Mono)");
    case MarkdownPreviewStyle::manuscriptDuo: return QCoreApplication::translate("MarkdownPreviewStyles", "Manuscript (Duo)");
    case MarkdownPreviewStyle::manuscriptQuattro: return QCoreApplication::translate("MarkdownPreviewStyles", "Manuscript (Quattro)");
    case MarkdownPreviewStyle::github: return QStringLiteral("GitHub");
    }
    return {};
}

QString css(MarkdownPreviewStyle style)
{
    // The sheets are named after the raw values.
    return StyleSheets::named(rawValue(style));
}

std::optional<MarkdownPreviewStyle> fromRawValue(const QString &raw)
{
    // "manuscript-duo" gives manuscriptDuo; an unknown key gives nullopt, leaving the fallback to
    // the caller.
    for (MarkdownPreviewStyle style : allCases()) {
        if (rawValue(style) == raw)
            return style;
    }
    return std::nullopt;
}

} // namespace velto::MarkdownPreviewStyles
