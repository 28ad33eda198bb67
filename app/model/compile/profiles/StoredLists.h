#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// Lists of records kept in the preferences (compile profiles, export
// cards). A list that could not be read is kept under a key of its own
// before anything replaces it, so a newer program's list (or a damaged one
// someone may repair) is never lost by saving the next one.
namespace StoredLists {

// A stored list: a JSON array, or a string holding one; none otherwise.
std::optional<QJsonArray> array(const QJsonValue &stored);

// Appends `stored` to the array under `backupKey` unless it is there.
void keepUnreadable(Preferences &preferences, const QString &backupKey, const QJsonValue &stored);

} // namespace StoredLists
} // namespace velto
