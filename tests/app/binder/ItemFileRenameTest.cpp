// Renaming a resource item's file on disk: the cleaned name, the move that
// never replaces, the links and the manifest that follow, and the undo of
// every step when a write fails.
#include "BinderTestSupport.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "app/model/binder/ItemFileRename.h"
#include "app/model/rename/FileMoves.h"

#include <QFileInfo>

namespace velto::testing {
namespace {

// Checks renaming at two levels: the pure name rules, fed from a table, and the whole rename run
// against files in a project folder. The fixture opens a small binder with one resource and two
// documents, writes their files and passes hooks, so a test can make the manifest write fail or
// put its own step around the move. A test calls rename() and then compares the outcome with the
// item's file name, the bytes on disk, the links in documents and the number of manifest writes.
// The last test checks the answer of the storage's own manifest write.
struct NameCase {
    const char *typed;
    const char *current;
    // Names the folder already holds. A clash is found without regard to case, so results.PNG
    // blocks Results.png.
    QStringList entries;
    // Empty when nothing but blanks was typed. Text such as ".." that cleans away to nothing gets
    // the name File instead.
    std::optional<QString> expected;
};

TEST(ItemFileRenameNames, CleansTheTypedNameAndKeepsItFree)
{
    // In the first row the outer blanks go, the space and bracket before "final" become one
    // underscore, the closing bracket is dropped, and the current extension comes back in lower
    // case. A foreign ending such as .markdown stays as part of the name. A taken name gets _V2,
    // and a typed version counts on, so a taken Plan_v3 gives Plan_V4.
    const NameCase cases[] = {
        {"  Results (final).PNG  ", "chart.png", {}, QStringLiteral("Results_final.png")},
        {"Results", "chart.png", {}, QStringLiteral("Results.png")},
        {"Results", "chart.png", {QStringLiteral("results.PNG")}, QStringLiteral("Results_V2.png")},
        {"Plan_v3", "plan.pdf", {QStringLiteral("Plan_v3.pdf")}, QStringLiteral("Plan_V4.pdf")},
        {"notes.markdown", "scan.JPG", {}, QStringLiteral("notes.markdown.jpg")},
        {"a/b:c\td", "x.png", {}, QStringLiteral("a-b-c_d.png")},
        {"..", "x.png", {}, QStringLiteral("File.png")},
        {".hidden", "x.png", {}, QStringLiteral("hidden.png")},
        {"con", "x.png", {}, QStringLiteral("con_file.png")},
        {"“Quoted” `name`", "data", {}, QStringLiteral("Quoted_name")},
        {" \n ", "x.png", {}, std::nullopt},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(ItemFileRename::cleanedFileName(QString::fromUtf8(c.typed), QString::fromUtf8(c.current), c.entries),
                  c.expected)
            << c.typed;
}

TEST(ItemFileRenameNames, RefusesNamesNoFolderEntryCanHave)
{
    // The name with a zero character is built with an explicit length of 3, since a plain literal
    // would end at the zero. The last one is too long in bytes, not in characters: 128 times é is
    // 256 bytes in UTF-8, and .png makes 260.
    const QString refused[] = {QStringLiteral("a/b.png"), QStringLiteral("."), QStringLiteral(".."),
                               QStringLiteral("a\u0001.png"), QString::fromUtf16(u"a\0b", 3), QString(),
                               QString(128, u'é') + QStringLiteral(".png")};
    for (const QString &name : refused)
        EXPECT_TRUE(ItemFileRename::nameProblem(name)) << name.toStdString();
    // The same shape with 120 letters takes 240 + 4 = 244 bytes and passes.
    EXPECT_FALSE(ItemFileRename::nameProblem(QString(120, u'é') + QStringLiteral(".png")));
}

class ItemFileRenameTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        BinderItem chart = document(QStringLiteral("Sales chart"), QStringLiteral("Research/Figures/chart.png"));
        chart.isResource = true;
        // The id is what the tests keep hold of, because the item's file name changes under them.
        chartID = chart.id;
        open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("Draft/One.md")),
                                               document(QStringLiteral("Two"), QStringLiteral("Draft/Two.md"))}),
              standardFolder(QStringLiteral("Research"), {chart})});
        writeFile(QStringLiteral("Research/Figures/chart.png"), "PNG bytes");
        writeFile(QStringLiteral("Draft/One.md"), "See ![chart](Research/Figures/chart.png).\n");
        writeFile(QStringLiteral("Draft/Two.md"), "No figure here.\n");
        // Counts the attempt before it answers, so a refused write is counted too. Nothing reaches
        // the disk from here; the flag alone decides between success and failure.
        hooks.writeManifest = [this] {
            ++manifestWrites;
            return manifestWritable;
        };
    }

    ItemFileRename::Outcome rename(const QString &typed)
    {
        return ItemFileRename::renameItemFile(*model, chartID, typed, hooks);
    }
    // The item must still be in the model, as the result is dereferenced unchecked. An item
    // without a file reads as an empty string.
    QString fileName() { return model->itemWithID(chartID)->fileName.value_or(QString()); }
    bool exists(const QString &relative) const { return QFileInfo::exists(projectFolder + u'/' + relative); }

    QUuid chartID;
    ItemFileRename::Hooks hooks;
    int manifestWrites = 0;
    bool manifestWritable = true;
};

