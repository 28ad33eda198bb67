/*
 * Reads pipe or grid table text into headers, alignments and rows, edits them in place and writes
 * them back as text. Both readers work on the non-blank lines and leave the splitting into cells
 * to MarkdownTables. Both writers take the column count from the headers and pass every cell
 * through writtenCell before measuring it, since escaping changes its length. Edits that change
 * the number of columns must therefore touch headers, alignments and rows together.
 */
#include "app/editor/tables/TableModel.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/rules/TableLines.h"
#include "app/editor/tables/MarkdownTables.h"
#include "app/editor/tables/SourceLines.h"

#include <QCoreApplication>

namespace velto {

namespace {

// Non-blank lines, untrimmed; empty pieces between line feeds dropped.
QList<QStringView> tableModelLines(QStringView text)
{
    QList<QStringView> lines;
    for (QStringView line : text.split(u'\n', Qt::SkipEmptyParts))
        if (!SourceLines::isBlank(line))
            lines.append(line);
    return lines;
}

// Looks only at the two ends, so it serves pipe separator cells and grid rule segments alike:
// ":--" is left, "==:" is right, ":--:" is center.
TableModel::ColumnAlign tableModelAlignOf(QStringView cell)
{
    const QStringView trimmed = SourceLines::trimmedBlanks(cell);
    const bool left = trimmed.startsWith(u':');
    const bool right = trimmed.endsWith(u':');
    if (left && right)
        return TableModel::ColumnAlign::center;
    if (left)
        return TableModel::ColumnAlign::left;
    return right ? TableModel::ColumnAlign::right : TableModel::ColumnAlign::none;
}

QStringList tableModelFilledRow(QStringList cells, qsizetype n)
{
    while (cells.size() < n)
        cells.append(QString());
    return cells;
}

// Grid cells, each trimmed of blanks; nothing for a line that is no grid row.
std::optional<QStringList> tableModelGridCells(QStringView line)
{
    auto cells = MarkdownTables::gridTableRowCells(line);
    if (!cells)
        return std::nullopt;
    for (QString &cell : *cells)
        cell = SourceLines::trimmedBlanks(cell).toString();
    return cells;
}

qsizetype tableModelCellWidth(QStringView cell)
{
    return Unicode::graphemeCount(cell);
}

} // namespace

QString TableModel::rawValue(ColumnAlign align)
{
    switch (align) {
    case ColumnAlign::left: return QStringLiteral("left");
    case ColumnAlign::center: return QStringLiteral("center");
    case ColumnAlign::right: return QStringLiteral("right");
    case ColumnAlign::none: break;
    }
    return QStringLiteral("none");
}

// Compares with the output of rawValue, so the two directions cannot drift apart. The match is
// exact: "Left" gives nothing.
std::optional<TableModel::ColumnAlign> TableModel::alignFromRawValue(QStringView raw)
{
    for (ColumnAlign align : {ColumnAlign::none, ColumnAlign::left, ColumnAlign::center, ColumnAlign::right})
        if (raw == rawValue(align))
            return align;
    return std::nullopt;
}

// Translated text for display. It must not be stored in place of rawValue, which is what
// alignFromRawValue reads.
QString TableModel::label(ColumnAlign align)
{
    switch (align) {
    case ColumnAlign::left: return QCoreApplication::translate("TableModel", "Left");
    case ColumnAlign::center: return QCoreApplication::translate("TableModel", "Center");
    case ColumnAlign::right: return QCoreApplication::translate("TableModel", "Right");
    case ColumnAlign::none: break;
    }
    return QCoreApplication::translate("TableModel", "Default");
}

// The lines "| a | b |", "|:--|--:|" and "| 1 |" give the headers a and b, the alignments left and
// right, and one row padded to "1" and "".
std::optional<TableModel> TableModel::parse(QStringView text)
{
    const QList<QStringView> lines = tableModelLines(text);
    if (lines.isEmpty())
        return std::nullopt;
    QList<QStringList> cells;
    // Starting at 1 guarantees a column even if no line yields a cell.
    qsizetype n = 1;
    for (QStringView line : lines) {
        cells.append(MarkdownTables::pipeTableCells(line));
        n = std::max(n, cells.last().size());
    }
    TableModel model;
    model.aligns = QList<ColumnAlign>(n, ColumnAlign::none);
    // The first separator row sets the alignments and is taken out, wherever it stands; later rows
    // of dashes stay as body rows. The loop has to stop after removeAt, which shifts the rows
    // behind it.
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!MarkdownTables::isPipeTableSeparatorRow(cells[i]))
            continue;
        for (qsizetype j = 0; j < cells[i].size() && j < n; ++j)
            model.aligns[j] = tableModelAlignOf(cells[i][j]);
        cells.removeAt(i);
        break;
    }
    // The first remaining line becomes the header and leaves the list, so the loop below sees body
    // rows only. If the separator was the sole line, the header is made of empty cells.
    model.headers = cells.isEmpty() ? QStringList(n, QString()) : tableModelFilledRow(cells.takeFirst(), n);
    for (const QStringList &row : std::as_const(cells))
        model.rows.append(tableModelFilledRow(row, n));
    // A table with just a header still gets one empty row, which keeps the rule that a model has
    // at least one.
    if (model.rows.isEmpty())
        model.rows.append(QStringList(n, QString()));
    return model;
}

