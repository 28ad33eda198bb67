#pragma once

#include "app/shell/menus/CommandState.h"

namespace velto {

class CompositionState;
class Preferences;
class ProjectModel;

// Reads the state the command rules need from a window's model (none: no
// document window in front), its composition state (none: never in
// composition) and the stored preferences.
CommandState readCommandState(ProjectModel *model, const Preferences &prefs,
                              const CompositionState *composition = nullptr);

} // namespace velto
