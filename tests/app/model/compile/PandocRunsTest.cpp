/*
 * Runs the pandoc, Quarto and Typst wrappers against small shell scripts that stand in for the
 * tools, so arguments, input, environment and failures can be checked without the real programs.
 * The scripts live in a temporary tools folder that the fixture puts into the context. The fake
 * pandoc leaves its arguments and input in files there, and the tests read them back after a run.
 * Pandoc's detected capabilities and the run log outlive a single call, so tests clear them before
 * they swap the fake tool or count records.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/PandocRuns.h"
#include "app/model/compile/tools/QuartoTypstRuns.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/compile/tools/ToolRunner.h"

using namespace velto;
using namespace velto::testing;

namespace {

// A pandoc that answers its version and format lists and otherwise writes
// its arguments, one per line, to "args.txt" beside it, its input to
// "input.md", and prints a fragment (or fails as told by $FAKE_FAIL).
QByteArray fakePandoc(const QByteArray &version, const QByteArray &outputFormats)
{
    // The two format lists are used as the format string of the shell's printf, so callers write
    // "html5\\n" in C++ and the shell turns the \n into a line break. Arguments and input are
    // saved before FAIL_WITH is looked at, so they can be read after a failed run too. A failing
    // run stops before it creates the "-o" file, and a good one writes "made" into it.
    return "here=$(dirname \"$0\")\n"
           "case \"$1\" in\n"
           "  --version) echo '" + version + "'; exit 0 ;;\n"
           "  --list-output-formats) printf '" + outputFormats + "'; exit 0 ;;\n"
           "  --list-input-formats) printf 'markdown\\nhtml\\n'; exit 0 ;;\n"
           "esac\n"
           "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
           "cat > \"$here/input.md\"\n"
           "out=''; prev=''\n"
           "for a in \"$@\"; do [ \"$prev\" = '-o' ] && out=\"$a\"; prev=\"$a\"; done\n"
           "if [ -n \"$FAIL_WITH\" ]; then echo \"$FAIL_WITH\" >&2; exit 1; fi\n"
           "if [ -n \"$out\" ]; then echo made > \"$out\"; fi\n"
           "echo '<p>ok</p>'\n";
}

// Gives each test its own temporary folder, a context that finds tools in its "tools" subfolder,
// and a fresh capability record. No pandoc exists until a test calls install(), so a test can also
// cover a tool that is missing.
class PandocRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // A fatal check, since every path below is built on this folder.
        ASSERT_TRUE(temp.isValid());
        tools = temp.filePath(QStringLiteral("tools"));
        QDir().mkpath(tools);
        context = contextWith({tools});
        context.limits.timeLimitSeconds = 60;
        // Drops the version and formats learnt from the pandoc of an earlier test; the options
        // built for a run depend on them.
        PandocService::clearPandocCapabilities();
    }

    // Replaces the fake pandoc with one that reports another version. When a test does this a
    // second time it must clear the capabilities as well, or the options may still follow the
    // first version.
    void install(const QByteArray &version, const QByteArray &formats)
    {
        writeScript(tools + QStringLiteral("/pandoc"), fakePandoc(version, formats));
    }
    // Reads the arguments of the latest real run, since each run overwrites the file; the version
    // and format queries exit before they reach it. Skipping empty parts removes the piece after
    // the final newline, so an empty argument would not show up here either.
    QStringList arguments() const { return QString::fromUtf8(readBytes(tools + QStringLiteral("/args.txt"))).split(u'\n', Qt::SkipEmptyParts); }

    // Declared first and therefore destroyed last; the folder and all the tools in it are deleted
    // with it.
    QTemporaryDir temp;
    QString tools;
    ToolContext context;
    PandocService::LocalToolRun run;
};

} // namespace

TEST(PandocCapabilities, OptionsFollowTheInstalledVersion)
{
    // The version comes from the first line, so the 1.22 of pandoc-types is not mistaken for it.
    const auto old = PandocCapabilities::fromOutputs(QStringLiteral("pandoc 2.17.1.1\nCompiled with pandoc-types 1.22"),
                                                     QStringLiteral("html5\ndocx\nlatex\n"));
    EXPECT_EQ(old.version, QStringLiteral("2.17.1.1"));
    EXPECT_EQ(old.mathML(), QStringList{QStringLiteral("--mathml")});
    EXPECT_EQ(old.embedResources(), QStringList{QStringLiteral("--self-contained")});
    EXPECT_EQ(old.splitLevel(2), QStringList{QStringLiteral("--epub-chapter-level=2")});
    // Here the list of output formats is known and has no "typst" in it, so the error is present
    // and names the installed version.
    EXPECT_FALSE(old.writesTypst());
    ASSERT_TRUE(old.typstOutputError().has_value());
    EXPECT_TRUE(old.typstOutputError()->message.startsWith(QStringLiteral("The installed pandoc 2.17.1.1 cannot write Typst")));
    EXPECT_TRUE(old.typstInputError().has_value());

    // Without format lists the version decides: 3.1.11 is taken to write Typst but not to read it.
    // It already has the newer embedding and split options, yet still the older "--mathml".
    const auto mid = PandocCapabilities::fromOutputs(QStringLiteral("pandoc 3.1.11"));
    EXPECT_EQ(mid.mathML(), QStringList{QStringLiteral("--mathml")});
    EXPECT_EQ(mid.embedResources(), (QStringList{QStringLiteral("--embed-resources"), QStringLiteral("--standalone")}));
    EXPECT_EQ(mid.splitLevel(1), QStringList{QStringLiteral("--split-level=1")});
    EXPECT_TRUE(mid.writesTypst()); // inferred from the version without a list
    EXPECT_FALSE(mid.readsTypst());

    // 3.11 is later than 3.1.11, since the second part is 11 against 1, and it gets the
    // "--math-method" spelling. Both lists name "typst", so neither direction reports an error.
    const auto latest = PandocCapabilities::fromOutputs(QStringLiteral("pandoc 3.11"),
                                                        QStringLiteral("typst\nhtml5"), QStringLiteral("typst"));
    EXPECT_EQ(latest.mathML(), QStringList{QStringLiteral("--math-method=mathml")});
    EXPECT_EQ(latest.typstOutputError(), std::nullopt);
    EXPECT_EQ(latest.typstInputError(), std::nullopt);

    // With no version text at all, the older option spelling is chosen.
    const auto unknown = PandocCapabilities::fromOutputs(QString());
    EXPECT_EQ(unknown.embedResources(), QStringList{QStringLiteral("--self-contained")});
}

TEST_F(PandocRunsTest, HtmlRenderBuildsArgumentsForPandoc217AndForANewerPandoc)
{
    const QString bib = temp.filePath(QStringLiteral("refs.bib"));
    const QString defaults = temp.filePath(QStringLiteral("defaults.yaml"));
    const QString csl = temp.filePath(QStringLiteral("chicago.csl"));
    writeBytes(bib, "@book{a,}");
    writeBytes(csl, "<style/>");
    // The name stands only in a YAML comment, so this file loads no filter and sets no
    // bibliography or style; the citation options must therefore come from the setup.
    writeBytes(defaults, "# loads first.lua\n");
    PandocService::RenderSetup setup;
    setup.bibliographies = {bib};
    setup.citationStyle = csl;
    // The test creates none of these files, and two of them share the name "second.lua". The
    // expected arguments hold no filter option.
    setup.luaFilters = {QStringLiteral("/a/first.lua"), QStringLiteral("/b/second.lua"), QStringLiteral("/c/second.lua")};
    setup.defaultsFile = defaults;

    install("pandoc 2.17.1.1", "html5\\n");
    // Failed text is printed with the check, because a run that did not finish leaves no output to
    // compare.
    ToolOutcome outcome = PandocService::renderHTML(QStringLiteral("# Hi"), setup, QString(), context, run);
    ASSERT_TRUE(outcome.isFinished()) << outcome.failureText().toStdString();
    EXPECT_EQ(outcome.value, QStringLiteral("<p>ok</p>\n"));
    // Lua filters named by the defaults file, or by an earlier filter, are
    // left out; missing filter paths are dropped before the run.
    EXPECT_EQ(arguments(), (QStringList{QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("--defaults"),
                                        defaults, QStringLiteral("-t"), QStringLiteral("html5"),
                                        QStringLiteral("--mathjax"), QStringLiteral("--citeproc"),
                                        QStringLiteral("--bibliography"), bib, QStringLiteral("--csl"), csl}));
    // The Markdown travels over standard input and not as a file argument; text that needs no
    // rewriting arrives byte for byte.
    EXPECT_EQ(readBytes(tools + QStringLiteral("/input.md")), QByteArray("# Hi"));

    // Needed before the second install: the new script sits at the same path, and the options must
    // follow the version it reports.
    PandocService::clearPandocCapabilities();
    install("pandoc 3.11", "html5\\ntypst\\n");
    writeBytes(defaults, "filters: [citeproc]\n");
    outcome = PandocService::renderHTML(QStringLiteral("# Hi"), setup, QString(), context, run);
    ASSERT_TRUE(outcome.isFinished());
    const QStringList newer = arguments();
    EXPECT_TRUE(newer.contains(QStringLiteral("--math-method=mathjax")));
    // A defaults file that runs citeproc in its filter order places it
    // there; the project's references still reach it.
    EXPECT_FALSE(newer.contains(QStringLiteral("--citeproc")));
    EXPECT_TRUE(newer.contains(QStringLiteral("--bibliography")));
    // One that names its own bibliography and style keeps them.
    writeBytes(defaults, "filters: [citeproc]\nbibliography: own.bib\ncsl: own.csl\n");
    // The changed defaults file takes effect without clearing anything, as it is read for each
    // render.
    outcome = PandocService::renderHTML(QStringLiteral("# Hi"), setup, QString(), context, run);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_FALSE(arguments().contains(QStringLiteral("--bibliography")));
    EXPECT_FALSE(arguments().contains(QStringLiteral("--csl")));
}

TEST_F(PandocRunsTest, PdfPreviewFontMetadataAndFailures)
{
    install("pandoc 2.17.1.1", "latex\\n");
    // The white space around the font name must not reach pandoc; the argument expected below is
    // "mainfont=DejaVu Serif".
    context.settings.pdfMainFont = QStringLiteral("  DejaVu Serif\t");
    ToolOutcome outcome = PandocService::renderPDFPreview(QStringLiteral("Body"), {}, QString(), QStringLiteral("xelatex"),
                                                          QStringLiteral("title: Preview"), context, run);
    ASSERT_TRUE(outcome.isFinished()) << outcome.failureText().toStdString();
    // The value of a finished preview is the path of the PDF. The file exists because the fake
    // pandoc writes to whatever follows "-o".
    EXPECT_TRUE(QFileInfo(outcome.value).isFile());
    EXPECT_TRUE(QFileInfo(outcome.value).fileName().startsWith(QStringLiteral("velto-pdf-preview-")));
    QStringList args = arguments();
    EXPECT_TRUE(args.contains(QStringLiteral("mainfont=DejaVu Serif")));
    // Takes the four arguments from "-t" on, which checks that the format and the engine stay next
    // to their options without fixing the rest of the list.
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("-t")), 4),
              (QStringList{QStringLiteral("-t"), QStringLiteral("pdf"), QStringLiteral("--pdf-engine"),
                           QStringLiteral("xelatex")}));
    // The extra metadata is put in front as a front matter block with an empty line after it,
    // since the body has none of its own.
    EXPECT_EQ(readBytes(tools + QStringLiteral("/input.md")), QByteArray("---\ntitle: Preview\n---\n\nBody"));
    // The preview file lies outside the test's own folder handling and is left for the caller to
    // delete.
    QFile::remove(outcome.value);

    // A front-matter main font wins; Typst takes no metadata.
    outcome = PandocService::renderPDFPreview(QStringLiteral("---\nmainfont: X\n---\nBody"), {}, QString(),
                                              QStringLiteral("typst"), QStringLiteral("title: T"), context, run);
    ASSERT_TRUE(outcome.isFinished());
    // The font setting is still in the context, so a missing "-V" shows that it was held back. The
    // input check below shows that "title: T" was not merged into the existing front matter
    // either.
    EXPECT_FALSE(arguments().contains(QStringLiteral("-V")));
    EXPECT_EQ(readBytes(tools + QStringLiteral("/input.md")), QByteArray("---\nmainfont: X\n---\nBody"));

    qputenv("FAIL_WITH", "");
    // Goes into the environment given to the tool, so the fake pandoc prints this text on standard
    // error and exits with 1.
    context.environment.insert(QStringLiteral("FAIL_WITH"), QStringLiteral("pandoc: /tmp: withBinaryFile: inappropriate type (is a directory)"));
    outcome = PandocService::renderPDFPreview(QStringLiteral("![x](/tmp)"), {}, QString(), QStringLiteral("xelatex"),
                                              std::nullopt, context, run);
    // A preview turns a non-zero exit into a failed outcome. runPandoc() differs: it reports such
    // a run as finished and leaves the exit code to the caller.
    ASSERT_EQ(outcome.status, ToolOutcome::Status::failed);
    // Pandoc's own words come first, and the explanation about the folder is added after them.
    EXPECT_TRUE(outcome.error.message.startsWith(QStringLiteral("pandoc: /tmp: withBinaryFile")));
    EXPECT_TRUE(outcome.error.message.contains(QStringLiteral("Velto: pandoc was given the folder “/tmp”.")));
}

TEST_F(PandocRunsTest, FailedRunsExplainFoldersAndAreRecorded)
{
    // A folder is reported only when the reason is "is a directory"; the same message with "does
    // not exist" gives nothing.
    EXPECT_EQ(PandocService::folderFromPandocError(
                  QStringLiteral("pandoc: /Users/a/Pictures: withBinaryFile: inappropriate type (is a directory)")),
              QStringLiteral("/Users/a/Pictures"));
    EXPECT_EQ(PandocService::folderFromPandocError(QStringLiteral("pandoc: /x: withBinaryFile: does not exist")),
              std::nullopt);
    // Returns the whole line that holds the path, so the user can find it in the document.
    EXPECT_EQ(PandocService::inputLineMentioning(QStringLiteral("/pics"), QStringLiteral("a\n\n![p](/pics)\n")),
              QStringLiteral("![p](/pics)"));

    install("pandoc 2.17.1.1", "html5\\n");
    const QString folderError = QStringLiteral("pandoc: /media/pics: withBinaryFile: inappropriate type (is a directory)");
    context.environment.insert(QStringLiteral("FAIL_WITH"), folderError);
    PandocService::clearRunLog();
    // The folder is in the arguments here, so the explanation points to a setting. The next two
    // runs place it in the input text and then nowhere, and each gets a different closing
    // sentence.
    ToolOutcome outcome = PandocService::runPandoc({QStringLiteral("--resource-path=/media/pics")}, QStringLiteral("x"),
                                                   QString(), context, run);
    // Finished means that the tool ran to its end, whatever its exit code. A failed status is kept
    // for runs that could not take place, as with the removed tool further down.
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.result.exitCode, 1);
    EXPECT_TRUE(outcome.result.standardError.endsWith(
        QStringLiteral("It's a command-line path (a tool/CSL/bibliography setting) — clear it in Edit ▸ Preferences… ▸ Compile.")));
    // The arguments are empty this time, so the input is searched and the offending line is
    // quoted, indented by four spaces.
    outcome = PandocService::runPandoc({}, QStringLiteral("Intro\n![p](/media/pics)"), QString(), context, run);
    EXPECT_TRUE(outcome.result.standardError.endsWith(
        QStringLiteral("most likely a link or image pointing at a folder:\n    ![p](/media/pics)")));
    outcome = PandocService::runPandoc({}, QStringLiteral("Intro"), QString(), context, run);
    EXPECT_TRUE(outcome.result.standardError.endsWith(QStringLiteral("It came from a tool-path setting or the working directory.")));

    // The record keeps the error as the tool wrote it.
    const QList<PandocService::RunRecord> log = PandocService::runLog();
    ASSERT_EQ(log.size(), 3);
    // The first record belongs to the run with the resource path, so records are kept oldest
    // first. Its error has neither the added explanation nor the newline that the script's echo
    // puts at the end.
    EXPECT_EQ(log.first().tool, QStringLiteral("pandoc"));
    EXPECT_EQ(log.first().standardError, folderError);
    EXPECT_EQ(log.first().args, QStringLiteral("--resource-path=/media/pics"));

    // With "logPandocInput" the prepared input is kept, labelled by the run.
    context.settings.logPandocInput = true;
    // Lets the fake pandoc succeed again.
    context.environment.remove(QStringLiteral("FAIL_WITH"));
    // The label "pdf" comes from the ending of the "-o" file, and the copy is placed in the
    // working directory passed as the third argument.
    PandocService::runPandoc({QStringLiteral("-o"), temp.filePath(QStringLiteral("out.pdf"))}, QStringLiteral("pdf input"),
                             temp.path(), context, run);
    EXPECT_EQ(readBytes(temp.filePath(QStringLiteral(".velto-pandoc-input-pdf.md"))), QByteArray("pdf input"));
    EXPECT_EQ(PandocService::runLog().last().inputPath, temp.filePath(QStringLiteral(".velto-pandoc-input-pdf.md")));
    EXPECT_EQ(PandocService::inputCopyLabel({QStringLiteral("-t"), QStringLiteral("html5")}), QStringLiteral("html-preview"));
    // A format without a label of its own falls back to "run".
    EXPECT_EQ(PandocService::inputCopyLabel({QStringLiteral("-t"), QStringLiteral("docx")}), QStringLiteral("run"));
    PandocService::clearRunLog();

    // Removes the tool after it has been used successfully, so what was learnt from earlier runs
    // must not hide that it is gone.
    QDir(tools).removeRecursively();
    outcome = PandocService::runPandoc({}, QStringLiteral("x"), QString(), context, run);
    ASSERT_EQ(outcome.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(outcome.error.message.startsWith(QStringLiteral("Pandoc was not found.")));
    // The log was cleared just above and stays empty: a pandoc that is not found leaves no record,
    // unlike Quarto, which does.
    EXPECT_TRUE(PandocService::runLog().isEmpty());
}

TEST_F(PandocRunsTest, OutputIsReplacedOnlyOnceTheNewFileIsComplete)
{
    install("pandoc 2.17.1.1", "html5\\n");
    const QString destination = temp.filePath(QStringLiteral("Book.html"));
    // Stands for the result of an earlier export, which a failing run must not damage.
    writeBytes(destination, "previous");
    context.environment.insert(QStringLiteral("FAIL_WITH"), QStringLiteral("pandoc: broken"));
    ToolOutcome outcome = PandocService::runPandocToFile({}, QStringLiteral("x"), QString(), destination, context, run);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.result.exitCode, 1);
    // The old content survives, and the check below makes sure that the temporary output beside it
    // has been removed too. Those names start with a dot, so the listing has to ask for hidden
    // files.
    EXPECT_EQ(readBytes(destination), QByteArray("previous"));
    EXPECT_EQ(QDir(temp.path()).entryList({QStringLiteral(".velto-output-*")}, QDir::Hidden | QDir::Files).size(), 0);

    context.environment.remove(QStringLiteral("FAIL_WITH"));
    outcome = PandocService::runPandocToFile({}, QStringLiteral("x"), QString(), destination, context, run);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_EQ(outcome.value, destination);
    // The old content is replaced in full by the line that the fake pandoc writes to its "-o"
    // path.
    EXPECT_EQ(readBytes(destination), QByteArray("made\n"));
    // Pandoc is given a temporary path as its last argument, not the destination. That path keeps
    // the ".html" ending, because pandoc picks the output format from it when no "-t" is given.
    EXPECT_TRUE(arguments().last().endsWith(QStringLiteral(".html")));
}

TEST_F(PandocRunsTest, QuartoAndTypstRuns)
{
    // The log is shared by the whole process, so the exact counts below need an empty start.
    PandocService::clearRunLog();
    context.settings.enableQuarto = false;
    ToolOutcome outcome = PandocService::runQuarto({QStringLiteral("render"), QStringLiteral("a.qmd")}, QString(), context, run);
    ASSERT_EQ(outcome.status, ToolOutcome::Status::failed);
    EXPECT_TRUE(outcome.error.message.startsWith(QStringLiteral("Quarto was not found. Install it from https://quarto.org")));
    ASSERT_EQ(PandocService::runLog().size(), 1);
    // The attempt is recorded although nothing ran, with a placeholder for the program and -1 as
    // the exit code. The arguments are joined by spaces.
    EXPECT_EQ(PandocService::runLog().first().executable, QStringLiteral("(not found)"));
    EXPECT_EQ(PandocService::runLog().first().exitCode, -1);
    EXPECT_EQ(PandocService::runLog().first().args, QStringLiteral("render a.qmd"));

    context.settings.enableQuarto = true;
    // The path is trimmed and handed to the tool in two variables, one for Quarto and one for R's
    // reticulate package.
    context.settings.quartoPythonPath = QStringLiteral(" /usr/bin/python3 \n");
    // Prints the variables it receives. The ":-unset" form prints "unset" when openout_any is
    // missing or empty, so the output shows whether it was passed on.
    writeScript(tools + QStringLiteral("/quarto"),
                "echo \"py=$QUARTO_PYTHON ret=$RETICULATE_PYTHON tex=${openout_any:-unset}\"\n");
    outcome = PandocService::runQuarto({}, QString(), context, run);
    ASSERT_TRUE(outcome.isFinished());
    // TeX engines under Quarto keep their own file-writing rules.
    EXPECT_EQ(outcome.result.standardOutput, QByteArray("py=/usr/bin/python3 ret=/usr/bin/python3 tex=unset\n"));
    EXPECT_EQ(PandocService::runLog().size(), 2);

    // No typst script has been written yet, so this run covers the missing tool.
    outcome = PandocService::runTypst({}, QString(), context, run);
    ASSERT_EQ(outcome.status, ToolOutcome::Status::failed);
    EXPECT_EQ(outcome.error.message, QStringLiteral("Typst was not found. Install it with your package manager or set its "
                                                    "path in Compile ▸ Set Up External Tools…"));
    writeScript(tools + QStringLiteral("/typst"), "echo compiled\nexit 2\n");
    outcome = PandocService::runTypst({}, QString(), context, run);
    ASSERT_TRUE(outcome.isFinished());
    // As with pandoc, a non-zero exit code still counts as a finished run.
    EXPECT_EQ(outcome.result.exitCode, 2);
    EXPECT_EQ(PandocService::runLog().size(), 2); // typst runs are not logged
    // Leaves an empty log to whichever test runs next in this process.
    PandocService::clearRunLog();
}
