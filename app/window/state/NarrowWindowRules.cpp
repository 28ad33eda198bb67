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

    if (width < WindowWidths::inspectorCollapse) {
        if ((!state.wasNarrowForInspector || !state.initialWidthSeen) && inputs.inspectorShown) {
            actions.hideInspector = true;
            state.autoHiddenInspector = true;
        }
    } else if (state.wasNarrowForInspector && state.autoHiddenInspector) {
        actions.showInspector = !inputs.inspectorShown;
        state.autoHiddenInspector = false;
    }

    if (width < threshold) {
        if ((!state.wasNarrow || !state.initialWidthSeen) && inputs.binderShown) {
            actions.collapseBinder = true;
            state.autoCollapsedBinder = true;
        }
    } else if (state.wasNarrow && state.autoCollapsedBinder) {
        actions.expandBinder = !inputs.binderShown;
        state.autoCollapsedBinder = false;
    }

    state.wasNarrow = width < threshold;
    state.wasNarrowForInspector = width < WindowWidths::inspectorCollapse;
    state.initialWidthSeen = true;
    return actions;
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
