/*
 * Finds the pipe tables of a text line by line, and works out their cell text, column widths and
 * font size. The search gathers every candidate first and then drops those the selection touches,
 * so a moved selection changes only the second step. The check of a single insertion errs one way:
 * true means the tables found before can be moved by arithmetic on positions, false only that this
 * could not be shown. Nothing is kept between calls but the compiled patterns.
 */
#include "app/editor/tables/TableOverlayRules.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/rules/TableLines.h"
#include "app/editor/tables/MarkdownTables.h"
#include "app/editor/tables/SourceLines.h"

#include <QRegularExpression>

namespace velto::TableOverlayRules {

QList<RenderedTable> candidateTables(const QString &text, const QList<TextRange> &protectedRanges,
                                     std::optional<TextRange> within)
{
    QList<RenderedTable> tables;
    if (text.isEmpty() || text.size() > maximumTextLength)
        return tables;
    // A table met halfway grows back to its first line.
    qint64 position = within ? std::clamp<qint64>(within->location, 0, text.size()) : 0;
    // Clamped from `position` up, so a stretch past the text's end leaves nothing to read rather
    // than a negative length.
    const qint64 end = within ? std::clamp<qint64>(within->end(), position, text.size()) : text.size();
    ScanProbe::report("TableOverlayRules::renderedTables", end - position);
    if (within && within->length == 0)
        return tables;
    while (position < end) {
        const TextRange line = SourceLines::lineRangeAt(text, position);
        // At least one unit forward, so the loop ends even where the line found is empty.
        qint64 next = std::max<qint64>(line.end(), position + 1);
        // A grid's rule line without a "|" is passed over here; the grid is met at its next row.
        const auto block = QStringView(text).mid(line.location, line.length).contains(u'|')
                               ? MarkdownTables::tableBlockRange(text, line.location, protectedRanges)
                               : std::nullopt;
        if (block) {
            // Past the whole block, taken or not, so its other lines do not start the same search
            // again.
            next = std::max<qint64>(block->end(), next);
            const QString blockText = text.mid(block->location, block->length);
            const QStringList lines = blockText.split(u'\n', Qt::SkipEmptyParts);
            // One grid rule line anywhere refuses the whole block, even if its second line reads
            // as a pipe delimiter.
            bool grid = false;
            for (const QString &l : lines)
                grid = grid || TableLines::isGridTableRuleLine(l);
            if (lines.size() >= 2 && TableLines::isPipeTableDelimiterRow(lines[1]) && !grid)
                if (auto model = TableModel::parse(blockText))
                    tables.append({*block, std::move(*model)});
        }
        position = next;
    }
    return tables;
}

bool isTouched(TextRange block, TextRange selection)
{
    // For a block from 10 to 20, a selection starting at 20 touches it, as does one from 5 to 11;
    // one from 5 to 10 does not.
    return (selection.location >= block.location && selection.location <= block.end())
           || (selection.length > 0 && selection.location < block.end() && selection.end() > block.location);
}

QList<RenderedTable> renderedTables(const QString &text, TextRange selection, const QList<TextRange> &protectedRanges,
                                    std::optional<TextRange> within)
{
    QList<RenderedTable> tables = candidateTables(text, protectedRanges, within);
    tables.removeIf([&](const RenderedTable &table) { return isTouched(table.block, selection); });
    return tables;
}

namespace {

// The view points into `text`, so it must not outlive it or a change to it.
QStringView lineTextOf(const QString &text, TextRange line)
{
    const QStringView view = QStringView(text).mid(line.location, line.length);
    return view.endsWith(u'\n') ? view.chopped(1) : view;
}

// A table's own line: the lines a table is found from and grows over.
bool isTableLine(QStringView line)
{
    return line.contains(u'|') || TableLines::isGridTableRuleLine(line);
}

// A line no grid table grows over: blank, or starting with none of "+",
// "|", a space or a tab.
bool stopsGridTables(QStringView line)
{
    // Emptiness is asked first because `front()` needs a character.
    return line.isEmpty() || SourceLines::isBlank(line)
           || (line.front() != u'+' && line.front() != u'|' && line.front() != u' ' && line.front() != u'\t');
}

// Whether the paragraph around a line (its lines up to a blank line or an
// end of the text) holds no table's line: then no table reaches it.
bool paragraphHoldsNoTableLine(const QString &text, TextRange line)
{
    // A paragraph longer than this is read again whole instead.
    constexpr int longest = 64;
    // One count for both directions: 40 lines read above leave 24 for below.
    int lines = 0;
    // `start - 1` is the newline ending the line above, so the lookup lands on that line.
    for (qint64 start = line.location; start > 0 && lines < longest; ++lines) {
        const TextRange above = SourceLines::lineRangeAt(text, start - 1);
        const QStringView t = lineTextOf(text, above);
        if (SourceLines::isBlank(t))
            break;
        if (isTableLine(t))
            return false;
        start = above.location;
    }
    for (qint64 end = line.end(); end < text.size() && lines < longest; ++lines) {
        const TextRange below = SourceLines::lineRangeAt(text, end);
        const QStringView t = lineTextOf(text, below);
        // An empty range would leave `end` where it is, so it ends the paragraph too.
        if (below.length == 0 || SourceLines::isBlank(t))
            break;
        if (isTableLine(t))
            return false;
        end = below.end();
    }
    // Running out of lines means not knowing, so the answer is then false.
    return lines < longest;
}

} // namespace

bool insertionLeavesTables(const QString &textAfter, TextRange inserted)
{
    if (inserted.length <= 0 || inserted.location < 0 || inserted.end() > textAfter.size())
        return false;
    // A newline splits the line, and only a single line is rebuilt and compared below.
    if (QStringView(textAfter).mid(inserted.location, inserted.length).contains(u'\n'))
        return false;
    const TextRange line = SourceLines::lineRangeAt(textAfter, inserted.location);
    const QStringView now = lineTextOf(textAfter, line);
    // The line before the insertion: the same characters less the ones added.
    const qint64 offset = inserted.location - line.location;
    // With "abXYc" now and "XY" inserted at offset 2, this gives "ab" and then "c".
    QString before = now.left(offset).toString();
    before += now.mid(offset + inserted.length);
    // Both are asked: a typed "|" can make a table's line, and a letter typed into a grid rule can
    // unmake one.
    if (isTableLine(now) || isTableLine(before))
        return false;
    // A line no table's line can grow over either way keeps the tables
    // apart; one that can (an indented one) is safe where its paragraph
    // holds no table's line.
    return (stopsGridTables(now) && stopsGridTables(before)) || paragraphHoldsNoTableLine(textAfter, line);
}

qint64 positionAfterInsertion(qint64 position, TextRange inserted)
{
    // With 3 units put in at 10, position 10 stays and 11 becomes 14.
    return position <= inserted.location ? position : position + inserted.length;
}

QString displayText(const QString &cell)
{
    static const QRegularExpression subscript(QStringLiteral("~([^~\\s]+)~"));
    static const QRegularExpression superscript(QStringLiteral("\\^([^\\^\\s]+)\\^"));
    static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
    QString text = cell;
    // Only doubled markers go; a single "*" or "_" stays.
    text.remove(QStringLiteral("**"));
    text.remove(QStringLiteral("__"));
    text.remove(u'`');
    text.replace(subscript, QStringLiteral("\\1"));
    text.replace(superscript, QStringLiteral("\\1"));
    // The longer run goes first, or "---" would become an en dash and a hyphen.
    text.replace(QStringLiteral("---"), QString(QChar(0x2014)));
    text.replace(QStringLiteral("--"), QString(QChar(0x2013)));
    // Undone last, so "\-\-" shows as "--" and is not joined into a dash.
    text.replace(escaped, QStringLiteral("\\1"));
    return text;
}

QList<int> columnWeights(const TableModel &model)
{
    QList<int> weights;
    // The headers set the number of columns: a row's extra cells are ignored, and its missing ones
    // add nothing.
    for (qsizetype j = 0; j < model.headers.size(); ++j) {
        qsizetype longest = Unicode::graphemeCount(displayText(model.headers[j]));
        for (const QStringList &row : model.rows)
            if (j < row.size())
                longest = std::max(longest, Unicode::graphemeCount(displayText(row[j])));
        // A longest text of 2 weighs 4 and one of 200 weighs 60, so neither starves a column nor
        // lets one take nearly all the width.
        weights.append(int(std::clamp<qsizetype>(longest, 4, 60)));
    }
    return weights;
}

QList<double> columnWidths(const QList<int> &weights, double width)
{
    double total = 0;
    for (int weight : weights)
        total += weight;
    // Weights adding up to 0 would otherwise divide by zero below.
    if (total <= 1)
        total = 1;
    // Weights 10, 30 and 60 in a width of 102 leave 100 after two gaps, so the columns get 10, 30
    // and 60.
    const double usable = std::max(0.0, width - double(weights.size() - 1));
    QList<double> widths;
    for (int weight : weights)
        widths.append(weight * usable / total);
    return widths;
}

double fontSize(double editorFontSize, double zoom)
{
    // A size of 16 at zoom 1 gives 13.6; 12 would give 10.2 and is raised to 11.
    return std::max(11.0, editorFontSize * zoom * 0.85);
}

} // namespace velto::TableOverlayRules
