/*
 * Turns the binder tree, the tag index, the bibliography and the documents' texts into the rows of
 * the navigator's tabs. The gathering functions walk the tree or the index; the filtering ones
 * take those lists and mostly leave the ranking to FuzzyMatch, an empty filter returning the list
 * unchanged in most of them. allEntries combines the filtered lists with text hits found
 * beforehand by the caller, and its rows are indexes into those lists, so rows and lists must stay
 * together. Apart from the constant tab table, nothing is kept between calls.
 */
#include "app/model/navigation/NavigatorRows.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/FuzzyMatch.h"

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QCollator>
#include <QRegularExpression>
#include <algorithm>

namespace velto::NavigatorRows {

namespace {

// Walks depth first, adding a document before its children. `atRoot` is true only for the first
// level, whose rows get an empty path. Below it the path is the shown name of the direct parent
// alone: "One" inside "Part" inside "Book" gets "Part".
void collectDocuments(const BinderItem &root, const BinderItem &node, const QString &parentTitle, bool atRoot,
                      const std::optional<QUuid> &trashID, QList<DocRow> &rows)
{
    for (const BinderItem &child : node.children) {
        if (trashID && child.id == *trashID)
            continue; // the Trash and everything in it
        if (!child.isFolder && !child.isResource)
            rows.append({child.id, child.title, atRoot ? QString() : parentTitle});
        // Runs for folders and resources as well, so documents below an item that has no row of
        // its own are still reached.
        collectDocuments(root, child, ShownNames::binderTitle(child, root), false, trashID, rows);
    }
}

// The platform's line terminators: a line of text ends at any of them.
bool isLineBreak(QChar c)
{
    // In "\r\n" each unit counts as a break by itself, leaving an empty line between the two; no
    // query can match there.
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// Scalar values of a text: what "compared by Unicode scalar values" sorts on.
QList<char32_t> scalars(const QString &text)
{
    // QString's own order compares UTF-16 units, which puts U+1F600 (a surrogate pair starting
    // with 0xD83D) before U+FF21. Compared as scalar values it comes after.
    QList<char32_t> values;
    for (const char32_t value : text.toUcs4())
        values.append(value);
    return values;
}

void collectSearched(const BinderItem &node, const std::optional<QUuid> &trashID, bool compiledOnly,
                     QList<SearchedDocument> &documents)
{
    for (const BinderItem &child : node.children) {
        // Skips the recursion too, so the whole branch is left out. Without a trash ID no branch
        // is.
        if (trashID && child.id == *trashID)
            continue;
        // The compile flag is asked of each document alone: one under a folder that is left out of
        // the compile is still listed if its own flag is set.
        if (!child.isFolder && !child.isResource && (!compiledOnly || child.includeInCompile))
            documents.append({child.id, child.title});
        collectSearched(child, trashID, compiledOnly, documents);
    }
}

} // namespace

QList<SearchedDocument> binderDocuments(const BinderItem &root, const std::optional<QUuid> &trashID,
                                        bool compiledOnly)
{
    QList<SearchedDocument> documents;
    collectSearched(root, trashID, compiledOnly, documents);
    return documents;
}

// ---- Tabs --------------------------------------------------------------------

const QList<TabInfo> &tabs()
{
    // Built on the first call and shared by later ones. The order here is the order cycledTab
    // steps through, and the titles are only marked for translation, not translated.
    static const QList<TabInfo> table = {
        // Titled where they are shown, in the navigator's context.
        {"all", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "All")},
        {"documents", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "Documents")},
        {"tags", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "Tags")},
        {"headings", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "Headings")},
        {"figures", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "Figures")},
        {"references", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "References")},
        {"review", QT_TRANSLATE_NOOP("velto::NavigatorDialog", "Review")},
    };
    return table;
}

QString cycledTab(const QString &id, int offset)
{
    const QList<TabInfo> &table = tabs();
    for (qsizetype index = 0; index < table.size(); ++index) {
        if (id == QLatin1StringView(table.at(index).id)) {
            // The remainder of a negative number is negative in C++, hence the second round. With
            // 7 tabs, one step back from index 0 gives -1 % 7 = -1, then -1 + 7 = 6, the last tab;
            // one step on from 6 gives 0.
            const qsizetype next = ((index + offset) % table.size() + table.size()) % table.size();
            return QString::fromLatin1(table.at(next).id);
        }
    }
    return id;
}

