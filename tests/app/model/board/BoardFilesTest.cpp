// Files, data, web links and Research files on a board, and board files in
// and out of the binder's Research folder.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

#include <QImage>
#include <QMimeData>
#include <QUrl>

using namespace velto;
using namespace velto::testing;

namespace {

BoardItem object(BoardItem::Kind kind, const std::optional<QString> &fileName = std::nullopt)
{
    return BoardItem(QUuid::createUuid(), kind, 0, 0, 20, 20, QString(), fileName, std::nullopt, std::nullopt,
                     std::nullopt);
}

class BoardFilesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        open({folder("Draft", {document("A", "A.md")}), folder("Notes")});
        draft = model->root().children[0].id;
        notes = model->root().children[1].id;
        model->services().writeManifest = [this] { ++manifestWrites; };
    }
    BoardEditing &editing() { return ProjectBoardSession::of(*model).editing(); }
    ProjectBoards &boards() { return ProjectBoardSession::of(*model).boards(); }
    // The file lies in a folder of its own and not in the project, so the name a board object gets
    // for it must be that of a copy. Writing the same name again replaces the earlier file.
    QString outside(const QString &name, const QByteArray &bytes = "x")
    {
        const QString path = temp.filePath("outside/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // The format is given as PNG and not taken from the name. The pixel size matters, as the size
    // of the board object is worked out from it.
    QString picture(const QString &name, int width, int height)
    {
        const QString path = temp.filePath("outside/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(path, "PNG");
        return path;
    }
    std::optional<BinderItem> research(const QString &title) const
    {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (item.isFolder && item.title == title)
                return item;
        return std::nullopt;
    }

    QUuid draft, notes;
    int manifestWrites = 0;
};

} // namespace

TEST_F(BoardFilesTest, PicturesAreSizedAndCopiesNamedFreely)
{
    const struct {
        int width, height;
        QSizeF size;
    } pictures[] = {{1000, 500, {320, 160}}, {40, 20, {90, 45}}, {200, 100, {200, 100}}};
    // Pictures keep their proportions: 1000 by 500 is scaled by 0.32 down to 320 wide, 40 by 20 by
    // 2.25 up to 90 wide, and 200 by 100 is left as it is. The file name is the same each round,
    // which is why the last copy ends in _V3.
    for (const auto &p : pictures) {
        const auto added = editing().addFileToBoard(picture("p.png", p.width, p.height), draft, 5, 6);
        ASSERT_TRUE(added);
        EXPECT_EQ(added->kind, BoardItem::Kind::Image);
        EXPECT_EQ(QSizeF(added->width, added->height), p.size) << p.width;
    }
    EXPECT_EQ(boards().boardItemsForBoard(draft).last().fileName, "Research/Freeform/p_V3.png");

    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << *editing().addFileToBoard(outside("notes.txt"), draft, 0, 0)->fileName;
    EXPECT_EQ(names, QStringList({"Research/Freeform/notes.txt", "Research/Freeform/notes_V2.txt",
                                  "Research/Freeform/notes_V3.txt"}));
    const auto text = boards().boardItemsForBoard(draft).last();
    EXPECT_EQ(text.kind, BoardItem::Kind::File);
    // The object shows the name the file came with, while fileName holds the one it was stored
    // under, here notes_V3.txt.
    EXPECT_EQ(text.text, "notes.txt");
    EXPECT_EQ(QSizeF(text.width, text.height), QSizeF(190, 34));
    // This file is on no board, so its name counts as taken because it is in the folder. A name
    // that already ends in a version is counted up, v7 to V8, and gets no second suffix.
    writeFile("Research/Freeform/figure_v7.png", "taken");
    EXPECT_EQ(editing().addFileToBoard(outside("figure_v7.png"), draft, 0, 0)->fileName,
              "Research/Freeform/figure_V8.png");

    EXPECT_FALSE(editing().addAttachmentToBoard(temp.filePath("missing.png"), draft, 0, 0));
    // The name stands between two invisible Unicode direction marks, which keep right-to-left text
    // in it from reordering the sentence.
    EXPECT_EQ(model->errorMessage(), "Could not copy “\u2068missing.png\u2069” onto the board.");
}

TEST_F(BoardFilesTest, PastedAndDroppedData)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(outside("a.txt")), QUrl::fromLocalFile(temp.filePath("gone.txt")),
                   QUrl::fromLocalFile(outside("b.txt"))});
    EXPECT_TRUE(editing().pasteOntoBoard(files, draft, 10, 20));
    const QList<BoardItem> list = boards().boardItemsForBoard(draft);
    ASSERT_EQ(list.size(), 2);
    // The missing file takes no step: b.txt is the third address but the second object, and stands
    // 28 right of and below the first, at 10 + 28 and 20 + 28.
    EXPECT_EQ(QPointF(list[1].x, list[1].y), QPointF(38, 48));
    QMimeData none;
    none.setUrls({QUrl::fromLocalFile(temp.filePath("gone.txt"))});
    // True says that the data held file addresses, even when none could be added. Data with
    // nothing to paste gives false.
    EXPECT_TRUE(editing().pasteOntoBoard(none, draft, 0, 0));
    EXPECT_EQ(boards().boardItemsForBoard(draft).size(), 2);
    EXPECT_FALSE(editing().pasteOntoBoard(QMimeData(), draft, 0, 0));

    // 2024-05-06 12:00 UTC by the fixture's clock, in the local time zone.
    const QString stamp = clock.now().toTimeZone(QTimeZone::systemTimeZone()).toString("yyyy-MM-dd_HHmm");
    const auto dropped = editing().addDroppedDataToBoard("data", "application/x-no-such-type", draft, 0, 0);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->fileName, "Research/Freeform/Dropped_File_" + stamp + ".dat");
    EXPECT_EQ(dropped->kind, BoardItem::Kind::File);
    // Data announced as a JPEG has to decode as a picture, whereas data of an unknown type is
    // stored as a .dat file.
    EXPECT_FALSE(editing().addDroppedDataToBoard("not a picture", "image/jpeg", draft, 0, 0));
    EXPECT_EQ(editing().addDroppedDataToBoard("%PDF-1.4", "application/pdf", draft, 0, 0)->fileName,
              "Research/Freeform/Dropped_PDF_" + stamp + ".pdf");

    // A wanted name never chooses the folder.
    EXPECT_EQ(editing().addDataToBoard("x", "../../escape.txt", draft, 0, 0)->fileName, "Research/Freeform/escape.txt");
}

