#pragma once

#include "app/editor/rules/Palette.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

// What the highlighting rules say about a stretch of text, without fonts or
// colours of a particular screen: font roles with their sizes, colour roles
// of the palette, and the other marks. The view resolves a style to a
// character format for the appearance and fonts it draws with.
namespace velto {

struct FontSpec {
    // `display`: the serif of a drop cap (Georgia where installed).
    enum class Family : quint8 { body, mono, system, display };
    Family family = Family::body;
    bool bold = false;
    bool italic = false;
    double pointSize = 16;
    bool smallCaps = false;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

struct ColorSpec {
    enum class Kind : quint8 { palette, system, rgb, clear };
    Kind kind = Kind::palette;
    int value = 0;      // the role, the system colour or 0xRRGGBB
    float alpha = 1.0f;

    static ColorSpec palette(Palette::Role role, float alpha = 1.0f) { return {Kind::palette, int(role), alpha}; }
    static ColorSpec system(Palette::SystemColor color, float alpha = 1.0f) { return {Kind::system, int(color), alpha}; }
    static ColorSpec rgb(int rgb, float alpha = 1.0f) { return {Kind::rgb, rgb, alpha}; }
    static ColorSpec clear() { return {Kind::clear, 0, 0.0f}; }

    QColor resolve(Palette::Appearance appearance) const;
    bool isPalette(Palette::Role role) const { return kind == Kind::palette && value == int(role) && alpha == 1.0f; }

    friend bool operator==(const ColorSpec &, const ColorSpec &) = default;
};

// A partial or complete style: each set field replaces the same field of the
// style it is merged over; a font replaces a font as a whole.
struct TextStyle {
    std::optional<FontSpec> font;
    std::optional<ColorSpec> foreground;
    std::optional<ColorSpec> background;
    std::optional<bool> underline;
    std::optional<ColorSpec> underlineColor;
    std::optional<bool> strikethrough;
    std::optional<ColorSpec> strikethroughColor;
    std::optional<double> baselineOffset; // points, up is positive
    std::optional<double> expansion;      // log of the horizontal stretch
    std::optional<double> kern;           // points added after each letter
    QString link; // "velto-wiki:…", "velto-check:…"; null when not set
    QString tag;  // the inline tag's name; null when not set

    TextStyle merged(const TextStyle &over) const;
    bool isEmpty() const { return *this == TextStyle{}; }

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

size_t qHash(const FontSpec &font, size_t seed = 0);
size_t qHash(const ColorSpec &color, size_t seed = 0);
size_t qHash(const TextStyle &style, size_t seed = 0);

} // namespace velto
