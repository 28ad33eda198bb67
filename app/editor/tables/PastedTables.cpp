/*
 * Turns pasted HTML or delimited text into rows of cells, and rows into aligned pipe-table text
 * with the place to insert it. tableRowsForPaste tries htmlTableRows first, then runs
 * delimitedTextRows once per separator. Its rows fit pipeTableText, whose text fits
 * tableInsertion, but the caller makes each of these steps. Cells stay plain text until
 * pipeTableText escapes their pipes, so rows should not arrive escaped.
 */
#include "app/editor/tables/PastedTables.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/tables/SourceLines.h"

#include <QLocale>

namespace velto::PastedTables {

namespace {

// A blank line parses to one empty cell, so this test is also what drops blank lines.
bool keepRow(const QStringList &row)
{
    for (const QString &cell : row)
        if (!cell.isEmpty())
            return true;
    return false;
}

// At least two rows, two columns, every row as wide as the first.
bool isRegular(const Rows &rows)
{
    // The row count is tested first because first() needs a non-empty list.
    if (rows.size() < 2 || rows.first().size() < 2)
        return false;
    for (const QStringList &row : rows)
        if (row.size() != rows.first().size())
            return false;
    return true;
}

QString trimmedText(const QString &text)
{
    return text.trimmed();
}

// Commas and percent signs go wherever they stand, so "1,234.5%" is read as 1234.5. The C locale
// keeps the answer the same for every user language, and a cell of only "%" leaves nothing to read
// and is no number.
bool isNumericCell(const QString &cell)
{
    QString bare = cell;
    bare.remove(u',').remove(u'%');
    bare = SourceLines::trimmedBlanks(bare).toString();
    bool ok = false;
    QLocale::c().toDouble(bare, &ok);
    return ok;
}

} // namespace

// One pass over the characters, with cell, row and inQuotes as the state. With a comma as
// separator, the line a,"b ""c""" gives the cells a and b "c".
Rows delimitedTextRows(const QString &text, QChar separator)
{
    Rows rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    const auto endCell = [&] {
        // Trimming happens when the cell ends, so blanks just inside quotes are lost too.
        row.append(SourceLines::trimmedBlanks(cell).toString());
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        if (keepRow(row))
            rows.append(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // The doubled quote has to be tested before the single one, or its first half would
            // close the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                cell += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
            }
        } else if (c == u'"' && cell.isEmpty()) {
            // A quote opens a field only while the cell is still empty. In 5" pipe it is ordinary
            // text, and so is a quote that follows a space.
            inQuotes = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            // Steps over the LF of a CR LF pair so that the pair ends one row.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            cell += c;
        }
    }
    // The last row has no line break to end it. Text that does end in a break adds one empty row
    // here, which keepRow drops; a quote left open puts the rest of the text into the last cell.
    if (!text.isEmpty())
        endRow();
    return rows;
}

std::optional<Rows> htmlTableRows(const QString &html)
{
    // The lazy group stops at the nearest closing tag, so neighbouring rows do not merge into one
    // match. The dot must match line breaks because a row's markup often spans several lines.
    static const Regex rowPattern(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                  Regex::CaseInsensitive | Regex::DotMatchesLineSeparators);
    static const Regex cellPattern(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                   Regex::CaseInsensitive | Regex::DotMatchesLineSeparators);
    static const Regex breakTag(QStringLiteral("<br[^>]*>"), Regex::CaseInsensitive);
    static const Regex anyTag(QStringLiteral("<[^>]+>"));
    Rows rows;
    qsizetype columns = 0;
    for (const RegexMatch &rowMatch : rowPattern.allMatches(html)) {
        QStringList row;
        for (const RegexMatch &cellMatch : cellPattern.allMatches(rowMatch.captured(1))) {
            // Break tags become spaces before the other tags vanish, or "a<br>b" would turn into
            // "ab". Entities are decoded after the tags are gone, so "&lt;b&gt;" survives as
            // visible text.
            QString cell = anyTag.replace(breakTag.replace(cellMatch.captured(1), QStringLiteral(" ")), QString());
            // "&amp;" is decoded last: "&amp;lt;" then ends as the text "&lt;" and is not decoded
            // twice into "<".
            cell.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            row.append(cell.trimmed());
        }
        if (row.isEmpty())
            continue;
        columns = std::max(columns, row.size());
        rows.append(row);
    }
    if (rows.size() < 2 || columns < 2)
        return std::nullopt;
    // Padding waits until the widest row is known; beside a row of three cells, a row of one gains
    // two empty cells.
    for (QStringList &row : rows)
        while (row.size() < columns)
            row.append(QString());
    return rows;
}

// There is no fallback to one cell per line as in tableRowsForPaste: text without tabs gives
// one-cell rows, which isRegular refuses.
std::optional<Rows> tabSeparatedRows(const QString &plainText)
{
    Rows rows = delimitedTextRows(trimmedText(plainText), u'\t');
    if (!isRegular(rows))
        return std::nullopt;
    return rows;
}

