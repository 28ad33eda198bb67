/*
 * Checks how projects and documents become search items, and how those items are kept on disk and
 * found again. Identifiers tie the steps together: a project's identifier names its domain in the
 * store, a document's adds the item's UUID to it, and the same strings select what to remove and
 * come back as search results. The builders turn a folder or a DocumentSource into an Item, a
 * Store writes items under an index folder, and a Reader on that folder sees what any later Store
 * changes there.
 */
#include "VeltoCore/desktopsearch/DesktopSearchItems.h"
#include "VeltoCore/desktopsearch/DesktopSearchStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::DesktopSearch;

namespace {

// Written in lower case with braces, while the identifiers below expect upper case without them,
// so the tests also fix how documentIdentifier spells a UUID.
const QUuid item = QUuid(QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"));

// Each call draws a new random UUID, so two calls with the same words still give two documents. A
// test that compares variants of one document has to copy a source instead.
DocumentSource source(const QString &title, const QString &text, QStringList keywords = {})
{
    return DocumentSource{QUuid::createUuid(), title, std::move(keywords), QString(), text};
}

} // namespace

TEST(DesktopSearchTest, IdentifiersNameTheProjectAndTheDocument)
{
    // One folder must have one identifier however its path is spelled, or a project would be
    // indexed twice. The trailing slash goes, and in the next check "./" is dropped and
    // "drafts/.." cancels out.
    EXPECT_EQ(domainIdentifier(u"/home/me/Novel.velto/"_qs), u"velto-project:/home/me/Novel.velto"_qs);
    EXPECT_EQ(domainIdentifier(u"/home/me/./drafts/../Novel.velto"_qs), u"velto-project:/home/me/Novel.velto"_qs);
    EXPECT_EQ(documentIdentifier(domainIdentifier(u"/home/me/Novel.velto"_qs), item),
              u"velto-project:/home/me/Novel.velto|3F2504E0-4F89-11D3-9A0C-0305E82C3301"_qs);

    // A bad document part is not a failure: the folder still comes back, with no item. Parsing
    // fails for another prefix or an empty folder. In the row with "/home/a|b.velto", what follows
    // the first bar is "b.velto|3F25...", which is no UUID, so the item is empty as well.
    struct Case {
        QString identifier;
        bool parses;
        QString folder;
        std::optional<QUuid> item;
    };
    const Case cases[] = {
        {u"velto-project:/home/me/Novel.velto|3F2504E0-4F89-11D3-9A0C-0305E82C3301"_qs, true,
         u"/home/me/Novel.velto"_qs, item},
        {u"velto-project:/home/me/Novel.velto"_qs, true, u"/home/me/Novel.velto"_qs, std::nullopt},
        {u"velto-project:/home/me/Novel.velto|not-a-uuid"_qs, true, u"/home/me/Novel.velto"_qs, std::nullopt},
        // The path ends at the first "|".
        {u"velto-project:/home/a|b.velto|3F2504E0-4F89-11D3-9A0C-0305E82C3301"_qs, true, u"/home/a"_qs,
         std::nullopt},
        {u"velto-project:"_qs, false, {}, std::nullopt},
        {u"velto-project:|3F2504E0-4F89-11D3-9A0C-0305E82C3301"_qs, false, {}, std::nullopt},
        {u"other-app:/home/me/Novel.velto"_qs, false, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<ParsedIdentifier> parsed = parseIdentifier(c.identifier);
        ASSERT_EQ(parsed.has_value(), c.parses) << qPrintable(c.identifier);
        // The assertion above has already matched this against the row, so only rows that expect a
        // failure are skipped here.
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->projectFolder, c.folder) << qPrintable(c.identifier);
        EXPECT_EQ(parsed->item, c.item) << qPrintable(c.identifier);
    }
}

TEST(DesktopSearchTest, TheSummaryIsTheFirstLineOfProse)
{
    // Headings, blank lines, pictures and HTML comments are passed over, and the line that is left
    // is trimmed. Text with nothing else in it gives an empty summary.
    const std::pair<QString, QString> cases[] = {
        {u"# Arrival\n\n  The ferry was late.  \nMore."_qs, u"The ferry was late."_qs},
        // Inside front matter only the fences are skipped.
        {u"---\ntitle: Arrival\n---\nText"_qs, u"title: Arrival"_qs},
        {u"# Heading\n\n![a picture](p.png)\n<!-- note -->\n\t\n"_qs, QString()},
        {u"\u00a0\tWords after spaces of every kind\r\n"_qs, u"Words after spaces of every kind"_qs},
        {QString(300, u'x'), QString(summaryLimit, u'x')},
    };
    for (const auto &[text, summary] : cases)
        EXPECT_EQ(documentSummary(text), summary) << qPrintable(text.left(40));

    // Cut by characters a writer counts, never inside one.
    QString accented;
    for (int i = 0; i < 300; ++i)
        accented += u"e\u0301"_qs;
    // Each turn of the loop adds two UTF-16 units, a letter and its combining accent, that read as
    // one character. The limit therefore falls after 2 * summaryLimit units; counting units would
    // keep only half as much.
    EXPECT_EQ(documentSummary(accented), accented.left(2 * summaryLimit));
}

TEST(DesktopSearchTest, ItemsOfAProjectAndItsDocuments)
{
    const Item project = projectItem(u"/home/me/Novel.velto"_qs);
    EXPECT_EQ(project.identifier, u"velto-project:/home/me/Novel.velto"_qs);
    EXPECT_EQ(project.title, u"Novel"_qs);
    EXPECT_EQ(project.keywords, (QStringList{u"Velto"_qs, u"Velto Writer"_qs, u"manuscript"_qs}));

    // With no title the item falls back to "Untitled". The document's own keywords come first,
    // then the project's name, which is the folder's name without its suffix.
    DocumentSource untitled = source(QString(), u"# Head\nBody"_qs, {u"sea"_qs});
    const Item document = documentItem(u"/home/me/Novel.velto"_qs, untitled, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(document.title, u"Untitled"_qs);
    EXPECT_EQ(document.description, u"Body"_qs);
    EXPECT_EQ(document.keywords, (QStringList{u"sea"_qs, u"Novel"_qs, u"Velto Writer"_qs}));
    EXPECT_EQ(document.container, u"Novel"_qs);

    // The fingerprint covers title, text and keywords, and the keyword count.
    const DocumentSource base = source(u"A"_qs, u"text"_qs, {u"x y"_qs});
    DocumentSource split = base;
    // Joined with a space, both lists would read "x y"; covering the count keeps them apart.
    split.keywords = {u"x"_qs, u"y"_qs};
    DocumentSource renamed = base;
    // The file's path is left out of the fingerprint, so a document that only moved still counts
    // as unchanged.
    renamed.file = u"/elsewhere.md"_qs;
    EXPECT_EQ(fingerprint(base), fingerprint(renamed));
    EXPECT_NE(fingerprint(base), fingerprint(split));
    DocumentSource edited = base;
    edited.text += u'!';
    EXPECT_NE(fingerprint(base), fingerprint(edited));
}

TEST(DesktopSearchTest, TheStoreKeepsEachProjectAndTheReaderFindsByEveryTerm)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(u"index"_qs);
    Store store(folder);
    const QString novel = u"/home/me/Novel.velto"_qs;
    const QString domain = domainIdentifier(novel);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    DocumentSource lighthouse = source(u"The Lighthouse"_qs, u"The keeper counted eleven ships."_qs);
    DocumentSource letters = source(u"Letters"_qs, u"A lighthouse far away, and the keeper's daughter."_qs);
    const Item first = documentItem(novel, lighthouse, now);
    const Item second = documentItem(novel, letters, now);
    // The second argument holds the items to put in, the third the identifiers to take out.
    ASSERT_TRUE(store.apply(domain, {projectItem(novel), first, second}, {}));
    // The index holds the words of the manuscript, so neither the group nor other users may read
    // its file.
    EXPECT_EQ(QFileInfo(store.fileOf(domain)).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    Reader reader(folder);
    EXPECT_EQ(reader.items().size(), 3);
    // Title matches first; every term must be found; case does not count.
    EXPECT_EQ(find(reader.items(), {u"LIGHTHOUSE"_qs}, 10), (QStringList{first.identifier, second.identifier}));
    // Both documents contain "keeper", but only the second has "daughter" too; "whale" is in
    // neither, so the next search finds nothing.
    EXPECT_EQ(find(reader.items(), {u"keeper"_qs, u"daughter"_qs}, 10), QStringList{second.identifier});
    EXPECT_EQ(find(reader.items(), {u"keeper"_qs, u"whale"_qs}, 10), QStringList());
    // A term of spaces alone finds nothing, rather than matching every item.
    EXPECT_EQ(find(reader.items(), {u"  "_qs}, 10), QStringList());
    EXPECT_EQ(find(reader.items(), {u"keeper"_qs}, 1).size(), 1);
    // Only the project's item carries this keyword, and its identifier is the domain itself.
    EXPECT_EQ(find(reader.items(), {u"manuscript"_qs}, 10), QStringList{domain});

    // A second writer of the store (the next run) sees what the first kept.
    Store again(folder);
    // The new Store was given no items, yet two of the three remain: apply changes what is on disk
    // and does not replace it. The Reader opened earlier sees this without being made again.
    ASSERT_TRUE(again.apply(domain, {}, {second.identifier}));
    EXPECT_EQ(reader.items().size(), 2);
    EXPECT_EQ(find(reader.items(), {u"daughter"_qs}, 10), QStringList());

    const QString other = u"/home/me/Essay.velto"_qs;
    ASSERT_TRUE(again.apply(domainIdentifier(other), {projectItem(other)}, {}));
    EXPECT_EQ(reader.items().size(), 3);
    // Takes out the novel's two remaining items and leaves the essay's one, since domains are kept
    // apart.
    ASSERT_TRUE(again.removeDomain(domain));
    EXPECT_EQ(reader.items().size(), 1);
    ASSERT_TRUE(again.removeAll());
    EXPECT_TRUE(reader.items().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}
