#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// One bracketed span of Markdown, `[content]{selectors}`. Ranges are in
// UTF-16 units of the whole string that was parsed.
struct SpanNode {
    TextRange wholeRange;   // "[" through the closing "}"
    TextRange contentRange; // between "[" and its matching "]"
    TextRange openingRange; // the "["
    TextRange closingRange; // the matching "]" (the brace group is not part of it)
    QSet<QString> selectors; // normalised: ".class", "#id", "key=value"
    QList<SpanNode> children;

    friend bool operator==(const SpanNode &, const SpanNode &) = default;
};

namespace SpanStyles {

// The top-level spans that lie inside [location, location + length) of
// `text`, in document order, each with the spans nested in its content.
// Text that does not follow the grammar is no span; nothing fails.
QList<SpanNode> parseSpans(const QString &text, qint64 location, qint64 length);
// The unescaped "]" that closes the "[" at `open`, before `end` and on the
// same line; none otherwise.
std::optional<qint64> matchingBracket(const QString &text, qint64 open, qint64 end);
// The first "}" after the "{" at `open`, before `end` and on the same line.
std::optional<qint64> matchingBrace(const QString &text, qint64 open, qint64 end);
// The normalised selectors of a brace group's inside. A selector that
// sanitises to nothing adds the empty text, so the group is still a span
// that no style matches.
QSet<QString> parseSelectors(QStringView group);

} // namespace SpanStyles
} // namespace velto
