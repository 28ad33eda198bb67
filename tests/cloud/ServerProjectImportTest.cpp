/*
 * Imports projects from a CloudTestServer into working copies under a temporary folder, then
 * checks the files on disk, the stored secrets and the requests the server logged. Each test first
 * puts a manifest, documents and resources on the server, may plant a fault, and calls
 * importProject(). The link file in the container decides what the next import does: with it the
 * working copy is opened as it stands, without it the project is downloaded again. Tests about
 * repeated imports therefore look at the "existing" flag, and several remove the link file to
 * imitate a download that never ended.
 */
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/cloud/ServerRequest.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ProjectManifest.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <memory>
#include <optional>

using namespace velto;
using namespace velto::cloudtest;
namespace Importer = velto::ServerProjectImporter;

namespace {

// Makes one binder entry with a fresh id, so two items with the same file name still differ. The
// name is not checked here, which lets tests list unsafe paths.
QJsonObject item(const QString &fileName, bool resource = false)
{
    return QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                       {"title", fileName},
                       {"isFolder", false},
                       {"isResource", resource},
                       {"fileName", fileName},
                       {"children", QJsonArray{}}};
}

// Returns the exact bytes put on the server; tests compare velto.json with them byte for byte, so
// an import that parsed and rewrote the manifest would be noticed.
QByteArray manifestOf(const QString &title, const QJsonArray &items)
{
    return QJsonDocument(QJsonObject{{"title", title}, {"items", items}}).toJson(QJsonDocument::Compact);
}

// A board is a two-element array, an id and then the list of objects. An empty name gives an image
// object with no "fileName" key at all: {"pic.png", ""} makes two objects, of which only the first
// names a file.
QByteArray boardOf(const QStringList &fileNames)
{
    QJsonArray objects;
    for (const QString &name : fileNames) {
        QJsonObject o{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"kind", "image"}, {"x", 0}, {"y", 0},
                      {"width", 10}, {"height", 10}, {"text", ""}};
        if (!name.isEmpty())
            o.insert("fileName", name);
        objects.append(o);
    }
    return QJsonDocument(QJsonArray{QUuid::createUuid().toString(QUuid::WithoutBraces), objects}).toJson(QJsonDocument::Compact);
}

// Gives each test its own server, project, secret store and folder, so no working copy or key
// carries over from one test to the next.
class ServerProjectImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        project = seedProject(server, "P1", "Novel");
        // The environment holds only a pointer, so the store has to live as long as any import
        // that uses the environment.
        environment.secrets = &secrets;
        // The root lies one level below the temporary folder, so a file written just outside the
        // root still lands where a test can look for it and is removed with the folder.
        environment.root = QDir(folder.path()).filePath("root");
    }

    // Keeps the order of the log and any repeats, so comparing the result with a list also proves
    // that no path was asked for twice.
    QStringList requestedPaths(const QString &route)
    {
        QStringList paths;
        for (const QJsonValue &entry : requests(server, "GET", route))
            paths.append(queryValue(entry, "path"));
        return paths;
    }

    CloudTestServer server;
    TestProject project;
    MemorySecretStore secrets;
    QTemporaryDir folder;
    Importer::Environment environment;
};

} // namespace

