/*
 * Keeps defaults in one hash, seeded on first use from PreferenceKeys::declaredDefaults();
 * registerDefault() writes into that hash, so its values replace seeded ones, and defaultValue()
 * reads it.
 */
#include "app/model/core/PreferenceDefaults.h"

#include "app/model/core/PreferenceKeys.h"

#include <QHash>

namespace velto::PreferenceDefaults {

namespace {

QHash<QString, QJsonValue> &table()
{
    static QHash<QString, QJsonValue> defaults = [] {
        QHash<QString, QJsonValue> table;
        for (const auto &[key, value] : PreferenceKeys::declaredDefaults())
            table.insert(key, value);
        return table;
    }();
    return defaults;
}

} // namespace

QJsonValue defaultValue(const QString &key)
{
    // Undefined marks "no default"; a default-constructed QJsonValue would be Null, a real JSON
    // value.
    return table().value(key, QJsonValue(QJsonValue::Undefined));
}

void registerDefault(const QString &key, const QJsonValue &value)
{
    table().insert(key, value);
}

} // namespace velto::PreferenceDefaults
