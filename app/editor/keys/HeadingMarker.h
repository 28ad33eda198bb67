#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <functional>
#include <optional>

// The hidden "## " before a heading's text. The vertical arrow keys keep
// the caret out of it, so typing at the start of a heading never lands in
// front of its markers.
namespace velto::HeadingMarker {

// The concealed marker [line start, text start) holding `location` (the
// line start included): up to three leading spaces, one to six "#", then
// the line's end or a blank (spaces and tabs after it belong to the
// marker). `concealedAt` answers whether the character at a position is
// hidden; the marker counts only when its line start is.
std::optional<TextRange> concealedAt(const QString &text, qint64 location,
                                     const std::function<bool(qint64)> &concealedAt);

} // namespace velto::HeadingMarker