QString placeholder(const QString &tab)
{
    return tab == u"all" ? QCoreApplication::translate("NavigatorRows", "Search or jump to a heading") : QCoreApplication::translate("NavigatorRows", "Filter");
}

// `filter` matters only on "all" and `hasReferences` only on "references". An id that none of the
// tests knows gets the figures text at the end.
QString emptyText(const QString &tab, const QString &filter, bool hasReferences)
{
    if (tab == u"all") {
        return filter.isEmpty() ? QCoreApplication::translate("NavigatorRows", "No headings in this document.\nType to search documents and text; "
                                                 "@ for references and where they are cited.")
                                : QCoreApplication::translate("NavigatorRows", "Nothing matches.");
    }
    if (tab == u"documents")
        return QCoreApplication::translate("NavigatorRows", "No documents match.");
    if (tab == u"tags")
        return QCoreApplication::translate("NavigatorRows", "No tags yet.\nAdd keywords in the inspector, or type #tags in the text.");
    if (tab == u"headings")
        return QCoreApplication::translate("NavigatorRows", "No headings in this document.");
    if (tab == u"references") {
        return hasReferences ? QCoreApplication::translate("NavigatorRows", "No references match.")
                             : QCoreApplication::translate("NavigatorRows", "No bibliography attached.\nAdd a .bib file to the project.");
    }
    if (tab == u"review")
        return QCoreApplication::translate("NavigatorRows", "No open comments or suggested edits.");
    return QCoreApplication::translate("NavigatorRows", "No labelled figures or tables yet.\nLabel one with {#fig:key}.");
}

// ---- Gathering -------------------------------------------------------------------

QList<DocRow> documentRows(const BinderItem &root, const std::optional<QUuid> &trashID)
{
    QList<DocRow> rows;
    collectDocuments(root, root, QString(), true, trashID, rows);
    return rows;
}

QList<TagRow> tagRows(const QMap<QString, QList<QUuid>> &index)
{
    QList<std::pair<QList<char32_t>, TagRow>> keyed;
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        // Made a set so that a document listed twice under a tag counts once: ids a, a, b give 2.
        const IdSet documents(it.value().begin(), it.value().end());
        // The key is worked out once for each tag rather than at every comparison of the sort.
        // Composing makes "é" and "e" + U+0301 the same key.
        keyed.append({scalars(it.key().toLower().normalized(QString::NormalizationForm_C)),
                      {it.key(), int(documents.size())}});
    }
    // Compares the keys alone. Tags differing only in case, such as "Tag" and "tag", stay in the
    // map's order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TagRow> rows;
    for (const auto &[key, row] : keyed)
        rows.append(row);
    return rows;
}

// ---- Filtering -----------------------------------------------------------------

QList<DocRow> filteredDocuments(const QList<DocRow> &documents, const QString &filter,
                                const std::function<IdSet(const QString &)> &documentsWithTag)
{
    if (filter.isEmpty())
        return documents;
    if (filter.startsWith(u'#')) {
        // Calling an empty std::function would throw, so without a lookup a "#" filter simply
        // lists nothing. The filter is handed over with its "#".
        const IdSet tagged = documentsWithTag ? documentsWithTag(filter) : IdSet();
        QList<DocRow> rows;
        // Goes through the documents rather than the set, which keeps their given order.
        for (const DocRow &row : documents) {
            if (tagged.contains(row.id))
                rows.append(row);
        }
        return rows;
    }
    // Joining title and path lets a folder's name narrow the list: "one part" matches "One" in
    // "Part" from the start and scores 1000.
    return FuzzyMatch::ranked(documents, filter, [](const DocRow &row) { return row.title + u' ' + row.path; });
}

QList<TagRow> filteredTags(const QList<TagRow> &rows, const QString &filter)
{
    if (filter.isEmpty())
        return rows;
    return FuzzyMatch::ranked(rows, filter, [](const TagRow &row) { return row.tag; });
}

QList<Heading> filteredHeadings(const QList<Heading> &list, const QString &filter)
{
    if (filter.isEmpty())
        return list;
    return FuzzyMatch::ranked(list, filter, [](const Heading &heading) { return heading.title; });
}

