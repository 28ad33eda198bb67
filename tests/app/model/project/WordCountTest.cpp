/*
 * Checks the word counts the model gives for single documents, subtrees and the manuscript, and
 * the tree, selection and structure commands that work on the same binder. A direct count reads a
 * file at once and keeps the result; a cached count answers from what is known and otherwise
 * schedules a warm pass, which fills the same table later on the event loop. Tests therefore wait
 * for the pass before they ask again. The manuscript tests build binders of their own, one of them
 * large enough for the pass to walk it on a worker while the binder changes.
 */
#include "tests/app/support/ProjectModelTestSupport.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QSemaphore>
#include <QThreadPool>

using namespace velto;
using namespace velto::testing;

class WordCountTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        reviewed = document("Reviewed", "reviewed.md");
        missing = document("Missing", "missing.md");
        latin = document("Latin", "latin.md");
        child = document("Child", "child.md");
        // The binder holds reviewed, missing, latin and box at the top; box holds parent and res,
        // and parent is a document with child below it. Nothing is written for missing, which
        // makes it the case of a document without a file.
        parent = document("Parent", "parent.md", {child});
        res = document("Image", "Research/image.png");
        res.isResource = true;
        box = folder("Box", {parent, res});
        // With the changes accepted, the deletion and the note go and the insertion stays: "one
        // three four", 3 words.
        writeFile("Draft/reviewed.md", "one {--two--} three {>>note here<<} {++four++}");
        // The last e is written as an escape because a plain "e" after \xe9 would be read as one
        // more hex digit of it.
        writeFile("Draft/latin.md", "caf\xe9 cr\xe8me br\xfbl\xe9\x65");
        writeFile("Draft/parent.md", "a b");
        writeFile("Draft/child.md", "c d e");
        open({reviewed, missing, latin, box});
    }
    BinderItem reviewed, missing, latin, child, parent, res, box;
};

TEST_F(WordCountTest, CountsAcceptedTextAndCachesMisses)
{
    // A folder, a resource and an unknown id have no count at all, which is not the same as the 0
    // of a document without a file.
    EXPECT_FALSE(model->wordCount(box.id).has_value());
    EXPECT_FALSE(model->wordCount(res.id).has_value());
    EXPECT_FALSE(model->wordCount(QUuid::createUuid()).has_value());
    EXPECT_EQ(model->wordCount(reviewed.id), 3);
    EXPECT_EQ(model->wordCount(missing.id), 0);
    writeFile("Draft/missing.md", "now it exists");
    // The 0 found first was kept, so the file that has appeared since is not looked at.
    EXPECT_EQ(model->wordCount(missing.id), 0);
    EXPECT_EQ(model->wordCount(latin.id), 3);
    // Counting reads files without opening documents (no watches).
    EXPECT_TRUE(documents->openIDs().isEmpty());
}

TEST_F(WordCountTest, CachedCountNeverReadsAndSchedulesOneWarmPass)
{
    EXPECT_FALSE(model->cachedWordCount(reviewed.id).has_value());
    EXPECT_TRUE(model->wordCountWarmScheduled());
    EXPECT_FALSE(model->cachedWordCount(latin.id).has_value());
    // The text held by the model answers at once with its 4 words; the file on disk has 2, and no
    // pass is needed.
    model->setDocumentText(QStringLiteral("live words here now"), parent.id);
    EXPECT_EQ(model->cachedWordCount(parent.id), 4);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    EXPECT_EQ(model->cachedWordCount(reviewed.id), 3);
    EXPECT_EQ(model->cachedWordCount(latin.id), 3);
    // A document with no file counts no words; asking again starts no new
    // pass over the binder.
    EXPECT_EQ(model->cachedWordCount(missing.id), 0);
    EXPECT_FALSE(model->wordCountWarmScheduled());
}

