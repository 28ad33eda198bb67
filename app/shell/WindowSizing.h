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

// Frames 200 points wide or high, or less, are not worth saving.
bool isTooSmallToSave(const QRect &frame);

} // namespace velto::WindowSizing
