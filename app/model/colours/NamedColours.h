#pragma once

#include <QString>

#include <optional>

// The fixed tables that turn binder statuses, label colour names and board
// note colour names into colours. No colour value is stored in a project:
// the names are, and each appearance (light or dark) has its own shade, so
// swatches and lanes stay legible in both. The model has no GUI types: a
// colour is an RGB value per appearance, which the widgets turn into their
// own colour and swatch.
namespace velto::NamedColours {

enum class Hue { Red, Orange, Yellow, Green, Blue, Purple, Pink, Gray };

struct Colour {
    Hue hue;
    quint32 light; // 0xRRGGBB
    quint32 dark;

    quint32 rgb(bool darkAppearance) const { return darkAppearance ? dark : light; }
    friend bool operator==(const Colour &, const Colour &) = default;
};

Colour colourOf(Hue hue);

// Names match exactly (the whole name, letter case included, canonically
// equivalent forms alike); any other name, or none, has no colour.
// "To Do", "In Progress", "First Draft", "Revised", "Final".
std::optional<Colour> statusColour(const QString &status);
// "Red", "Orange", "Yellow", "Green", "Blue", "Purple", "Gray".
std::optional<Colour> labelColour(const QString &name);
// "Yellow", "Green", "Blue", "Pink", "Orange", "Purple", "Gray".
std::optional<Colour> noteColour(const std::optional<QString> &name);

} // namespace velto::NamedColours
