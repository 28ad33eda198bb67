#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Pipe and grid tables in Markdown source: finding the block of lines a
// table occupies and rewriting it with aligned columns. Pure functions over
// text; widths are counted in grapheme clusters (an escaped "\|" counts two,
// a CJK ideograph one). Formatting an already formatted table gives the same
// text back.
namespace velto::MarkdownTables {

enum class ColumnAlignment { none, left, right, center };

// The cells of one pipe-table line, trimmed; "\|" stays inside its cell.
QStringList pipeTableCells(QStringView line);
// Every cell holds "-" and only "-" and ":".
bool isPipeTableSeparatorRow(const QStringList &cells);
// A grid row "| a | b |" split at its borders (cells untrimmed), or nothing.
std::optional<QStringList> gridTableRowCells(QStringView line);
// The segments of a grid rule "+---+===+", or nothing.
std::optional<QStringList> gridTableRuleSegments(QStringView line);
QString gridTableRuleText(QStringView ruleLine, qsizetype columns, const QList<qsizetype> &widths);
QString pipeTableRowText(const QStringList &cells, qsizetype columns, const QList<qsizetype> &widths);

// The formatted block text, or nothing when the block is no table the
// formatter understands. A final "\n" is kept as it was.
std::optional<QString> formattedPipeTable(const QString &block);
std::optional<QString> formattedGridTable(const QString &block);
std::optional<QString> formattedTable(const QString &block);

// The whole lines (terminators included) of the table around a position,
// or nothing when that line is no table line or lies in a protected range.
std::optional<TextRange> tableBlockRange(const QString &text, qint64 position,
                                         const QList<TextRange> &protectedRanges = {});
// Every table block of the text, in order, none inside another.
QList<TextRange> tableBlocks(const QString &text, const QList<TextRange> &protectedRanges = {});
// Whether an open ``` or ~~~ fence lies before the position.
bool isInsideCodeFence(const QString &text, qint64 position);
// Any line of the block is a grid rule line.
bool isGridBlock(QStringView block);

} // namespace velto::MarkdownTables