TEST_F(ServerProjectImportTest, DownloadsDocumentsResourcesAndTheBoardIntoALinkedWorkingCopy)
{
    // The title holds a colon to test the folder name, and the last two items hold an absolute and
    // a climbing path that must be passed over without failing the import.
    const QByteArray manifest = manifestOf("Novel: Part 1", QJsonArray{item("Draft/ch1.md"), item("Research/a+b.png", true),
                                                                     item("/etc/passwd", true), item("../up.png", true)});
    putManifest(server, "P1", manifest);
    putDocument(server, "P1", "Draft/ch1.md", "Chapter one.\n");
    // The manifest does not list this document, so it can arrive only through the server's own
    // list of documents.
    putDocument(server, "P1", "Notes/deep/er/n.md", "Deep.");
    // Covers an empty name, an absolute path, a leading tilde, and ".." in the middle, at the
    // start, at the end and behind a backslash.
    for (const QString &unsafe : {QString(""), QString("/abs.md"), QString("~x.md"), QString("a/../b.md"),
                                  QString("../out.md"), QString("x/.."), QString("..\\win.md")})
        putDocument(server, "P1", unsafe, "never");
    putResource(server, "P1", "Research/a+b.png", "PNG");
    // The board names four images: one file twice, one with a folder, one without a name. A bare
    // name is fetched from "Board Assets", a name with a folder as it stands, and the repeated one
    // once, so four objects lead to two image requests.
    putResource(server, "P1", "_velto/board.veltoboard", boardOf({"pic.png", "pic.png", "Shots/x.png", ""}));
    putResource(server, "P1", "Board Assets/pic.png", "PIC");
    putResource(server, "P1", "Shots/x.png", "X");
    // Empties the log so that the path lists checked below hold only what the import asked for.
    server.clearLog();

    const auto imported = Importer::importProject(ownerLink(server, project), QString("pw"), environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    EXPECT_FALSE(imported->existing);
    // The colon of "Novel: Part 1" becomes a hyphen, and the space after it stays.
    EXPECT_EQ(QFileInfo(imported->workingCopy).fileName(), "Novel- Part 1.velto");
    const QDir package(imported->workingCopy);
    EXPECT_EQ(fileBytes(package.filePath("velto.json")), manifest) << "the manifest's own bytes";
    EXPECT_EQ(fileBytes(package.filePath("Draft/ch1.md")), "Chapter one.\n");
    EXPECT_EQ(fileBytes(package.filePath("Notes/deep/er/n.md")), "Deep.");
    EXPECT_EQ(fileBytes(package.filePath("Research/a+b.png")), "PNG");
    EXPECT_EQ(fileBytes(package.filePath("Board Assets/pic.png")), "PIC");
    EXPECT_EQ(fileBytes(package.filePath("Shots/x.png")), "X");
    // The board changes its name on the way: _velto/board.veltoboard on the server is
    // .velto-board.json in the package.
    EXPECT_TRUE(QFileInfo::exists(package.filePath(".velto-board.json")));
    // What was written, with the server's hashes, for the sync engine's bases.
    ASSERT_EQ(imported->documents.size(), 2);
    EXPECT_EQ(imported->documents[0].path, "Draft/ch1.md");
    EXPECT_EQ(imported->documents[0].text, "Chapter one.\n");
    EXPECT_EQ(imported->documents[0].hash, ServerHash::hex("Chapter one.\n"));
    EXPECT_EQ(imported->documents[1].path, "Notes/deep/er/n.md");

    // Unsafe names are never asked for, and nothing lands outside the package.
    EXPECT_EQ(requestedPaths("/api/p/P1/doc"), (QStringList{"Draft/ch1.md", "Notes/deep/er/n.md"}));
    EXPECT_EQ(requestedPaths("/api/p/P1/resource"),
              (QStringList{"Research/a+b.png", "_velto/board.veltoboard", "Board Assets/pic.png", "Shots/x.png"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath("up.png")));
    EXPECT_FALSE(QFileInfo::exists(QDir(environment.root).filePath("out.md")));

    // The container's folder name serves as the account in the secret store, with the key and the
    // password under separate services. Renaming the folder would part it from both.
    EXPECT_EQ(secrets.peek("velto-server", QFileInfo(imported->container).fileName()), project.owner.toUtf8());
    EXPECT_EQ(secrets.peek("velto-server-pass", QFileInfo(imported->container).fileName()), QByteArray("pw"));
    const auto linked = Importer::reconnectInfo(imported->workingCopy, environment);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->link, ownerLink(server, project));
}

TEST_F(ServerProjectImportTest, AnExistingWorkingCopyIsOpenedNeverDownloadedOver)
{
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md")}));
    putDocument(server, "P1", "Draft/ch1.md", "Server text.");
    const auto first = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(first);
    // The writer's edit that the sync engine has not sent yet.
    QFile edited(QDir(first->workingCopy).filePath("Draft/ch1.md"));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("Unsent local edit.");
    edited.close();
    server.clearLog();

    // The same project is opened with another of its keys. The working copy is still found, so it
    // does not depend on the key in the link.
    ServerProjectLink editLink = ownerLink(server, project);
    editLink.key = project.edit;
    const auto again = Importer::importProject(editLink, std::nullopt, environment);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->existing);
    EXPECT_EQ(again->workingCopy, first->workingCopy);
    EXPECT_EQ(fileBytes(QDir(first->workingCopy).filePath("Draft/ch1.md")), "Unsent local edit.");
    // Not even the manifest may be requested: any download could replace the unsent edit.
    EXPECT_TRUE(projectRequests(server, "P1").isEmpty()) << "nothing is downloaded";
    // The returned link carries the key stored by the first import, not the edit key just passed
    // in, so opening a second link does not change the writer's rights.
    EXPECT_EQ(again->link.key, project.owner) << "the stored owner key stays";
}

