// The Quarto and Typst routes and the raw Typst blocks, with fake tools
// that record what they were given, and the npm typst compiler where it
// installed.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/CompileRoutes.h"
#include "app/model/compile/tools/ToolRunner.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Gives each test its own temporary folder with an empty project in it. The fake tools write their
// records beside the project and not inside it, so projectFiles() shows just what a route left
// behind.
class CompileRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        project = temp.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(project);
        fakes = temp.filePath(QStringLiteral("fakes"));
    }
    // A fake quarto that records its arguments and writes the output it was
    // told to (or fails).
    void fakeQuarto(bool succeed)
    {
        // The script writes its arguments to argv, one to a line, and copies the input to
        // input.qmd, because the route removes the original afterwards. The shell counts from 1
        // and argv() from 0: $2 is arguments[1], the input, and $6 is arguments[5], the output.
        // Just the succeeding variant writes $6; the failing one leaves its reason on stderr and
        // exits with 1.
        const QByteArray body = QByteArray("printf '%s\\n' \"$@\" > \"") + temp.filePath(u"argv"_qs).toUtf8()
            + "\"\ncp \"$2\" \"" + temp.filePath(u"input.qmd"_qs).toUtf8() + "\"\n"
            + (succeed ? "printf 'made' > \"$6\"\n" : "echo 'ERROR: xeCJK.sty not found' >&2; exit 1\n");
        writeScript(fakes + QStringLiteral("/quarto"), body);
    }
    // Dropping empty parts removes the piece after the last newline. An empty argument would
    // vanish as well and lower the count.
    QStringList argv() const { return QString::fromUtf8(readBytes(temp.filePath(u"argv"_qs))).split(u'\n', Qt::SkipEmptyParts); }
    // The per-run files begin with a dot, so without the Hidden flag a leftover would go
    // unnoticed.
    QStringList projectFiles() const { return QDir(project).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot); }
    CompileRoutes::RouteResult quarto(CompileRoutes::QuartoJob job)
    {
        PandocService::LocalToolRun run;
        return CompileRoutes::runQuartoRoute(job, contextWith({fakes}), run);
    }

    QTemporaryDir temp;
    QString project;
    QString fakes;
};

} // namespace

TEST_F(CompileRoutesTest, QuartoRendersAHiddenPerRunFileAndCleansUpWhateverHappens)
{
    fakeQuarto(true);
    CompileRoutes::QuartoJob job;
    job.markdown = QStringLiteral("# Text\n");
    job.output = temp.filePath(u"Slides.html"_qs);
    job.projectFolder = project;
    job.format = CompileFormat::slides;
    ASSERT_TRUE(quarto(job).succeeded());
    const QStringList arguments = argv();
    // The eight are render, the input, --to and its value, one argument at index 4 that is not
    // compared here, the output name, and -M with its value.
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments[0], u"render"_qs);
    EXPECT_TRUE(arguments[1].startsWith(QLatin1String(".velto-compile-")) && arguments[1].endsWith(QLatin1String(".qmd")));
    EXPECT_EQ(arguments.mid(2, 2), (QStringList{u"--to"_qs, u"revealjs"_qs}));
    EXPECT_TRUE(arguments[5].startsWith(QLatin1String(".velto-output-")) && arguments[5].endsWith(QLatin1String(".html")));
    EXPECT_EQ(arguments.mid(6), (QStringList{u"-M"_qs, u"embed-resources:true"_qs}));
    EXPECT_EQ(readBytes(temp.filePath(u"input.qmd"_qs)), "# Text\n");
    EXPECT_EQ(readBytes(job.output), "made");
    EXPECT_TRUE(projectFiles().isEmpty()) << projectFiles().join(u' ').toStdString();

    fakeQuarto(false);
    const CompileRoutes::RouteResult failed = quarto(job);
    EXPECT_FALSE(failed.succeeded());
    // Quarto was found and ran, so located stays true although the run itself failed.
    EXPECT_TRUE(failed.located);
    EXPECT_TRUE(failed.message.contains(QLatin1String("xeCJK")));
    EXPECT_TRUE(projectFiles().isEmpty());
    // The output still holds what the first run made: a failed render neither replaces nor removes
    // it.
    EXPECT_EQ(readBytes(job.output), "made");
}

