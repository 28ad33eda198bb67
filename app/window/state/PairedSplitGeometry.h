#pragma once

#include "app/window/state/EditorPaneSet.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace velto {

// The sizes of the paired corkboard-and-editor column, in device-independent
// pixels: the board beside the editor side, and the editor side's own panes.
namespace PairedSplitGeometry {

inline constexpr double editorMin = 320;
inline constexpr double handle = 24;

// The larger of 320 and round(scale × 220) + 48 (halves away from zero).
double boardMinimumWidth(double cardScale);
// The board's minimum, the editor's and one handle.
double areaMinimumWidth(double cardScale);

struct OuterSplit {
    double available = 1;
    double boardMin = 0;
    double boardMax = 0;
    double boardWidth = 0;
    double fraction = 0.5;
    QList<double> weights;
    QList<double> minimums;
    QString identity;
};
// The outer split for the width the split area measures and the stored
// board width.
OuterSplit outerSplit(double areaWidth, double storedWidth, double cardScale, const QUuid &container);

// The editor side: its weights key ("paired-" and the four pane words) and
// its identity ("paired-editor-" and the preview, split and third words).
QString editorWeightsKey(const EditorPaneSet &set);
QString editorIdentity(const EditorPaneSet &set);

} // namespace PairedSplitGeometry

} // namespace velto
