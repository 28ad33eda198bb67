#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/project/StoreDocuments.h"
#include "app/model/replace/ProjectReplace.h"
#include "app/model/replace/ReplaceUndo.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/watch/ProjectWatchSession.h"
#include "app/model/watch/ProjectWatchers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace velto;
using namespace velto::testing;

namespace {

class ProjectWatchersTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("Draft/chapter.md"));
        paper = resource(QStringLiteral("Paper"), QStringLiteral("Research/Papers/paper.pdf"));
        writeFile(QStringLiteral("Draft/chapter.md"), "Once.");
        writeFile(QStringLiteral("Research/Papers/paper.pdf"), "%PDF");
        writeFile(QStringLiteral("velto.json"), "{}");
        open({folder(QStringLiteral("Draft"), {chapter}), folder(QStringLiteral("Research"), {paper})});
        // The model watches its project itself, and walks Research once at
        // the opening: both would reconcile the changes these tests make
        // before the watchers under test see them. The walk is let finish,
        // the model's own watching stopped.
        ASSERT_TRUE(waitUntil([&] { return !ProjectWatchSession::of(*model).isWalkingResearch(); }, 20000));
        ProjectWatchSession::of(*model).stop();
        hooks.checkManifestForOutsideChange = [this] { ++manifestChecks; };
        hooks.reconcileResearch = [this] { ++reconciles; };
        hooks.scheduleBibliographyReload = [this] { ++bibliographyReloads; };
        hooks.queueServerResourcePush = [this](const QUuid &id) { pushes.append(id); };
        watchers = std::make_unique<ProjectWatchers>(*model, hooks);
        watchers->setLatencies(20, 60);
    }
    void TearDown() override
    {
        watchers.reset();
        ProjectFixture::TearDown();
    }
    FolderEvent event(const QString &relative, quint32 kinds) const
    {
        return FolderEvent{projectFolder + u'/' + relative, kinds};
    }

    BinderItem chapter;
    BinderItem paper;
    ProjectWatcherHooks hooks;
    std::unique_ptr<ProjectWatchers> watchers;
    int manifestChecks = 0;
    int reconciles = 0;
    int bibliographyReloads = 0;
    QList<QUuid> pushes;
};

} // namespace

TEST_F(ProjectWatchersTest, RealChangesReachTheirFollowUpsInBatches)
{
    QDir(projectFolder).mkpath(QStringLiteral("sub"));
    watchers->start();
    ASSERT_NE(watchers->folderWatcher(), nullptr);
    const quint64 tick = model->editTicker().tick();

    // A manifest in a subfolder counts as well; hidden names change nothing.
    writeFile(QStringLiteral("sub/velto.json"), "{}");
    writeFile(QStringLiteral(".hidden"), "x");
    ASSERT_TRUE(waitUntil([&] { return manifestChecks > 0; }));
    EXPECT_EQ(manifestChecks, 1);
    EXPECT_EQ(model->editTicker().tick(), tick);

    // A ".bib" file with no binder item still reloads the bibliography;
    // a changed document drops its word count; one tick per batch.
    ASSERT_TRUE(model->wordCount(chapter.id).has_value());
    ASSERT_TRUE(model->wordCountCache().contains(chapter.id));
    writeFile(QStringLiteral("Draft/chapter.md"), "Once upon.");
    writeFile(QStringLiteral("refs/library.BIB"), "@book{a,}");
    ASSERT_TRUE(waitUntil([&] { return bibliographyReloads > 0 && !model->wordCountCache().contains(chapter.id); }));
    EXPECT_GT(model->editTicker().tick(), tick);
    EXPECT_EQ(reconciles, 0);
}

