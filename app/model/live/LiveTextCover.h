#pragma once

#include <QString>

// Whether a text another side holds already carries every letter of this
// side's text, in order and in stretches long enough to be the same
// writing (not letters that merely happen to recur in a longer text).
// When it does, adopting the other side's text loses nothing this side
// wrote, and no copy of this side's text needs keeping.
namespace velto::LiveTextCover {

// Counted in UTF-16 code units: the shortest average stretch of `local`
// that must appear whole in `held`.
inline constexpr qsizetype minimumAverageStretch = 16;

bool holdsEveryLetter(const QString &held, const QString &local);

} // namespace velto::LiveTextCover
