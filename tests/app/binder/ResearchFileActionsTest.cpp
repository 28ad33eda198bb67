// The row menu's actions on Research and bibliography files: tidying a .bib
// document, converting an image to PNG, reading an image's text into a note,
// and the citation-key naming question.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderMenus.h"
#include "app/binder/BinderSidebar.h"
#include "app/binder/CiteKeyNamingDialog.h"
#include "app/model/bibtex/BibTeXTidy.h"
#include "app/model/binder/CiteKeyNaming.h"
#include "app/model/binder/ItemFileRename.h"
#include "app/model/binder/ResearchFileActions.h"
#include "app/model/binder/TesseractData.h"
#include "app/model/binder/TextRecognition.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>

#include <future>

using namespace velto;
using namespace velto::testing;

namespace {

// Covers what a row menu can start on research files: which entries appear, tidying a
// bibliography, converting an image, reading text from pictures and scanned PDFs, and naming a
// file after a citation key. The fixture opens a project with three resources and a bibliography
// and saves real pictures; its conversion hooks count manifest writes, can refuse them and record
// what is trashed. The menu test builds menus from hooks, the board test goes partly through the
// sidebar, and the tests of single actions call the model functions directly. The rules for
// ranking references need no project.
BinderItem resource(const QString &title, const QString &fileName)
{
    BinderItem item = document(title, fileName);
    item.isResource = true;
    item.includeInCompile = false;
    return item;
}

// SetUp writes One.md and the two pictures, but neither paper.pdf nor references.bib. A test that
// needs those on disk writes them itself.
class ResearchFileActionsTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        open({folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("Draft/One.md"))}),
              standardFolder(QStringLiteral("Research"),
                             {resource(QStringLiteral("Scan"), QStringLiteral("Research/scan.bmp")),
                              resource(QStringLiteral("Photo"), QStringLiteral("Research/photo.png")),
                              resource(QStringLiteral("Paper"), QStringLiteral("Research/paper.pdf"))}),
              standardFolder(QStringLiteral("Bibliography"),
                             {document(QStringLiteral("References"), QStringLiteral("Bibliography/references.bib"))})});
        writeFile(QStringLiteral("Draft/One.md"), "Text.\n");
        // QImage::save does not create missing folders.
        QDir().mkpath(projectFolder + QStringLiteral("/Research"));
        // The sides differ, so a conversion that swapped or changed them would show in the size
        // check.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(projectFolder + QStringLiteral("/Research/scan.bmp"), "BMP"));
        ASSERT_TRUE(picture.save(projectFolder + QStringLiteral("/Research/photo.png"), "PNG"));
        // Counts refused attempts as well, and answers with the flag that a test may lower.
        conversionHooks.writeManifest = [this] {
            ++manifestWrites;
            return manifestWritable;
        };
        // Notes the path and removes the file for good, so the old place is empty as it would be
        // after a move to the trash. An empty list later proves that the step was not reached.
        conversionHooks.trash = [this](const QString &path) {
            trashed << path;
            QFile::remove(path);
            return Status::success();
        };
    }

    QString fileNameOf(const QString &title) { return item(title).fileName.value_or(QString()); }
    bool exists(const QString &relative) const { return QFileInfo::exists(projectFolder + u'/' + relative); }

    // Builds the row's menu and returns its labels in order, without separators. A disabled entry
    // gets " (off)" appended, so a search for the plain label finds enabled entries only, and its
    // absence does not tell a hidden entry from a disabled one. The hooks are taken by value: the
    // three set here replace the caller's, whose own copy stays unchanged.
    QStringList entries(const QString &title, BinderMenus::Hooks hooks = {})
    {
        hooks.operations = [this]() -> BinderOperations & { return *operations; };
        // Runs only the creation and leaves out the renaming that would follow it.
        hooks.createThenRename = [](const std::function<void()> &create) { create(); };
        hooks.startRename = [](const QUuid &, const QString &) {};
        BinderMenus menus(*model, std::move(hooks));
        QMenu menu;
        menus.fillContextMenu(menu, item(title));
        QStringList texts;
        for (const QAction *action : menu.actions())
            if (!action->isSeparator())
                texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return texts;
    }

    ImageConversion::Hooks conversionHooks;
    int manifestWrites = 0;
    bool manifestWritable = true;
    QStringList trashed;
};

