#pragma once

#include "VeltoCore/foundation/JsonRead.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// Reading a JSON record the strict way a typed decoder does: a required
// member must be present, not null and of its type; an optional member may
// be missing or null (and then stays absent, no default is made up) but a
// present value of another type fails; nothing is coerced (a number is no
// text, "true" is no boolean, 3.5 is no integer); unknown members are
// ignored. One reader collects every member and says at the end whether
// all of them held.
namespace velto::StrictJson {

class Reader {
public:
    explicit Reader(QJsonObject object) : m_object(std::move(object)) {}

    QString requiredString(QLatin1StringView key);
    qint64 requiredInteger(QLatin1StringView key);
    bool requiredBool(QLatin1StringView key);
    QJsonArray requiredArray(QLatin1StringView key);
    QJsonObject requiredObject(QLatin1StringView key);

    std::optional<QString> optionalString(QLatin1StringView key);
    std::optional<qint64> optionalInteger(QLatin1StringView key);
    std::optional<bool> optionalBool(QLatin1StringView key);
    std::optional<double> optionalNumber(QLatin1StringView key);
    std::optional<QJsonArray> optionalArray(QLatin1StringView key);
    std::optional<QJsonObject> optionalObject(QLatin1StringView key);

    bool ok() const { return m_ok; }
    const QJsonObject &object() const { return m_object; }

private:
    template <typename T>
    T required(QLatin1StringView key, JsonRead::Outcome (*read)(const QJsonObject &, QLatin1StringView, T &));
    template <typename T>
    std::optional<T> optional(QLatin1StringView key, JsonRead::Outcome (*read)(const QJsonObject &, QLatin1StringView, T &));

    QJsonObject m_object;
    bool m_ok = true;
};

// The whole body as one JSON object or array, or none.
std::optional<QJsonObject> object(const QByteArray &body);
std::optional<QJsonArray> array(const QByteArray &body);

} // namespace velto::StrictJson
