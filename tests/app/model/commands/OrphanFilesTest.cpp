/*
 * Files in the project folder that no binder document refers to are moved into .velto-trash, and
 * these tests check on real files which ones go and which stay. A test writes files, opens a
 * binder that names some of them and calls pruneOrphanFiles, whose result is the number of files
 * moved. The Options passed along can hold files back: a cloud probe, protected paths, an earlier
 * folder walk, a question to the user or a check for copies held elsewhere. The last test drives
 * cleanUpUnusedFiles instead, which runs a callback that may change the binder before unused files
 * are picked, and reports through the model's transient notice.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/cloud/CloudFileProbe.h"
#include "app/model/commands/OrphanFiles.h"
#include "app/model/storage/ProjectFolderScan.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QSet>

#include <unistd.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Stands in for the cloud service with a fixed set of names. It compares the bare file name, so an
// entry matches in whatever folder the file lies, and a request to download does nothing.
class PlaceholderProbe final : public CloudFileProbe {
public:
    QSet<QString> placeholders;
    bool isPlaceholder(const QString &path) const override { return placeholders.contains(QFileInfo(path).fileName()); }
    bool isCloudItem(const QString &) const override { return false; }
    void startDownloading(const QString &) override {}
};

class OrphanFilesTest : public ProjectFixture {
protected:
    // Gives the binder one document whose file exists. That document matters beyond the file it
    // protects, because a binder without documents makes the pass move nothing at all. The item
    // carries only the bare name, while the file lies in Draft.
    void openWithChapter()
    {
        writeFile(QStringLiteral("Draft/Chapter-1a2b.md"), "kept");
        open({document(QStringLiteral("Chapter"), QStringLiteral("Chapter-1a2b.md"))});
    }
    // A moved file keeps its path relative to the project folder, so Draft/Part/NOTES is looked
    // for under the same folders inside the trash.
    bool inTrash(const QString &relative) const
    {
        return QFileInfo::exists(projectFolder + QStringLiteral("/.velto-trash/") + relative);
    }
};

} // namespace

TEST_F(OrphanFilesTest, UnusedFilesMoveIntoTheTrashWithNumberedNames)
{
    openWithChapter();
    writeFile(QStringLiteral("Draft/Old chapter.md"), "one");
    writeFile(QStringLiteral("Draft/Part/NOTES"), "plain");
    writeFile(QStringLiteral("Draft/.DS_Store"), "junk");
    writeFile(QStringLiteral("Research/scan.pdf"), "pdf");
    // Four files are unreferenced but only two are counted: .DS_Store is left alone, and default
    // options don't reach into Research.
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, {}), 2);
    EXPECT_TRUE(inTrash(QStringLiteral("Draft/Old chapter.md")));
    EXPECT_TRUE(inTrash(QStringLiteral("Draft/Part/NOTES")));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Part"))); // emptied folder removed
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/.DS_Store")));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Chapter-1a2b.md")));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/scan.pdf"))); // automatic run

    // The trash already holds these names from the round before, so the move has to pick a free
    // one instead of overwriting. The number goes before the extension, as in "Old chapter-2.md",
    // or at the end of a name without one, as in "NOTES-2".
    for (int round = 2; round <= 3; ++round) {
        writeFile(QStringLiteral("Draft/Old chapter.md"), "again");
        writeFile(QStringLiteral("Draft/Part/NOTES"), "again");
        EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, {}), 2);
        EXPECT_TRUE(inTrash(QStringLiteral("Draft/Old chapter-%1.md").arg(round)));
        EXPECT_TRUE(inTrash(QStringLiteral("Draft/Part/NOTES-%1").arg(round)));
    }
}

TEST_F(OrphanFilesTest, ReferencedThroughLinksPlaceholdersAndEmptyBindersStay)
{
    // A binder without documents never empties the folders.
    writeFile(QStringLiteral("Draft/Loose.md"), "x");
    // Loose.md is unreferenced here, yet it must stay, since the binder holds only a folder.
    open({folder(QStringLiteral("Empty"))});
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, {}), 0);

    // A file named through a "." component or a linked folder counts as referenced.
    writeFile(QStringLiteral("Content/Real/Scene.md"), "scene");
    // The same scene can now be reached by two paths. The binder uses the linked one, so comparing
    // path strings alone would take Content/Real/Scene.md for unused.
    ASSERT_TRUE(QFile::link(projectFolder + QStringLiteral("/Content/Real"), projectFolder + QStringLiteral("/Content/Linked")));
    open({document(QStringLiteral("Loose"), QStringLiteral("Draft/./Loose.md")),
          document(QStringLiteral("Scene"), QStringLiteral("Content/Linked/Scene.md"))});
    // No item names this file, so only the probe's answer keeps it in place.
    writeFile(QStringLiteral("Draft/Cloud.md"), "");
    PlaceholderProbe probe;
    probe.placeholders = {QStringLiteral("Cloud.md")};
    OrphanFiles::Options options;
    options.probe = &probe;
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 0);
}

TEST_F(OrphanFilesTest, AWalkMadeBeforeAFileChangedAsksAgainAboutIt)
{
    // The scene is named only through a link inside the project, so its
    // identity comes from the file system, not from the walk.
    writeFile(QStringLiteral("Draft/Scene.md"), "scene");
    writeFile(QStringLiteral("Draft/Loose.md"), "unused");
    QDir().mkpath(projectFolder + QStringLiteral("/Content"));
    ASSERT_TRUE(QFile::link(projectFolder + QStringLiteral("/Draft/Scene.md"),
                            projectFolder + QStringLiteral("/Content/Alias.md")));
    // A file named directly, and a second name of it (a hard link).
    writeFile(QStringLiteral("Draft/Named.md"), "named");
    // The system call returns 0 on success. The encoded names are temporaries that live until the
    // whole expression ends, so their pointers stay valid during the call.
    ASSERT_EQ(::link(QFile::encodeName(projectFolder + QStringLiteral("/Draft/Named.md")).constData(),
                     QFile::encodeName(projectFolder + QStringLiteral("/Draft/Second name.md")).constData()),
              0);
    open({document(QStringLiteral("Scene"), QStringLiteral("Content/Alias.md")),
          document(QStringLiteral("Named"), QStringLiteral("Draft/Named.md"))});

    // The walk has to happen before the rewrite below, so that it holds knowledge of Scene.md that
    // is out of date by the time the pass uses it.
    ProjectFolderScan scan(projectFolder, {QStringLiteral("Draft"), QStringLiteral("Content")});
    // A pass rewrites the scene after the walk: a new file at the same path.
    ASSERT_TRUE(AtomicFile::write(projectFolder + QStringLiteral("/Draft/Scene.md"), "rewritten"));
    // Tells the walk that what it recorded for this path no longer holds. Alias.md now leads to
    // the new file, which would not match the identity of the old one, and the scene could be
    // taken for unused.
    scan.forgetPath(projectFolder + QStringLiteral("/Draft/Scene.md"));

    OrphanFiles::Options options;
    options.scan = &scan;
    // Only Loose.md goes. "Second name.md" is the same file on disk as the referenced Named.md, so
    // it counts as referenced too.
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 1);
    EXPECT_EQ(readFile(QStringLiteral("Draft/Scene.md")), "rewritten");
    EXPECT_EQ(readFile(QStringLiteral("Draft/Second name.md")), "named");
    EXPECT_TRUE(inTrash(QStringLiteral("Draft/Loose.md")));
}

TEST_F(OrphanFilesTest, AFolderThatKeptItsDocumentsFileKeepsIt)
{
    // A document turned into a folder keeps its file for the way back.
    writeFile(QStringLiteral("Draft/Chapter-1a2b.md"), "kept");
    writeFile(QStringLiteral("Draft/Loose.md"), "unused");
    BinderItem chapter = folder(QStringLiteral("Chapter"), {document(QStringLiteral("Scene"), QStringLiteral("Scene.md"))});
    // The file name on a folder item is the only thing that refers to the kept file, so the pass
    // must read it on folders as well as on documents.
    chapter.fileName = QStringLiteral("Chapter-1a2b.md");
    writeFile(QStringLiteral("Draft/Scene.md"), "scene");
    open({chapter});
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, {}), 1);
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Chapter-1a2b.md")));
    EXPECT_TRUE(inTrash(QStringLiteral("Draft/Loose.md")));
}

TEST_F(OrphanFilesTest, AutomaticPassSparesUnsavedMovesAndAsksBeforeManyFiles)
{
    openWithChapter();
    writeFile(QStringLiteral("Draft/Renamed-1a2b.md"), "moved by a manifest write not yet saved");
    OrphanFiles::Options unsettled;
    // While a manifest write is still open, the binder and the names on disk may disagree, so the
    // pass moves nothing.
    unsettled.manifestWriteSettled = false;
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, unsettled), 0);
    OrphanFiles::Options protectedMove;
    // Protection works by path relative to the project folder. The binder still names
    // Chapter-1a2b.md, so without this entry the renamed file would count as unused.
    protectedMove.protectedPaths = {QStringLiteral("Draft/Renamed-1a2b.md")};
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, protectedMove), 0);
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Renamed-1a2b.md")));

    // Together with Renamed-1a2b.md, which is no longer protected below, this makes one file more
    // than the threshold.
    for (int i = 0; i < OrphanFiles::confirmationThreshold; ++i)
        writeFile(QStringLiteral("Draft/extra %1.md").arg(i), "x");
    int asked = 0;
    OrphanFiles::Options declined;
    declined.confirmMany = [&asked](int count) {
        asked = count;
        return false;
    };
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, declined), 0);
    // The question carries the full number of files that would move, not just those beyond the
    // threshold.
    EXPECT_EQ(asked, OrphanFiles::confirmationThreshold + 1);
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, {}), 0); // nobody to ask: nothing moves
    OrphanFiles::Options agreed;
    agreed.confirmMany = [](int) { return true; };
    // The same count again shows that the refused runs left every one of those files in place.
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, agreed), OrphanFiles::confirmationThreshold + 1);
}

TEST_F(OrphanFilesTest, AFileHeldElsewhereStaysAndOnlyUnusedFilesAreAsked)
{
    // A synced copy's server holds a document whose binder has not arrived.
    openWithChapter();
    writeFile(QStringLiteral("Draft/Held-3c4d.md"), "on the server");
    writeFile(QStringLiteral("Draft/Loose.md"), "unused");
    QStringList asked;
    OrphanFiles::Options options;
    // The callback gets paths relative to the project folder and answers true for a file that must
    // stay. It records what it was asked, so the test can show that the referenced chapter was not
    // among the questions.
    options.heldElsewhere = [&asked](const QString &relative) {
        asked.append(relative);
        return relative == QStringLiteral("Draft/Held-3c4d.md");
    };
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 1);
    EXPECT_EQ(readFile(QStringLiteral("Draft/Held-3c4d.md")), "on the server");
    EXPECT_TRUE(inTrash(QStringLiteral("Draft/Loose.md")));
    EXPECT_EQ(readFile(QStringLiteral("Draft/Chapter-1a2b.md")), "kept");
    // Sorted because the order in which files are asked about is not part of what is checked.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Draft/Held-3c4d.md"), QStringLiteral("Draft/Loose.md")}));
}

TEST_F(OrphanFilesTest, CommandReconcilesResearchFirstAndTellsTheOutcome)
{
    // A model that has opened no project must answer with a notice.
    ProjectModel empty;
    empty.setPreferences(&prefs);
    empty.setClock(&clock);
    OrphanFiles::cleanUpUnusedFiles(empty, {});
    ASSERT_TRUE(empty.transientNotice().has_value());
    EXPECT_EQ(empty.transientNotice()->text, QStringLiteral("Open a project first"));
    EXPECT_EQ(empty.transientNotice()->systemImage, QStringLiteral("folder"));

    openWithChapter();
    int manifestWrites = 0;
    model->services().writeManifest = [&manifestWrites] { ++manifestWrites; };
    OrphanFiles::cleanUpUnusedFiles(*model, {});
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("No unused files"));
    EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("checkmark.circle"));

    // Unlike the default pass above, the command also covers Research, so both files are
    // candidates until the callback runs.
    writeFile(QStringLiteral("Research/scan.pdf"), "pdf");
    writeFile(QStringLiteral("Research/notes.txt"), "txt");
    bool reconciled = false;
    // The callback adds scan.pdf to the binder. It has to run before unused files are picked, or
    // the notice would count two files instead of one.
    OrphanFiles::cleanUpUnusedFiles(*model, [&] {
        reconciled = true;
        BinderItem root = model->root();
        root.children.append(document(QStringLiteral("scan"), QStringLiteral("Research/scan.pdf")));
        model->setRoot(root);
        model->invalidateTreeIndex();
    });
    EXPECT_TRUE(reconciled);
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Moved 1 unused file to .velto-trash"));
    EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("trash"));
    EXPECT_TRUE(inTrash(QStringLiteral("Research/notes.txt")));
    // Two runs on this model give two manifest writes in total, although the first found nothing
    // to move.
    EXPECT_EQ(manifestWrites, 2);
    EXPECT_EQ(OrphanFiles::movedNotice(3), QStringLiteral("Moved 3 unused files to .velto-trash"));
}