TEST_F(BoardFilesTest, WebLinks)
{
    const auto link = editing().addWebLinkToBoard("  example.com/page \n", draft, 3, 4);
    ASSERT_TRUE(link);
    // Spaces around the address are dropped and https is put in front when there is no scheme; the
    // label is the host alone. The http address below stays http.
    EXPECT_EQ(link->text, "example.com");
    EXPECT_EQ(link->linkURL, "https://example.com/page");
    EXPECT_EQ(boards().boardItemsForBoard(draft).last(), *link);
    EXPECT_EQ(editing().addWebLinkToBoard("http://x.org", draft, 0, 0)->linkURL, "http://x.org");

    EXPECT_FALSE(editing().addWebLinkToBoard(" not an address ", draft, 0, 0));
    EXPECT_EQ(model->errorMessage(), "“\u2068not an address\u2069” doesn't look like a web address.");
    // Each of these has a host, so the scheme is what gets it refused.
    for (const char *other : {"javascript://x.org/%0Aalert(1)", "file://host/etc/passwd", "ftp://x.org/a"})
        EXPECT_FALSE(editing().addWebLinkToBoard(other, draft, 0, 0)) << other;
}

TEST_F(BoardFilesTest, OnlyWebAddressesWithAHostOpen)
{
    QStringList opened;
    model->services().openAddress = [&opened](const QString &address) { opened << address; };
    const auto link = editing().addWebLinkToBoard("example.com/page?q=1", draft, 0, 0);
    ASSERT_TRUE(link);
    EXPECT_TRUE(editing().openBoardLink(link->id, draft));
    EXPECT_EQ(opened, QStringList{"https://example.com/page?q=1"});

    // A board file written elsewhere may carry anything in a link object.
    opened.clear();
    // The entries fail for different reasons: another scheme, https with an empty host, a missing
    // colon that leaves no scheme, an empty text, and an address with no host.
    const QStringList refused{"file:///etc/passwd", "javascript:alert(1)", "smb://server/share", "https:///no-host",
                              "HTTPS//missing-colon", "", "mailto:someone@example.com"};
    for (const QString &address : refused) {
        BoardItem forged = object(BoardItem::Kind::Link);
        forged.linkURL = address;
        // The object goes straight into the list and so past the checks of addWebLinkToBoard;
        // openBoardLink has to test the address itself.
        QList<BoardItem> list = boards().boardItemsForBoard(draft);
        list.append(forged);
        boards().setBoardList(draft, list);
        EXPECT_FALSE(editing().openBoardLink(forged.id, draft)) << address.toStdString();
    }
    BoardItem note = object(BoardItem::Kind::Text);
    // A valid web address is not enough: the object must be of the Link kind too.
    note.linkURL = QStringLiteral("https://example.com");
    boards().setBoardList(draft, boards().boardItemsForBoard(draft) << note);
    EXPECT_FALSE(editing().openBoardLink(note.id, draft));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(BoardFilesTest, BoardFilesGoInAndOutOfTheResearchFolder)
{
    writeFile("Research/Freeform/a.pdf", "%PDF");
    BoardItem file = object(BoardItem::Kind::File, "Research/Freeform/a.pdf");
    file.text = "Quarterly.pdf";
    file.note = "";
    BoardItem note = object(BoardItem::Kind::Text);
    boards().setBoardList(draft, {file, note});
    // The same file is on a second board, under another kind. boardsShowingResearchFile still
    // finds it there, as it goes by the file and not the kind.
    boards().setBoardList(notes, {object(BoardItem::Kind::Image, "Research/Freeform/a.pdf")});

    EXPECT_FALSE(editing().moveBoardItemToResearch(note.id, draft));
    const std::optional<QUuid> id = editing().moveBoardItemToResearch(file.id, draft);
    ASSERT_TRUE(id);
    const std::optional<BinderItem> freeform = research("Freeform");
    ASSERT_TRUE(freeform);
    ASSERT_EQ(freeform->children.size(), 1);
    // The binder title comes from the object's text less its extension, not from the stored name
    // a.pdf.
    EXPECT_EQ(freeform->children[0].title, "Quarterly");
    EXPECT_TRUE(freeform->children[0].isResource);
    EXPECT_TRUE(model->expandedFolders().contains(freeform->id));
    EXPECT_FALSE(editing().moveBoardItemToResearch(file.id, draft)); // already in the binder

    QStringList showing;
    for (const BinderItem &container : editing().boardsShowingResearchFile(*id))
        showing << container.title;
    EXPECT_EQ(showing, QStringList({"Draft", "Notes"}));

    model->mutateItem(*id, [](BinderItem &item) { item.notes = "from the binder"; });
    // Taking the file out of the binder brings the notes written there back to the board object,
    // or they would go with the item. The file on disk must stay, as both boards still show it.
    editing().removeBoardFileFromResearch(file.id, draft);
    EXPECT_FALSE(model->root().find(*id));
    EXPECT_TRUE(model->deletedItemIDs().contains(*id));
    EXPECT_EQ(boards().boardItemsForBoard(draft)[0].note, "from the binder");
    EXPECT_TRUE(QFile::exists(projectFolder + "/Research/Freeform/a.pdf"));
}

TEST_F(BoardFilesTest, AnOldBoardAssetMovesIntoResearchAndEveryBoardFollows)
{
    writeFile("Board Assets/chart.png", "new");
    // Another file already has this name in Research, so the moved one has to become chart-2.png;
    // overwriting would destroy the first.
    writeFile("Research/chart.png", "taken");
    BoardItem here = object(BoardItem::Kind::Image, "chart.png");
    BoardItem there = object(BoardItem::Kind::Image, "chart.png");
    boards().setBoardList(draft, {here});
    boards().setBoardList(notes, {there});

    const std::optional<QUuid> id = editing().moveBoardItemToResearch(here.id, draft);
    ASSERT_TRUE(id);
    EXPECT_EQ(readFile("Research/chart-2.png"), "new");
    // Both boards named the one file by its bare name, so the object on the second board has to be
    // renamed along with the one that was moved.
    EXPECT_EQ(boards().boardItemsForBoard(notes)[0].fileName, "Research/chart-2.png");
    EXPECT_EQ(model->root().find(*id)->fileName, "Research/chart-2.png");
    EXPECT_EQ(research("Research")->children.last().id, *id);
}

TEST_F(BoardFilesTest, ResearchFilesGoOnABoardAndUnsafePathsAreNeverRead)
{
    writeFile("Research/scan.txt", "s");
    BinderItem scan = document("scan", "Research/scan.txt");
    scan.isResource = true;
    BinderItem away = document("away", "Research/away.txt");
    away.isResource = true;
    model->mutateItem(notes, [&](BinderItem &folder) { folder.children << scan << away; });

    // The cascade starts again after six steps, so a count of seven gives step 1 and the place (60
    // + 32, 60 + 28) = (92, 88).
    QList<BoardItem> seven;
    for (int i = 0; i < 7; ++i)
        seven << object(BoardItem::Kind::Text);
    boards().setBoardList(draft, seven);
    const auto added = editing().addResearchFileToBoard(scan.id, draft);
    ASSERT_TRUE(added);
    EXPECT_EQ(QPointF(added->x, added->y), QPointF(92, 88));
    EXPECT_EQ(added->fileName, "Research/scan.txt");
    // This item is in the binder but has no file on disk, so no object is made and the reason goes
    // to the error message.
    EXPECT_FALSE(editing().addResearchFileToBoard(away.id, draft));
    EXPECT_EQ(model->errorMessage(),
              "“\u2068away\u2069” isn't available on disk yet (it may still be downloading from the cloud drive).");

    // The last of these starts in Research and climbs out again, so looking at the start of a path
    // isn't enough. The one with a backslash is refused although it doesn't climb.
    for (const char *bad : {"../outside.png", "/etc/passwd", "Research\\x.png", "Research/../../x"})
        EXPECT_FALSE(editing().boardAssetPath(object(BoardItem::Kind::Image, QString::fromUtf8(bad)))) << bad;
    // A bare name stands for a file in Board Assets. The path is returned although the test has
    // put no such file there.
    EXPECT_EQ(editing().boardAssetPath(object(BoardItem::Kind::Image, "x.png")), projectFolder + "/Board Assets/x.png");
}
