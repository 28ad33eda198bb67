// The search tools: a phrase across the text of a project's documents, one
// line per matching line, and the references of its BibTeX files.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QSet>

namespace velto {

namespace S = WorkspaceServices;

namespace {

QString shortID(const BinderItem &item)
{
    return UuidText::format(S::itemID(item)).left(8).toLower();
}

QString trimmedQuery(const QString &query)
{
    // Horizontal white space only: line breaks at the ends are kept.
    return WorkspaceText::trimSpaces(query);
}

// The line's snippet around the match [start, end): 80 characters either side
// within the line, with "…" where the line goes on.
QString snippet(QStringView line, qsizetype start, qsizetype end)
{
    const QStringView before = line.left(start);
    const QStringView after = line.mid(end);
    const qsizetype beforeCount = WorkspaceText::characterCount(before);
    const qsizetype from = beforeCount > 80 ? WorkspaceText::offsetOfCharacter(before, beforeCount - 80) : 0;
    const qsizetype tail = WorkspaceText::offsetOfCharacter(after, 80);
    QString text;
    if (from > 0)
        text += QChar(0x2026);
    text += line.mid(from, end + tail - from);
    if (end + tail < line.size())
        text += QChar(0x2026);
    return text;
}

// Printable ASCII, plus tab and line breaks in a document: text whose
// case- and accent-insensitive comparison is plain ASCII case folding (no
// accents, and none of the control characters collation ignores).
bool isPlainAscii(QStringView text, bool allowLineBreaks)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            continue;
        if (u == u'\t' || (allowLineBreaks && (u == u'\n' || u == u'\r')))
            continue;
        return false;
    }
    return true;
}

struct LineMatch {
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // before the "\n"
    int lineNumber = 0;
    TextRange match;
};

// The first match of the query in each line of the text, in line order. A
// query without line breaks can't span lines, so the whole text is searched
// at once; otherwise each line is searched on its own.
QList<LineMatch> lineMatches(const QString &text, const QString &query, qsizetype limit)
{
    QList<LineMatch> matches;
    QList<qsizetype> lineStarts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            lineStarts.append(i + 1);
    }
    auto lineEnd = [&](int index) {
        return index + 1 < lineStarts.size() ? lineStarts[index + 1] - 1 : text.size();
    };

    const bool spansLines = query.contains(QLatin1Char('\n')) || query.contains(QLatin1Char('\r'));
    if (!spansLines && isPlainAscii(query, false) && isPlainAscii(text, true)) {
        // Plain ASCII on both sides: ignoring case and accents is ASCII case
        // folding, and only the first match of each line is wanted.
        int line = 0;
        qsizetype from = 0;
        while (matches.size() < limit) {
            const qsizetype at = text.indexOf(query, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= at)
                ++line;
            matches.append({lineStarts[line], lineEnd(line), line + 1, TextRange(at, query.size())});
            if (line + 1 >= lineStarts.size())
                break;
            from = lineStarts[line + 1];
        }
        return matches;
    }
    if (!spansLines) {
        int line = 0;
        int lastLine = -1;
        for (const TextRange &found : Unicode::findAllInsensitive(text, query)) {
            while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= found.location)
                ++line;
            if (line == lastLine || found.end() > lineEnd(line))
                continue;
            lastLine = line;
            matches.append({lineStarts[line], lineEnd(line), line + 1, found});
            if (matches.size() >= limit)
                break;
        }
        return matches;
    }
    if (query.contains(QLatin1Char('\n')))
        return matches; // lines never hold a line feed
    for (int line = 0; line < lineStarts.size(); ++line) {
        const QStringView lineText = QStringView(text).mid(lineStarts[line], lineEnd(line) - lineStarts[line]);
        const std::optional<TextRange> found = Unicode::findFirstInsensitive(lineText, query);
        if (!found)
            continue;
        matches.append({lineStarts[line], lineEnd(line), line + 1,
                        TextRange(lineStarts[line] + found->location, found->length)});
        if (matches.size() >= limit)
            break;
    }
    return matches;
}

} // namespace