TEST_F(ItemFileRenameTest, MovesTheFileAndEveryLinkFollowsWhileTheTitleStays)
{
    // An open document with an unsaved edit that links to the figure.
    const QUuid two = id(QStringLiteral("Two"));
    const QString twoPath = projectFolder + QStringLiteral("/Draft/Two.md");
    // The edit lives only in memory. Two.md on disk has no link, so the check of text(two) below
    // holds only if the open text itself is rewritten.
    documents->editText(two, twoPath, QStringLiteral("Unsaved ![c](Research/Figures/chart.png)"));
    QList<ItemFileRename::MovedPair> boardPairs;
    // Pairs are appended, so a second call for the same move would show up as an extra pair.
    hooks.relinkBoards = [&](const QList<ItemFileRename::MovedPair> &pairs) { boardPairs += pairs; };

    EXPECT_EQ(rename(QStringLiteral("  Results (final).PNG ")), ItemFileRename::Outcome::Renamed);

    EXPECT_EQ(fileName(), QStringLiteral("Research/Figures/Results_final.png"));
    EXPECT_EQ(model->itemWithID(chartID)->title, QStringLiteral("Sales chart"));
    EXPECT_FALSE(exists(QStringLiteral("Research/Figures/chart.png")));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/Results_final.png")), QByteArray("PNG bytes"));
    // One.md has not been edited here, so its link must change in the file.
    EXPECT_EQ(readFile(QStringLiteral("Draft/One.md")), QByteArray("See ![chart](Research/Figures/Results_final.png).\n"));
    EXPECT_EQ(documents->text(two), QStringLiteral("Unsaved ![c](Research/Figures/Results_final.png)"));
    EXPECT_EQ(boardPairs, (QList<ItemFileRename::MovedPair>{
                              {QStringLiteral("Research/Figures/chart.png"), QStringLiteral("Research/Figures/Results_final.png")}}));
    // One write covers the whole rename, however many links followed.
    EXPECT_EQ(manifestWrites, 1);
    ASSERT_TRUE(model->transientNotice());
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("File renamed to Results_final.png"));
}

