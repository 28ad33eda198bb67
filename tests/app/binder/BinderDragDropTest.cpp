// Drops on the binder driven with constructed drag data: own rows move and
// copy in binder order, a payload naming one row of a selection carries
// the whole selection, and files from outside are copied into Research
// without following links out of what was dropped.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDragDrop.h"
#include "app/model/imports/ImportJobs.h"

#include <QMimeData>
#include <QUrl>

using namespace velto;
using namespace velto::testing;

namespace {

// Hands constructed QMimeData to BinderDragDrop and compares the whole binder, written out as one
// string, before and after. Drags of own rows start with beginDrag, which prepares the payload and
// marks the drag as this binder's; rowsData builds a payload without that step. Files from outside
// travel as URLs and are imported by ImportJobs, so a test has to wait for the jobs to be idle
// before it looks at the tree or the disk.
class BinderDragDropTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        // The operations are fetched through a function at each use, so the drop code works with
        // whatever the fixture holds at that moment.
        dragDrop = std::make_unique<BinderDragDrop>(*model, [this]() -> BinderOperations & { return *operations; });
    }

    // Builds the row payload by hand: one id per line, in capitals and without braces, under the
    // binder's own MIME type. No drag is started, so drop sees the rows without beginDrag having
    // run for them.
    std::unique_ptr<QMimeData> rowsData(const QStringList &titles)
    {
        auto data = std::make_unique<QMimeData>();
        QStringList lines;
        for (const QString &title : titles)
            lines.append(id(title).toString(QUuid::WithoutBraces).toUpper());
        data->setData(BinderDragDrop::rowsMimeType(), lines.join(u'\n').toUtf8());
        return data;
    }

    std::unique_ptr<BinderDragDrop> dragDrop;
};

} // namespace

TEST_F(BinderDragDropTest, OwnDropMovesTheWholeSelectionInBinderOrder)
{
    openStandard();
    model->setEditorSelection(ids({QStringLiteral("Notes"), QStringLiteral("One")}));
    // The drag was picked up on Notes; the selection travels with it.
    std::unique_ptr<QMimeData> data(dragDrop->beginDrag(id(QStringLiteral("Notes"))));
    // Two rows in the payload show that beginDrag itself widened the drag from Notes to the
    // selection.
    EXPECT_EQ(BinderDragDrop::rowsIn(*data).size(), 2);
    ASSERT_TRUE(dragDrop->drop(*data, item(QStringLiteral("Part")), {}, false));
    // One stands before Notes in the binder, so they land in that order after Three, although the
    // drag began on Notes.
    EXPECT_EQ(tree(), QStringLiteral("Draft(Two,Part(Three,One,Notes)),Research(Data),Bibliography,Templates,Trash"));
    EXPECT_FALSE(dragDrop->ownDragActive());
}

TEST_F(BinderDragDropTest, APayloadNamingOneSelectedRowCarriesTheSelection)
{
    openStandard();
    model->setEditorSelection(ids({QStringLiteral("Two"), QStringLiteral("Notes")}));
    // A drag has to be started first, because rows dropped without one are refused. The payload
    // dropped below is a separate object from this one.
    const std::unique_ptr<QMimeData> picked(dragDrop->beginDrag(id(QStringLiteral("Notes"))));
    // The drag state was lost (as when the drag began elsewhere in this
    // binder); the payload names one row only.
    const std::unique_ptr<QMimeData> data = rowsData({QStringLiteral("Notes")});
    // With the first flag set the rows land in front of One. Two comes along although the payload
    // names only Notes, which gives Two, Notes, One.
    ASSERT_TRUE(dragDrop->drop(*data, item(QStringLiteral("One")), {true, false, false}, false));
    EXPECT_EQ(tree(), QStringLiteral("Draft(Two,Notes,One,Part(Three)),Research(Data),Bibliography,Templates,Trash"));
}

TEST_F(BinderDragDropTest, AfterADocumentRowsLandInOrderBeforeTheNextRowThatStays)
{
    openStandard();
    model->setEditorSelection(ids({QStringLiteral("Three"), QStringLiteral("Notes")}));
    std::unique_ptr<QMimeData> data(dragDrop->beginDrag(id(QStringLiteral("Three"))));
    // With the third flag set the rows land behind One. Two is the next row that stays, so Three
    // and Notes go between them, and Part is left empty.
    ASSERT_TRUE(dragDrop->drop(*data, item(QStringLiteral("One")), {false, false, true}, false));
    EXPECT_EQ(tree(), QStringLiteral("Draft(One,Three,Notes,Two,Part),Research(Data),Bibliography,Templates,Trash"));
}

