// The board file, old asset folders and the settling with the server's copy.

#include "tests/app/support/ProjectModelTestSupport.h"
#include "BoardTestSupport.h"

#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardMerge.h"
#include "app/model/board/BoardServer.h"
#include "app/model/board/ProjectBoards.h"

using namespace velto;
using namespace velto::testing;
using Kind = BoardSidecar::Reconciliation::Kind;

namespace {

// The name is taken as it stands, without any check, so tests can also build objects with unsafe
// paths or with files that don't exist.
BoardItem fileObject(const QString &fileName)
{
    BoardItem item = boardNote(QString());
    item.kind = BoardItem::Kind::Image;
    item.fileName = fileName;
    return item;
}

// A server that answers when told, fails on request and counts what it got.
class FakeBoardServer final : public BoardServer {
public:
    QString folder;
    bool uploadsSucceed = true;
    // Empty means that the download fails; a value is handed out as the server's copy of the
    // board.
    std::optional<QByteArray> remoteBoard;
    QList<std::pair<QString, QByteArray>> uploads;
    QStringList pulled;
    // Answers waiting to be given, in the order of the requests. Nothing runs until a test takes
    // one out or calls answerAll, so a test can look at the state between a request and its
    // answer.
    QList<std::function<void()>> pending;
    QHash<QString, QDateTime> uploadedDates;

    QString syncFolder() const override { return folder; }
    // The upload is recorded at once, but its answer waits in the queue. Success or failure is
    // fixed here, at the time of the request, so changing uploadsSucceed later affects only
    // uploads queued after that.
    void queueResourceWrite(const QString &path, const QByteArray &bytes, std::function<void(bool)> done) override
    {
        uploads.append({path, bytes});
        const bool ok = uploadsSucceed;
        pending.append([done, ok] { done(ok); });
    }
    void noteResourceHash(const QString &, const QByteArray &) override {}
    void pullResource(const QString &path) override { pulled.append(path); }
    void downloadResource(const QString &, std::function<void(std::optional<QByteArray>)> done) override
    {
        // Copied now, so the answer carries the board as it was when the download was asked for,
        // even if the test replaces remoteBoard before answering.
        const std::optional<QByteArray> answer = remoteBoard;
        pending.append([done, answer] { done(answer); });
    }
    // Reports the date last noted for a path, or nothing for a path that has none, which stands
    // for a file never uploaded.
    std::optional<QDateTime> uploadedModification(const QString &path) const override
    {
        return uploadedDates.contains(path) ? std::optional<QDateTime>(uploadedDates.value(path)) : std::nullopt;
    }
    void initializeResourceBaseline(const QString &path, const QString &, const QDateTime &date) override
    {
        uploadedDates.insert(path, date);
    }
    void answerAll()
    {
        // Each answer is taken out of the list before it runs, because it may queue further
        // requests. Those are answered in the same loop, so one call settles a whole chain such as
        // a download followed by uploads.
        while (!pending.isEmpty())
            pending.takeFirst()();
    }
};

class BoardStorageTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        open({});
        // These boards are made directly on the model, apart from the ones its session owns, and
        // have no server until a test sets one.
        boards = std::make_unique<ProjectBoards>(*model);
        server.folder = temp.filePath("sync");
        QDir().mkpath(server.folder);
    }
    QByteArray encoded(const BoardSidecar::BoardMap &map) { return BoardSidecar::encode(map).value(); }
    // A missing base file reads as empty bytes, so isEmpty() in the tests means that no base has
    // been written.
    QByteArray baseOnDisk() const
    {
        QFile file(server.folder + "/board-base.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the boards, which are given its address: members are destroyed in reverse
    // order, so the server outlives them.
    FakeBoardServer server;
    std::unique_ptr<ProjectBoards> boards;
    QUuid board = QUuid::createUuid();
};

} // namespace

TEST(BoardAssetPaths, UnsafePathsAreRefused)
{
    for (const char *bad : {"../outside.png", "Research/../../x", "/etc/passwd", "Research\\x.png", "", "./x"})
        EXPECT_FALSE(BoardAssets::isSafePath(QString::fromUtf8(bad))) << bad;
    // Only a whole segment of ".." leads upwards. "..hidden" merely begins with two dots and is an
    // ordinary name.
    for (const char *good : {"Research/Freeform/a.png", "photo.png", "Research/..hidden"})
        EXPECT_TRUE(BoardAssets::isSafePath(QString::fromUtf8(good))) << good;
}

