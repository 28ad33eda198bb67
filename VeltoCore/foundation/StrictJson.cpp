/*
 * Turns JSON bytes into an object or array, and reads typed members out of an object while
 * gathering failures in one flag. The public Reader methods each pair a type with a JsonRead
 * function and pass both to one of two templates, which turn the outcome into a value and, on
 * failure, clear m_ok. Nothing here sets m_ok back to true, so a caller can read every member
 * first and ask ok() once, before using the values.
 */
#include "VeltoCore/foundation/StrictJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace velto::StrictJson {

// A failed read still returns a T, so the value means nothing until ok() has been checked. Absent
// and WrongType count alike here.
template <typename T>
T Reader::required(QLatin1StringView key, JsonRead::Outcome (*read)(const QJsonObject &, QLatin1StringView, T &))
{
    T value{};
    if (read(m_object, key, value) != JsonRead::Outcome::Ok)
        m_ok = false;
    return value;
}

// Nullopt alone doesn't tell a missing member from a mistyped one: for optionalInteger, {} leaves
// m_ok as it was, while {"n": "5"} read at "n" clears it.
template <typename T>
std::optional<T> Reader::optional(QLatin1StringView key,
                                  JsonRead::Outcome (*read)(const QJsonObject &, QLatin1StringView, T &))
{
    T value{};
    switch (read(m_object, key, value)) {
    case JsonRead::Outcome::Ok: return value;
    case JsonRead::Outcome::WrongType: m_ok = false; break;
    case JsonRead::Outcome::Absent: break;
    }
    return std::nullopt;
}

namespace {

// Gives the integer read the exact signature both templates take as a function pointer.
JsonRead::Outcome readInteger(const QJsonObject &object, QLatin1StringView key, qint64 &out)
{
    return JsonRead::integer(object, key, out);
}

} // namespace

QString Reader::requiredString(QLatin1StringView key) { return required<QString>(key, &JsonRead::string); }
qint64 Reader::requiredInteger(QLatin1StringView key) { return required<qint64>(key, &readInteger); }
bool Reader::requiredBool(QLatin1StringView key) { return required<bool>(key, &JsonRead::boolean); }
QJsonArray Reader::requiredArray(QLatin1StringView key) { return required<QJsonArray>(key, &JsonRead::array); }
QJsonObject Reader::requiredObject(QLatin1StringView key) { return required<QJsonObject>(key, &JsonRead::object); }

std::optional<QString> Reader::optionalString(QLatin1StringView key)
{
    return optional<QString>(key, &JsonRead::string);
}
std::optional<qint64> Reader::optionalInteger(QLatin1StringView key) { return optional<qint64>(key, &readInteger); }
std::optional<bool> Reader::optionalBool(QLatin1StringView key) { return optional<bool>(key, &JsonRead::boolean); }
std::optional<double> Reader::optionalNumber(QLatin1StringView key)
{
    return optional<double>(key, &JsonRead::number);
}
std::optional<QJsonArray> Reader::optionalArray(QLatin1StringView key)
{
    return optional<QJsonArray>(key, &JsonRead::array);
}
std::optional<QJsonObject> Reader::optionalObject(QLatin1StringView key)
{
    return optional<QJsonObject>(key, &JsonRead::object);
}

namespace {

std::optional<QJsonDocument> document(const QByteArray &body)
{
    QJsonParseError error{};
    QJsonDocument parsed = QJsonDocument::fromJson(body, &error);
    // An empty body or text after the closing bracket is a parse error too, so neither yields a
    // document.
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return parsed;
}

} // namespace

// "{}" gives an empty object, not nullopt; "[]" gives nullopt.
std::optional<QJsonObject> object(const QByteArray &body)
{
    const auto parsed = document(body);
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    return parsed->object();
}

std::optional<QJsonArray> array(const QByteArray &body)
{
    const auto parsed = document(body);
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    return parsed->array();
}

} // namespace velto::StrictJson
