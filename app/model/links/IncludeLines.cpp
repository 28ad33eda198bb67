/*
 * Replaces lines that consist of a project path, such as "/notes/a.md", with the contents of that
 * file. Included Markdown and plain text are searched for further includes down to a fixed depth,
 * while CSV becomes a Markdown table and is not searched again. A line whose file cannot be read
 * stays as written.
 */
#include "app/model/links/IncludeLines.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace velto::IncludeLines {
namespace {

// Counted from a first call at depth 0, five levels of files are inserted, and include lines in
// the fifth stay as text. This limit is also what ends the recursion when a file includes itself.
constexpr int maximumDepth = 4;

QString trimSpacesAndTabs(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start).toString();
}

const Regex &includeLinePattern()
{
    static const Regex pattern(QStringLiteral("^/[^\\n]+\\.(md|txt|csv)\\s*$"));
    return pattern;
}

// The file's text when it lies inside the project (resolved, links
// included), is a regular file and decodes as UTF-8.
std::optional<QString> readIncludedFile(const QString &projectFolder, const QString &relative)
{
    const Result<QString> path = PathGuard::confine(projectFolder, relative, PathGuard::Access::ReadFile);
    if (!path.ok() || !PathGuard::isInside(projectFolder, path.value()))
        return std::nullopt;
    const std::optional<QByteArray> read = BoundedRead::bytes(path.value());
    if (!read)
        return std::nullopt;
    const QByteArray &bytes = *read;
    // Stateless makes a UTF-8 sequence cut off at the end of the file an error instead of holding
    // it back for a next chunk.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is assigned to the string, so hasError() must be
    // asked after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Rows at line feeds, empty rows dropped. A CR LF pair is one character
// of a row (a grapheme cluster), not a row end, as the table has always
// been read.
QStringList csvRows(const QString &text)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' || (i > 0 && text[i - 1] == u'\r'))
            continue;
        if (i > start)
            rows.append(text.mid(start, i - start));
        start = i + 1;
    }
    if (start < text.size())
        rows.append(text.mid(start));
    return rows;
}

} // namespace

QString expandIncludes(const QString &projectFolder, const QString &text, int depth)
{
    if (depth > maximumDepth || projectFolder.isEmpty())
        return text;
    // An include line begins with "/" at the start of the text or right after a line feed; without
    // either, the split is spared.
    if (!text.startsWith(u'/') && !text.contains(QStringLiteral("\n/")))
        return text;

    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (!includeLinePattern().firstMatch(line))
            continue;
        const QString relative = trimSpacesAndTabs(QStringView(line).mid(1));
        const std::optional<QString> contents = readIncludedFile(projectFolder, relative);
        if (!contents)
            continue;
        if (QFileInfo(relative).suffix().toLower() == QLatin1String("csv"))
            line = csvMarkdownTable(*contents);
        else
            line = expandIncludes(projectFolder, *contents, depth + 1);
    }
    return lines.join(u'\n');
}

QString csvMarkdownTable(const QString &text)
{
    QList<QStringList> rows;
    for (const QString &row : csvRows(text)) {
        QStringList cells;
        for (const QString &cell : row.split(u','))
            cells.append(trimSpacesAndTabs(cell));
        rows.append(cells);
    }
    // No rows give an empty string, so including an empty CSV file leaves a blank line in place of
    // its path.
    if (rows.isEmpty())
        return {};

    QString table;
    const auto appendRow = [&table](const QStringList &cells) {
        table += QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    };
    appendRow(rows.first());
    QStringList separators;
    // The column count comes from the first row, which serves as the header; later rows are
    // written with the cells they have. "a,b" then "1,2" gives "| a | b |", "| --- | --- |" and "|
    // 1 | 2 |".
    for (qsizetype i = 0; i < rows.first().size(); ++i)
        separators.append(QStringLiteral(" --- "));
    table += u'|' + separators.join(u'|') + QStringLiteral("|\n");
    for (qsizetype i = 1; i < rows.size(); ++i)
        appendRow(rows[i]);
    return table;
}

} // namespace velto::IncludeLines
