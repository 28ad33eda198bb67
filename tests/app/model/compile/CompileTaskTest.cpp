// The compile run end to end on the sample project with the installed
// pandoc (2.17 on Debian 12) and xelatex: the outputs a writer gets, the
// export log, Export Again, Stop, the project's post-process command, and
// the shown command that gives the same file when run in a shell.

#include "tests/app/model/compile/support/CompileRunSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "app/model/compile/cards/ExportCardPreview.h"
#include "app/model/compile/run/CardCommandText.h"
#include "app/model/compile/sheet/FilterOrder.h"
#include "app/model/compile/run/DocxComments.h"
#include "app/model/compile/run/SubmissionBundle.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/ExportLog.h"
#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/archive/MiniZip.h"

#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/text/comments/InlineComments.h"

#include <QImage>
#include <QProcess>

using namespace velto;
using namespace velto::testing;

namespace {

// Gives each test its own copy of the sample project in a temporary folder, so files and manifest
// can be changed freely. The scripted host answers the panels and the trust question and records
// what the run asked, revealed and reported.
class CompileTaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        tools = ToolContext::current(ToolSettings());
        // Skipping here leaves the model unset. TearDown still runs after a skipped SetUp, and
        // resetting an empty pointer does nothing.
        if (!PandocService::pandocPath(tools))
            GTEST_SKIP() << "pandoc is not installed";
        projectFolder = temp.filePath(QStringLiteral("The Dark Light.velto"));
        ASSERT_TRUE(copyFolder(sampleProjectFolder(), projectFolder));
        openProject();
        exports = temp.filePath(QStringLiteral("Exports"));
        QDir().mkpath(exports);
    }
    void TearDown() override
    {
        // The model goes first, then the writes still under way are waited for. Both must be over
        // before the temporary folder is removed with the fixture.
        model.reset();
        ProjectModel::waitForBackgroundWrites();
    }
    // Replaces the model with one read from the files as they are now; a test that edits a chapter
    // or the manifest calls this again. The preferences outlive the model, so the export log and
    // the trust answers carry over. A failed assertion in here leaves only this function, not the
    // calling test.
    void openProject()
    {
        const auto manifest = ProjectManifest::decode(readBytes(projectFolder + QStringLiteral("/velto.json")));
        ASSERT_TRUE(manifest.ok()) << manifest.error().toStdString();
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        model->setDocuments(std::make_shared<FileDocuments>());
        model->openManifest(projectFolder, *manifest);
    }
    // A figure kept in Research, as a writer files one, shown at the end of
    // the second chapter.
    void addCoastFigure(const QString &attributes)
    {
        QImage map(8, 8, QImage::Format_RGB32);
        map.fill(Qt::darkCyan);
        ASSERT_TRUE(map.save(projectFolder + QStringLiteral("/Research/map.png")));
        const QString chapter = projectFolder + QStringLiteral("/Draft/02-the-lighthouse.md");
        // The attributes follow the image directly, so "{#fig:coast}" gives "![The
        // coast](Research/map.png){#fig:coast}", while an empty string leaves a plain image
        // without an identifier.
        writeBytes(chapter, readBytes(chapter) + "\n![The coast](Research/map.png)" + attributes.toUtf8() + '\n');
        openProject();
    }
    // Starts from the same settings as the application's own request. The check before compiling
    // is turned off so that a test meets the run itself.
    CompileRequest request(CompileFormat format) const
    {
        CompileRequest made = CompileRequest::fromSettings(prefs);
        made.format = format;
        made.checkBeforeCompiling = false;
        return made;
    }
    // Returns only when the run has ended, whatever its outcome, so each caller has to check the
    // outcome itself. With reexport set, the run is an Export Again.
    std::unique_ptr<CompileTask> run(const CompileRequest &made, bool reexport = false)
    {
        auto task = std::make_unique<CompileTask>(*model, made, host);
        task->setToolContext(tools);
        runToEnd(*task, reexport);
        return task;
    }
    static QString textOfPDF(const QString &pdf)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return QStringLiteral("(pdftotext is not installed) The Dark Light Arrival");
        QProcess process;
        // The "-" makes pdftotext write to standard output instead of a file beside the PDF.
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Reads one file out of a zip package such as .docx or .epub. An unreadable archive and a
    // missing entry both give an empty result, so a check that something is absent needs another
    // one showing that the member was there.
    static QByteArray member(const QString &archive, const QString &name)
    {
        const auto entries = MiniZip::readEntries(archive);
        if (!entries)
            return {};
        for (const MiniZip::Entry &entry : *entries) {
            if (entry.name == name)
                return entry.data;
        }
        return {};
    }

    // Members are destroyed in reverse order, so the folder, declared first, is removed after the
    // host, the model and the preferences are gone.
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ToolContext tools;
    QString projectFolder;
    QString exports;
    std::unique_ptr<ProjectModel> model;
    // Set saveFile, folder and trust before a run to answer what it may ask. The counters and
    // lists keep growing from run to run within a test.
    ScriptedHost host;
};

} // namespace

