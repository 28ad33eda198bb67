#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Brackets, quotes, code ticks and math dollars typed in pairs: a typed
// opening character around a selection wraps it, before a non-word
// character gets its partner, and a typed closing character steps over the
// same character at the caret.
namespace velto::TypedPairs {

struct Outcome {
    // Replace `range` with `text` (nothing to insert when stepping over),
    // then select `selection`.
    TextRange range;
    QString text;
    TextRange selection;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

std::optional<QChar> closerOf(QChar opening);
bool isCloser(QChar c);
// Whether the character at `location` follows an odd run of backslashes.
bool isEscapedAt(qint64 location, const QString &text);
// What typing `typed` (one character) does, or nothing for a plain insertion.
std::optional<Outcome> onTyped(const QString &text, TextRange selection, QChar typed);

} // namespace velto::TypedPairs
