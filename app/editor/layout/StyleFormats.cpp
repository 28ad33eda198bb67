/*
 * Turns style descriptions into Qt character formats and keeps each result for reuse under its
 * style. A format holds colours and fonts already resolved for the current appearance and font
 * families, so configure empties the cache when either changes. Callers that hold formats from
 * before such a change must ask for them again. Attributes a style leaves unset are left out of
 * the format.
 */
#include "app/editor/layout/StyleFormats.h"

#include "app/editor/rules/EditorPreferences.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>

namespace velto {

void StyleFormats::configure(Palette::Appearance appearance, const Fonts &fonts)
{
    if (appearance == m_appearance && fonts == m_fonts)
        return;
    m_appearance = appearance;
    m_fonts = fonts;
    m_cache.clear();
}

QFont StyleFormats::font(const FontSpec &style) const
{
    QFont font;
    switch (style.family) {
    case FontSpec::Family::body:
    case FontSpec::Family::mono: {
        const QString &family = style.family == FontSpec::Family::body ? m_fonts.bodyFamily : m_fonts.monoFamily;
        // With no family set, body text falls back to the system's fixed-width font, just as mono
        // does.
        font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
        break;
    }
    case FontSpec::Family::system:
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        break;
    case FontSpec::Family::display:
        font = QFontDatabase::hasFamily(QStringLiteral("Georgia")) ? QFont(QStringLiteral("Georgia"))
                                                                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        break;
    }
    if (style.smallCaps)
        font.setCapitalization(QFont::SmallCaps);
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    // The floor keeps a zero or negative size from reaching the font.
    EditorPreferences::setEditorSize(font, std::max(0.1, style.pointSize));
    return EditorPreferences::editorFontWithFallbacks(font);
}

QTextCharFormat StyleFormats::format(const TextStyle &style)
{
    const auto cached = m_cache.constFind(style);
    if (cached != m_cache.cend())
        return cached.value();
    QTextCharFormat format;
    QFont resolvedFont;
    if (style.font) {
        resolvedFont = font(*style.font);
        // This writes every font property, underline, strikeout, spacing and stretch included, so
        // it has to come before the separate settings below or it would overwrite them.
        format.setFont(resolvedFont, QTextCharFormat::FontPropertiesAll);
    }
    if (style.foreground)
        format.setForeground(style.foreground->resolve(m_appearance));
    if (style.background)
        format.setBackground(style.background->resolve(m_appearance));
    if (style.underline) {
        format.setFontUnderline(*style.underline);
        if (style.underlineColor)
            format.setUnderlineColor(style.underlineColor->resolve(m_appearance));
    }
    if (style.strikethrough)
        format.setFontStrikeOut(*style.strikethrough);
    if (style.kern && *style.kern != 0) {
        // Without the absolute type, Qt would read the kern as a percentage of the character's
        // width.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(*style.kern);
    }
    if (style.baselineOffset && *style.baselineOffset != 0) {
        // Qt takes the baseline offset as a percentage of the font's height, so an offset of 3
        // with a height of 20 becomes 15. A style without a font is measured with the default
        // font.
        const double height = QFontMetricsF(style.font ? resolvedFont : QFont()).height();
        if (height > 0)
            format.setBaselineOffset(*style.baselineOffset / height * 100.0);
    }
    // Expansion is the natural logarithm of the width factor: 0.2 gives a stretch of 122, and 0
    // would give the normal 100.
    if (style.expansion && *style.expansion != 0)
        format.setFontStretch(int(std::lround(100.0 * std::exp(*style.expansion))));
    if (!style.link.isNull()) {
        format.setAnchor(true);
        format.setAnchorHref(style.link);
    }
    if (!style.tag.isNull())
        format.setProperty(EditorFormatProperty::tagName, style.tag);
    m_cache.insert(style, format);
    return format;
}

} // namespace velto