TEST_F(BoardStorageTest, MissingFileOpensEmptyAndFirstChangeWritesIt)
{
    // A missing board file is no error; it gives an empty set of boards that can be changed and
    // saved right away.
    boards->load();
    EXPECT_TRUE(boards->boardItems().isEmpty());
    const BoardItem item = boardNote("first");
    boards->setBoardList(board, {item});
    boards->saveBoard();
    const auto onDisk = BoardSidecar::decode(readFile(".velto-board.json"));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->value(board), QList<BoardItem>{item});
}

TEST_F(BoardStorageTest, OldAssetFolderMovesIntoResearch)
{
    writeFile("Board Assets/photo.png", "new");
    // A leftover of this kind must not keep the old folder alive; the folder is expected to be
    // gone after loading.
    writeFile("Board Assets/.DS_Store", "x");
    // The name is already taken by another file in Research, so the moved picture has to get a new
    // name and must not overwrite this one.
    writeFile("Research/photo.png", "older");
    const BoardItem a = fileObject("photo.png");
    const BoardItem b = fileObject("photo.png");
    // Names a folder, not a file in the old asset folder, so the move leaves the object as it is.
    const BoardItem outside = fileObject("..");
    writeFile(".velto-board.json", encoded({{board, {a, b, outside}}}));

    boards->load();
    const QList<BoardItem> list = boards->boardItemsForBoard(board);
    EXPECT_EQ(list[0].fileName, "Research/photo-2.png");
    // Both objects show the same file. It is moved once and both follow it to photo-2.png; a move
    // for each object would look for a file that has already gone.
    EXPECT_EQ(list[1].fileName, "Research/photo-2.png");
    EXPECT_EQ(list[2].fileName, "..");
    EXPECT_EQ(readFile("Research/photo-2.png"), "new");
    EXPECT_EQ(readFile("Research/photo.png"), "older");
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Board Assets"));
    // Loading also writes the new paths to the board file. Otherwise the next start would look for
    // the picture in a folder that no longer exists.
    EXPECT_EQ(BoardSidecar::decode(readFile(".velto-board.json"))->value(board)[0].fileName, "Research/photo-2.png");
}

TEST_F(BoardStorageTest, UploadsAdvanceTheBaseOnlyWhenTheyLand)
{
    boards->setServer(&server);
    boards->setBoardList(board, {boardNote("a")});
    server.uploadsSucceed = false;
    boards->saveBoard();
    server.answerAll();
    // The base stands for what the server is known to have. After a failed upload it must not
    // move, or a later merge would take the local changes for ones already sent.
    EXPECT_TRUE(baseOnDisk().isEmpty());
    EXPECT_TRUE(boards->hasUnsentBoard());

    server.uploadsSucceed = true;
    boards->saveBoard();
    server.answerAll();
    // Once the upload lands, the base holds the same bytes as the board file.
    EXPECT_EQ(baseOnDisk(), readFile(".velto-board.json"));
    EXPECT_FALSE(boards->hasUnsentBoard());
}

TEST_F(BoardStorageTest, FailedUploadsAreShownAndTriedAgainUntilTheyLand)
{
    writeFile("Research/a.png", "png");
    // A short first delay lets the automatic retry come within the wait below.
    boards->setFirstRetryDelay(30);
    QStringList failed;
    int recovered = 0;
    QObject::connect(boards.get(), &ProjectBoards::uploadFailed, boards.get(),
                     [&failed](const QString &path) { failed << path; });
    QObject::connect(boards.get(), &ProjectBoards::uploadsRecovered, boards.get(), [&recovered] { ++recovered; });
    boards->setServer(&server);
    boards->setBoardList(board, {fileObject("Research/a.png")});
    server.uploadsSucceed = false;
    boards->saveBoard();
    server.answerAll();
    // Sorted so that the check does not depend on which of the two uploads fails first.
    failed.sort();
    EXPECT_EQ(failed, QStringList({"Research/a.png", BoardSidecar::serverPath()}));
    EXPECT_EQ(boards->failedUploads().size(), 2);

    // The retry sends both again by itself; a failing server is tried
    // again, later each time.
    server.uploads.clear();
    ASSERT_TRUE(waitUntil([&] { return server.uploads.size() == 2; }));
    server.answerAll();
    // Failures are kept by path: the same two failing again still make 2, not 4.
    EXPECT_EQ(boards->failedUploads().size(), 2);
    EXPECT_EQ(recovered, 0);

    server.uploadsSucceed = true;
    // Emptied so that the wait counts only what the next retry sends. That retry comes after a
    // longer delay than the first, hence the longer time limit.
    server.uploads.clear();
    ASSERT_TRUE(waitUntil([&] { return server.uploads.size() == 2; }, 5000));
    server.answerAll();
    EXPECT_TRUE(boards->failedUploads().isEmpty());
    // Recovery is announced once for the whole set, after the last failed upload has landed, and
    // not once for each file.
    EXPECT_EQ(recovered, 1);
    EXPECT_FALSE(boards->hasUnsentBoard());
    EXPECT_EQ(baseOnDisk(), readFile(".velto-board.json"));
}

