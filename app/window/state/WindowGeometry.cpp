/*
 * Works out window frames from panel flags and pane widths, keeping no state. Typing focus takes
 * the cleared panels' widths off the frame, while the fitted frame adds up what the open panes
 * need; both leave the top and the height alone and share one rule for whether a right panel
 * counts.
 */
#include "app/window/state/WindowGeometry.h"

#include "app/window/state/EditorPaneSet.h"
#include "app/window/state/NarrowWindowRules.h"

#include <algorithm>

namespace velto::WindowGeometry {

bool hasVisibleRightPanel(const PanelFlags &panels, bool isSingleFile)
{
    return (panels.inspector && !isSingleFile) || panels.assistant || (panels.journal && !isSingleFile)
           || panels.review || panels.bibliography;
}

double typingFocusContentWidth(const LayoutWidths &widths)
{
    double width = widths.previewPane ? 600 : PaneWidths::editorMin;
    if (widths.hasSplit) {
        width += PaneWidths::editorMin;
        if (widths.hasThird)
            width += PaneWidths::editorMin;
    }
    if (widths.paired)
        width += PaneWidths::editorMin;
    // A lone editor comes to 320 + 40 = 360 and is raised to 480; a split with a third pane gives
    // 1000.
    return std::max(width + PaneWidths::windowMargin, 480.0);
}

QRectF typingFocusFrame(const QRectF &frame, const std::optional<QRectF> &visibleArea, const PanelFlags &panels,
                        const LayoutWidths &widths)
{
    const double binder = panels.binder ? std::max(widths.binderColumnWidth, WindowWidths::binderMin) + 1 : 0;
    const double panel = hasVisibleRightPanel(panels, widths.isSingleFile) ? widths.rightPanelWidth + 1 : 0;
    // With no binder, a 340 right panel and a frame 1200 wide, a lone editor gets 1200 - 341 =
    // 859. A frame 400 wide stays at 400, because the outer minimum wins over the 480.
    const double width =
        std::min(std::max(typingFocusContentWidth(widths), frame.width() - binder - panel), frame.width());
    double x = frame.left() + binder;
    if (visibleArea) {
        x = std::max(x, visibleArea->left());
        // When the window is wider than the area, the inner maximum makes the left edge win.
        x = std::min(x, std::max(visibleArea->left(), visibleArea->right() - width));
    }
    return QRectF(x, frame.top(), width, frame.height());
}

std::optional<QRectF> fittedFrame(const QRectF &frame, const QRectF &visibleArea, const PanelFlags &panels,
                                  const LayoutWidths &widths)
{
    double needed = PaneWidths::editorMin;
    if (widths.hasSplit) {
        needed += PaneWidths::editorMin;
        if (widths.hasThird)
            needed += PaneWidths::editorMin;
    }
    if (widths.previewPane)
        needed += PaneWidths::previewMin;
    if (hasVisibleRightPanel(panels, widths.isSingleFile))
        needed += widths.rightPanelWidth;
    if (widths.binderColumnShown)
        needed += std::max(widths.binderColumnWidth, WindowWidths::binderMin);
    needed += PaneWidths::windowMargin;
    if (needed <= frame.width())
        return std::nullopt;
    const double width = std::min(needed, visibleArea.width());
    // In an area from 0 to 1000, a window 600 wide with its left edge at 700 moves to 400.
    const double x = std::max(std::min(visibleArea.right() - width, frame.left()), visibleArea.left());
    return QRectF(x, frame.top(), width, frame.height());
}

QPointF floatingPanelOrigin(const QRectF &frame, const QSizeF &size)
{
    return {frame.left() + frame.width() - size.width() - 24, frame.top() + 64};
}

} // namespace velto::WindowGeometry
