// A project's boards opened, edited, changed by another program and closed
// with the project model that owns them.

#include "tests/app/support/ProjectModelTestSupport.h"
#include "BoardTestSupport.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"


using namespace velto;
using namespace velto::testing;

namespace {

QStringList texts(const QList<BoardItem> &items)
{
    QStringList result;
    for (const BoardItem &item : items)
        result << item.text;
    result.sort();
    return result;
}

class BoardSessionTest : public ProjectFixture {
protected:
    QByteArray encoded(const QList<BoardItem> &items) const
    {
        return BoardSidecar::encode(BoardSidecar::BoardMap{{board, items}}).value();
    }
    QStringList onDisk() const
    {
        const auto boards = BoardSidecar::decode(readFile(".velto-board.json"));
        return texts(boards.value_or(BoardSidecar::BoardMap()).value(board));
    }
    ProjectBoardSession &session() const { return ProjectBoardSession::of(*model); }
    QStringList inMemory() const { return texts(session().boards().boardItemsForBoard(board)); }

    QUuid board = QUuid::createUuid();
    BoardItem first = boardNote("first");
};

} // namespace

TEST_F(BoardSessionTest, BoardsOpenWithTheProjectAndEveryEditReachesTheFile)
{
    writeFile(".velto-board.json", encoded({first}));
    open({});
    EXPECT_EQ(inMemory(), QStringList({"first"}));
    EXPECT_TRUE(session().isWatching());

    ASSERT_TRUE(session().editing().duplicateBoardItem(first.id, board));
    EXPECT_EQ(onDisk(), QStringList({"first", "first"}));

    // Closing keeps the file; a new window on the project reads it back.
    model->windowWillClose();
    EXPECT_FALSE(session().isWatching());
    ProjectModel reopened;
    reopened.setPreferences(&prefs);
    reopened.adoptProject(projectFolder, {});
    EXPECT_EQ(texts(ProjectBoardSession::of(reopened).boards().boardItemsForBoard(board)),
              QStringList({"first", "first"}));

    // Another project in the same model: its own (empty) boards, the first
    // project's file untouched.
    const QString other = temp.filePath("Other.velto");
    QDir().mkpath(other);
    model->adoptProject(other, {});
    EXPECT_TRUE(inMemory().isEmpty());
    EXPECT_EQ(onDisk(), QStringList({"first", "first"}));
    model->adoptProject(QString(), {});
    EXPECT_FALSE(session().isWatching());
}

TEST_F(BoardSessionTest, AnOutsideChangeIsReadBackButOwnAndHalfWrittenFilesAreNot)
{
    writeFile(".velto-board.json", encoded({first}));
    open({});
    ProjectBoards &boards = session().boards();
    session().editing().bringBoardItemToFront(first.id, board); // our own write
    int changes = 0;
    QObject counting;
    QObject::connect(&boards, &ProjectBoards::boardsChanged, &counting, [&changes] { ++changes; });
    session().boardFileMayHaveChanged();
    EXPECT_EQ(changes, 0);

    writeFile(".velto-board.json", encoded({first, boardNote("second")}).chopped(10)); // the writer is not done
    session().boardFileMayHaveChanged();
    EXPECT_EQ(inMemory(), QStringList({"first"}));

    // Another program replaces the file; the watcher brings it in.
    const QString replacement = projectFolder + "/.velto-board.json.tmp";
    QFile file(replacement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded({first, boardNote("second")}));
    file.close();
    ASSERT_TRUE(QFile::remove(projectFolder + "/.velto-board.json"));
    ASSERT_TRUE(QFile::rename(replacement, projectFolder + "/.velto-board.json"));
    EXPECT_TRUE(waitUntil([&] { return inMemory() == QStringList({"first", "second"}); }));
}

TEST_F(BoardSessionTest, AChangeWhoseWriteFailedIsMergedWithTheOutsideOne)
{
    // The board file is a link: writes refuse it, reads follow it.
    const QString elsewhere = temp.filePath("elsewhere.json");
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(encoded({first}));
    target.close();
    ASSERT_TRUE(QFile::link(elsewhere, projectFolder + "/.velto-board.json"));
    open({});
    ASSERT_TRUE(session().editing().duplicateBoardItem(first.id, board));
    ASSERT_TRUE(session().boards().lastWriteFailed());

    // Another program puts a real file in its place with its own addition.
    ASSERT_TRUE(QFile::remove(projectFolder + "/.velto-board.json"));
    writeFile(".velto-board.json", encoded({first, boardNote("theirs")}));
    session().boardFileMayHaveChanged();

    const QStringList both{"first", "first", "theirs"};
    EXPECT_EQ(inMemory(), both);
    EXPECT_EQ(onDisk(), both);
    EXPECT_FALSE(session().boards().lastWriteFailed());
}

TEST_F(BoardSessionTest, TheWindowsBinderEditsReachTheBoards)
{
    BinderItem arrival = document("Arrival", "Draft/Arrival.md");
    BinderItem photo = document("p", "Research/p.png");
    photo.isResource = true;
    open({folder("Draft", {arrival}), folder("Research", {photo})});
    BoardItem standsFor = boardNote("Arrival");
    standsFor.representsID = arrival.id;
    session().boards().setBoardList(board, {standsFor});
    {
        BinderOperations binder(*model, nullptr, nullptr);
        session().attachBinder(binder);
        binder.renameItem(arrival.id, "Departure");
        EXPECT_EQ(inMemory(), QStringList{"Departure"});
        EXPECT_EQ(onDisk(), QStringList{"Departure"});
    }
    // The binder went before the model: removing a file object reaches it no more.
    BoardItem picture = boardNote(QString());
    picture.kind = BoardItem::Kind::Image;
    picture.fileName = "Research/p.png";
    session().boards().setBoardList(board, {picture});
    session().editing().removeBoardItems(picture.id, board, true);
    EXPECT_TRUE(inMemory().isEmpty());
    EXPECT_FALSE(model->isInTrash(photo.id));
}