TEST_F(BinderDragDropTest, AltDropCopiesBelowADocumentKeepingOrder)
{
    openStandard();
    writeFile(QStringLiteral("Draft/One.md"), "one");
    writeFile(QStringLiteral("Draft/Two.md"), "two");
    model->setEditorSelection(ids({QStringLiteral("One"), QStringLiteral("Two")}));
    std::unique_ptr<QMimeData> data(dragDrop->beginDrag(id(QStringLiteral("Two"))));
    // The last argument asks for a copy instead of a move.
    ASSERT_TRUE(dragDrop->drop(*data, item(QStringLiteral("Notes")), {}, true));
    const QString shape = tree();
    // The prefix ends at the first copy because the title of the second is not fixed; below it
    // only has to begin with Two.
    EXPECT_TRUE(shape.startsWith(QStringLiteral("Draft(One,Two,Part(Three)),Research(Data),Notes,One"))) << shape.toStdString();
    // Two copies right below Notes, in binder order, and the originals stay.
    const auto top = model->root().children;
    // Draft, Research, Notes, the two copies and Trash make six top-level rows. The check also
    // guards the indexed reads that follow.
    ASSERT_GE(top.size(), 6);
    EXPECT_EQ(top.at(3).title, QStringLiteral("One"));
    EXPECT_TRUE(top.at(4).title.startsWith(QStringLiteral("Two")));
    // The copy has the same title as its original, so only a different id shows that it is a new
    // item.
    EXPECT_NE(top.at(3).id, id(QStringLiteral("One")));
}

TEST_F(BinderDragDropTest, DropsFromAnotherBinderAndIntoTheTrashAreRefused)
{
    openStandard();
    // The payload is well formed and names a row that exists; what it lacks is a beginDrag before
    // it.
    const std::unique_ptr<QMimeData> rows = rowsData({QStringLiteral("One")});
    EXPECT_FALSE(dragDrop->drop(*rows, item(QStringLiteral("Part")), {}, false)); // no drag of ours
    EXPECT_EQ(tree(), QStringLiteral("Draft(One,Two,Part(Three)),Research(Data),Notes,Trash"));

    QTemporaryDir outside;
    QFile file(outside.filePath(QStringLiteral("figure.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(file.fileName())});
    EXPECT_FALSE(dragDrop->drop(files, item(QStringLiteral("Trash")), {}, false));
    // Dropped on a manuscript document, the entry is filed beside it and its
    // file goes to Research.
    EXPECT_TRUE(dragDrop->drop(files, item(QStringLiteral("One")), {}, false));
    ImportJobs::of(*model).waitForIdle();
    // The entry takes its title from the file name without the extension and stands at the end of
    // Draft, while Research gains no entry even though the file is stored there.
    EXPECT_EQ(tree(), QStringLiteral("Draft(One,Two,Part(Three),figure),Research(Data),Notes,Trash"));
    EXPECT_EQ(readFile(QStringLiteral("Research/figure.png")), QByteArray("png"));
}

TEST_F(BinderDragDropTest, ARowInTheTrashIsDraggedOutAloneWhileTheStandardFoldersStay)
{
    openStandard();
    operations->moveToTrash(id(QStringLiteral("Notes")), true);
    // With an empty selection the drag can carry only the row it starts on.
    model->setEditorSelection({});
    ASSERT_EQ(tree(), QStringLiteral("Draft(One,Two,Part(Three)),Research(Data),Trash(Notes)"));
    // For a row that may not be dragged, beginDrag returns null instead of an empty payload.
    for (const QString &fixed : {QStringLiteral("Draft"), QStringLiteral("Trash"), QStringLiteral("Research")}) {
        std::unique_ptr<QMimeData> refused(dragDrop->beginDrag(id(fixed)));
        EXPECT_EQ(refused, nullptr) << fixed.toStdString();
    }
    std::unique_ptr<QMimeData> data(dragDrop->beginDrag(id(QStringLiteral("Notes"))));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(dragDrop->drop(*data, item(QStringLiteral("Draft")), {}, false));
    // Only the start and the end of the tree are compared, so the folders between Research and
    // Trash are left open. The end also shows that Trash is empty again.
    EXPECT_TRUE(tree().startsWith(QStringLiteral("Draft(One,Two,Part(Three),Notes),Research(Data),")));
    EXPECT_TRUE(tree().endsWith(QStringLiteral(",Trash"))) << tree().toStdString();
}

TEST_F(BinderDragDropTest, FilesFromOutsideAreCopiedIntoResearchWithoutFollowingLinks)
{
    openStandard();
    QTemporaryDir outside;
    QTemporaryDir secret;
    // Creates the parent folders first, so nested paths can be written directly. The file is
    // closed when the lambda ends, so its bytes are on disk before the import reads them.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(outside.filePath(QStringLiteral("chart.png")), "chart");
    write(outside.filePath(QStringLiteral("Data set/table.csv")), "a,b");
    write(secret.filePath(QStringLiteral("private.txt")), "keys");
    // A link inside the dropped folder leads out of it: it stays behind.
    ASSERT_TRUE(QFile::link(secret.filePath(QStringLiteral("private.txt")),
                            outside.filePath(QStringLiteral("Data set/private.txt"))));
    // A link that is itself dropped brings the file it names, as a file.
    write(outside.filePath(QStringLiteral("Figures/figure.png")), "figure");
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("Figures/figure.png")),
                            outside.filePath(QStringLiteral("alias.png"))));

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(outside.filePath(QStringLiteral("chart.png"))),
                   QUrl::fromLocalFile(outside.filePath(QStringLiteral("Data set"))),
                   QUrl::fromLocalFile(outside.filePath(QStringLiteral("alias.png")))});
    files.setText(QStringLiteral("ignored when files come along"));
    ASSERT_TRUE(dragDrop->drop(files, item(QStringLiteral("Research")), {}, false));
    ImportJobs::of(*model).waitForIdle();

    // The new entries follow the order of the URLs. The dropped link keeps its own name, alias,
    // and not that of the figure it points to.
    EXPECT_EQ(tree(), QStringLiteral("Draft(One,Two,Part(Three)),Research(Data,chart,Data set(table),alias),Notes,Trash"));
    EXPECT_EQ(readFile(QStringLiteral("Research/chart.png")), QByteArray("chart"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Data set/table.csv")), QByteArray("a,b"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Data set/private.txt")));
    const QFileInfo alias(projectFolder + QStringLiteral("/Research/alias.png"));
    // isFile follows links and would also be true for a link to a file, so the isSymLink check is
    // what proves that a real copy was made.
    EXPECT_TRUE(alias.isFile());
    EXPECT_FALSE(alias.isSymLink());
    // The last item the import touched is selected.
    EXPECT_EQ(model->editorSelection(), IdSet{id(QStringLiteral("alias"))});

    // Another file of the same name gets a free name.
    write(secret.filePath(QStringLiteral("chart.png")), "another chart");
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(secret.filePath(QStringLiteral("chart.png")))});
    ASSERT_TRUE(dragDrop->drop(other, item(QStringLiteral("Data")), {}, false));
    ImportJobs::of(*model).waitForIdle();
    EXPECT_EQ(readFile(QStringLiteral("Research/chart_V2.png")), QByteArray("another chart"));
}

