#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace velto {
class Preferences;
}

// Where document windows were: every project folder and single file keeps
// its window's frame in the preferences under its canonical path, and the
// empty window keeps one frame of its own. Frames are window geometries in
// screen coordinates (top-left origin), stored as "{{x, y}, {w, h}}".
//
// The functions take the window's state as values, so the arithmetic is
// tested without a window.
namespace velto::WindowFrames {

inline constexpr char16_t projectKeyPrefix[] = u"projectWindowFrameV3.";
inline constexpr char16_t latestProjectKey[] = u"projectWindowFrameV2";
inline constexpr char16_t oldestProjectKey[] = u"projectWindowFrame";
inline constexpr char16_t welcomeKey[] = u"welcomeWindowFrameV1";
constexpr int welcomeMinimumWidth = 480;
constexpr int welcomeMinimumHeight = 360;

// "{{x, y}, {w, h}}", and back; a string that does not parse is the null
// rectangle.
QString rectString(const QRect &rect);
QRect parseRect(const QString &text);

// What the frame store needs to know of a window.
struct WindowState {
    QRect frame;
    bool fullScreen = false;
    bool liveResize = false;
    // The available area of the window's screen; none when it has no screen.
    std::optional<QRect> screenArea;
};

// "projectWindowFrameV3." followed by the canonical path; none without a path.
std::optional<QString> projectFrameKey(const QString &location);

// The stored frame of a folder or file. A frame stored under another form
// of its path, or only as the latest frame of any window, is copied to the
// canonical key on the way. A stored frame without positive width and height
// is none.
std::optional<QRect> loadSavedProjectFrame(Preferences &preferences, const QString &location);

// Stores the window's frame for the location and as the latest frame. A
// window smaller than its stored frame only because its screen cannot hold
// the stored size keeps the stored size.
void saveProjectWindowFrame(Preferences &preferences, const WindowState &window, const QString &location);

// The frame that grows a window back to its stored size where the screen
// can hold it, keeping its position as far as possible; none when nothing
// changes (it never shrinks a window).
std::optional<QRect> grownToSavedFrame(Preferences &preferences, const WindowState &window, const QString &location);

bool welcomeWindowFrameIsValid(const Preferences &preferences);
void saveWelcomeWindowFrame(Preferences &preferences, const WindowState &window);
// The stored welcome frame fitted to the first screen it meets, or centred
// on `screenArea` when it meets none.
std::optional<QRect> loadWelcomeWindowFrame(const Preferences &preferences, const QList<QRect> &screenAreas,
                                            const QRect &screenArea);

} // namespace velto::WindowFrames
