/*
 * Computes sizes and frames for document windows from plain values. layoutOf takes a snapshot of
 * the model's panes and modes, and the other functions work on that Layout and on screen
 * rectangles, without touching a window. For pane changes, PaneWidthRecord keeps the last known
 * visibility: sized() sets it, changed() compares against it and hands back the earlier state,
 * which frameAfterPaneChange needs to work out the new width.
 */
#include "app/shell/WindowSizing.h"

#include "app/model/composition/CompositionRoom.h"
#include "app/model/core/ScreenFit.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/PathIdentity.h"

#include <algorithm>
#include <cmath>

namespace velto::WindowSizing {

namespace {

QRect centredIn(const QRect &area, QSize size)
{
    // Half of the spare space goes on each side: a width of 900 in an area 1920 wide starting at 0
    // gives x = 510.
    return QRect(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2),
                 size);
}

// The upper bound is applied last and wins if the bounds cross, a case std::clamp does not allow.
int clampInto(int value, int low, int high) { return std::min(high, std::max(value, low)); }

} // namespace

Layout layoutOf(const ProjectModel &model, bool previewInWindow)
{
    Layout layout;
    layout.singleFile = model.isSingleFile();
    // False only for the empty window, which gets the welcome size instead of a project's minimum.
    layout.hasContent = !model.projectURL().isEmpty() || layout.singleFile;
    layout.showBinder = model.showBinder();
    layout.showInspector = model.showInspector();
    layout.showAssistant = model.showAssistant();
    layout.showJournal = model.showJournal();
    layout.showReview = model.showReview();
    layout.showBibliography = model.showBibliography();
    layout.showPreview = model.showPreview();
    layout.previewInWindow = previewInWindow;
    layout.splitDocument = model.splitDocID().has_value();
    layout.thirdDocument = model.thirdDocID().has_value();
    layout.corkboardEditor = model.groupViewMode() == QStringLiteral("corkboardEditor");
    layout.typingFocus = model.isTypingFocusLayoutActive();
    // shownDocument takes a non-const model, hence the cast.
    layout.composition = CompositionRoom::shownDocument(const_cast<ProjectModel &>(model)).has_value();
    layout.binderColumnWidth = model.binderColumnWidth();
    layout.rightPanelWidth = model.rightPanelWidth();
    return layout;
}

std::optional<QString> windowIdentity(const ProjectModel &model)
{
    // The prefix keeps a folder and a file apart, and the canonical path makes different forms of
    // one path the same identity. An empty window has none.
    if (!model.projectURL().isEmpty())
        return QStringLiteral("project:") + PathIdentity::canonical(model.projectURL());
    if (!model.singleFileURL().isEmpty())
        return QStringLiteral("file:") + PathIdentity::canonical(model.singleFileURL());
    return std::nullopt;
}

bool isRightPanelVisible(const Layout &layout)
{
    // The inspector and the journal do not count for a single file, even when their flags are set.
    return (layout.showInspector && !layout.singleFile) || layout.showAssistant
           || (layout.showJournal && !layout.singleFile) || layout.showReview || layout.showBibliography;
}

int minimumProjectWindowWidth(const Layout &layout)
{
    const double binder = layout.showBinder ? layout.binderColumnWidth : 0;
    const double right = isRightPanelVisible(layout) ? layout.rightPanelWidth : 0;
    // Hidden panes add nothing. Column widths may be fractional, so the sum is rounded up: 900.2
    // becomes 901, and the editor never loses part of its allowance.
    return std::max(minimumProjectWidthFloor, int(std::ceil(binder + right + editorAllowance)));
}

QSize minimumContentSize(const Layout &layout)
{
    if (!layout.hasContent)
        return QSize(welcomeMinimumWidth, welcomeMinimumHeight);
    int width = 0;
    // The modes are tested in order of precedence: composition overrides typing focus, and both
    // ignore the binder and right panel widths.
    if (layout.composition) {
        width = compositionMinimumWidth;
    } else if (layout.typingFocus) {
        // A preview in its own window needs no room here. The third document counts only beside a
        // split one, while the corkboard editor adds its column independently: split, third and
        // corkboard without a preview make four detail columns plus the margin.
        int detail = layout.showPreview && !layout.previewInWindow ? previewDetailWidth : detailColumnWidth;
        if (layout.splitDocument) {
            detail += detailColumnWidth;
            if (layout.thirdDocument)
                detail += detailColumnWidth;
        }
        if (layout.corkboardEditor)
            detail += detailColumnWidth;
        width = std::max(detail + typingFocusMargin, typingFocusFloor);
    } else {
        width = minimumProjectWindowWidth(layout);
    }
    return QSize(width, contentMinimumHeight);
}

