#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// The panes of the editor row, in order: the editor; the split editor; the
// third pane (only beside a split editor); the preview when it is a pane of
// this window. Remembered sizes are kept per combination of those panes.
enum class EditorPaneKind { editor, split, third, preview };

struct EditorPaneSet {
    bool showPreview = false;
    bool previewInWindow = false;
    std::optional<QUuid> splitDocID;
    std::optional<QUuid> thirdDocID;
    // Whether a preview view exists in this build; without one no preview
    // pane is offered.
    bool previewAvailable = false;

    bool hasSplit() const { return splitDocID.has_value(); }
    bool hasThird() const { return splitDocID.has_value() && thirdDocID.has_value(); }
    bool previewIsPane() const { return showPreview && !previewInWindow && previewAvailable; }

    QList<EditorPaneKind> panes() const;
    // "editor-" and four "true"/"false" words: the preview flag, the
    // preview-in-window setting, a split document set, a third document set.
    QString weightsKey() const;
    // The identity of the split: a new combination seeds a new split.
    QString splitIdentity() const;
    // The weights to start from: those stored for exactly this many panes,
    // else 2 : 1 for an editor beside its preview, else equal weights.
    QList<double> initialWeights(const std::optional<QList<double>> &stored) const;
    // 320 for every pane, 280 for the preview.
    QList<double> minimumWidths() const;

    friend bool operator==(const EditorPaneSet &, const EditorPaneSet &) = default;
};

namespace PaneWidths {
inline constexpr double editorMin = 320;
inline constexpr double previewMin = 280;
inline constexpr double handle = 24;
inline constexpr double rightPanelMin = 260;
inline constexpr double rightPanelMax = 640;
inline constexpr double windowMargin = 40;
} // namespace PaneWidths

} // namespace velto
