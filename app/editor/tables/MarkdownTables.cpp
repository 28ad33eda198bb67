/*
 * Finds Markdown tables in a text and rewrites them with their columns lined up. tableBlockRange()
 * grows a block of lines around a position, and tableBlocks() collects such blocks over the whole
 * text. formattedTable() takes the text of one block and sends it to the grid or the pipe
 * formatter. Both formatters first measure the widest cell of each column, then write every row
 * out again, and give nothing when the block does not fit their form. Nothing is kept between
 * calls.
 */
#include "app/editor/tables/MarkdownTables.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/rules/TableLines.h"
#include "app/editor/tables/SourceLines.h"

#include <algorithm>
#include <iterator>

namespace velto::MarkdownTables {

namespace {

// Takes the place of `\|` while a line is cut at '|', so an escaped pipe does not split a cell.
// The cell functions put `\|` back afterwards.
constexpr QChar escapedPipeMark(0x0001);
const QString escapedPipe = QStringLiteral("\\|");

// Counts graphemes, not UTF-16 units, so a letter with a combining accent takes one column.
qsizetype width(QStringView cell)
{
    return Unicode::graphemeCount(cell);
}

// The rule lines of a grid ("+---+") hold no pipe and need their own test.
bool isTableLine(QStringView line)
{
    return line.contains(u'|') || TableLines::isGridTableRuleLine(line);
}

// The editor's protected ranges (fenced code, front matter) are sorted and
// apart: found by halving, as the caret's every move asks.
bool isProtected(qint64 position, const QList<TextRange> &protectedRanges)
{
    // Finds the first range that starts after the position; only the one before it can contain the
    // position. With ranges 0 to 10 and 50 to 60, position 55 is tested against the second and 20
    // against the first, which does not hold it.
    const auto after = std::partition_point(protectedRanges.cbegin(), protectedRanges.cend(),
                                            [position](const TextRange &range) { return range.location <= position; });
    return after != protectedRanges.cbegin() && std::prev(after)->contains(position);
}

// The non-blank lines of a block, and whether it ended with "\n".
QList<QStringView> keptLines(QStringView block, bool &endsWithNewline)
{
    // The lines are views into the block, so its text must outlive them. Dropped blank lines do
    // not come back in the formatted table.
    endsWithNewline = block.endsWith(u'\n');
    QList<QStringView> lines;
    for (QStringView line : block.split(u'\n'))
        if (!SourceLines::isBlank(line))
            lines.append(line);
    return lines;
}

QString joined(const QStringList &rows, bool endsWithNewline)
{
    QString text = rows.join(u'\n');
    if (endsWithNewline)
        text += u'\n';
    return text;
}

// Expects a trimmed cell, as the colons must be its first and last characters.
ColumnAlignment alignmentOf(QStringView cell)
{
    const bool left = cell.startsWith(u':');
    const bool right = cell.endsWith(u':');
    if (left && right)
        return ColumnAlignment::center;
    if (right)
        return ColumnAlignment::right;
    return left ? ColumnAlignment::left : ColumnAlignment::none;
}

// At the smallest width the pipe formatter uses, 3, the results are ":--", "--:", ":-:" and "---".
// The minimums keep at least one dash, without which the row would no longer be read as a
// separator.
QString separatorCell(ColumnAlignment alignment, qsizetype w)
{
    switch (alignment) {
    case ColumnAlignment::left:
        return u':' + QString(std::max<qsizetype>(w - 1, 2), u'-');
    case ColumnAlignment::right:
        return QString(std::max<qsizetype>(w - 1, 2), u'-') + u':';
    case ColumnAlignment::center:
        return u':' + QString(std::max<qsizetype>(w - 2, 1), u'-') + u':';
    case ColumnAlignment::none:
        break;
    }
    return QString(w, u'-');
}

QString paddedCell(const QString &cell, ColumnAlignment alignment, qsizetype w)
{
    // Never negative, so a cell wider than its column is written whole.
    const qsizetype pad = std::max<qsizetype>(w - width(cell), 0);
    switch (alignment) {
    case ColumnAlignment::center:
        // An odd remainder goes to the right: "ab" in a width of 5 gets one space before it and
        // two after.
        return QString(pad / 2, u' ') + cell + QString(pad - pad / 2, u' ');
    case ColumnAlignment::right:
        return QString(pad, u' ') + cell;
    default:
        return cell + QString(pad, u' ');
    }
}

} // namespace

// The outer pipes are optional and at most one is taken off each end, so empty cells survive: "| a
// | |" gives "a" and an empty cell. Escaped pipes are hidden before that, so a `\|` ending the
// line is not taken for the border: "| a \| b | c |" gives "a \| b" and "c".
QStringList pipeTableCells(QStringView line)
{
    QString text = SourceLines::trimmedBlanks(line).toString();
    text.replace(escapedPipe, QString(escapedPipeMark));
    if (text.startsWith(u'|'))
        text.remove(0, 1);
    if (text.endsWith(u'|'))
        text.chop(1);
    QStringList cells;
    for (QStringView piece : QStringView(text).split(u'|')) {
        QString cell = SourceLines::trimmedBlanks(piece).toString();
        cell.replace(escapedPipeMark, escapedPipe);
        cells.append(cell);
    }
    return cells;
}

// Every cell needs a dash and may hold only dashes and colons: ":-:" passes, while ":" and an
// empty cell fail the whole row.
bool isPipeTableSeparatorRow(const QStringList &cells)
{
    if (cells.isEmpty())
        return false;
    for (const QString &cell : cells) {
        if (!cell.contains(u'-'))
            return false;
        for (QChar c : cell)
            if (c != u'-' && c != u':')
                return false;
    }
    return true;
}

// Stricter than pipeTableCells(): both outer pipes must be there, and the cells keep their blanks,
// which callers trim.
std::optional<QStringList> gridTableRowCells(QStringView line)
{
    QString text = SourceLines::trimmedBlanks(line).toString();
    text.replace(escapedPipe, QString(escapedPipeMark));
    // The length test refuses a lone "|", which would otherwise count as both borders at once.
    if (text.size() < 2 || !text.startsWith(u'|') || !text.endsWith(u'|'))
        return std::nullopt;
    QStringList cells = text.mid(1, text.size() - 2).split(u'|');
    for (QString &cell : cells)
        cell.replace(escapedPipeMark, escapedPipe);
    return cells;
}

// Gives the stretches between the plus signs: "+---+===+" becomes "---" and "===".
std::optional<QStringList> gridTableRuleSegments(QStringView line)
{
    const QStringView text = SourceLines::trimmedBlanks(line);
    if (text.size() < 2 || !text.startsWith(u'+') || !text.endsWith(u'+'))
        return std::nullopt;
    return text.mid(1, text.size() - 2).toString().split(u'+');
}

QString gridTableRuleText(QStringView ruleLine, qsizetype columns, const QList<qsizetype> &widths)
{
    const QStringList segments = gridTableRuleSegments(ruleLine).value_or(QStringList());
    QString rule(1, u'+');
    for (qsizetype i = 0; i < columns; ++i) {
        const QString segment = i < segments.size() ? SourceLines::trimmedBlanks(segments[i]).toString() : QString();
        // Two longer than the column, for the blank that pipeTableRowText() puts on each side of a
        // cell, so that the plus signs stand in line with the pipes. A single '=' in the old
        // segment makes the whole new one a line of '='.
        QString fill(widths.value(i) + 2, segment.contains(u'=') ? u'=' : u'-');
        // The colons replace the end characters instead of being added, so the length holds:
        // ":--:" at width 3 becomes ":---:".
        if (segment.startsWith(u':'))
            fill[0] = u':';
        if (segment.endsWith(u':'))
            fill[fill.size() - 1] = u':';
        rule += fill + u'+';
    }
    return rule;
}

// Cells are set to the left: "a" at width 3 gives "| a   |". Missing cells are written blank.
QString pipeTableRowText(const QStringList &cells, qsizetype columns, const QList<qsizetype> &widths)
{
    QString row(1, u'|');
    for (qsizetype i = 0; i < columns; ++i) {
        const QString cell = i < cells.size() ? SourceLines::trimmedBlanks(cells[i]).toString() : QString();
        row += u' ' + cell + QString(std::max<qsizetype>(widths.value(i) - width(cell), 0), u' ') + QStringLiteral(" |");
    }
    return row;
}

// Needs at least two non-blank lines and no grid rule. Rows may differ in length: the longest sets
// the number of columns and the others are filled with empty cells.
std::optional<QString> formattedPipeTable(const QString &block)
{
    bool endsWithNewline = false;
    const QList<QStringView> lines = keptLines(block, endsWithNewline);
    if (lines.size() < 2)
        return std::nullopt;
    QList<QStringList> rows;
    qsizetype columns = 0;
    for (QStringView line : lines) {
        if (TableLines::isGridTableRuleLine(line))
            return std::nullopt;
        rows.append(pipeTableCells(line));
        columns = std::max(columns, rows.last().size());
    }
    if (columns < 1)
        return std::nullopt;

    QList<ColumnAlignment> alignments(columns, ColumnAlignment::none);
    // Three is the least width at which a centred separator, ":-:", fits.
    QList<qsizetype> widths(columns, 3);
    bool alignmentsSet = false;
    for (const QStringList &row : rows) {
        // Separator rows do not count towards the widths, so long runs of dashes shrink to their
        // column. Only the first such row sets the alignments.
        if (isPipeTableSeparatorRow(row)) {
            if (!alignmentsSet)
                for (qsizetype i = 0; i < row.size() && i < columns; ++i)
                    alignments[i] = alignmentOf(row[i]);
            alignmentsSet = true;
            continue;
        }
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], width(row[i]));
    }

    QStringList out;
    for (const QStringList &row : rows) {
        const bool separator = isPipeTableSeparatorRow(row);
        QStringList cells;
        // The rows "|a|bbbb|" and "|-|:-:|" give widths 3 and 4, and come out as "| a   | bbbb |"
        // and "| --- | :--: |".
        for (qsizetype i = 0; i < columns; ++i)
            cells.append(separator ? separatorCell(alignments[i], widths[i])
                                   : paddedCell(row.value(i), alignments[i], widths[i]));
        out.append(QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |"));
    }
    return joined(out, endsWithNewline);
}

