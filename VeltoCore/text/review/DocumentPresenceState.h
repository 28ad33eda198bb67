#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

namespace velto {

// Whether a document that is open somewhere is being edited or merely open,
// derived from the time of its last edit. Coded in JSON as its raw string.
enum class DocumentPresenceState { editing, openWithoutRecentEdits };

namespace DocumentPresence {

// How long after the last edit a document still counts as being edited.
inline constexpr double recentEditWindow = 120.0;
// How far in the future a last edit may lie (clocks of two devices differ)
// before it is distrusted.
inline constexpr double toleratedFutureClockSkew = 30.0;

// Times are seconds on one clock (for example since 2001-01-01 UTC).
DocumentPresenceState classify(std::optional<double> lastEditedAt, double now,
                               double recentEditWindow = DocumentPresence::recentEditWindow,
                               double toleratedFutureClockSkew = DocumentPresence::toleratedFutureClockSkew);

QString rawValue(DocumentPresenceState state);
// None for any other string, case included.
std::optional<DocumentPresenceState> fromRawValue(const QString &raw);

QJsonValue toJson(DocumentPresenceState state);
// None (a decoding error) unless the value is one of the two raw strings.
std::optional<DocumentPresenceState> fromJson(const QJsonValue &value);

} // namespace DocumentPresence

} // namespace velto
