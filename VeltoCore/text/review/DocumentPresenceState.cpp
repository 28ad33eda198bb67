/*
 * Decides from the time of the last edit whether an open document counts as being edited, and
 * carries that state to and from JSON through one pair of raw strings.
 */
#include "VeltoCore/text/review/DocumentPresenceState.h"

namespace velto::DocumentPresence {

DocumentPresenceState classify(std::optional<double> lastEditedAt, double now, double window, double skew)
{
    if (!lastEditedAt)
        return DocumentPresenceState::openWithoutRecentEdits;
    // Negative when the edit is stamped later than `now`: with the default limits, 20 seconds
    // ahead gives -20 and still counts as editing, 31 ahead does not.
    const double age = now - *lastEditedAt;
    // Both limits count as editing; a NaN age fails both tests and so is not editing.
    if (age <= window && age >= -skew)
        return DocumentPresenceState::editing;
    return DocumentPresenceState::openWithoutRecentEdits;
}

QString rawValue(DocumentPresenceState state)
{
    // Must stay the same strings fromRawValue compares with, or states written by toJson no longer
    // read back.
    return state == DocumentPresenceState::editing ? QStringLiteral("editing")
                                                   : QStringLiteral("openWithoutRecentEdits");
}

std::optional<DocumentPresenceState> fromRawValue(const QString &raw)
{
    if (raw == QLatin1StringView("editing"))
        return DocumentPresenceState::editing;
    if (raw == QLatin1StringView("openWithoutRecentEdits"))
        return DocumentPresenceState::openWithoutRecentEdits;
    return std::nullopt;
}

QJsonValue toJson(DocumentPresenceState state)
{
    return rawValue(state);
}

std::optional<DocumentPresenceState> fromJson(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return fromRawValue(value.toString());
}

} // namespace velto::DocumentPresence
