/*
 * Recognizes a stored list in either of its two forms, a JSON array or text that parses as one,
 * and collects unreadable values in a backup array.
 */
#include "app/model/compile/profiles/StoredLists.h"

#include "app/model/core/Preferences.h"

#include <QJsonDocument>

namespace velto::StoredLists {

std::optional<QJsonArray> array(const QJsonValue &stored)
{
    if (stored.isArray())
        return stored.toArray();
    if (stored.isString()) {
        const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8());
        if (document.isArray())
            return document.array();
    }
    return std::nullopt;
}

void keepUnreadable(Preferences &preferences, const QString &backupKey, const QJsonValue &stored)
{
    QJsonArray kept = preferences.value(backupKey).toArray();
    // Equal values count as one, so repeated loads do not grow the backup.
    if (kept.contains(stored))
        return;
    kept.append(stored);
    preferences.setValue(backupKey, kept);
}

} // namespace velto::StoredLists