TEST_F(ResearchFileActionsTest, TheMenuOffersEachActionOnlyWhereItApplies)
{
    // The actions do nothing, since no entry is triggered here; that they are set is what lets
    // their entries appear enabled.
    BinderMenus::Hooks hooks;
    hooks.hasReferences = [] { return true; };
    hooks.nameByCitationKey = [](const QUuid &) {};
    hooks.convertToPNG = [](const QUuid &) {};
    hooks.recognizeText = [](const QUuid &) {};

    const QStringList scan = entries(QStringLiteral("Scan"), hooks);
    EXPECT_TRUE(scan.contains(QStringLiteral("Extract Text (OCR)")));
    EXPECT_TRUE(scan.contains(QStringLiteral("Name by Citation Key…")));
    EXPECT_TRUE(scan.contains(QStringLiteral("Convert to PNG (for PDF compile)")));
    // A PNG needs no conversion; a PDF is no image, but may be a scan.
    EXPECT_FALSE(entries(QStringLiteral("Photo"), hooks).contains(QStringLiteral("Convert to PNG (for PDF compile)")));
    const QStringList paper = entries(QStringLiteral("Paper"), hooks);
    EXPECT_TRUE(paper.contains(QStringLiteral("Extract Text (OCR)")));
    EXPECT_FALSE(paper.contains(QStringLiteral("Convert to PNG (for PDF compile)")));
    EXPECT_FALSE(entries(QStringLiteral("One"), hooks).contains(QStringLiteral("Extract Text (OCR)")));
    EXPECT_TRUE(paper.contains(QStringLiteral("Name by Citation Key…")));

    // Without references there is nothing to name a file after.
    hooks.hasReferences = [] { return false; };
    EXPECT_FALSE(entries(QStringLiteral("Paper"), hooks).contains(QStringLiteral("Name by Citation Key…")));

    // value(0) gives an empty string for an empty list, so a menu without entries fails the
    // comparison instead of crashing.
    EXPECT_EQ(entries(QStringLiteral("References"), hooks).value(0), QStringLiteral("Format"));
    EXPECT_FALSE(entries(QStringLiteral("One"), hooks).contains(QStringLiteral("Format")));

    // The Research folder lists its new files first; the entry stays off
    // while the window cannot do it.
    EXPECT_EQ(entries(QStringLiteral("Research"), hooks).value(0), QStringLiteral("Show New Files in Binder (off)"));
    int shown = 0;
    hooks.showNewResearchFiles = [&shown] { ++shown; };
    // Setting the hook is enough to enable the entry, because entries() builds a new menu on every
    // call.
    EXPECT_EQ(entries(QStringLiteral("Research"), hooks).value(0), QStringLiteral("Show New Files in Binder"));
}

TEST_F(ResearchFileActionsTest, FormatRewritesTheBibliographyInTheTidyLayoutAndSavesIt)
{
    // Mixes what a tidy has to cope with: text before the first entry, capitals in type and field
    // names, quotes beside braces, a bare number, blanks around a key and no final line break.
    const QByteArray messy = "junk before\n@ARTICLE{smith2020,\n  TITLE = \"Deep Things\",\nauthor={Smith, Ann}, year=2020}\n"
                             "@book{ jones , title = {Shallow}}";
    writeFile(QStringLiteral("Bibliography/references.bib"), messy);
    // From here on the local id hides the fixture's method of that name, which is why it is called
    // through this->.
    const QUuid id = this->id(QStringLiteral("References"));

    ASSERT_TRUE(BibliographyFormat::formatBibliography(*model, id));
    // The expected text comes from the tidy function itself. The comparisons below therefore show
    // that its result reaches both the open document and the file; about the layout only the last
    // two checks say something.
    const QString tidied = BibTeXTidy::tidy(QString::fromUtf8(messy));
    EXPECT_EQ(model->documents().text(id), tidied);
    EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("Bibliography/references.bib"))), tidied);
    EXPECT_TRUE(tidied.endsWith(u'\n'));
    EXPECT_FALSE(tidied.contains(QStringLiteral("junk before")));

    // Formatting again changes nothing; a text without entries stays.
    EXPECT_FALSE(BibliographyFormat::formatBibliography(*model, id));
    writeFile(QStringLiteral("Bibliography/references.bib"), "% only a note\n");
    // The document is still open with the tidied text. Closing it makes the next call read the
    // file just written.
    model->documents().close(id);
    EXPECT_FALSE(BibliographyFormat::formatBibliography(*model, id));
    EXPECT_EQ(readFile(QStringLiteral("Bibliography/references.bib")), "% only a note\n");
    // Other documents are never touched.
    EXPECT_FALSE(BibliographyFormat::formatBibliography(*model, this->id(QStringLiteral("One"))));
}