std::optional<TableModel> TableModel::parseGridTable(QStringView text)
{
    const QList<QStringView> lines = tableModelLines(text);
    const qsizetype count = lines.size();
    // Rules and text rows alternate and a rule stands at both ends, so the count is odd. The
    // smallest table is rule, header, header rule, row, rule: five lines.
    if (count < 5 || count % 2 == 0)
        return std::nullopt;
    if (!TableLines::isGridTableHeaderRule(lines[2]))
        return std::nullopt;
    qsizetype headerRules = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const bool rule = TableLines::isGridTableRuleLine(lines[i]);
        // Even indexes must be rules and odd ones must not. Two text lines in a row, as in a cell
        // of several lines, therefore end the reading.
        if (rule != (i % 2 == 0))
            return std::nullopt;
        if (TableLines::isGridTableHeaderRule(lines[i]))
            ++headerRules;
    }
    if (headerRules != 1)
        return std::nullopt;
    const auto header = tableModelGridCells(lines[1]);
    if (!header || header->isEmpty())
        return std::nullopt;
    // The header fixes the column count; each text row and each rule below must match it or the
    // whole text is refused.
    const qsizetype n = header->size();
    TableModel model;
    model.headers = *header;
    model.aligns = QList<ColumnAlign>(n, ColumnAlign::none);
    for (qsizetype i = 0; i < count; ++i) {
        if (i % 2 == 1) {
            const auto row = tableModelGridCells(lines[i]);
            if (!row || row->size() != n)
                return std::nullopt;
            // Index 1 is the header, already stored; body rows start at index 3.
            if (i >= 3)
                model.rows.append(*row);
            continue;
        }
        const auto segments = MarkdownTables::gridTableRuleSegments(lines[i]);
        if (!segments || segments->size() != n)
            return std::nullopt;
        // A segment needs at least one dash or equals sign, so an empty one or one of colons alone
        // is refused.
        for (const QString &segment : *segments)
            if (!segment.contains(u'-') && !segment.contains(u'='))
                return std::nullopt;
        // Alignment colons count in the header rule only; those in other rules are ignored.
        if (i == 2)
            for (qsizetype j = 0; j < n; ++j)
                model.aligns[j] = tableModelAlignOf(segments->at(j));
    }
    if (model.rows.isEmpty())
        model.rows.append(QStringList(n, QString()));
    return model;
}

// Cells are stored as typed and made fit for a table line only here, on writing.
QString TableModel::writtenCell(const QString &cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == u'\r' && i + 1 < cell.size() && cell[i + 1] == u'\n')
            continue; // a CR LF pair is one break
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            out += u' ';
            continue;
        }
        // A pipe that already follows a backslash is left alone, so a cell read from a table and
        // written again does not gain a second one: "a|b" becomes "a\|b" and then stays so.
        if (c == u'|' && (i == 0 || cell[i - 1] != u'\\'))
            out += u'\\';
        out += c;
    }
    return out;
}

QString TableModel::serialize() const
{
    const qsizetype n = headers.size();
    // value() gives an empty text for a missing cell, and cells past the count are left out, so
    // every written row has exactly one cell per header.
    const auto written = [](const QStringList &cells, qsizetype count) {
        QStringList out;
        for (qsizetype j = 0; j < count; ++j)
            out.append(writtenCell(cells.value(j)));
        return out;
    };
    const QStringList header = written(headers, n);
    QList<QStringList> body;
    for (const QStringList &row : rows)
        body.append(written(row, n));
    // Three is the least that holds the center delimiter ":-:"; a smaller width would leave it no
    // dash.
    QList<qsizetype> widths(n, 3);
    for (qsizetype j = 0; j < n; ++j) {
        widths[j] = std::max(widths[j], tableModelCellWidth(header[j]));
        for (const QStringList &row : std::as_const(body))
            widths[j] = std::max(widths[j], tableModelCellWidth(row[j]));
    }
    const auto rowLine = [&](const QStringList &cells) {
        QStringList padded;
        for (qsizetype j = 0; j < n; ++j) {
            const qsizetype spare = std::max<qsizetype>(widths[j] - tableModelCellWidth(cells[j]), 0);
            switch (aligns.value(j)) {
            case ColumnAlign::center:
                // An odd spare space goes to the right: "ab" in width 5 gets one space before it
                // and two after.
                padded.append(QString(spare / 2, u' ') + cells[j] + QString(spare - spare / 2, u' '));
                break;
            case ColumnAlign::right:
                padded.append(QString(spare, u' ') + cells[j]);
                break;
            default:
                padded.append(cells[j] + QString(spare, u' '));
            }
        }
        return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    };
    // Each delimiter is exactly as wide as its column, colons included: width 5 gives ":----" for
    // left and ":---:" for center.
    QStringList delimiter;
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype w = widths[j];
        switch (aligns.value(j)) {
        case ColumnAlign::left: delimiter.append(u':' + QString(w - 1, u'-')); break;
        case ColumnAlign::right: delimiter.append(QString(w - 1, u'-') + u':'); break;
        case ColumnAlign::center: delimiter.append(u':' + QString(w - 2, u'-') + u':'); break;
        case ColumnAlign::none: delimiter.append(QString(w, u'-')); break;
        }
    }
    QStringList lines{rowLine(header), QStringLiteral("| ") + delimiter.join(QStringLiteral(" | ")) + QStringLiteral(" |")};
    for (const QStringList &row : std::as_const(body))
        lines.append(rowLine(row));
    return lines.join(u'\n');
}

