#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

// Strict typed reads of one member of a JSON object, for lenient decoders:
// a missing or null member is Absent and leaves `out` untouched (the caller
// keeps its default); a member of another type is WrongType. A boolean is
// never a number, and an integer member refuses a fraction.
namespace velto::JsonRead {

enum class Outcome { Absent, Ok, WrongType };

Outcome string(const QJsonObject &object, QLatin1StringView key, QString &out);
Outcome boolean(const QJsonObject &object, QLatin1StringView key, bool &out);
Outcome integer(const QJsonObject &object, QLatin1StringView key, qint64 &out);
Outcome integer(const QJsonObject &object, QLatin1StringView key, int &out);
Outcome number(const QJsonObject &object, QLatin1StringView key, double &out);
Outcome array(const QJsonObject &object, QLatin1StringView key, QJsonArray &out);
Outcome object(const QJsonObject &object, QLatin1StringView key, QJsonObject &out);
Outcome stringList(const QJsonObject &object, QLatin1StringView key, QStringList &out);
// A UUID text in either case (see Uuid.h).
Outcome uuid(const QJsonObject &object, QLatin1StringView key, QUuid &out);
// A number of seconds since 2001-01-01 00:00:00 UTC (see Dates.h); a
// number outside the years 1 to 9999 is WrongType.
Outcome date(const QJsonObject &object, QLatin1StringView key, QDateTime &out);

// An optional member read with one of the readers above: false when it is
// present with the wrong type; absent leaves `out` untouched.
template <typename T, typename Reader>
bool optionalMember(const QJsonObject &object, QLatin1StringView key, std::optional<T> &out, Reader reader)
{
    T value{};
    switch (reader(object, key, value)) {
    case Outcome::WrongType: return false;
    case Outcome::Ok: out = std::move(value); return true;
    case Outcome::Absent: return true;
    }
    return true;
}

// The same checks on a bare value.
bool isInteger(const QJsonValue &value);
std::optional<qint64> toInteger(const QJsonValue &value);
std::optional<double> toNumber(const QJsonValue &value);

} // namespace velto::JsonRead
