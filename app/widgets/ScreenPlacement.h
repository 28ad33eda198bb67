#pragma once

class QWidget;

namespace velto::ScreenPlacement {

// Moves a shown window the least that puts it whole (title bar and borders
// included) on its screen's free area, after the window grew; nothing
// under Wayland, where no program places its windows.
void keepOnScreen(QWidget &window);

} // namespace velto::ScreenPlacement
