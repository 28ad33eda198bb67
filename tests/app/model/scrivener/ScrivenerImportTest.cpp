/*
 * Runs whole Scrivener packages through the import and checks the binder, the files on disk and
 * the message shown to the writer. An import has three steps in a fixed order: destination takes
 * what is needed from the open model, run converts and copies under an ImportProgress, and apply
 * puts the outcome into the model. Most tests go through runImport, which does all three and
 * collects the alert. Those about cancelling, progress and staging call the steps themselves,
 * because they have to hold the ImportProgress. The tests in this fixture are skipped where pandoc
 * is not installed.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"
#include "tests/QStringPrinting.h"

#include "app/model/imports/ImportJobs.h"
#include "app/model/scrivener/ScrivenerImport.h"
#include "app/model/scrivener/ScrivenerNodes.h"
#include "app/model/scrivener/ScrivenerRun.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QDirIterator>
#include <QStandardPaths>

using namespace velto;
using namespace velto::testing;

namespace {

// The path of the fixture itself. A test that changes a package must work on the result of
// copyPackage instead.
QString fixturePackage(const QString &name)
{
    return QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/scrivener/") + name;
}

// Copies a fixture package so a test may change it.
QString copyPackage(const QString &name, const QString &into)
{
    const QString source = fixturePackage(name);
    const QString target = QDir(into).filePath(name);
    // Lists files and not folders, so an empty folder in the fixture does not appear in the copy.
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = QDir(target).filePath(QDir(source).relativeFilePath(path));
        // QFile::copy does not create folders, so the target's folder has to exist before each
        // copy.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(path, copy);
    }
    return target;
}

// Adds to the operations fixture the path of pandoc and a record of the alerts raised by the
// imports of one test.
class ScrivenerImportTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        // A skip in SetUp keeps the test body from running, so the tests can use pandoc without
        // checking it again.
        if (pandoc.isEmpty())
            GTEST_SKIP() << "pandoc is not installed";
    }

    // Runs the import on the calling thread, so the model is complete when it returns. With
    // newProject the package's own top folders take the place of the project's; without it they go
    // into a folder named after the package.
    ScrivenerImport::Outcome runImport(const QString &package, bool newProject = false)
    {
        ImportProgress progress;
        // The model is read here, before the run, and run itself receives just the resulting
        // destination. The model changes in apply.
        const ScrivenerImport::Outcome outcome =
            ScrivenerImport::run(package, ScrivenerImport::destination(*model), pandoc, progress);
        ScrivenerImport::apply(*model, outcome, newProject);
        takeMessage();
        return outcome;
    }

    // The window's alert, as the writer would read it.
    void takeMessage()
    {
        if (model->isErrorPresented()) {
            messages.append(model->errorMessage());
            toldAsInformation.append(model->alertIsInformation());
            // Dismisses the alert, so that the next import in the same test is recorded by its own
            // alert and not by this one.
            model->setErrorPresented(false);
        }
    }

    // Gives the first item with this title in binder order. Titles can repeat, as "Draft" does
    // after the old package is imported, so tests look up titles that occur once.
    std::optional<BinderItem> titled(const QString &title) const
    {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (item.title == title)
                return item;
        return std::nullopt;
    }

    // A document's file name is relative to the Draft folder, whereas a resource's is relative to
    // the project, as in "Research/Novel/Paper_2020.pdf". This works for documents only. An item
    // that is missing or has no file gives an empty string.
    QString documentText(const QString &title) const
    {
        const std::optional<BinderItem> item = titled(title);
        return item && item->fileName ? QString::fromUtf8(readFile(QStringLiteral("Draft/") + *item->fileName)) : QString();
    }

    QString pandoc;
    QStringList messages;
    // Runs parallel to messages: one entry for each alert, true if it was shown as information and
    // false if as an error.
    QList<bool> toldAsInformation;
};

} // namespace

TEST_F(ScrivenerImportTest, ANovelIntoTheOpenProject)
{
    open({folder(QStringLiteral("Draft"), {document(QStringLiteral("Mine"), QStringLiteral("mine.md"))}),
          standardFolder(QStringLiteral("Research"))});
    const ScrivenerImport::Outcome outcome = runImport(fixturePackage(QStringLiteral("Novel.scriv")));

    // The package is divided between the project's own folders: its draft goes under Draft and its
    // research under Research, each inside a folder named Novel. What was there before, here
    // "Mine", stays first and untouched.
    EXPECT_EQ(outline(model->root().children),
              QStringLiteral("Draft(Mine,Novel(Manuscript(Chapter One,Results,Part Two(Metadata)))),"
                             "Research(Novel(Paper (2020),Chart))"));
    // Converted counts texts turned into documents, copied counts research files taken over as
    // they are, here the paper and the chart.
    EXPECT_EQ(outcome.converted, 3);
    EXPECT_EQ(outcome.copied, 2);
    EXPECT_EQ(outcome.skipped, 1); // "Lost Scene" has no text
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(toldAsInformation, QList<bool>{true});
    // Items that are linked to a file elsewhere are told apart from items that could not be read.
    // The first are named, so the writer can look for them; the second are just counted, and match
    // outcome.skipped.
    EXPECT_EQ(messages.first(),
              QStringLiteral("Imported ") + Unicode::quotedName(u"Novel") + QStringLiteral(": 3 documents and 2 files (PDFs, images and other research), copied into "
                             "the project. 1 item is only linked from Scrivener to a file elsewhere on the original "
                             "computer, so there was nothing to copy: “Linked Elsewhere”. 1 item couldn't be read."));
    const std::optional<BinderItem> imported = titled(QStringLiteral("Novel"));
    ASSERT_TRUE(imported);
    EXPECT_TRUE(imported->includeInCompile);
    // After an import into an open project the new folder in the draft is selected and expanded,
    // so the writer sees where things went.
    EXPECT_EQ(model->editorSelection(), IdSet{imported->id});
    EXPECT_TRUE(model->expandedFolders().contains(imported->id));

    const std::optional<BinderItem> chapter = titled(QStringLiteral("Chapter One"));
    ASSERT_TRUE(chapter);
    // The catalog gives the chapter label id 2 and status id 1; the import replaces them with the
    // names from the package's settings, "Concept" and "First Draft". An id without an entry there
    // leaves the label empty.
    EXPECT_EQ(chapter->label, QStringLiteral("Concept"));
    EXPECT_EQ(chapter->status, QStringLiteral("First Draft"));
    EXPECT_EQ(chapter->synopsis, QStringLiteral("The storm arrives."));
    EXPECT_FALSE(titled(QStringLiteral("Results"))->includeInCompile);
    EXPECT_TRUE(titled(QStringLiteral("Results"))->label.isEmpty()); // label 9 is not in the settings

    const std::optional<BinderItem> paper = titled(QStringLiteral("Paper (2020)"));
    ASSERT_TRUE(paper);
    EXPECT_TRUE(paper->isResource);
    // The title keeps its brackets and blank, while the file name made from it does not: "Paper
    // (2020)" becomes Paper_2020.pdf. Links in the text must use the file's name.
    EXPECT_EQ(paper->fileName, QStringLiteral("Research/Novel/Paper_2020.pdf"));
    EXPECT_EQ(paper->label, QStringLiteral("Concept"));
    EXPECT_EQ(paper->synopsis, QStringLiteral("A note on the paper."));
    EXPECT_EQ(readFile(QStringLiteral("Research/Novel/Paper_2020.pdf")), QByteArray("%PDF-1.4 paper\n"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Novel/Chart.png")), QByteArray("PNGDATA"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Novel/Old_Paper.pdf")));

    const QString text = documentText(QStringLiteral("Chapter One"));
    // A link to another document in the package becomes a [[title]] link, here to Results.
    EXPECT_TRUE(text.startsWith(QStringLiteral("It was a **dark** and *stormy* café night — as see [[Results]] show"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("and the storm[^scriv-5e6f7a] came."))) << qPrintable(text);
    // Images and file links must point to the copied files by their paths in the project, which
    // are not known until the names in Research have been settled.
    EXPECT_TRUE(text.contains(QStringLiteral("![Growth over time](Research/Novel/Chart.png){#fig:growth-rate}"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("See @fig:growth and the [paper](Research/Novel/Paper_2020.pdf); a note "
                                             "stays plain.")))
        << qPrintable(text);
    // The blank line between the note's two lines may or may not be there, so both forms are
    // accepted. The four spaces matter in both: in Markdown they keep the second line inside the
    // footnote.
    EXPECT_TRUE(text.endsWith(QStringLiteral("[^scriv-5e6f7a]: First line of the note.\n    \n    Second line, see "
                                             "@tbl:data.")) ||
                text.endsWith(QStringLiteral("[^scriv-5e6f7a]: First line of the note.\n    Second line, see @tbl:data.")))
        << qPrintable(text);
    // No "$Scr_" marker may be left in the finished text.
    EXPECT_FALSE(text.contains(QStringLiteral("$Scr_"))) << qPrintable(text);
    EXPECT_TRUE(documentText(QStringLiteral("Metadata")).contains(QStringLiteral("title: Novel\n")));
}

TEST_F(ScrivenerImportTest, ANewProjectTakesScrivenersDraftAsItsOwn)
{
    open({folder(QStringLiteral("Draft"))});
    runImport(fixturePackage(QStringLiteral("Novel.scriv")), true);
    // Manuscript stands in the place of the empty Draft and there is no Novel folder around it,
    // unlike an import into an open project.
    EXPECT_EQ(outline(model->root().children),
              QStringLiteral("Manuscript(Chapter One,Results,Part Two(Metadata)),Research(Paper (2020),Chart)"));
    // The first document is selected here, ready to write in, rather than a folder.
    EXPECT_EQ(model->editorSelection(), IdSet{titled(QStringLiteral("Chapter One"))->id});
}

TEST_F(ScrivenerImportTest, TheOlderLayoutAndASecondImportOfTheSameProject)
{
    open({folder(QStringLiteral("Draft"))});
    const ScrivenerImport::Outcome first = runImport(fixturePackage(QStringLiteral("Old.scriv")));
    // The project had no Research folder, so the import adds one. The package's own folder called
    // Draft is kept inside Old and not merged with the project's.
    EXPECT_EQ(outline(model->root().children), QStringLiteral("Draft(Old(Draft(Opening))),Research(Old(Source))"));
    EXPECT_EQ(documentText(QStringLiteral("Opening")).trimmed(), QStringLiteral("In the old days."));
    EXPECT_EQ(titled(QStringLiteral("Opening"))->synopsis, QStringLiteral("Where it begins."));
    EXPECT_EQ(readFile(QStringLiteral("Research/Old/Source.pdf")), QByteArray("%PDF-1.4 source\n"));
    EXPECT_EQ(first.copied, 1);

    // The second import finds Source.pdf taken and writes Source_V2.pdf beside it. The first copy
    // must keep its content, since items of the first import still point to it.
    runImport(fixturePackage(QStringLiteral("Old.scriv")));
    EXPECT_EQ(readFile(QStringLiteral("Research/Old/Source_V2.pdf")), QByteArray("%PDF-1.4 source\n"));
    EXPECT_EQ(readFile(QStringLiteral("Research/Old/Source.pdf")), QByteArray("%PDF-1.4 source\n"));
}

TEST_F(ScrivenerImportTest, PackagesThatCannotBeImportedSaySo)
{
    open({folder(QStringLiteral("Draft"))});
    // Three packages fail at three different points: no catalog file, a catalog without a Binder,
    // and a Binder that holds nothing but the trash. Each has its own message, in this order.
    const QString plain = temp.filePath(QStringLiteral("Empty.scriv"));
    QDir().mkpath(plain);
    runImport(plain);
    velto::testing::writeBytes(temp.filePath(QStringLiteral("NoBinder.scriv/x.scrivx")), "<ScrivenerProject/>");
    runImport(temp.filePath(QStringLiteral("NoBinder.scriv")));
    velto::testing::writeBytes(temp.filePath(QStringLiteral("Bin.scriv/x.scrivx")),
               "<P><Binder><BinderItem UUID='T' Type='TrashFolder'><Children><BinderItem UUID='A'/></Children>"
               "</BinderItem></Binder></P>");
    runImport(temp.filePath(QStringLiteral("Bin.scriv")));
    EXPECT_EQ(messages, (QStringList{
                            QStringLiteral("That doesn't look like a Scrivener project — no .scrivx catalog inside ") +
                                Unicode::quotedName(u"Empty.scriv") + u'.',
                            QStringLiteral("The Scrivener catalog had no Binder section to import."),
                            QStringLiteral("Nothing to import — the Scrivener binder held no documents or files Velto "
                                           "Writer could read.")}));
    // None of the three is shown as information; they are errors.
    EXPECT_EQ(toldAsInformation, QList<bool>(3, false));
    // A failed import must leave the binder as it was, without an empty folder for the package.
    EXPECT_EQ(outline(model->root().children), QStringLiteral("Draft"));
}

TEST_F(ScrivenerImportTest, AHostilePackageNeverReachesOutsideItself)
{
    open({folder(QStringLiteral("Draft"))});
    // The package is changed below, so this works on a copy. It lies in temp/in, which puts the
    // secret folder outside it, two levels up from the package.
    const QString package = copyPackage(QStringLiteral("Novel.scriv"), temp.filePath(QStringLiteral("in")));
    const QString secret = temp.filePath(QStringLiteral("secret"));
    velto::testing::writeBytes(secret + QStringLiteral("/content.pdf"), "SECRET");
    velto::testing::writeBytes(secret + QStringLiteral("/content.rtf"), "{\\rtf1 SECRET}");
    // The chart's node folder is a link out of the package, and a node
    // names a folder above the package.
    const QString chart = package + QStringLiteral("/Files/Data/E2000000-0000-4000-8000-000000000009");
    // The real folder has to go first, because QFile::link does not replace something that already
    // exists.
    QDir(chart).removeRecursively();
    // Asserted, since without the link this part of the test would pass without having tried
    // anything.
    ASSERT_TRUE(QFile::link(secret, chart));
    QFile catalog(package + QStringLiteral("/Novel.scrivx"));
    ASSERT_TRUE(catalog.open(QIODevice::ReadOnly));
    QByteArray xml = catalog.readAll();
    catalog.close();
    xml.replace("B3000000-0000-4000-8000-000000000004", "../../secret");
    velto::testing::writeBytes(package + QStringLiteral("/Novel.scrivx"), xml);

    const ScrivenerImport::Outcome outcome = runImport(package);
    // The unchanged package gives two copied files. The chart is now reached through the link and
    // has to be refused, which leaves one.
    EXPECT_EQ(outcome.copied, 1); // the paper only
    // Searches the whole project folder by content rather than by name, so a leak is found under
    // whatever file name it was stored.
    QDirIterator it(projectFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("SECRET")) << qPrintable(it.filePath());
    }
    // The refused items do not stop the rest of the import.
    EXPECT_TRUE(titled(QStringLiteral("Chapter One")));
}

TEST_F(ScrivenerImportTest, ACancelledImportLeavesNothingBehind)
{
    open({folder(QStringLiteral("Draft"))});
    ImportProgress progress;
    // Cancelled before the run starts, so the run meets the request at its first check.
    progress.cancel();
    const ScrivenerImport::Outcome outcome = ScrivenerImport::run(
        fixturePackage(QStringLiteral("Novel.scriv")), ScrivenerImport::destination(*model), pandoc, progress);
    // A cancelled outcome is still passed to apply, which must then leave the binder alone.
    ScrivenerImport::apply(*model, outcome, false);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outline(model->root().children), QStringLiteral("Draft"));
    EXPECT_TRUE(QDir(projectFolder + QStringLiteral("/Draft")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Research/Novel/Paper_2020.pdf")));
}

// Placing the documents is a stage of its own on the progress bar, up to
// its end; the documents are put in place together, with nothing of their
// staging left beside them.
TEST_F(ScrivenerImportTest, PlacingTheDocumentsIsCountedToTheEndAndLeavesOnlyTheDocuments)
{
    open({folder(QStringLiteral("Draft"))});
    ImportProgress progress;
    const ScrivenerImport::Outcome outcome = ScrivenerImport::run(
        fixturePackage(QStringLiteral("Novel.scriv")), ScrivenerImport::destination(*model), pandoc, progress);
    // Read between run and apply: the files are placed during the run, so the last step is already
    // complete before the model hears of the new documents.
    EXPECT_EQ(progress.step(), QStringLiteral("Placing 4 documents"));
    EXPECT_EQ(progress.done(), progress.total());
    ScrivenerImport::apply(*model, outcome, false);
    QStringList documents;
    // Folders and research files are left out, because the comparison is with the Draft folder
    // alone.
    for (const auto &[item, depth] : model->root().flattened(0))
        if (!item.isFolder && !item.isResource && item.fileName)
            documents.append(*item.fileName);
    // Both lists are in name order, so the order in the binder does not affect the comparison.
    documents.sort();
    // Hidden and system files are included, so that a leftover staging file or folder content with
    // a dotted name would show up as a difference.
    QStringList onDisk = QDir(projectFolder + QStringLiteral("/Draft"))
                             .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    EXPECT_EQ(onDisk, documents);
    EXPECT_EQ(onDisk.size(), outcome.converted);
}

// A run cancelled while its documents are being placed has put none of
// them in place, and what it staged goes with it.
TEST_F(ScrivenerImportTest, DocumentsStagedByARunThatEndsBeforePlacingAreRemoved)
{
    open({folder(QStringLiteral("Draft"))});
    const QString draft = projectFolder + QStringLiteral("/Draft");
    {
        // The inner block sets the lifetime of the run. Staged files are removed when it is
        // destroyed, so the check on the folder has to come after the closing brace.
        const ScrivenerPackage package(fixturePackage(QStringLiteral("Novel.scriv")));
        ImportProgress progress;
        ScrivenerRun run(package, progress);
        run.project = projectFolder;
        run.draftFolder = QStringLiteral("Draft");
        ScrivenerCatalog::Node scene;
        scene.uuid = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001");
        scene.title = QStringLiteral("Scene");
        // The converted text is put in by hand under the node's id, so this test reaches the
        // staging step without running pandoc.
        run.texts.insert(scene.uuid, QStringLiteral("Words.\n"));
        const std::optional<BinderItem> item = ScrivenerNodes::convert(scene, run);
        ASSERT_TRUE(item && item->fileName);
        // After convert the item already carries its final file name, but the text is still in a
        // staged file and nothing exists under that name yet.
        EXPECT_EQ(run.stagedDocuments.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(QDir(draft).filePath(*item->fileName)));
        progress.cancel();
    }
    // Neither the staged file nor the final one may remain, hidden files included.
    EXPECT_TRUE(QDir(draft).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

TEST_F(ScrivenerImportTest, TheImportRunsOnTheWindowsImportWorker)
{
    open({folder(QStringLiteral("Draft"))});
    ScrivenerImport::importPackage(*model, fixturePackage(QStringLiteral("Old.scriv")), false);
    // importPackage hands the work to the window's import jobs and does not wait for it, so the
    // binder can be compared only once they are idle. The expected outline is the same as for the
    // direct import of this package.
    ImportJobs::of(*model).waitForIdle();
    EXPECT_EQ(outline(model->root().children), QStringLiteral("Draft(Old(Draft(Opening))),Research(Old(Source))"));
}
