// Where document files live in a project folder, and what follows a move.

#include "tests/app/support/FileNameTestSupport.h"
#include "app/model/storage/MovedPathRewriter.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <functional>

using namespace velto;
using namespace velto::testing;

namespace {

// Adds nothing to the shared fixture. The tests here either set withScan themselves or call
// FolderLayout directly with the context.
class FolderLayoutTest : public LayoutFixture {};

// Folder titles go through the same cleaning as document titles, so "Act: 1/2" makes the single
// folder "Act- 1-2" and not a folder inside another.
TEST_F(FolderLayoutTest, NestedFoldersBecomeSafeSubfoldersOfTheDraft)
{
    BinderItem inAct = documentItem("Scene", "Draft/s1.md");
    BinderItem direct = documentItem("Opening", "Draft/s2.md");
    BinderItem escape = documentItem("Deep", "Draft/s3.md");
    put("Draft/s1.md", "1");
    put("Draft/s2.md", "2");
    put("Draft/s3.md", "3");
    root.children = {folderItem("Manuscript", {folderItem("Act: 1/2", {inAct}), direct,
                                               folderItem("..", {folderItem("..", {escape})})})};
    FolderLayout::normalizeFolderLayout(context);
    const QString frag1 = inAct.id.toString(QUuid::WithoutBraces).left(4).toLower();
    // The result is looked up in the tree because the pass changes the items there. The local
    // items were copied in and still hold their old names.
    EXPECT_EQ(root.find(inAct.id)->fileName, "Draft/Act- 1-2/Scene-" + frag1 + ".md");
    EXPECT_TRUE(root.find(direct.id)->fileName->startsWith("Draft/Opening-"));
    // A folder titled ".." names no folder above the project.
    EXPECT_TRUE(root.find(escape.id)->fileName->startsWith("Draft/Untitled/Untitled/Deep-"));
    EXPECT_TRUE(QFile::exists(at(*root.find(escape.id)->fileName)));
}

// placeOfChildren must agree with the pass. If it named another folder, a document newly made
// there would be moved, and its links rewritten, at the next write.
TEST_F(FolderLayoutTest, TheChildrensPlaceIsWhereThePassPutsThemAndANewDocumentMadeThereStays)
{
    BinderItem part = folderItem("Part", {});
    BinderItem act = folderItem("Act: 1/2", {part});
    BinderItem opening = documentItem("Opening", "Draft/o.md");
    BinderItem manuscript = folderItem("Manuscript", {act, opening});
    BinderItem research = folderItem("Research", {});
    BinderItem journal = folderItem("Journal", {});
    // A top-level folder left out of the compile gets a folder of its own beside Draft, and its
    // documents carry no fragment unless names clash.
    journal.includeInCompile = false;
    put("Draft/o.md", "o");
    root.children = {manuscript, research, journal};
    // A document adds no folder, so children of "Opening" belong in Draft like the document
    // itself. An identifier the binder does not know also falls back to Draft with a fragment.
    const struct {
        QUuid parent;
        QString folder;
        bool fragment;
    } cases[] = {
        {root.id, "Draft", true},
        {manuscript.id, "Draft", true},
        {act.id, "Draft/Act- 1-2", true},
        {part.id, "Draft/Act- 1-2/Part", true},
        {opening.id, "Draft", true},
        {research.id, "Research", false},
        {journal.id, "Journal", false},
        {QUuid::createUuid(), "Draft", true},
    };
    for (const auto &c : cases) {
        const FolderLayout::DocumentPlace place = FolderLayout::placeOfChildren(root, c.parent, context);
        EXPECT_EQ(place.folder, c.folder) << c.folder.toStdString();
        EXPECT_EQ(place.alwaysAddFragment, c.fragment) << c.folder.toStdString();
    }

    // Settles the document already in the binder first, so that the empty result of the later pass
    // speaks only of the new one.
    FolderLayout::normalizeFolderLayout(context);
    BinderItem made = documentItem("Untitled", QString());
    // Builds the name from the place, the stem and the fragment, giving "Draft/Act-
    // 1-2/Part/Untitled-" and four digits. The pass must arrive at the same path by itself.
    const QString path = FolderLayout::placeOfChildren(root, part.id, context).folder + "/Untitled-"
                         + made.id.toString(QUuid::WithoutBraces).left(4).toLower() + ".md";
    made.fileName = path;
    put(path, "");
    // The file is written before the document joins the binder, so the pass finds it present and
    // has only its name to judge.
    root.update(part.id, [&](BinderItem &node) { node.children.append(made); });
    EXPECT_TRUE(FolderLayout::normalizeFolderLayout(context).isEmpty());
    EXPECT_EQ(root.find(made.id)->fileName, path);
}

TEST_F(FolderLayoutTest, MoveToResearchRelinksBoardsLinksAndFilters)
{
    BinderItem note = documentItem("Field Notes (1)", "Draft/field notes.md");
    // "xxxx" can never be a fragment, as x is no hex digit. The linking document is therefore
    // renamed in the same pass that rewrites its text.
    BinderItem linking = documentItem("Chapter", "Draft/Chapter-xxxx.md");
    put("Draft/field notes.md", "notes");
    // The same target is written twice, once percent-encoded and once plain. Each link must come
    // back in its own form: the encoded one gets "%20", "%28" and "%29", the other keeps its
    // spaces and brackets.
    put("Draft/Chapter-xxxx.md", "See [notes](Draft/field%20notes.md) and [again](Draft/field notes.md).");
    luaFilters = {"Draft/field notes.md", "filters/other.lua"};
    root.children = {folderItem("Manuscript", {linking}), folderItem("Research", {note})};

    const auto moves = FolderLayout::normalizeFolderLayout(context);
    EXPECT_EQ(root.find(note.id)->fileName, QString("Research/Field Notes (1).md")); // no fragment in Research
    ASSERT_EQ(boardRelinks.size(), 1);
    // The boards are told once for the whole pass, with all the pairs together. The list also
    // holds the chapter's own move, so it is searched for this pair and not compared whole.
    EXPECT_TRUE(boardRelinks[0].contains(MovedPair("Draft/field notes.md", "Research/Field Notes (1).md")));
    const QString chapter = at(*root.find(linking.id)->fileName);
    EXPECT_EQ(readFile(chapter), "See [notes](Research/Field%20Notes%20%281%29.md) and "
                                 "[again](Research/Field Notes (1).md).");
    // Only the entry that names a moved file changes. The other filter and the order of the list
    // stay as they were.
    EXPECT_EQ(luaFilters, (QStringList{"Research/Field Notes (1).md", "filters/other.lua"}));
}

TEST_F(FolderLayoutTest, DocumentsSentWithoutTheirFilesKeepTheirNamesAndNoOneTakesThem)
{
    // A part whose folder never arrived, and a present document whose
    // title would give it the name one of the missing documents has.
    BinderItem missing = documentItem("Arrival", "Draft/Part/Chapter.md");
    BinderItem other = documentItem("Elsewhere", "Draft/Part/Elsewhere.md");
    // Both rounds work in one project folder. The first moves its file away, so the second starts
    // from another name and a new document, while the two missing documents are the same in both.
    for (const bool scanned : {false, true}) {
        SCOPED_TRACE(scanned ? "with a walk" : "without a walk");
        withScan = scanned;
        const QString kept = scanned ? QStringLiteral("Draft/kept2.md") : QStringLiteral("Draft/kept.md");
        const BinderItem present = documentItem("Chapter", kept);
        put(kept, "here");
        root.children = {folderItem("Manuscript", {folderItem("Part", {missing, other})}), present};
        normalize();
        EXPECT_EQ(fileNameOf(missing.id), QStringLiteral("Draft/Part/Chapter.md"));
        EXPECT_EQ(fileNameOf(other.id), QStringLiteral("Draft/Part/Elsewhere.md"));
        // The pass must not make the folder for documents it has no files for: nothing in it would
        // have a text.
        EXPECT_FALSE(QFileInfo::exists(at("Draft/Part")));
        EXPECT_NE(fileNameOf(present.id), QStringLiteral("Draft/Part/Chapter.md"));
        EXPECT_EQ(readFile(at(fileNameOf(present.id))), "here");
    }
}

// The look a large binder's write takes on a worker answers whether the
// pass would do anything: it agrees with the pass that follows.
TEST_F(FolderLayoutTest, TheLookAheadTellsWhetherThePassHasAnythingToDo)
{
    const BinderItem chapter = documentItem("Chapter", "Draft/Part/old.md");
    // The name the pass would choose, worked out by hand, so that the first case starts with its
    // file already in place.
    const QString placed = "Draft/Part/Chapter-" + chapter.id.toString(QUuid::WithoutBraces).left(4).toLower() + ".md";
    // A missing file alone gives the pass nothing to do, whether its folder is there or not. It
    // becomes work when the text is open, since that text can be written at the new place.
    const struct {
        const char *name;
        QString fileName;
        QStringList files;
        bool openText;
        bool wanted;
    } cases[] = {
        {"in place", placed, {placed}, false, false},
        {"under another name", "Draft/Part/old.md", {"Draft/Part/old.md"}, false, true},
        {"sent without its folder", "Draft/Part/old.md", {}, false, false},
        {"missing from its folder", "Draft/Part/old.md", {"Draft/Part/other.txt"}, false, false},
        {"missing, its text open", "Draft/Part/old.md", {"Draft/Part/other.txt"}, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(at("Draft")).removeRecursively());
        for (const QString &file : c.files)
            put(file, "text");
        BinderItem item = chapter;
        item.fileName = c.fileName;
        root.children = {folderItem("Manuscript", {folderItem("Part", {item})})};
        IdSet openTexts;
        if (c.openText)
            openTexts.insert(item.id);
        // The walk is made after the case's files are written, because it can only answer for what
        // was on disk when it looked.
        ProjectFolderScan scan(project, {QStringLiteral("Draft"), QStringLiteral("Content")});
        // The same question is asked twice, first with no walk and then with one, and both answers
        // must match the case.
        for (ProjectFolderScan *walk : {static_cast<ProjectFolderScan *>(nullptr), &scan}) {
            context.scan = walk;
            EXPECT_EQ(FolderLayout::layoutWanted(context, openTexts), c.wanted);
        }
        // The walk lives only for this round of the loop. The context outlives it and would
        // otherwise keep a pointer to a destroyed object.
        context.scan = nullptr;
        // Nothing was moved or made by looking.
        EXPECT_EQ(fileNameOf(item.id), c.fileName);
        EXPECT_EQ(QFileInfo::exists(at("Draft/Part")), !c.files.isEmpty());
        // The open text exists here only as an identifier handed to the look, and no document is
        // opened in the store. The real pass would find no text to write, so that case is not
        // compared with it.
        if (!c.openText) {
            EXPECT_EQ(!FolderLayout::normalizeFolderLayout(context).isEmpty(), c.wanted);
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

// Content holds only files the system leaves behind, so it counts as empty and goes. Templates
// stays for its document and Trash for a file that could be the writer's.
TEST_F(FolderLayoutTest, StandardFoldersGoWhenNothingLivesInThem)
{
    put("Content/.DS_Store", "");
    put("Content/.localized", "");
    put("Templates/Letter.md", "kept: a binder document lives here");
    put("Trash/notes.txt", "kept: not an ignorable file");
    BinderItem letter = documentItem("Letter", "Templates/Letter.md");
    root.children = {folderItem("Templates", {letter})};
    EXPECT_TRUE(FolderLayout::normalizeFolderLayout(context).isEmpty());
    EXPECT_FALSE(QDir(at("Content")).exists());
    EXPECT_TRUE(QFile::exists(at("Templates/Letter.md")));
    EXPECT_TRUE(QFile::exists(at("Trash/notes.txt")));
    // Removing a folder is not a move, so the boards hear nothing.
    EXPECT_TRUE(boardRelinks.isEmpty());
}

// A name is tried in steps: the plain stem if it is allowed, then the stem with four digits, then
// with all 32. Names held by binder items and files on disk both count as taken.
TEST_F(FolderLayoutTest, UniqueFileNamesAvoidOtherItemsAndFiles)
{
    const QUuid first("{ABCD1234-0000-4000-8000-000000000001}");
    // Begins with the same four digits as the first identifier, which is what makes the short
    // fragments clash below.
    const QUuid second("{ABCD5678-0000-4000-8000-000000000002}");
    EXPECT_EQ(FolderLayout::uniqueFileName("a/b: c", first, "", false, context), "a-b- c.md");
    root.children = {documentItem("Title", "Draft/Title-abcd.md", first)};
    // The same title: the fragment is taken by the first item, so the full identifier follows.
    EXPECT_EQ(FolderLayout::uniqueFileName("Title", second, "md", true, context),
              "Title-abcd5678000040008000000000000002.md");
    put("Draft/Fresh.md", "a file");
    // No binder item has this name, only a file in Draft. The plain stem is refused for it, and
    // "Fresh-abcd.md" is free, so the short fragment is enough.
    EXPECT_EQ(FolderLayout::uniqueFileName("Fresh", second, "md", false, context), "Fresh-abcd.md");
}

// A large binder's write plans the pass on a worker, over a copy of the
// binder, and takes only the plan's steps on the window's thread. Two
// projects alike go through the same edits, one laid out by the whole pass
// and one by the plan: after each edit they hold the same binder, the same
// files with the same texts, and told the same to the boards, the filters
// and the writer.
TEST_F(FolderLayoutTest, ThePlannedStepsEndWhereTheWholePassEnds)
{
    // The context points at the root and the filters of the same object, and its callbacks hold a
    // reference to it. A Project must therefore stay where it was made.
    struct Project {
        QTemporaryDir dir;
        QString folder;
        BinderItem root;
        LayoutContext context;
        QStringList errors;
        QList<QList<MovedPair>> relinks;
        QStringList filters{"Draft/s.md"};
        QList<MovedDocument> moves;
    };
    // Both projects are filled from these same items, so they share identifiers and with them the
    // fragments. Otherwise no file name could be compared between the two.
    const BinderItem chapter = documentItem("Chapter", "Draft/c.md");
    const BinderItem scene = documentItem("Scene", "Draft/s.md");
    const BinderItem notes = documentItem("Notes", "Draft/n.md");
    const BinderItem manuscript = folderItem("Manuscript", {chapter, scene, notes});
    const BinderItem research = folderItem("Research");
    const BinderItem trash = folderItem("Trash");
    // A failed assertion in here leaves only this lambda and not the test, which would go on with
    // a half-made project.
    const auto make = [&](Project &p) {
        ASSERT_TRUE(p.dir.isValid());
        p.folder = p.dir.filePath("Book.velto");
        ASSERT_TRUE(writeFile(p.folder + "/Draft/c.md", "chapter"));
        ASSERT_TRUE(writeFile(p.folder + "/Draft/s.md", "scene"));
        ASSERT_TRUE(writeFile(p.folder + "/Draft/n.md", "See [c](Draft/c.md) and [s](Draft/s.md)."));
        p.root = folderItem("ROOT", {manuscript, research, trash});
        p.context.projectFolder = p.folder;
        p.context.root = &p.root;
        p.context.cloud = &cloud;
        p.context.luaFilterPaths = &p.filters;
        p.context.presentError = [&p](const QString &message) { p.errors << message; };
        p.context.relinkBoardItems = [&p](const QList<MovedPair> &pairs) { p.relinks << pairs; };
    };
    Project whole;
    Project planned;
    make(whole);
    make(planned);
    const QStringList folders{QStringLiteral("Draft"), QStringLiteral("Content")};
    // The walk is made afresh for each pass, as the last edit's moves have changed the folder, and
    // the pointer is cleared before the walk is destroyed.
    const auto layOutWhole = [&] {
        ProjectFolderScan scan(whole.folder, folders);
        whole.context.scan = &scan;
        whole.moves = FolderLayout::normalizeFolderLayout(whole.context);
        whole.context.scan = nullptr;
    };
    // As the write does it: the plan over a copy with a walk of its own,
    // the steps with the walk the write makes.
    const auto layOutPlanned = [&](bool expectSteps) {
        // The plan sees copies of the binder and the filters, so whatever it did to them could not
        // reach the project before the steps are applied.
        BinderItem copy = planned.root;
        QStringList filters = planned.filters;
        LayoutContext look = planned.context;
        look.root = &copy;
        look.luaFilterPaths = &filters;
        ProjectFolderScan lookScan(planned.folder, folders);
        look.scan = &lookScan;
        const LayoutPlan plan = FolderLayout::planFolderLayout(look, IdSet{});
        EXPECT_TRUE(plan.complete);
        // The number of steps is not compared, only whether there are some. A plan that found work
        // in a settled project would fail here.
        EXPECT_EQ(!plan.steps.empty(), expectSteps);
        EXPECT_EQ(copy, planned.root); // looking moved nothing
        // A second walk, separate from the one the plan used. The steps are checked against the
        // folder as it is when they are applied.
        ProjectFolderScan scan(planned.folder, folders);
        planned.context.scan = &scan;
        planned.moves = FolderLayout::applyFolderLayout(plan, planned.context);
        planned.context.scan = nullptr;
    };
    // Maps each relative path to its bytes, so projects in different temporary folders can be
    // compared. Hidden files are included, so a stray one left by either way of working shows up
    // as a difference.
    const auto files = [](const QString &folder) {
        QMap<QString, QByteArray> found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.insert(QDir(folder).relativeFilePath(path), readFile(path));
        }
        return found;
    };
    const auto moveTo = [](BinderItem &root, const QUuid &id, const QUuid &parent, qsizetype index) {
        std::optional<BinderItem> item = root.remove(id);
        ASSERT_TRUE(item);
        root.update(parent, [&](BinderItem &folder) {
            // The index is held to the length of the list, so inserting past the end appends.
            // Undoing the move to the Trash uses index 1, which puts the scene back between the
            // chapter and the notes.
            folder.children.insert(std::min(index, folder.children.size()), *item);
        });
    };
    const auto retitle = [](BinderItem &root, const QUuid &id, const QString &title) {
        root.update(id, [&](BinderItem &item) { item.title = title; });
    };
    // The edits build on each other: each starts from the state the one before left, and those
    // called undone need their partner just before them. Changing the order changes what they
    // test.
    const struct {
        const char *name;
        std::function<void(BinderItem &)> edit;
        bool moves;
    } edits[] = {
        {"laid out the first time", [](BinderItem &) {}, true},
        {"laid out already", [](BinderItem &) {}, false},
        {"a document renamed", [&](BinderItem &root) { retitle(root, chapter.id, "Chapter: Two"); }, true},
        {"its rename undone", [&](BinderItem &root) { retitle(root, chapter.id, "Chapter"); }, true},
        {"a document moved to the Trash", [&](BinderItem &root) { moveTo(root, scene.id, trash.id, 0); }, true},
        {"its move undone", [&](BinderItem &root) { moveTo(root, scene.id, manuscript.id, 1); }, true},
        {"two documents trade titles",
         [&](BinderItem &root) {
             // Only the titles change hands. Each document keeps its identifier, so its file takes
             // the other's stem with its own fragment.
             retitle(root, chapter.id, "Scene");
             retitle(root, scene.id, "Chapter");
         },
         true},
        {"a document moved to Research", [&](BinderItem &root) { moveTo(root, notes.id, research.id, 0); }, true},
    };
    // Both binders are edited before either is laid out, so the two ways start from equal states
    // in each round.
    for (const auto &e : edits) {
        SCOPED_TRACE(e.name);
        e.edit(whole.root);
        e.edit(planned.root);
        layOutWhole();
        layOutPlanned(e.moves);
        EXPECT_EQ(!whole.moves.isEmpty(), e.moves);
        // Equal lists mean the same moves in the same order, not merely the same end state.
        EXPECT_EQ(planned.moves, whole.moves);
        // The two top items are made separately, so what they hold is compared and not the items
        // themselves.
        EXPECT_EQ(planned.root.children, whole.root.children);
        EXPECT_EQ(files(planned.folder), files(whole.folder));
        // These lists grow over all the edits, so a call too many, or pairs split over two calls,
        // would also be seen.
        EXPECT_EQ(planned.relinks, whole.relinks);
        EXPECT_EQ(planned.filters, whole.filters);
        EXPECT_EQ(planned.errors, whole.errors);
    }
    // The links followed the documents all the way.
    EXPECT_TRUE(readFile(whole.folder + '/' + *whole.root.find(notes.id)->fileName).contains("Scene-"));
}

// Undoing a pass needs the very list it returned. The file, the name in the binder and the path of
// the open editor all go back, or a later save would write to the place given up.
TEST_F(FolderLayoutTest, RollBackPutsFilesAndNamesBack)
{
    BinderItem doc = documentItem("Renamed", "Draft/old.md");
    put("Draft/old.md", "text");
    root.children = {doc};
    BinderTextDocument *open = store->openDocument(doc.id, at("Draft/old.md"));
    const auto moves = FolderLayout::normalizeFolderLayout(context);
    ASSERT_EQ(moves.size(), 1);
    FolderLayout::rollBackMoves(moves, context);
    EXPECT_EQ(root.find(doc.id)->fileName, QString("Draft/old.md"));
    EXPECT_EQ(readFile(at("Draft/old.md")), "text");
    EXPECT_FALSE(QFile::exists(at(moves[0].to)));
    EXPECT_EQ(open->filePath(), at("Draft/old.md"));
}

// The document with the link stays put in Research while the one it names moves, so any change to
// its bytes comes from the rewriting alone.
TEST_F(FolderLayoutTest, LinkRewriteKeepsEachFilesOwnEncodingOrLeavesItAndSaysSo)
{
    BinderItem notes = documentItem("Notes", "Draft/old notes.md");
    BinderItem latin = documentItem("Cafe", "Research/Cafe.md");
    put("Draft/old notes.md", "notes");
    // A Latin-1 file: "é" is the single byte E9.
    put("Research/Cafe.md", "Caf\xe9 au lait, see Draft/old notes.md\n");
    root.children = {folderItem("Manuscript", {notes}), folderItem("Research", {latin})};
    FolderLayout::normalizeFolderLayout(context);
    const QString moved = fileNameOf(notes.id);
    ASSERT_NE(moved, QString("Draft/old notes.md"));
    // Compared byte for byte: had the file been turned into UTF-8, the single byte E9 would have
    // become C3 A9.
    EXPECT_EQ(readFile(at("Research/Cafe.md")), "Caf\xe9 au lait, see " + moved.toLatin1() + "\n");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();

    // A new path that Latin-1 cannot hold (a folder titled with a dash)
    // leaves the file as it was, and says so.
    notes.fileName = moved;
    root.children = {folderItem("Manuscript", {folderItem("Chapter \u2014 One", {notes})}),
                     folderItem("Research", {latin})};
    FolderLayout::normalizeFolderLayout(context);
    // The move itself still happens. Only the rewriting of the linking file is given up, because
    // the dash in the new path, U+2014, has no Latin-1 byte.
    ASSERT_TRUE(fileNameOf(notes.id).contains(QChar(0x2014))) << fileNameOf(notes.id).toStdString();
    // The text still names the path from the first pass, which is now out of date. That is
    // preferred to a damaged file, and the error below names the file so the writer can mend the
    // link.
    EXPECT_EQ(readFile(at("Research/Cafe.md")), "Caf\xe9 au lait, see " + moved.toLatin1() + "\n");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join(' ').contains("Cafe.md")) << errors.join(' ').toStdString();
}

TEST_F(FolderLayoutTest, FoldersNestedDeeperThanTheFileSystemHoldsKeepTheirDocumentsInTheDeepestThatFits)
{
    // A chain of folders far deeper than a path may be long, each holding a
    // document, and a folder whose title is longer than a folder name may
    // be: every document is placed, none is refused, nothing leaves Draft.
    withScan = true;
    constexpr int levels = 600; // nearly 6,000 bytes of folder names
    std::vector<BinderItem> chain;
    QList<QUuid> documents;
    for (int level = 0; level < levels; ++level) {
        BinderItem document = documentItem(QStringLiteral("Text %1").arg(level), QStringLiteral("Draft/t%1.md").arg(level));
        // Each file holds its own level as text, so a file that ended up under another document's
        // name would be noticed.
        put(*document.fileName, QByteArray::number(level));
        documents.append(document.id);
        chain.push_back(folderItem(QStringLiteral("Level %1").arg(level), {document}));
    }
    // Runs from the deepest folder up because append stores a copy. Going down from the top,
    // folder 0 would receive folder 1 before that had its own child, and the chain would end
    // there.
    for (int level = levels - 1; level > 0; --level)
        chain[size_t(level - 1)].children.append(chain[size_t(level)]);
    BinderItem longName = documentItem("Long", "Draft/long.md");
    put("Draft/long.md", "long");
    // The folder with 300 characters cannot be made on common file systems, so its document is
    // expected one level up, in Draft itself.
    root.children = {folderItem("Manuscript", {chain.front(), folderItem(QString(300, u'x'), {longName})})};

    normalize();
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).toStdString();
    QString deepest;
    for (int level = 0; level < levels; ++level) {
        const QString name = fileNameOf(documents[level]);
        ASSERT_TRUE(name.startsWith(QStringLiteral("Draft/Level 0/"))) << level;
        // The limit counts encoded bytes of the full path, not characters, and includes the
        // closing zero byte, so the length must stay below it.
        EXPECT_LT(QFile::encodeName(at(name)).size(), PATH_MAX) << level;
        EXPECT_EQ(readFile(at(name)), QByteArray::number(level)) << level;
        // After the loop this is the folder of the last document, at level 599.
        deepest = QFileInfo(name).path();
    }
    // The last documents share the deepest folder that fits.
    EXPECT_EQ(QFileInfo(fileNameOf(documents[levels - 2])).path(), deepest);
    EXPECT_EQ(QFileInfo(fileNameOf(longName.id)).path(), QStringLiteral("Draft"));
    EXPECT_EQ(readFile(at(fileNameOf(longName.id))), QByteArray("long"));

    // Nothing moves on the next pass.
    EXPECT_TRUE(normalize().isEmpty());
}

TEST_F(FolderLayoutTest, RewriteMovedPaths)
{
    // No match gives nullopt and not an equal string, so a caller can tell that the file needs no
    // writing.
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("no links", {{"a.md", "b.md"}}), std::nullopt);
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("a.md and a.md", {{"a.md", "b.md"}}), QString("b.md and b.md"));
    // All at once: a file moved to where another moved away from keeps its
    // links apart from the other's, in whichever order the moves came.
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("[A](a.md) [B](b.md)", {{"a.md", "b.md"}, {"b.md", "c.md"}}),
              QString("[A](b.md) [B](c.md)"));
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("[A](a.md) [B](b.md)", {{"b.md", "c.md"}, {"a.md", "b.md"}}),
              QString("[A](b.md) [B](c.md)"));
    // The longest old path that starts at a place wins, whatever the order.
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("Draft/a.md.bak, Draft/a.md",
                                              {{"Draft/a.md", "Draft/x.md"}, {"Draft/a.md.bak", "Draft/y.bak"}}),
              QString("Draft/y.bak, Draft/x.md"));
    // The longer path "Draft/ab" fails when the text ends after "Draft/a". The search must then
    // fall back to the shorter path it passed on the way.
    EXPECT_EQ(FolderLayout::rewriteMovedPaths("see Draft/a", {{"Draft/ab", "x"}, {"Draft/a", "y"}, {"", "z"}}),
              QString("see y"));
    // The face lies outside the basic plane and takes two UTF-16 units in a QString. The match
    // must take both and leave the accented letter before it alone.
    EXPECT_EQ(FolderLayout::rewriteMovedPaths(QStringLiteral("Caf\u00e9 \U0001F600.md"), {{QStringLiteral("\U0001F600.md"), "b.md"}}),
              QStringLiteral("Caf\u00e9 b.md"));
}