QList<BibEntry> matchingReferences(const QList<BibEntry> &entries, const QString &filter)
{
    QString query = LineText::trimmedSpacesAndTabs(filter);
    // Trimming comes first, so " @smith" loses its "@" as well. Only one is removed.
    if (query.startsWith(u'@'))
        query.remove(0, 1);
    // A blank query scores 0, which counts as a match, so without this return every entry would be
    // listed.
    if (query.isEmpty())
        return {};
    // Missing fields leave no gap in the joined text. As the author comes first, typing "smith
    // 2020" earns the prefix score on an entry by "Smith" from 2020.
    return FuzzyMatch::ranked(entries, query, [](const BibEntry &entry) {
        QStringList parts;
        for (const auto &part : {entry.author, entry.year, entry.title}) {
            if (part)
                parts.append(*part);
        }
        parts.append(entry.key);
        return parts.join(u' ');
    });
}

QList<BibEntry> referenceRows(const QList<BibEntry> &entries, const QString &filter)
{
    if (!LineText::trimmedSpacesAndTabs(filter).isEmpty())
        return matchingReferences(entries, filter);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<BibEntry> sorted = entries;
    // The year is compared as text after the author, so it orders the entries of one author.
    const auto sortText = [](const BibEntry &entry) {
        return entry.author.value_or(QString()) + u' ' + entry.year.value_or(QString());
    };
    // Entries with equal author and year stay in the order of the bibliography.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const BibEntry &a, const BibEntry &b) {
        return collator.compare(sortText(a), sortText(b)) < 0;
    });
    return sorted;
}

QString referenceByline(const BibEntry &entry)
{
    // The copy made by toString() is needed: the trimmed view points into a temporary string that
    // is gone after this statement. A field of only spaces ends up empty and is treated as missing
    // below.
    const QString author = FuzzyMatch::trimmedOfSpaces(entry.author.value_or(QString())).toString();
    const QString year = FuzzyMatch::trimmedOfSpaces(entry.year.value_or(QString())).toString();
    if (!author.isEmpty() && !year.isEmpty())
        return author + QStringLiteral(" (") + year + u')';
    if (!author.isEmpty())
        return author;
    if (!year.isEmpty())
        return year;
    return entry.key;
}

// ---- The All tab ---------------------------------------------------------------------

AllList allEntries(const QString &filter, const QList<Heading> &headingList, const QList<DocRow> &documents,
                   const QList<BibEntry> &bibliography, const QList<TextHit> &hits,
                   const std::function<IdSet(const QString &)> &documentsWithTag)
{
    AllList list;
    // Adds a header to `entries` alone, then each row to both lists, so the highlight never counts
    // a header. Two headings and one document give 5 entries but 3 rows.
    const auto section = [&](const QString &title, AllRow::Kind kind, const QList<qsizetype> &indices) {
        if (indices.isEmpty())
            return;
        list.entries.append({title, std::nullopt});
        for (const qsizetype index : indices) {
            // For text rows the index points into the caller's `hits`, which the result does not
            // carry; the caller must keep that same list for as long as it uses the rows.
            const AllRow row{kind, index};
            list.entries.append({QString(), row});
            list.rows.append(row);
        }
    };
    // The first `cap` indexes, or fewer: 10 headings with a cap of 8 give 0 to 7. Passing the size
    // as the cap means no limit.
    const auto firstOf = [](qsizetype count, qsizetype cap) {
        QList<qsizetype> indices;
        for (qsizetype index = 0; index < std::min(count, cap); ++index)
            indices.append(index);
        return indices;
    };
    // Splits the hits by place but keeps their indexes in the whole list: two hits here followed
    // by one elsewhere give 0, 1 and then 2.
    const auto hitIndices = [&](bool here) {
        QList<qsizetype> indices;
        for (qsizetype index = 0; index < hits.size(); ++index) {
            if (hits.at(index).here == here)
                indices.append(index);
        }
        return indices;
    };
    const QString query = LineText::trimmedSpacesAndTabs(filter);
    if (query.isEmpty()) {
        // Both lists are handed over even though only one is shown: the documents appear only when
        // there are no headings.
        list.headings = headingList;
        list.documents = documents;
        if (!headingList.isEmpty())
            section(QCoreApplication::translate("NavigatorRows", "Outline"), AllRow::Kind::heading, firstOf(headingList.size(), headingList.size()));
        else
            section(QCoreApplication::translate("NavigatorRows", "Documents"), AllRow::Kind::document, firstOf(documents.size(), documents.size()));
        return list;
    }
    // Needed by both branches below, the "@" one and the general one. matchingReferences drops the
    // "@" itself.
    list.references = matchingReferences(bibliography, filter);
    if (query.startsWith(u'@')) {
        section(QCoreApplication::translate("NavigatorRows", "References"), AllRow::Kind::reference,
                firstOf(list.references.size(), list.references.size()));
        // These are the caller's hits as given; only the section titles differ from those of an
        // ordinary query.
        section(QCoreApplication::translate("NavigatorRows", "Cited in this document"), AllRow::Kind::text, hitIndices(true));
        section(QCoreApplication::translate("NavigatorRows", "Cited in the project"), AllRow::Kind::text, hitIndices(false));
        return list;
    }
    // The lists must be filtered before the sections are built, since the row indexes refer to the
    // ranked lists. That is also why taking the first 8 takes the best 8.
    list.headings = filteredHeadings(headingList, filter);
    list.documents = filteredDocuments(documents, filter, documentsWithTag);
    section(QCoreApplication::translate("NavigatorRows", "Outline"), AllRow::Kind::heading, firstOf(list.headings.size(), 8));
    section(QCoreApplication::translate("NavigatorRows", "Documents"), AllRow::Kind::document, firstOf(list.documents.size(), 8));
    section(QCoreApplication::translate("NavigatorRows", "References"), AllRow::Kind::reference, firstOf(list.references.size(), 5));
    // No cap is applied to the hits here; searchText limits them when it collects them.
    section(QCoreApplication::translate("NavigatorRows", "In this document"), AllRow::Kind::text, hitIndices(true));
    section(QCoreApplication::translate("NavigatorRows", "In the project"), AllRow::Kind::text, hitIndices(false));
    return list;
}

