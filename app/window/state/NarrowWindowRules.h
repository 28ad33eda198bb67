#pragma once

#include <QString>

namespace velto {

// Fixed widths of the window's columns, in device-independent pixels.
namespace WindowWidths {
inline constexpr double binderMin = 180;
inline constexpr double binderIdeal = 230;
inline constexpr double binderMax = 420;
inline constexpr double inspectorCollapse = 1000;
// A sidebar dragged below this is collapsed (12 under the minimum).
inline constexpr double binderDragCollapse = binderMin - 12;
// The width a sidebar column starts at for the writer's stored width.
double binderStartWidth(double stored);
} // namespace WindowWidths

// What decides whether panels hide by themselves as the window narrows.
struct NarrowWindowInputs {
    bool isSingleFile = false;
    bool windowSized = false;   // the window has been given its size for the project
    bool autoHidePanels = true; // the writer's setting
    bool showPreview = false;
    bool previewInWindow = false;
    bool hasSplit = false;
    bool hasThird = false;
    bool inspectorShown = false;
    // Another panel (the assistant, say) holds the right-hand column.
    bool otherRightPanelShown = false;
    bool binderShown = true; // the sidebar column is on screen

    bool applies() const { return !isSingleFile && windowSized && autoHidePanels; }
};

// The bookkeeping of the automatic collapse; one per window.
struct NarrowWindowState {
    bool wasNarrow = false;
    bool wasNarrowForInspector = false;
    bool initialWidthSeen = false;
    bool autoHiddenInspector = false;
    bool autoCollapsedBinder = false;
    double lastWidth = 0; // the width last settled at
    friend bool operator==(const NarrowWindowState &, const NarrowWindowState &) = default;
};

// What a settled width asks the window to do (animated).
struct NarrowWindowActions {
    bool hideInspector = false;
    bool showInspector = false;
    bool collapseBinder = false;
    bool expandBinder = false;
    bool storeBinderWidth = false;
    friend bool operator==(const NarrowWindowActions &, const NarrowWindowActions &) = default;
};

// Panels hide only on the way into a narrow window, and come back only on
// the way out, and only when they were hidden automatically: a panel the
// writer hid or showed by hand keeps the writer's choice. The first width a
// window settles at, as it opens, changes no panel: the window comes back
// as it was left. Narrow is judged for the panes shown now: a window that
// is narrow only because a pane opened (a split editor, which may even
// widen it) keeps its panels until it is made narrower.
namespace NarrowWindowRules {

// The window width below which the binder collapses: 800, or 1080 with the
// preview as a pane; plus 320 for a split editor and 320 more for a third.
double binderCollapseWidth(const NarrowWindowInputs &inputs);
NarrowWindowActions windowWidthSettled(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state);
// A width the window was given for a column the writer showed or hid: taken
// as it is, like the width a window opens at; later widths are judged from it.
void widthTakenAsIs(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state);
// A sidebar dragged very narrow collapses; a width inside the column's
// range is stored as the writer's.
NarrowWindowActions sidebarWidthSettled(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state);

} // namespace NarrowWindowRules

} // namespace velto

namespace velto::SidebarRules {

// The project search results replace the binder once the search text has
// two characters, spaces and tabs at either end not counted.
bool showsSearchResults(const QString &query);

} // namespace velto::SidebarRules
