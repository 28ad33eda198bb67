#pragma once

#include <QRectF>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

class Preferences;
class ProjectModel;

// A window shows a project, a single Markdown or text file, or nothing yet
// (the welcome window, reused for the next project or file). A single file
// is shown as a one-document binder whose document names the file by its
// absolute path, so every view works on it unchanged.
namespace SingleFileWindow {

// "md", "markdown", "txt" and "typ".
const QSet<QString> &singleFileExtensions();

bool isSingleFile(const ProjectModel &model);
bool isEmpty(const ProjectModel &model);

// Loads the file into the window: the project it showed (if any) is saved
// first, then its documents are closed and its settings and caches dropped;
// the binder becomes the one document, selected, with the binder shown and
// the other panes hidden. `announceWindowsChanged` lets window lists
// refresh.
void openSingleFile(ProjectModel &model, const QString &path, Preferences &preferences,
                    const std::function<void()> &announceWindowsChanged = {});

} // namespace SingleFileWindow

// The size of the empty welcome window: a saved frame of at least
// 480 × 360 points is kept; otherwise the window takes the wanted width and
// a height of 560 points around its own centre.
namespace WelcomeWindow {

inline constexpr double fittedHeight = 560;
inline constexpr double minimumWidth = 480;
inline constexpr double minimumHeight = 360;

// What the sizing needs of the window (none while the view has no window).
struct Frame {
    std::function<QRectF()> frame;
    std::function<void(const QRectF &)> setFrame;
    std::function<bool()> isFullScreen;
};

bool savedFrameIsValid(const Preferences &preferences);
void saveFrame(Preferences &preferences, const QRectF &frame, bool fullScreen);
// The frame to take, or nothing when the window is within 2 points of it.
std::optional<QRectF> fittedFrame(const QRectF &current, double width);

// Sizes the empty window; while `window` gives none, tries again 0.1 s later
// up to `attempts` more times. `ready` runs once the frame is settled.
void fitWelcomeWindow(ProjectModel &model, const std::function<std::optional<Frame>()> &window,
                      Preferences &preferences, int attempts, double width, const std::function<void()> &ready);

} // namespace WelcomeWindow
} // namespace velto
