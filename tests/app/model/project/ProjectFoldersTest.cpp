/*
 * Covers the folder state and the small name lists a project keeps: expanded binder folders, the
 * collapsed outline, section types given to folders, saved searches, indexed and ignored names,
 * statuses and labels. The fixture's tree has one item of each kind that the folder rules tell
 * apart, and the tests read results from the model or from the preferences it writes. The list
 * tests use a bare project and count manifest writes to see whether a change was recorded.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

using namespace velto;
using namespace velto::testing;

class ProjectFoldersTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A document with a child can be expanded although it is not a folder, which is why it
        // appears in some sets below and not in others.
        doc = document("Doc", std::nullopt, {document("Kid")});
        sub = folder("Sub");
        draft = folder("Draft", {sub, doc});
        trashed = folder("Old");
        trash = folder("Trash", {trashed});
        research = folder("Research", {folder("Papers")});
        open({draft, research, trash});
    }
    BinderItem doc, sub, draft, trashed, trash, research;
};

TEST_F(ProjectFoldersTest, RestoreDropsWhatNoLongerFits)
{
    const QString key = *model->expandedFoldersKey();
    // Of the six texts only Sub and Trash survive. "bad" is no identifier, the random one matches
    // no item, Doc is not a folder, and Old lies inside the Trash.
    prefs.setStringList(key, {"bad", QUuid::createUuid().toString(), doc.id.toString(), trashed.id.toString(),
                              sub.id.toString(), trash.id.toString()});
    EXPECT_EQ(model->restoreExpandedFolders({draft.id}), (IdSet{sub.id, trash.id}));
    // A stored empty list means that everything is closed and is respected; only a missing entry
    // brings in the fallback passed as argument.
    prefs.setStringList(key, {});
    EXPECT_TRUE(model->restoreExpandedFolders({draft.id}).isEmpty());
    prefs.remove(key);
    EXPECT_EQ(model->restoreExpandedFolders(model->defaultExpandedFolders()), IdSet{draft.id});

    // The outline set follows another rule than the binder set: Doc is kept because it has a
    // child, and the empty folder Sub is dropped.
    prefs.setStringList(*model->collapsedOutlineKey(), {doc.id.toString(), sub.id.toString()});
    EXPECT_EQ(model->restoreCollapsedOutline(), IdSet{doc.id});
}

TEST_F(ProjectFoldersTest, SavedSetsAreSortedUpperCaseTexts)
{
    model->setExpandedFolders({sub.id, draft.id});
    model->saveExpandedFolders();
    QStringList expected{sub.id.toString(QUuid::WithoutBraces).toUpper(),
                         draft.id.toString(QUuid::WithoutBraces).toUpper()};
    // The texts are sorted after conversion, so the saved list does not depend on the order in
    // which the set yields its members.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(prefs.stringList(QStringLiteral("expandedBinderFolders.") + projectFolder), expected);
}

TEST_F(ProjectFoldersTest, ExpandAndCollapseAll)
{
    // Listed in tree order. Sub counts although it is empty, Kid has no children, and Research and
    // Trash are left out with all they hold.
    EXPECT_EQ(model->expandableItemIDs(), (QList<QUuid>{draft.id, sub.id, doc.id}));
    EXPECT_FALSE(model->allFoldersExpanded());
    model->expandAllFolders();
    EXPECT_TRUE(model->allFoldersExpanded());
    EXPECT_FALSE(model->expandedFolders().contains(research.id));
    model->collapseAllFolders();
    EXPECT_TRUE(model->expandedFolders().isEmpty());
    // Collapsing also fills the outline's own set, and that one does take in Research.
    EXPECT_TRUE(model->outlineCollapsed().contains(research.id));
    EXPECT_TRUE(model->outlineCollapsed().contains(doc.id));
    EXPECT_EQ(prefs.stringList(*model->collapsedOutlineKey())->size(), model->outlineCollapsed().size());

    open({research, trash});
    EXPECT_TRUE(model->expandableItemIDs().isEmpty());
    model->expandAllFolders();
    // With nothing to expand the answer is false, not true for want of a counterexample.
    EXPECT_FALSE(model->allFoldersExpanded());
    EXPECT_TRUE(model->expandedFolders().isEmpty());
}

// Only the lists on the way to a folder that takes the section type are
// written to: the documents beside it stay shared with the binder's other
// copies (writing a shared list copies it whole).
TEST(HeadingSectionTypes, FillWritesOnlyThePathsToFoldersThatTakeThem)
{
    BinderItem scenes = folder("Scenes", {document("One"), document("Two", std::nullopt, {document("Note")})});
    scenes.sectionType = QStringLiteral("Scene");
    // Excluding a folder from the compile keeps it from getting the type itself, but the folder
    // inside it still does.
    BinderItem excluded = folder("Excluded", {folder("Inner")});
    excluded.includeInCompile = false;
    const QList<BinderItem> before{folder("Part", {document("A"), folder("Chapter", {folder("Deep"), document("B")})}),
                                   scenes, excluded, document("Loose", std::nullopt, {folder("Under")})};
    // The two lists share their data at first, so before keeps the old state and also shows which
    // parts were copied by the call.
    QList<BinderItem> children = before;
    ProjectModel::fillHeadingSectionTypes(children);

    BinderItem root;
    root.children = children;
    QStringList headed;
    root.forEachDescendant([&](const BinderItem &item) {
        if (item.sectionType == u"Heading")
            headed << item.title;
    });
    // Scenes keeps the type it had and Excluded gets none. Under is reached through a document, so
    // the search does not stop at folders.
    EXPECT_EQ(headed, QStringList({"Part", "Chapter", "Deep", "Inner", "Under"}));
    EXPECT_EQ(children[1].sectionType, QStringLiteral("Scene"));
    // Nothing changed below Scenes, so its child list is still the shared one; Part's list had to
    // be copied to give Chapter its type.
    EXPECT_TRUE(children[1].children.isSharedWith(before[1].children));
    EXPECT_FALSE(children[0].children.isSharedWith(before[0].children));
    EXPECT_FALSE(ProjectModel::needsHeadingSectionTypes(children));
}

using ProjectListsTest = ProjectFixture;

TEST_F(ProjectListsTest, SavedSearches)
{
    int writes = 0;
    model->services().writeManifest = [&] { ++writes; };
    model->setSearchQuery(QStringLiteral("  dragon \t"));
    model->saveCurrentSearch();
    // The query is trimmed before it is compared and stored, so a repeated save adds no second
    // entry.
    model->saveCurrentSearch();
    ASSERT_EQ(model->savedSearches().size(), 1);
    EXPECT_EQ(model->savedSearches().first().name, QStringLiteral("dragon"));
    EXPECT_EQ(model->savedSearches().first().query, QStringLiteral("dragon"));
    const QUuid id = model->savedSearches().first().id;
    // A name that is blank after trimming is refused and the old one stays.
    model->renameSavedSearch(id, QStringLiteral("   "));
    EXPECT_EQ(model->savedSearches().first().name, QStringLiteral("dragon"));
    model->renameSavedSearch(id, QStringLiteral(" Dragons "));
    EXPECT_EQ(model->savedSearches().first().name, QStringLiteral("Dragons"));
    model->deleteSavedSearch(QUuid::createUuid());
    model->deleteSavedSearch(id);
    EXPECT_TRUE(model->savedSearches().isEmpty());
    // This is the total over all six calls above, so a change to when any of them writes will show
    // here.
    EXPECT_EQ(writes, 4);
}

TEST_F(ProjectListsTest, HighlightTextLeavesFiltersOut)
{
    // Filters such as label: or a tag, and excluded terms, add nothing to the highlight. What is
    // left needs at least two characters: "ab" is used and "a" is not.
    const struct {
        const char *query;
        std::optional<QString> expected;
    } cases[] = {
        {"label:Red", std::nullopt},
        {"ab", QStringLiteral("ab")},
        {"a", std::nullopt},
        {"status:Final  castle #tag -type:pdf", QStringLiteral("castle")},
    };
    for (const auto &c : cases) {
        model->setSearchQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(model->searchHighlightText(), c.expected) << c.query;
    }
}

TEST_F(ProjectListsTest, NameLists)
{
    int writes = 0;
    model->services().writeManifest = [&] { ++writes; };
    model->addIndexedName(QStringLiteral(" Ada\n"));
    // The name is already there once the first has been trimmed, so neither the list nor the
    // manifest is touched.
    model->addIndexedName(QStringLiteral("Ada"));
    EXPECT_EQ(model->indexedNames(), QStringList{"Ada"});
    EXPECT_EQ(writes, 1);
    model->addIndexedName(QString::fromUtf8("Zoe\xcc\x88")); // e + combining diaeresis
    model->addIndexedName(QString::fromUtf8("Zo\xc3\xab"));   // precomposed: the same name
    EXPECT_EQ(model->indexedNames().size(), 2);

    // The duplicates are deliberate: ignoring a name must remove each copy of it and must not add
    // it to the ignored list twice.
    model->setIndexedNames({"Bo", "Bo", "Cy"});
    model->setIgnoredNames({"Bo"});
    model->ignoreName(QStringLiteral("Bo"));
    EXPECT_EQ(model->indexedNames(), QStringList{"Cy"});
    EXPECT_EQ(model->ignoredNames(), QStringList{"Bo"});
    model->removeIgnoredName(QStringLiteral("Bo"));
    EXPECT_TRUE(model->ignoredNames().isEmpty());
}

TEST_F(ProjectListsTest, StatusesAndLabels)
{
    EXPECT_EQ(model->statusOptions(), QStringList({"To Do", "In Progress", "First Draft", "Revised", "Final"}));
    // Custom statuses replace the built-in five; they are not added to them.
    model->setCustomStatusOptions({"Idea"});
    EXPECT_EQ(model->statusOptions(), QStringList{"Idea"});
    // A blank label name falls back to the label's own key, as does a label with no entry, and
    // spaces round a name are trimmed.
    model->setLabelNames({{"Red", "   "}, {"Blue", " Calm "}});
    EXPECT_EQ(model->labelName(QStringLiteral("Red")), QStringLiteral("Red"));
    EXPECT_EQ(model->labelName(QStringLiteral("Blue")), QStringLiteral("Calm"));
    EXPECT_EQ(model->labelName(QStringLiteral("Green")), QStringLiteral("Green"));
}