TEST_F(BoardStorageTest, AFailedFileThatIsGoneIsNotRetriedForever)
{
    writeFile("Research/a.png", "png");
    boards->setServer(&server);
    boards->setBoardList(board, {fileObject("Research/a.png")});
    server.uploadsSucceed = false;
    boards->saveBoard();
    server.answerAll();
    ASSERT_TRUE(boards->failedUploads().contains("Research/a.png"));
    // The board stops showing the file; only the board is sent again.
    boards->setBoardList(board, {boardNote("plain")});
    server.uploadsSucceed = true;
    server.uploads.clear();
    boards->retryFailedUploads();
    server.answerAll();
    ASSERT_EQ(server.uploads.size(), 1);
    EXPECT_EQ(server.uploads.first().first, BoardSidecar::serverPath());
    EXPECT_TRUE(boards->failedUploads().isEmpty());
}

TEST_F(BoardStorageTest, AnswerForAReplacedServerIsDropped)
{
    boards->setServer(&server);
    boards->setBoardList(board, {boardNote("a")});
    boards->saveBoard();
    FakeBoardServer other;
    // The same folder on purpose: if the late answer were accepted, the base would turn up just
    // where baseOnDisk looks for it.
    other.folder = server.folder;
    boards->setServer(&other);
    // The first server reports success, but it is no longer the current one, so its answer must
    // not advance the base.
    server.answerAll();
    EXPECT_TRUE(baseOnDisk().isEmpty());
}

TEST_F(BoardStorageTest, AssetsUploadOnceAndUnsafeOnesNeverTravel)
{
    writeFile("Research/a.png", "png");
    boards->setServer(&server);
    boards->setBoardList(board, {fileObject("Research/a.png"), fileObject("../secret"), fileObject("/etc/hosts"),
                                 fileObject("Research/missing.png")});
    boards->saveBoard();
    server.answerAll();
    // Saves a second time with the picture unchanged, which must not send it again.
    boards->saveBoard();
    server.answerAll();
    QStringList assetUploads;
    // The board's own file is left out of the list, because only the uploads of pictures are under
    // test.
    for (const auto &[path, bytes] : server.uploads)
        if (path != BoardSidecar::serverPath())
            assetUploads << path;
    EXPECT_EQ(assetUploads, QStringList{"Research/a.png"});

    boards->pullMissingBoardAssets();
    // The picture that exists is not fetched, and the two unsafe paths are not asked for although
    // they are on the board.
    EXPECT_EQ(server.pulled, QStringList{"Research/missing.png"});
}

