// The Word review round trip with a real word processor: LibreOffice
// (headless, with a private profile and a time limit) writes a reviewed
// .docx from an OpenDocument fixture, which the import brings into the
// project; and LibreOffice reads a .docx this program compiled and writes
// it out again, whose comments and changes our readers still find.
//
// tests/fixtures/word-review/reviewed.odt was written by LibreOffice 7.4
// from a hand-made Word package: Ann comments on "climbed the stairs" and
// replaces "slowly" by "quickly"; Bo answers her on the same passage (a
// LibreOffice reply is a comment of its own there), inserts "careful" and
// deletes "old".

#include "ReviewTestSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/review/WordReviewImport.h"
#include "app/model/review/WordReviewPackage.h"
#include "app/model/review/WordReviewScanner.h"
#include "tests/QStringPrinting.h"
#include "tests/app/model/review/WordReviewTestSupport.h"

#include <QProcess>
#include <QStandardPaths>

#include <signal.h>

namespace velto::testing {
namespace {

const QString libreOfficeReviewedChapter = QStringLiteral(
    "The lighthouse keeper climbed the stairs every night, slowly, and lit the lamp.\n\n"
    "She wrote letters to her sister, never sent. The old market filled again.\n");
const QString exportedNotes = QStringLiteral(
    "In the spring {==the boats came back==}{>>Cy (2024-03-06 08:00): Which year? \u21A9 "
    "Dee (2024-03-06 09:15): 1921, I think.<<} to the harbour. "
    "The {--old --}{>>@Cy<<}market filled {~~again~>once more~~}{>>@Di<<}.\n");

class WordReviewLibreOfficeTest : public ReviewFixture {
protected:
    void SetUp() override
    {
        ReviewFixture::SetUp();
        soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed";
        tools = ToolContext::current(ToolSettings());
        if (!PandocService::pandocPath(tools))
            GTEST_SKIP() << "pandoc is not installed";
        chapter = add(u"Chapter"_qs, libreOfficeReviewedChapter);
        notes = add(u"Notes"_qs, exportedNotes);
        items = {folder(u"Draft"_qs, {chapter, notes})};
        openItems();
    }

    // One LibreOffice run converting every file to .docx into `out`: its own
    // profile and home, stopped after 90 seconds.
    bool convertWithLibreOffice(const QStringList &files, const QString &out)
    {
        QProcess office;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_qs, temp.filePath(u"home"_qs));
        office.setProcessEnvironment(environment);
        office.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{u"-env:UserInstallation=file://"_qs + temp.filePath(u"profile"_qs), u"--headless"_qs,
                              u"--norestore"_qs, u"--convert-to"_qs, u"docx"_qs, u"--outdir"_qs, out};
        office.start(soffice, arguments + files);
        if (!velto::testing::processFinished(office, 90000)) {
            ::kill(pid_t(office.processId()), SIGKILL);
            office.waitForFinished(5000);
            ADD_FAILURE() << "LibreOffice did not finish in 90 s";
            return false;
        }
        EXPECT_EQ(office.exitCode(), 0) << office.readAll().toStdString();
        return office.exitCode() == 0;
    }

    QString compileToWord() { return compileForReview(*model, prefs, tools, temp.filePath(u"Book.docx"_qs)); }

    // What our readers find in a Word file.
    WordReview::Result readBack(const QString &docx)
    {
        const velto::Result<WordReviewPackage::Package> package = WordReviewPackage::readPackage(docx);
        EXPECT_TRUE(package.ok()) << (package.ok() ? std::string() : package.error().toStdString());
        QProcess pandoc;
        pandoc.start(*PandocService::pandocPath(tools),
                     {u"-f"_qs, u"docx"_qs, u"-t"_qs, u"markdown-smart"_qs, u"--wrap=none"_qs,
                      u"--track-changes=all"_qs, docx});
        velto::testing::processFinished(pandoc, 60000);
        return WordReview::scanMarkdown(QString::fromUtf8(pandoc.readAllStandardOutput()),
                                        package.ok() ? package->threads : WordReview::Threads());
    }

    QString soffice;
    ToolContext tools;
    BinderItem chapter;
    BinderItem notes;
};

TEST_F(WordReviewLibreOfficeTest, AReviewFromLibreOfficeComesInAndOurWordFileSurvivesIt)
{
    const QString compiled = compileToWord();
    const QString out = temp.filePath(u"out"_qs);
    ASSERT_TRUE(convertWithLibreOffice({QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/word-review/reviewed.odt"),
                                        compiled},
                                       out));

    // The reviewer's file.
    WordReviewImport import(*model, out + u"/reviewed.docx"_qs, nullptr);
    import.start();
    ASSERT_TRUE(waitUntil([&] { return import.stage() == WordReviewImport::Stage::finished; }, 60000));
    EXPECT_TRUE(import.message().startsWith(u"Imported 2 comments and 3 suggested edits."_qs))
        << import.message().toStdString();
    const QString text = textOf(chapter);
    const QList<InlineComment> comments = InlineComments::parse(text);
    ASSERT_EQ(comments.size(), 2) << text.toStdString();
    QStringList bodies;
    for (const InlineComment &comment : comments) {
        EXPECT_EQ(comment.quote(), u"climbed the stairs"_qs);
        bodies.append(comment.author + u": "_qs + comment.body);
    }
    bodies.sort();
    EXPECT_EQ(bodies, (QStringList{u"Ann Reader: Which stairs?"_qs, u"Bo Editor: The tower ones."_qs}));
    EXPECT_EQ(CriticMarkup::acceptedText(text),
              u"The lighthouse keeper climbed the stairs every night, quickly, and lit the lamp.\n\n"
              "She wrote careful letters to her sister, never sent. The market filled again.\n"_qs);
    EXPECT_EQ(CriticMarkup::originalText(text), libreOfficeReviewedChapter);
    // Each change keeps its author and its date.
    EXPECT_TRUE(text.contains(u"{>>@Bo Editor (2024-03-0"_qs)) << text.toStdString();

    // Our own Word file, as LibreOffice wrote it again.
    const WordReview::Result ours = readBack(out + u"/Book.docx"_qs);
    ASSERT_EQ(ours.comments.size(), 1);
    EXPECT_EQ(ours.comments[0].author, u"Cy"_qs);
    EXPECT_EQ(ours.comments[0].quote, u"the boats came back"_qs);
    EXPECT_EQ(ours.comments[0].body, u"Which year?"_qs);
    // Its reply travels as a line of the comment's text, which LibreOffice
    // keeps (it writes no reply links of its own).
    ASSERT_EQ(ours.comments[0].replies.size(), 1);
    EXPECT_EQ(ours.comments[0].replies[0].author, u"Dee"_qs);
    EXPECT_EQ(ours.comments[0].replies[0].text, u"1921, I think."_qs);
    EXPECT_TRUE(ours.comments[0].replies[0].date);
    ASSERT_EQ(ours.changes.size(), 2);
    EXPECT_EQ(ours.changes[0].author, u"Cy"_qs);
    EXPECT_EQ(ours.changes[0].quote.trimmed(), u"old"_qs);
    EXPECT_EQ(ours.changes[1].author, u"Di"_qs);
    EXPECT_EQ(ours.changes[1].quote, u"again"_qs);
    EXPECT_EQ(ours.changes[1].replacement, u"once more"_qs);
}

} // namespace
} // namespace velto::testing