QString TableModel::serializeGrid() const
{
    const qsizetype n = headers.size();
    const auto written = [](const QStringList &cells, qsizetype count) {
        QStringList out;
        // Trimmed just as parseGridTable trims the cells it reads, so outer blanks do not widen a
        // column.
        for (qsizetype j = 0; j < count; ++j)
            out.append(SourceLines::trimmedBlanks(writtenCell(cells.value(j))).toString());
        return out;
    };
    const QStringList header = written(headers, n);
    QList<QStringList> body;
    for (const QStringList &row : rows)
        body.append(written(row, n));
    // One is enough here, because the rules add two: even the narrowest header segment has room
    // for two colons and a "=".
    QList<qsizetype> widths(n, 1);
    for (qsizetype j = 0; j < n; ++j) {
        widths[j] = std::max(widths[j], tableModelCellWidth(header[j]));
        for (const QStringList &row : std::as_const(body))
            widths[j] = std::max(widths[j], tableModelCellWidth(row[j]));
    }
    QString rule(1, u'+');
    QString headerRule(1, u'+');
    for (qsizetype j = 0; j < n; ++j) {
        rule += QString(widths[j] + 2, u'-') + u'+';
        // Colons replace fill characters instead of adding to them, so both rules stay equally
        // long. Width 4 with left alignment gives ":=====" above plain "------" segments.
        QString fill(widths[j] + 2, u'=');
        const ColumnAlign align = aligns.value(j);
        if (align == ColumnAlign::left || align == ColumnAlign::center)
            fill[0] = u':';
        if (align == ColumnAlign::right || align == ColumnAlign::center)
            fill[fill.size() - 1] = u':';
        headerRule += fill + u'+';
    }
    QStringList lines{rule, MarkdownTables::pipeTableRowText(header, n, widths), headerRule};
    // A rule follows each body row, which gives the alternation that parseGridTable asks for.
    for (const QStringList &row : std::as_const(body)) {
        lines.append(MarkdownTables::pipeTableRowText(row, n, widths));
        lines.append(rule);
    }
    return lines.join(u'\n');
}

// Any negative row reads the header. value() covers a column outside the list, but the row needs
// its own test because rows is indexed directly.
QString TableModel::cellText(qsizetype row, qsizetype column) const
{
    if (row < 0)
        return headers.value(column);
    return row < rows.size() ? rows[row].value(column) : QString();
}

// The text is stored unchanged, pipes and line breaks included, since both writers clean it
// through writtenCell.
void TableModel::setCellText(qsizetype row, qsizetype column, const QString &text)
{
    if (column < 0)
        return;
    if (row < 0) {
        if (column < headers.size())
            headers[column] = text;
    } else if (row < rows.size() && column < rows[row].size()) {
        rows[row][column] = text;
    }
}

void TableModel::addRow()
{
    rows.append(QStringList(headers.size(), QString()));
}

// Headers, alignments and every row grow in the same call; leaving one out would break the equal
// lengths that the edits rely on.
void TableModel::addColumn()
{
    headers.append(QString());
    aligns.append(ColumnAlign::none);
    for (QStringList &row : rows)
        row.append(QString());
}

void TableModel::setAlign(qsizetype column, ColumnAlign align)
{
    if (column >= 0 && column < aligns.size())
        aligns[column] = align;
}

bool TableModel::deleteRow(qsizetype row)
{
    // canDeleteRow comes into the test so that the last body row stays.
    if (!canDeleteRow() || row < 0 || row >= rows.size())
        return false;
    rows.removeAt(row);
    return true;
}

bool TableModel::deleteColumn(qsizetype column)
{
    if (!canDeleteColumn() || column < 0 || column >= headers.size())
        return false;
    headers.removeAt(column);
    // The lists are public and may have been set to other lengths, so alignments and rows shorter
    // than the header are tolerated here.
    if (column < aligns.size())
        aligns.removeAt(column);
    for (QStringList &row : rows)
        if (row.size() > column)
            row.removeAt(column);
    return true;
}

} // namespace velto
