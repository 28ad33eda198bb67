/*
 * Checks the preview's way from a subject to a page, which has two stages. `plan` reads the model
 * and settles the route (a ready page, pandoc, Typst or Quarto) and the text for it; `execute`
 * runs the tool and returns the outcome. Tests can therefore look at a plan alone. Where a tool
 * has to run, a small shell script is written into the folder that the context searches, and some
 * scripts note their arguments in a file beside them; tests that need the real tool skip when it
 * is not installed.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/preview/PreviewRender.h"
#include "app/model/preview/PreviewRoutes.h"

#include "VeltoCore/model/ProjectManifest.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include <QDirIterator>

using namespace velto;
using namespace velto::testing;
using Kind = PreviewRender::Plan::Kind;

namespace {

// Files below a folder whose names begin with one of the prefixes.
QStringList filesStartingWith(const QString &folder, const QStringList &prefixes)
{
    QStringList found;
    // Hidden entries are needed because the working files looked for begin with a dot; without
    // that flag the checks for leftovers would pass whatever was left. Folders count too, since a
    // Quarto run also makes a `_files` folder.
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        for (const QString &prefix : prefixes) {
            // A name is listed once for each prefix it matches, which makes no difference to
            // callers that only ask whether the list is empty.
            if (name.startsWith(prefix))
                found.append(name);
        }
    }
    return found;
}

// Gives each test an empty tools folder and a context that searches it. A test that wants the real
// pandoc replaces the context itself.
class PreviewRenderTest : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        tools = temp.filePath(QStringLiteral("tools"));
        QDir().mkpath(tools);
        context = contextWith({tools});
        context.limits.timeLimitSeconds = 120;
        // What was learnt about one pandoc must not be applied to the script that the next test
        // puts in its place.
        PandocService::clearPandocCapabilities();
    }

    // Documents are read from the model, so the project must be open before this is called.
    // Without an item the ID and the text stay empty, which suits the manuscript scope, where the
    // plan takes its text from the project.
    PreviewSubject subjectFor(const std::optional<BinderItem> &item, const QString &scope = u"document"_qs)
    {
        PreviewSubject subject;
        subject.scope = scope;
        if (item) {
            subject.docID = item->id;
            subject.text = model->documentText(item->id);
        }
        // The flags are set whether or not a tool is there, so a plan does not depend on the
        // machine.
        subject.tools = PreviewTools{true, true, true, {}};
        return subject;
    }
    void select(const QList<BinderItem> &items)
    {
        IdSet ids;
        for (const BinderItem &item : items)
            ids.insert(item.id);
        model->setEditorSelection(ids);
    }
    PreviewRender::Plan plan(const PreviewSubject &subject)
    {
        // The date is fixed so that a plan's text is the same on every day.
        return PreviewRender::plan(*model, subject, QDate(2024, 5, 6));
    }
    QStringList argumentsOf(const QString &tool) const
    {
        // The script writes one argument to a line and overwrites the file at each run, so this
        // shows the latest run only. Empty arguments are dropped, and one that holds a line break
        // would count as several.
        return QString::fromUtf8(readBytes(tools + u'/' + tool + QStringLiteral(".args")))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    QString tools;
    ToolContext context;
    PandocService::LocalToolRun run;
};

TEST_F(PreviewRenderTest, TheFrontMatterDocumentIsAPageMadeWithoutAnyTool)
{
    const BinderItem metadata = doc(u"Metadata"_qs, u"title: Storm Light\nauthor: Ada Marlow\n"_qs);
    open({folder(u"Draft"_qs, {metadata})});
    const PreviewRender::Plan made = plan(subjectFor(metadata));
    // The page is complete in the plan itself, so there is nothing left to execute.
    ASSERT_EQ(made.kind, Kind::page);
    EXPECT_TRUE(made.page.contains(u"Storm Light"_qs));
    EXPECT_TRUE(made.page.contains(u"meta-title"_qs));
    EXPECT_TRUE(made.page.contains(u"double-click anything to edit its key"_qs));
}

TEST_F(PreviewRenderTest, ABibliographyDocumentIsItsReferenceListOrNothingWithoutItsFile)
{
    BinderItem bib = doc(u"references"_qs, u"@book{marlow2019, title={Storms}, year={2019}}"_qs);
    bib.fileName = u"Bibliography/references.bib"_qs;
    writeBytes(projectFolder + u"/Bibliography/references.bib"_qs, "@book{marlow2019, title={Storms}, year={2019}}");
    BinderItem missing = doc(u"gone"_qs);
    missing.fileName = u"Bibliography/gone.bib"_qs;
    open({folder(u"Bibliography"_qs, {bib, missing})});
    // `gone.bib` is named by its item but was never written, and that gives an empty page and not
    // an error.
    const PreviewRender::Plan empty = plan(subjectFor(missing));
    EXPECT_EQ(empty.kind, Kind::page);
    EXPECT_EQ(empty.page, QString());
    PreviewSubject subject = subjectFor(bib);
    // The filter is set to show that the list leaves it out; the setup checked below has none.
    subject.luaFilterCache = {u"/writer/filter.lua"_qs};
    const PreviewRender::Plan list = plan(subject);
    ASSERT_EQ(list.kind, Kind::pandoc);
    // `nocite: "@*"` lists every entry without a citation in the text, and the `refs` division is
    // where pandoc puts the list.
    EXPECT_EQ(list.markdown, u"---\nnocite: \"@*\"\n---\n\n::: {#refs}\n:::"_qs);
    EXPECT_EQ(list.markdown.size(), 37);
    EXPECT_EQ(list.setup.bibliographies, QStringList{projectFolder + u"/Bibliography/references.bib"_qs});
    EXPECT_TRUE(list.setup.luaFilters.isEmpty());
}

TEST_F(PreviewRenderTest, ADocumentGetsItsTitleAsHeadingUnlessItsSectionTypeSaysText)
{
    const BinderItem chapter = doc(u"Arrival"_qs, u"# arrival\n\nThe ferry left."_qs);
    const BinderItem text = doc(u"Notes"_qs, u"Loose notes."_qs, sectionType(u"Text"_qs));
    const BinderItem container = doc(u"Part"_qs, u"Part text."_qs, sectionType(u"CONTAINER"_qs));
    open({folder(u"Draft"_qs, {chapter, text, container})});
    const PreviewRender::Plan titled = plan(subjectFor(chapter));
    ASSERT_EQ(titled.kind, Kind::pandoc);
    // The opening heading that repeats the title gives way to the title.
    // Each block carries the source line it starts on, as a raw block for
    // pandoc's own reader and as a division for a writer's filter.
    const auto mark = [](int line) {
        return u"```{=html}\n<div data-velto-line=\"%1\"></div>\n```\n"_qs.arg(line);
    };
    EXPECT_EQ(titled.markdown, u"# Arrival\n\n"_qs + mark(2) + u"The ferry left."_qs);
    EXPECT_EQ(plan(subjectFor(text)).markdown, mark(0) + u"Loose notes."_qs);
    EXPECT_EQ(plan(subjectFor(container)).markdown, mark(0) + u"Part text."_qs);
    PreviewSubject filtered = subjectFor(chapter);
    filtered.luaFilterCache = {writeScript(temp.filePath(u"blocks.lua"_qs), "return {}")};
    EXPECT_EQ(plan(filtered).markdown, u"# Arrival\n\n<div data-velto-line=\"2\"></div>\nThe ferry left."_qs);
    EXPECT_TRUE(titled.prefix.isEmpty());
}

TEST_F(PreviewRenderTest, ReferencesFooterOnlyWhenThereAreBibliographiesAndACitation)
{
    const BinderItem cites = doc(u"Cites"_qs, u"As @marlow2019 says."_qs);
    const BinderItem plain = doc(u"Plain"_qs, u"No citation here."_qs);
    open({folder(u"Draft"_qs, {cites, plain})});
    EXPECT_FALSE(plan(subjectFor(cites)).markdown.contains(u"refs-footer"_qs)) << "no bibliography yet";

    BinderItem bib = doc(u"references"_qs, u"@book{marlow2019, title={Storms}, year={2019}}"_qs);
    // The lambda names and writes the file before `bib` goes into the list. The list holds a copy,
    // so a name set afterwards would not reach the project.
    open({folder(u"Draft"_qs, {cites, plain}), folder(u"Bibliography"_qs, {[&] {
                                                       bib.fileName = u"Draft/refs.bib"_qs;
                                                       writeBytes(projectFolder + u"/Draft/refs.bib"_qs,
                                                                  "@book{marlow2019, title={Storms}, year={2019}}");
                                                       return bib;
                                                   }()})});
    const PreviewRender::Plan citing = plan(subjectFor(cites));
    EXPECT_TRUE(citing.markdown.endsWith(PreviewRender::referencesFooter()));
    EXPECT_EQ(PreviewRender::referencesFooter().size(), 133);
    // BibTeX sources wait here until the entries the text cites are written to a file of their
    // own. `bibliographies` therefore stays empty, unlike in the plan for a bibliography document,
    // which names its file there directly.
    ASSERT_TRUE(citing.citedSources);
    EXPECT_TRUE(citing.setup.bibliographies.isEmpty()) << "no CSL JSON";
    // The cited entries' file lives in the private folder, not the project.
    const std::optional<QString> cited = PreviewBibliography::citedFile(*citing.citedSources, citing.markdown);
    ASSERT_TRUE(cited);
    EXPECT_FALSE(cited->startsWith(projectFolder));
    EXPECT_TRUE(readBytes(*cited).contains("marlow2019"));
    EXPECT_FALSE(plan(subjectFor(plain)).markdown.contains(u"refs-footer"_qs));
}

// A pandoc that answers its version and otherwise writes down its
// arguments and prints a paragraph.
const QByteArray recordingPandoc = "here=$(dirname \"$0\")\n"
                                   "case \"$1\" in --version) echo 'pandoc 2.17.1.1'; exit 0;; --list*) exit 0;; esac\n"
                                   "printf '%s\\n' \"$@\" > \"$here/pandoc.args\"\n"
                                   "cat > /dev/null; echo '<p>page</p>'\n";

TEST_F(PreviewRenderTest, PandocIsAskedForItsCitationPassOnlyWhenTheTextCanCite)
{
    writeScript(tools + u"/pandoc"_qs, recordingPandoc);
    const BinderItem cites = doc(u"Cites"_qs, u"As @marlow2019 says."_qs);
    const BinderItem plain = doc(u"Plain"_qs, u"No citation here, only a note.[^1]\n\n[^1]: A note."_qs);
    const BinderItem nocite = doc(u"Nocite"_qs, u"---\nnocite: '[@*]'\n---\nNothing cited in the text."_qs);
    BinderItem bib = doc(u"references"_qs, u"@book{marlow2019, title={Storms}, year={2019}}"_qs);
    bib.fileName = u"Draft/refs.bib"_qs;
    writeBytes(projectFolder + u"/Draft/refs.bib"_qs, "@book{marlow2019, title={Storms}, year={2019}}");
    open({folder(u"Draft"_qs, {cites, plain, nocite}), folder(u"Bibliography"_qs, {bib})});

    // Runs the plan and keeps the names of the citation options in the order pandoc received them.
    // Their values are left out, as the path of the cited entries' file is not known beforehand.
    // The match is exact, so an option written as `--csl=file` would not be seen.
    const auto citationArguments = [&](const PreviewRender::Plan &made) {
        PandocService::LocalToolRun once;
        const PreviewRender::Result result = PreviewRender::execute(made, context, once);
        EXPECT_TRUE(result.outcome.ok()) << result.outcome.error.toStdString();
        QStringList found;
        for (const QString &argument : argumentsOf(u"pandoc"_qs)) {
            if (argument == u"--citeproc" || argument == u"--bibliography" || argument == u"--csl")
                found.append(argument);
        }
        return found;
    };
    const QStringList pass{u"--citeproc"_qs, u"--bibliography"_qs};
    EXPECT_EQ(citationArguments(plan(subjectFor(cites))), pass);
    EXPECT_EQ(citationArguments(plan(subjectFor(nocite))), pass) << "a nocite list of the front matter";
    EXPECT_EQ(citationArguments(plan(subjectFor(plain))), QStringList()) << "nothing to cite";

    // A writer's filter or defaults file may cite on its own.
    PreviewRender::Plan filtered = plan(subjectFor(plain));
    // The filter is added after planning and still counts, so the need for the pass is worked out
    // from the finished plan. This filter does nothing: its presence is enough, and its content is
    // not looked at.
    filtered.setup.luaFilters = {writeScript(temp.filePath(u"cite.lua"_qs), "return {}")};
    EXPECT_TRUE(PreviewRender::needsCitationPass(filtered));
    EXPECT_TRUE(citationArguments(filtered).contains(u"--citeproc"_qs));
    PreviewRender::Plan defaulted = plan(subjectFor(plain));
    // The file does not exist, which is no matter here because the plan is only asked and never
    // run.
    defaulted.setup.defaultsFile = u"/nowhere/preview.yaml"_qs;
    EXPECT_TRUE(PreviewRender::needsCitationPass(defaulted));
}

TEST_F(PreviewRenderTest, TheCitationPassLeavesAPageThatCitesNothingAsItWas)
{
    // Replaces the fixture's context with one for the tools installed on the machine.
    context = ToolContext::current(ToolSettings());
    if (!PandocService::pandocPath(context))
        GTEST_SKIP() << "pandoc is not installed";
    // What the pass could touch without a citation: a references division,
    // references and a section title in the metadata, notes, a language.
    const QString text = u"---\ntitle: A title\nlang: de-DE\nlink-citations: true\nreference-section-title: Works\n"
                         "references:\n- id: doe\n  type: book\n  title: A book\n---\n\n"
                         "Some \"text\"[^1] -- with a dash.\n\n[^1]: A note.\n\n::: {#refs}\n:::\n\n## Heading {#sec}\n"_qs;
    const QString bibliography = temp.filePath(u"empty.bib"_qs);
    writeBytes(bibliography, QByteArray());
    PandocService::RenderSetup without;
    PandocService::RenderSetup with;
    // An empty bibliography turns the pass on without offering an entry, so any difference between
    // the two pages would come from the pass itself. That they are equal is what allows it to be
    // left out for texts that cite nothing.
    with.bibliographies = {bibliography};
    const PreviewRoutes::Outcome plainPage = PreviewRoutes::pandocHTML(text, without, QString(), context, run);
    const PreviewRoutes::Outcome passedPage = PreviewRoutes::pandocHTML(text, with, QString(), context, run);
    ASSERT_TRUE(plainPage.ok() && passedPage.ok());
    EXPECT_EQ(plainPage.value, passedPage.value);
    EXPECT_TRUE(plainPage.value.contains(u"A note."_qs));
}

TEST_F(PreviewRenderTest, TheManuscriptGetsATitlePageOnlyWithAFrontMatterDocument)
{
    const BinderItem one = doc(u"One"_qs, u"First chapter."_qs);
    const BinderItem two = doc(u"Two"_qs, u"Second chapter."_qs);
    open({folder(u"Draft"_qs, {one, two})});
    const PreviewRender::Plan bare = plan(subjectFor(std::nullopt, u"manuscript"_qs));
    ASSERT_EQ(bare.kind, Kind::pandoc);
    EXPECT_TRUE(bare.prefix.isEmpty());
    // `QUuid` writes its ID in small letters, while the marks in the manuscript use capitals,
    // hence the conversion.
    EXPECT_TRUE(bare.markdown.contains(u"velto-doc-"_qs + one.id.toString(QUuid::WithoutBraces).toUpper()));
    EXPECT_TRUE(bare.markdown.contains(u"Second chapter."_qs));

    const BinderItem metadata = doc(u"Metadata"_qs, u"title: Storm Light\nauthor: Ada Marlow"_qs);
    open({folder(u"Draft"_qs, {metadata, one, two})});
    const PreviewRender::Plan titled = plan(subjectFor(std::nullopt, u"manuscript"_qs));
    // The title page is kept as HTML apart from the Markdown, and its closing rule sets it off
    // from the first chapter.
    EXPECT_TRUE(titled.prefix.contains(u"Storm Light"_qs));
    EXPECT_TRUE(titled.prefix.endsWith(u"<hr>"_qs));
    // The same front matter also goes to pandoc as metadata, with the author still in it.
    EXPECT_TRUE(titled.markdown.startsWith(u"---\ntitle: Storm Light\nauthor: Ada Marlow\n---\n\n"_qs));
    // A single document's page drops the author keys.
    EXPECT_TRUE(plan(subjectFor(one)).markdown.startsWith(u"---\ntitle: Storm Light\n---\n\n"_qs));
}

TEST_F(PreviewRenderTest, ASelectionHoldingATypstDocumentGoesThroughTypstWithMarkupAccepted)
{
    const BinderItem markdown = doc(u"Prose"_qs, u"Words {++added++} here."_qs);
    BinderItem typst = doc(u"Maths"_qs, u"$ x^2 $"_qs);
    // The `.typ` ending is what makes this a Typst document; its text alone would not tell.
    typst.fileName = u"Draft/maths.typ"_qs;
    writeBytes(projectFolder + u"/Draft/maths.typ"_qs, "$ x^2 $");
    open({folder(u"Draft"_qs, {markdown, typst})});
    select({markdown, typst});
    // The subject names the prose document only. The Typst one comes in through the editor
    // selection, and one such document turns the whole page to Typst.
    const PreviewRender::Plan made = plan(subjectFor(markdown));
    ASSERT_EQ(made.kind, Kind::typst);
    ASSERT_TRUE(made.conversion.has_value());
    // The insertion is accepted, so its marks are gone and `added` reads as plain text.
    EXPECT_TRUE(made.conversion->markdown.contains(u"Words added here."_qs));
    // Typst source travels through pandoc in a raw block, which leaves it as written.
    EXPECT_TRUE(made.conversion->markdown.contains(u"```{=typst}"_qs));
    EXPECT_TRUE(made.conversion->standalone);
    EXPECT_EQ(made.typst.folder, projectFolder);
}

TEST_F(PreviewRenderTest, QuartoIsChosenByTheCardTheRendererOrTheFrontMatter)
{
    const BinderItem text = doc(u"Text"_qs, u"See @fig-map."_qs);
    open({folder(u"Draft"_qs, {text})});
    // The steps below go from the weakest rule to the strongest: the renderer setting gives way to
    // the front matter, and the front matter to the compile card.
    PreviewSubject subject = subjectFor(text);
    EXPECT_FALSE(PreviewDerived::quartoRendererChosen(*model, subject));
    subject.settings.compileRendererRaw = u"quarto"_qs;
    EXPECT_TRUE(PreviewDerived::quartoRendererChosen(*model, subject));
    EXPECT_EQ(plan(subject).kind, Kind::quarto) << "a Quarto reference goes through Quarto";

    // A Typst template in the front matter wins over the renderer setting.
    model->setMetadataYAML(u"---\ntypst-template: journal\n---"_qs);
    EXPECT_FALSE(PreviewDerived::quartoRendererChosen(*model, subject));
    subject.settings.compileRendererRaw = u"pandoc"_qs;
    // A key that is commented out does not count, whereas the indented `quarto-to` further down
    // does.
    model->setMetadataYAML(u"# format: html\n"_qs);
    EXPECT_FALSE(PreviewDerived::quartoRendererChosen(*model, subject));
    model->setMetadataYAML(u"  quarto-to: elsevier-pdf\n"_qs);
    EXPECT_TRUE(PreviewDerived::quartoRendererChosen(*model, subject));

    // A compile card decides first.
    ProjectManifest manifest = model->currentManifest();
    manifest.compileCardID = u"quarto-card"_qs;
    model->applyManifestSettings(manifest);
    // The card is called `quarto-card` and the front matter still asks for Quarto, yet the lookup
    // answers `pandoc` and that decides. The card's name is not used as a hint.
    subject.cardRenderer = [](const QString &card) -> std::optional<QString> {
        if (card == u"quarto-card")
            return u"pandoc"_qs;
        return std::nullopt;
    };
    EXPECT_FALSE(PreviewDerived::quartoRendererChosen(*model, subject));
    // The built-in cards are known by their raw values.
    subject.cardRenderer = {};
    manifest.compileCardID = u"quartoPDF"_qs;
    model->applyManifestSettings(manifest);
    // With the front matter cleared and the setting still at `pandoc`, only the card is left to
    // ask for Quarto.
    model->setMetadataYAML(QString());
    EXPECT_TRUE(PreviewDerived::quartoRendererChosen(*model, subject));
    EXPECT_EQ(PreviewDerived::builtInCardRenderer(u"manuscriptPDF"_qs), u"pandoc"_qs);
    EXPECT_EQ(PreviewDerived::builtInCardRenderer(u"no such card"_qs), std::nullopt);
}

// Makes its `_files` folder before it looks at `QUARTO_FAIL`, so a failing run leaves something to
// clear away as well. The folder's name is the output without its ending: `run1.html` gives
// `run1_files`. The output path is relative, so the files land in the folder where Quarto is
// started, while the arguments are saved beside the script.
const QByteArray fakeQuarto = "here=$(dirname \"$0\")\n"
                              "printf '%s\\n' \"$@\" > \"$here/quarto.args\"\n"
                              "out=''; prev=''\n"
                              "for a in \"$@\"; do [ \"$prev\" = '--output' ] && out=\"$a\"; prev=\"$a\"; done\n"
                              "stem=\"${out%.*}\"\n"
                              "mkdir -p \"${stem}_files\"; echo x > \"${stem}_files/lib.js\"\n"
                              "if [ -n \"$QUARTO_FAIL\" ]; then echo 'ERROR: quarto failed' >&2; exit 1; fi\n"
                              "echo '<html><body><p>quarto page</p></body></html>' > \"$out\"\n";

TEST_F(PreviewRenderTest, QuartoRendersAWholePageInTheProjectAndLeavesNothingBehind)
{
    writeScript(tools + u"/quarto"_qs, fakeQuarto);
    const BinderItem text = doc(u"Text"_qs, u"---\nkey: v\n---\nSee @fig:map.\n\n```mermaid\ngraph TD\n```"_qs);
    open({folder(u"Draft"_qs, {text})});
    PreviewSubject subject = subjectFor(text);
    subject.settings.executeQuarto = true;
    PreviewRender::Plan made = plan(subject);
    ASSERT_EQ(made.kind, Kind::quarto);
    EXPECT_FALSE(made.quarto.execute) << "an untrusted project runs no code";
    // A fixed stem makes the names of the working files known, so that the arguments can be
    // compared word for word.
    made.quarto.stem = u"run1"_qs;
    const PreviewRender::Result result = PreviewRender::execute(made, context, run);
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.error.toStdString();
    // Quarto returns a whole HTML document, so the page shell must not wrap it again; pandoc's
    // result is a fragment.
    EXPECT_TRUE(result.fullDocument);
    EXPECT_TRUE(result.outcome.value.contains(u"quarto page"_qs));
    const QStringList args = argumentsOf(u"quarto"_qs);
    EXPECT_EQ(args.mid(0, 9), (QStringList{u"render"_qs, u".velto-quarto-preview-run1.qmd"_qs, u"--to"_qs, u"html"_qs,
                                           u"--output"_qs, u".velto-quarto-preview-run1.html"_qs, u"--metadata"_qs,
                                           u"embed-resources:true"_qs, u"--no-execute-daemon"_qs}));
    // The tenth argument follows from the plan: the switch for running code is on, but the project
    // is not trusted.
    EXPECT_EQ(args.value(9), u"--no-execute"_qs);
    // The `.qmd` input, the HTML output and the `_files` folder all share this prefix.
    EXPECT_TRUE(filesStartingWith(projectFolder, {u".velto-quarto-"_qs}).isEmpty());
    // The Quarto text: no leading front matter, Quarto cross-references and cells.
    EXPECT_EQ(PreviewRoutes::quartoHTMLText(
                  u"---\nkey: v\n---\n![Map](m.png){#fig:map}\n\nSee @fig:map.\n\n```mermaid\ngraph TD\n```"_qs),
              u"![Map](m.png){#fig-map}\n\nSee @fig-map.\n\n```{mermaid}\ngraph TD\n```"_qs);

    // A failing run reports Quarto's message and also leaves nothing.
    context.environment.insert(u"QUARTO_FAIL"_qs, u"1"_qs);
    // The script has already made its folder when it fails, so this shows the cleaning after an
    // error and not just a run that wrote nothing.
    const PreviewRender::Result failed = PreviewRender::execute(made, context, run);
    ASSERT_EQ(failed.outcome.status, PreviewRoutes::Outcome::Status::failed);
    EXPECT_TRUE(failed.outcome.error.contains(u"ERROR: quarto failed"_qs));
    EXPECT_TRUE(filesStartingWith(projectFolder, {u".velto-quarto-"_qs}).isEmpty());

    // A trusted project executes its code; a project never saved cannot.
    ApprovedToolSettings trusted;
    trusted.trusted = true;
    subject.approved = trusted;
    // Running code takes both the switch, set at the start of the test, and the trust given here.
    EXPECT_TRUE(plan(subject).quarto.execute);
    PreviewRoutes::QuartoRun unsaved;
    unsaved.markdown = u"x"_qs;
    EXPECT_EQ(PreviewRoutes::quartoHTML(unsaved, context, run).error,
              u"Executing code needs a saved project — Quarto runs in the project folder."_qs);
}

TEST_F(PreviewRenderTest, TypstPagesAreReadAndRemovedWhateverTheExitStatus)
{
    // A typst that writes two pages and then fails.
    writeScript(tools + u"/typst"_qs, "last=''; for a in \"$@\"; do last=\"$a\"; done\n"
                                      "for n in 1 2; do echo \"<svg>page $n</svg>\" > \"$(echo \"$last\" | sed \"s/{n}/$n/\")\"; done\n"
                                      "echo 'error: unknown variable' >&2; exit 1\n");
    // The script takes its last argument as the pattern for the page files and fills `{n}` with 1
    // and 2, so two pages exist when it fails.
    PreviewRoutes::TypstRun typst;
    typst.source = u"= Title"_qs;
    typst.folder = projectFolder;
    typst.outputFolder = temp.filePath(u"out"_qs);
    QDir().mkpath(typst.outputFolder);
    typst.token = u"T1"_qs;
    const PreviewRoutes::Outcome failed = PreviewRoutes::renderTypst(typst, context, run);
    // The message is Typst's own, without the line break that `echo` puts after it.
    EXPECT_EQ(failed.error, u"error: unknown variable"_qs);
    // Pages of a failed run must go too, or a later run could pick them up as its own.
    EXPECT_TRUE(QDir(typst.outputFolder).isEmpty());
    EXPECT_TRUE(filesStartingWith(projectFolder, {u".velto-preview"_qs}).isEmpty());

    // Bibliography lines only for a source that cites and has none.
    EXPECT_EQ(PreviewRoutes::typstBibliographyLine(u"see @marlow"_qs, false), QString());
    EXPECT_EQ(PreviewRoutes::typstBibliographyLine(u"no citations"_qs, true), QString());
    EXPECT_EQ(PreviewRoutes::typstBibliographyLine(u"@x\n#bibliography(\"a.bib\")"_qs, true), QString());
    // `#cite` counts as a citation just like `@x`. The line breaks in front keep the call apart
    // from the last line of the source, which may not end with one.
    EXPECT_EQ(PreviewRoutes::typstBibliographyLine(u"#cite(<x>)"_qs, true),
              u"\n\n#bibliography(\".velto-refs.bib\")\n"_qs);
}

TEST_F(PreviewRenderTest, TypstSvgPagesFromTheTypstCompiler)
{
    // Put first in the list so that the compiler from the node packages is found before another
    // one on the machine.
    context.searchDirectories.prepend(QStringLiteral(VELTO_SOURCE_DIR "/tests/app/model/compile/node/node_modules/.bin"));
    if (!PandocService::typstPath(context))
        GTEST_SKIP() << "typst is not installed (scripts/install-node-deps)";
    PreviewRoutes::TypstRun typst;
    typst.source = u"#set page(width: 8cm, height: 6cm)\n= One\n#pagebreak()\n= Two"_qs;
    typst.folder = projectFolder;
    typst.outputFolder = temp.filePath(u"out"_qs);
    QDir().mkpath(typst.outputFolder);
    const PreviewRoutes::Outcome pages = PreviewRoutes::renderTypst(typst, context, run);
    ASSERT_TRUE(pages.ok()) << pages.error.toStdString();
    // One page break makes two pages, and each SVG gets a division of its own.
    EXPECT_EQ(pages.value.count(u"<div class=\"typst-page\"><svg"_qs), 2);
    EXPECT_TRUE(QDir(typst.outputFolder).isEmpty());
    EXPECT_TRUE(filesStartingWith(projectFolder, {u".velto-preview"_qs}).isEmpty());

    // A source whose compile produces no pages is an empty preview.
    typst.source = u"#set page(height: auto)\n"_qs;
    const PreviewRoutes::Outcome none = PreviewRoutes::renderTypst(typst, context, run);
    ASSERT_TRUE(none.ok()) << none.error.toStdString();
    // A source with nothing but settings may give one blank page or none, and the test accepts
    // both. What matters is that neither is reported as an error.
    EXPECT_LE(none.value.count(u"typst-page"_qs), 1);

    // Without typst the writer is told how to get it.
    ToolContext without = contextWith({tools});
    EXPECT_TRUE(PreviewRoutes::renderTypst(typst, without, run).error.startsWith(
        u"Previewing Typst documents needs the typst binary"_qs));
}

TEST_F(PreviewRenderTest, PandocRendersTheDocumentAsAFragment)
{
    context = ToolContext::current(ToolSettings());
    if (!PandocService::pandocPath(context))
        GTEST_SKIP() << "pandoc is not installed";
    const BinderItem text = doc(u"Arrival"_qs, u"The *ferry* left ==today==."_qs);
    open({folder(u"Draft"_qs, {text})});
    const PreviewRender::Result result = PreviewRender::execute(plan(subjectFor(text)), context, run);
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.error.toStdString();
    EXPECT_TRUE(result.outcome.value.contains(u"<em>ferry</em>"_qs));
    // The text has no heading, so this one comes from the document's title, `Arrival`.
    EXPECT_TRUE(result.outcome.value.contains(u"<h1"_qs));
    EXPECT_TRUE(result.outcome.value.contains(u"mark"_qs));
    EXPECT_FALSE(result.fullDocument);
}

} // namespace

TEST(PreviewSampleTest, TheSamplesPreviewResolvesACitationOfItsBibliography)
{
    ensureApplication();
    const ToolContext tools = ToolContext::current(ToolSettings());
    if (!PandocService::pandocPath(tools))
        GTEST_SKIP() << "pandoc is not installed";
    QTemporaryDir temp;
    const QString folder = temp.filePath(u"Sample.velto"_qs);
    // Works on a copy, so that nothing the test does can change the sample project.
    ASSERT_TRUE(copyFolder(sampleProjectFolder(), folder));
    const auto manifest = ProjectManifest::decode(readBytes(folder + u"/velto.json"_qs));
    ASSERT_TRUE(manifest.ok());
    // Declared before the model, which is given its address, so that it is destroyed after the
    // model.
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(temp.filePath(u"caches"_qs));
    model.setDocuments(std::make_shared<FileDocuments>());
    model.openManifest(folder, *manifest);
    // A newcomer's first citation, in the first document.
    const QUuid arrival(u"2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"_qs);
    model.setDocumentText(model.documentText(arrival) + u"\n\nAs the tide tables say [@doe2020, p. 1]."_qs, arrival);
    PreviewSubject subject;
    subject.scope = u"document"_qs;
    subject.docID = arrival;
    // Read after the citation was added. The subject carries its own text, and one read earlier
    // would not have the citation.
    subject.text = model.documentText(arrival);
    subject.tools = PreviewTools{true, false, false, {}};
    PandocService::LocalToolRun run;
    const PreviewRender::Result result = PreviewRender::execute(PreviewRender::plan(model, subject), tools, run);
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.error.toStdString();
    // `[@doe2020, p. 1]` becomes an author, a year and the page without its label. For a key that
    // it cannot find, pandoc prints the key with a question mark, which is what the next check
    // rules out.
    EXPECT_TRUE(result.outcome.value.contains(u"(Doe 2020, 1)"_qs)) << result.outcome.value.toStdString();
    EXPECT_FALSE(result.outcome.value.contains(u"doe2020?"_qs));
}
