/*
 * Works out how wide the board is beside the editor, and the texts that identify the split and the
 * editor's panes. The board's minimum width is the base: outerSplit holds the stored width between
 * limits derived from it and turns the result into two weights that add up to 1.
 */
#include "app/window/state/PairedSplitGeometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velto::PairedSplitGeometry {

namespace {

QString pairedWord(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

double boardMinimumWidth(double cardScale)
{
    const double scale = std::isfinite(cardScale) ? cardScale : 1.0;
    // std::round rounds halves away from zero.
    return std::max(320.0, std::round(scale * 220) + 48);
}

double areaMinimumWidth(double cardScale)
{
    return boardMinimumWidth(cardScale) + editorMin + handle;
}

OuterSplit outerSplit(double areaWidth, double storedWidth, double cardScale, const QUuid &container)
{
    OuterSplit split;
    split.available = std::max(areaWidth - handle, 1.0);
    split.boardMin = boardMinimumWidth(cardScale);
    // The upper limit never drops below the lower one, even when the editor's minimum no longer
    // fits. An area of 1024 at scale 1 leaves 1000: the limits are 320 and 680, so a stored 800
    // becomes 680.
    split.boardMax = split.boardMin <= split.available - editorMin ? split.available - editorMin : split.boardMin;
    const double stored = std::isfinite(storedWidth) ? storedWidth : split.boardMin;
    split.boardWidth = std::min(std::max(stored, split.boardMin), split.boardMax);
    // Without room for both minimums the weights are equal: an area of 624 leaves 600, less than
    // 640, so the fraction is 0.5 while boardWidth stays 320.
    split.fraction =
        split.available >= split.boardMin + editorMin ? split.boardWidth / split.available : 0.5;
    split.weights = {split.fraction, 1 - split.fraction};
    split.minimums = {split.boardMin, editorMin};
    split.identity = QStringLiteral("corkboard-editor-%1-%2")
                         .arg(container.toString(QUuid::WithoutBraces).toUpper())
                         .arg(qint64(std::round(split.boardWidth)));
    return split;
}

QString editorWeightsKey(const EditorPaneSet &set)
{
    return QStringLiteral("paired-") + set.splitIdentity();
}

QString editorIdentity(const EditorPaneSet &set)
{
    return QStringList{QStringLiteral("paired-editor"), pairedWord(set.showPreview), pairedWord(set.splitDocID.has_value()),
                       pairedWord(set.thirdDocID.has_value())}
        .join(u'-');
}

} // namespace velto::PairedSplitGeometry
