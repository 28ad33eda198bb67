#pragma once

#include "app/model/core/PreferenceKeys.h"

// The assistant panels' shared switches, kept with the other preferences
// (and listed in their table) but declared here, beside their users.
namespace velto::Prefs {

// Chat questions carry project context.
inline constexpr BoolPreference chatUsesProjectContext{"chatUsesProjectContext", true};
// The chat and the panel's jobs take the whole manuscript, not the binder selection.
inline constexpr BoolPreference assistantUseManuscript{"assistantUseManuscript", false};

} // namespace velto::Prefs