// The block must begin and end with a rule line. Its first content row fixes the number of
// columns, and a line that disagrees makes the method give up, so no table is returned half
// formatted.
std::optional<QString> formattedGridTable(const QString &block)
{
    bool endsWithNewline = false;
    const QList<QStringView> lines = keptLines(block, endsWithNewline);
    if (lines.size() < 3 || !TableLines::isGridTableRuleLine(lines.first())
        || !TableLines::isGridTableRuleLine(lines.last()))
        return std::nullopt;
    std::optional<QStringList> firstRow;
    for (QStringView line : lines)
        if (!TableLines::isGridTableRuleLine(line)) {
            firstRow = gridTableRowCells(line);
            break;
        }
    if (!firstRow || firstRow->isEmpty())
        return std::nullopt;
    const qsizetype columns = firstRow->size();

    QList<qsizetype> widths(columns, 1);
    for (QStringView line : lines) {
        if (TableLines::isGridTableRuleLine(line)) {
            const auto segments = gridTableRuleSegments(line);
            if (!segments || segments->size() != columns)
                return std::nullopt;
            for (qsizetype i = 0; i < columns; ++i) {
                const QString &segment = (*segments)[i];
                if (!segment.contains(u'-') && !segment.contains(u'='))
                    return std::nullopt;
                // A rule segment includes the two blanks around a cell, so they are taken off:
                // "-----" stands for width 3 and is written with five dashes again. Columns are
                // therefore never made narrower than their rules, and formatting twice changes
                // nothing more.
                widths[i] = std::max(widths[i], width(SourceLines::trimmedBlanks(segment)) - 2);
            }
        } else {
            const auto cells = gridTableRowCells(line);
            if (!cells || cells->size() != columns)
                return std::nullopt;
            for (qsizetype i = 0; i < columns; ++i)
                widths[i] = std::max(widths[i], width(SourceLines::trimmedBlanks((*cells)[i])));
        }
    }

    QStringList out;
    // Taking the row's cells without a test is allowed here, because the loop above has returned
    // already if a line could not be read.
    for (QStringView line : lines)
        out.append(TableLines::isGridTableRuleLine(line) ? gridTableRuleText(line, columns, widths)
                                                         : pipeTableRowText(*gridTableRowCells(line), columns, widths));
    return joined(out, endsWithNewline);
}