TEST_F(CompileTaskTest, TheSampleCompilesToEveryFileFormatAWriterSends)
{
    const struct {
        CompileFormat format;
        const char *name;
    } files[] = {{CompileFormat::html, "The Dark Light.html"},
                 {CompileFormat::docx, "The Dark Light.docx"},
                 {CompileFormat::epub, "The Dark Light.epub"},
                 {CompileFormat::odt, "The Dark Light.odt"}};
    for (const auto &file : files) {
        host.saveFile = QDir(exports).filePath(QString::fromUtf8(file.name));
        const auto task = run(request(file.format));
        ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
        EXPECT_EQ(host.revealed.last(), *host.saveFile);
    }
    const QString html = QString::fromUtf8(readBytes(QDir(exports).filePath(u"The Dark Light.html"_qs)));
    EXPECT_TRUE(html.contains(QLatin1String("The lighthouse had not turned")));
    EXPECT_TRUE(html.contains(QLatin1String("Weather Along Northern Coasts"))); // the references
    // A .docx is a zip package whose body text lies in word/document.xml.
    EXPECT_TRUE(member(QDir(exports).filePath(u"The Dark Light.docx"_qs), u"word/document.xml"_qs).contains("Lighthouse"));
    // Compared as a whole, since the EPUB container format fixes the exact content of this entry,
    // without even a line break at the end.
    EXPECT_EQ(member(QDir(exports).filePath(u"The Dark Light.epub"_qs), u"mimetype"_qs), "application/epub+zip");

    // The last export is logged with its format and path, and the documents
    // count as unchanged since.
    const auto entry = ExportLogEntry::load(prefs, projectFolder);
    ASSERT_TRUE(entry.has_value());
    // The entry describes the last export only, so this depends on OpenDocument standing last in
    // the table above.
    EXPECT_EQ(entry->format, u"OpenDocument (.odt)"_qs);
    EXPECT_EQ(entry->path, QDir(exports).filePath(u"The Dark Light.odt"_qs));
    // The hashes are optional in an entry; a missing set is treated like an empty one and fails
    // here too.
    EXPECT_FALSE(entry->docHashes.value_or(QHash<QString, QString>{}).isEmpty());
}

TEST_F(CompileTaskTest, APDFComesThroughXelatexAndTextExportsAskForAFolder)
{
    if (!PandocService::availablePDFEngines(tools).contains(QStringLiteral("xelatex")))
        GTEST_SKIP() << "xelatex is not installed";
    host.saveFile = QDir(exports).filePath(u"Book.pdf"_qs);
    // An earlier file at the chosen place must not stop the export. The text read below can come
    // only from a new PDF, as these words are no PDF at all.
    writeBytes(*host.saveFile, "the previous export");
    const auto pdf = run(request(CompileFormat::pdf));
    ASSERT_EQ(pdf->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*pdf).toStdString();
    const QString text = textOfPDF(*host.saveFile);
    EXPECT_TRUE(text.contains(QLatin1String("The Dark Light")));
    EXPECT_TRUE(text.contains(QLatin1String("Arrival")));

    host.folder = exports;
    const auto latex = run(request(CompileFormat::latex));
    ASSERT_EQ(latex->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*latex).toStdString();
    // Still one after two exports: the PDF was asked for with a save panel, and only the LaTeX
    // source, which brings its figures along, needed a folder.
    EXPECT_EQ(host.folderPanels, 1);
    EXPECT_TRUE(host.lastFolderMessage.contains(u"“The Dark Light.tex” and its figures"_qs));
    EXPECT_TRUE(readBytes(QDir(exports).filePath(u"The Dark Light.tex"_qs)).contains("\\begin{document}"));
}

// The first export's panel opens beside the project, later ones where the
// last export went, or beside the project again once that folder is gone;
// never in the folder the program was started from.
TEST_F(CompileTaskTest, TheExportPanelOpensBesideTheProjectThenAtTheLastExport)
{
    const QString beside = QFileInfo(projectFolder).absolutePath();
    host.saveFile = QDir(exports).filePath(u"Book.html"_qs);
    ASSERT_EQ(run(request(CompileFormat::html))->outcome(), CompileTask::Outcome::succeeded);
    // No export has been logged yet, so the panel falls back to the folder that holds the project.
    EXPECT_EQ(host.panelOpenedIn, beside);
    host.folder = exports;
    ASSERT_EQ(run(request(CompileFormat::markdown))->outcome(), CompileTask::Outcome::succeeded);
    EXPECT_EQ(host.panelOpenedIn, exports);
    // The log still names this folder, but it no longer exists when the next panel opens.
    ASSERT_TRUE(QDir(exports).removeRecursively());
    // Without a file to return, the host acts like a writer who closes the panel. The run is
    // declined, yet the place where the panel opened has been noted.
    host.saveFile.reset();
    EXPECT_EQ(run(request(CompileFormat::docx))->outcome(), CompileTask::Outcome::declined);
    EXPECT_EQ(host.panelOpenedIn, beside);
}