TEST_F(BinderDragDropTest, FilesResearchAlreadyHoldsAreNotCopiedAgain)
{
    openStandard();
    QTemporaryDir outside;
    // Returns the path so that a file can be written inside the list of files to drop. As the
    // lambda returns a value it uses EXPECT_TRUE, since ASSERT_TRUE works only where nothing is
    // returned.
    const auto write = [&outside](const QString &name, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(outside.filePath(name)).absolutePath());
        QFile file(outside.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return outside.filePath(name);
    };
    // Waits for the import before returning, so each drop is compared with everything the earlier
    // ones brought in. The result tells whether the drop was accepted, not whether a file was
    // copied.
    const auto drop = [this](const QStringList &paths) {
        QMimeData files;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        files.setUrls(urls);
        const bool taken = dragDrop->drop(files, item(QStringLiteral("Research")), {}, false);
        ImportJobs::of(*model).waitForIdle();
        return taken;
    };
    // Puts table.csv with the content "a,b" into Research, which the cases below are matched
    // against.
    ASSERT_TRUE(drop({write(QStringLiteral("table.csv"), "a,b")}));

    // Files are matched by content. In the second case again.csv equals the stored table.csv and
    // twin.csv equals fresh.csv from the same drop, so two are reported and only fresh.csv is
    // copied.
    const struct {
        QStringList files;
        QString notice;
        QString selected;
    } cases[] = {
        // The same file again, from another folder.
        {{write(QStringLiteral("copy/table.csv"), "a,b")}, QStringLiteral("Already in Research as table.csv"),
         QStringLiteral("table")},
        // Under another name, beside a new file and its twin dropped together.
        {{write(QStringLiteral("again.csv"), "a,b"), write(QStringLiteral("fresh.csv"), "c,d"),
          write(QStringLiteral("twin.csv"), "c,d")},
         QStringLiteral("2 files were already in Research"), QStringLiteral("fresh")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notice.toStdString());
        // Selecting Notes first means the final check passes only if the drop changed the
        // selection, also when it copied nothing and had to select the entry already there.
        model->setEditorSelection({id(QStringLiteral("Notes"))});
        ASSERT_TRUE(drop(c.files));
        // The notice is optional and is dereferenced next, so its absence has to end the test
        // here.
        ASSERT_TRUE(model->transientNotice());
        EXPECT_EQ(model->transientNotice()->text, c.notice);
        EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("doc.on.doc"));
        EXPECT_EQ(model->editorSelection(), IdSet{id(c.selected)});
    }
    // Five files were dropped in all, and only two entries and two files came of them.
    EXPECT_EQ(tree(), QStringLiteral("Draft(One,Two,Part(Three)),Research(Data,table,fresh),Notes,Trash"));
    EXPECT_EQ(QDir(projectFolder + QStringLiteral("/Research")).entryList(QDir::Files),
              (QStringList{QStringLiteral("fresh.csv"), QStringLiteral("table.csv")}));
}