TEST_F(ResearchFileActionsTest, ConvertingToPNGWritesBesideTheImageRelinksAndTrashesTheOld)
{
    writeFile(QStringLiteral("Draft/One.md"), "See ![scan](Research/scan.bmp) here.\n");
    const QUuid scan = id(QStringLiteral("Scan"));
    ASSERT_EQ(ImageConversion::convertToPNG(*model, scan, conversionHooks), ImageConversion::Outcome::Converted);
    EXPECT_EQ(fileNameOf(QStringLiteral("Scan")), QStringLiteral("Research/scan.png"));
    // The item is kept and only its file name changes, so whatever refers to it by id still finds
    // it.
    EXPECT_EQ(item(QStringLiteral("Scan")).id, scan);
    // Checks the format the reader detects, since a BMP that had merely been given the new ending
    // would still be read as a BMP.
    EXPECT_EQ(QImageReader(projectFolder + QStringLiteral("/Research/scan.png")).format(), "png");
    EXPECT_EQ(QImage(projectFolder + QStringLiteral("/Research/scan.png")).size(), QSize(40, 20));
    ASSERT_EQ(trashed.size(), 1);
    // Only the end is compared, because the path is absolute and starts with the project's folder.
    EXPECT_TRUE(trashed[0].endsWith(QStringLiteral("/Research/scan.bmp"))) << trashed[0].toStdString();
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_TRUE(model->errorMessage().isEmpty());
    // The document that shows the picture shows the new file.
    EXPECT_EQ(readFile(QStringLiteral("Draft/One.md")), "See ![scan](Research/scan.png) here.\n");
}

TEST_F(ResearchFileActionsTest, ConvertingToPNGNeverReplacesAFileWhoseNameDiffersOnlyInCase)
{
    // Where the file system tells case apart, scan.png would be free. The conversion still counts
    // SCAN.png as taken and goes on to scan_V2.png, so the two names cannot collide on a disk that
    // ignores case.
    writeFile(QStringLiteral("Research/SCAN.png"), "someone else's picture");
    ASSERT_EQ(ImageConversion::convertToPNG(*model, id(QStringLiteral("Scan")), conversionHooks),
              ImageConversion::Outcome::Converted);
    EXPECT_EQ(fileNameOf(QStringLiteral("Scan")), QStringLiteral("Research/scan_V2.png"));
    EXPECT_EQ(readFile(QStringLiteral("Research/SCAN.png")), "someone else's picture");
}

TEST_F(ResearchFileActionsTest, AFailedConversionLeavesTheItemAndTheOldFileAsTheyWere)
{
    // The manifest cannot be written: the new file goes again, and the
    // document's link is put back.
    writeFile(QStringLiteral("Draft/One.md"), "See ![scan](Research/scan.bmp) here.\n");
    manifestWritable = false;
    EXPECT_EQ(ImageConversion::convertToPNG(*model, id(QStringLiteral("Scan")), conversionHooks),
              ImageConversion::Outcome::Failed);
    EXPECT_EQ(fileNameOf(QStringLiteral("Scan")), QStringLiteral("Research/scan.bmp"));
    EXPECT_TRUE(exists(QStringLiteral("Research/scan.bmp")));
    EXPECT_FALSE(exists(QStringLiteral("Research/scan.png")));
    // The old picture may be trashed only once the manifest has been written; in any other order
    // this failure would lose it.
    EXPECT_TRUE(trashed.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("Draft/One.md")), "See ![scan](Research/scan.bmp) here.\n");
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Could not convert to PNG: "))) << model->errorMessage().toStdString();

    // Not a picture at all.
    manifestWritable = true;
    writeFile(QStringLiteral("Research/scan.bmp"), "not a picture");
    // The manifest can be written again, so this failure comes from the picture alone.
    EXPECT_EQ(ImageConversion::convertToPNG(*model, id(QStringLiteral("Scan")), conversionHooks),
              ImageConversion::Outcome::Failed);
    EXPECT_TRUE(model->errorMessage().endsWith(QStringLiteral("Could not convert this file to PNG.")));

    // A link in Research is never followed to the picture it names.
    QFile::remove(projectFolder + QStringLiteral("/Research/scan.bmp"));
    // The old file was removed first, because a link cannot be made over an existing one. Its
    // target is a valid PNG, so following the link would give a picture that converts well; the
    // failure shows that the link itself is refused.
    ASSERT_TRUE(QFile::link(projectFolder + QStringLiteral("/Research/photo.png"),
                            projectFolder + QStringLiteral("/Research/scan.bmp")));
    EXPECT_EQ(ImageConversion::convertToPNG(*model, id(QStringLiteral("Scan")), conversionHooks),
              ImageConversion::Outcome::Failed);
    EXPECT_FALSE(exists(QStringLiteral("Research/scan.png")));
    EXPECT_TRUE(trashed.isEmpty());
}