// One rule line is enough to make the whole block a grid.
bool isGridBlock(QStringView block)
{
    for (QStringView line : block.split(u'\n', Qt::SkipEmptyParts))
        if (TableLines::isGridTableRuleLine(line))
            return true;
    return false;
}

std::optional<QString> formattedTable(const QString &block)
{
    return isGridBlock(block) ? formattedGridTable(block) : formattedPipeTable(block);
}

std::optional<TextRange> tableBlockRange(const QString &text, qint64 position, const QList<TextRange> &protectedRanges)
{
    if (position < 0 || position >= text.size() || isProtected(position, protectedRanges))
        return std::nullopt;
    // Line ranges include their "\n", which is cut off before the line is judged.
    const auto lineText = [&](TextRange range) {
        QStringView line = QStringView(text).mid(range.location, range.length);
        return line.endsWith(u'\n') ? line.chopped(1) : line;
    };
    TextRange line = SourceLines::lineRangeAt(text, position);
    if (!isTableLine(lineText(line)))
        return std::nullopt;
    qint64 start = line.location;
    qint64 end = line.end();
    // Moves `start` up and `end` down for as long as the lines are accepted. It works on the
    // shared bounds, so a second call goes on from where the first stopped.
    const auto grow = [&](auto accepts) {
        while (start > 0) {
            const TextRange above = SourceLines::lineRangeAt(text, start - 1);
            if (!accepts(above))
                break;
            start = above.location;
        }
        while (end < text.size()) {
            const TextRange below = SourceLines::lineRangeAt(text, end);
            // A line of length 0 would leave `end` where it is and the loop would not finish.
            if (below.length == 0 || !accepts(below))
                break;
            end = below.end();
        }
    };
    grow([&](TextRange range) { return isTableLine(lineText(range)); });
    if (isGridBlock(QStringView(text).mid(start, end - start))) {
        // A grid may have lines without a pipe, so a second, wider pass also takes lines that
        // begin with a border or a blank. It stops at blank lines and protected ranges; the blank
        // test comes before l[0], which needs a character.
        grow([&](TextRange range) {
            const QStringView l = lineText(range);
            return !isProtected(range.location, protectedRanges) && !SourceLines::isBlank(l)
                   && (l[0] == u'+' || l[0] == u'|' || l[0] == u' ' || l[0] == u'\t');
        });
    }
    return TextRange::fromBounds(start, end);
}