// ---- Text search -------------------------------------------------------------------

bool searchesText(const QString &tab, const QString &filter)
{
    const QString query = LineText::trimmedSpacesAndTabs(filter);
    // The size is counted after trimming, so "a " is not searched while "ab" is. A query starting
    // with "@" passes, which is how citations are found in the texts.
    return tab == u"all" && query.size() >= 2 && !query.startsWith(u'#');
}

QList<TextHit> searchText(const QString &query, const QList<SearchedDocument> &documents,
                          const std::optional<QUuid> &current, const std::function<QString(const QUuid &)> &textOf,
                          const SearchCaps &caps)
{
    // Kept apart so that the current document's hits come first wherever it stands in the list.
    QList<TextHit> here;
    QList<TextHit> elsewhere;
    // No line holds a line break: such a query finds nothing.
    if (query.isEmpty() || std::any_of(query.begin(), query.end(), isLineBreak))
        return {};
    for (const SearchedDocument &document : documents) {
        const bool isHere = current && document.id == *current;
        // Passes on instead of ending the loop, because the current document may still follow and
        // must be searched. Being ahead of `textOf`, it also spares reading the text.
        if (!isHere && elsewhere.size() >= caps.elsewhere)
            continue;
        const QString text = textOf(document.id);
        int count = 0;
        // The text is searched whole, which is far quicker than line by
        // line; a hit's line is found around it, and the search goes on
        // from the next line, so a line gives one hit.
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype at = text.indexOf(query, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            // Widens the match to its line in both directions. The query holds no line break, so
            // the match lies within one line and the forward scan can start at its end.
            qsizetype lineStart = at;
            while (lineStart > 0 && !isLineBreak(text[lineStart - 1]))
                --lineStart;
            qsizetype lineEnd = at + query.size();
            while (lineEnd < text.size() && !isLineBreak(text[lineEnd]))
                ++lineEnd;
            const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
            TextHit hit;
            hit.documentID = document.id;
            hit.documentTitle = document.title;
            hit.line = LineText::trimmedSpacesAndTabs(line.toString());
            // Taken from the text, not the query: "smith" finding "Smith" gives "Smith".
            hit.match = text.sliced(at, query.size());
            hit.here = isHere;
            ++count;
            if (isHere) {
                here.append(hit);
                if (count >= caps.here)
                    break;
            } else {
                elsewhere.append(hit);
                // The first limit ends this document only; once the second is reached, the test at
                // the top of the loop skips the other documents that remain.
                if (count >= caps.perOtherDocument || elsewhere.size() >= caps.elsewhere)
                    break;
            }
            // Steps over the line break. In "ab ab\nab" the query "ab" hits at 0, the line ends at
            // 5 and the search resumes at 6, giving two hits, not three. After the last line
            // `from` is past the text's end and the loop stops.
            from = lineEnd + 1;
        }
    }
    return here + elsewhere;
}

} // namespace velto::NavigatorRows