TEST(TextRecognitionNote, HoldsTheTitleTheSourceAndTheLines)
{
    // A fixed time makes the note repeatable. How the date is written is left open, so only the
    // two ends of that line are compared.
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 30));
    const QString text = TextRecognition::noteText(TextRecognition::noteTitle(QStringLiteral("Scan")),
                                                   QStringLiteral("Research/scan.png"), when,
                                                   {QStringLiteral("First"), QStringLiteral("Second")});
    const QStringList lines = text.split(u'\n');
    // Heading, blank, source, blank and the two lines read make six. A line break at the end would
    // add an empty seventh.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("# Scan — Text"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("> Extracted ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" from Research/scan.png (on-device OCR)")));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[5], QStringLiteral("Second"));

    // Outer blanks are trimmed, empty lines dropped, and both the carriage return and the form
    // feed go, so four pieces leave two lines.
    EXPECT_EQ(TextRecognition::linesOf(QStringLiteral("  Hello world \n\nSecond line\r\n\f")),
              (QStringList{QStringLiteral("Hello world"), QStringLiteral("Second line")}));
}

TEST_F(ResearchFileActionsTest, RecognisedTextIsFiledAsASelectedNoteInResearch)
{
    const QUuid scan = id(QStringLiteral("Scan"));
    const std::optional<QUuid> note =
        TextRecognition::fileRecognizedText(*model, scan, {QStringLiteral("Line one"), QStringLiteral("Line two")});
    ASSERT_TRUE(note);
    EXPECT_EQ(tree(), QStringLiteral("Draft(One),Research(Scan,Photo,Paper,Scan — Text),Bibliography(References)"));
    const BinderItem filed = item(QStringLiteral("Scan — Text"));
    // The note is an ordinary document that can be edited, not a resource like the picture it came
    // from, and it stays out of the compiled text.
    EXPECT_FALSE(filed.isResource);
    EXPECT_FALSE(filed.includeInCompile);
    EXPECT_EQ(filed.fileName, QStringLiteral("Research/Scan — Text.md"));
    EXPECT_TRUE(readFile(QStringLiteral("Research/Scan — Text.md")).endsWith("Line one\nLine two"));
    // The new note becomes the whole selection.
    EXPECT_EQ(model->editorSelection(), IdSet{*note});
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Extracted 2 lines from “\u2068Scan\u2069”"));

    // A second reading takes a free name and never replaces the first note.
    ASSERT_TRUE(TextRecognition::fileRecognizedText(*model, scan, {QStringLiteral("Again")}));
    // Both readings have the same title, so without a free name the second would have overwritten
    // this text.
    EXPECT_TRUE(readFile(QStringLiteral("Research/Scan — Text.md")).endsWith("Line one\nLine two"));

    // An empty reading files no note and raises an error that names the item.
    EXPECT_FALSE(TextRecognition::fileRecognizedText(*model, scan, {}));
    EXPECT_EQ(model->errorMessage(), QStringLiteral("No text found in “\u2068Scan\u2069”."));
}

TEST_F(ResearchFileActionsTest, ANoteThatCannotBeWrittenIsShownAndNotAdded)
{
    // "Research" on disk is a file, so no note can be written inside it.
    QDir(projectFolder + QStringLiteral("/Research")).removeRecursively();
    writeFile(QStringLiteral("Research"), "a file where the folder should be");
    // The tree is kept as text, so an item added before the failed write would show in the
    // comparison.
    const QString before = tree();
    // A line is passed so that the failure comes from the write and not from an empty reading.
    EXPECT_FALSE(TextRecognition::fileRecognizedText(*model, id(QStringLiteral("Scan")), {QStringLiteral("Text")}));
    EXPECT_EQ(tree(), before);
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Could not save the text of “\u2068Scan\u2069”: ")))
        << model->errorMessage().toStdString();
}

// A printed page as a scanner gives it: black words on white.
QImage printedPage(const QString &words)
{
    QImage page(1700, 400, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, so the letters keep their size whatever resolution the image reports.
    font.setPixelSize(72);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(page.rect(), Qt::AlignCenter, words);
    return page;
}

// A scanned PDF: each page only a picture, no text in the file.
void writeScannedPdf(const QString &path, const QStringList &pages)
{
    QPdfWriter writer(path);
    // Resolution and page size are set before the painter starts the first page. A5 is 148 mm
    // wide, about 1748 dots at 300 per inch, so a picture of 1700 pixels nearly fills the width.
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The first page is there as soon as painting begins. A call for i = 0 would leave an
        // empty page in front and make three pages out of two.
        if (i > 0)
            writer.newPage();
        // The target has the picture's own size, so it is drawn one dot per pixel and not scaled.
        painter.drawImage(QRect(0, 300, 1700, 400), printedPage(pages[i]));
    }
}