TEST_F(WordCountTest, AMissReadsOnlyTheDocumentsNotCountedYet)
{
    // The opening's pass reads every document.
    model->scheduleWordCountWarm({}, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    ASSERT_EQ(model->cachedWordCount(reviewed.id), 3);
    // Changed on disk with no notice the model heard.
    writeFile("Draft/reviewed.md", "a changed text of seven words here");

    const BinderItem added = document("Added", "added.md");
    writeFile("Draft/added.md", "two words");
    // The root is a copy: the new item reaches the model only through setRoot, and the index is
    // then dropped so that it can be found by its id.
    BinderItem root = model->root();
    root.children.append(added);
    model->setRoot(root);
    model->invalidateTreeIndex();
    // This miss is what starts the pass; the test schedules none itself.
    EXPECT_FALSE(model->cachedWordCount(added.id).has_value());
    ASSERT_TRUE(model->wordCountWarmScheduled());
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    EXPECT_EQ(model->cachedWordCount(added.id), 2);
    // Only the new document was read.
    EXPECT_EQ(model->cachedWordCount(reviewed.id), 3);
    EXPECT_FALSE(model->wordCountWarmScheduled());

    // A whole pass (the next opening's) finds the change.
    model->scheduleWordCountWarm({}, 0);
    ASSERT_TRUE(waitUntil([&] { return !model->wordCountWarmScheduled(); }));
    EXPECT_EQ(model->cachedWordCount(reviewed.id), 7);
    EXPECT_EQ(model->cachedWordCount(added.id), 2);
}

TEST_F(WordCountTest, SubtreeCountsSumFoldersAndRecomputeAfterEdits)
{
    // Both are counted first, so that child, with its 3 words, is not left out below merely for
    // being unknown. The sums for parent and box are still 2, the words of parent alone.
    model->wordCount(parent.id);
    model->wordCount(child.id);
    EXPECT_EQ(model->subtreeWordCount(parent.id), 2);
    EXPECT_EQ(model->subtreeWordCount(box.id), 2);
    model->setDocumentText(QStringLiteral("a b c d"), parent.id);
    EXPECT_EQ(model->subtreeWordCount(box.id), 2); // same tick: served from the cache
    // Sums are kept per edit tick. The edit to 4 words shows only once the tick moves on.
    model->editTicker().bump();
    EXPECT_EQ(model->subtreeWordCount(box.id), 4);
    EXPECT_FALSE(model->subtreeWordCount(QUuid::createUuid()).has_value());
}

TEST_F(WordCountTest, TreeOrderAndPaths)
{
    const QUuid stranger = QUuid::createUuid();
    // When no id is in the tree, the list comes back as given; as soon as one is found, unknown
    // ids are dropped.
    EXPECT_EQ(model->itemsInTreeOrder({stranger}), QList<QUuid>{stranger});
    EXPECT_EQ(model->itemsInTreeOrder({stranger, child.id}), QList<QUuid>{child.id});
    // Tree order puts an item before what it holds: box comes ahead of child, although child was
    // asked for first.
    EXPECT_EQ(model->itemsInTreeOrder({child.id, reviewed.id, box.id}), (QList<QUuid>{reviewed.id, box.id, child.id}));
    EXPECT_TRUE(model->itemsInTreeOrder({}).isEmpty());

    const auto top = model->pathToItem(model->root(), {}, reviewed.id);
    ASSERT_TRUE(top.has_value());
    // The path includes the item itself but not the root: 1 step for reviewed, and 3 for child, by
    // way of box and parent.
    EXPECT_EQ(top->size(), 1);
    const auto deep = model->pathToItem(model->root(), {}, child.id);
    ASSERT_TRUE(deep.has_value());
    EXPECT_EQ(deep->size(), 3);
    EXPECT_FALSE(model->pathToItem(model->root(), {}, stranger).has_value());
}

TEST_F(WordCountTest, SelectionQueries)
{
    model->selectItem(reviewed.id);
    EXPECT_EQ(model->currentFolder().id, model->root().id);
    EXPECT_TRUE(model->hasDocumentSelected());
    model->selectItem(parent.id);
    // A document with children is its own current folder; one without takes the item that holds
    // it, which is the root for reviewed.
    EXPECT_EQ(model->currentFolder().id, parent.id);
    model->selectItem(child.id);
    EXPECT_EQ(model->currentFolder().id, parent.id);
    model->selectItem(res.id);
    EXPECT_FALSE(model->hasDocumentSelected());
    EXPECT_EQ(model->selectedDocuments().size(), 1);
    EXPECT_TRUE(model->selectedDocumentsForPreview().isEmpty());
    model->setEditorSelection({res.id, child.id, box.id});
    // The resource counts as a selected document, as it did alone, and child is the second; the
    // folder adds nothing. The preview leaves the resource out as well.
    EXPECT_EQ(model->selectedDocuments().size(), 2);
    EXPECT_EQ(model->selectedDocumentsForPreview().size(), 1);
}

TEST_F(WordCountTest, StructureCommandsKeepNeighboursInOrder)
{
    BinderItem a = document("A"), b = document("B"), c = document("C"), d = document("D");
    open({a, b, c, d});
    int writes = 0;
    // Set after the project is open, so that only the commands below are counted.
    model->services().writeManifest = [&] { ++writes; };
    const auto titles = [&] {
        QStringList list;
        for (const BinderItem &item : model->root().children)
            list.append(item.title);
        return list;
    };
    model->setEditorSelection({b.id, c.id});
    model->moveSelectionUp();
    EXPECT_EQ(titles(), QStringList({"B", "C", "A", "D"}));
    model->moveSelectionDown();
    EXPECT_EQ(titles(), QStringList({"A", "B", "C", "D"}));
    model->indentSelection();
    // The two items go below A, the neighbour before them, and outdenting puts them back right
    // after it, ahead of D.
    EXPECT_EQ(titles(), QStringList({"A", "D"}));
    EXPECT_EQ(model->root().children[0].children.size(), 2);
    model->outdentSelection();
    EXPECT_EQ(titles(), QStringList({"A", "B", "C", "D"}));
    // Four commands on two selected items make 4 × 2 = 8 manifest writes.
    EXPECT_EQ(writes, 8);

    model->setGroupViewMode(QStringLiteral("outline"));
    // In the outline the group's own selection is the target, until the binder has the focus; then
    // the editor selection of B and C counts again.
    model->groupSelection().setIds({d.id});
    EXPECT_EQ(model->structureCommandTargets(), QList<QUuid>{d.id});
    model->binderOwnsFocus = [] { return true; };
    EXPECT_EQ(model->structureCommandTargets(), (QList<QUuid>{b.id, c.id}));
}

TEST_F(WordCountTest, TheManuscriptCountCountsDocumentsNotCountedYet)
{
    // Nothing is cached: every manuscript document is counted now, its
    // tracked changes accepted; a missing file counts nothing.
    ASSERT_TRUE(model->wordCountCache().isEmpty());
    // In the order reviewed, missing, latin, parent, child. Unlike the subtree sum, this total
    // takes in the document below another document; the image adds nothing.
    EXPECT_EQ(model->manuscriptWordCount(), 3 + 0 + 3 + 2 + 3);
    EXPECT_EQ(model->wordCountCache().value(reviewed.id), 3);
}

using ManuscriptCountTest = ProjectFixture;

TEST_F(ManuscriptCountTest, OnlyDocumentsOfTheManuscriptFoldersCount)
{
    // Each document has as many words as the power of two in its name, so
    // the total says exactly which were counted.
    int power = 1;
    const auto counted = [&](const QString &title, bool include = true, QList<BinderItem> children = {}) {
        const QString name = title + QStringLiteral(".md");
        writeFile(QStringLiteral("Draft/") + name, QStringLiteral("w ").repeated(power).toUtf8());
        // Doubled after each call, so the order of the calls below fixes the numbers noted beside
        // them. A document added in between shifts all that follow.
        power *= 2;
        BinderItem item = document(title, name, std::move(children));
        item.includeInCompile = include;
        return item;
    };
    const BinderItem scene = counted("Scene");               // 1
    const BinderItem under = counted("Under");                // 2
    const BinderItem top = counted("Top", true, {under});     // 4
    const BinderItem left = counted("Left", false);           // 8: not in the compile
    const BinderItem research = counted("Research note");     // 16
    const BinderItem templ = counted("Template");              // 32
    const BinderItem bib = counted("Bibliography doc");       // 64
    const BinderItem kept = counted("Kept journal");          // 128
    const BinderItem dropped = counted("Dropped journal");    // 256
    const BinderItem trashed = counted("Trashed");            // 512
    // Made without the helper, so it has no power of its own; if its words were counted, the total
    // would rise above 135.
    BinderItem references = document("refs", QStringLiteral("refs.bib"));
    writeFile(QStringLiteral("Draft/refs.bib"), "@book{a, title={words here}}");
    BinderItem journalIn = folder("Journal", {kept});
    BinderItem journalOut = folder("Journal", {dropped});
    // Same title as the journal that counts: only the folder's flag differs, and it shuts out a
    // document whose own flag is still on.
    journalOut.includeInCompile = false;
    open({folder("Draft", {scene, left, references}), top, folder("Research", {research}),
          folder("Templates", {templ}), folder("Bibliography", {bib}), journalIn, journalOut,
          folder("Trash", {trashed})});
    EXPECT_EQ(model->manuscriptWordCount(), 1 + 2 + 4 + 128);
}

TEST_F(ManuscriptCountTest, AWarmPassOverALargeBinderCountsTheBinderAsItIsWhenItsWalkComesBack)
{
    for (const bool editedMeanwhile : {false, true}) {
        SCOPED_TRACE(editedMeanwhile ? "a document added while the walk ran" : "nothing changed meanwhile");
        QList<BinderItem> scenes;
        for (int i = 0; i < 12000; ++i)
            scenes.append(document(QStringLiteral("Scene %1").arg(i)));
        scenes[7].fileName = QStringLiteral("seven.md");
        writeFile(QStringLiteral("Draft/seven.md"), "one two three");
        writeFile(QStringLiteral("Draft/added.md"), "four five");
        open({folder("Draft", scenes)});

        // The walk waits for a worker until the writer's edit is in.
        QThreadPool &pool = BackgroundWork::pool();
        QSemaphore gate;
        // One task for each thread, so that no worker is left to begin the walk.
        const int blockers = pool.maxThreadCount();
        for (int i = 0; i < blockers; ++i)
            pool.start([&gate] { gate.acquire(); });
        bool done = false;
        model->scheduleWordCountWarm([&done] { done = true; }, 0);
        // Lets the pass start and queue its walk over the binder as it is now. Without this the
        // edit below would come first and the case would not be tested.
        QCoreApplication::processEvents();
        const BinderItem added = document("Added", QStringLiteral("added.md"));
        if (editedMeanwhile) {
            BinderItem root = model->root();
            root.children[0].children.append(added);
            model->setRoot(root);
        }
        // Has to come before the wait: the walk cannot run until the held tasks let their threads
        // go.
        gate.release(blockers);
        ASSERT_TRUE(waitUntil([&] { return done; }, 60000));
        EXPECT_EQ(model->wordCountCache().value(scenes[7].id), 3);
        // The file is on disk in both rounds, but only the item in the binder makes it count. The
        // default of -1 tells "not counted" from a count of 0.
        EXPECT_EQ(model->wordCountCache().value(added.id, -1), editedMeanwhile ? 2 : -1);
    }
}
