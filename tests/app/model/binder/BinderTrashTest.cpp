/*
 * Follows items on their way out of a project, with real files and a desktop trash inside the
 * temporary folder. The first trip moves an item under the binder's Trash and remembers its old
 * place; deleting it from there asks first, removes the entry, sends its file to the desktop trash
 * and queues a server deletion. Files that kept documents still need, or that lie outside the
 * project, must stay put. `prompt` supplies the answers and records the questions, while the hooks
 * set in `SetUp` collect the side effects.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include <QDirIterator>

using namespace velto;
using namespace velto::testing;

// The environment belongs to the whole process, so `TearDown` must put back what `SetUp` changes,
// or later tests would run with a home folder that is gone.
class BinderTrashTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        // The desktop trash of this test: HOME and XDG_DATA_HOME in the
        // temporary folder, so nothing reaches the user's own trash.
        savedHome = qgetenv("HOME");
        // `qgetenv` gives a null array for an unset variable and an empty one for an empty value;
        // `TearDown` relies on the difference.
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", temp.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("home/data")).toUtf8());
        QDir().mkpath(temp.filePath(QStringLiteral("home/data")));
        model->services().scheduleBibliographyReload = [this] { ++bibliographyReloads; };
        // Only the second hook is set: it receives the file names whose board cards should go. The
        // set merges names reported twice.
        operations->setBoardHooks({{}, [this](const QSet<QString> &names) { droppedBoardFiles.unite(names); }});

        writeFile("Draft/one.md", "one");
        writeFile("Draft/two.md", "two");
        writeFile("Draft/Part/three.md", "three");
        writeFile("Bibliography/refs.BIB", "@book{a}");
        // One has a bare file name, which resolves inside Draft, while Two and Three carry full
        // project paths. There is no Trash folder yet, so the first move has to make it.
        open({folder("Draft", {document("One", "one.md"), document("Two", "Draft/two.md"),
                               folder("Part", {document("Three", "Draft/Part/three.md")})}),
              document("Loose"), standardFolder("Research"),
              standardFolder("Bibliography", {folder("Sources", {document("Refs", "Bibliography/refs.BIB")})}),
              standardFolder("Templates")});
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        // A variable that was unset is removed again, since an empty value is not the same as
        // none.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        OperationsFixture::TearDown();
    }
    // Bare names from the desktop trash of this test. They are sorted because `QDirIterator`
    // promises no order; a trash that was never created gives an empty list.
    QStringList trashedFiles() const
    {
        QStringList names;
        QDirIterator it(temp.filePath(QStringLiteral("home/data/Trash/files")), QDir::Files);
        while (it.hasNext())
            names.append(QFileInfo(it.next()).fileName());
        names.sort();
        return names;
    }

    QByteArray savedHome;
    QByteArray savedDataHome;
    int bibliographyReloads = 0;
    QSet<QString> droppedBoardFiles;
};

TEST_F(BinderTrashTest, MoveToTrashMakesTheFolderAndRemembersThePlace)
{
    operations->moveToTrash(id("Two"), false);
    // The new Trash goes to the end of the root and is left out of compiling.
    EXPECT_EQ(model->root().children.last().title, QStringLiteral("Trash"));
    EXPECT_FALSE(model->root().children.last().includeInCompile);
    EXPECT_EQ(item("Two").originParentID, id("Draft"));
    // Two was the second child of Draft, so its index is 1.
    EXPECT_EQ(item("Two").originIndex, 1);
    EXPECT_TRUE(model->isInTrash(id("Two")));
    EXPECT_EQ(readFile("Draft/two.md"), QByteArray("two")); // the manifest write moves files, not this
    EXPECT_EQ(undo->undoText(), QStringLiteral("Move to Trash"));
    // Making the Trash folder and moving the item are saved together.
    EXPECT_EQ(writes, 1);

    operations->moveToTrash(id("Loose"), false);
    // An item from the root has no parent to remember. Its index is still kept: Loose came after
    // Draft, so 1.
    EXPECT_FALSE(item("Loose").originParentID.has_value());
    EXPECT_EQ(item("Loose").originIndex, 1);

    undo->undo();
    EXPECT_EQ(model->root().children.at(1).title, QStringLiteral("Loose"));
    EXPECT_EQ(item("Loose").originIndex, 1); // kept until the next trip
}

TEST_F(BinderTrashTest, TrashingTheSelectionSelectsItsNeighbour)
{
    // The selected item is not the one trashed but lies inside it, so the selection has to leave
    // with the folder and goes to Two, the sibling before Part.
    model->setEditorSelection({id("Three")});
    operations->moveToTrash(id("Part"), false);
    EXPECT_TRUE(model->stayInGroupViewOnce());
    EXPECT_EQ(model->editorSelection(), IdSet{id("Two")});

    model->setStayInGroupViewOnce(false);
    // Loose isn't selected, so neither the selection nor the flag changes.
    operations->moveToTrash(id("Loose"), false);
    EXPECT_EQ(model->editorSelection(), IdSet{id("Two")});
    EXPECT_FALSE(model->stayInGroupViewOnce());
}

TEST_F(BinderTrashTest, FixedFoldersAreRefusedWithTheirTitle)
{
    operations->moveToTrash(id("Draft"), false);
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("The draft and the special folders are a fixed part of the project — “\u2068Draft\u2069” can't be "
                             "deleted. Its contents can be moved to the Trash individually."));
    // A refusal saves nothing and leaves no undo step.
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(undo->count(), 0);
}

TEST_F(BinderTrashTest, BibliographyFilesReloadTheBibliography)
{
    // The item moved is a folder; the bibliography file inside it is what calls for the reload,
    // and it counts once.
    operations->moveToTrash(id("Sources"), false);
    EXPECT_EQ(bibliographyReloads, 1);
}

TEST_F(BinderTrashTest, ConfirmationTexts)
{
    // The flag says whether the whole Trash is being emptied. A single name goes into the question
    // itself.
    const ConfirmationAlert one = DeletionConfirmation::permanentDeletion({QStringLiteral("Old")}, false);
    const QString closing = QStringLiteral(
        "They're removed from the project and can't be put back with Undo. Their files go to the system Trash.");
    EXPECT_EQ(one.message, QStringLiteral("Delete “\u2068Old\u2069” permanently?"));
    EXPECT_EQ(one.informativeText, closing);
    EXPECT_EQ(one.confirmButton, QStringLiteral("Delete"));
    EXPECT_EQ(one.cancelButton, QStringLiteral("Cancel"));

    const ConfirmationAlert five = DeletionConfirmation::permanentDeletion({"a", "b", "c", "d", "e"}, false);
    EXPECT_EQ(five.message, QStringLiteral("Delete 5 items permanently?"));
    // With more than one item the question gives the count. Three names are listed and the rest
    // are counted: 5 - 3 = 2 more.
    EXPECT_EQ(five.informativeText, "“\u2068a\u2069”, “\u2068b\u2069”, “\u2068c\u2069” and 2 more\n\n" + closing);

    const ConfirmationAlert empty = DeletionConfirmation::permanentDeletion({QStringLiteral("Old")}, true);
    EXPECT_EQ(empty.message, QStringLiteral("Empty the Trash?"));
    // When emptying, the question names no item, so even a single title moves to the text below.
    EXPECT_EQ(empty.informativeText, "“\u2068Old\u2069”\n\n" + closing);
    EXPECT_EQ(empty.confirmButton, QStringLiteral("Empty Trash"));
}

TEST_F(BinderTrashTest, SelectionsTrashTheirTopmostItemsAndAskOnceForTheRest)
{
    // One is already in the Trash, so it is the only item of the batch that would be deleted for
    // good and needs a question.
    operations->moveToTrash(id("One"), false);
    model->groupSelection().setIds({id("Loose")});
    model->setEditorSelection({id("Part"), id("Three"), id("One"), id("Loose")});

    // Declining stops the whole batch: Part would only have moved to the Trash, yet it stays where
    // it is too.
    prompt.answer = false;
    operations->deleteItems({id("Part"), id("Three"), id("One"), id("Loose"), id("Draft")});
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked.first().message, QStringLiteral("Delete “\u2068One\u2069” permanently?"));
    EXPECT_TRUE(model->isInTrash(id("One")));
    EXPECT_FALSE(model->isInTrash(id("Part")));

    prompt.answer = true;
    // The selection moves to the neighbour in one change: an empty one in
    // between has the views follow the binder's root for a moment.
    QList<IdSet> published;
    const QMetaObject::Connection watch =
        QObject::connect(&*model, &ProjectModel::published, [&](const QString &name) {
            if (name == u"editorSelection")
                published.append(model->editorSelection());
        });
    // Three travels inside Part instead of being moved by itself, and the fixed Draft is passed
    // over without stopping the others.
    operations->deleteItems({id("Part"), id("Three"), id("One"), id("Loose"), id("Draft")});
    // The handler refers to local variables, so it is disconnected before they go out of scope.
    QObject::disconnect(watch);
    ASSERT_FALSE(published.isEmpty());
    EXPECT_EQ(published.last(), IdSet{id("Two")});
    EXPECT_FALSE(published.contains(IdSet{}));
    // One question for each `deleteItems` call, the declined one included.
    EXPECT_EQ(prompt.asked.size(), 2);
    EXPECT_EQ(outline({model->trashFolder().value()}), QStringLiteral("Trash(Part(Three),Loose)"));
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    EXPECT_EQ(model->editorSelection(), IdSet{id("Two")});
    // Part and Loose only changed place in the binder; of the batch, only the file of One left the
    // project folder.
    EXPECT_EQ(trashedFiles(), QStringList{QStringLiteral("one.md")});
}

TEST_F(BinderTrashTest, DeletingForGoodTrashesFilesClosesDocumentsAndMarksDeletions)
{
    model->setDocumentText(QStringLiteral("unsaved"), id("Two"));
    operations->moveToTrash(id("Draft"), false); // refused: fixed
    operations->moveToTrash(id("One"), false);
    operations->moveToTrash(id("Two"), false);
    operations->moveToTrash(id("Part"), false);
    model->setEditorSelection({id("Three")});
    // Ids are taken now because the lookup goes by title and won't find the items once they are
    // deleted.
    const QList<QUuid> gone{id("Part"), id("Three")};
    const QUuid two = id("Two");

    // The same call on an item already in the Trash asks and then deletes it for good.
    operations->moveToTrash(id("Part"), false);
    EXPECT_EQ(prompt.asked.last().message, QStringLiteral("Delete “\u2068Part\u2069” permanently?"));
    EXPECT_TRUE(model->editorSelection().isEmpty());
    EXPECT_FALSE(model->itemWithID(gone.first()).has_value());
    // The child of a deleted folder is marked as well, not just the folder. Marks are ids in
    // capitals without braces.
    for (const QUuid &deleted : gone)
        EXPECT_TRUE(model->deletedIDs().contains(deleted.toString(QUuid::WithoutBraces).toUpper()));
    EXPECT_TRUE(model->pendingServerDeletions().contains(QStringLiteral("Draft/Part/three.md")));
    EXPECT_EQ(droppedBoardFiles, QSet<QString>{QStringLiteral("Draft/Part/three.md")});

    operations->emptyTrash();
    EXPECT_EQ(prompt.asked.last().message, QStringLiteral("Empty the Trash?"));
    EXPECT_TRUE(model->trashFolder()->children.isEmpty());
    // three.md arrived with Part; emptying adds the files of One and Two.
    EXPECT_EQ(trashedFiles(), (QStringList{QStringLiteral("one.md"), QStringLiteral("three.md"),
                                           QStringLiteral("two.md")}));
    // A bare name is queued with the draft folder; the open document is gone
    // and saving writes nothing back.
    EXPECT_TRUE(model->pendingServerDeletions().contains(QStringLiteral("Draft/one.md")));
    EXPECT_FALSE(documents->isOpen(two));
    documents->saveAllAndWait();
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Draft/two.md"));
}

TEST_F(BinderTrashTest, FilesOtherDocumentsUseStay)
{
    // Twin names the same file as Two, which stays in Draft.
    BinderItem twin = document("Twin", "Draft/two.md");
    BinderItem empty = folder("Empty");
    BinderItem trash = standardFolder("Trash", {twin, empty});
    QList<BinderItem> items = model->root().children;
    items.append(trash);
    open(items);
    operations->deletePermanently(twin.id);
    operations->deletePermanently(empty.id);
    EXPECT_EQ(readFile("Draft/two.md"), QByteArray("two"));
    EXPECT_TRUE(model->pendingServerDeletions().isEmpty());
    EXPECT_TRUE(droppedBoardFiles.isEmpty());
    EXPECT_TRUE(trashedFiles().isEmpty());
    // Both entries are still removed from the project, one write each, though no file moves.
    EXPECT_EQ(writes, 2);
}

// Two paths conflict when they are equal or when one lies below the other, compared by whole path
// parts. The cases cover both directions and two names that merely start alike.
TEST_F(BinderTrashTest, AFileStaysWhenAKeptFileIsItOrLiesInsideOrAroundIt)
{
    writeFile("Draft/Box/in.md", "in");
    writeFile("Draft/Par.md", "par");
    writeFile("Draft/tw.md", "tw");
    struct Case {
        const char *fileName;
        bool stays;
    };
    const Case cases[] = {
        {"Draft/two.md", true},     // the same file as a kept document
        {"Draft/Part", true},       // a folder holding a kept document's file
        {"Draft/Box/in.md", true},  // inside what a kept document names
        {"Draft/Par.md", false},    // a kept path's start, but not at a "/"
        {"Draft/tw.md", false},     // likewise, against "Draft/two.md"
    };
    QList<BinderItem> items = model->root().children;
    // Holder names a folder on disk as its file, which makes in.md lie inside something a kept
    // document uses.
    items[0].children.append(document("Holder", "Draft/Box"));
    QList<BinderItem> trashed;
    for (const Case &c : cases)
        trashed.append(document(QString::fromLatin1(c.fileName), QString::fromLatin1(c.fileName)));
    items.append(standardFolder("Trash", trashed));
    open(items);
    // The items in `trashed` follow the order of `cases`, so one index serves both.
    for (qsizetype i = 0; i < trashed.size(); ++i) {
        operations->deletePermanently(trashed[i].id);
        EXPECT_EQ(QFileInfo::exists(projectFolder + u'/' + QLatin1String(cases[i].fileName)), cases[i].stays)
            << cases[i].fileName;
    }
    // The folder must stay with its contents, not just exist.
    EXPECT_EQ(readFile("Draft/Part/three.md"), QByteArray("three"));
    EXPECT_EQ(trashedFiles(), (QStringList{QStringLiteral("Par.md"), QStringLiteral("tw.md")}));
}

TEST_F(BinderTrashTest, DeclinedEmptyTrashChangesNothing)
{
    operations->moveToTrash(id("One"), false);
    prompt.answer = false;
    // The answer no leaves both the binder's Trash and the files alone.
    operations->emptyTrash();
    EXPECT_TRUE(model->isInTrash(id("One")));
    EXPECT_TRUE(trashedFiles().isEmpty());
}

TEST_F(BinderTrashTest, NamesLeadingOutsideTheProjectAreNeverTouched)
{
    // A hand-edited or hostile manifest may name files outside the project,
    // directly or through a link inside it: emptying the Trash, converting
    // and relinking leave them alone.
    const QString outside = temp.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // The text links to One, so a relink after the rename below would show up as changed bytes.
    const QByteArray original("[[One]] belongs to someone else");
    for (const char *name : {"parent.md", "deep.md", "absolute.md", "linked.md", "convert.md"}) {
        QFile file(outside + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    // A path through this link looks as if it were inside the project; only following the link
    // shows that it isn't.
    ASSERT_TRUE(QFile::link(outside, projectFolder + QStringLiteral("/Draft/escape")));
    QList<BinderItem> items = model->root().children;
    items[0].children.append(document("Convert", "../outside/convert.md"));
    // Four ways out: straight up, up after entering a folder, an absolute path and a link. In the
    // second, "Draft/.." is the project folder and the next ".." leaves it.
    items.append(standardFolder("Trash", {document("Parent", "../outside/parent.md"),
                                          document("Deep", "Draft/../../outside/deep.md"),
                                          document("Absolute", outside + QStringLiteral("/absolute.md")),
                                          document("Linked", "Draft/escape/linked.md")}));
    open(items);

    // The rename sets off relinking, and `settle()` lets it finish before the other operations
    // start.
    operations->renameItem(id("One"), QStringLiteral("First"));
    settle();
    operations->convertDocumentFormat(id("Convert"), true);
    operations->emptyTrash();

    // The entries do leave the binder, but no file is trashed and no server deletion is queued for
    // them.
    EXPECT_TRUE(model->trashFolder()->children.isEmpty());
    EXPECT_TRUE(trashedFiles().isEmpty());
    EXPECT_TRUE(model->pendingServerDeletions().isEmpty());
    for (const char *name : {"parent.md", "deep.md", "absolute.md", "linked.md", "convert.md"}) {
        QFile file(outside + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.readAll(), original) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/convert.typ")));
}
