#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// The bookkeeping of one character edit of the editor's buffer: the edit
// announced before the change and what the change itself says.
namespace velto::CharacterEdit {

// An edit announced before it happens.
struct Pending {
    TextRange range;             // the text about to be replaced
    qint64 replacementLength = 0;
    bool changesLineStructure = false;
};

// Announces an edit: `oldText` is the replaced text, `replacement` the new
// one (absent for a deletion).
Pending announce(TextRange range, const QString &oldText, const std::optional<QString> &replacement);

// What the storage reports once the edit is made.
struct Outcome {
    bool matched = false;                // the pending edit is the one that happened
    bool changedLineStructure = false;   // a line break was added or removed
};

// Matches the pending edit (if any) against the change in length and the
// new text of the edited range.
Outcome settle(const std::optional<Pending> &pending, qint64 changeInLength, const QString &newText);

// Seconds of the system's uptime (its monotonic clock).
double uptimeSeconds();

// Whether the text holds a line break (LF, CR, U+2028, U+2029, NEL).
bool containsLineBreak(QStringView text);

} // namespace velto::CharacterEdit
