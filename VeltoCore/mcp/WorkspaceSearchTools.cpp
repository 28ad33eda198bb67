// The search tools: a phrase across the text of a project's documents, one
// line per matching line, and the references of its BibTeX files.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/OrderedParallel.h"
#include "VeltoCore/mcp/ProjectSearch.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <QSet>

#include <vector>

namespace velto {

namespace S = WorkspaceServices;

namespace {

QString trimmedQuery(const QString &query)
{
    // Horizontal white space only: line breaks at the ends are kept.
    return WorkspaceText::trimSpaces(query);
}

} // namespace

// Collects the searchable items first, then searches them by index, possibly on several threads,
// and builds the answer from the findings. Trashed items, folders and files that aren't text are
// dropped before the search starts.
QString VeltoMCPWorkspace::searchProject(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const QString query = trimmedQuery(argument(QStringLiteral("query"), arguments).value_or(QString()));
    // A query of spaces alone is empty after trimming and is refused like a missing one.
    if (query.isEmpty())
        throw ToolError{QStringLiteral("Pass `query`.")};
    // 40 lines by default; 0 or a negative number becomes 1, and anything over 200 becomes 200.
    const qint64 limit = qBound(qint64(1), qint64(integerArgument(QStringLiteral("limit"), arguments).value_or(40)), qint64(200));

    // The documents to search, as references into the manifest: a binder of
    // thousands of items is walked without copying one.
    struct Searched {
        const BinderItem *item;
        QString path;
    };
    // The pointers in `searched` refer to elements of this list and of the children nested in it.
    // It must stay alive and unchanged until the run ends; walking a temporary from manifestItems
    // would leave them dangling.
    const QList<BinderItem> items = S::manifestItems(manifest);
    std::vector<Searched> searched;
    walkBinder(items, [&searched](const BinderItem &item, const QString &path, int, bool inTrash) {
        if (!inTrash && !S::itemIsFolder(item) && isTextDocument(item))
            searched.push_back({&item, path});
    });

    const DocumentReader reader(project);
    const ProjectSearch search(query, limit);
    QStringList lines;
    qsizetype documents = 0;
    QList<SkippedDocument> skipped;
    // A live project's closures belong to this thread: its documents are
    // searched here, one after another.
    const int threads = project.live ? 1 : OrderedParallel::defaultThreads();
    // The first function may run on several threads, so it only reads shared objects and returns
    // what it found. Changes to `lines`, `documents` and `skipped` belong in the second one, whose
    // return value tells the run whether to go on.
    OrderedParallel::run<ProjectSearch::Found>(
        qsizetype(searched.size()), threads,
        [&](qsizetype i) {
            const BinderItem &item = *searched[size_t(i)].item;
            return search.inDocument(reader, item, !S::itemIsResource(item));
        },
        [&](qsizetype i, ProjectSearch::Found &&found) {
            const Searched &entry = searched[size_t(i)];
            const QString label = entry.path + QStringLiteral(" (id ") + S::itemShortID(*entry.item);
            // A size of 0 or more marks a document passed over for its length; a negative one
            // means it wasn't too large.
            if (found.tooLargeBytes >= 0)
                skipped.append({label, found.tooLargeBytes});
            if (found.hits.isEmpty())
                return true;
            // Counted once per document with hits. The run goes on only while there is room for a
            // line, so a counted document also contributes at least one.
            ++documents;
            const QString head = label + QStringLiteral(", line ");
            for (const ProjectSearch::Hit &hit : found.hits) {
                // One document can overshoot the limit: with 38 lines collected, a limit of 40 and
                // five hits, two are taken and the run is told to stop.
                if (lines.size() >= limit)
                    break;
                lines.append(head + QString::number(hit.lineNumber) + QStringLiteral("): ") + hit.snippet);
            }
            return lines.size() < limit;
        });

    // Added to the "no matches" answer too, so that an unsearched document isn't mistaken for one
    // without the phrase.
    const QString note = skippedNote(QStringLiteral("Not searched"), skipped, reader.maxBytes());
    if (lines.isEmpty())
        return QStringLiteral("No matches for \u201C") + query + QStringLiteral("\u201D in ") +
               S::manifestTitle(manifest) + QLatin1Char('.') + note;
    QString result = QString::number(lines.size()) + QStringLiteral(" match(es) in ") + QString::number(documents) +
                     QStringLiteral(" document(s)");
    if (lines.size() == limit)
        result += QStringLiteral(" (stopped at the limit of ") + QString::number(limit) + QLatin1Char(')');
    result += QStringLiteral(":\n\n") + lines.join(QLatin1Char('\n')) + note;
    return result;
}

// Gathers the references of every readable .bib file outside the trash, then keeps those
// containing all words of the query. The limit shortens the printed list, not the counts.
QString VeltoMCPWorkspace::searchBibliography(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const QString query = WorkspaceText::lowered(argument(QStringLiteral("query"), arguments).value_or(QString()));
    const qint64 limit = qBound(qint64(1), qint64(integerArgument(QStringLiteral("limit"), arguments).value_or(30)), qint64(200));

    const DocumentReader reader(project);
    QList<S::Reference> references;
    QList<SkippedDocument> skipped;
    // Keys already taken. When two files define the same key, the entry met first in binder order
    // wins; keys differing in case are separate entries.
    QSet<QString> keys;
    for (const Entry &entry : binderEntries(S::manifestItems(manifest))) {
        const BinderItem &item = entry.item;
        if (entry.inTrash || S::itemIsFolder(item) || !isBibliographyFile(item))
            continue;
        const DocumentReader::Text read = reader.text(item, !S::itemIsResource(item));
        // An oversized file is named in the closing note; one that can't be read for another
        // reason just adds no references.
        if (read.isTooLarge())
            skipped.append({entry.path + QStringLiteral(" (id ") + S::itemShortID(item), read.tooLargeBytes});
        if (!read.text)
            continue;
        for (S::Reference &reference : S::parseBibTeX(*read.text)) {
            if (keys.contains(reference.key))
                continue;
            // The key must be recorded before the reference is moved into the list, since the move
            // may leave it empty.
            keys.insert(reference.key);
            references.append(std::move(reference));
        }
    }
    const QString note = skippedNote(QStringLiteral("Not read"), skipped, reader.maxBytes());
    if (references.isEmpty())
        return QStringLiteral("This project has no bibliography (.bib) entries.") + note;

    // Empty parts are dropped, so extra spaces don't matter. An empty query gives no words, and
    // the test below then holds for every reference, which lists the whole bibliography.
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Points into `references`, which must not grow or be reordered from here on.
    QList<const S::Reference *> matching;
    for (const S::Reference &reference : references) {
        // The fields are joined so that the words may match in different ones: "smith 2019" finds
        // a reference with Smith as author and 2019 as year, in either order.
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
               QString::number(references.size()) + QStringLiteral(" in the project).") + note;

    QString result = QString::number(matching.size()) + QStringLiteral(" of ") + QString::number(references.size()) +
                     QStringLiteral(" reference(s). Cite one in the text as [@key].\n\n");
    QStringList lines;
    for (qsizetype i = 0; i < matching.size() && i < limit; ++i)
        lines.append(QStringLiteral("- @") + matching[i]->key + QStringLiteral(" \u2014 ") + matching[i]->displayLine);
    result += lines.join(QLatin1Char('\n'));
    // With 45 matches and a limit of 30, the heading says 45 and this line says 15 more.
    if (matching.size() > limit)
        result += QStringLiteral("\n\u2026 and ") + QString::number(matching.size() - limit) + QStringLiteral(" more");
    return result + note;
}

} // namespace velto
