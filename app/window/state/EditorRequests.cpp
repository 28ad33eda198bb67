/*
 * Turns loosely typed payloads into checked requests for the open editor. Each parser first checks
 * the type of the object, then reads the required fields, and gives no request if one of them
 * fails. Comment and suggestion requests share one range check against the current text, so a
 * range that passes can be used on that same text without further bounds checks.
 */
#include "app/window/state/EditorRequests.h"

#include <QMetaType>
#include <cmath>

namespace velto::EditorRequests {

namespace {

// A whole number as a payload carries it; text and fractions are refused.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    // The stored type decides, because a plain conversion would also accept text such as "12" and
    // round fractions.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort: {
        const qulonglong unsignedValue = value.toULongLong();
        // Checked before the cast, which would turn larger values negative.
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    // The 9.0e15 limit lies below 2^53, up to which a double holds every whole number exactly.
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Numbers read from JSON arrive as doubles.
        if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 9.0e15)
            return std::nullopt;
        return qint64(number);
    }
    default:
        return std::nullopt;
    }
}

// For a pair at units 0 and 1, offset 1 is refused while 0 and 2 pass.
bool splitsSurrogatePair(const QString &text, qint64 offset)
{
    return offset > 0 && offset < text.size() && text.at(offset - 1).isHighSurrogate()
           && text.at(offset).isLowSurrogate();
}

std::optional<QString> textValue(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<TextRange> requestedRange(const QVariantMap &payload, const QString &text)
{
    const std::optional<qint64> location = wholeNumber(payload.value(QStringLiteral("location")));
    const std::optional<qint64> length = wholeNumber(payload.value(QStringLiteral("length")));
    // Negatives must go first, as the bounds test below relies on it. In a text of 10 units,
    // location 8 with length 2 passes and length 3 fails; location 10 with length 0 is a valid
    // empty range at the end.
    if (!location || !length || *location < 0 || *length < 0)
        return std::nullopt;
    // Compared by subtraction: the sum of two large values would overflow.
    if (*location > text.size() || *length > text.size() - *location)
        return std::nullopt;
    // The sum cannot overflow here, being at most the text's size.
    if (splitsSurrogatePair(text, *location) || splitsSurrogatePair(text, *location + *length))
        return std::nullopt;
    return TextRange(*location, *length);
}

std::optional<CommentRequest> commentRequest(const QVariant &object, const QString &text)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap payload = object.toMap();
    const std::optional<QString> body = textValue(payload, "body");
    const std::optional<TextRange> range = requestedRange(payload, text);
    if (!body || !range)
        return std::nullopt;
    return CommentRequest{*range, *body};
}

std::optional<SuggestionRequest> suggestionRequest(const QVariant &object, const QString &text)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap payload = object.toMap();
    const std::optional<QString> replacement = textValue(payload, "replacement");
    const std::optional<TextRange> range = requestedRange(payload, text);
    if (!replacement || !range)
        return std::nullopt;
    // The quote is cut from the text itself, not taken from the payload. An optional field of
    // another type counts as absent.
    return SuggestionRequest{*range, text.mid(range->location, range->length), *replacement,
                             textValue(payload, "rationale"), textValue(payload, "author")};
}

std::optional<SplitRequest> splitRequest(const QVariant &object, const QVariantMap &userInfo, const QUuid &document)
{
    if (object.typeId() != QMetaType::QString)
        return std::nullopt;
    const QUuid named(object.toString());
    // Malformed text parses to a null id, which would otherwise match a null document.
    if (named.isNull() || named != document)
        return std::nullopt;
    const std::optional<QString> suffix = textValue(userInfo, "suffix");
    if (!suffix)
        return std::nullopt;
    // A missing title becomes empty instead of refusing the request.
    return SplitRequest{*suffix, textValue(userInfo, "title").value_or(QString())};
}

} // namespace velto::EditorRequests
