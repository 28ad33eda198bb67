#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Which passage a comment, suggestion or rewrite is about, and how the
// answers are written back as review markup. Pure functions over the
// editor's text.
namespace velto::ReviewRequests {

struct CommentTarget {
    TextRange anchor; // where the comment's highlight goes
    QString quote;    // the passage as shown to the writer
};

// The selection, else the sentence holding the caret (or ending at it),
// else the caret's whole line; trimmed of white space; widened over markup
// it would cut. Nothing when the passage cannot carry a comment.
std::optional<CommentTarget> commentTarget(const QString &text, TextRange selection);

// The replacement written as review markup against the old text, each
// change attributed to the author.
QString suggestionMarkup(const QString &oldText, const QString &replacement, const QString &author);

// Where a passage sent for rewriting is now: the remembered range when it
// still holds the sent text, else the first occurrence of that text.
std::optional<TextRange> locateRewriteRange(const QString &text, TextRange remembered, const QString &sent);

} // namespace velto::ReviewRequests
