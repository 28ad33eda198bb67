#pragma once

#include <QRectF>
#include <optional>

namespace velto {

// The six panels a window can show beside its editor.
struct PanelFlags {
    bool binder = false;
    bool inspector = false;
    bool assistant = false;
    bool journal = false;
    bool review = false;
    bool bibliography = false;
    friend bool operator==(const PanelFlags &, const PanelFlags &) = default;
};

// The window's layout as far as its widths go.
struct LayoutWidths {
    bool isSingleFile = false;
    bool previewPane = false; // the preview is shown as a pane of this window
    bool hasSplit = false;
    bool hasThird = false;    // counts only beside a split
    bool paired = false;      // the board sits beside the editor
    bool binderColumnShown = true;
    double binderColumnWidth = 230;
    double rightPanelWidth = 340;
};

// Window frames are in screen coordinates of device-independent pixels.
namespace WindowGeometry {

// A right-hand panel is on screen (the inspector and the journal are not
// offered in a single-file window).
bool hasVisibleRightPanel(const PanelFlags &panels, bool isSingleFile);

// The width the editor keeps while the writer types with panels cleared:
// 320 (600 with the preview pane), 320 per split and third pane, 320 for
// the board of the paired layout, a 40 margin, at least 480.
double typingFocusContentWidth(const LayoutWidths &widths);

// The frame the window takes while panels are cleared: the editor stays
// where it was on screen, the window never grows, and it stays inside the
// screen's visible area when that is known.
QRectF typingFocusFrame(const QRectF &frame, const std::optional<QRectF> &visibleArea, const PanelFlags &panels,
                        const LayoutWidths &widths);

// The frame that makes room for every pane after a pane opened, or none
// when the window is wide enough. The window only grows, within the
// visible area, moving left when it must.
std::optional<QRectF> fittedFrame(const QRectF &frame, const QRectF &visibleArea, const PanelFlags &panels,
                                  const LayoutWidths &widths);

// Where a floating panel of `size` goes beside the window `frame`: its top
// right corner 24 left of the window's right edge and 64 below its top.
QPointF floatingPanelOrigin(const QRectF &frame, const QSizeF &size);

} // namespace WindowGeometry

} // namespace velto