TEST_F(ResearchFileActionsTest, TheEngineReadsPrintedWordsInPicturesAndScannedPdfs)
{
    const QString picture = projectFolder + QStringLiteral("/Research/page.png");
    // The file is no item of the binder; reading works from the path alone.
    ASSERT_TRUE(printedPage(QStringLiteral("QUICK BROWN FOX")).save(picture));
    TextRecognition::Reading reading = TextRecognition::read(picture);
    ASSERT_EQ(reading.kind, TextRecognition::Reading::Kind::Lines) << reading.reason.toStdString();
    // The lines are joined, so words set on two lines still match. The first word is not required,
    // which leaves room for a misread letter there.
    EXPECT_TRUE(reading.lines.join(u' ').contains(QStringLiteral("BROWN FOX"))) << reading.lines.join(u'|').toStdString();

    // Both pages, in order, with the progress counted page by page.
    const QString scan = projectFolder + QStringLiteral("/Research/paper.pdf");
    writeScannedPdf(scan, {QStringLiteral("GARDEN OF STONES"), QStringLiteral("RIVER AND HILLS")});
    ImportProgress progress;
    reading = TextRecognition::read(scan, {}, &progress);
    ASSERT_EQ(reading.kind, TextRecognition::Reading::Kind::Lines) << reading.reason.toStdString();
    const QString read = reading.lines.join(u' ');
    EXPECT_TRUE(read.contains(QStringLiteral("GARDEN")) && read.contains(QStringLiteral("RIVER"))) << read.toStdString();
    // Checks the page order, which the search for both words alone would not.
    EXPECT_LT(read.indexOf(QStringLiteral("GARDEN")), read.indexOf(QStringLiteral("RIVER")));
    // Each page counts for 100 steps, so two pages make 200, and a finished reading has done them
    // all.
    EXPECT_EQ(progress.total(), 200);
    EXPECT_EQ(progress.done(), 200);

    // Cancelled before it starts, or while a page is read: nothing is read.
    ImportProgress cancelled;
    // The flag is up before the call, so the reading must look at it before it starts on a page.
    cancelled.cancel();
    EXPECT_EQ(TextRecognition::read(scan, {}, &cancelled).kind, TextRecognition::Reading::Kind::Cancelled);
    ImportProgress stopping;
    // launch::async forces a thread of its own. A deferred call would run only at get(), after the
    // cancel, and would repeat the case above.
    std::future<TextRecognition::Reading> reading2 =
        std::async(std::launch::async, [&] { return TextRecognition::read(scan, {}, &stopping); });
    // Gives the thread time to get into its work. Should it be slower, the cancel comes before the
    // start and the expected result is the same.
    QThread::msleep(50);
    stopping.cancel();
    // get() waits for the thread, which uses scan and stopping by reference, so neither goes away
    // while it is still running.
    EXPECT_EQ(reading2.get().kind, TextRecognition::Reading::Kind::Cancelled);
}

