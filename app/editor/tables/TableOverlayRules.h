#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/tables/TableModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {
class Preferences;
}

// What the rendered-table picture shows and where: which pipe tables of a
// text are drawn over their source, the text of a cell with its inline
// markers stripped, the columns' shares of the width and the font size.
// Plain functions, tested without a window.
namespace velto::TableOverlayRules {

struct RenderedTable {
    TextRange block; // whole lines, terminators included
    TableModel model;
    friend bool operator==(const RenderedTable &, const RenderedTable &) = default;
};

// The texts that get pictures at all: 1 to 199,999 units.
inline constexpr qsizetype maximumTextLength = 199'999;

// Every pipe table with a delimiter as its second line that the selection
// does not touch (its ends included); grid tables and tables inside the
// protected ranges are left as source. With `within`, only the tables that
// meet that stretch, found by reading the stretch and their own lines.
QList<RenderedTable> renderedTables(const QString &text, TextRange selection,
                                    const QList<TextRange> &protectedRanges = {},
                                    std::optional<TextRange> within = std::nullopt);
// The same tables wherever the selection is: those it touches are left out
// of `renderedTables` by `isTouched`.
QList<RenderedTable> candidateTables(const QString &text, const QList<TextRange> &protectedRanges = {},
                                     std::optional<TextRange> within = std::nullopt);
bool isTouched(TextRange block, TextRange selection);

// Whether text inserted at `inserted` (a range of the text after it) left
// every table as it was: it went into one line that, before and after,
// is no table's line and joins no grid table. The tables then only move
// with the text after the insertion, by `positionAfterInsertion`.
bool insertionLeavesTables(const QString &textAfter, TextRange inserted);
// A position of the text before that insertion, in the text after it.
qint64 positionAfterInsertion(qint64 position, TextRange inserted);

// A cell as shown: "**", "__" and backticks removed, ~sub~ and ^super^
// markers removed, "---" an em dash, "--" an en dash, "\x" shows "x".
QString displayText(const QString &cell);
// Per column the longest shown text of the column, clamped to 4-60.
QList<int> columnWeights(const TableModel &model);
// Column widths for an overlay `width` points wide: one point per gap
// between columns, the rest shared by weight.
QList<double> columnWidths(const QList<int> &weights, double width);
// The cell text's size: the editor's body size and zoom at 85%, at least 11.
double fontSize(double editorFontSize, double zoom);

} // namespace velto::TableOverlayRules
