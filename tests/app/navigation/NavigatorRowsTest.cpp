/*
 * Feeds small hand-made binders, Markdown texts and bibliographies to the functions that build the
 * navigator's lists, and checks which rows come back and in what order. The inputs are built in
 * memory: documents are listed as id and title, and their text is fetched through a callback that
 * looks the id up in a table. Ids are random on each run, so expectations take them from the built
 * values. Many inputs are listed out of their expected order, so that a missing sort shows up as a
 * failure.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/NavigatorReview.h"

#include "VeltoCore/model/BinderItem.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <climits>

using namespace velto;
using namespace velto::NavigatorRows;

namespace {

// Gives the item a new random id on each call, so a test that needs the id later has to keep the
// returned item, as the Trash is kept below for `trash.id`. Fields not set here stay at
// BinderItem's defaults.
BinderItem node(const QString &title, bool folder = false, QList<BinderItem> children = {})
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.isFolder = folder;
    made.children = std::move(children);
    return made;
}

// A tag lookup that finds no document for any name, so rows from allEntries in these tests can't
// come from tags.
std::function<IdSet(const QString &)> noTags()
{
    return [](const QString &) { return IdSet(); };
}

} // namespace

TEST(NavigatorRowsTest, TabsCycleAndWrap)
{
    // Stepping back from "all" lands on "review", and stepping on from "review" returns to "all",
    // so these two are the ends of the cycle. A name outside the cycle comes back unchanged.
    EXPECT_EQ(cycledTab(u"all"_qs, -1), u"review"_qs);
    EXPECT_EQ(cycledTab(u"review"_qs, 1), u"all"_qs);
    EXPECT_EQ(cycledTab(u"tags"_qs, 1), u"headings"_qs);
    EXPECT_EQ(cycledTab(u"bogus"_qs, 1), u"bogus"_qs);
    EXPECT_EQ(placeholder(u"all"_qs), u"Search or jump to a heading"_qs);
    EXPECT_EQ(placeholder(u"tags"_qs), u"Filter"_qs);
    // With the last argument false the references tab says that there is no bibliography; with
    // true, and a filter typed, it says that nothing matched.
    EXPECT_EQ(emptyText(u"references"_qs, QString(), false),
              u"No bibliography attached.\nAdd a .bib file to the project."_qs);
    EXPECT_EQ(emptyText(u"references"_qs, u"x"_qs, true), u"No references match."_qs);
    EXPECT_EQ(emptyText(u"all"_qs, u"x"_qs, true), u"Nothing matches."_qs);
}

TEST(NavigatorRowsTest, DocumentsLeaveOutFoldersResourcesAndTheTrash)
{
    // Resources and folders get no row of their own. "Scene" is a document that also has a child,
    // so it must appear both as a row and as the path of "Beat".
    BinderItem resource = node(u"Picture"_qs);
    resource.isResource = true;
    BinderItem trash = node(u"Trash"_qs, true, {node(u"Gone"_qs)});
    const BinderItem root = node(u"ROOT"_qs, true,
                                 {node(u"Top"_qs), node(u"Draft"_qs, true, {node(u"Scene"_qs, false, {node(u"Beat"_qs)})}),
                                  resource, trash});
    // The rows are "Top", "Scene" and "Beat". "Gone" is a plain document and is dropped only
    // because it lies under the item whose id is passed.
    const QList<DocRow> rows = documentRows(root, trash.id);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).title, u"Top"_qs);
    EXPECT_EQ(rows.at(0).path, QString());
    EXPECT_EQ(rows.at(1).path, u"Draft"_qs);
    // "Beat" lies in "Draft" and then "Scene", but its path names just the nearest parent. An item
    // directly under the root has an empty path, as "Top" shows.
    EXPECT_EQ(rows.at(2).path, u"Scene"_qs);
    EXPECT_EQ(documentRows(root, std::nullopt).size(), 4); // no Trash folder: nothing dropped for it
}

TEST(NavigatorRowsTest, HeadingsFilterBestFirstInDocumentOrder)
{
    // "One" is the single heading without a "t", so the filter drops it. "Two" and "Three" match
    // equally well and must stay in document order.
    const QList<Heading> list = DocumentNavigator::headings(u"# One\n## Two\n### Three\n#### Often too\n"_qs);
    QStringList titles;
    for (const Heading &heading : filteredHeadings(list, u"t"_qs))
        titles << heading.title;
    EXPECT_EQ(titles, (QStringList{u"Two"_qs, u"Three"_qs, u"Often too"_qs})); // prefixes, then a word start
    EXPECT_EQ(filteredHeadings(list, QString()).size(), 4);
}

TEST(NavigatorRowsTest, TagsSortByLowercaseKeepingTies)
{
    QMap<QString, QList<QUuid>> index;
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    index.insert(u"poetry"_qs, {a});
    // The id `b` is listed twice, yet the expected count is 2: a tag counts distinct documents,
    // not entries.
    index.insert(u"Poetry"_qs, {a, b, b});
    index.insert(u"Banana"_qs, {a});
    index.insert(u"apple"_qs, {b});
    const QList<TagRow> rows = tagRows(index);
    // QMap holds "Banana", "Poetry", "apple", "poetry": the two poetries keep that order.
    EXPECT_EQ(rows, (QList<TagRow>{{u"apple"_qs, 1}, {u"Banana"_qs, 1}, {u"Poetry"_qs, 2}, {u"poetry"_qs, 1}}));
    EXPECT_EQ(filteredTags(rows, u"p"_qs).size(), 3); // apple holds a "p" too
}

TEST(NavigatorRowsTest, ReferencesBylinesAndOrders)
{
    struct Case {
        std::optional<QString> author;
        std::optional<QString> year;
        const char *byline;
    };
    // Author and year are trimmed before use, and a blank one counts as missing: " " with a tab
    // for the year falls back to the key, just as two absent values do.
    const QList<Case> cases = {
        {u"  Smith "_qs, std::nullopt, "Smith"}, {u"Smith"_qs, u"2020"_qs, "Smith (2020)"},
        {std::nullopt, u"1999"_qs, "1999"},     {u" "_qs, u"\t"_qs, "key1"},
        {std::nullopt, std::nullopt, "key1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(referenceByline(BibEntry(u"key1"_qs, u"book"_qs, std::nullopt, c.author, c.year)),
                  QString::fromUtf8(c.byline));

    // Listed in neither of the orders a sort would give, so both expectations below mean
    // something: sorting by author and year has to move all three, while filtering has to leave
    // adams21 ahead of adams20.
    const QList<BibEntry> entries = {
        BibEntry(u"baker"_qs, u"book"_qs, u"Tides"_qs, u"Baker"_qs, u"2001"_qs),
        BibEntry(u"adams21"_qs, u"book"_qs, u"Harbours"_qs, u"adams"_qs, u"2021"_qs),
        BibEntry(u"adams20"_qs, u"book"_qs, u"Ships"_qs, u"Adams"_qs, u"2020"_qs),
    };
    QStringList keys;
    // A filter of spaces counts as none, so the rows are sorted by author without regard to case,
    // then by year: "Adams" 2020, "adams" 2021, "Baker" 2001.
    for (const BibEntry &entry : referenceRows(entries, u"  "_qs))
        keys << entry.key;
    EXPECT_EQ(keys, (QStringList{u"adams20"_qs, u"adams21"_qs, u"baker"_qs}));
    keys.clear();
    // The leading "@" is not part of what is looked for: no entry here contains one, and both
    // adams entries are still found.
    for (const BibEntry &entry : referenceRows(entries, u"@adams"_qs))
        keys << entry.key;
    EXPECT_EQ(keys, (QStringList{u"adams21"_qs, u"adams20"_qs})); // equal scores keep the bibliography's order
    // A lone "@" leaves nothing to look for and gives no match, unlike a blank filter, which lists
    // the whole bibliography.
    EXPECT_TRUE(matchingReferences(entries, u"@"_qs).isEmpty());
}

TEST(NavigatorRowsTest, AllTabSectionsNumberRowsAcrossSections)
{
    const QList<Heading> outline =
        DocumentNavigator::headings(u"# Harbour\n## Harbour Lights\n## The harbour\n## Dawn\n"_qs);
    const QList<DocRow> documents = {{QUuid::createUuid(), u"Harbour map"_qs, QString()},
                                     {QUuid::createUuid(), u"Harbourmaster"_qs, u"Draft"_qs},
                                     {QUuid::createUuid(), u"Storm"_qs, QString()}};
    const QList<BibEntry> bibliography = {BibEntry(u"harb"_qs, u"book"_qs, u"Harbours"_qs, u"Lee"_qs, u"1990"_qs)};
    // The hit outside the current document is put first on purpose; the combined list has to show
    // the one marked `true` ahead of it.
    const QList<TextHit> hits = {{documents.at(2).id, u"Storm"_qs, u"the harbour wall"_qs, u"harbour"_qs, false},
                                 {documents.at(0).id, u"Harbour map"_qs, u"harbour"_qs, u"harbour"_qs, true}};

    // Without a query only the outline is shown: one header and four headings make five entries.
    // If the outline is empty, the documents take its place, and a query of one space is treated
    // the same way.
    const AllList empty = allEntries(QString(), outline, documents, bibliography, hits, noTags());
    ASSERT_EQ(empty.entries.size(), 5);
    EXPECT_EQ(empty.entries.first().header, u"Outline"_qs);
    EXPECT_EQ(allEntries(u" "_qs, {}, documents, bibliography, hits, noTags()).entries.first().header,
              u"Documents"_qs);

    const AllList query = allEntries(u"harbour"_qs, outline, documents, bibliography, hits, noTags());
    QStringList headers;
    for (const AllEntry &entry : query.entries) {
        // An entry without a row number is a section header. Headers take up entries but no row
        // numbers, so `entries` and `rows` have different indexes.
        if (!entry.row)
            headers << entry.header;
    }
    EXPECT_EQ(headers, (QStringList{u"Outline"_qs, u"Documents"_qs, u"References"_qs, u"In this document"_qs,
                                    u"In the project"_qs}));
    // Three headings match, then two documents, one reference, the hit here and the hit in the
    // project. "Dawn" and the title "Storm" don't match.
    ASSERT_EQ(query.rows.size(), 3 + 2 + 1 + 1 + 1);
    EXPECT_EQ(query.rows.at(3), (AllRow{AllRow::Kind::document, 0})); // the first document row has index 3
    // Rows 0 to 2 are headings, 3 and 4 documents, 5 the reference, so 6 is the first text hit.
    // Its index of 1 points into `hits` as passed in, not into the order shown.
    EXPECT_EQ(query.rows.at(6), (AllRow{AllRow::Kind::text, 1}));     // the hit here comes first
    // Sections without rows leave no header behind, so a query that matches nothing gives an
    // entirely empty list.
    EXPECT_TRUE(allEntries(u"@"_qs, outline, documents, bibliography, {}, noTags()).entries.isEmpty());
}

TEST(NavigatorRowsTest, TextSearchCaps)
{
    QList<SearchedDocument> documents;
    IdTable<QString> texts;
    for (int index = 0; index < 5; ++index) {
        const QUuid id = QUuid::createUuid();
        documents.append({id, u"Other %1"_qs.arg(index)});
        // Mixes all three line endings, with one match in each of five lines, so the hit counts
        // below also prove that each ending was split on.
        texts.insert(id, u"moon one\nmoon two\r\nmoon three\rmoon four\nmoon five"_qs);
    }
    const QUuid current = QUuid::createUuid();
    // The current document is appended last, yet its hits must come first in the result.
    documents.append({current, u"Current"_qs});
    QStringList lines;
    for (int index = 0; index < 20; ++index)
        lines << u"  Moonlight moon over the bay %1\t"_qs.arg(index);
    texts.insert(current, lines.join(u'\n'));
    QList<QUuid> read;
    // Records each id whose text is asked for, so the test can tell a document that was never read
    // from one that was read without giving a hit.
    const auto textOf = [&](const QUuid &id) {
        read.append(id);
        return texts.value(id);
    };

    const QList<TextHit> hits = searchText(u"moon"_qs, documents, current, textOf);
    // Twelve hits from the current document and twelve from the others, at three per document.
    // Four other documents use up their share: indexes 12 to 14 are "Other 0", and the last hit is
    // from "Other 3".
    ASSERT_EQ(hits.size(), 24);
    EXPECT_TRUE(hits.first().here);
    EXPECT_EQ(hits.first().line, u"Moonlight moon over the bay 0"_qs); // one hit per line, trimmed
    EXPECT_EQ(hits.first().match, u"Moon"_qs);                          // as written
    EXPECT_EQ(hits.at(11).line, u"Moonlight moon over the bay 11"_qs);
    EXPECT_EQ(hits.at(12).documentTitle, u"Other 0"_qs);
    EXPECT_EQ(hits.at(14).line, u"moon three"_qs);
    EXPECT_EQ(hits.last().documentTitle, u"Other 3"_qs);
    EXPECT_FALSE(read.contains(documents.at(4).id)); // the fifth other document is not read
    EXPECT_TRUE(read.contains(current));             // the current one comes after, and is still read

    read.clear();
    // With no current document, all six count as others and share the cap of twelve, and no hit is
    // marked as here.
    const QList<TextHit> nowhere = searchText(u"moon"_qs, documents, std::nullopt, textOf);
    EXPECT_EQ(nowhere.size(), 12);
    EXPECT_FALSE(std::any_of(nowhere.begin(), nowhere.end(), [](const TextHit &hit) { return hit.here; }));

    // Uncapped: every line of every document, in line order, whatever
    // its terminator; a match never runs over a line's end.
    const SearchCaps none{INT_MAX, INT_MAX, INT_MAX};
    const QList<TextHit> all = searchText(u"moon"_qs, documents, current, textOf, none);
    EXPECT_EQ(all.size(), 20 + 5 * 5);
    EXPECT_EQ(all.at(20 + 3).line, u"moon four"_qs);
    // Both strings occur in the raw text, the first across a line feed and the second across a
    // lone carriage return in "three\rmoon", but neither lies within one line.
    EXPECT_TRUE(searchText(u"one\nmoon"_qs, documents, current, textOf, none).isEmpty());
    EXPECT_TRUE(searchText(u"e\rm"_qs, documents, current, textOf, none).isEmpty());

    // Trimmed, " m " is a single letter, which starts no text search. Neither does a "#" query,
    // nor a tab such as "documents", while an "@" query still does.
    EXPECT_FALSE(searchesText(u"all"_qs, u" m "_qs));
    EXPECT_FALSE(searchesText(u"all"_qs, u"#moon"_qs));
    EXPECT_FALSE(searchesText(u"documents"_qs, u"moon"_qs));
    EXPECT_TRUE(searchesText(u"all"_qs, u"@smith"_qs));
}

TEST(NavigatorRowsTest, ReviewStopsCommentsThenChangesPerDocument)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    // The first text has six marks that could matter but gives four stops: "@Ann" becomes the
    // author of the deletion before it, and the resolved comment is left out.
    const IdTable<QString> texts = {
        {first, u"A {==moon==}{>>Check the phase<<} and {--old--}{>>@Ann<<}, {++new++} "
                "{>>[resolved]: done<<} {~~was~>   ~~}"_qs},
        {second, u"Plain text"_qs},
    };
    const QList<SearchedDocument> documents = {{first, u"One"_qs}, {second, u"Two"_qs}};
    const QList<ReviewStop> stops =
        reviewStops(documents, [&](const QUuid &id) { return texts.value(id); });
    ASSERT_EQ(stops.size(), 4);
    EXPECT_EQ(stops.at(0), (ReviewStop{u"moon"_qs, u"Check the phase"_qs, QString(), first, u"One"_qs, false}));
    EXPECT_EQ(stops.at(1), (ReviewStop{u"old"_qs, u"(delete)"_qs, u"Ann"_qs, first, u"One"_qs, true}));
    EXPECT_EQ(stops.at(2).quote, QString()); // an addition: shown by its text
    EXPECT_EQ(stops.at(2).detail, u"new"_qs);
    EXPECT_EQ(stops.at(3).detail, u"(delete)"_qs); // a blank replacement removes its quote
    // "Ann" appears in no quote or detail, so this match comes from the author, whatever the case.
    EXPECT_EQ(filteredReviewStops(stops, u"ann"_qs).size(), 1);
    EXPECT_EQ(filteredReviewStops(stops, u"phase"_qs).first().quote, u"moon"_qs);
}

TEST(NavigatorRowsTest, ReviewStopsTakeSideFileItemsInTheirPlace)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const QUuid trashed = QUuid::createUuid(); // not among the listed documents
    const IdTable<QString> texts = {
        {first, u"A {==tide==}{>>Which one?<<} turns, {~~ebb~>flood~~}."_qs},
    };
    // Comments are all by Ann and suggestions all by Ben, while marks in the text have no author,
    // so each expected stop shows where it came from.
    const auto comment = [](QUuid document, QString quote, qint64 location, QString body, bool resolved) {
        SidecarComment c;
        c.id = QUuid::createUuid();
        c.documentID = document;
        c.quote = std::move(quote);
        c.location = location;
        c.body = std::move(body);
        c.author = u"Ann"_qs;
        c.resolved = resolved;
        return c;
    };
    const auto suggestion = [](QUuid document, QString quote, qint64 location, QString replacement,
                               Suggestion::State state, bool deleted) {
        Suggestion s;
        s.id = QUuid::createUuid();
        s.documentID = document;
        s.quote = std::move(quote);
        s.location = location;
        s.replacement = std::move(replacement);
        s.author = u"Ben"_qs;
        s.state = state;
        s.deleted = deleted;
        return s;
    };
    ReviewSideItems side;
    // "Later" is listed before "Earlier" but sits further on, at 20 against 0, so the stops must
    // be sorted by location. The resolved comment and the one on the unlisted document give no
    // stop.
    side.comments = {comment(first, u"turns"_qs, 20, u"Later"_qs, false),
                     comment(first, u"A"_qs, 0, u"Earlier"_qs, false),
                     comment(first, u"tide"_qs, 2, u"Settled"_qs, true),
                     comment(second, u"shore"_qs, 4, u"On its own"_qs, false),
                     comment(trashed, u"gone"_qs, 0, u"In the Trash"_qs, false)};
    using State = Suggestion::State;
    // Only open suggestions that aren't deleted become stops: accepted, rejected and deleted ones
    // are skipped. The replacement of blanks alone reads as "(delete)".
    side.suggestions = {suggestion(first, u"turns"_qs, 20, u"swings"_qs, State::open, false),
                        suggestion(first, u"A"_qs, 0, u" \n\t"_qs, State::open, false),
                        suggestion(first, u"tide"_qs, 2, u"wave"_qs, State::accepted, false),
                        suggestion(first, u"tide"_qs, 2, u"surge"_qs, State::rejected, false),
                        suggestion(first, u"tide"_qs, 2, u"swell"_qs, State::open, true),
                        suggestion(trashed, u"gone"_qs, 0, u"back"_qs, State::open, false)};
    // The second document has no text to be had: its side-file items stay.
    const QList<ReviewStop> stops = reviewStops({{first, u"One"_qs}, {second, u"Two"_qs}},
                                                [&](const QUuid &id) { return texts.value(id); }, side);
    // Within a document, comments come before changes, and in each group the text's own marks
    // precede the side-file items. That is why "tide" stands ahead of "A", although "A" is at
    // location 0.
    const QList<ReviewStop> expected = {
        {u"tide"_qs, u"Which one?"_qs, QString(), first, u"One"_qs, false},
        {u"A"_qs, u"Earlier"_qs, u"Ann"_qs, first, u"One"_qs, false},
        {u"turns"_qs, u"Later"_qs, u"Ann"_qs, first, u"One"_qs, false},
        {u"ebb"_qs, u"flood"_qs, QString(), first, u"One"_qs, true},
        {u"A"_qs, u"(delete)"_qs, u"Ben"_qs, first, u"One"_qs, true},
        {u"turns"_qs, u"swings"_qs, u"Ben"_qs, first, u"One"_qs, true},
        {u"shore"_qs, u"On its own"_qs, u"Ann"_qs, second, u"Two"_qs, false},
    };
    EXPECT_EQ(stops, expected);
    // The filter keeps document order and looks at quote, detail and author.
    const QList<ReviewStop> ben = filteredReviewStops(stops, u"ben"_qs);
    ASSERT_EQ(ben.size(), 2);
    EXPECT_EQ(ben.at(0).detail, u"(delete)"_qs);
    EXPECT_EQ(ben.at(1).detail, u"swings"_qs);
}

TEST(NavigatorRowsTest, ManuscriptFiguresCountReferencesOverTheManuscript)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const IdTable<QString> texts = {
        {first, u"![A map of the bay](map.png){#fig:map width=50%}\n\nAs @fig:map shows.\n"_qs},
        {second, u": Tides by month {#tbl:tides}\n\nSee @fig:map, not @fig:map2.\n"_qs},
    };
    const QList<Figure> list = figures({{first, u"One"_qs}, {second, u"Two"_qs}},
                                       [&](const QUuid &id) { return texts.value(id); });
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).label, u"fig:map"_qs);
    EXPECT_EQ(list.at(0).caption, u"A map of the bay"_qs);
    // One reference in each document makes two. "@fig:map2" must not count, though it begins with
    // the same label.
    EXPECT_EQ(list.at(0).referenceCount, 2);
    EXPECT_EQ(list.at(1).caption, u"Tides by month"_qs);
    EXPECT_EQ(list.at(1).documentTitle, u"Two"_qs);
    EXPECT_EQ(list.at(1).referenceCount, 0);
    EXPECT_EQ(filteredFigures(list, u"tides"_qs).size(), 1);

    // The manuscript: documents included in the compile, outside the Trash.
    BinderItem root;
    // Only the id is set, so this item depends on BinderItem's defaults making it a document that
    // is included in the compile.
    BinderItem kept;
    kept.id = first;
    BinderItem left;
    left.id = second;
    left.includeInCompile = false;
    root.children << kept << left;
    // With `true` the item left out of the compile is dropped; with `false` both are returned.
    EXPECT_EQ(binderDocuments(root, std::nullopt, true).size(), 1);
    EXPECT_EQ(binderDocuments(root, std::nullopt, false).size(), 2);
}
