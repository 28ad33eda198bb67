#pragma once

#include <QMargins>
#include <QString>
#include <optional>

namespace velto {

// The sizes of binder rows, from the two shared settings "binderDensity"
// ("compact", "standard", anything else comfortable) and "panelTextSize"
// ("small", "large", "xlarge", anything else medium). Points.
struct BinderRowMetrics {
    enum class Density { compact, standard, comfortable };
    enum class TextSize { small, medium, large, xlarge };

    Density density = Density::comfortable;
    TextSize textSize = TextSize::medium;
    // Only the drop reach tells "comfortable" itself from an unknown value.
    bool literallyComfortable = true;

    static BinderRowMetrics fromSettings(const QString &density, const QString &textSize);

    int fontSize() const;
    // Compact and standard rows have a fixed height; comfortable rows take
    // their natural height (none).
    std::optional<int> fixedRowHeight() const;
    int minimumRowHeight() const;
    std::optional<QMargins> rowInsets() const;
    int indentStep() const;
    int indentation(int depth) const { return depth * indentStep(); }
    // How far a row's drop zone reaches above and below the row.
    int dropReach() const;
    // A double-click further right than this from the row's left edge is on
    // the title (nearer is the disclosure control and the icon).
    int titleThreshold(int depth) const { return indentation(depth) + 34; }
    // The height a row is laid out at: the fixed one, else a comfortable
    // height for the font.
    int rowHeight() const;
};

} // namespace velto
