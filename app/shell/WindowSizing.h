#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace velto {
class ProjectModel;
}

// The arithmetic of a document window's size: its minimum size, its first
// frame (saved or default), and the width change when the binder or the
// right-hand panel is shown or hidden. Plain values in, plain values out.
namespace velto::WindowSizing {

constexpr int minimumProjectWidthFloor = 640;
constexpr int editorAllowance = 330;
constexpr int contentMinimumHeight = 600;
constexpr int welcomeMinimumWidth = 480;
constexpr int welcomeMinimumHeight = 360;
constexpr int detailColumnWidth = 320;
constexpr int previewDetailWidth = 600;
constexpr int typingFocusMargin = 40;
constexpr int typingFocusFloor = 480;
constexpr int compositionMinimumWidth = 400;
constexpr QSize defaultWelcomeSize{720, 480};
constexpr int savedFrameMinimumWidth = 480;
constexpr int savedFrameMinimumHeight = 620; // a saved frame must be taller than this
constexpr int smallestSavedSide = 200;       // frames this small or smaller are not saved

// What the window's model says about its layout.
struct Layout {
    bool hasContent = false; // a project or a single file
    bool singleFile = false;
    bool showBinder = true;
    bool showInspector = false;
    bool showAssistant = false;
    bool showJournal = false;
    bool showReview = false;
    bool showBibliography = false;
    bool showPreview = false;
    bool previewInWindow = false; // the preference: the preview has a window of its own
    bool splitDocument = false;
    bool thirdDocument = false;
    bool corkboardEditor = false;
    bool typingFocus = false;
    // The writing room stands in for the layout: the window may be as
    // narrow as its writing column.
    bool composition = false;
    double binderColumnWidth = 230;
    double rightPanelWidth = 340;
};

Layout layoutOf(const ProjectModel &model, bool previewInWindow);

// "project:" or "file:" followed by the canonical path; none for an empty
// window. The window is sized again whenever it changes.
std::optional<QString> windowIdentity(const ProjectModel &model);

bool isRightPanelVisible(const Layout &layout);
int minimumProjectWindowWidth(const Layout &layout);
QSize minimumContentSize(const Layout &layout);

// The window's first frame for a project or file: the saved frame fitted to
// the screen when it is usable, else the default frame centred on it.
QRect projectFrame(const std::optional<QRect> &saved, const Layout &layout, const QRect &screenArea,
                   const QList<QRect> &screenAreas);
QRect defaultProjectFrame(const QRect &screenArea);
QRect defaultWelcomeFrame(const QRect &screenArea);

// The binder and right-panel visibility a window was last fitted to.
struct PaneVisibility {
    bool binder = false;
    bool rightPanel = false;
    bool operator==(const PaneVisibility &) const = default;
};
PaneVisibility paneVisibility(const Layout &layout);

// The frame after the panes changed from `before` to the layout's: wider or
// narrower by the panes' widths around the same centre, kept on the screen;
// none when the change is a point or less.
std::optional<QRect> frameAfterPaneChange(const QRect &frame, const PaneVisibility &before, const Layout &layout,
                                          const QRect &screenArea);

// The pane visibility a window's width was last fitted to, and the window it
// belongs to. Every change of the pair is recorded; only a change the writer
// made to a window whose size is the program's to set widens or narrows it.
struct PaneWidthRecord {
    std::optional<QString> identity;
    std::optional<PaneVisibility> visibility;

    // The window was sized for `windowIdentity` with the layout's panes.
    void sized(const std::optional<QString> &windowIdentity, const Layout &layout);
    // Records the layout's panes; returns the visibility they changed from
    // when the window's width follows the change (`widthFollows`: the writer
    // changed them, and the window is neither full screen nor maximized).
    std::optional<PaneVisibility> changed(const std::optional<QString> &windowIdentity, const Layout &layout,
                                          bool widthFollows);
};

// Frames 200 points wide or high, or less, are not worth saving.
bool isTooSmallToSave(const QRect &frame);

} // namespace velto::WindowSizing