// With a thousand paths alike up to the number, a match has to be decided by the characters after
// the shared start, and the rewriter is built once and used for several texts.
TEST_F(FolderLayoutTest, ManyMovedPathsSharingTheirStartAreEachFoundWhereTheyStand)
{
    QList<MovedPair> pairs;
    for (int n = 0; n < 1000; ++n)
        pairs.append({QStringLiteral("Draft/Chapter/Scene %1.md").arg(n), QStringLiteral("Draft/Scene %1 x.md").arg(n)});
    const MovedPathRewriter rewriter(pairs);
    // The pairs run from 0 to 999. "Scene 99" must not be taken for the start of "Scene 999", and
    // "Scene 1000" has no pair, so it stays as written.
    EXPECT_EQ(rewriter.rewrite(u"Draft/Chapter/Scene 99.md, Draft/Chapter/Scene 999.md, Draft/Chapter/Scene 1000.md"),
              QString("Draft/Scene 99 x.md, Draft/Scene 999 x.md, Draft/Chapter/Scene 1000.md"));
    // The text stops inside the start that all the paths share, so no path is complete and nothing
    // is replaced.
    EXPECT_EQ(rewriter.rewrite(u"Draft/Chapter/Scene"), std::nullopt);
    EXPECT_EQ(MovedPathRewriter({}).rewrite(u"anything"), std::nullopt);
}

} // namespace
