// Board notes turned into documents of the binder and back.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

#include <QSizeF>

using namespace velto;
using namespace velto::testing;

namespace {

// Each call makes a new id, so two notes with the same text are still separate objects on the
// board. The four trailing optionals stay empty, which leaves a plain note without colour, file or
// linked document.
BoardItem note(const QString &text, double x = 0, double y = 0)
{
    return BoardItem(QUuid::createUuid(), BoardItem::Kind::Text, x, y, 120, 80, text, std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt);
}

class BoardNotesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        BinderItem a = document("A", "A.md");
        a.boardX = 10;
        a.boardY = 20;
        BinderItem b = document("B", "B.md");
        open({folder("Draft", {a, b}), folder("Trash", {document("Old", "Old.md")})});
        // The ids are read back by position, so Draft must stay the first root folder and Trash
        // the second.
        draft = model->root().children[0].id;
        trashed = model->root().children[1].children[0].id;
        cardA = a.id;
        cardB = b.id;
        // Manifest saves are only counted, which lets a test tell one save from none or from
        // several.
        model->services().writeManifest = [this] { ++manifestWrites; };
        editing().setSystemTrash([this](const QString &path) { trashedFiles << path; });
    }
    BoardEditing &editing() { return ProjectBoardSession::of(*model).editing(); }
    QList<BoardItem> board() { return ProjectBoardSession::of(*model).boards().boardItemsForBoard(draft); }

    QUuid draft, trashed, cardA, cardB;
    int manifestWrites = 0;
    QStringList trashedFiles;
};

} // namespace

TEST(BoardNoteTitles, FirstLineOfTheFirstSentence)
{
    // The title ends at the first line break or sentence end, whichever comes first, and closing
    // punctuation is dropped. "?!..." has nothing left after that and falls back to "Untitled", as
    // empty text does. Full-width marks count as punctuation too, and 100 letters are cut to 80.
    const struct {
        QString text;
        QString title;
    } cases[] = {
        {"Call the printer.\nAsk about paper stock.", "Call the printer"},
        {"Line one\nstill the first sentence. Second.", "Line one"},
        {"?!...", "Untitled"},
        {"", "Untitled"},
        {"Done\u3002", "Done"},
        {"Really\uFF1F\uFF01", "Really"},
        {QString(100, u'a'), QString(80, u'a')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoardEditing::noteTitle(c.text), c.title) << c.text.toStdString();
}

TEST_F(BoardNotesTest, ANoteBecomesADocumentWhereItStood)
{
    // At a card scale of 2 the note's place is halved when it becomes a card place: (120, 80) is
    // stored as (60, 40).
    prefs.setDouble("corkboardCardScale", 2);
    const BoardItem printer = note("  Call the printer. \nAsk about paper stock. ", 120, 80);
    // Has the same first sentence as the first note, so both conversions lead to the same title
    // and compete for one file name.
    const BoardItem again = note("Call the printer.");
    BoardItem picture = note(QString());
    picture.kind = BoardItem::Kind::Image;
    ProjectBoardSession::of(*model).boards().setBoardList(draft, {printer, again, picture});

    // Only text notes can be converted. The picture is refused and stays on the board, so the
    // later size of 2 is this picture and the second note.
    EXPECT_FALSE(editing().convertNoteToDocument(picture.id, draft));
    const std::optional<QUuid> id = editing().convertNoteToDocument(printer.id, draft);
    ASSERT_TRUE(id);
    const BinderItem item = *model->root().find(*id);
    EXPECT_EQ(item.title, "Call the printer");
    EXPECT_TRUE(item.onBoard);
    EXPECT_EQ(item.boardX, 60);
    EXPECT_EQ(item.boardY, 40);
    EXPECT_EQ(model->root().children[0].children.last().id, *id);
    // Only the outer whitespace is trimmed; the space before the line break inside the text
    // survives.
    EXPECT_EQ(QString::fromUtf8(readFile("Draft/" + *item.fileName)), "Call the printer. \nAsk about paper stock.");
    EXPECT_EQ(model->editorSelection(), IdSet{*id});
    EXPECT_TRUE(model->stayInGroupViewOnce());
    EXPECT_TRUE(model->expandedFolders().contains(draft));
    EXPECT_EQ(board().size(), 2);
    // One conversion saves the manifest once, and the refused picture adds no save.
    EXPECT_EQ(manifestWrites, 1);

    const std::optional<QUuid> second = editing().convertNoteToDocument(again.id, draft);
    ASSERT_TRUE(second);
    EXPECT_NE(model->root().find(*second)->fileName, item.fileName);
}

TEST_F(BoardNotesTest, AFailedWriteIsReportedAndChangesNothing)
{
    // With a plain file named Draft in the folder's place, no path below it can be created, so
    // writing the document must fail.
    ASSERT_TRUE(QDir(projectFolder + "/Draft").removeRecursively());
    writeFile("Draft", "a file where the folder should be");
    const BoardItem idea = note("An idea.");
    ProjectBoardSession::of(*model).boards().setBoardList(draft, {idea});
    // A copy of the whole tree, so the comparison below catches a half-added document anywhere in
    // it.
    const BinderItem before = model->root();

    EXPECT_FALSE(editing().convertNoteToDocument(idea.id, draft));
    EXPECT_EQ(model->errorMessage(), "Could not create the document file — the note was left unchanged.");
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(board(), QList<BoardItem>{idea});
    EXPECT_EQ(model->root(), before);
    EXPECT_EQ(manifestWrites, 0);
}

TEST_F(BoardNotesTest, ADocumentBecomesANoteAndItsFileGoesToTheTrash)
{
    writeFile("Draft/A.md", "  Some text \n");
    // The document is selected on purpose: it disappears in the conversion, and the selection has
    // to move to the folder that holds the board.
    model->setEditorSelection({cardA});
    const std::optional<BoardItem> fromA = editing().convertDocumentToNote(cardA, draft);
    ASSERT_TRUE(fromA);
    EXPECT_EQ(fromA->text, "Some text");
    EXPECT_EQ(QPointF(fromA->x, fromA->y), QPointF(10, 20)); // its card's place
    EXPECT_EQ(QSizeF(fromA->width, fromA->height), QSizeF(180, 120));
    // No note colour has been set in the preferences at this point, so the note gets none; the
    // second conversion below runs with one set.
    EXPECT_FALSE(fromA->color);
    EXPECT_FALSE(model->root().find(cardA));
    EXPECT_TRUE(model->deletedItemIDs().contains(cardA));
    EXPECT_EQ(model->editorSelection(), IdSet{draft});
    EXPECT_TRUE(model->stayInGroupViewOnce());
    EXPECT_EQ(trashedFiles, QStringList{projectFolder + "/Draft/A.md"});

    // No file and no card place: the title, at the board's next cascade place.
    prefs.setString("freeformNoteColor", "Blue");
    const std::optional<BoardItem> fromB = editing().convertDocumentToNote(cardB, draft);
    ASSERT_TRUE(fromB);
    EXPECT_EQ(fromB->text, "B");
    EXPECT_EQ(QPointF(fromB->x, fromB->y), QPointF(92, 88));
    EXPECT_EQ(fromB->color, "Blue");
    EXPECT_EQ(board().size(), 2);

    EXPECT_FALSE(editing().convertDocumentToNote(draft, draft)); // a folder
    // A document that is already in the trash is refused, although it is an ordinary document
    // otherwise.
    EXPECT_FALSE(editing().convertDocumentToNote(trashed, draft));
}
