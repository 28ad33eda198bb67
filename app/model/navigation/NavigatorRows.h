#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/DocumentNavigator.h"

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

struct BinderItem;

// What the navigator (the window's "Go To…" sheet) lists and in which
// order: plain values and functions of the filter text, so every rule is
// tested without a window. The sheet gathers the arrays when it opens, on a
// tab change and when the current document changes; typing only filters.
namespace NavigatorRows {

// ---- Tabs ----------------------------------------------------------------

// The preference that keeps the tab last chosen.
inline constexpr auto tabKey = "navigatorTab";

struct TabInfo {
    const char *id;
    const char *title;
};
const QList<TabInfo> &tabs(); // all, documents, tags, headings, figures, references, review
// The tab `offset` steps away, wrapping around; an unknown id stays.
QString cycledTab(const QString &id, int offset);
// The placeholder of the filter field on a tab.
QString placeholder(const QString &tab);
// The text of a tab's empty list (`hasReferences`: the project has any).
QString emptyText(const QString &tab, const QString &filter, bool hasReferences);

// ---- Records ---------------------------------------------------------------

struct DocRow {
    QUuid id;
    QString title;
    QString path; // the title of the folder holding it; empty at the top level
    friend bool operator==(const DocRow &, const DocRow &) = default;
};

using Heading = DocumentNavigator::Heading;

struct TagRow {
    QString tag;
    int count = 0;
    friend bool operator==(const TagRow &, const TagRow &) = default;
};

struct TextHit {
    QUuid documentID;
    QString documentTitle;
    QString line;  // the whole line, trimmed of spaces and tabs
    QString match; // as written in the line
    bool here = false;
    friend bool operator==(const TextHit &, const TextHit &) = default;
};

// ---- Gathering -------------------------------------------------------------

// Every document below the root in binder order, without folders,
// resources and whatever lies in the Trash.
QList<DocRow> documentRows(const BinderItem &root, const std::optional<QUuid> &trashID);
// One row per tag, by the tag lowercased (composed, by scalar values);
// equal keys keep their order.
QList<TagRow> tagRows(const QMap<QString, QList<QUuid>> &index);

// ---- Filtering -------------------------------------------------------------

// "#tag" lists the documents carrying the tag (through `documentsWithTag`),
// in their order; other text ranks title and path.
QList<DocRow> filteredDocuments(const QList<DocRow> &documents, const QString &filter,
                                const std::function<IdSet(const QString &)> &documentsWithTag);
QList<TagRow> filteredTags(const QList<TagRow> &rows, const QString &filter);
QList<Heading> filteredHeadings(const QList<Heading> &headings, const QString &filter);
// The references a query matches (a leading "@" dropped), best first, by
// author, year, title and key; none for an empty query.
QList<BibEntry> matchingReferences(const QList<BibEntry> &entries, const QString &filter);
// The References tab: the matches with a query, else every entry by
// author and year in the writer's locale, ignoring case.
QList<BibEntry> referenceRows(const QList<BibEntry> &entries, const QString &filter);
// "Author (year)", the author, the year, or the key.
QString referenceByline(const BibEntry &entry);

// ---- The All tab -------------------------------------------------------------

struct AllRow {
    enum class Kind { heading, document, text, reference };
    Kind kind = Kind::heading;
    qsizetype index = 0; // into the headings, documents, hits or references given
    friend bool operator==(const AllRow &, const AllRow &) = default;
};

struct AllEntry {
    QString header; // a section title; empty for a row
    std::optional<AllRow> row;
};

struct AllList {
    QList<AllRow> rows;      // what the highlight counts
    QList<AllEntry> entries; // headers and rows, as shown
    // What the rows' indices point into, by kind.
    QList<Heading> headings;
    QList<DocRow> documents;
    QList<BibEntry> references;
};

// Outline (or the documents) without a query; "@…" lists references and
// where they are cited; any other query lists the best 8 headings, 8
// documents and 5 references, then the text hits here and elsewhere.
// Empty sections are left out.
AllList allEntries(const QString &filter, const QList<Heading> &headings, const QList<DocRow> &documents,
                   const QList<BibEntry> &bibliography, const QList<TextHit> &hits,
                   const std::function<IdSet(const QString &)> &documentsWithTag);

// ---- Text search -------------------------------------------------------------

// Whether the All tab searches the documents' text for this filter: two
// characters or more once trimmed, not a "#tag".
bool searchesText(const QString &tab, const QString &filter);

struct SearchedDocument {
    QUuid id;
    QString title;
};

// The documents below the root in binder order (each before its children),
// without folders, resources and whatever lies in the Trash; with
// `compiledOnly`, only those included in the compile: the manuscript.
QList<SearchedDocument> binderDocuments(const BinderItem &root, const std::optional<QUuid> &trashID,
                                        bool compiledOnly);

struct SearchCaps {
    int here = 12;           // hits of the current document
    int perOtherDocument = 3;
    int elsewhere = 12;      // hits of the other documents together
};

// The lines holding the query (ignoring case), one hit per line: at most 12
// of the current document, listed first, and at most 3 of each other
// document, 12 in all; other documents are not read once there are 12.
QList<TextHit> searchText(const QString &query, const QList<SearchedDocument> &documents,
                          const std::optional<QUuid> &current, const std::function<QString(const QUuid &)> &textOf,
                          const SearchCaps &caps = {});

} // namespace NavigatorRows
} // namespace velto