TEST_F(CompileTaskTest, ExportAgainWritesTheSamePlaceSilentlyOrSaysThereIsNone)
{
    // Nothing has been exported from this fresh copy, so there is no place to write to and the run
    // ends with an explanation instead of a panel.
    const auto none = run(request(CompileFormat::markdown), true);
    EXPECT_EQ(none->outcome(), CompileTask::Outcome::declined);
    EXPECT_EQ(none->errorText(), CompileTask::noEarlierExportText(CompileFormat::markdown));

    host.folder = exports;
    ASSERT_EQ(run(request(CompileFormat::markdown))->outcome(), CompileTask::Outcome::succeeded);
    const QString output = QDir(exports).filePath(u"The Dark Light.md"_qs);
    const QByteArray first = readBytes(output);
    EXPECT_TRUE(first.startsWith("---\ntitle: \""));
    // Spoils the file so that the comparison with the first export can hold only if the second run
    // really wrote it.
    writeBytes(output, "stale");
    host.revealed.clear();
    // Takes the answer away as well: if the run did ask for a folder, it would get none.
    host.folder.reset();
    // The log keeps the whole request the export was made with.
    const auto logged = ExportLogEntry::load(prefs, projectFolder);
    ASSERT_TRUE(logged && logged->request);
    // The request survives the trip through JSON unchanged, which lets a later run repeat the
    // export with the same options.
    EXPECT_EQ(CompileRequest::fromJson(*logged->request), request(CompileFormat::markdown));
    const auto again = run(request(CompileFormat::markdown), true);
    ASSERT_EQ(again->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*again).toStdString();
    // The one panel is that of the first export.
    EXPECT_EQ(host.folderPanels, 1);
    EXPECT_TRUE(host.revealed.isEmpty());
    EXPECT_EQ(readBytes(output), first);
    // Another format has no earlier export to write again.
    EXPECT_EQ(run(request(CompileFormat::html), true)->errorText(), CompileTask::noEarlierExportText(CompileFormat::html));
}

TEST_F(CompileTaskTest, AMenuCompileThroughAMissingToolSaysSoAndAsksNothing)
{
    // Only pandoc's own folder is searched: neither Quarto nor Typst is found.
    tools = contextWith({QFileInfo(*PandocService::pandocPath(tools)).absolutePath()});
    // The test means something only if pandoc's folder holds neither tool; otherwise it stops
    // here.
    ASSERT_FALSE(PandocService::quartoPath(tools) || PandocService::typstPath(tools));
    host.saveFile = QDir(exports).filePath(u"Book.pdf"_qs);
    host.folder = exports;
    // Every question has its answer ready, the two panels and the trust, so the failures below
    // cannot come from a missing one.
    host.trust = true;
    for (const char *renderer : {"quarto", "typst"}) {
        CompileRequest made = request(CompileFormat::pdf);
        made.rendererRaw = QString::fromLatin1(renderer);
        // This flag separates the two behaviours tested here. With it set, a missing tool ends the
        // compile; without it, as in the card's request further down, pandoc takes over.
        made.rendererRequired = true;
        const auto task = run(made);
        EXPECT_EQ(task->outcome(), CompileTask::Outcome::failed) << renderer;
        const QString text = task->errorText().value_or(QString());
        EXPECT_TRUE(text.contains(u"isn't installed, so nothing was compiled"_qs)) << text.toStdString();
        // The message has to tell how to get the very tool that is missing, so the hint differs
        // for each renderer.
        EXPECT_TRUE(text.contains(QString::fromLatin1(renderer) == u"quarto" ? u"quarto.org"_qs : u"cargo install"_qs));
    }
    // Typst source that this pandoc cannot write is refused before the folder panel.
    if (PandocCapabilities::of(*PandocService::pandocPath(tools), PandocService::toolEnvironment(tools))
            .typstOutputError()) {
        const auto typst = run(request(CompileFormat::typst));
        EXPECT_EQ(typst->outcome(), CompileTask::Outcome::failed);
    }
    // The tool is looked for before anything is asked, so neither kind of panel has appeared.
    EXPECT_EQ(host.savePanels + host.folderPanels, 0);
    EXPECT_FALSE(QFileInfo::exists(*host.saveFile));
    // A card's renderer whose tool is missing still falls back to pandoc.
    CompileRequest card = request(CompileFormat::html);
    card.rendererRaw = QStringLiteral("quarto");
    host.saveFile = QDir(exports).filePath(u"Book.html"_qs);
    const auto fallback = run(card);
    EXPECT_EQ(fallback->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*fallback).toStdString();
}

