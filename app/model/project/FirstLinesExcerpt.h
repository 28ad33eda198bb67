#pragma once

#include <QString>

namespace velto {

// The first line of prose of a Markdown text, stripped of its heading,
// quote or list mark, attribute blocks, link targets and emphasis marks,
// and cut to `limit` characters (grapheme clusters) with "…" when longer.
// Front matter, fences, comments and empty lines are passed over; the
// empty text when no line qualifies.
QString firstLinesExcerpt(const QString &text, int limit);

// The text itself when it has at most `limit` characters (grapheme
// clusters); else its first `limit` characters, trimmed of spaces and
// tabs, with "…".
QString shortenedExcerpt(const QString &text, int limit);

} // namespace velto
