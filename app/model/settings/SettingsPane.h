#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// The panes of the settings window, in tab order. The raw value (stored
// under "settingsPane") is the case name.
enum class SettingsPane { general, editor, suggesting, writing, canvas, assistant, compile, storage, account };

namespace SettingsPanes {

const QList<SettingsPane> &all();
QString rawValue(SettingsPane pane);
std::optional<SettingsPane> fromRawValue(const QString &raw);
// "General", "Editor", …, "Tools & Storage", "Account".
QString title(SettingsPane pane);
// Where a sentence says the pane is: "Edit ▸ Preferences… ▸ Account", in
// the interface language.
QString menuPath(SettingsPane pane);
// The same, down to one setting of the pane, named by its translated label
// as the pane shows it ("Quarto Python:"), without the label's colon.
QString menuPath(SettingsPane pane, const QString &settingLabel);
// The symbol of its tab (PanelStyle names).
QString symbol(SettingsPane pane);
// Whether this program has the pane (every pane now).
bool isAvailable(SettingsPane pane);

// The pane the window shows: the stored one when it is a pane this program
// has, else General.
SettingsPane stored(const Preferences &preferences);
// Remembers the pane the window is to show (the window follows the key).
void store(Preferences &preferences, SettingsPane pane);

} // namespace SettingsPanes
} // namespace velto