QString VeltoMCPWorkspace::searchProject(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const QString query = trimmedQuery(argument(QStringLiteral("query"), arguments).value_or(QString()));
    if (query.isEmpty())
        throw ToolError{QStringLiteral("Pass `query`.")};
    const qint64 limit = qBound(qint64(1), qint64(integerArgument(QStringLiteral("limit"), arguments).value_or(40)), qint64(200));

    QStringList lines;
    qsizetype documents = 0;
    for (const Entry &entry : binderEntries(S::manifestItems(manifest))) {
        if (lines.size() >= limit)
            break;
        const BinderItem &item = entry.item;
        if (entry.inTrash || S::itemIsFolder(item) || !isTextDocument(item))
            continue;
        const std::optional<QString> text = documentText(item, project, !S::itemIsResource(item));
        if (!text)
            continue;
        const QString accepted = S::acceptedText(*text);
        const QList<LineMatch> found = lineMatches(accepted, query, limit - lines.size());
        if (found.isEmpty())
            continue;
        ++documents;
        const QString head = entry.path + QStringLiteral(" (id ") + shortID(item) + QStringLiteral(", line ");
        for (const LineMatch &match : found) {
            const QStringView line = QStringView(accepted).mid(match.lineStart, match.lineEnd - match.lineStart);
            lines.append(head + QString::number(match.lineNumber) + QStringLiteral("): ") +
                         snippet(line, match.match.location - match.lineStart,
                                 match.match.end() - match.lineStart));
        }
    }

    if (lines.isEmpty())
        return QStringLiteral("No matches for \u201C") + query + QStringLiteral("\u201D in ") +
               S::manifestTitle(manifest) + QLatin1Char('.');
    QString result = QString::number(lines.size()) + QStringLiteral(" match(es) in ") + QString::number(documents) +
                     QStringLiteral(" document(s)");
    if (lines.size() == limit)
        result += QStringLiteral(" (stopped at the limit of ") + QString::number(limit) + QLatin1Char(')');
    result += QStringLiteral(":\n\n") + lines.join(QLatin1Char('\n'));
    return result;
}

QString VeltoMCPWorkspace::searchBibliography(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const QString query = WorkspaceText::lowered(argument(QStringLiteral("query"), arguments).value_or(QString()));
    const qint64 limit = qBound(qint64(1), qint64(integerArgument(QStringLiteral("limit"), arguments).value_or(30)), qint64(200));

    QList<S::Reference> references;
    QSet<QString> keys;
    for (const Entry &entry : binderEntries(S::manifestItems(manifest))) {
        const BinderItem &item = entry.item;
        if (entry.inTrash || S::itemIsFolder(item) || !isBibliographyFile(item))
            continue;
        const std::optional<QString> text = documentText(item, project, !S::itemIsResource(item));
        if (!text)
            continue;
        for (S::Reference &reference : S::parseBibTeX(*text)) {
            if (keys.contains(reference.key))
                continue;
            keys.insert(reference.key);
            references.append(std::move(reference));
        }
    }
    if (references.isEmpty())
        return QStringLiteral("This project has no bibliography (.bib) entries.");

    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<const S::Reference *> matching;
    for (const S::Reference &reference : references) {
        const QString haystack = WorkspaceText::lowered(
            QStringList{reference.key, reference.title.value_or(QString()), reference.author.value_or(QString()),
                        reference.year.value_or(QString())}
                .join(QLatin1Char(' ')));
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&haystack](const QString &word) { return haystack.contains(word); });
        if (all)
            matching.append(&reference);
    }
    if (matching.isEmpty())
        return QStringLiteral("No references match \u201C") + query + QStringLiteral("\u201D (") +
               QString::number(references.size()) + QStringLiteral(" in the project).");

    QString result = QString::number(matching.size()) + QStringLiteral(" of ") + QString::number(references.size()) +
                     QStringLiteral(" reference(s). Cite one in the text as [@key].\n\n");
    QStringList lines;
    for (qsizetype i = 0; i < matching.size() && i < limit; ++i)
        lines.append(QStringLiteral("- @") + matching[i]->key + QStringLiteral(" \u2014 ") + matching[i]->displayLine);
    result += lines.join(QLatin1Char('\n'));
    if (matching.size() > limit)
        result += QStringLiteral("\n\u2026 and ") + QString::number(matching.size() - limit) + QStringLiteral(" more");
    return result;
}

} // namespace velto
