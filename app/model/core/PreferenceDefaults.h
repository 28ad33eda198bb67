#pragma once

#include <QJsonValue>
#include <QString>

// The one table of preference keys that have a default: the declarations of
// PreferenceKeys.h, and keys an area registers at start-up through
// registerDefault(). A key absent from the table reads as absent until it is
// set.
namespace velto::PreferenceDefaults {

namespace Keys {
// Starting change tracking also takes a snapshot of the document.
inline constexpr auto trackingSavesSnapshot = "trackingSavesSnapshot";
// Tracked changes of a whole-text replacement are marked word by word.
inline constexpr auto trackChangeWordLevel = "trackChangeWordLevel";
// The writing session starts again each day.
inline constexpr auto sessionResetsDaily = "sessionResetsDaily";
// Global fallback width of the right-hand panel (only read).
inline constexpr auto rightPanelWidth = "rightPanelWidth";
// Author name stamped on comments and changes.
inline constexpr auto collaboratorName = "collaboratorName";
} // namespace Keys

// The default of `key`, or an undefined value when it has none.
QJsonValue defaultValue(const QString &key);

// Adds or replaces the default of a key (main thread, at start-up).
void registerDefault(const QString &key, const QJsonValue &value);

} // namespace velto::PreferenceDefaults