TEST_F(ServerProjectImportTest, FailuresAlongTheWay)
{
    // No manifest: an empty container and no package.
    answerJson(server, "GET /api/p/:id/manifest", 500, QJsonObject{{"error", "down"}});
    const auto failed = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().description(), "down");
    const QString container = *Importer::container(ownerLink(server, project), environment);
    EXPECT_TRUE(QDir(container).isEmpty());

    // A manifest cut short on the way, a failing state, document, resource
    // or board: the download does not count, nothing is linked or left, and
    // the next opening, once the server is mended, downloads it whole.
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md"), item("a.png", true)}));
    putDocument(server, "P1", "Draft/ch1.md", "Text.");
    putResource(server, "P1", "a.png", "PNG");
    putResource(server, "P1", "_velto/board.veltoboard", "[]");
    // The first fault answers 200 with JSON that breaks off, so a good status alone must not count
    // as a whole manifest. "path" limits a fault to one resource: in the last entry a.png still
    // arrives and only the board fails.
    const QJsonObject faults[] = {
        {{"route", "GET /api/p/:id/manifest"}, {"status", 200}, {"text", R"({"title":"Novel","items":[{"id":)"}},
        {{"route", "GET /api/p/:id/state"}, {"status", 500}, {"json", QJsonObject{}}},
        {{"route", "GET /api/p/:id/doc"}, {"status", 503}, {"json", QJsonObject{}}},
        {{"route", "GET /api/p/:id/resource"}, {"status", 500}, {"json", QJsonObject{}}, {"path", "a.png"}},
        {{"route", "GET /api/p/:id/resource"}, {"status", 500}, {"json", QJsonObject{}}, {"path", "_velto/board.veltoboard"}},
    };
    for (const QJsonObject &fault : faults) {
        // Names the fault in each failure message, as all five pass through the same assertions.
        SCOPED_TRACE(QJsonDocument(fault).toJson(QJsonDocument::Compact).toStdString());
        server.fail(fault);
        const auto broken = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
        ASSERT_FALSE(broken);
        EXPECT_EQ(broken.failure().description(), Importer::incompleteSentence());
        // A half-filled package reported as existing would be opened next time, and the absent
        // files would never be fetched.
        EXPECT_FALSE(Importer::existingWorkingCopy(ownerLink(server, project), environment));
        EXPECT_TRUE(QDir(container).isEmpty());
    }
    // Nothing resets the server after the loop, so this import succeeds only because each planted
    // fault was used up by the import that met it.
    const auto imported = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    EXPECT_FALSE(imported->existing);
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("Draft/ch1.md")), "Text.");
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("a.png")), "PNG");
    EXPECT_TRUE(Importer::reconnectInfo(imported->workingCopy, environment));
}

// One document named longer than the file system takes: the rest of the
// project arrives and is linked (it is not an unfinished download, asked for
// anew for ever), and the sentence names the file left on the server.
TEST_F(ServerProjectImportTest, ANameTooLongForTheFileSystemLeavesThatFileOnTheServerAndTheRestArrives)
{
    // The last part of the path has 303 characters, 300 plus ".md", where common file systems take
    // at most 255 in one name.
    const QString longName = QStringLiteral("Draft/") + QString(300, u'n') + QStringLiteral(".md");
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md"), item(longName)}));
    putDocument(server, "P1", "Draft/ch1.md", "One.");
    putDocument(server, "P1", longName, "Too long a name.");
    const auto imported = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("Draft/ch1.md")), "One.");
    // The list holds only what was written. The long name goes to notWritten instead, so the sync
    // engine gets no base for a file that is not on disk.
    ASSERT_EQ(imported->documents.size(), 1);
    EXPECT_EQ(imported->notWritten, QStringList{longName});
    // The link file is there although one file is absent; the next import opens this copy and does
    // not try the long name again.
    EXPECT_TRUE(Importer::reconnectInfo(imported->workingCopy, environment));
    const QString sentence = Importer::notWrittenSentence(imported->notWritten);
    // The sentence quotes the last part of the path only, without "Draft/", in curly quotation
    // marks.
    EXPECT_TRUE(sentence.startsWith(QStringLiteral("The file \u201C") + longName.section(u'/', -1) + u'\u201D'))
        << qPrintable(sentence);
    EXPECT_TRUE(sentence.endsWith(QStringLiteral("It stays on the server; the rest of the project was downloaded.")));
}