std::optional<Rows> tableRowsForPaste(const QString &html, const QString &plainText)
{
    // HTML without a usable table is not the end; the plain text is tried next.
    if (!html.isEmpty())
        if (auto rows = htmlTableRows(html))
            return rows;
    const QString text = trimmedText(plainText);
    if (text.isEmpty())
        return std::nullopt;
    // Only a strictly wider result replaces the best one, so on a tie the earlier separator wins.
    // For the lines "a,b;c" and "d,e;f", comma and semicolon both give two columns and the comma
    // result stays.
    std::optional<Rows> best;
    for (QChar separator : {QChar(u'\t'), QChar(u','), QChar(u';')}) {
        Rows rows = delimitedTextRows(text, separator);
        if (isRegular(rows) && (!best || rows.first().size() > best->first().size()))
            best = std::move(rows);
    }
    if (best)
        return best;
    // Last resort, one cell per line. Splitting at CR as well leaves empty pieces for CR LF text,
    // which are skipped, and a single remaining line is not taken as a table.
    Rows lines;
    for (QStringView line : QStringView(text).split(QChar(u'\n'))) {
        for (QStringView piece : line.split(QChar(u'\r'))) {
            const QString cell = SourceLines::trimmedBlanks(piece).toString();
            if (!cell.isEmpty())
                lines.append(QStringList{cell});
        }
    }
    if (lines.size() > 1)
        return lines;
    return std::nullopt;
}

// A cell wider than its column gets no fill, since the count is held at zero or more. With width 5
// and spaces, a numeric "12" gets three spaces before it, a text cell "ab" three after it.
QString alignedPipeTableRow(const QStringList &cells, QChar pad, const QList<qsizetype> &widths,
                            const QList<bool> &numeric)
{
    QStringList padded;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString fill(std::max<qsizetype>(widths.value(i) - Unicode::graphemeCount(cells[i]), 0), pad);
        padded.append(numeric.value(i) && pad == u' ' ? fill + cells[i] : cells[i] + fill);
    }
    return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

std::optional<QString> pipeTableText(Rows rows)
{
    qsizetype columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, row.size());
    if (rows.size() < 2 || columns == 0)
        return std::nullopt;
    // Escaping comes before measuring because the added backslash takes up width: "a|b" is written
    // four wide. The rows were passed by value, so the caller's cells stay unescaped.
    for (QStringList &row : rows) {
        for (QString &cell : row)
            cell.replace(u'|', QStringLiteral("\\|"));
        while (row.size() < columns)
            row.append(QString());
    }
    QList<qsizetype> widths(columns, 3);
    QList<bool> numeric(columns, false);
    for (qsizetype c = 0; c < columns; ++c) {
        bool sawValue = false;
        bool allNumbers = true;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString &cell = rows[r][c];
            widths[c] = std::max(widths[c], Unicode::graphemeCount(cell));
            // The header counts for the width but not for the number test. Empty cells are passed
            // over, and a column without any value stays left-aligned.
            if (r == 0 || cell.isEmpty())
                continue;
            sawValue = true;
            allNumbers = allNumbers && isNumericCell(cell);
        }
        numeric[c] = sawValue && allNumbers;
    }
    QStringList lines{alignedPipeTableRow(rows.first(), u' ', widths, numeric)};
    // Separator pieces carry no spaces around them, so each is two longer than its column to match
    // "| x |". A numeric column of width 5 gets six dashes and a colon.
    QStringList separator;
    for (qsizetype c = 0; c < columns; ++c)
        separator.append(numeric[c] ? QString(widths[c] + 1, u'-') + u':' : QString(widths[c] + 2, u'-'));
    lines.append(u'|' + separator.join(u'|') + u'|');
    for (qsizetype r = 1; r < rows.size(); ++r)
        lines.append(alignedPipeTableRow(rows[r], u' ', widths, numeric));
    return lines.join(u'\n');
}

Insertion tableInsertion(const QString &text, TextRange selection, const QString &table)
{
    TextRange range = selection;
    // An absent selection means the end of the text. One that reaches past the end shrinks to an
    // empty range at its own start, so nothing is replaced.
    if (range.isAbsent() || range.end() > text.size())
        range = TextRange(std::min<qint64>(range.isAbsent() ? text.size() : range.location, text.size()), 0);
    // The bounds tests come first because they guard the character lookups. With the cursor after
    // "abc" at the end of the text, the table gets two line breaks before it and one after it.
    const bool atLineStart = range.location == 0 || text[range.location - 1] == u'\n';
    const bool atLineEnd = range.end() >= text.size() || text[range.end()] == u'\n';
    return {range, (atLineStart ? QString() : QStringLiteral("\n\n")) + table
                       + (atLineEnd ? QStringLiteral("\n") : QStringLiteral("\n\n"))};
}

} // namespace velto::PastedTables
