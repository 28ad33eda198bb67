#pragma once

#include <QColor>
#include <QString>

class QPalette;

// The named colours the editor and the other document surfaces draw with.
// Each entry holds a light and a dark sRGB value; callers resolve it for the
// appearance they draw in, so a switch between light and dark repaints in
// the right colours without touching the text.
namespace velto::Palette {

// Light or dark, as the desktop's palette says: Qt 6.4 has no colour-scheme
// query, so a dark window colour means a dark appearance.
enum class Appearance { light, dark };
Appearance appearanceOf(const QPalette &palette);
// The application's current appearance.
Appearance currentAppearance();

enum class Role {
    text,
    background,
    syntax,
    accent,
    heading,
    insertionPoint,
    selection,
    focusDim,
    faint,
    code,
    math,
    escape,
    string,
    attributeBackground,
    attribute,
    boardBackground,
    cardBackground,
};
inline constexpr int roleCount = 17;

QColor color(Role role, Appearance appearance);

// The platform colours some rules use by name (light and dark variants).
enum class SystemColor { yellow, orange, pink, purple, cyan, green, red, blue, label };
QColor systemColor(SystemColor color, Appearance appearance);

// Sticky notes and notes editors: not light/dark pairs of their own.
QColor noteYellow(Appearance appearance);
QColor noteInk();
QColor noteBorder();

// The colour of a highlight colour name: "Orange", "Pink", "Purple",
// "Blue" (drawn in cyan), "Green"; any other name is yellow.
SystemColor highlightColorForName(const QString &name);

// An unnamed colour from two 0xRRGGBB values.
QColor dynamicColor(int light, int dark, Appearance appearance);

} // namespace velto::Palette