TEST_F(ServerProjectImportTest, ADocumentGoneFromTheServerSinceItsListWasReadIsNoLoss)
{
    // Another writer renamed or deleted it between the list and the ask.
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md"), item("Draft/ch2.md")}));
    putDocument(server, "P1", "Draft/ch1.md", "One.");
    putDocument(server, "P1", "Draft/ch2.md", "Two.");
    // 404 is taken to mean that the document is gone, so the import goes on. Any 5xx answer, as in
    // the failure test above, makes the whole download incomplete.
    server.fail({{"route", "GET /api/p/:id/doc"}, {"status", 404}, {"json", QJsonObject{{"error", "No such document."}}},
                 {"path", "Draft/ch1.md"}});
    const auto imported = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    // The manifest still lists ch1.md, so a finished working copy may have a binder item without a
    // file.
    EXPECT_FALSE(QFileInfo::exists(QDir(imported->workingCopy).filePath("Draft/ch1.md")));
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("Draft/ch2.md")), "Two.");
    ASSERT_EQ(imported->documents.size(), 1);
    EXPECT_EQ(imported->documents[0].path, "Draft/ch2.md");
    EXPECT_TRUE(Importer::reconnectInfo(imported->workingCopy, environment));
}

TEST_F(ServerProjectImportTest, AnUnfinishedEarlierDownloadIsDownloadedAnewOnceTheServerIsMended)
{
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md")}));
    putDocument(server, "P1", "Draft/ch1.md", "Text.");
    const auto done = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(done);
    // As an import stopped before its end left it: the package, no link file.
    QFile::remove(QDir(done->container).filePath(".velto-server-link.json"));
    // With the text gone as well, finding it again at the end proves a new download and not a
    // leftover.
    QFile::remove(QDir(done->workingCopy).filePath("Draft/ch1.md"));
    server.fail({{"route", "GET /api/p/:id/doc"}, {"status", 500}, {"json", QJsonObject{}}});
    const auto broken = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_FALSE(broken);
    // The failed second attempt must not write the link file either, or the next import would open
    // a package without its chapter.
    EXPECT_FALSE(Importer::reconnectInfo(done->workingCopy, environment)) << "still unfinished";
    server.clearLog();
    const auto again = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(again) << qPrintable(again.failure().description());
    EXPECT_FALSE(again->existing);
    // One manifest request in the cleared log shows that the project was read from the server
    // again.
    EXPECT_EQ(requests(server, "GET", "/api/p/P1/manifest").size(), 1);
    EXPECT_EQ(fileBytes(QDir(again->workingCopy).filePath("Draft/ch1.md")), "Text.");
    EXPECT_TRUE(Importer::reconnectInfo(again->workingCopy, environment));
}

TEST_F(ServerProjectImportTest, ABinderOverTheItemLimitIsRefusedBeforeAnythingIsWritten)
{
    QByteArray manifest = "{\"title\":\"Huge\",\"items\":[";
    // The loop runs up to and including the limit, which gives one item too many: a limit of 2
    // would give {},{},{}. The items are empty objects, so it is their number that leads to the
    // refusal.
    for (qsizetype i = 0; i <= ManifestLimits::maxItems; ++i)
        manifest += i == 0 ? "{}" : ",{}";
    manifest += "]}";
    putManifest(server, "P1", manifest);
    putDocument(server, "P1", "Draft/ch1.md", "Text.");
    server.clearLog();
    const auto refused = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().description(), "The project was not downloaded. Its binder lists more than 200,000 "
                                                "items, more than a project can hold.");
    // The refusal comes after reading the manifest and before asking for any document, so nothing
    // has to be cleaned up.
    EXPECT_TRUE(requests(server, "GET", "/api/p/P1/doc").isEmpty());
    EXPECT_FALSE(Importer::existingWorkingCopy(ownerLink(server, project), environment));
    const QString container = *Importer::container(ownerLink(server, project), environment);
    EXPECT_TRUE(QDir(container).isEmpty());
}