TEST_F(ResearchFileActionsTest, MissingLanguageDataAndUnreadableFilesGetTheirSentences)
{
    const QString picture = projectFolder + QStringLiteral("/Research/photo.png");
    TextRecognition::Options noData;
    noData.dataFolder = temp.path(); // holds no language data
    // photo.png is a valid picture at this point, so only the missing data can be the cause.
    TextRecognition::Reading reading = TextRecognition::read(picture, noData);
    EXPECT_EQ(reading.kind, TextRecognition::Reading::Kind::NoLanguageData);
    EXPECT_EQ(reading.reason, TesseractData::missingDataMessage());
    // The languages read are those wanted and installed, else the first
    // installed one; the script-detection data is no language.
    const QString data = temp.filePath(QStringLiteral("tessdata"));
    // The files hold no usable data. Listing and choosing languages goes by file names, and osd is
    // left out of the list.
    for (const char *name : {"deu", "eng", "osd"})
        writeBytes(data + u'/' + QLatin1String(name) + QStringLiteral(".traineddata"), "data");
    EXPECT_EQ(TesseractData::installedLanguages(data), (QStringList{QStringLiteral("deu"), QStringLiteral("eng")}));
    // fra is wanted but not installed and drops out; the other two are joined with a plus sign,
    // the form in which Tesseract takes several languages.
    EXPECT_EQ(TesseractData::chosenLanguages(data, {QStringLiteral("fra"), QStringLiteral("deu"), QStringLiteral("eng")}),
              QStringLiteral("deu+eng"));
    QFile::remove(data + QStringLiteral("/eng.traineddata"));
    // Nothing is wanted and eng is gone, so the first language still installed is taken.
    EXPECT_EQ(TesseractData::chosenLanguages(data, {}), QStringLiteral("deu"));
    EXPECT_EQ(TesseractData::writerLanguages().constLast(), QStringLiteral("eng"));
    // A language asked for and not installed is no language to read.
    TextRecognition::Options klingon;
    // Languages set in the options get no fallback: if none of them is installed, the reading ends
    // without data and does not turn to another language.
    klingon.languages = {QStringLiteral("tlh")};
    EXPECT_EQ(TextRecognition::read(picture, klingon).kind, TextRecognition::Reading::Kind::NoLanguageData);

    // Overwritten only now, because the readings above needed a valid picture.
    writeFile(QStringLiteral("Research/photo.png"), "not a picture");
    // Starts like a PDF but has no content behind it, so the first bytes alone must not be enough
    // to accept it.
    writeFile(QStringLiteral("Research/paper.pdf"), "%PDF-1.4 and nothing more");
    for (const char *file : {"Research/photo.png", "Research/paper.pdf"})
        EXPECT_EQ(TextRecognition::read(projectFolder + u'/' + QLatin1String(file)).kind,
                  TextRecognition::Reading::Kind::Unreadable)
            << file;
}

TEST_F(ResearchFileActionsTest, StartingReadsOnTheImportWorkerAndFilesTheResult)
{
    // Replaces the plain coloured picture from SetUp, which has no words to find.
    ASSERT_TRUE(printedPage(QStringLiteral("SEEN TEXT")).save(projectFolder + QStringLiteral("/Research/photo.png")));
    TextRecognition::start(*model, id(QStringLiteral("Photo")));
    // start() has returned while the job is still listed as busy, so the notice tells of work
    // under way and not of a result.
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Reading text in “\u2068Photo\u2069”…"));
    EXPECT_TRUE(ImportJobs::of(*model).isBusy());
    // The note is filed by the time this returns, so its file can be read directly afterwards.
    ImportJobs::of(*model).waitForIdle();
    EXPECT_TRUE(readFile(QStringLiteral("Research/Photo — Text.md")).contains("SEEN TEXT"));

    writeFile(QStringLiteral("Research/paper.pdf"), "not a PDF");
    TextRecognition::start(*model, id(QStringLiteral("Paper")));
    ImportJobs::of(*model).waitForIdle();
    // The sentence names the item by its title and not by its file.
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Couldn’t read “\u2068Paper\u2069” as a PDF."));
}

TEST(CiteKeyNamingRules, RanksChoosesSearchesAndProposes)
{
    // The third entry repeats the key smith2020 under another title, to show that a key is offered
    // only once.
    const QList<BibEntry> references{
        BibEntry(QStringLiteral("jones2019"), QStringLiteral("book"), QStringLiteral("Gardens of the North"),
                 QStringLiteral("Jones, Bo"), QStringLiteral("2019")),
        BibEntry(QStringLiteral("smith2020"), QStringLiteral("article"), QStringLiteral("Deep Learning of Rivers"),
                 QStringLiteral("Smith, Ann"), QStringLiteral("2020")),
        BibEntry(QStringLiteral("smith2020"), QStringLiteral("misc"), QStringLiteral("A repeat"))};
    // The title in the hint matches one reference; the scanner's file name matches none. The match
    // moves smith2020 ahead of jones2019, which comes first in the list.
    const QList<CiteKeyNaming::Match> ranked = CiteKeyNaming::rank(
        references, CiteKeyNaming::hint(QStringLiteral("Deep Learning of Rivers"), QStringLiteral("scan-0042.pdf")));
    ASSERT_EQ(ranked.size(), 2); // the repeated key is listed once
    EXPECT_EQ(ranked[0].entry.key, QStringLiteral("smith2020"));
    EXPECT_TRUE(ranked[0].isBestMatch());
    EXPECT_FALSE(ranked[1].isBestMatch());
    EXPECT_EQ(CiteKeyNaming::preselected(ranked), QStringLiteral("smith2020"));
    // A ranking without a best match still has a first row, but that row must not be chosen for
    // the user.
    EXPECT_EQ(CiteKeyNaming::preselected(CiteKeyNaming::rank(references, QStringLiteral("unrelated"))), std::nullopt);

    // The search ignores outer blanks and case.
    EXPECT_EQ(CiteKeyNaming::matches(ranked, QStringLiteral("  JONES ")).size(), 1);
    EXPECT_EQ(CiteKeyNaming::matches(ranked, QStringLiteral("")).size(), 2);
    EXPECT_TRUE(CiteKeyNaming::matches(ranked, QStringLiteral("nowhere")).isEmpty());

    // The extension is taken from the current file and put in lower case.
    EXPECT_EQ(CiteKeyNaming::proposedName(QStringLiteral("smith2020"), QStringLiteral("Research/scan.PDF")),
              QStringLiteral("smith2020.pdf"));
    // A blank becomes an underscore, while slash and colon become hyphens. The file has no
    // extension, so none is added.
    EXPECT_EQ(CiteKeyNaming::proposedName(QStringLiteral("van der/Berg:2001"), QStringLiteral("Research/scan")),
              QStringLiteral("van_der-Berg-2001"));
    // An item without a file gives no extension to carry over, and the key stands alone.
    EXPECT_EQ(CiteKeyNaming::proposedName(QStringLiteral("k"), std::nullopt), QStringLiteral("k"));
}

