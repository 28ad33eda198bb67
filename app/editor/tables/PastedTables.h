#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Tables that arrive from spreadsheets, tab- or comma-separated text and
// web pages, turned into aligned pipe tables. Plain functions, no state.
namespace velto::PastedTables {

using Rows = QList<QStringList>;

// Rows of delimited text with CSV quoting: a quoted field keeps separators
// and line breaks (as spaces) and "" as one quote; CR LF ends a row once;
// rows of empty cells are dropped.
Rows delimitedTextRows(const QString &text, QChar separator);
// The rows of the first HTML table found (cells as plain text), padded to
// the widest row; nothing with fewer than two rows or columns.
std::optional<Rows> htmlTableRows(const QString &html);

// Plain text the paste takes as a table: at least two tab-separated rows of
// equal width, at least two columns.
std::optional<Rows> tabSeparatedRows(const QString &plainText);
// What "Paste as Table" finds: an HTML table, else the delimiter (tab,
// comma, semicolon) giving the most columns, else one cell per line.
std::optional<Rows> tableRowsForPaste(const QString &html, const QString &plainText);

// One aligned row line; numeric columns are right-aligned when padding
// with spaces.
QString alignedPipeTableRow(const QStringList &cells, QChar pad, const QList<qsizetype> &widths,
                            const QList<bool> &numeric);
// The aligned table text (no final line break), or nothing for fewer than
// two rows or no column.
std::optional<QString> pipeTableText(Rows rows);

// Where a table goes and what is inserted: the range (clamped to the text)
// and the table with blank lines separating it from neighbouring text.
struct Insertion {
    TextRange range;
    QString text;
};
Insertion tableInsertion(const QString &text, TextRange selection, const QString &table);

} // namespace velto::PastedTables
