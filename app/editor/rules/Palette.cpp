/*
 * Turns a role or a platform colour into a QColor by picking the light or the dark half of a table
 * row. color and systemColor use the enum's integer value as the row index, then hand both halves
 * to dynamicColor, which unpacks the chosen one. The note ink and border skip the tables, and a
 * highlight name first becomes a SystemColor that the caller resolves.
 */
#include "app/editor/rules/Palette.h"

#include <QGuiApplication>
#include <QPalette>

namespace velto::Palette {

namespace {

struct Pair {
    int light;
    int dark;
};

// Rows must stay in the order of Role. A new role needs its row here and a higher roleCount; a
// missing row would still compile and be filled with zeros, which is black.
constexpr Pair pairs[roleCount] = {
    {0x1A1A1A, 0xDCDCDC}, // text
    {0xFCFCFC, 0x1A1A1A}, // background
    {0xB5B5B2, 0x5C5C5C}, // syntax
    {0x1DA0F2, 0x29ABF7}, // accent
    {0x145A78, 0x76C8EA}, // heading
    {0xF5A623, 0xFFB340}, // insertionPoint
    {0x1DA0F2, 0x29ABF7}, // selection (alpha 0.25)
    {0x1A1A1A, 0xDCDCDC}, // focusDim (alpha 0.25)
    {0x8C8C8A, 0x8A8A8A}, // faint
    {0x555555, 0xA9A9A9}, // code
    {0x2AA198, 0x4DB6AC}, // math
    {0x9B5D00, 0xE5B35E}, // escape
    {0xB5533C, 0xE0916E}, // string
    {0xEFECE8, 0x2C2A28}, // attributeBackground
    {0x7A726C, 0x9A928C}, // attribute
    {0xEDEDEB, 0x212121}, // boardBackground
    {0xFFFFFF, 0x2A2A2A}, // cardBackground
};

// The desktop's named colours in their light and dark variants.
constexpr Pair systemPairs[] = {
    {0xFFCC00, 0xFFD60A}, // yellow
    {0xFF9500, 0xFF9F0A}, // orange
    {0xFF2D55, 0xFF375F}, // pink
    {0xAF52DE, 0xBF5AF2}, // purple
    {0x32ADE6, 0x64D2FF}, // cyan
    {0x34C759, 0x30D158}, // green
    {0xFF3B30, 0xFF453A}, // red
    {0x007AFF, 0x0A84FF}, // blue
    {0x000000, 0xFFFFFF}, // label
};

} // namespace

Appearance appearanceOf(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so the limit is its midpoint: 127 is dark, 128 is light.
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

Appearance currentAppearance()
{
    return appearanceOf(QGuiApplication::palette());
}

QColor dynamicColor(int light, int dark, Appearance appearance)
{
    const int value = appearance == Appearance::dark ? dark : light;
    // The shifts take one byte each: 0x1DA0F2 gives red 29, green 160 and blue 242, fully opaque.
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QColor color(Role role, Appearance appearance)
{
    const Pair &pair = pairs[int(role)];
    QColor c = dynamicColor(pair.light, pair.dark, appearance);
    // The table has no alpha, so the two see-through roles get theirs here.
    if (role == Role::selection || role == Role::focusDim)
        c.setAlphaF(0.25f);
    return c;
}

QColor systemColor(SystemColor which, Appearance appearance)
{
    const Pair &pair = systemPairs[int(which)];
    return dynamicColor(pair.light, pair.dark, appearance);
}

QColor noteYellow(Appearance appearance)
{
    return systemColor(SystemColor::yellow, appearance);
}

QColor noteInk()
{
    return QColor::fromRgbF(0, 0, 0, 0.78f);
}

QColor noteBorder()
{
    return QColor::fromRgbF(0, 0, 0, 0.12f);
}

SystemColor highlightColorForName(const QString &name)
{
    // The comparison is exact, case included: "orange" falls through to yellow.
    if (name == QLatin1String("Orange"))
        return SystemColor::orange;
    if (name == QLatin1String("Pink"))
        return SystemColor::pink;
    if (name == QLatin1String("Purple"))
        return SystemColor::purple;
    if (name == QLatin1String("Blue"))
        return SystemColor::cyan;
    if (name == QLatin1String("Green"))
        return SystemColor::green;
    return SystemColor::yellow;
}

} // namespace velto::Palette
