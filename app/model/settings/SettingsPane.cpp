/*
 * Maps each settings pane to its stored name, tab title, menu path and symbol, and keeps the pane
 * the window shows in the preferences. Storing writes the name from rawValue; reading goes back
 * through fromRawValue, which searches the panes of all(). A new pane therefore needs an entry in
 * that list as well as a case in each switch, or its stored name is not recognised when read back.
 */
#include "app/model/settings/SettingsPane.h"

#include "app/model/core/MenuPaths.h"
#include "app/model/core/Preferences.h"

#include <QCoreApplication>

namespace velto::SettingsPanes {

const QList<SettingsPane> &all()
{
    static const QList<SettingsPane> panes = {SettingsPane::general,  SettingsPane::editor,    SettingsPane::suggesting,
                                              SettingsPane::writing,  SettingsPane::canvas,    SettingsPane::assistant,
                                              SettingsPane::compile,  SettingsPane::storage,   SettingsPane::account};
    return panes;
}

// These strings are what the preferences hold, so changing one makes a value stored earlier
// unreadable and the window falls back to General. They are not translated, unlike the titles.
QString rawValue(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
        return QStringLiteral("general");
    case SettingsPane::editor:
        return QStringLiteral("editor");
    case SettingsPane::suggesting:
        return QStringLiteral("suggesting");
    case SettingsPane::writing:
        return QStringLiteral("writing");
    case SettingsPane::canvas:
        return QStringLiteral("canvas");
    case SettingsPane::assistant:
        return QStringLiteral("assistant");
    case SettingsPane::compile:
        return QStringLiteral("compile");
    case SettingsPane::account:
        return QStringLiteral("account");
    // Leaves the switch for the return below, which gives a result on every path; title and symbol
    // are built the same way.
    case SettingsPane::storage:
        break;
    }
    return QStringLiteral("storage");
}

// Compares with rawValue instead of keeping a second table, so both directions agree. The match is
// exact and case-sensitive: "editor" is found, "Editor" is not.
std::optional<SettingsPane> fromRawValue(const QString &raw)
{
    for (const SettingsPane pane : all()) {
        if (rawValue(pane) == raw)
            return pane;
    }
    return std::nullopt;
}

QString title(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
        return QCoreApplication::translate("SettingsPanes", "General");
    case SettingsPane::editor:
        return QCoreApplication::translate("SettingsPanes", "Editor");
    case SettingsPane::suggesting:
        return QCoreApplication::translate("SettingsPanes", "Suggesting");
    case SettingsPane::writing:
        return QCoreApplication::translate("SettingsPanes", "Writing");
    case SettingsPane::canvas:
        return QCoreApplication::translate("SettingsPanes", "Canvas");
    case SettingsPane::assistant:
        return QCoreApplication::translate("SettingsPanes", "Assistant");
    case SettingsPane::compile:
        return QCoreApplication::translate("SettingsPanes", "Compile");
    case SettingsPane::account:
        return QCoreApplication::translate("SettingsPanes", "Account");
    case SettingsPane::storage:
        break;
    }
    return QCoreApplication::translate("SettingsPanes", "Tools & Storage");
}

QString menuPath(SettingsPane pane)
{
    return MenuPaths::path({"Edit", "Preferences…"}, title(pane));
}

QString menuPath(SettingsPane pane, const QString &settingLabel)
{
    // Extends the pane's own path by one step. The separator is a narrow string and is decoded as
    // UTF-8 before it is joined.
    return menuPath(pane) + QString::fromUtf8(MenuPaths::separator) + MenuPaths::fieldStep(settingLabel);
}

QString symbol(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::general:
        return QStringLiteral("gearshape");
    case SettingsPane::editor:
        return QStringLiteral("textformat");
    case SettingsPane::suggesting:
        return QStringLiteral("arrow.triangle.branch");
    case SettingsPane::writing:
        return QStringLiteral("square.and.pencil");
    case SettingsPane::canvas:
        return QStringLiteral("rectangle.dashed");
    case SettingsPane::assistant:
        return QStringLiteral("sparkles");
    case SettingsPane::compile:
        return QStringLiteral("square.and.arrow.up");
    case SettingsPane::account:
        return QStringLiteral("icloud");
    case SettingsPane::storage:
        break;
    }
    return QStringLiteral("internaldrive");
}

bool isAvailable(SettingsPane) { return true; }

SettingsPane stored(const Preferences &preferences)
{
    // A name that is empty or unknown gives no pane, and the next line turns that into General, so
    // callers get a pane that can be shown.
    const std::optional<SettingsPane> pane = fromRawValue(preferences.get(Prefs::settingsPane));
    return pane && isAvailable(*pane) ? *pane : SettingsPane::general;
}

void store(Preferences &preferences, SettingsPane pane) { preferences.set(Prefs::settingsPane, rawValue(pane)); }

} // namespace velto::SettingsPanes
