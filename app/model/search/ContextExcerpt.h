#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>

// A line of a list that shows a place in a long paragraph (a match, a
// change): the paragraph from a few words before the place, so the place
// is in view however far into the paragraph it lies.
namespace velto::ContextExcerpt {

struct Excerpt {
    QString text;
    TextRange range; // the place within `text`
    friend bool operator==(const Excerpt &, const Excerpt &) = default;
};

// `text` as it is when the place starts within `before` characters of its
// start; otherwise "…" and the text from the start of the word that lies
// about `before` characters (grapheme clusters) before the place.
Excerpt around(const QString &text, TextRange place, int before = 30);

} // namespace velto::ContextExcerpt
