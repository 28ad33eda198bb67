// Opening a project folder into a project model.

#include "tests/app/support/ManifestTestSupport.h"

#include "VeltoCore/foundation/Unicode.h"

#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Records what ProjectOpener hands to its host, so that a test can read it back. The adopted
// manifest fills fields inherited from the base, and ManifestPersistence is built on the same
// host: a title a test sets in settings reaches velto.json at the next writeManifest.
class FakeOpeningHost final : public FakeHost<ProjectOpeningHost> {
public:
    int opened = 0;
    int servicesStarted = 0;
    QStringList notices;
    QStringList bibliographies;

    void adoptManifest(const QString &projectFolder, const ProjectManifest &manifest, const QUuid &rootID) override
    {
        folder = projectFolder;
        settings = manifest;
        binder = folderItem("ROOT", manifest.items);
        // The item made by folderItem must carry the identifier the opener passed, since a test
        // compares it with the boardRootID on disk.
        binder.id = rootID;
        deleted = manifest.deletedIDs;
        // Counts adoptions only, so a refused opening shows as an unchanged number.
        ++opened;
    }
    void restoreExternalBibliographies(const QStringList &paths) override { bibliographies = paths; }
    void startProjectServices() override { ++servicesStarted; }
    // Text and symbol are joined, so one comparison checks both, as in "Migrated the old Content
    // folder to Draft. | folder".
    void showNotice(const QString &text, const QString &symbol) override { notices << text + " | " + symbol; }
};

class OpenProjectTest : public DocumentFixture {
protected:
    FakeOpeningHost host;
    // Each of these is built from the ones above it. Members are destroyed in reverse order, so
    // the opener goes first and the store outlives the persistence that holds its pointer.
    std::unique_ptr<DocumentStore> store;
    std::unique_ptr<ManifestPersistence> persistence;
    std::unique_ptr<ProjectOpener> opener;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        store = std::make_unique<DocumentStore>(environment());
        persistence = std::make_unique<ManifestPersistence>(host, &runtime, &cloud, &recorder.hooks);
        persistence->setDocumentStore(store.get());
        opener = std::make_unique<ProjectOpener>(host, *persistence, *store, &cloud);
    }

    // A failed ASSERT returns from this helper only; the calling test is marked failed but runs
    // on.
    void manifest(const QByteArray &bytes) { ASSERT_TRUE(writeFile(project + "/velto.json", bytes)); }
};

TEST_F(OpenProjectTest, SealedCopyIsRefusedOnlyWithBothKeys)
{
    manifest(R"({"e2ee":"v1","sealed":"AAAA"})");
    opener->openProject(project);
    EXPECT_EQ(host.opened, 0);
    EXPECT_EQ(host.error, Unicode::quotedName(u"Book.velto") + QString(" is an end-to-end encrypted copy — its contents can only be read with "
                                  "the project's key. Open the project from its share link (File ▸ Open Shared "
                                  "Project…) or from Velto Cloud, or download it again from the web app, which now "
                                  "saves a decrypted copy."));
    // The refusal comes before any save: the sealed manifest keeps its bytes.
    EXPECT_EQ(readFile(project + "/velto.json"), R"({"e2ee":"v1","sealed":"AAAA"})");

    // Keys written with escapes are the same keys.
    host.error.clear();
    manifest(R"({"\u0065\u0032ee":"v1","se\u0061led":"AAAA"})");
    opener->openProject(project);
    EXPECT_EQ(host.opened, 0);
    EXPECT_FALSE(host.error.isEmpty());

    host.error.clear();
    // One of the two keys alone does not mark a sealed copy, so this opens as an ordinary project.
    manifest(R"({"e2ee":"v1","title":"Plain"})");
    opener->openProject(project);
    EXPECT_EQ(host.opened, 1);
    EXPECT_EQ(host.settings.title, "Plain");
}

TEST_F(OpenProjectTest, UnreadableManifestIsNotAProject)
{
    // The first is no JSON at all; the second is valid JSON, but an array where a manifest has to
    // be an object.
    for (const QByteArray &bytes : {QByteArray("not json"), QByteArray("[1,2]")}) {
        manifest(bytes);
        opener->openProject(project);
        EXPECT_EQ(host.error, QString("Not a Velto project: no readable velto.json in ") + Unicode::quotedName(u"Book.velto") + u'.');
    }
    EXPECT_EQ(host.opened, 0);
}

TEST_F(OpenProjectTest, EmptyManifestOpensAndKeepsItsNewRootIdentifier)
{
    manifest("{}");
    opener->openProject(project);
    ASSERT_EQ(host.opened, 1);
    EXPECT_EQ(host.servicesStarted, 1);
    const ProjectManifest written = ProjectManifest::decode(readFile(project + "/velto.json")).value();
    EXPECT_EQ(written.boardRootID, host.binder.id); // the initial save wrote the new root identifier
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(project + "/velto.json")));
    EXPECT_EQ(persistence->manifestSeenHashes().size(), 2); // as read, then as written
}