TEST_F(BoardStorageTest, SyncStartSettlesBothCopies)
{
    const BoardItem local = boardNote("local");
    const BoardItem remote = boardNote("remote");
    boards->setServer(&server);
    boards->setBoardList(board, {local});
    // Written by hand, not through saveBoard, which would queue an upload ahead of the download
    // that is taken from the front of the list below.
    writeFile(".velto-board.json", encoded(boards->boardItems()));

    // No base: the union, written here and uploaded; the base follows the upload.
    server.remoteBoard = encoded({{board, {remote}}});
    boards->syncBoardWithServer();
    server.pending.takeFirst()(); // the download
    // The merged list begins with the server's objects, and those known only here follow.
    EXPECT_EQ(boards->boardItemsForBoard(board), (QList<BoardItem>{remote, local}));
    // The download alone does not set the base here: the union is new to the server, so the base
    // has to wait until the upload is answered.
    EXPECT_TRUE(baseOnDisk().isEmpty());
    server.answerAll();
    EXPECT_EQ(baseOnDisk(), readFile(".velto-board.json"));

    // Only the server changed since the base: its copy is taken and is the base at once.
    const QByteArray serverOnly = encoded({{board, {remote}}});
    server.remoteBoard = serverOnly;
    boards->syncBoardWithServer();
    server.pending.takeFirst()();
    // The local board still equals the base, so "local" missing on the server counts as deleted
    // there and goes here too.
    EXPECT_EQ(boards->boardItemsForBoard(board), QList<BoardItem>{remote});
    // No upload is needed to reach this state: both sides already hold these bytes, so they become
    // the base straight away.
    EXPECT_EQ(baseOnDisk(), serverOnly);

    // The download fails: the local board goes up.
    server.remoteBoard.reset();
    server.uploads.clear();
    boards->syncBoardWithServer();
    server.pending.takeFirst()();
    ASSERT_FALSE(server.uploads.isEmpty());
    EXPECT_EQ(server.uploads[0].second, readFile(".velto-board.json"));
}

TEST(BoardMerge, DeletedObjectsStayDeleted)
{
    const QUuid board = QUuid::createUuid();
    const BoardItem kept = boardNote("kept");
    const BoardItem deletedHere = boardNote("deleted here");
    const BoardItem deletedThere = boardNote("deleted there");
    const BoardItem newHere = boardNote("new here");
    const BoardItem newThere = boardNote("new there");
    const auto bytes = [](const BoardSidecar::BoardMap &map) { return BoardSidecar::encode(map).value(); };
    // Against this base, the local copy lacks "deleted here" and the server's lacks "deleted
    // there". Each gap counts as a deletion, while an object unknown to the base counts as new.
    const QByteArray base = bytes({{board, {kept, deletedHere, deletedThere}}});
    const QByteArray local = bytes({{board, {kept, deletedThere, newHere}}});
    const QByteArray server = bytes({{board, {kept, deletedHere, newThere}}});

    const BoardSidecar::Reconciliation outcome = BoardMerge::reconcile(server, local, base);
    ASSERT_EQ(outcome.kind, Kind::AdoptAndPush);
    // Both deletions hold although the other side still has the object. Three objects remain, the
    // server's first and the local addition last.
    EXPECT_EQ(BoardSidecar::decode(outcome.bytes)->value(board), (QList<BoardItem>{kept, newThere, newHere}));

    // Without a base nothing is known to be deleted: the union.
    const BoardSidecar::Reconciliation noBase = BoardMerge::reconcile(server, local, std::nullopt);
    // Server and local hold three objects each and share only "kept", so the union has 3 + 3 - 1 =
    // 5.
    EXPECT_EQ(BoardSidecar::decode(noBase.bytes)->value(board).size(), 5);
    // The simple outcomes are the plain reconcile's.
    EXPECT_EQ(BoardMerge::reconcile(server, local, local).kind, Kind::Adopt);
    EXPECT_EQ(BoardMerge::reconcile(server, local, server).kind, Kind::Push);
}

TEST_F(BoardStorageTest, ObjectsFollowMovedRenamedAndRemovedItems)
{
    BoardItem moved = fileObject("Research/a.png");
    // A bare name refers to the old asset folder, which is why the removal below has to give the
    // full path to match it.
    BoardItem old = fileObject("b.png"); // "Board Assets/b.png"
    BoardItem card = boardNote("Old title");
    card.representsID = QUuid::createUuid();
    boards->setBoardList(board, {moved, old, card});

    boards->relinkFiles({{"Research/a.png", "Research/Figures/a.png"}});
    EXPECT_EQ(boards->boardItemsForBoard(board)[0].fileName, "Research/Figures/a.png");
    // Cards are found by the id of the item they represent, not by their text, so other notes with
    // the same words keep them.
    boards->retitleCards(*card.representsID, "New title");
    EXPECT_EQ(boards->boardItemsForBoard(board)[2].text, "New title");
    boards->dropFileObjects({"Board Assets/b.png"});
    EXPECT_EQ(boards->boardItemsForBoard(board).size(), 2);
    // No save is called in this test: following the binder writes the board file by itself, and
    // the file matches memory after the last step.
    EXPECT_EQ(BoardSidecar::decode(readFile(".velto-board.json"))->value(board), boards->boardItemsForBoard(board));
}
