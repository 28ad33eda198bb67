#include "app/model/core/PreferenceDefaults.h"

#include <QHash>

namespace velto::PreferenceDefaults {

namespace {

QHash<QString, QJsonValue> &table()
{
    static QHash<QString, QJsonValue> defaults{
        {QString::fromLatin1(Keys::trackingSavesSnapshot), true},
        {QString::fromLatin1(Keys::trackChangeWordLevel), true},
        {QString::fromLatin1(Keys::sessionResetsDaily), false},
    };
    return defaults;
}

} // namespace

QJsonValue defaultValue(const QString &key)
{
    return table().value(key, QJsonValue(QJsonValue::Undefined));
}

void registerDefault(const QString &key, const QJsonValue &value)
{
    table().insert(key, value);
}

} // namespace velto::PreferenceDefaults
