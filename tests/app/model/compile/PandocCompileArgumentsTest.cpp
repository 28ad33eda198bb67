// The pandoc command line of a compile, for Debian's pandoc 2.17 and for a
// 3.x that spells the newer options.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/CardCommandText.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/PandocCompileArguments.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Builds argument lists for a project with a single document. No pandoc is run: the tests compare
// the list alone. The setup is a member, so a change made to it in a test also holds for the later
// calls in that test, and the expected lists build on one another.
class PandocCompileArgumentsTest : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
        // The model is taken after open() has run. The setup gets a plain pointer and does not own
        // what it points to.
        setup.model = model.get();
        setup.tools = contextWith({});
        // Off here so that the expected lists need no --number-sections; the test of the switches
        // turns it on again.
        setup.request.numberSections = false;
        // A project that carries no tool settings of its own needs no trust.
        setup.approved.trusted = true;
    }
    // Sets the format in the shared setup, then builds the list. The capabilities default to the
    // older pandoc, so a test names them only when it wants the newer spellings.
    QStringList arguments(CompileFormat format, const PandocCapabilities &capabilities = old())
    {
        setup.request.format = format;
        const auto built = PandocCompileArguments::pandocArguments(setup, QStringLiteral("/tmp/out"), capabilities);
        // The result is either a list or an error. An error is recorded as a failure and an empty
        // list is returned, because std::get on the wrong alternative would throw.
        if (const auto *error = std::get_if<PandocError>(&built)) {
            ADD_FAILURE() << error->message.toStdString();
            return {};
        }
        return std::get<QStringList>(built);
    }
    // Capabilities are worked out from the text of a version report, so neither pandoc has to be
    // installed.
    static PandocCapabilities old() { return PandocCapabilities::fromOutputs(QStringLiteral("pandoc 2.17.1.1")); }
    static PandocCapabilities recent() { return PandocCapabilities::fromOutputs(QStringLiteral("pandoc 3.6")); }
    // The four words each list begins with. The path has to match the output path that arguments()
    // passes in.
    static QStringList head() { return {u"-f"_qs, u"markdown"_qs, u"-o"_qs, u"/tmp/out"_qs}; }
    // A defaults file in the project folder, named by the card.
    void cardDefaults(const QByteArray &text)
    {
        writeBytes(projectFolder + QStringLiteral("/card.yaml"), text);
        setup.request.cardDefaults = QStringLiteral("card.yaml");
    }
    QString defaultsPath() const { return projectFolder + QStringLiteral("/card.yaml"); }

    CompileSetup setup;
};

} // namespace

TEST_F(PandocCompileArgumentsTest, EachFormatGetsItsWriterAndTheOptionsThisPandocSpells)
{
    const QStringList citeproc{u"--citeproc"_qs};
    EXPECT_EQ(arguments(CompileFormat::pdf), (head() + QStringList{u"--standalone"_qs} + citeproc
                                                 + QStringList{u"--pdf-engine"_qs, u"xelatex"_qs}));
    // --standalone comes twice for rtf: once from the part shared with the other formats and once
    // with the writer's own options.
    EXPECT_EQ(arguments(CompileFormat::rtf),
              (head() + QStringList{u"--standalone"_qs} + citeproc + QStringList{u"-t"_qs, u"rtf"_qs, u"--standalone"_qs}));
    EXPECT_EQ(arguments(CompileFormat::html),
              (head() + QStringList{u"--standalone"_qs} + citeproc + QStringList{u"--mathml"_qs, u"--self-contained"_qs}));
    // The older pandoc gets the single option --self-contained, the newer one --embed-resources
    // together with --standalone.
    EXPECT_EQ(arguments(CompileFormat::html, recent()),
              (head() + QStringList{u"--standalone"_qs} + citeproc
                  + QStringList{u"--mathml"_qs, u"--embed-resources"_qs, u"--standalone"_qs}));
    EXPECT_EQ(arguments(CompileFormat::epub), (head() + QStringList{u"--standalone"_qs} + citeproc
                                                  + QStringList{u"-t"_qs, u"epub3"_qs, u"--mathml"_qs,
                                                                u"--epub-chapter-level=1"_qs}));
    // The newer pandoc spells the chapter level --split-level, where the older one has
    // --epub-chapter-level.
    EXPECT_EQ(arguments(CompileFormat::epub, recent()).last(), u"--split-level=1"_qs);
    // mid(5) skips the four head words and --standalone.
    EXPECT_EQ(arguments(CompileFormat::slides).mid(5), ((QStringList{u"--citeproc"_qs, u"-t"_qs, u"revealjs"_qs, u"--mathml"_qs})));
    EXPECT_EQ(arguments(CompileFormat::odt), (head() + QStringList{u"--standalone"_qs} + citeproc));

    // With this off, typst output loses the shared --standalone, so --citeproc follows the head
    // directly.
    setup.request.typstStandaloneOutput = false;
    EXPECT_EQ(arguments(CompileFormat::typst), (head() + citeproc + QStringList{u"-t"_qs, u"typst"_qs}));
}