TEST_F(ResearchFileActionsTest, TheNamingQuestionRenamesOnlyOnceAReferenceIsChosen)
{
    const QList<BibEntry> references{
        BibEntry(QStringLiteral("jones2019"), QStringLiteral("book"), QStringLiteral("Gardens of the North")),
        BibEntry(QStringLiteral("smith:2020"), QStringLiteral("article"), QStringLiteral("Rivers"))};
    CiteKeyNamingDialog dialog(QStringLiteral("Paper"), QStringLiteral("Research/paper.pdf"), references);
    // Neither reference fits the item's title or file name, so nothing is preselected and there is
    // nothing to rename to yet.
    EXPECT_FALSE(dialog.renameButton()->isEnabled());
    EXPECT_EQ(dialog.list()->count(), 2);
    dialog.searchField()->setText(QStringLiteral("smith"));
    ASSERT_EQ(dialog.list()->count(), 1);
    // Row 0 of the filtered list is the smith entry; in the full list it would be jones2019.
    dialog.list()->setCurrentRow(0);
    EXPECT_TRUE(dialog.renameButton()->isEnabled());
    EXPECT_EQ(dialog.proposedName(), QStringLiteral("smith-2020.pdf"));
    EXPECT_EQ(dialog.newNameLabel()->text(), QStringLiteral("New name: smith-2020.pdf"));
    // A choice the search hides stays chosen.
    dialog.searchField()->setText(QStringLiteral("gardens"));
    // The key is remembered apart from the visible rows. It is the key as the bibliography has it,
    // with its colon; only the proposed file name is cleaned.
    EXPECT_EQ(dialog.chosenKey(), QStringLiteral("smith:2020"));

    writeFile(QStringLiteral("Research/paper.pdf"), "%PDF-1.4");
    ItemFileRename::Hooks hooks;
    hooks.writeManifest = [] { return true; };
    // The dialog only proposes a name, and renaming is a separate call. The proposal is already in
    // cleaned form, so it goes through unchanged.
    EXPECT_EQ(ItemFileRename::renameItemFile(*model, id(QStringLiteral("Paper")), dialog.proposedName(), hooks),
              ItemFileRename::Outcome::Renamed);
    EXPECT_EQ(fileNameOf(QStringLiteral("Paper")), QStringLiteral("Research/smith-2020.pdf"));
    EXPECT_EQ(readFile(QStringLiteral("Research/smith-2020.pdf")), "%PDF-1.4");
}