// An open document keeps the file it was found at while typing goes on;
// once the folder reports a change (here its folder swapped for a link
// that leads out of the project) the file is judged anew and refused.
TEST_F(ProjectWatchersTest, AChangeInTheFolderHasTheOpenDocumentsFilesJudgedAnew)
{
    model->setDocumentText(QStringLiteral("Typed."), chapter.id);
    ASSERT_EQ(model->fileURL(chapter), projectFolder + QStringLiteral("/Draft/chapter.md"));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile secret(outside.filePath(QStringLiteral("chapter.md")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    ASSERT_TRUE(QDir(projectFolder).rename(QStringLiteral("Draft"), QStringLiteral("Draft-old")));
    ASSERT_TRUE(QFile::link(outside.path(), projectFolder + QStringLiteral("/Draft")));

    watchers->start();
    watchers->handleEvents({event(QStringLiteral("Draft"), FolderEvent::Removed | FolderEvent::IsDirectory),
                            event(QStringLiteral("Draft"), FolderEvent::Created)});
    EXPECT_TRUE(model->fileURL(chapter).isEmpty());
}

TEST_F(ProjectWatchersTest, ResearchBatchesReconcileOnceAfterTheBurst)
{
    // The file moves before the watching starts, so only the batches given
    // here report it.
    QDir(projectFolder).mkpath(QStringLiteral("Research/Elsewhere"));
    ASSERT_TRUE(QFile::rename(projectFolder + QStringLiteral("/Research/Papers/paper.pdf"),
                              projectFolder + QStringLiteral("/Research/Elsewhere/Paper.PDF")));
    watchers->start();
    // More batches while it waits push the reconciliation back, not twice.
    const QList<FolderEvent> moved{event(QStringLiteral("Research/Elsewhere/Paper.PDF"), FolderEvent::Created)};
    watchers->handleEvents(moved);
    EXPECT_TRUE(watchers->researchReconcilePending());
    watchers->handleEvents(moved);
    ASSERT_TRUE(waitUntil([&] { return reconciles > 0 && !watchers->researchReconcilePending(); }, 20000));
    spin(150);
    EXPECT_EQ(reconciles, 1);

    // Folder events under Research never reconcile.
    watchers->handleEvents({event(QStringLiteral("Research/paper.pdf"), FolderEvent::Created | FolderEvent::IsDirectory)});
    EXPECT_FALSE(watchers->researchReconcilePending());
}

TEST_F(ProjectWatchersTest, ARealMoveUnderResearchIsNoticedAndReconcilesOnce)
{
    watchers->start();
    ASSERT_NE(watchers->folderWatcher(), nullptr);
    // Into a folder made a moment before, so the file lands where no watch
    // is yet: the new folder's listing reports it.
    QDir(projectFolder).mkpath(QStringLiteral("Research/Elsewhere"));
    ASSERT_TRUE(QFile::rename(projectFolder + QStringLiteral("/Research/Papers/paper.pdf"),
                              projectFolder + QStringLiteral("/Research/Elsewhere/Paper.PDF")));
    ASSERT_TRUE(waitUntil([&] { return reconciles > 0; }, 20000));
    spin(300);
    EXPECT_EQ(reconciles, 1);
    EXPECT_FALSE(watchers->researchReconcilePending());
}

TEST_F(ProjectWatchersTest, ResourceUploadsAndLinkedLookups)
{
    watchers->start();
    watchers->handleEvents({event(QStringLiteral("Research/Papers/paper.pdf"), FolderEvent::Modified),
                            event(QStringLiteral("Research/loose.pdf"), FolderEvent::Created)});
    EXPECT_EQ(pushes, QList<QUuid>{paper.id});

    // A linked project also finds a resource by its relative name.
    bool linked = true;
    hooks.isServerLinked = [&] { return linked; };
    QStringList downloads;
    hooks.needsDownload = [](const QString &path) { return path.endsWith(QLatin1String(".icloud.pdf")); };
    hooks.startDownloading = [&](const QString &path) { downloads.append(path); };
    BinderItem ghost = resource(QStringLiteral("Ghost"), QStringLiteral("Research/ghost.icloud.pdf"));
    open({folder(QStringLiteral("Research"), {paper, ghost})});
    watchers = std::make_unique<ProjectWatchers>(*model, hooks);
    watchers->start();
    pushes.clear();
    watchers->handleEvents({event(QStringLiteral("Research/ghost.icloud.pdf"), FolderEvent::Created)});
    EXPECT_EQ(pushes, QList<QUuid>{ghost.id});
    EXPECT_EQ(downloads, QStringList{projectFolder + QStringLiteral("/Research/ghost.icloud.pdf")});
}

TEST_F(ProjectWatchersTest, ALateBatchOfAnEarlierOpeningDoesNothing)
{
    watchers->start();
    FolderWatcher *old = watchers->folderWatcher();
    ASSERT_NE(old, nullptr);
    watchers->debounceResearchReconcile();
    // The window opens another project: the old opening's batch, pending
    // reconciliation and events are silenced before anything is stopped.
    const QString other = temp.filePath(QStringLiteral("Other.velto"));
    QDir().mkpath(other);
    model->adoptProject(other, {});
    const quint64 tick = model->editTicker().tick();
    watchers->handleEvents({event(QStringLiteral("velto.json"), FolderEvent::Modified),
                            event(QStringLiteral("Draft/chapter.md"), FolderEvent::Modified)});
    ASSERT_TRUE(waitUntil([&] { return !watchers->researchReconcilePending(); }));
    EXPECT_EQ(manifestChecks, 0);
    EXPECT_EQ(reconciles, 0);
    EXPECT_EQ(model->editTicker().tick(), tick);

    // Reopening the same folder raises the generation too.
    model->adoptProject(projectFolder, {});
    watchers->handleEvents({event(QStringLiteral("velto.json"), FolderEvent::Modified)});
    EXPECT_EQ(manifestChecks, 0);
    watchers->start();
    watchers->handleEvents({event(QStringLiteral("velto.json"), FolderEvent::Modified)});
    EXPECT_EQ(manifestChecks, 1);
}

TEST_F(ProjectWatchersTest, AnOverflowRunsEveryFollowUp)
{
    watchers->start();
    ASSERT_TRUE(model->wordCount(chapter.id).has_value());
    watchers->handleEvents({FolderEvent{projectFolder, FolderEvent::Overflow | FolderEvent::IsDirectory}});
    EXPECT_EQ(manifestChecks, 1);
    EXPECT_EQ(bibliographyReloads, 1);
    EXPECT_FALSE(model->wordCountCache().contains(chapter.id));
    ASSERT_TRUE(waitUntil([&] { return reconciles == 1; }));
}

TEST_F(ProjectWatchersTest, OpeningEmptiesTheStagingFolderWithoutFollowingLinks)
{
    writeFile(QStringLiteral(".velto-staging/resource-recovery-1.pdf"), "half");
    writeFile(QStringLiteral(".velto-staging/nested/x"), "x");
    const QString outside = temp.filePath(QStringLiteral("keep"));
    QDir().mkpath(outside);
    QFile(outside + QStringLiteral("/precious")).open(QIODevice::WriteOnly);
    QFile::link(outside, projectFolder + QStringLiteral("/.velto-staging/link"));
    watchers->start();
    EXPECT_TRUE(QDir(projectFolder + QStringLiteral("/.velto-staging")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious")));

    // A staging "folder" that is a link is left alone.
    QDir(projectFolder + QStringLiteral("/.velto-staging")).removeRecursively();
    QFile::link(outside, projectFolder + QStringLiteral("/.velto-staging"));
    EXPECT_EQ(ProjectWatchers::cleanStagingFolder(projectFolder), 0);
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious")));
}

TEST_F(ProjectWatchersTest, TheEchoOfTheWindowsOwnSaveChangesNothing)
{
    DocumentStore store;
    store.setProjectFolder(projectFolder);
    StoreDocuments::install(*model, store);
    open({folder(QStringLiteral("Draft"), {chapter}), folder(QStringLiteral("Research"), {paper})});
    watchers = std::make_unique<ProjectWatchers>(*model, hooks);
    watchers->start();
    model->setDocumentText(QStringLiteral("Once more."), chapter.id);
    model->saveAll();
    ASSERT_EQ(readFile("Draft/chapter.md"), QByteArray("Once more."));
    QCoreApplication::processEvents();
    const quint64 tick = model->editTicker().tick();
    const FolderEvent saved = event(QStringLiteral("Draft/chapter.md"), FolderEvent::Created | FolderEvent::Renamed);
    watchers->handleEvents({saved});
    EXPECT_EQ(model->editTicker().tick(), tick);

    // Another program's change of the same file is a change.
    QThread::msleep(20);
    writeFile(QStringLiteral("Draft/chapter.md"), "Changed elsewhere.");
    watchers->handleEvents({event(QStringLiteral("Draft/chapter.md"), FolderEvent::Modified)});
    EXPECT_EQ(model->editTicker().tick(), tick + 1);
    model->setDocuments(documents);
}

TEST_F(ProjectWatchersTest, TheEchoOfAReplaceAcrossClosedFilesAndOfItsUndoChangesNothing)
{
    watchers->start();
    QUndoStack undo;
    ProjectUndo::attach(*model, &undo);
    const QList<ReplaceMatch> found = ProjectReplace::findMatches(
        QStringLiteral("Once"), ProjectReplace::sources(*model), true, false);
    ASSERT_EQ(found.size(), 1);
    ProjectReplace::Outcome outcome =
        ProjectReplace::carryOut(ProjectReplace::planReplace(*model, found, QStringLiteral("Twice")));
    ProjectReplace::finishReplace(*model, outcome);
    ASSERT_EQ(readFile("Draft/chapter.md"), QByteArray("Twice."));
    undo.push(new ReplaceUndoCommand(*model, outcome.changes));
    const FolderEvent written = event(QStringLiteral("Draft/chapter.md"), FolderEvent::Created | FolderEvent::Renamed);
    quint64 tick = model->editTicker().tick();
    watchers->handleEvents({written});
    EXPECT_EQ(model->editTicker().tick(), tick);

    // Put back by the undo, on its worker: the echo of that write too.
    undo.undo();
    ReplaceUndoCommand::waitForFiles();
    ASSERT_EQ(readFile("Draft/chapter.md"), QByteArray("Once."));
    tick = model->editTicker().tick();
    watchers->handleEvents({written});
    EXPECT_EQ(model->editTicker().tick(), tick);

    // Another program's write of the file afterwards is a change, every
    // time it is reported.
    writeFile(QStringLiteral("Draft/chapter.md"), "Changed elsewhere.");
    watchers->handleEvents({event(QStringLiteral("Draft/chapter.md"), FolderEvent::Modified)});
    EXPECT_EQ(model->editTicker().tick(), tick + 1);
    watchers->handleEvents({event(QStringLiteral("Draft/chapter.md"), FolderEvent::Modified)});
    EXPECT_EQ(model->editTicker().tick(), tick + 2);
}

TEST_F(ProjectWatchersTest, AFileCopiedIntoResearchFromOutsideIsListedWithoutARelaunch)
{
    watchers->start();
    ASSERT_NE(watchers->folderWatcher(), nullptr);
    // A change to a file an entry names lists nothing new.
    writeFile(QStringLiteral("Research/Papers/paper.pdf"), "%PDF-1.7");
    spin(300);
    EXPECT_EQ(reconciles, 0);
    // A file manager copies a new file in, no entry names it.
    writeFile(QStringLiteral("Research/Papers/notes.txt"), "Copied in.");
    ASSERT_TRUE(waitUntil([&] { return reconciles > 0; }, 20000));
    spin(300);
    EXPECT_EQ(reconciles, 1);
}
