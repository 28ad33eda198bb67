/*
 * Checks how the project model finds binder items by identifier, through an index of where each
 * item stands. For a large binder, early lookups are answered without the index while a worker
 * builds it, and the result is taken only if the binder is still the tree it was built from.
 * Setters that say what changed, such as swapped neighbours or named children lists, let the model
 * keep its index where that is possible. Walking the tree is the measure of a right answer.
 * Whether an index exists is asked before further lookups, since those can bring one about.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/project/BinderIndex.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <functional>

using namespace velto;
using namespace velto::testing;

namespace {

// Folders of documents, large enough that the model indexes them on a worker.
QList<BinderItem> largeBinder(int folders, int documentsEach)
{
    // The index numbers in the titles keep them distinct. With 12 folders of 1000 documents the
    // binder holds 12012 items below its root.
    QList<BinderItem> items;
    for (int f = 0; f < folders; ++f) {
        QList<BinderItem> documents;
        for (int d = 0; d < documentsEach; ++d)
            documents.append(document(QStringLiteral("Scene %1.%2").arg(f).arg(d)));
        items.append(folder(QStringLiteral("Part %1").arg(f), documents));
    }
    return items;
}

// Every index build posted so far has come back and been taken.
void settleWorkers()
{
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // the state of the index themselves.
    ASSERT_TRUE(BackgroundWork::waitForDone(30000));
    // A worker's result is delivered through the event loop of this thread. Waiting for the worker
    // alone would leave it undelivered, and the model would still be without its index.
    QCoreApplication::processEvents();
}

} // namespace

using BinderIndexTest = ProjectFixture;

TEST_F(BinderIndexTest, ReachFollowsPositionsAndTellsAChangedTreeFromAnUnknownItem)
{
    BinderItem a = document("A"), b = document("B"), c = document("C");
    BinderItem inner = folder("Inner", {b, c});
    BinderItem root = folder("ROOT", {a, inner});
    const BinderIndex::Locations locations = BinderIndex::build(root);
    // A, Inner, B and C are counted, but not the root. It has no parent to be placed in, yet
    // reach() answers for its identifier too, as checked below.
    EXPECT_EQ(locations.size(), 4);
    // Starts as true so that the check below proves reach() sets it to false on success and does
    // not merely leave it alone.
    bool stale = true;
    ASSERT_NE(BinderIndex::reach(root, locations, c.id, &stale), nullptr);
    EXPECT_EQ(BinderIndex::reach(root, locations, c.id)->title, QStringLiteral("C"));
    EXPECT_FALSE(stale);
    EXPECT_EQ(BinderIndex::reach(root, locations, root.id), &root);
    EXPECT_EQ(BinderIndex::reach(root, locations, QUuid::createUuid(), &stale), nullptr);
    // An identifier that the index does not know is no sign of a changed tree. Only a recorded
    // place that no longer holds its item sets the flag.
    EXPECT_FALSE(stale);

    // The same index over a tree whose shape changed leads nowhere, and
    // says so; walking the tree still finds the item where it is now.
    BinderItem changed = root;
    // Taking B out moves C from position 1 of Inner to 0. The recorded position 1 is now past the
    // end of that list, which reach() has to notice before it reads there.
    changed.children[1].children.removeFirst();
    changed.children.append(b);
    EXPECT_EQ(BinderIndex::reach(changed, locations, c.id, &stale), nullptr);
    EXPECT_TRUE(stale);
    EXPECT_EQ(BinderIndex::findByWalking(changed, c.id)->title, QStringLiteral("C"));
    // The root's list is now A, Inner, B, so B is at position 2.
    EXPECT_EQ(BinderIndex::locateByWalking(changed, b.id), (ItemLocation{root.id, 2}));
    // The tree still holds four items without its root: more than 3, but not more than 4.
    EXPECT_TRUE(BinderIndex::holdsMoreThan(changed, 3));
    EXPECT_FALSE(BinderIndex::holdsMoreThan(changed, 4));
}

TEST_F(BinderIndexTest, ALargeBinderAnswersAtOnceAndTakesItsIndexFromAWorker)
{
    const QList<BinderItem> items = largeBinder(12, 1000);
    open(items);
    const BinderItem &last = items.last().children.last();
    // Answered before the index exists: the first lookup does not index a
    // large binder on the window's thread.
    EXPECT_EQ(model->itemWithID(last.id)->title, last.title);
    EXPECT_EQ(model->locateItem(last.id), (ItemLocation{items.last().id, 999}));
    EXPECT_EQ(model->existingItemIDs({last.id, QUuid::createUuid()}), IdSet{last.id});
    // The few lookups above were answered without an index, and the event loop has not run since,
    // so a worker that has already finished cannot have handed over its result either.
    EXPECT_FALSE(model->isTreeIndexBuilt());
    settleWorkers();
    ASSERT_TRUE(model->isTreeIndexBuilt());
    EXPECT_EQ(model->itemWithID(items.first().children.first().id)->title, items.first().children.first().title);
    EXPECT_FALSE(model->itemWithID(QUuid::createUuid()).has_value());
}

TEST_F(BinderIndexTest, AnIndexOfTheTreeBeforeAnEditIsDroppedAndTheEditStands)
{
    const QList<BinderItem> items = largeBinder(12, 1000);
    open(items);
    const BinderItem moved = items.first().children.first();
    (void)model->itemWithID(moved.id); // the worker starts over the binder as it is
    // The writer moves a document while the worker indexes the old tree.
    BinderItem root = model->root();
    // Only the copy of the tree is edited here; the model sees the move when setRoot() is called.
    // The list named items keeps the old order, which the checks below use for identifiers.
    root.children[0].children.removeFirst();
    root.children[11].children.prepend(moved);
    model->setRoot(root);
    settleWorkers();
    // The worker has finished, but its index describes the tree before the move and was refused.
    // Had it been taken, the next lookup would look for the document in the first folder.
    EXPECT_FALSE(model->isTreeIndexBuilt());
    // Answered from the edited tree without an index. This lookup also asks for a new one, which
    // the second settleWorkers() brings in.
    EXPECT_EQ(model->locateItem(moved.id), (ItemLocation{items.last().id, 0}));
    settleWorkers();
    ASSERT_TRUE(model->isTreeIndexBuilt());
    EXPECT_EQ(model->locateItem(moved.id), (ItemLocation{items.last().id, 0}));
    // What was the second document of the first folder has moved up to position 0, which shows
    // that the new index covers the items around the moved one as well.
    EXPECT_EQ(model->locateItem(items.first().children.at(1).id), (ItemLocation{items.first().id, 0}));
    EXPECT_EQ(model->root().find(moved.id)->title, moved.title);
}

TEST_F(BinderIndexTest, ManyLookupsBeforeTheWorkerAnswersIndexOnceHere)
{
    const QList<BinderItem> items = largeBinder(12, 1000);
    open(items);
    // A pass that looks up every document must not walk the tree for each.
    for (const BinderItem &each : items.at(3).children)
        ASSERT_EQ(model->itemWithID(each.id)->title, each.title);
    // The loop never ran the event loop, so this index cannot have come from the worker: after
    // enough lookups the model built it on this thread. The worker's result arrives later, in
    // settleWorkers(), and must do no harm.
    EXPECT_TRUE(model->isTreeIndexBuilt());
    settleWorkers();
    EXPECT_EQ(model->locateItem(items.at(3).children.at(7).id), (ItemLocation{items.at(3).id, 7}));
}

namespace {

// Whether the model's index puts every item where the tree has it.
bool indexMatchesTree(ProjectModel &model)
{
    // Lookups on a model without an index can get one built, so isTreeIndexBuilt() has to be
    // checked before this is called. After the first mismatch the remaining items are visited but
    // not looked up.
    bool matches = true;
    model.root().forEachDescendant([&](const BinderItem &item) {
        matches = matches && model.locateItem(item.id) == BinderIndex::locateByWalking(model.root(), item.id);
    });
    return matches;
}

} // namespace

TEST_F(BinderIndexTest, StandardFoldersAddedOrMovedKeepTheIndexInPlace)
{
    struct Case {
        const char *name;
        QStringList topTitles; // besides the large Draft
    };
    const Case cases[] = {
        {"none present", {}},
        {"trash in the middle", {"Trash", "Notes"}},
        {"research first", {"Research", "Notes", "Templates"}},
        {"all in place", {"Research", "Bibliography", "Templates", "Trash"}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        QList<BinderItem> items = largeBinder(11, 1000);
        for (const QString &title : each.topTitles)
            items.append(folder(title, {document(title + QStringLiteral(" doc"))}));
        open(items);
        // Builds the index on this thread, so that the check after ensureStandardFolders() tells
        // whether the call kept it and not whether a worker was quick enough.
        model->rebuildTreeIndex();
        model->ensureStandardFolders();
        EXPECT_TRUE(model->isTreeIndexBuilt());
        EXPECT_TRUE(indexMatchesTree(*model));
        QStringList last;
        // The start index cannot be negative, as the 11 large folders alone give the root more
        // than three children.
        for (qsizetype i = model->root().children.size() - 3; i < model->root().children.size(); ++i)
            last.append(model->root().children.at(i).title);
        EXPECT_TRUE(last.endsWith(QStringLiteral("Templates")) || last.endsWith(QStringLiteral("Trash")));
    }
}

TEST_F(BinderIndexTest, AnIndexOfferedForTheBinderIsTakenOnlyWhileTheBinderIsThatTree)
{
    const QList<BinderItem> items = largeBinder(12, 1000);
    open(items);
    const BinderItem root = model->root();
    // The index is built from the same tree that the model holds, so it is taken at once, without
    // a worker.
    model->offerTreeIndex(root, BinderIndex::build(root));
    EXPECT_EQ(model->locateItem(items.at(5).children.at(9).id), (ItemLocation{items.at(5).id, 9}));
    EXPECT_TRUE(model->isTreeIndexBuilt());

    // Offered for the tree as it was before a move: the move stands.
    open(items);
    // The tree is copied before the move, so the index offered below is right for it and wrong for
    // the binder as it then stands.
    const BinderItem before = model->root();
    BinderItem moved = model->root();
    const BinderItem scene = moved.children[0].children.takeFirst();
    moved.children[1].children.append(scene);
    model->setRoot(moved);
    model->offerTreeIndex(before, BinderIndex::build(before));
    // The folder held positions 0 to 999, so the appended scene is at 1000. The offered index
    // would have placed it at 0 of the first folder.
    EXPECT_EQ(model->locateItem(scene.id), (ItemLocation{items.at(1).id, 1000}));
    EXPECT_FALSE(model->isTreeIndexBuilt());
    settleWorkers();
    EXPECT_TRUE(indexMatchesTree(*model));
}

TEST_F(BinderIndexTest, NeighboursSwappedKeepTheIndexUnlessACopyOfTheirItemsCouldWin)
{
    BinderItem a = document("A"), x = document("X"), y1 = document("Y1"), y2 = document("Y2"), z = document("Z");
    BinderItem y = folder("Y", {y1, y2});
    BinderItem b = document("B");
    // Title and children change but the identifier stays, so the tree then holds one identifier in
    // two places while the index can give only one of them.
    const auto copyOf = [](BinderItem item, const char *title) {
        item.title = QString::fromLatin1(title);
        item.children.clear();
        return item;
    };
    struct Case {
        const char *name;
        QList<BinderItem> items;
        int parent; // -1: the top level, else that top-level item
        qsizetype first;
        qsizetype second;
        bool kept;
    };
    // A copy ahead of the pair stays ahead whatever the order behind it, so the index can be kept.
    // With a copy of X inside Y, the swap turns X, Y into Y, X, and the copy now comes before X
    // itself. For a copy after the pair, and for positions 0 and 2, the index is dropped as well.
    // The two positions may be given in either order.
    const Case cases[] = {
        {"in a folder", {a, folder("P", {x, y, z}), b}, 1, 0, 1, true},
        {"at the top level", {a, folder("P", {x, y, z}), b}, -1, 0, 1, true},
        {"the other way", {a, folder("P", {x, y, z}), b}, 1, 2, 1, true},
        {"a copy before the pair", {copyOf(x, "X again"), folder("P", {x, y, z}), b}, 1, 0, 1, true},
        {"a copy inside the pair", {a, folder("P", {x, folder("Y", {y1, copyOf(x, "X again")}), z}), b}, 1, 0, 1,
         false},
        {"a copy after the pair", {a, folder("P", {x, y, z}), copyOf(y1, "Y1 again")}, 1, 0, 1, false},
        {"not neighbours", {a, folder("P", {x, y, z}), b}, 1, 0, 2, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        open(each.items);
        model->rebuildTreeIndex();
        BinderItem root = model->root();
        const QUuid parent = each.parent < 0 ? root.id : root.children.at(each.parent).id;
        // A reference into the copied tree, so the swap changes root itself, which is then handed
        // to the model together with the two positions.
        BinderItem &holder = each.parent < 0 ? root : root.children[each.parent];
        holder.children.swapItemsAt(each.first, each.second);
        model->setRootWithNeighboursSwapped(root, parent, each.first, each.second);
        EXPECT_EQ(model->isTreeIndexBuilt(), each.kept);
        // The new tree is taken in every case; only the fate of the index differs.
        EXPECT_EQ(model->root().children, root.children);
        EXPECT_TRUE(indexMatchesTree(*model));
    }
}

// An edit that changes only some children lists (a document added, moved
// to the Trash and back, a folder taken out with what it holds) brings the
// index to what indexing the new tree gives; one that copies an item, adds
// one twice or names too few lists leaves it to be made again.
TEST_F(BinderIndexTest, ChildrenListsChangedBringTheIndexWhereARebuildWould)
{
    BinderItem one = document("One"), two = document("Two"), three = document("Three"), loose = document("Loose");
    BinderItem part = folder("Part", {three});
    BinderItem draft = folder("Draft", {one, two, part});
    BinderItem trash = folder("Trash");
    const BinderItem root = folder("ROOT", {draft, loose, trash});
    const BinderItem added = document("Added");
    // The root's own list is extended directly, while a list further down is reached through
    // update().
    const auto append = [](BinderItem &tree, const QUuid &parent, const QList<BinderItem> &items) {
        if (parent == tree.id)
            tree.children.append(items);
        else
            tree.update(parent, [&](BinderItem &holder) { holder.children.append(items); });
    };
    // The item is taken out before it is added to the Trash, so it never stands in the tree twice.
    // remove() hands it back with its children, which is how a folder brings along what it holds.
    const auto toTrash = [&](BinderItem &tree, const QUuid &id) {
        const std::optional<BinderItem> taken = tree.remove(id);
        ASSERT_TRUE(taken);
        append(tree, trash.id, {*taken});
    };
    const BinderItem newTrash = folder("Trash");
    struct Case {
        const char *name;
        std::function<void(BinderItem &)> edit;
        // The identifiers of the lists that the edit changed, on both sides of a move: where the
        // item was and where it went. The last case names only the Trash and not Draft, which lost
        // the item, so the index cannot be brought up to date.
        QList<QUuid> parents;
        bool kept;
    };
    const Case cases[] = {
        {"a document added to a folder", [&](BinderItem &tree) { append(tree, part.id, {added}); }, {part.id}, true},
        {"a document added at the top", [&](BinderItem &tree) { append(tree, tree.id, {added}); }, {root.id}, true},
        {"a document moved to the Trash", [&](BinderItem &tree) { toTrash(tree, two.id); }, {draft.id, trash.id},
         true},
        {"a folder moved to the Trash, what it holds with it", [&](BinderItem &tree) { toTrash(tree, part.id); },
         {draft.id, trash.id}, true},
        {"a top-level document moved to the Trash", [&](BinderItem &tree) { toTrash(tree, loose.id); },
         {root.id, trash.id}, true},
        {"a folder moved to a new Trash, what it holds with it",
         [&](BinderItem &tree) {
             // The new Trash was not in the old tree, so its own list is not named. Naming the
             // root, where it is added, has to be enough to bring in the Trash, Part below it and
             // Three below that.
             BinderItem bin = newTrash;
             bin.children.append(*tree.remove(part.id));
             tree.children.append(bin);
         },
         {draft.id, root.id}, true},
        {"a folder taken out with what it holds", [&](BinderItem &tree) { tree.remove(part.id); }, {draft.id}, true},
        {"an item copied", [&](BinderItem &tree) { append(tree, trash.id, {one}); }, {trash.id}, false},
        {"an item added twice", [&](BinderItem &tree) { append(tree, trash.id, {added, added}); }, {trash.id},
         false},
        {"a list left unnamed", [&](BinderItem &tree) { toTrash(tree, one.id); }, {trash.id}, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        BinderItem after = root;
        each.edit(after);
        BinderIndex::Locations locations = BinderIndex::build(root);
        // Confirms the starting point, so that a refusal below is due to the edit and not to an
        // identifier repeated in the old tree.
        ASSERT_TRUE(BinderIndex::holdsEveryItemOnce(root, locations));
        const bool kept = BinderIndex::reindexChildren(locations, root, after, each.parents);
        EXPECT_EQ(kept, each.kept);
        // After a refusal the contents of locations are not checked, so a caller should build them
        // anew and not rely on them.
        if (kept) {
            EXPECT_EQ(locations, BinderIndex::build(after));
            EXPECT_TRUE(BinderIndex::holdsEveryItemOnce(after, locations));
        }

        // The model keeps the index through the same edit, or drops it.
        open(root.children);
        model->rebuildTreeIndex();
        BinderItem edited = model->root();
        edited.children = after.children;
        QList<QUuid> parents = each.parents;
        // The cases name the root of the tree built in this test. The model's root may have
        // another identifier, so it is put in its place before the parents are passed on.
        std::replace(parents.begin(), parents.end(), root.id, edited.id);
        model->setRootWithChildrenChanged(edited, parents);
        EXPECT_EQ(model->isTreeIndexBuilt(), each.kept);
        EXPECT_EQ(model->root().children, after.children);
        EXPECT_TRUE(indexMatchesTree(*model));
    }
    // A binder with a repeated identifier is indexed anew.
    const BinderItem repeated = folder("ROOT", {draft, one});
    // One stands in Draft and again at the top: six items but only five identifiers, so one of the
    // two places is missing from the index.
    EXPECT_FALSE(BinderIndex::holdsEveryItemOnce(repeated, BinderIndex::build(repeated)));
}

// A layout pass gives items other file names and nothing else: the index
// stays, and lookups see the new names.
TEST_F(BinderIndexTest, FileNamesChangedKeepTheIndexAndLookupsSeeThem)
{
    open({folder("Draft", {document("One"), folder("Part", {document("Two")})})});
    model->rebuildTreeIndex();
    const QUuid two = model->root().children.at(0).children.at(1).children.at(0).id;
    BinderItem renamed = model->root();
    renamed.update(two, [](BinderItem &item) { item.fileName = QStringLiteral("Draft/Part/Two-abcd.md"); });
    // Read before the change: the version has to grow even though the index stays, so that whoever
    // compares versions learns of the new names.
    const quint64 version = model->structureVersion();
    model->setRootWithSameShape(renamed);
    EXPECT_TRUE(model->isTreeIndexBuilt());
    EXPECT_GT(model->structureVersion(), version);
    // The index leads to a place in the current tree, not to a stored copy of the item, so the new
    // name shows without indexing again.
    EXPECT_EQ(model->itemWithID(two)->fileName, QStringLiteral("Draft/Part/Two-abcd.md"));
    EXPECT_TRUE(indexMatchesTree(*model));
}
