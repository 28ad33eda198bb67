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

// How much white space a passage has at its start and at its end (all of
// it counts as leading in a passage of white space only).
struct Edges {
    qsizetype leading = 0;
    qsizetype trailing = 0;
    friend bool operator==(const Edges &, const Edges &) = default;
};
Edges whiteSpaceEdges(QStringView passage);

// The replacement written as review markup against the old text, each
// change attributed to the author.
QString suggestionMarkup(const QString &oldText, const QString &replacement, const QString &author);

// A passage sent for rewriting, followed through the edits made while the
// assistant works: an edit before it moves it, one after it leaves it, and
// one that touches it loses it (an insertion at its start counts as before
// it, one at its end as after it). `edited` is the edit's new range and
// `changeInLength` its new length minus its old.
std::optional<TextRange> followEdit(TextRange passage, TextRange edited, qint64 changeInLength);
// Where the rewrite goes: the followed range when it still holds the sent
// text. Never another occurrence of that text, which may be another passage.
std::optional<TextRange> rewriteTarget(const QString &text, const std::optional<TextRange> &followed,
                                       const QString &sent);

} // namespace velto::ReviewRequests