TEST_F(PandocCompileArgumentsTest, SwitchesDivisionsAndExtraArgumentsTakeTheirPlaces)
{
    setup.request.numberSections = true;
    setup.request.includeTOC = true;
    setup.request.topLevelDivision = QStringLiteral("chapter");
    // Extra arguments are split at white space, line breaks included, and quotes do not group
    // words: "a b" in quotes becomes the two words "a and b", each with its own quote mark.
    setup.request.cardExtraArgs = QStringLiteral("-V geometry:margin=1in\n\"a b\"");
    setup.approved.extraArguments = {QStringLiteral("--toc")};
    // The order is switches, division, --citeproc, the project's approved arguments and last the
    // card's. Duplicates stay: the second --toc is the approved one.
    EXPECT_EQ(arguments(CompileFormat::latex),
              (head() + QStringList{u"--standalone"_qs, u"--number-sections"_qs, u"--toc"_qs,
                                   u"--top-level-division=chapter"_qs, u"--citeproc"_qs, u"--toc"_qs, u"-V"_qs,
                                   u"geometry:margin=1in"_qs, u"\"a"_qs, u"b\""_qs}));
    // The division is still set in the request, but an html compile leaves it out.
    EXPECT_FALSE(arguments(CompileFormat::html).join(u' ').contains(QLatin1String("top-level-division")));
}

TEST_F(PandocCompileArgumentsTest, ADefaultsFileTakesOverWhatItSets)
{
    cardDefaults("toc: true\ncsl: my.csl\nfilters: [citeproc]\n");
    // The request asks for a table of contents too. The file already sets toc, so the switch is
    // left to the file and --toc is not added.
    setup.request.includeTOC = true;
    const QStringList list = arguments(CompileFormat::pdf);
    EXPECT_TRUE(list.contains(u"--defaults"_qs));
    EXPECT_EQ(list.at(list.indexOf(u"--defaults"_qs) + 1), defaultsPath());
    EXPECT_FALSE(list.contains(u"--toc"_qs));
    EXPECT_FALSE(list.contains(u"--citeproc"_qs)) << "it runs citeproc in its own filter order";
    // Only the list counts: a comment that names citeproc runs nothing.
    cardDefaults("# citeproc counts as a filter\nfilters:\n  - pandoc-crossref\n");
    EXPECT_TRUE(arguments(CompileFormat::pdf).contains(u"--citeproc"_qs));
    // The key by itself has the same effect as naming citeproc in the filter list.
    cardDefaults("citeproc: true\n");
    EXPECT_FALSE(arguments(CompileFormat::pdf).contains(u"--citeproc"_qs));

    // The defaults may also be written as JSON. With defaultsDecide on and a "to" in the file, the
    // writer options for epub stay out: no -t, no --mathml and no chapter level. --citeproc is
    // still added, because this file says nothing about it.
    cardDefaults("{\"to\": \"epub3\", \"toc\": true}");
    setup.request.defaultsDecide = true;
    setup.request.cardExtraArgs = QStringLiteral("--verbose");
    EXPECT_EQ(arguments(CompileFormat::epub),
              (head() + QStringList{u"--standalone"_qs, u"--defaults"_qs, defaultsPath(), u"--citeproc"_qs,
                                   u"--verbose"_qs}));
    // Without a "to" in the file the format has to come from the request again, so -t rtf returns
    // even though defaultsDecide is still on. It stands after --defaults.
    cardDefaults("toc: true\n");
    EXPECT_EQ(arguments(CompileFormat::rtf),
              (head() + QStringList{u"--standalone"_qs, u"--defaults"_qs, defaultsPath(), u"-t"_qs, u"rtf"_qs,
                                   u"--citeproc"_qs, u"--verbose"_qs}));
    // A name pandoc finds by itself passes as typed.
    setup.request.cardDefaults = QStringLiteral("pdf");
    const QStringList named = arguments(CompileFormat::pdf);
    EXPECT_EQ(named.at(named.indexOf(u"--defaults"_qs) + 1), u"pdf"_qs);
}