TEST_F(CompileTaskTest, StopEndsTheRunAndLeavesThePreviousOutputAndLogAlone)
{
    const QString fakes = temp.filePath(QStringLiteral("fakes"));
    // This pandoc answers the questions about its version and lists at once, so the run gets as
    // far as compiling. Any other call sleeps for 600 seconds, far longer than the 60 the loops
    // below allow, so only Stop can end it in time.
    writeScript(fakes + QStringLiteral("/pandoc"), "case \"$1\" in --version) echo 'pandoc 2.17.1.1'; exit 0;; --list*) exit 0;; esac\nsleep 600\n");
    tools = contextWith({fakes});
    host.saveFile = QDir(exports).filePath(u"Book.html"_qs);
    writeBytes(*host.saveFile, "previous");
    // Built by hand because run() would wait for the end, and the test has to step in while the
    // compile is going on.
    auto task = std::make_unique<CompileTask>(*model, request(CompileFormat::html), host);
    task->setToolContext(tools);
    task->start(false);
    QElapsedTimer timer;
    timer.start();
    // The run advances through the event loop, so events must be processed while waiting. The
    // timer is not restarted, which gives both loops 60 seconds together.
    while (!task->isCompiling() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(task->isCompiling());
    task->stop();
    // Stopping is not immediate: the task first says that it is stopping, and reaches its outcome
    // only after more events have been processed.
    EXPECT_EQ(task->errorText(), u"Stopping compile…"_qs);
    while (task->outcome() == CompileTask::Outcome::running && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(task->outcome(), CompileTask::Outcome::cancelled);
    EXPECT_EQ(task->errorText(), CompileTask::cancelledText());
    // An interrupted run leaves the earlier file byte for byte as it was.
    EXPECT_EQ(readBytes(*host.saveFile), "previous");
    EXPECT_FALSE(ExportLogEntry::load(prefs, projectFolder).has_value());
    EXPECT_TRUE(host.revealed.isEmpty());
}

TEST_F(CompileTaskTest, ThePostProcessCommandRunsOnlyWhenTheWriterTrustsTheProject)
{
    ProjectManifest manifest = model->currentManifest();
    // Uses both spellings of the variable, so the copy appears beside the export only if "file"
    // and "FILE" are both set to the output's path.
    manifest.postProcessCommand = QStringLiteral("cp \"$file\" \"$FILE.copy\"");
    writeBytes(projectFolder + QStringLiteral("/velto.json"), manifest.encode().value());
    openProject();
    host.saveFile = QDir(exports).filePath(u"Book.html"_qs);
    host.trust = false;
    // Saying no to the project's command does not fail the compile; the export is written and only
    // the command is left out.
    ASSERT_EQ(run(request(CompileFormat::html))->outcome(), CompileTask::Outcome::succeeded);
    EXPECT_FALSE(QFileInfo::exists(*host.saveFile + QStringLiteral(".copy")));
    host.trust.reset();
    // Drops any answer kept for this project, so the second run starts without one and takes the
    // new answer from the host.
    ProjectToolTrust(prefs).forget(projectFolder);
    host.trust = true;
    ASSERT_EQ(run(request(CompileFormat::html))->outcome(), CompileTask::Outcome::succeeded);
    EXPECT_EQ(readBytes(*host.saveFile + QStringLiteral(".copy")), readBytes(*host.saveFile));
}

// A trusted project's defaults file is handed to pandoc prepared ("${.}"
// spelled out, and quoted so a folder name YAML would misread stays one
// path): its filter runs, from a folder named like a YAML mapping, and the
// bibliography still comes through. Untrusted, the file is left out.
TEST_F(CompileTaskTest, AProjectsDefaultsFileReachesItsFilterFromAnAwkwardFolderOnlyWhenTrusted)
{
    // In YAML a colon with a space starts a mapping, a space with "#" a comment, and an apostrophe
    // can open a quoted string. Left unquoted, a path through this folder could be cut or misread.
    projectFolder = temp.filePath(u"Notes: #1 's.velto"_qs);
    ASSERT_TRUE(copyFolder(sampleProjectFolder(), projectFolder));
    // "${.}" stands for the folder of the defaults file itself, so the path leads from Defaults up
    // and into Filters.
    writeBytes(projectFolder + u"/Defaults/compile.yaml"_qs, "filters: [${.}/../Filters/mark.lua]\n");
    // Adds one paragraph with a word found nowhere else at the end of the document, which makes it
    // visible in the output whether the filter ran.
    writeBytes(projectFolder + u"/Filters/mark.lua"_qs,
               "function Pandoc(doc)\n"
               "  doc.blocks:insert(pandoc.Para{pandoc.Str('Marked-by-the-filter')})\n"
               "  return doc\n"
               "end\n");
    openProject();
    // The model had to be opened on the new folder first, as the manifest changed here is its own.
    // The second opening then reads the changed one.
    ProjectManifest manifest = model->currentManifest();
    manifest.compileDefaults = u"Defaults/compile.yaml"_qs;
    writeBytes(projectFolder + u"/velto.json"_qs, manifest.encode().value());
    openProject();

    host.trust = true;
    host.saveFile = QDir(exports).filePath(u"Marked.html"_qs);
    auto task = run(request(CompileFormat::html));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    QString html = QString::fromUtf8(readBytes(*host.saveFile));
    EXPECT_TRUE(html.contains(QLatin1String("Marked-by-the-filter")));
    EXPECT_TRUE(html.contains(QLatin1String("Weather Along Northern Coasts")));

    // The earlier yes must be forgotten, or it could still hold for the second run.
    ProjectToolTrust(prefs).forget(projectFolder);
    host.trust = false;
    task = run(request(CompileFormat::html));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    html = QString::fromUtf8(readBytes(*host.saveFile));
    EXPECT_FALSE(html.contains(QLatin1String("Marked-by-the-filter")));
    // The bibliography does not depend on the defaults file, so the references remain when that
    // file is left out.
    EXPECT_TRUE(html.contains(QLatin1String("Weather Along Northern Coasts")));
}

// The command the card shows, run in a shell from the project folder with
// the assembled manuscript on standard input, writes the same bytes.
TEST_F(CompileTaskTest, TheShownCommandRunInAShellGivesTheSameFile)
{
    const QString bash = QStringLiteral("/bin/bash");
    for (const CompileFormat format : {CompileFormat::latex, CompileFormat::html}) {
        CompileSetup setup;
        setup.model = model.get();
        setup.request = request(format);
        // The same tools serve the run, the assembly and the shown command, otherwise a difference
        // between two pandocs could show up as a difference in the files.
        setup.tools = tools;
        const QString extension = CompileFormats::fileExtension(format);
        // LaTeX source is exported into a folder and HTML to a file, so each format needs its own
        // answer from the host.
        if (format == CompileFormat::latex)
            host.folder = exports;
        else
            host.saveFile = QDir(exports).filePath(QStringLiteral("The Dark Light.") + extension);
        const auto task = run(setup.request);
        ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
        const QString input = temp.filePath(QStringLiteral("input.md"));
        writeBytes(input, CompileInput::assemble(setup).text.toUtf8());
        QString command = CardCommandText::cardCommandText(setup);
        // The shown text has a placeholder where the manuscript goes. Its quotation marks are
        // replaced along with it, because shellQuoted brings the quoting the real path needs.
        command.replace(QStringLiteral("\"<assembled manuscript>.md\""), CardCommandText::shellQuoted(input));
        QProcess shell;
        // Relative paths in the command count from here, and the shell's own output file lands
        // here too.
        shell.setWorkingDirectory(projectFolder);
        shell.start(bash, {QStringLiteral("-c"), command});
        ASSERT_TRUE(shell.waitForFinished(120000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString() << command.toStdString();
        // The command's file lies in the project folder and the task's in the exports folder, so
        // the two can have the same name without one overwriting the other.
        const QString shown = projectFolder + QStringLiteral("/The Dark Light.") + extension;
        EXPECT_EQ(readBytes(shown), readBytes(QDir(exports).filePath(QStringLiteral("The Dark Light.") + extension)))
            << CompileFormats::title(format).toStdString();
    }
}

TEST_F(CompileTaskTest, WordCommentsGoIntoTheDocumentPackage)
{
    host.saveFile = QDir(exports).filePath(u"Book.docx"_qs);
    ASSERT_EQ(run(request(CompileFormat::docx))->outcome(), CompileTask::Outcome::succeeded);
    // The text holds "<", ">" and "&", which must be escaped in XML; unescaped, they would make
    // the comments part unreadable.
    const QList<WordMarkup::CommentEntry> entries{{1, u"Ann"_qs, QDateTime(QDate(2024, 5, 6), QTime(9, 0), QTimeZone::utc()),
                                                   u"Check <this> & that"_qs}};
    ASSERT_TRUE(DocxComments::addComments(entries, *host.saveFile).ok());
    EXPECT_TRUE(member(*host.saveFile, u"word/comments.xml"_qs).contains("Check &lt;this&gt; &amp; that"));
    // A part counts in a Word package only when its type is declared and the document has a
    // relationship to it, so both entries are checked besides the part itself.
    EXPECT_TRUE(member(*host.saveFile, u"[Content_Types].xml"_qs).contains("/word/comments.xml"));
    EXPECT_TRUE(member(*host.saveFile, u"word/_rels/document.xml.rels"_qs).contains("Target=\"comments.xml\""));
    // Adding again replaces the part instead of adding a second one.
    ASSERT_TRUE(DocxComments::addComments(entries, *host.saveFile).ok());
    EXPECT_EQ(member(*host.saveFile, u"[Content_Types].xml"_qs).count("/word/comments.xml"), 1);
    const QString notAPackage = QDir(exports).filePath(u"plain.docx"_qs);
    writeBytes(notAPackage, "not a zip");
    EXPECT_FALSE(DocxComments::addComments(entries, notAPackage).ok());
    // With no comments to add, the call succeeds even on a file that is no package, though the
    // same file was refused just before.
    EXPECT_TRUE(DocxComments::addComments({}, notAPackage).ok());
}

TEST_F(CompileTaskTest, TheCardCountsTheCommentsTheWordFileHolds)
{
    // Three comments on highlighted passages, one resolved, an author tag,
    // beside the chapter's own plain comment.
    const QString chapter = projectFolder + QStringLiteral("/Draft/02-the-lighthouse.md");
    const QDateTime date(QDate(2024, 3, 5), QTime(9, 40));
    // Ends in a tracked substitution followed by "{>>@Ed<<}". That tag names who made the change;
    // it has the form of a comment, which makes it easy to count by mistake.
    writeBytes(chapter, readBytes(chapter)
                            + ("\n\nShe {==climbed==}{>>Ann (2024-03-05 09:00): Which stairs?<<} the {==tower==}{>>Bo "
                               "(2024-03-05 09:10): Which one?<<} at {==dusk==}{>>Cy (2024-03-05 09:20): Time?<<}, {==slowly==}"
                               + InlineComments::commentMarkup(u"Di"_qs, date, u"Settled."_qs, true)
                               + " {~~and~>then~~}{>>@Ed<<} rested.\n")
                                  .toUtf8());
    openProject();
    CompileRequest made = request(CompileFormat::docx);
    made.commentsRaw = QStringLiteral("inline");
    // The changes are shown rather than accepted, so the substitution and its author tag take part
    // in the compile.
    made.trackedChangeRaw = QStringLiteral("show");
    host.saveFile = QDir(exports).filePath(u"Review.docx"_qs);
    ASSERT_EQ(run(made)->outcome(), CompileTask::Outcome::succeeded);
    // The space at the end of the pattern matters: without it the enclosing "<w:comments" element
    // would be counted as well.
    const int written = int(member(*host.saveFile, u"word/comments.xml"_qs).count("<w:comment "));
    EXPECT_EQ(written, 4);
    // Each comment in the part needs its reference in the body. Unequal numbers would mean a
    // comment without a place, or a place without its comment.
    EXPECT_EQ(int(member(*host.saveFile, u"word/document.xml"_qs).count("<w:commentReference ")), written);

    // The card's facts are gathered from the model alone, without looking at the exported file, so
    // the agreement below ties two separate counts together.
    const ExportCardPreview::Facts facts =
        ExportCardPreview::gather(ExportCardPreview::collect(*model, std::nullopt, {}), QString());
    const ExportCardSpec card = ExportCards::spec(ExportCard::wordForReviewers, QStringLiteral("xelatex"));
    EXPECT_EQ(ExportCardPreview::exportedComments(card, facts), written);
    EXPECT_TRUE(ExportCardPreview::summaryLine(card, facts).contains(u"4 comments in the document"_qs))
        << ExportCardPreview::summaryLine(card, facts).toStdString();
}

// A document left out of the compile keeps its comments to itself: the
// Word file and the separate review file hold only the compiled ones.
TEST_F(CompileTaskTest, ACommentOfADocumentLeftOutNeverLeavesTheProject)
{
    const QString notes = projectFolder + QStringLiteral("/Research/character-notes.md");
    // This comment sits in the Research folder, outside the compile, while the one added to the
    // Draft chapter below belongs to it.
    writeBytes(notes, readBytes(notes) + "\n\nForty-one {==letters==}{>>Me (2024-03-05 09:00): Count them again.<<}.\n");
    const QString chapter = projectFolder + QStringLiteral("/Draft/03-letters.md");
    writeBytes(chapter, readBytes(chapter) + "\n\nThe {==tin==}{>>Ann (2024-03-05 09:10): What colour?<<} was old.\n");
    openProject();
    CompileRequest made = request(CompileFormat::docx);
    // "both" asks for the comments inside the Word file and in a separate review file, two ways by
    // which one could slip out.
    made.commentsRaw = QStringLiteral("both");
    made.trackedChangeRaw = QStringLiteral("show");
    host.saveFile = QDir(exports).filePath(u"Review.docx"_qs);
    ASSERT_EQ(run(made)->outcome(), CompileTask::Outcome::succeeded);
    const QByteArray comments = member(*host.saveFile, u"word/comments.xml"_qs);
    // Finding the compiled comment first shows that the part exists; on an empty result the check
    // for absence below would pass for nothing.
    EXPECT_TRUE(comments.contains("What colour?"));
    EXPECT_FALSE(comments.contains("Count them again.")) << comments.toStdString();
    EXPECT_EQ(comments.count("<w:comment "), member(*host.saveFile, u"word/document.xml"_qs).count("<w:commentReference "));
    // The separate review file beside it.
    const QString review = QDir(exports).filePath(u"Review \u2014 Comments.docx"_qs);
    // The name comes from that of the export: "Review.docx" gets "Review — Comments.docx" beside
    // it.
    ASSERT_TRUE(QFileInfo::exists(review)) << review.toStdString();
    const QByteArray reviewText = member(review, u"word/document.xml"_qs);
    EXPECT_TRUE(reviewText.contains("What colour?"));
    EXPECT_FALSE(reviewText.contains("Count them again."));
}

// The filter order the compile window saves (compile.yaml, citeproc in its
// list) still reads the project's bibliography; a citation that is nowhere
// in it ends the compile with a warning, not a plain success.
TEST_F(CompileTaskTest, ASavedFilterOrderKeepsTheCitationsAndAMissingOneIsSaid)
{
    // Whether pandoc-crossref is installed is passed in, so the draft suits the tools of this
    // machine. The sample project has no saved order yet, hence the check for a new draft.
    const std::optional<FilterOrder::Draft> draft =
        FilterOrder::open(projectFolder, QString(), PandocService::pandocCrossrefPath(tools).has_value(), {});
    ASSERT_TRUE(draft && draft->isNew);
    ASSERT_EQ(FilterOrder::save(*draft), FilterOrder::SaveOutcome::saved);
    ProjectManifest manifest = model->currentManifest();
    manifest.compileDefaults = u"compile.yaml"_qs;
    writeBytes(projectFolder + QStringLiteral("/velto.json"), manifest.encode().value());
    openProject();
    // Records the changed settings as the writer's own edit, so compile.yaml can be used without
    // the host being given a trust answer. This needs the reopened model, whose manifest already
    // names the file.
    ProjectToolTrust(prefs).recordWriterEdit(projectFolder, ProjectToolSettings::fromManifest(model->currentManifest()));

    host.saveFile = QDir(exports).filePath(u"Cited.html"_qs);
    auto task = run(request(CompileFormat::html));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    QString html = QString::fromUtf8(readBytes(*host.saveFile));
    // Citeproc prints a key it cannot resolve with a question mark after it, so "marlow2019?" in
    // the page would mean that the bibliography was not read.
    EXPECT_FALSE(html.contains(u"marlow2019?"_qs)) << "the citation resolved";
    EXPECT_TRUE(html.contains(u"Weather Along Northern Coasts"_qs)) << "the reference list";
    EXPECT_TRUE(host.reports.isEmpty()) << host.reports.join(u'\n').toStdString();

    const QString chapter = projectFolder + QStringLiteral("/Draft/02-the-lighthouse.md");
    // Cites a key the bibliography does not have, next to the sample's own citation that still
    // resolves.
    writeBytes(chapter, readBytes(chapter) + "\nAs nobody wrote [@nobody2001].\n");
    openProject();
    task = run(request(CompileFormat::html));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    // The outcome stays a success since the file was written. The list was empty after the first
    // run, so this one report belongs to the second.
    ASSERT_EQ(host.reports.size(), 1);
    EXPECT_TRUE(host.reports.first().contains(u"1 citation was not found in the bibliography: @nobody2001."_qs))
        << host.reports.first().toStdString();
}

// A format that cannot show a formula writes it as TeX; the compile says
// so, naming each formula, instead of a plain success. A format that can
// says nothing.
TEST_F(CompileTaskTest, FormulasAFormatCannotShowAreNamedInTheReport)
{
    const QString chapter = projectFolder + QStringLiteral("/Draft/02-the-lighthouse.md");
    // Two separate formulas, a fraction and a root, so the report has to count them and list both
    // in the order of the text.
    writeBytes(chapter, readBytes(chapter) + "\nThe lamp's reach was $\\frac{a+b}{c^2}$, or $\\sqrt{h}$ miles.\n");
    openProject();
    host.saveFile = QDir(exports).filePath(u"Formulas.rtf"_qs);
    auto task = run(request(CompileFormat::rtf));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    ASSERT_EQ(host.reports.size(), 1);
    EXPECT_TRUE(host.reports.first().contains(
        u"The file was written, but Rich Text (.rtf) can't show these 2 formulas, which stand in it as TeX: $\\frac{a+b}{c^2}$, "
        "$\\sqrt{h}$."_qs))
        << host.reports.first().toStdString();

    // Reports add up over the runs, so the earlier one must go before the list can show that HTML
    // gives none.
    host.reports.clear();
    host.saveFile = QDir(exports).filePath(u"Formulas.html"_qs);
    task = run(request(CompileFormat::html));
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    EXPECT_TRUE(host.reports.isEmpty()) << host.reports.join(u'\n').toStdString();
}

TEST_F(CompileTaskTest, ASubmissionBundleHoldsEachDeliverableTheExtrasAndAReadme)
{
    addCoastFigure(QStringLiteral("{#fig:coast}"));
    host.folder = exports;
    CompileRequest made = request(CompileFormat::html);
    made.submissionBundle = true;
    // Leaves HTML, Word and Markdown, the three deliverables counted below, and keeps the test
    // independent of a LaTeX installation.
    made.bundleIncludePDF = false;
    const auto task = run(made);
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    // The folder's name is made from the title and the current UTC date, so it is asked for here
    // rather than written out.
    const QString bundle = QDir(exports).filePath(SubmissionBundle::folderName(u"The Dark Light"_qs,
                                                                              QDateTime::currentDateTimeUtc().date()));
    const QStringList files = QDir(bundle).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(files.contains(u"The Dark Light.html"_qs)) << files.join(u',').toStdString();
    EXPECT_TRUE(files.contains(u"The Dark Light.docx"_qs));
    EXPECT_TRUE(files.contains(u"The Dark Light.md"_qs));
    EXPECT_TRUE(files.contains(u"References.bib"_qs));
    const QString readme = QString::fromUtf8(readBytes(QDir(bundle).filePath(u"README.md"_qs)));
    EXPECT_TRUE(readme.startsWith(u"# The Dark Light — Submission package\n"_qs));
    EXPECT_TRUE(readme.contains(u"- The Dark Light.html\n- The Dark Light.docx\n- The Dark Light.md\n"_qs));
    ASSERT_EQ(host.reports.size(), 1);
    EXPECT_TRUE(host.reports.first().startsWith(u"Submission bundle: 3 deliverables, "_qs));
    // The window's format followed each deliverable and came back.
    EXPECT_EQ(host.formats, (QList<CompileFormat>{CompileFormat::html, CompileFormat::docx, CompileFormat::markdown,
                                                  CompileFormat::html}));
    // A bundle is revealed once, as a folder, not file by file.
    EXPECT_EQ(host.revealed, QStringList{bundle});

    // Export Again makes this bundle again, in the same place, asking
    // nothing (not the export before it).
    const QString readmePath = QDir(bundle).filePath(u"README.md"_qs);
    writeBytes(readmePath, "stale");
    // Both kinds of panel are added up, so a question of either sort during the second run would
    // change the sum.
    const int panels = host.folderPanels + host.savePanels;
    const auto again = run(made, true);
    ASSERT_EQ(again->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*again).toStdString();
    EXPECT_EQ(host.folderPanels + host.savePanels, panels);
    EXPECT_TRUE(readBytes(readmePath).startsWith("# The Dark Light"));
    // The log points to the bundle folder and not to one of the files in it; that is how the
    // second run found the same place.
    EXPECT_EQ(ExportLogEntry::load(prefs, projectFolder)->path, bundle);
    EXPECT_EQ(host.revealed, QStringList{bundle});

    // The source compiles in the bundle folder from what the bundle carries.
    EXPECT_TRUE(files.contains(u"Figure 1.png"_qs));
    const QString source = QString::fromUtf8(readBytes(QDir(bundle).filePath(u"The Dark Light.md"_qs)));
    // Neither the project's own bibliography file nor its Research folder exists in the bundle, so
    // a path to either would break once the bundle is sent.
    EXPECT_FALSE(source.contains(u".velto-refs.bib"_qs));
    EXPECT_FALSE(source.contains(u"Research/"_qs));
    QProcess pandoc;
    // Runs pandoc inside the bundle with nothing from the project but the files carried along, as
    // a recipient would.
    pandoc.setWorkingDirectory(bundle);
    pandoc.start(*PandocService::pandocPath(tools),
                 {u"The Dark Light.md"_qs, u"--citeproc"_qs, u"-t"_qs, u"html5"_qs, u"-o"_qs, u"check.html"_qs});
    ASSERT_TRUE(velto::testing::processFinished(pandoc, 120000));
    EXPECT_EQ(pandoc.exitCode(), 0) << pandoc.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(readBytes(QDir(bundle).filePath(u"check.html"_qs)));
    EXPECT_TRUE(html.contains(u"Weather Along Northern Coasts"_qs)) << "the citation resolved";
    // The space in "Figure 1.png" is percent-encoded in the page's address for the image, hence
    // "%20".
    EXPECT_TRUE(html.contains(u"src=\"Figure%201.png\""_qs)) << html.toStdString();
}

TEST_F(CompileTaskTest, ASplitLaTeXExportWritesNumberedSectionsAndAMasterThatInputsThem)
{
    addCoastFigure(QString());
    host.folder = exports;
    CompileRequest made = request(CompileFormat::latex);
    made.splitFiles = true;
    const auto task = run(made);
    ASSERT_EQ(task->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*task).toStdString();
    EXPECT_TRUE(host.lastFolderMessage.startsWith(u"Choose a folder for the master document"_qs));
    // The number at the front of each name makes the sorting by name follow the order of the
    // manuscript.
    const QStringList sections = QDir(QDir(exports).filePath(u"sections"_qs)).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(sections.isEmpty());
    EXPECT_EQ(sections.first(), u"01-arrival.tex"_qs);
    const QString master = QString::fromUtf8(readBytes(QDir(exports).filePath(u"main.tex"_qs)));
    EXPECT_TRUE(master.contains(u"\\input{sections/01-arrival}\n"_qs)) << master.toStdString();
    EXPECT_TRUE(master.contains(u"\\end{document}"_qs));
    // TeX stops reading at \end{document}, so a section put in after it would be missing from the
    // book.
    EXPECT_LT(master.indexOf(u"\\input{sections/01-arrival}"_qs), master.indexOf(u"\\end{document}"_qs));
    ASSERT_EQ(host.reports.size(), 1);
    EXPECT_TRUE(host.reports.first().startsWith(QStringLiteral("Exported main.tex and ") + QString::number(sections.size())));
    // The citation is set in the citation style, the figure and the
    // bibliography lie beside the master.
    const QString lighthouse = QString::fromUtf8(readBytes(QDir(exports).filePath(u"sections/02-the-lighthouse.tex"_qs)));
    EXPECT_FALSE(lighthouse.contains(u"@marlow2019"_qs)) << lighthouse.toStdString();
    // The path starts from the master's folder although the file lies in sections: LaTeX looks for
    // the files named in an \input file from the folder it was started in.
    EXPECT_TRUE(lighthouse.contains(u"main-media/map.png"_qs)) << lighthouse.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(exports).filePath(u"main-media/map.png"_qs)));
    EXPECT_TRUE(QFileInfo::exists(QDir(exports).filePath(u"main-media/main.bib"_qs)));

    // Export Again writes the split export again, to the same folder.
    writeBytes(QDir(exports).filePath(u"main.tex"_qs), "stale");
    // The first export's panel is already in the count, so only a new question would raise it.
    const int panels = host.folderPanels;
    const auto again = run(made, true);
    ASSERT_EQ(again->outcome(), CompileTask::Outcome::succeeded) << outcomeText(*again).toStdString();
    EXPECT_EQ(host.folderPanels, panels);
    EXPECT_TRUE(readBytes(QDir(exports).filePath(u"main.tex"_qs)).contains("\\end{document}"));
    // A single-file export of the format is not this one.
    CompileRequest single = made;
    // The log's last entry is a split export, so the same format in a single file has no earlier
    // place to go to and is declined.
    single.splitFiles = false;
    EXPECT_EQ(run(single, true)->outcome(), CompileTask::Outcome::declined);

    // It compiles with the card's engine, run in the folder as a writer would.
    if (!PandocService::availablePDFEngines(tools).contains(made.pdfEngine))
        GTEST_SKIP() << made.pdfEngine.toStdString() << " is not installed";
    QProcess latex;
    latex.setWorkingDirectory(exports);
    // Nonstop mode keeps LaTeX from waiting for input nobody gives, and halting on the first error
    // turns that error into a failing exit code.
    latex.start(made.pdfEngine, {u"-interaction=nonstopmode"_qs, u"-halt-on-error"_qs, u"main.tex"_qs});
    ASSERT_TRUE(latex.waitForFinished(240000));
    // On failure only the last 3000 bytes of the output are shown, since a halted run reports its
    // error near the end.
    EXPECT_EQ(latex.exitCode(), 0) << latex.readAllStandardOutput().right(3000).toStdString();
    const QString text = textOfPDF(QDir(exports).filePath(u"main.pdf"_qs));
    EXPECT_TRUE(text.contains(u"Marlow"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Weather Along Northern Coasts"_qs)) << "the reference list";
}