TEST_F(ItemFileRenameTest, NeverReplacesAFileOfTheFolder)
{
    // No binder item knows this file, so the clash can only be found by looking in the folder.
    writeFile(QStringLiteral("Research/Figures/Results.png"), "other figure");
    EXPECT_EQ(rename(QStringLiteral("Results")), ItemFileRename::Outcome::Renamed);
    EXPECT_EQ(fileName(), QStringLiteral("Research/Figures/Results_V2.png"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/Results.png")), QByteArray("other figure"));

    // A file that appears between the choice of the name and the move.
    hooks.move = [this](const QString &from, const QString &to) {
        // Late.png was still free when the name was chosen. The hook fills the place and then runs
        // the real move, so the refusal has to come from the move itself.
        writeFile(QStringLiteral("Research/Figures/Late.png"), "late arrival");
        return FileMoves::moveNoReplace(from, to);
    };
    EXPECT_EQ(rename(QStringLiteral("Late")), ItemFileRename::Outcome::Failed);
    EXPECT_EQ(readFile(QStringLiteral("Research/Figures/Late.png")), QByteArray("late arrival"));
    // The failed attempt leaves the name that the first rename gave.
    EXPECT_EQ(fileName(), QStringLiteral("Research/Figures/Results_V2.png"));
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Could not rename the file: ")));
}

TEST_F(ItemFileRenameTest, AFailedWriteUndoesEveryStep)
{
    // arrange sets up the failure just before the rename; message is a part of the error text that
    // tells the two failures apart.
    struct Case {
        const char *name;
        std::function<void()> arrange;
        const char *message;
    };
    // In the second row the byte \xe9 followed by a space is not valid UTF-8 but is é in Latin-1,
    // an encoding that has no Ω.
    const Case cases[] = {
        {"manifest", [this] { manifestWritable = false; }, "manifest could not be saved"},
        // A Latin-1 document cannot hold the new name's letters.
        {"link", [this] { writeFile(QStringLiteral("Draft/Two.md"), "Caf\xe9 Research/Figures/chart.png"); },
         "could not be updated"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The manifest case leaves this false. Without the reset the link case would fail for the
        // wrong reason.
        manifestWritable = true;
        // Lowered again so that the check further down sees an error raised in this round.
        model->setErrorPresented(false);
        c.arrange();
        // Read after arrange, because the link case replaces this file. The later comparison is
        // byte for byte, which also shows that its encoding was left alone.
        const QByteArray two = readFile(QStringLiteral("Draft/Two.md"));

        EXPECT_EQ(rename(QStringLiteral("Ωmega")), ItemFileRename::Outcome::Failed);

        EXPECT_EQ(fileName(), QStringLiteral("Research/Figures/chart.png"));
        EXPECT_EQ(readFile(QStringLiteral("Research/Figures/chart.png")), QByteArray("PNG bytes"));
        EXPECT_FALSE(exists(QStringLiteral("Research/Figures/Ωmega.png")));
        // Whether or not this link had been rewritten when the step failed, it must name the old
        // file again.
        EXPECT_EQ(readFile(QStringLiteral("Draft/One.md")), QByteArray("See ![chart](Research/Figures/chart.png).\n"));
        EXPECT_EQ(readFile(QStringLiteral("Draft/Two.md")), two);
        EXPECT_TRUE(model->isErrorPresented());
        EXPECT_TRUE(model->errorMessage().contains(QString::fromUtf8(c.message))) << model->errorMessage().toStdString();
    }
}

TEST_F(ItemFileRenameTest, EndsQuietlyOrExplainsWhenThereIsNothingToRename)
{
    // Blank, unchanged, not a resource, gone: nothing happens and nothing is said.
    EXPECT_EQ(rename(QStringLiteral("   ")), ItemFileRename::Outcome::Unchanged);
    EXPECT_EQ(rename(QStringLiteral("chart.png")), ItemFileRename::Outcome::Unchanged);
    EXPECT_EQ(ItemFileRename::renameItemFile(*model, id(QStringLiteral("One")), QStringLiteral("x"), hooks),
              ItemFileRename::Outcome::Unchanged);
    EXPECT_EQ(ItemFileRename::renameItemFile(*model, QUuid::createUuid(), QStringLiteral("x"), hooks),
              ItemFileRename::Outcome::Unchanged);
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_EQ(manifestWrites, 0);

    // A name from the manifest that points outside the project is left alone.
    writeFile(QStringLiteral("../outside.png"), "not ours");
    // Only the model's record changes; no file is moved by this.
    model->mutateItem(chartID, [](BinderItem &item) { item.fileName = QStringLiteral("../outside.png"); });
    EXPECT_EQ(rename(QStringLiteral("Taken")), ItemFileRename::Outcome::Unchanged);
    EXPECT_EQ(readFile(QStringLiteral("../outside.png")), QByteArray("not ours"));

    // A file that is not on this disk yet.
    model->mutateItem(chartID, [](BinderItem &item) { item.fileName = QStringLiteral("Research/Figures/cloud.png"); });
    // No cloud.png was ever written, so this is the one case here that fails with a message
    // instead of ending quietly.
    EXPECT_EQ(rename(QStringLiteral("Here")), ItemFileRename::Outcome::Failed);
    // The title is wrapped in the invisible Unicode isolates U+2068 and U+2069, which keep a
    // right-to-left title from reordering the sentence. The comparison is exact, so they belong in
    // the expected text.
    EXPECT_EQ(model->errorMessage(), QStringLiteral("“\u2068Sales chart\u2069” hasn’t finished downloading — try again in a moment."));
    EXPECT_EQ(manifestWrites, 0);
}

// The window's manifest write tells a copy on disk from a failed write.
class CheckedManifestWriteTest : public OpenedProjectFixture {};

TEST_F(CheckedManifestWriteTest, AnswersWhetherTheManifestReachedTheDisk)
{
    // The same function is called twice, so it must answer for the write it has just made and not
    // repeat an earlier answer.
    const std::function<bool()> write = ItemFileRename::checkedManifestWrite(storage->manifestPersistence());
    EXPECT_TRUE(write());
    // A folder where the manifest belongs cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(project + QStringLiteral("/velto.json")));
    // The old file had to go first, since mkdir fails where something of that name exists.
    ASSERT_TRUE(QDir().mkdir(project + QStringLiteral("/velto.json")));
    EXPECT_FALSE(write());
}

} // namespace
} // namespace velto::testing
