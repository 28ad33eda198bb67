/*
 * Follows the model's selection history and what it remembers between launches: the back and
 * forward stacks, the recent documents, the last document and the folders opened to reveal an
 * item. Selecting an item feeds the stacks, the recent list and the preferences together, so most
 * tests select in a known order and then compare one of these. Tests that delete items change a
 * copy of the root, set it and invalidate the tree index before asking again. Preferences belong
 * to the fixture and not to the model, which lets one test replace the model and still find the
 * old entries.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/core/NotificationBus.h"

using namespace velto;
using namespace velto::testing;

class NavigationTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        for (int i = 0; i < 4; ++i)
            docs.append(document(QStringLiteral("Doc %1").arg(i)));
        open(docs);
    }
    // The stacks hold whole selections, so a single document is compared as a set of one
    // identifier.
    IdSet one(int i) const { return {docs[i].id}; }
    QList<BinderItem> docs;
};

TEST_F(NavigationTest, BackAndForwardFollowTheHistory)
{
    model->selectItem(docs[0].id);
    model->selectItem(docs[1].id);
    model->selectItem(docs[2].id);
    // The current selection is on neither stack, so three selections leave two entries to go back
    // to.
    EXPECT_EQ(model->navBackStack(), (QList<IdSet>{one(0), one(1)}));
    EXPECT_TRUE(model->navForwardStack().isEmpty());
    model->navigateBack();
    EXPECT_EQ(model->editorSelection(), one(1));
    EXPECT_EQ(model->navBackStack(), (QList<IdSet>{one(0)}));
    EXPECT_EQ(model->navForwardStack(), (QList<IdSet>{one(2)}));
    // A new selection after going back starts another branch, and what lay ahead is dropped.
    model->selectItem(docs[3].id);
    EXPECT_TRUE(model->navForwardStack().isEmpty());
}

TEST_F(NavigationTest, SameSelectionRecordsNothingButSavesTheLastDocument)
{
    model->selectItem(docs[0].id);
    const quint64 revision = model->editorSelectionRevision();
    const QString key = *model->lastDocumentKey();
    // Selecting the same document again counts as no change, yet it must write this entry anew, so
    // it is removed first.
    prefs.remove(key);
    model->selectItem(docs[0].id);
    EXPECT_EQ(model->editorSelectionRevision(), revision);
    EXPECT_TRUE(model->navBackStack().isEmpty());
    EXPECT_EQ(prefs.stringValue(key), docs[0].id.toString(QUuid::WithoutBraces).toUpper());
}

TEST_F(NavigationTest, BackListKeepsTheNewestFifty)
{
    QList<BinderItem> many;
    for (int i = 0; i < 61; ++i)
        many.append(document(QString::number(i)));
    open(many);
    for (const BinderItem &item : many)
        model->selectItem(item.id);
    // 61 selections push 60 entries, documents 0 to 59, while document 60 is the current one.
    // Keeping the newest 50 leaves 10 to 59.
    ASSERT_EQ(model->navBackStack().size(), 50);
    EXPECT_EQ(model->navBackStack().last(), IdSet{many[59].id});
    EXPECT_EQ(model->navBackStack().first(), IdSet{many[10].id});
}

TEST_F(NavigationTest, GoingBackDropsEntriesOfDeletedItems)
{
    model->selectItem(docs[0].id);
    model->selectItem(docs[1].id);
    model->selectItem(docs[2].id);
    BinderItem root = model->root();
    // The higher index goes first; removing 0 before 1 would shift the list and delete the wrong
    // document.
    root.children.removeAt(1);
    root.children.removeAt(0);
    model->setRoot(root);
    model->invalidateTreeIndex();
    // Both entries point to deleted documents, so going back discards them, finds nowhere to go
    // and leaves the selection as it was.
    model->navigateBack();
    EXPECT_EQ(model->editorSelection(), one(2));
    EXPECT_TRUE(model->navBackStack().isEmpty());
}

TEST_F(NavigationTest, RecentItemsSkipFoldersSelectionDuplicatesAndDeletedItems)
{
    BinderItem f = folder("F");
    QList<BinderItem> items = docs;
    for (int i = 0; i < 8; ++i)
        items.append(document(QStringLiteral("More %1").arg(i)));
    items.append(f);
    open(items);
    model->selectItem(f.id);
    // The first twelve items are documents; the folder comes after them and was selected just
    // before.
    for (const BinderItem &item : items.mid(0, 12))
        model->selectItem(item.id);
    model->selectItem(docs[0].id);
    model->selectItem(docs[1].id);
    const QList<QUuid> recent = model->recentItems();
    // Twelve documents were selected and the current one is left out, so eleven could be listed;
    // the list stops at eight.
    EXPECT_EQ(recent.size(), 8);
    EXPECT_FALSE(recent.contains(f.id));
    EXPECT_FALSE(recent.contains(docs[1].id));
    EXPECT_EQ(recent.first(), docs[0].id);
    EXPECT_EQ(IdSet(recent.begin(), recent.end()).size(), recent.size());
}

// Quick open's recent documents come back at the next launch: the
// documents of earlier runs follow this run's, most recent first.
TEST_F(NavigationTest, RecentItemsOutliveTheWindow)
{
    BinderItem f = folder("F");
    open(docs + QList<BinderItem>{f});
    for (int i : {0, 1, 2})
        model->selectItem(docs[i].id);
    model->selectItem(f.id);

    // A new model with the same preferences plays the part of the next launch, so anything it
    // knows of the earlier run has come from there.
    model = std::make_unique<ProjectModel>();
    model->setPreferences(&prefs);
    model->setDocuments(documents);
    open(docs + QList<BinderItem>{f});
    model->selectItem(docs[1].id);
    EXPECT_EQ(model->recentItems(), (QList<QUuid>{docs[2].id, docs[0].id})) << "never the one shown or a folder";
    model->selectItem(docs[3].id);
    // Document 1 was chosen in this run and leads; 2 and 0 follow from the run before, and 1 is
    // not listed a second time.
    EXPECT_EQ(model->recentItems(), (QList<QUuid>{docs[1].id, docs[2].id, docs[0].id}));

    // A document deleted meanwhile is left out.
    BinderItem root = model->root();
    root.children.removeAt(2);
    model->setRoot(root);
    model->invalidateTreeIndex();
    EXPECT_EQ(model->recentItems(), (QList<QUuid>{docs[1].id, docs[0].id}));
}

TEST_F(NavigationTest, AdjacentDocumentsBeepAtTheEnds)
{
    int beeps = 0;
    model->services().beep = [&] { ++beeps; };
    // With nothing selected, stepping backwards starts from the end and picks the last document.
    model->selectAdjacentDocument(-1);
    EXPECT_EQ(model->editorSelection(), one(3));
    model->selectItem(docs[0].id);
    // There is no wrapping round: a step past the first document beeps and keeps the selection.
    model->selectAdjacentDocument(-1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(model->editorSelection(), one(0));
    model->selectAdjacentDocument(+1);
    EXPECT_EQ(model->editorSelection(), one(1));
    model->selectItem(docs[3].id);
    model->selectAdjacentDocument(+1);
    EXPECT_EQ(beeps, 2);
}

TEST_F(NavigationTest, RestoringTheLastDocumentOpensItsFoldersAndSkipsTheTrash)
{
    BinderItem deep = document("Deep");
    BinderItem inner = folder("Inner", {deep});
    BinderItem outer = folder("Outer", {inner});
    BinderItem trashed = document("Trashed");
    BinderItem trash = folder("Trash", {trashed});
    open({outer, trash});
    const QString key = *model->lastDocumentKey();
    // This text has braces, unlike what the model saves itself, and is accepted all the same.
    const auto remember = [&](const QUuid &id) { prefs.setString(key, id.toString()); };

    remember(deep.id);
    EXPECT_EQ(model->restoreLastDocument(), deep.id);
    // Both folders above the document are opened, not only the nearest one, as it would otherwise
    // stay hidden.
    EXPECT_EQ(model->expandedFolders(), (IdSet{outer.id, inner.id}));
    remember(trashed.id);
    EXPECT_FALSE(model->restoreLastDocument().has_value());
    // The Trash folder is refused just like the items inside it.
    remember(trash.id);
    EXPECT_FALSE(model->restoreLastDocument().has_value());
    prefs.setString(key, QStringLiteral("garbage"));
    EXPECT_FALSE(model->restoreLastDocument().has_value());
}

TEST_F(NavigationTest, AnEntryUnderAnOlderPathFormMovesToTheCurrentKey)
{
    const QString unstandardized = projectFolder + QStringLiteral("/./");
    model->adoptProject(unstandardized, docs);
    const QString current = *model->lastDocumentKey();
    const QString older = QStringLiteral("lastDocument.") + unstandardized;
    // If both keys were equal, the lookup under the older one would prove nothing.
    ASSERT_NE(current, older);
    prefs.setString(older, docs[2].id.toString());
    EXPECT_EQ(model->restoreLastDocument(), docs[2].id);
    EXPECT_EQ(prefs.string(current), prefs.string(older));
}

TEST_F(NavigationTest, RevealingOpensParentsAndAsksForFocus)
{
    BinderItem deep = document("Deep");
    BinderItem inner = folder("Inner", {deep});
    BinderItem outer = folder("Outer", {inner});
    open({outer});
    QStringList focused;
    // The bus outlives this test. Destroying context ends the connection, and as it is declared
    // after focused it goes first, so the lambda never writes to a list that is gone.
    QObject context;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::focusEditor, &context,
                     [&](const QVariant &object) { focused.append(object.toString()); });
    model->selectItem(deep.id);
    model->revealSelectionInBinder();
    EXPECT_EQ(model->expandedFolders(), (IdSet{outer.id, inner.id}));
    // Opening the parents also saves the set of expanded folders.
    EXPECT_TRUE(prefs.stringList(*model->expandedFoldersKey()).has_value());
    const QString expected = deep.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_FALSE(focused.contains(expected)); // asked for a moment later
    EXPECT_TRUE(waitUntil([&] { return focused.contains(expected); }));
}

TEST_F(NavigationTest, OpenItemLeavesTheHistoryAlone)
{
    model->selectItem(docs[0].id);
    model->openItem(docs[1].id);
    // An identifier that is not in the binder leaves the selection alone.
    model->openItem(QUuid::createUuid());
    EXPECT_EQ(model->editorSelection(), one(1));
    EXPECT_TRUE(model->navBackStack().isEmpty());
}
