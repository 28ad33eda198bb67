#pragma once

#include <QColor>
#include <QStringView>
#include <optional>

namespace velto {

// A colour written as six hexadecimal digits (red, green, blue), with or
// without one leading "#", as in "#1A2B3C" or "1a2b3c". Anything else is no
// colour: three or eight digits, a second "#", spaces, a "0x" prefix, a
// sign ("+0000F", "-00001") or any other character. Signs are refused on
// purpose: read as a signed number, "-00001" would be white.
std::optional<QColor> parseHexColor(QStringView text);

// The colour of the text, or `fallback` when it is none; views pass the
// accent colour so that something is always drawn.
QColor colorFromHex(QStringView text, const QColor &fallback);
// ... with the application palette's accent (highlight) colour as fallback.
QColor colorFromHex(QStringView text);

} // namespace velto