TEST_F(CompileRoutesTest, AJournalTargetNeedsItsExtensionInstalled)
{
    fakeQuarto(true);
    CompileRoutes::QuartoJob job;
    job.output = temp.filePath(u"Paper.pdf"_qs);
    job.projectFolder = project;
    job.journalTarget = QStringLiteral("jss-pdf");
    const CompileRoutes::RouteResult refused = quarto(job);
    // The extension to add comes from the target without its format ending: jss-pdf gives
    // quarto-journals/jss.
    EXPECT_EQ(refused.message, QStringLiteral("quarto-to: jss-pdf needs its quarto extension installed in this project "
                                              "folder. In a terminal:\n  cd \"")
                                   + project + QStringLiteral("\"\n  quarto add quarto-journals/jss"));
    // An entry named _extensions in the project folder is enough here for the same job to go
    // through.
    writeBytes(project + QStringLiteral("/_extensions"), "");
    ASSERT_TRUE(quarto(job).succeeded());
    EXPECT_EQ(argv().mid(2, 2), (QStringList{u"--to"_qs, u"jss-pdf"_qs}));
    EXPECT_TRUE(argv()[5].endsWith(QLatin1String(".pdf")));
}

TEST_F(CompileRoutesTest, TheTypstRouteTypesetsThePDFWithTheTypstCompiler)
{
    const QString typst = QStringLiteral(VELTO_SOURCE_DIR "/tests/app/model/compile/node/node_modules/.bin/typst");
    if (!QFileInfo(typst).isExecutable())
        GTEST_SKIP() << "the npm typst compiler is not installed";
    // pandoc 2.17 writes no Typst: a stand-in writes the source a later one would.
    writeScript(fakes + QStringLiteral("/pandoc"),
                "case \"$1\" in --version) echo 'pandoc 3.6'; exit 0;; --list-output-formats) echo typst; exit 0;;"
                " --list*) exit 0;; esac\nprintf '= Arrival\\n\\nThe ferry left Orla.\\n'\n");
    // The route needs two tools from two places: pandoc from the fakes and the real typst from the
    // npm folder.
    ToolContext context = contextWith({fakes, QFileInfo(typst).absolutePath()});
    CompileRoutes::TypstJob job;
    job.markdown = QStringLiteral("# Arrival\n");
    job.output = temp.filePath(u"Book.pdf"_qs);
    job.projectFolder = project;
    job.pandocArguments = {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"), QStringLiteral("typst")};
    PandocService::LocalToolRun run;
    const CompileRoutes::RouteResult result = CompileRoutes::runTypstRoute(job, context, run);
    ASSERT_TRUE(result.succeeded()) << result.message.toStdString();
    // The fake pandoc only prints Typst source, so a PDF header shows that the compiler really
    // ran.
    EXPECT_TRUE(readBytes(job.output).startsWith("%PDF-"));
    EXPECT_TRUE(projectFiles().isEmpty()) << projectFiles().join(u' ').toStdString();
}

TEST_F(CompileRoutesTest, RawTypstBlocksAreConvertedInPlaceAndBarePageBreaksDropped)
{
    writeScript(fakes + QStringLiteral("/pandoc"),
                "case \"$1\" in --version) echo 'pandoc 3.6'; exit 0;; --list*) exit 0;; esac\n"
                "read -r line; printf '\\n  *%s*  \\n' \"$line\"\n");
    // Four blocks, one for each case: a bare page break, ordinary content, a page break with an
    // argument, and a last block whose fence is never closed.
    const QString text = QStringLiteral("A\n\n```{=typst}\n#pagebreak()\n```\n\nB\n\n```{=typst}\none\n```\n\nC\n\n"
                                        "```{=typst}\n#pagebreak(weak: true)\n```\n\n```{=typst}\nopen");
    PandocService::LocalToolRun run;
    const CompileRoutes::ConvertedText converted =
        CompileRoutes::convertTypstRawBlocks(text, project, contextWith({fakes}), run);
    ASSERT_TRUE(converted.result.succeeded()) << converted.result.message.toStdString();
    // The fake pandoc puts asterisks around the line it reads and adds blanks and newlines outside
    // them, so "one" comes back padded and is trimmed to *one*. The bare page break becomes
    // nothing, which leaves the two newlines before it and the two after it: four between A and B.
    // The break with an argument is converted like other content, and the open block stays as it
    // was.
    EXPECT_EQ(converted.markdown,
              u"A\n\n\n\nB\n\n*one*\n\nC\n\n*#pagebreak(weak: true)*\n\n```{=typst}\nopen"_qs);

    // pandoc 2.17 reads no Typst: the compile says so.
    writeScript(fakes + QStringLiteral("/pandoc"), "echo 'Unknown input format typst' >&2; exit 22\n");
    const CompileRoutes::ConvertedText refused =
        CompileRoutes::convertTypstRawBlocks(text, project, contextWith({fakes}), run);
    // The message joins a fixed opening with what pandoc wrote to stderr, without its final
    // newline.
    EXPECT_EQ(refused.result.message,
              u"Could not convert a Typst document for this output format: Unknown input format typst"_qs);
}