TEST_F(ResearchFileActionsTest, BoardObjectsShowingAFileFollowItsNewName)
{
    // The rename fails for a file that is not on disk, and SetUp does not write this one.
    writeFile(QStringLiteral("Research/paper.pdf"), "%PDF-1.4");
    ProjectBoards &boards = ProjectBoardSession::of(*model).boards();
    const auto object = [](const QString &file) {
        BoardItem item;
        item.id = QUuid::createUuid();
        item.kind = BoardItem::Kind::File;
        item.fileName = file;
        return item;
    };
    // One board shows the three files, one for each case below.
    boards.setBoardList(QUuid::createUuid(), {object(QStringLiteral("Research/paper.pdf")),
                                              object(QStringLiteral("Research/photo.png")),
                                              object(QStringLiteral("Research/scan.bmp"))});
    // Collects the names afresh on each call, so it can be polled while the boards change.
    const auto shown = [&boards] {
        QStringList files;
        for (const QList<BoardItem> &list : boards.boardItems())
            for (const BoardItem &item : list)
                files << item.fileName.value_or(QString());
        return files;
    };
    BinderSidebar sidebar(*model);
    sidebar.setOperations(operations.get());
    // Both questions are answered at once, so no dialog opens. This answer has no extension, and
    // the renamed file keeps .pdf.
    sidebar.askDiskFileName = [](const QString &) { return std::optional(QStringLiteral("Rivers")); };
    sidebar.askCitationKeyName = [](const QString &, const std::optional<QString> &, const QList<BibEntry> &) {
        return std::optional(QStringLiteral("smith-2020.png"));
    };
    // Three ways for a file to get a new name. The conversion is given hooks for the manifest and
    // the trash only, and its board object must follow all the same.
    const struct {
        const char *action;
        std::function<void()> run;
        QString before;
        QString after;
    } cases[] = {
        {"Rename File on Disk", [&] { sidebar.renameFileOnDisk(id(QStringLiteral("Paper")), QStringLiteral("Research/paper.pdf")); },
         QStringLiteral("Research/paper.pdf"), QStringLiteral("Research/Rivers.pdf")},
        {"Name by Citation Key", [&] { sidebar.nameByCitationKey(id(QStringLiteral("Photo"))); },
         QStringLiteral("Research/photo.png"), QStringLiteral("Research/smith-2020.png")},
        {"Convert to PNG", [&] { ImageConversion::convertToPNG(*model, id(QStringLiteral("Scan")), conversionHooks); },
         QStringLiteral("Research/scan.bmp"), QStringLiteral("Research/scan.png")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        c.run();
        // Polled, because the change may arrive only once the event loop has run.
        EXPECT_TRUE(waitUntil([&] { return shown().contains(c.after); })) << shown().join(u' ').toStdString();
        // The object was changed in place: the old name is gone and not merely joined by the new
        // one.
        EXPECT_FALSE(shown().contains(c.before));
        EXPECT_TRUE(exists(c.after));
    }
}

} // namespace

TEST(CiteKeyNamingRules, APdfIsKnownByItsOwnTitleAndFirstPage)
{
    // Drawing text needs the application object for its fonts, and this test has no fixture that
    // creates it.
    ensureWidgetApplication();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scan-0042.pdf"));
    {
        // The inner block ends the painter and then the writer, which completes the file before it
        // is read below.
        QPdfWriter writer(path);
        writer.setTitle(QStringLiteral("Deep Learning of Rivers"));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Ann Smith, Journal of Hydrology 2020"));
        writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Second page"));
    }
    const QString extra = CiteKeyNaming::pdfHint(path);
    // The leading blank matters, because the text is appended directly to the other hint further
    // down. Without it "pdf" and "Deep" would run together into one word.
    EXPECT_TRUE(extra.contains(QStringLiteral(" Deep Learning of Rivers"))) << extra.toStdString();
    EXPECT_TRUE(extra.contains(QStringLiteral("Journal of Hydrology 2020"))) << extra.toStdString();
    // Only the first page is read for the hint.
    EXPECT_FALSE(extra.contains(QStringLiteral("Second page")));
    const QList<BibEntry> references{BibEntry(QStringLiteral("smith2020"), QStringLiteral("article"),
                                              QStringLiteral("Deep Learning of Rivers"), QStringLiteral("Smith, Ann"),
                                              QStringLiteral("2020"))};
    const QString hint = CiteKeyNaming::hint(QStringLiteral("scan"), QStringLiteral("scan-0042.pdf"));
    // The item's title and file name alone point to no reference. The next line adds the PDF's own
    // text, and that makes the difference.
    EXPECT_EQ(CiteKeyNaming::preselected(CiteKeyNaming::rank(references, hint)), std::nullopt);
    EXPECT_EQ(CiteKeyNaming::preselected(CiteKeyNaming::rank(references, hint + extra)), QStringLiteral("smith2020"));
    // Another file, or one that is no PDF, adds nothing.
    EXPECT_TRUE(CiteKeyNaming::pdfHint(folder.filePath(QStringLiteral("notes.md"))).isEmpty());
    // The ending is right but the content is not, so the name alone must not be enough.
    QFile fake(folder.filePath(QStringLiteral("fake.pdf")));
    fake.open(QIODevice::WriteOnly);
    fake.write("not a pdf");
    // Closing flushes the bytes to disk, so the hint reads the finished file.
    fake.close();
    EXPECT_TRUE(CiteKeyNaming::pdfHint(fake.fileName()).isEmpty());
}