QRect defaultProjectFrame(const QRect &screenArea)
{
    // A screen area of 1600 by 1000 gives 1200 by 880. One of 2560 by 1440 would give 1920 by 1267
    // and is held to 1440 by 1100.
    const int width = int(std::min(1440.0, std::max(900.0, 0.75 * screenArea.width())));
    const int height = int(std::min(1100.0, std::max(600.0, 0.88 * screenArea.height())));
    return centredIn(screenArea, QSize(width, height));
}

QRect defaultWelcomeFrame(const QRect &screenArea)
{
    return centredIn(screenArea, defaultWelcomeSize);
}

QRect projectFrame(const std::optional<QRect> &saved, const Layout &layout, const QRect &screenArea,
                   const QList<QRect> &screenAreas)
{
    // The saved frame must touch some current screen, so one from a detached display falls back to
    // the default. The width limit is inclusive, the height limit exclusive.
    const bool usable = saved && saved->width() >= savedFrameMinimumWidth && saved->height() > savedFrameMinimumHeight
                        && std::any_of(screenAreas.begin(), screenAreas.end(),
                                       [&](const QRect &area) { return area.intersects(*saved); });
    if (!usable)
        return defaultProjectFrame(screenArea);
    // Whole on the screen, title bar included: a frame saved on a larger
    // screen comes back smaller.
    const QSize wanted(std::max(saved->width(), minimumProjectWindowWidth(layout)),
                       std::max(saved->height(), contentMinimumHeight));
    return ScreenFit::fitted(QRect(saved->topLeft(), wanted), screenArea);
}

PaneVisibility paneVisibility(const Layout &layout)
{
    return {layout.showBinder, isRightPanelVisible(layout)};
}

std::optional<QRect> frameAfterPaneChange(const QRect &frame, const PaneVisibility &before, const Layout &layout,
                                          const QRect &screenArea)
{
    const PaneVisibility now = paneVisibility(layout);
    // Both panes are added up, so opening a 240 wide binder while closing a 240 wide right panel
    // gives 0 and leaves the frame alone.
    double delta = 0;
    if (now.binder != before.binder)
        delta += now.binder ? layout.binderColumnWidth : -layout.binderColumnWidth;
    if (now.rightPanel != before.rightPanel)
        delta += now.rightPanel ? layout.rightPanelWidth : -layout.rightPanelWidth;
    if (std::abs(delta) <= 1)
        return std::nullopt;
    // The minimum for the visible panes is applied first, then the screen's width, so the result
    // is never wider than the screen.
    const int width = std::min(screenArea.width(),
                               std::max(int(std::lround(frame.width() + delta)), minimumProjectWindowWidth(layout)));
    // Keeps the window's centre: x 300 and width 1000 with a 240 wide pane added become x 180 and
    // width 1240, both centred on 800. The clamp then moves the window sideways if an edge would
    // leave the screen.
    int x = int(std::lround(frame.x() + (frame.width() - width) * 0.5));
    x = clampInto(x, screenArea.x(), screenArea.x() + screenArea.width() - width);
    return QRect(x, frame.y(), width, frame.height());
}

void PaneWidthRecord::sized(const std::optional<QString> &windowIdentity, const Layout &layout)
{
    // Sets the baseline for changed(), which reports nothing until this has been called for the
    // same identity.
    identity = windowIdentity;
    visibility = paneVisibility(layout);
}

std::optional<PaneVisibility> PaneWidthRecord::changed(const std::optional<QString> &windowIdentity,
                                                       const Layout &layout, bool widthFollows)
{
    // A window that now shows another project is not compared with the old one's panes. The record
    // stays as it was until sized() is called again.
    if (!windowIdentity || identity != windowIdentity || !visibility || !layout.hasContent)
        return std::nullopt;
    const PaneVisibility now = paneVisibility(layout);
    if (now == *visibility)
        return std::nullopt;
    // Stored also when the width stays: a change made meanwhile is never
    // applied later (on leaving full screen, or at the writer's next change).
    const PaneVisibility before = *visibility;
    visibility = now;
    if (!widthFollows)
        return std::nullopt;
    return before;
}

bool isTooSmallToSave(const QRect &frame)
{
    // One short side is enough, and a side exactly at the limit still counts as too small.
    return frame.width() <= smallestSavedSide || frame.height() <= smallestSavedSide;
}

} // namespace velto::WindowSizing