TEST_F(ServerProjectImportTest, EncryptedProjectsArriveOpened)
{
    // The server holds only sealed bytes; the key travels in the link's fragment, which the import
    // needs to open them. Manifest, text and binary files each have their own sealing function.
    const E2EE::Key key = E2EE::Key::generate();
    const QByteArray manifest = manifestOf("Secret", QJsonArray{item("Draft/ch1.md"), item("a.png", true)});
    putManifest(server, "P1", *E2EE::sealManifest(manifest, key));
    putDocument(server, "P1", "Draft/ch1.md", *E2EE::sealString("Hidden words.", key));
    putResource(server, "P1", "a.png", *E2EE::sealBlob("PNG", key));
    const auto imported = Importer::importProject(ownerLink(server, project, key.fragment), std::nullopt, environment);
    ASSERT_TRUE(imported);
    EXPECT_EQ(QFileInfo(imported->workingCopy).fileName(), "Secret.velto");
    // The working copy is plain: the file equals the manifest as it was before sealing.
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("velto.json")), manifest);
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("Draft/ch1.md")), "Hidden words.");
    EXPECT_EQ(fileBytes(QDir(imported->workingCopy).filePath("a.png")), "PNG");
    // The secret is stored in the form a link has after its "#", owner key, dot, encryption key,
    // so one entry is enough to open the project again.
    EXPECT_EQ(secrets.peek("velto-server", QFileInfo(imported->container).fileName()),
              (project.owner + u'.' + key.fragment).toUtf8());
}

TEST_F(ServerProjectImportTest, AStoppedImportLeavesNoHalfMadeWorkingCopy)
{
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md")}));
    putDocument(server, "P1", "Draft/ch1.md", "Text.");
    // The answer is held back for two seconds and the cancel comes after 0.3, so that it meets an
    // import still waiting for its document.
    server.fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"delayMs", 2000}});
    CloudCancellation cancel;
    // Only this copy carries the cancellation. The imports further down use the plain environment
    // and are not stopped by a token that is already cancelled.
    Importer::Environment stoppable = environment;
    stoppable.cancel = &cancel;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        QThread::msleep(300);
        cancel.cancel();
    }));
    writer->start();
    const auto stopped = Importer::importProject(ownerLink(server, project), std::nullopt, stoppable);
    // The thread refers to the local cancel object, so it must have ended before a failed
    // assertion can leave the test.
    writer->wait();
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.failure().kind, ServerFailure::Kind::cancelled);
    EXPECT_FALSE(Importer::existingWorkingCopy(ownerLink(server, project), environment));

    // One that ended without its link file (the program was stopped) is
    // downloaded into again rather than opened.
    const auto done = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(done);
    QFile::remove(QDir(done->container).filePath(".velto-server-link.json"));
    server.clearLog();
    const auto again = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->existing);
    EXPECT_EQ(requests(server, "GET", "/api/p/P1/doc").size(), 1);
}

// A binder heavier than the other small answers may be (the program's own
// manifest of a hundred thousand documents weighs some 80 MB) arrives whole.
TEST_F(ServerProjectImportTest, AManifestLargerThanADocumentMayBeArrivesWhole)
{
    // A thousand synopses of 70,000 bytes make about 70 MB of manifest.
    const QJsonObject made =
        server.post("/__test/huge-manifest", QJsonObject{{"id", project.id}, {"documents", 1000}, {"synopsisBytes", 70000}})
            .toObject();
    // Without this check a raised limit could let the manifest pass as a small answer, and the
    // test would prove nothing.
    ASSERT_GT(made.value("bytes").toDouble(), double(ServerRequest::smallAnswerBytes));
    const auto imported = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    const auto manifest = ProjectManifest::decode(fileBytes(QDir(imported->workingCopy).filePath("velto.json")));
    ASSERT_TRUE(manifest);
    // The generated binder is nested: one top item, one child in it, and the thousand documents
    // below that.
    ASSERT_EQ(manifest->items.size(), 1);
    EXPECT_EQ(manifest->items.first().children.size(), 1);
    EXPECT_EQ(manifest->items.first().children.first().children.size(), 1000);
}