QList<TextRange> tableBlocks(const QString &text, const QList<TextRange> &protectedRanges)
{
    QList<TextRange> blocks;
    qint64 position = 0;
    while (position < text.size()) {
        const TextRange line = SourceLines::lineRangeAt(text, position);
        const auto block = tableBlockRange(text, position, protectedRanges);
        // A block that starts within the last one found is not listed a second time.
        const bool inside = !blocks.isEmpty() && block && blocks.last().contains(block->location);
        if (block && !inside) {
            blocks.append(*block);
            // Goes past the block, and at least past the current line, so the scan always moves
            // on.
            position = std::max(block->end(), line.end());
        } else {
            position = line.end();
        }
        if (line.length == 0)
            break;
    }
    return blocks;
}

// Reads from the start of the text, switching at every line that opens with a fence mark. Only
// lines beginning before the position count, so the very start of an opening fence is still
// outside, and the rest of that line is inside.
bool isInsideCodeFence(const QString &text, qint64 position)
{
    bool inFence = false;
    const qint64 limit = std::min<qint64>(position, text.size());
    qint64 start = 0;
    while (start < limit) {
        const TextRange line = SourceLines::lineRangeAt(text, start);
        const QStringView trimmed = SourceLines::trimmedBlanks(QStringView(text).mid(line.location, line.length));
        if (trimmed.startsWith(u"```") || trimmed.startsWith(u"~~~"))
            inFence = !inFence;
        if (line.length == 0)
            break;
        start = line.end();
    }
    return inFence;
}

} // namespace velto::MarkdownTables
