#pragma once

#include "app/editor/rules/TextStyle.h"

#include <QFont>
#include <QHash>
#include <QTextCharFormat>

namespace velto {

// Text format properties of the editor's own (display only).
namespace EditorFormatProperty {
inline constexpr int tagName = QTextFormat::UserProperty + 0x5601;     // the inline tag's name
inline constexpr int trackInsert = QTextFormat::UserProperty + 0x5602; // author of a tracked insertion
inline constexpr int trackDelete = QTextFormat::UserProperty + 0x5603; // author of a tracked deletion
} // namespace EditorFormatProperty

// Resolves highlighting styles to character formats for one appearance and
// one set of fonts, caching each style's format.
class StyleFormats {
public:
    struct Fonts {
        QString bodyFamily;   // empty: the system's monospaced font
        QString monoFamily;
        friend bool operator==(const Fonts &, const Fonts &) = default;
    };

    void configure(Palette::Appearance appearance, const Fonts &fonts);
    Palette::Appearance appearance() const { return m_appearance; }
    QTextCharFormat format(const TextStyle &style);
    QFont font(const FontSpec &style) const;

private:
    Palette::Appearance m_appearance = Palette::Appearance::light;
    Fonts m_fonts;
    QHash<TextStyle, QTextCharFormat> m_cache;
};

} // namespace velto
