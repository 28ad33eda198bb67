/*
 * Reads and writes the format bar's place as text in the preferences, falling back on an older
 * on/off switch. The two readers differ: stored consults that switch when the text is absent or
 * unknown, while current uses the caller's default for an absent key and takes unknown text as no
 * bar.
 */
#include "app/window/state/FormatBarPlacement.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/model/core/Preferences.h"

namespace velto::FormatBarPlacements {

FormatBarPlacement fromRaw(const QString &raw)
{
    if (raw == u"above")
        return FormatBarPlacement::above;
    if (raw == u"below")
        return FormatBarPlacement::below;
    return FormatBarPlacement::none;
}

QString rawValue(FormatBarPlacement placement)
{
    switch (placement) {
    case FormatBarPlacement::above:
        return QStringLiteral("above");
    case FormatBarPlacement::below:
        return QStringLiteral("below");
    case FormatBarPlacement::none:
        break;
    }
    return QStringLiteral("none");
}

FormatBarPlacement stored(const Preferences &prefs)
{
    const std::optional<QString> text = prefs.string(QString::fromLatin1(key));
    // Tested before parsing, since fromRaw would turn unknown text into none and hide the older
    // switch. With "left" stored and the switch on, this gives above, whereas current gives none.
    if (text && (*text == u"above" || *text == u"below" || *text == u"none"))
        return fromRaw(*text);
    return prefs.boolValue(QString::fromLatin1(legacyKey), false) ? FormatBarPlacement::above
                                                                   : FormatBarPlacement::none;
}

void migrate(Preferences &prefs)
{
    // Makes repeated calls harmless: once a placement is written, later changes of the older
    // switch no longer alter it.
    if (prefs.contains(QString::fromLatin1(key)))
        return;
    prefs.setString(QString::fromLatin1(key), prefs.boolValue(QString::fromLatin1(legacyKey), false)
                                                  ? QStringLiteral("above")
                                                  : QStringLiteral("none"));
}

FormatBarPlacement current(const Preferences &prefs, FormatBarPlacement windowDefault)
{
    if (!prefs.contains(QString::fromLatin1(key)))
        return windowDefault;
    // A value that cannot be read as text ends up as none.
    return fromRaw(prefs.string(QString::fromLatin1(key)).value_or(QString()));
}

bool showsFor(const BinderItem &item)
{
    return !item.isResource && !item.isBib() && !item.isMetadata();
}

} // namespace velto::FormatBarPlacements
