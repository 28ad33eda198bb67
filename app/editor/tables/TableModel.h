#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace velto {

// One Markdown table as the table editor and the rendered overlay see it:
// header texts, one alignment per column and body rows. Read from pipe or
// grid table text and written back in either form. A plain value: readers
// and writers keep no state and report nothing beyond "no table".
//
// Invariants kept by the readers and every edit: one alignment per header,
// every body row as long as the header, at least one column and one row.
class TableModel {
public:
    enum class ColumnAlign { none, left, center, right };
    static QString rawValue(ColumnAlign align);
    static std::optional<ColumnAlign> alignFromRawValue(QStringView raw);
    static QString label(ColumnAlign align);

    QStringList headers;
    QList<ColumnAlign> aligns;
    QList<QStringList> rows;

    // A pipe table; nothing only when the text holds no non-blank line.
    static std::optional<TableModel> parse(QStringView text);
    // A grid table with one text line per row, a header row and one "="
    // rule under it; anything else gives nothing.
    static std::optional<TableModel> parseGridTable(QStringView text);

    // The table as a pipe / grid table, lines joined by "\n" and no line
    // feed after the last one. A "|" that is not already escaped is
    // written as "\|" and a line break inside a cell as a space, so a cell
    // can never split its row or the table.
    QString serialize() const;
    QString serializeGrid() const;

    qsizetype columnCount() const { return headers.size(); }
    qsizetype rowCount() const { return rows.size(); }

    // ---- Edits (row -1 is the header row) -----------------------------
    // Empty for a cell that does not exist.
    QString cellText(qsizetype row, qsizetype column) const;
    // Dropped for a cell that does not exist.
    void setCellText(qsizetype row, qsizetype column, const QString &text);
    void addRow();
    void addColumn();
    void setAlign(qsizetype column, ColumnAlign align);
    bool canDeleteRow() const { return rows.size() >= 2; }
    bool canDeleteColumn() const { return headers.size() >= 2; }
    // False (and no change) when it would remove the last row or column
    // or the index is outside the table.
    bool deleteRow(qsizetype row);
    bool deleteColumn(qsizetype column);

    // The text a cell is written as: unescaped "|" escaped, line breaks
    // turned into spaces.
    static QString writtenCell(const QString &cell);

    friend bool operator==(const TableModel &, const TableModel &) = default;
};

} // namespace velto