// The writer cancels while the binder itself still arrives (a slow
// server): the request ends then, not at its time limit, nothing is kept,
// and the next opening downloads the project afresh.
TEST_F(ServerProjectImportTest, CancellingWhileTheManifestArrivesEndsTheRequest)
{
    server.fail(QJsonObject{{"route", "GET /api/p/:id/manifest"}, {"stream", "trickle"}});
    // Reads the server's record of its latest stream. Before there is one it returns an empty
    // object, whose "bytes" reads as 0 and "closed" as false, so the polls below simply go on
    // waiting.
    const auto stream = [&] {
        const QJsonArray streams = server.get("/__test/streams").toObject().value("streams").toArray();
        return streams.isEmpty() ? QJsonObject{} : streams.last().toObject();
    };
    CloudCancellation cancel;
    Importer::Environment stoppable = environment;
    stoppable.cancel = &cancel;
    std::optional<ServerOutcome<Importer::Imported>> stopped;
    // importProject() blocks its thread until it ends, so it runs on a worker while this thread
    // watches the server and cancels. The result is read only after the worker has finished.
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { stopped.emplace(Importer::importProject(ownerLink(server, project), std::nullopt, stoppable)); }));
    worker->start();
    // Waits for the first bytes, so that the cancel falls in the middle of the answer and not
    // before the request was made.
    ASSERT_TRUE(waitUntil([&] { return stream().value("bytes").toDouble() > 0; }, 10000));
    cancel.cancel();
    ASSERT_TRUE(worker->wait(10000));
    // The first half asks whether the worker stored an outcome at all, the second whether that
    // outcome is a failure.
    ASSERT_TRUE(stopped && !*stopped);
    EXPECT_EQ(stopped->failure().kind, ServerFailure::Kind::cancelled);
    // Returning early is not enough: the server must also see its connection closed, or the slow
    // answer would run on unseen.
    EXPECT_TRUE(waitUntil([&] { return stream().value("closed").toBool(); }, 10000))
        << "the answer is still being sent";
    EXPECT_FALSE(Importer::existingWorkingCopy(ownerLink(server, project), environment));

    // Clears the trickling answer, so that the next import gets the manifest at normal speed.
    server.post("/__test/reset", QJsonObject{});
    const auto again = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(again) << qPrintable(again.failure().description());
    EXPECT_FALSE(again->existing);
    EXPECT_TRUE(QFileInfo::exists(QDir(again->workingCopy).filePath("velto.json")));
}

// Downloading into an unfinished working copy again: a folder in it that is
// a link out of the package is never written through, nor asked for.
TEST_F(ServerProjectImportTest, NothingIsWrittenThroughALinkOutOfThePackage)
{
    putManifest(server, "P1", manifestOf("Novel", QJsonArray{item("Draft/ch1.md"), item("Research/a.png", true)}));
    putDocument(server, "P1", "Draft/ch1.md", "Text.");
    putResource(server, "P1", "Research/a.png", "PNG");
    const QString container = *Importer::container(ownerLink(server, project), environment);
    const QString package = QDir(container).filePath("Novel.velto");
    QDir().mkpath(package);
    // An empty velto.json and no link file make the folder look like an unfinished download, so
    // the importer takes this package up again and does not choose another name.
    QFile manifest(QDir(package).filePath("velto.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.close();
    QTemporaryDir outside;
    // Research now leads to a folder outside the package; writing Research/a.png by its plain path
    // would put the file there.
    ASSERT_TRUE(QFile::link(outside.path(), QDir(package).filePath("Research")));
    server.clearLog();

    const auto imported = Importer::importProject(ownerLink(server, project), std::nullopt, environment);
    ASSERT_TRUE(imported) << qPrintable(imported.failure().description());
    EXPECT_EQ(imported->workingCopy, package);
    EXPECT_EQ(fileBytes(QDir(package).filePath("Draft/ch1.md")), "Text.");
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    // The picture is passed over before any request is made, and the import still succeeds. The
    // board is asked for although none was put on the server.
    EXPECT_EQ(requestedPaths("/api/p/P1/resource"), QStringList{"_velto/board.veltoboard"});
}