TEST_F(OpenProjectTest, AManifestThatNeedsNoChangeIsNotWrittenAgain)
{
    manifest("{}");
    opener->openProject(project); // the first opening writes the new root identifier
    const QString path = project + "/velto.json";
    const QByteArray settled = readFile(path);
    // Taken after the first opening, so that the versions it recorded are left out of the count
    // below.
    const qint64 versionsBefore = recorder.versions.size();

    opener->openProject(project);
    ASSERT_EQ(host.opened, 2);
    // Gives 0 when stat fails. The check of before against 0 is therefore needed: two failed calls
    // would otherwise compare as the same file.
    const auto inode = [&path] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    // Called twice so that one version per opening can be told from one version per write.
    persistence->writeManifest();
    persistence->writeManifest();
    // Still the very file: a write would have replaced it with a new one.
    EXPECT_NE(before, ino_t(0));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(readFile(path), settled);
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(settled));
    // The copy on disk goes to the history once per opening, not per write.
    ASSERT_EQ(recorder.versions.size(), versionsBefore + 1);
    EXPECT_EQ(recorder.versions.last().bytes, settled);

    // Someone else rewrites the file in place while the binder stays as it
    // was: the next write still reads their copy and merges it.
    ProjectManifest theirs = ProjectManifest::decode(settled).value();
    theirs.title = QStringLiteral("Renamed elsewhere");
    ASSERT_TRUE(writeFile(path, theirs.encode().value()));
    persistence->writeManifest();
    // The merge goes both ways: the host takes over the other program's title, and the file keeps
    // it.
    EXPECT_EQ(host.settings.title, QStringLiteral("Renamed elsewhere"));
    EXPECT_EQ(ProjectManifest::decode(readFile(path)).value().title, QStringLiteral("Renamed elsewhere"));

    // A change of the binder is written.
    host.settings.title = QStringLiteral("Renamed here");
    persistence->writeManifest();
    EXPECT_EQ(ProjectManifest::decode(readFile(path)).value().title, QStringLiteral("Renamed here"));
}

TEST_F(OpenProjectTest, ManifestStillDownloadingOpensWhenItArrives)
{
    QFile::remove(project + "/velto.json");
    // With the file absent but marked as downloading, the opener has to register a wait instead of
    // reporting that this is no project.
    cloud.downloading.insert(project + "/velto.json");
    opener->openProject(project);
    ASSERT_EQ(cloud.waits.size(), 1);
    // The file must be in place and the mark gone before the callback runs, because the opening
    // goes on inside it.
    manifest(R"({"title":"Arrived"})");
    cloud.downloading.clear();
    cloud.waits[0].second(true);
    EXPECT_EQ(host.settings.title, "Arrived");
    EXPECT_TRUE(host.error.isEmpty());

    // Emptied so that index 0 below is the wait of the second opening.
    cloud.waits.clear();
    QTemporaryDir other;
    cloud.downloading.insert(other.filePath("velto.json"));
    opener->openProject(other.path());
    ASSERT_EQ(cloud.waits.size(), 1);
    // False ends the wait without a file, and the writer gets an error that names the folder.
    cloud.waits[0].second(false);
    EXPECT_EQ(host.error, Unicode::quotedName(QFileInfo(other.path()).fileName()) +
                              " is still downloading from the cloud drive — try again in a moment.");
}

TEST_F(OpenProjectTest, StalePreviewPagesAtTheTopLevelAreRemoved)
{
    manifest("{}");
    // Only the first two are removed. The third lacks the leading dot, and the fourth has the
    // right name but lies in a subfolder.
    for (const char *name : {".velto-preview-1.html", ".velto-preview.html", "velto-preview-2.html",
                                "Draft/.velto-preview-3.html"})
        ASSERT_TRUE(writeFile(project + "/" + QLatin1String(name), "x"));
    opener->openProject(project);
    EXPECT_FALSE(QFile::exists(project + "/.velto-preview-1.html"));
    EXPECT_FALSE(QFile::exists(project + "/.velto-preview.html"));
    EXPECT_TRUE(QFile::exists(project + "/velto-preview-2.html"));
    EXPECT_TRUE(QFile::exists(project + "/Draft/.velto-preview-3.html"));
}

TEST_F(OpenProjectTest, OldContentFolderMigratesWithANotice)
{
    // The old layout names the file without a folder, while the file itself lies in Content.
    BinderItem scene = documentItem("Scene", "Scene.md");
    ProjectManifest m;
    m.items = {scene};
    manifest(m.encode().value());
    ASSERT_TRUE(writeFile(project + "/Content/Scene.md", "old layout"));
    opener->openProject(project);
    EXPECT_EQ(host.notices, QStringList{"Migrated the old Content folder to Draft. | folder"});
    EXPECT_TRUE(host.binder.find(scene.id)->fileName->startsWith("Draft/Scene-"));

    // A Content folder with only .DS_Store counts as empty: no notice.
    host.notices.clear();
    ASSERT_TRUE(writeFile(project + "/Content/.DS_Store", ""));
    opener->openProject(project);
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(OpenProjectTest, BibliographyAndReopeningFlushesFirst)
{
    manifest(R"({"bibliography":"refs/main.bib"})");
    opener->openProject(project);
    // The manifest holds a path relative to the project; the host receives it with the project
    // folder in front.
    EXPECT_EQ(host.bibliographies, QStringList{project + "/refs/main.bib"});

    // The identifier begins with AAAA, matching the fragment in the file name, and the file is
    // read under that same name after the reopening.
    BinderItem doc = documentItem("Chapter", "Draft/Chapter-aaaa.md", QUuid("{AAAA0000-0000-4000-8000-000000000009}"));
    ASSERT_TRUE(writeFile(project + "/Draft/Chapter-aaaa.md", "saved"));
    host.binder.children.append(doc);
    // Puts the new document into velto.json, from which the reopening builds its binder.
    persistence->writeManifest();
    // The edit is in memory only; the file still holds "saved" until the reopening flushes it.
    store->openDocument(doc.id, project + "/Draft/Chapter-aaaa.md")->editText("unsaved edit");
    opener->openProject(project);
    EXPECT_EQ(readFile(project + "/Draft/Chapter-aaaa.md"), "unsaved edit");
    // The reopening also drops the document from the store, so a pointer from openDocument must
    // not be kept across it.
    EXPECT_EQ(store->document(doc.id), nullptr);
    EXPECT_EQ(host.opened, 2);
}

} // namespace
