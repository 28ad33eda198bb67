#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Smart quotes, dashes and text replacements as the writer types: the
// platforms that have them do them in their text system; here they are
// decided by these rules and made by the editor as one undoable edit.
namespace velto::SmartSubstitutions {

struct Replacement {
    TextRange range;  // what to replace in the text before the typed character
    QString text;     // what goes there (the typed character included)
    friend bool operator==(const Replacement &, const Replacement &) = default;
};

// Typing `typed` at `caret` (an empty selection): the replacement to make
// instead, or nothing to let the character go in as typed. Quotes become
// curly (opening after a blank, an opening bracket, a dash or at a paragraph
// start; closing otherwise), "--" becomes an em dash (when dashes are on),
// and "(c)", "(r)" and "(tm)" become their signs (when replacements are on).
std::optional<Replacement> forTyping(const QString &text, qint64 caret, QChar typed, bool quotes, bool dashes,
                                     bool replacements);

} // namespace velto::SmartSubstitutions
