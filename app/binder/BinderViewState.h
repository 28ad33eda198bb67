#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderRowMetrics.h"

#include <QRect>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

// Where the marker of a drag over the binder stands: the row it names and
// how the drop would land there. Cleared when the drag leaves or drops.
struct DropIndicator {
    std::optional<QUuid> target;
    bool fileImport = false;
    bool copy = false;
    bool before = false;
    bool into = false;
    bool after = false;

    void clear() { *this = DropIndicator(); }
    // A box around the row (into a folder or document, files from outside),
    // else a line at the row's top or, after a document, bottom edge.
    bool drawsBox(bool targetIsFolder) const { return into || (targetIsFolder && !before) || fileImport; }
    friend bool operator==(const DropIndicator &, const DropIndicator &) = default;
};

// What the rows are drawn with, beside the rows themselves.
struct BinderViewState {
    BinderRowMetrics metrics;
    bool showFileExtensions = false;
    DropIndicator drop;
    // Items whose files are cloud placeholders, as the window's scan last
    // found them.
    IdSet notDownloaded;
    // Items whose text changed since the project was last exported.
    IdSet exportChanged;
    // Figure file names in Research ▸ Figures whose script or data changed
    // since they were drawn.
    QSet<QString> staleFigures;
};

// The parts of one row, in the row's own coordinates, left to right.
namespace BinderRowGeometry {

int leadingInset(const BinderRowMetrics &metrics);
QRect disclosureRect(const QRect &row, int depth, const BinderRowMetrics &metrics);
QRect iconRect(const QRect &row, int depth, const BinderRowMetrics &metrics);
// From the end of the icon to the right edge less the inset.
QRect titleRect(const QRect &row, int depth, const BinderRowMetrics &metrics);
// The insertion line starts at the indentation of the row's title level.
int insertionLineStart(const QRect &row, int depth, const BinderRowMetrics &metrics);

} // namespace BinderRowGeometry
} // namespace velto
