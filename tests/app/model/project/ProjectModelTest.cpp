/*
 * Tests the core of ProjectModel: its binder tree with the index over it, the notifications it
 * answers, and the values it derives from the tree, such as link titles and the manuscript
 * signature. Lookups by identifier go through the index, so many tests edit a copy of the root or
 * call mutateItem and then check that lookups, version numbers and listings have followed. Some
 * work is put off to the event loop, namely wikilink notices, edit ticks and comment reanchoring;
 * those tests let the loop run before they check. Static helpers are tested on plain values
 * without a project.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/project/BinderListing.h"

#include <QVariantMap>

using namespace velto;
using namespace velto::testing;

using ProjectModelTest = ProjectFixture;

TEST_F(ProjectModelTest, NewModelStartsEmpty)
{
    // A model of its own is used because the fixture's has been through set-up and no longer shows
    // the bare defaults.
    ProjectModel fresh;
    EXPECT_TRUE(fresh.projectURL().isEmpty());
    EXPECT_TRUE(fresh.singleFileURL().isEmpty());
    EXPECT_EQ(fresh.root().title, QStringLiteral("ROOT"));
    EXPECT_TRUE(fresh.root().isFolder);
    EXPECT_TRUE(fresh.root().children.isEmpty());
    EXPECT_EQ(fresh.groupViewMode(), QStringLiteral("editor"));
    EXPECT_EQ(fresh.binderColumnWidth(), 230);
    EXPECT_EQ(fresh.rightPanelWidth(), 340);
    EXPECT_TRUE(fresh.showBinder());
    EXPECT_FALSE(fresh.showPreview() || fresh.showInspector() || fresh.showAssistant() || fresh.showJournal()
                 || fresh.showReview() || fresh.showBibliography());
    EXPECT_EQ(fresh.structureVersion(), 0u);
    EXPECT_EQ(fresh.projectOpenGeneration(), 0u);
    EXPECT_TRUE(fresh.editorTarget().hasClearTarget());
    EXPECT_EQ(fresh.editTicker().tick(), 0u);
}

TEST_F(ProjectModelTest, WikilinkNotificationsOpenOnlyWellFormedLinks)
{
    QList<std::pair<QString, std::optional<QUuid>>> opened;
    model->services().openWikilink = [&](const QString &title, const std::optional<QUuid> &source) {
        opened.append({title, source});
    };
    auto &bus = NotificationBus::instance();
    const QUuid source = QUuid::createUuid();
    // The first three are ignored: a map without a title, an empty title, and a value that is
    // neither text nor map.
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink, QVariantMap{{"source", source.toString()}});
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink, QVariantMap{{"title", ""}});
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink, QVariant(42));
    // A source that cannot be read does not spoil the link; it opens with no source.
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink, QVariantMap{{"title", "Chapter"}, {"source", "not a uuid"}});
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink,
             QVariantMap{{"title", "Notes"}, {"source", source.toString(QUuid::WithoutBraces).toUpper()}});
    bus.postFor(model.get(), NotificationBus::Name::OpenWikilink, QStringLiteral("Plain"));
    // For another window's project, or for none: not this window's link.
    ProjectModel other;
    bus.postFor(&other, NotificationBus::Name::OpenWikilink, QStringLiteral("Elsewhere"));
    bus.post(NotificationBus::Name::OpenWikilink, QStringLiteral("Nowhere"));
    // Letting the loop run gives the unwanted notices their chance to arrive too, so the count of
    // three also proves that they were turned away.
    spin(20);
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].first, QStringLiteral("Chapter"));
    EXPECT_FALSE(opened[0].second.has_value());
    EXPECT_EQ(opened[1].second, source);
    EXPECT_EQ(opened[2].first, QStringLiteral("Plain"));
}

TEST_F(ProjectModelTest, NotificationAfterTheModelIsGoneDoesNothing)
{
    int calls = 0;
    {
        // The inner block destroys the model before the event loop runs, so a delivery still
        // waiting would find no model to call.
        ProjectModel shortLived;
        shortLived.services().openWikilink = [&](const QString &, const std::optional<QUuid> &) { ++calls; };
        NotificationBus::instance().post(NotificationBus::Name::OpenWikilink, QStringLiteral("Late"));
    }
    spin(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(ProjectModelTest, DeletionsKeepTheLaterDateAndSkipBadKeys)
{
    const QUuid id = QUuid::createUuid();
    model->recordDeletions({id});
    // The second record of the same identifier carries a later date, and that is the one to be
    // kept.
    clock.advance(5000);
    model->recordDeletions({id});
    model->recordDeletions({});
    // Deletions are keyed by text, upper case without braces; deletedItemIDs turns the keys back
    // into identifiers.
    const QString key = id.toString(QUuid::WithoutBraces).toUpper();
    ASSERT_EQ(model->deletedIDs().size(), 1);
    EXPECT_EQ(model->deletedIDs().value(key), clock.now());
    EXPECT_EQ(model->deletedItemIDs(), IdSet{id});
}

TEST_F(ProjectModelTest, TreeIndexLocatesItemsAndFollowsInvalidation)
{
    BinderItem a = document("A"), b = document("B"), c = document("C");
    BinderItem f = folder("F", {a, b, c});
    BinderItem other = folder("Other");
    open({f, other});
    // A location is the parent's identifier and the position in its child list: C is third in F,
    // so 2.
    EXPECT_EQ(model->locateItem(c.id), (ItemLocation{f.id, 2}));
    EXPECT_EQ(model->itemWithID(model->root().id)->title, QStringLiteral("ROOT"));
    // The root can be looked up like any item, but it has no parent and therefore no location.
    EXPECT_FALSE(model->locateItem(model->root().id).has_value());
    EXPECT_FALSE(model->itemWithID(QUuid::createUuid()).has_value());
    EXPECT_TRUE(model->isTreeIndexBuilt());

    const quint64 before = model->structureVersion();
    BinderItem root = model->root();
    BinderItem moved = root.children[0].children.takeAt(2);
    root.children[1].children.append(moved);
    model->setRoot(root);
    // Invalidating drops the index and raises the version. The next lookup builds it again, now
    // with C at position 0 in Other.
    model->invalidateTreeIndex();
    EXPECT_FALSE(model->isTreeIndexBuilt());
    EXPECT_GT(model->structureVersion(), before);
    EXPECT_EQ(model->locateItem(c.id), (ItemLocation{other.id, 0}));
    EXPECT_EQ(model->existingItemIDs({a.id, QUuid::createUuid()}), IdSet{a.id});
    EXPECT_TRUE(model->existingItemIDs({}).isEmpty());
}

TEST_F(ProjectModelTest, AViewToldOfANewBinderFindsItsItemsAsTheyAreNow)
{
    // The layout pass moves a file and gives the binder its new name; the
    // views that hear of the binder look the item up at once (a stacked
    // view opens its document there) and must find the new name, not the
    // one whose file has just gone.
    BinderItem a = document("A", "Trash/A.md");
    open({folder("F", {a})});
    // This lookup makes sure the old name has been read through the index, so an index left stale
    // would be caught below.
    ASSERT_EQ(model->itemWithID(a.id)->fileName, QStringLiteral("Trash/A.md"));
    std::optional<QString> seen;
    // The handler runs inside setRoot, while views are being told of the change, and does its own
    // lookup at that point.
    QObject::connect(model.get(), &ProjectModel::published, model.get(), [&](const QString &name) {
        if (name == QLatin1String("root"))
            seen = model->itemWithID(a.id)->fileName;
    });
    BinderItem root = model->root();
    root.update(a.id, [](BinderItem &item) { item.fileName = QStringLiteral("Draft/A-2a3b.md"); });
    model->setRoot(root);
    EXPECT_EQ(seen, QStringLiteral("Draft/A-2a3b.md"));
}

TEST_F(ProjectModelTest, FieldEditsKeepTheIndexAndShapeEditsRebuildIt)
{
    BinderItem a = document("A"), b = document("B");
    BinderItem inner = folder("Inner", {a, b});
    BinderItem f = folder("F", {inner});
    open({f});
    // The index is built beforehand, as the first half is about an edit that leaves it standing.
    model->rebuildTreeIndex();
    quint64 version = model->structureVersion();

    // Changing a field raises the version, since views must refresh, but moves no item, so the
    // index can stay.
    ASSERT_TRUE(model->mutateItem(b.id, [](BinderItem &item) { item.synopsis = QStringLiteral("typed"); }));
    EXPECT_TRUE(model->isTreeIndexBuilt());
    EXPECT_GT(model->structureVersion(), version);
    EXPECT_EQ(model->root().find(b.id)->synopsis, QStringLiteral("typed"));
    // The item and every folder above it show the edit.
    EXPECT_EQ(model->itemWithID(b.id)->synopsis, QStringLiteral("typed"));
    EXPECT_EQ(model->itemWithID(inner.id)->children.at(1).synopsis, QStringLiteral("typed"));
    EXPECT_EQ(model->itemWithID(f.id)->children.at(0).children.at(1).synopsis, QStringLiteral("typed"));
    EXPECT_EQ(model->itemWithID(model->root().id)->find(b.id)->synopsis, QStringLiteral("typed"));

    version = model->structureVersion();
    // Removing A changes the shape: B moves from position 1 to 0 and A can no longer be found, so
    // the old index would be wrong for both.
    ASSERT_TRUE(model->mutateItem(inner.id, [](BinderItem &item) { item.children.removeFirst(); }));
    EXPECT_GT(model->structureVersion(), version);
    EXPECT_EQ(model->locateItem(b.id), (ItemLocation{inner.id, 0}));
    EXPECT_FALSE(model->itemWithID(a.id).has_value());
    // The return value tells whether the item was found; for a missing one it is false.
    EXPECT_FALSE(model->mutateItem(a.id, [](BinderItem &item) { item.title = QStringLiteral("gone"); }));
}

TEST_F(ProjectModelTest, EmptyBinderAndDuplicateIdentifiers)
{
    open({});
    model->rebuildTreeIndex();
    // An empty binder still has its root in the index.
    EXPECT_TRUE(model->itemWithID(model->root().id).has_value());

    BinderItem first = document("First");
    BinderItem second = document("Second");
    second.id = first.id;
    open({folder("F", {first}), second});
    // When two items share an identifier the later one in tree order wins, for the item and for
    // its location alike: Second, directly under the root.
    EXPECT_EQ(model->itemWithID(first.id)->title, QStringLiteral("Second"));
    EXPECT_EQ(model->locateItem(first.id)->parentID, model->root().id);
}

TEST(ProjectNameTest, NamesFromFolderOrFile)
{
    ensureApplication();
    struct Case {
        QString project;
        QString file;
        QString expected;
    };
    // Only the .velto ending is cut off, in either case; "Book.notes" stays whole. A single file
    // keeps its ending, and with neither a project nor a file the name is "Untitled".
    const Case cases[] = {
        {"/p/Book.velto", "", "Book"},       {"/p/Book.VELTO", "", "Book"},
        {"/p/Book", "", "Book"},             {"/p/Book.notes", "", "Book.notes"},
        {"", "/p/notes.md", "notes.md"},     {"", "", "Untitled"},
    };
    for (const Case &c : cases) {
        ProjectModel model;
        if (!c.project.isEmpty())
            model.adoptProject(c.project, {});
        if (!c.file.isEmpty())
            model.setSingleFileURL(c.file);
        EXPECT_EQ(model.projectName(), c.expected) << c.project.toStdString();
    }
}

TEST_F(ProjectModelTest, ActiveSelectionFollowsTheViewModeAndDropsDeletedItems)
{
    BinderItem a = document("A"), b = document("B");
    open({a, b});
    model->setEditorSelection({a.id});
    // The random identifier belongs to no item and must be missing from the active selection.
    model->groupSelection().setIds({b.id, QUuid::createUuid()});
    EXPECT_EQ(model->activeSelectionIDs(), IdSet{a.id});
    // The view mode decides which of the two selections counts: the editor's in "editor" mode, the
    // group's in "freeform".
    model->setGroupViewMode(QStringLiteral("freeform"));
    EXPECT_EQ(model->activeSelectionIDs(), IdSet{b.id});

    int published = 0;
    QObject::connect(&model->groupSelection(), &GroupSelectionStore::idsChanged, [&] { ++published; });
    // The argument is the set to keep. Keeping all of it changes nothing and must not announce
    // anything; keeping none empties the selection with one announcement.
    model->pruneGroupSelection(model->groupSelection().ids());
    EXPECT_EQ(published, 0);
    model->pruneGroupSelection({});
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
}

TEST(EditTickerTest, WrapsAtTheLargestValue)
{
    EditTicker ticker;
    // Starting at the largest value makes a single bump enough to show that the count goes round
    // to 0.
    ticker.setTickForTesting(std::numeric_limits<quint64>::max());
    ticker.bump();
    EXPECT_EQ(ticker.tick(), 0u);
}

TEST(ChangedRangeTest, PrefixThenSuffix)
{
    struct Case {
        QString oldText;
        QString newText;
        ChangedRange expected;
    };
    const QString emojiA = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    const QString emojiB = QString::fromUtf8("\xF0\x9F\x98\x81"); // U+1F601, same high surrogate
    // The three numbers are the start, the length removed and the length inserted. The common
    // prefix is taken first and the suffix only from what remains, so "aa" to "aaa" is an
    // insertion at 2, not at 0. Positions count UTF-16 units: the two emoji share their first
    // unit, so the change starts at 2, between the halves of the pair, and is one unit long.
    const Case cases[] = {
        {"abc", "abc", {3, 0, 0}},   {"", "abcd", {0, 0, 4}},    {"abcd", "", {0, 4, 0}},
        {"abc", "abXc", {2, 0, 1}},  {"abc", "ac", {1, 1, 0}},   {"abc", "aXc", {1, 1, 1}},
        {"aa", "aaa", {2, 0, 1}},    {"abcabc", "abc", {3, 3, 0}},
        {"x" + emojiA + "y", "x" + emojiB + "y", {2, 1, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProjectModel::changedRange(c.oldText, c.newText), c.expected) << c.oldText.toStdString();
}

TEST_F(ProjectModelTest, StandardFoldersAreCreatedAndOrdered)
{
    open({});
    model->ensureStandardFolders();
    QStringList titles;
    for (const BinderItem &item : model->root().children)
        titles.append(item.title);
    // Three folders are made in an empty binder; no Draft and no Trash are added.
    EXPECT_EQ(titles, QStringList({"Research", "Bibliography", "Templates"}));
    EXPECT_EQ(model->root().children[0].id, BinderItem::canonicalResearchFolderID());
    EXPECT_FALSE(model->root().children[0].includeInCompile);

    BinderItem trash = folder("Trash");
    BinderItem research = folder("Research");
    // A standard folder is known by being a folder with the exact title. This document and the
    // lower case folder after it are ordinary items and must not be taken for Research.
    BinderItem researchDocument = document("Research");
    BinderItem lowerResearch = folder("research");
    BinderItem scene = folder("Scene folder");
    scene.sectionType = QStringLiteral("Scene");
    BinderItem excluded = folder("Excluded");
    excluded.includeInCompile = false;
    BinderItem deep = folder("Deep");
    BinderItem draft = folder("Draft", {folder("Part", {deep, scene, excluded, document("Doc")})});
    BinderItem researchSub = folder("Sub");
    research.children = {researchSub};
    // The standard folders are given out of order. Ordinary items keep their order at the front,
    // then come Research, Bibliography and Templates, with the Trash last.
    open({trash, draft, research, researchDocument, lowerResearch});
    model->ensureStandardFolders();
    titles.clear();
    for (const BinderItem &item : model->root().children)
        titles.append(item.title);
    EXPECT_EQ(titles,
              QStringList({"Draft", "Research", "research", "Research", "Bibliography", "Templates", "Trash"}));
    // Below Draft, a folder with no type becomes a Heading. One that has a type keeps it, one
    // excluded from the compile gets none, and neither do Draft itself or the folder inside
    // Research.
    EXPECT_EQ(model->itemWithID(deep.id)->sectionType, QStringLiteral("Heading"));
    EXPECT_EQ(model->itemWithID(scene.id)->sectionType, QStringLiteral("Scene"));
    EXPECT_TRUE(model->itemWithID(excluded.id)->sectionType.isEmpty());
    EXPECT_TRUE(model->itemWithID(researchSub.id)->sectionType.isEmpty());
    EXPECT_TRUE(model->itemWithID(draft.id)->sectionType.isEmpty());

    const BinderItem before = model->root();
    const quint64 version = model->structureVersion();
    model->ensureStandardFolders();
    EXPECT_EQ(model->root(), before);
    // Nothing changed, so nothing is announced and the index is kept.
    EXPECT_EQ(model->structureVersion(), version);
}

// Each item in pre-order as depth, title, kind, section type and, for an
// item the binder held before, its identifier (a folder made anew has one
// of its own).
QStringList outline(const BinderItem &root, const IdSet &known)
{
    QStringList lines;
    // The depth goes in first and the other four in one arg call, so a title containing something
    // like "%3" is not mistaken for a place to fill.
    for (const auto &[item, depth] : root.flattened(0))
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(depth)
                     .arg(item.title, item.isFolder ? QStringLiteral("folder") : QStringLiteral("document"),
                          item.sectionType, known.contains(item.id) ? item.id.toString() : QStringLiteral("new"));
    return lines;
}

TEST_F(ProjectModelTest, StandardFoldersPlacedInACopyAreTheOnesTheModelWouldAdd)
{
    BinderItem research = folder("Research", {folder("Sub")});
    BinderItem scene = folder("Scene folder");
    scene.sectionType = QStringLiteral("Scene");
    BinderItem excluded = folder("Excluded");
    excluded.includeInCompile = false;
    // An ordinary document already holds the identifier meant for a new Research folder, so that
    // identifier is taken when the folder is placed.
    BinderItem holdsResearchID = document("Notes");
    holdsResearchID.id = BinderItem::canonicalResearchFolderID();
    // The binders run from empty, through some with folders missing or out of order, to one that
    // is already complete, where nothing may change.
    const QList<QList<BinderItem>> binders = {
        {},
        {folder("Draft", {document("One"), document("Two")})},
        {folder("Trash"), folder("Draft", {folder("Part", {folder("Deep"), scene, excluded, document("Doc")})}),
         research, document("Research"), folder("research")},
        {folder("Draft", {holdsResearchID}), folder("Templates"), folder("Bibliography")},
        {folder("Draft"), folder("Research"), folder("Bibliography"), folder("Templates"), folder("Trash")},
    };
    for (const QList<BinderItem> &items : binders) {
        open(items);
        // Identifiers present beforehand and the three fixed ones are compared exactly. Others
        // made on the way may differ between the two runs, so outline prints them as "new".
        IdSet known;
        for (const auto &[item, depth] : model->root().flattened(0))
            known.insert(item.id);
        known.insert(BinderItem::canonicalResearchFolderID());
        known.insert(BinderItem::canonicalBibliographyFolderID());
        known.insert(BinderItem::canonicalTemplatesFolderID());
        // The copy is taken before the model adds its folders, so both ways start from the same
        // tree.
        BinderItem copy = model->root();
        const BinderItem before = copy;
        const bool changed = ProjectModel::placeStandardFolders(copy);
        model->ensureStandardFolders();
        const QStringList expected = outline(model->root(), known);
        EXPECT_EQ(outline(copy, known), expected);
        // The result must be true exactly when the tree was changed.
        EXPECT_EQ(changed, !(model->root() == before)) << qPrintable(expected.join(u'|'));
        // The model, given the placed copy, finds nothing more to do.
        BinderItem again = copy;
        EXPECT_FALSE(ProjectModel::placeStandardFolders(again));
    }
}

TEST_F(ProjectModelTest, LinkTitlesListedElsewhereServeOnlyTheBinderTheyWereListedFrom)
{
    const QList<BinderItem> items = {folder("Draft", {document("Arrival"), document("Letters")})};
    open(items);
    BinderItem listedRoot = model->root();
    BinderListing listing = BinderListing::of(listedRoot);
    // No item has this title, so finding it later proves that the offered listing was used and the
    // binder was not listed again.
    listing.wikiTitles = QStringList{QStringLiteral("listed elsewhere")};
    // Offered for this binder: taken as it is.
    model->offerBinderListing(listedRoot, listing);
    model->setRoot(listedRoot);
    EXPECT_EQ(model->wikiLinkTitles(), QStringList{QStringLiteral("listed elsewhere")});
    // Offered for this binder, which then changed: listed again here.
    model->offerBinderListing(listedRoot, listing);
    BinderItem renamed = listedRoot;
    // One new title is enough to make the binder differ from the one the listing was offered for.
    // The fresh list shows the folder with a slash after its name.
    renamed.children[0].children[0].title = QStringLiteral("Departure");
    model->setRoot(renamed);
    EXPECT_EQ(model->wikiLinkTitles(), QStringList({"Departure", "Draft/", "Letters"}));
}

TEST_F(ProjectModelTest, WikiLinkTitlesSkipTrashAndTemplatesAndSortWithoutCase)
{
    // An item without a title offers nothing to link to and is left out.
    BinderItem untitled = document("");
    // A document with children appears twice, as "Intro" and as "Intro/".
    BinderItem intro = document("Intro", "intro.md", {untitled});
    BinderItem partOne = folder("Part One", {intro});
    BinderItem resource = document("Figure");
    resource.isResource = true;
    // This is a document, so its title does not make it the Trash, and it is listed.
    BinderItem trashDocument = document("Trash");
    BinderItem templates = folder("Templates", {document("Template doc")});
    BinderItem trash = folder("Trash", {document("Gone")});
    // Only the Templates folder at the top level is skipped; inside Box it is an ordinary folder,
    // and both it and "alpha" are listed.
    BinderItem nestedTemplates = folder("Templates", {document("alpha")});
    open({partOne, resource, trashDocument, templates, trash, folder("Box", {nestedTemplates, document("intro")})});
    EXPECT_EQ(model->wikiLinkTitles(),
              QStringList({"alpha", "Box/", "Intro", "intro", "Intro/", "Part One/", "Templates/", "Trash"}));
}

TEST_F(ProjectModelTest, TypstAndSignatureFollowTheBinder)
{
    BinderItem typ = document("T", "t.typ");
    typ.includeInCompile = false;
    BinderItem trashedTyp = document("U", "u.typ");
    // Neither file counts: one is excluded from the compile, the other lies in the Trash.
    open({typ, folder("Trash", {trashedTyp})});
    EXPECT_FALSE(model->manuscriptUsesTypst());
    // The search goes through nested folders and takes the file ending in either case.
    open({folder("Deep", {folder("Deeper", {document("V", "v.TYP")})})});
    EXPECT_TRUE(model->manuscriptUsesTypst());

    open({});
    EXPECT_EQ(model->manuscriptSignature(), QString::number(model->editTicker().tick()) + u'|');
    BinderItem intro = document("Intro");
    open({intro});
    // The signature is the tick and a bar, followed by an entry for the item that starts with its
    // identifier and ends with its title.
    const QString expected = QString::number(model->editTicker().tick()) + u'|'
        + intro.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(":1::0:0:Intro");
    EXPECT_EQ(model->manuscriptSignature(), expected);
    model->mutateItem(intro.id, [](BinderItem &item) { item.title = QStringLiteral("Opening"); });
    EXPECT_TRUE(model->manuscriptSignature().endsWith(QStringLiteral("Opening")));
    const QString beforeTyping = model->manuscriptSignature();
    // Typing does not alter the signature at once, whereas the rename above did; the tick that
    // goes into it is raised a little later.
    model->scheduleEditTick();
    model->scheduleEditTick();
    EXPECT_EQ(model->manuscriptSignature(), beforeTyping);
    ASSERT_TRUE(waitUntil([&] { return model->manuscriptSignature() != beforeTyping; }));
    // The extra wait gives a second tick time to show, if the two requests had not been joined
    // into one.
    spin(150);
    EXPECT_EQ(model->editTicker().tick(), 1u); // a burst raises the tick once
}

TEST_F(ProjectModelTest, WikiLinkCandidatesAndPreferredTarget)
{
    BinderItem inTemplates = document("Note");
    BinderItem outside = document("Note");
    BinderItem trashed = document("Note");
    BinderItem scope = folder("Scope", {document("Inside")});
    open({folder("Templates", {inTemplates}), scope, outside, folder("Trash", {trashed})});
    // The random identifier matches no item, so the candidates come from the whole binder, folders
    // included and the Trash left out.
    const auto all = model->wikiLinkCandidates(QUuid::createUuid());
    EXPECT_FALSE(std::any_of(all.begin(), all.end(), [&](const BinderItem &i) { return i.id == trashed.id; }));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const BinderItem &i) { return i.id == scope.id; }));
    // With a folder as scope only what lies inside it is offered, not the folder itself.
    const auto scoped = model->wikiLinkCandidates(scope.id);
    ASSERT_EQ(scoped.size(), 1);
    EXPECT_EQ(scoped[0].title, QStringLiteral("Inside"));

    // An item outside Templates wins even when it comes second; one inside is used only when there
    // is nothing better.
    EXPECT_EQ(model->preferredWikiLinkTarget({inTemplates, outside})->id, outside.id);
    EXPECT_EQ(model->preferredWikiLinkTarget({inTemplates})->id, inTemplates.id);
    EXPECT_FALSE(model->preferredWikiLinkTarget({}).has_value());
}

TEST_F(ProjectModelTest, CommentReanchorRunsOnceForTheLastRequest)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), none = QUuid::createUuid();
    QList<QUuid> reanchored;
    model->services().hasSidecarComments = [&](const QUuid &id) { return id != none; };
    model->services().reanchorSidecarComments = [&](const QUuid &id) { reanchored.append(id); };
    model->scheduleCommentReanchor(a);
    model->scheduleCommentReanchor(b);
    // This item has no comments, so its request must neither run nor cancel the one waiting for b,
    // which has already taken the place of a.
    model->scheduleCommentReanchor(none);
    ASSERT_TRUE(waitUntil([&] { return !reanchored.isEmpty(); }));
    // The first run ends the wait above, so the loop runs a little longer to catch a second one.
    spin(50);
    EXPECT_EQ(reanchored, QList<QUuid>{b});
}

TEST(ChildInsertionTest, PositionsAreClamped)
{
    BinderItem node = folder("F", {document("0"), document("1")});
    // With no position the child goes to the end, and so does one asked for at 99 in a list of
    // three. Inserting after index 0 gives position 1 and moves the rest along.
    ProjectModel::insertChild(node, document("end"), std::nullopt);
    ProjectModel::insertChild(node, document("far"), 99);
    ProjectModel::insertChildAfter(node, document("after0"), 0);
    ProjectModel::appendChild(node, document("last"));
    QStringList titles;
    for (const BinderItem &child : node.children)
        titles.append(child.title);
    EXPECT_EQ(titles, QStringList({"0", "after0", "1", "end", "far", "last"}));
}
