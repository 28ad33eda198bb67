#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace velto {

// Requests addressed to the open editor from outside it (add a comment,
// add a suggested edit, split the document). Their payloads come from other
// components, so every location is checked before it touches the text.
namespace EditorRequests {

// The range a payload's "location" and "length" name in `text`, or none
// when either is missing or no whole number, is negative, when their sum
// overflows or passes the end of the text, or when an end falls between
// the two halves of a surrogate pair. Counts are UTF-16 code units.
std::optional<TextRange> requestedRange(const QVariantMap &payload, const QString &text);

struct CommentRequest {
    TextRange range;
    QString body;
};
// {"location", "length", "body"}, all required.
std::optional<CommentRequest> commentRequest(const QVariant &object, const QString &text);

struct SuggestionRequest {
    TextRange range;
    QString quote;
    QString replacement;
    std::optional<QString> rationale;
    std::optional<QString> author;
};
// {"location", "length", "replacement"} required; "rationale" and "author"
// read when they are texts.
std::optional<SuggestionRequest> suggestionRequest(const QVariant &object, const QString &text);

struct SplitRequest {
    QString suffix;
    QString title;
};
// The object names the document to split (hyphenated UUID text), which
// must be `document`; "suffix" is required, "title" optional.
std::optional<SplitRequest> splitRequest(const QVariant &object, const QVariantMap &userInfo, const QUuid &document);

} // namespace EditorRequests

} // namespace velto