TEST_F(PandocCompileArgumentsTest, TheProjectsDefaultsFileCountsOnlyWhenTrusted)
{
    // The file exists from the start, so its absence from the first lists comes from the lack of
    // trust and not from a file that cannot be found.
    writeBytes(projectFolder + QStringLiteral("/compile.yaml"), "toc: true\n");
    setup.approved.trusted = false;
    setup.approved.compileDefaults = QStringLiteral("compile.yaml");
    EXPECT_FALSE(arguments(CompileFormat::pdf).contains(u"--defaults"_qs));
    // Nor does a card reach into a project the writer has not trusted.
    setup.request.cardDefaults = QStringLiteral("compile.yaml");
    EXPECT_FALSE(arguments(CompileFormat::pdf).contains(u"--defaults"_qs));
    // Cleared so that the next list can take its defaults file from the project's approved
    // settings alone.
    setup.request.cardDefaults.clear();
    setup.approved.trusted = true;
    const QStringList list = arguments(CompileFormat::pdf);
    EXPECT_EQ(list.at(list.indexOf(u"--defaults"_qs) + 1), projectFolder + QStringLiteral("/compile.yaml"));
    // A file outside the project, or a link that leads out of it, is not
    // the project's file.
    setup.approved.compileDefaults = QStringLiteral("../compile.yaml");
    EXPECT_FALSE(arguments(CompileFormat::pdf).contains(u"--defaults"_qs));
}

TEST_F(PandocCompileArgumentsTest, TheShownCommandQuotesEachWordAndGroupsOptionsWithValues)
{
    // An empty word needs its quotes, or the shell would drop it and shift the words after it.
    EXPECT_EQ(CardCommandText::shellQuoted(QString()), u"''"_qs);
    EXPECT_EQ(CardCommandText::shellQuoted(u"My Book.pdf"_qs), u"'My Book.pdf'"_qs);
    // A single quote cannot stand inside single quotes. The quoting is closed, an escaped quote is
    // added and the quoting opens again, so it's turns into 'it', \' and 's'.
    EXPECT_EQ(CardCommandText::shellQuoted(u"it's"_qs), u"'it'\\''s'"_qs);
    EXPECT_EQ(CardCommandText::shellQuoted(u"--top-level-division=chapter"_qs), u"--top-level-division=chapter"_qs);
    // Letters outside ASCII need no quotes.
    EXPECT_EQ(CardCommandText::shellQuoted(u"Café-ß.pdf"_qs), u"Café-ß.pdf"_qs);
    // A word that starts with a dash begins a new line, and a value stays on the line of its
    // option. --standalone is followed by another option, so it stands alone.
    EXPECT_EQ(CardCommandText::commandLines(u"/usr/local/bin/pandoc"_qs,
                                            QStringList{u"-f"_qs, u"markdown"_qs, u"-o"_qs, u"My Book.pdf"_qs, u"--standalone"_qs,
                                             u"--toc"_qs}),
              u"/usr/local/bin/pandoc \\\n    -f markdown \\\n    -o 'My Book.pdf' \\\n    --standalone \\\n    "
              "--toc \\\n    < \"<assembled manuscript>.md\""_qs);
    EXPECT_EQ(CardCommandText::commandLines(u"pandoc"_qs, {u"-V"_qs, u"geometry:margin=1in"_qs, u"--toc"_qs, u"-x"_qs}),
              u"pandoc \\\n    -V geometry:margin=1in \\\n    --toc \\\n    -x \\\n    < \"<assembled manuscript>.md\""_qs);

    setup.request.format = CompileFormat::markdown;
    // The command text says so in a shell comment instead of listing arguments that would not be
    // used.
    EXPECT_EQ(CardCommandText::cardCommandText(setup, old()), u"# md exports are written directly — no pandoc run."_qs);
    setup.request.format = CompileFormat::docx;
    setup.approved.trusted = true;
    // A command of nothing but spaces counts as none, so no post-process part is shown.
    setup.approved.postProcessCommand = QStringLiteral("   ");
    const QString text = CardCommandText::cardCommandText(setup, old());
    EXPECT_TRUE(text.startsWith(QStringLiteral("pandoc \\\n    -f markdown \\\n    -o Book.docx \\\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("post-process")));
    // The outer spaces are trimmed, while $FILE and ~ are shown as typed for the shell to expand.
    setup.approved.postProcessCommand = QStringLiteral(" cp \"$FILE\" ~/out ");
    EXPECT_TRUE(CardCommandText::cardCommandText(setup, old())
                    .endsWith(QStringLiteral("\n\n# then the post-process command:\ncp \"$FILE\" ~/out")));
}
