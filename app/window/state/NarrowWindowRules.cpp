#include "app/window/state/NarrowWindowRules.h"

namespace velto {

double WindowWidths::binderStartWidth(double stored)
{
    return stored >= binderMin ? stored : binderIdeal;
}

namespace NarrowWindowRules {

double binderCollapseWidth(const NarrowWindowInputs &inputs)
{
    double threshold = inputs.showPreview && !inputs.previewInWindow ? 1080 : 800;
    if (inputs.hasSplit) {
        threshold += 320;
        if (inputs.hasThird)
            threshold += 320;
    }
    return threshold;
}

NarrowWindowActions windowWidthSettled(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state)
{
    NarrowWindowActions actions;
    if (!inputs.applies())
        return actions;
    const double threshold = binderCollapseWidth(inputs);
    const auto record = [&] {
        state.lastWidth = width;
        state.wasNarrow = width < threshold;
        state.wasNarrowForInspector = width < WindowWidths::inspectorCollapse;
        state.initialWidthSeen = true;
    };
    // The width a window opens at is the one the writer left it at (or the
    // program's first choice), its panels as they were: it is taken as it
    // is. Only a change of width after that hides or brings back a panel.
    if (!state.initialWidthSeen) {
        record();
        return actions;
    }
    // Whether the last width was narrow for the panes shown now: a window
    // crosses into narrow only by being made narrower, never because a
    // pane opened (a split editor, which may even widen it).
    const bool wasNarrow = state.lastWidth < threshold;
    const bool wasNarrowForInspector = state.lastWidth < WindowWidths::inspectorCollapse;

    if (width < WindowWidths::inspectorCollapse) {
        if (!wasNarrowForInspector && inputs.inspectorShown) {
            actions.hideInspector = true;
            state.autoHiddenInspector = true;
        }
    } else if (wasNarrowForInspector && state.autoHiddenInspector) {
        // A panel the writer opened in the column meanwhile (Rewrite's
        // assistant, which may itself have widened the window) keeps it.
        actions.showInspector = !inputs.inspectorShown && !inputs.otherRightPanelShown;
        state.autoHiddenInspector = false;
    }

    if (width < threshold) {
        if (!wasNarrow && inputs.binderShown) {
            actions.collapseBinder = true;
            state.autoCollapsedBinder = true;
        }
    } else if (wasNarrow && state.autoCollapsedBinder) {
        actions.expandBinder = !inputs.binderShown;
        state.autoCollapsedBinder = false;
    }

    record();
    return actions;
}

void widthTakenAsIs(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state)
{
    if (!inputs.applies())
        return;
    state.lastWidth = width;
    state.wasNarrow = width < binderCollapseWidth(inputs);
    state.wasNarrowForInspector = width < WindowWidths::inspectorCollapse;
    state.initialWidthSeen = true;
}

NarrowWindowActions sidebarWidthSettled(double width, const NarrowWindowInputs &inputs, NarrowWindowState &state)
{
    NarrowWindowActions actions;
    if (inputs.applies() && width > 1 && width < WindowWidths::binderDragCollapse && inputs.binderShown) {
        actions.collapseBinder = true;
        state.autoCollapsedBinder = true;
    }
    actions.storeBinderWidth = width >= WindowWidths::binderMin && width <= WindowWidths::binderMax;
    return actions;
}

} // namespace NarrowWindowRules

} // namespace velto

namespace velto::SidebarRules {

bool showsSearchResults(const QString &query)
{
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return end - start > 1;
}

} // namespace velto::SidebarRules
