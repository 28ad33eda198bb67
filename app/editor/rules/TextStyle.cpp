/*
 * Turns screen-independent styles into usable values: colour specs become colours for an
 * appearance, partial styles are layered, and hashes let styles serve as hash table keys. Merging
 * and hashing both walk the fields by hand, so a new field of TextStyle takes part only once it is
 * added to both. A style's hash builds on those of its font and colours.
 */
#include "app/editor/rules/TextStyle.h"

namespace velto {

QColor ColorSpec::resolve(Palette::Appearance appearance) const
{
    QColor c;
    switch (kind) {
    case Kind::palette: c = Palette::color(Palette::Role(value), appearance); break;
    case Kind::system: c = Palette::systemColor(Palette::SystemColor(value), appearance); break;
    // 0x336699 splits into red 51, green 102 and blue 153.
    case Kind::rgb: c = QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); break;
    case Kind::clear: return QColor(Qt::transparent);
    }
    // Scales the alpha the colour already has: 0.5 over a half-transparent role gives about 0.25.
    if (alpha != 1.0f)
        c.setAlphaF(c.alphaF() * alpha);
    return c;
}

TextStyle TextStyle::merged(const TextStyle &over) const
{
    TextStyle result = *this;
    // Tests whether the optional is set, not what it holds: an underline of false switches off an
    // earlier true.
    const auto take = [](auto &field, const auto &value) {
        if (value)
            field = value;
    };
    take(result.font, over.font);
    take(result.foreground, over.foreground);
    take(result.background, over.background);
    take(result.underline, over.underline);
    take(result.underlineColor, over.underlineColor);
    take(result.strikethrough, over.strikethrough);
    take(result.strikethroughColor, over.strikethroughColor);
    take(result.baselineOffset, over.baselineOffset);
    take(result.expansion, over.expansion);
    take(result.kern, over.kern);
    if (!over.link.isNull())
        result.link = over.link;
    if (!over.tag.isNull())
        result.tag = over.tag;
    return result;
}

size_t qHash(const FontSpec &font, size_t seed)
{
    return qHashMulti(seed, int(font.family), font.bold, font.italic, font.pointSize, font.smallCaps);
}

size_t qHash(const ColorSpec &color, size_t seed)
{
    return qHashMulti(seed, int(color.kind), color.value, color.alpha);
}

namespace {
template <typename T>
size_t hashOptional(size_t seed, const std::optional<T> &value)
{
    using velto::qHash;
    using ::qHash;
    // An unset field still moves the seed on (0 becomes 7, then 224), so a field's place in the
    // chain counts.
    return value ? qHash(*value, seed ^ 0x9e3779b9u) : seed * 31 + 7;
}
} // namespace

size_t qHash(const TextStyle &style, size_t seed)
{
    size_t h = seed;
    h = hashOptional(h, style.font);
    h = hashOptional(h, style.foreground);
    h = hashOptional(h, style.background);
    h = hashOptional(h, style.underline);
    h = hashOptional(h, style.underlineColor);
    h = hashOptional(h, style.strikethrough);
    h = hashOptional(h, style.strikethroughColor);
    h = hashOptional(h, style.baselineOffset);
    h = hashOptional(h, style.expansion);
    h = hashOptional(h, style.kern);
    h = qHashMulti(h, style.link.isNull(), style.link, style.tag.isNull(), style.tag);
    return h;
}

} // namespace velto
