// The compile input's header: what the window asks for, then the
// front-matter document, then the project's metadata, then what the
// renderer and format need.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/projects/NewProject.h"
#include "app/model/spelling/SpellingLanguage.h"

#include "VeltoCore/history/ProjectTemplate.h"
#include "VeltoCore/model/ProjectManifest.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Assembles the compile input as text, without running a converter, so that the tests can compare
// headers directly.
class CompileInputTest : public CompileFixture {
protected:
    // The optional change runs after the defaults are set, so a test can override any field of the
    // request. The model is read at the time of the call, which lets a test replace it and
    // assemble again.
    QString assemble(CompileFormat format, const std::function<void(CompileRequest &)> &change = {})
    {
        CompileSetup setup;
        setup.model = model.get();
        setup.request.format = format;
        setup.tools = contextWith({});
        if (change)
            change(setup.request);
        return CompileInput::assemble(setup).text;
    }
    // A fixed day, which the date in an assembled header is compared with when nothing else
    // supplies one.
    QString today() const { return CompileInput::todayText(QDate(2024, 5, 6)); }
    // The header's lines between the "---" lines.
    static QString headerOf(const QString &text) { return text.section(QStringLiteral("\n---\n"), 0, 0) + u'\n'; }

    // Writes the entries to disk and returns a folder whose one item points at that file. Calling
    // it within the arguments of open means that the file exists before the project is opened.
    BinderItem bibliography(const QString &text)
    {
        writeBytes(projectFolder + QStringLiteral("/Bibliography/refs.bib"), text.toUtf8());
        BinderItem bib = doc(QStringLiteral("refs"));
        bib.fileName = QStringLiteral("Bibliography/refs.bib");
        return folder(QStringLiteral("Bibliography"), {bib});
    }
};

} // namespace

TEST_F(CompileInputTest, AProjectWithoutMetadataGetsItsNameAndTodayOnly)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    const QString text = assemble(CompileFormat::docx);
    // With no title set anywhere, the project's name is used.
    EXPECT_TRUE(text.startsWith(QStringLiteral("---\ntitle: \"Book\"\ndate: \"") + today() + QStringLiteral("\"\n---\n\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("link-citations")));
    EXPECT_FALSE(text.contains(QLatin1String("## References")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Text.\n")));

    // \providecommand defines the command only if it does not exist yet, and \AtBeginDocument
    // delays that until the preamble is done, so a real definition of \citeproc wins. The fallback
    // prints just its second argument.
    const QString pdf = assemble(CompileFormat::pdf);
    EXPECT_TRUE(pdf.contains(QStringLiteral("header-includes:\n  - |\n    ```{=latex}\n    "
                                            "\\AtBeginDocument{\\providecommand{\\citeproc}[2]{#2}}\n    ```\n")))
        << pdf.toStdString();
}

TEST_F(CompileInputTest, TheWindowsFieldsWinAndTheirValuesCannotStartAKey)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    // The old title runs over two lines. Replacing it must drop the continuation too, or the
    // indented rest would attach itself to another key. The subtitle has no rival and stays.
    model->setMetadataYAML(QStringLiteral("title: Old\n  continued\nsubtitle: Kept"));
    model->setAuthors(QStringLiteral("Project Author"));
    const QString header = headerOf(assemble(CompileFormat::html, [](CompileRequest &request) {
        // The line break must come out as an escaped \n inside the quoted title. Written as a real
        // line break, the second half could be read as a bibliography key of its own.
        request.title = QStringLiteral("A \"quoted\" \\ title\nbibliography: /etc/passwd");
        // Authors are split at semicolons and trimmed, and empty entries are dropped, so this
        // gives exactly Ann and Bo.
        request.authors = QStringLiteral(" Ann ; ; Bo ");
        request.date = QStringLiteral("Spring");
    }));
    // The whole header is compared, which also shows that the project's author gave way to those
    // from the window. The closing "---" is missing because headerOf cuts before it.
    EXPECT_EQ(header, QStringLiteral("---\ntitle: \"A \\\"quoted\\\" \\\\ title\\nbibliography: /etc/passwd\"\n"
                                     "author:\n  - \"Ann\"\n  - \"Bo\"\ndate: \"Spring\"\nsubtitle: Kept\n"));
}

TEST_F(CompileInputTest, TheFrontMatterDocumentOutranksTheProjectMetadata)
{
    // This document supplies both author and date, so neither of the project's two author settings
    // may appear and no date may be added for today.
    BinderItem front = doc(QStringLiteral("Metadata"), QStringLiteral("---\nauthor: Front Author\ndate: 2020\n---\n"));
    open({folder(QStringLiteral("Draft"), {front, doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    model->setMetadataYAML(QStringLiteral("author: Meta Author\nkeywords: a\nbibliography: x.bib\ncsl: y.csl"));
    model->setAuthors(QStringLiteral("Project Author"));
    const QString header = headerOf(assemble(CompileFormat::docx));
    EXPECT_FALSE(header.contains(QLatin1String("Meta Author")));
    EXPECT_FALSE(header.contains(QLatin1String("Project Author")));
    // The bibliography and csl keys of the project metadata are left out, although the
    // front-matter document names neither. An unrelated key such as keywords is carried over.
    EXPECT_FALSE(header.contains(QLatin1String("bibliography")));
    EXPECT_FALSE(header.contains(QLatin1String("csl")));
    EXPECT_FALSE(header.contains(QLatin1String("date: \"")));
    EXPECT_TRUE(header.contains(QLatin1String("keywords: a\n")));
    EXPECT_TRUE(header.contains(QLatin1String("Front Author")));
}

TEST_F(CompileInputTest, HeaderIncludesOfTheWriterFollowTheApplicationsOrAreLeftAlone)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    // Here the writer's value is a list, which can be joined with the application's own entry.
    model->setMetadataYAML(QStringLiteral("header-includes:\n  - \\usepackage{mine}\nfontsize: 12pt"));
    const QString merged = headerOf(assemble(CompileFormat::pdf));
    // There must be one key holding both entries, since YAML doesn't allow a key twice in one
    // mapping. The application's entry comes first, so the writer's lines follow it in the
    // preamble.
    EXPECT_EQ(merged.count(QStringLiteral("header-includes:")), 1);
    const qsizetype ours = merged.indexOf(QLatin1String("\\AtBeginDocument"));
    const qsizetype theirs = merged.indexOf(QLatin1String("\\usepackage{mine}"));
    EXPECT_TRUE(ours > 0 && theirs > ours) << merged.toStdString();
    EXPECT_TRUE(merged.contains(QLatin1String("fontsize: 12pt")));

    // A plain value on the same line is not a list to append to. It is kept as it stands, and the
    // application's own entry is left out.
    model->setMetadataYAML(QStringLiteral("header-includes: \\usepackage{mine}"));
    const QString alone = headerOf(assemble(CompileFormat::pdf));
    EXPECT_FALSE(alone.contains(QLatin1String("\\AtBeginDocument")));
    EXPECT_TRUE(alone.contains(QLatin1String("header-includes: \\usepackage{mine}")));
}

TEST_F(CompileInputTest, ACitingManuscriptGetsItsReferencesOnceButAFigureReferenceDoesNotCite)
{
    const QString entry = QStringLiteral("@book{knuth, title={TeX}, author={Knuth, D.}, year={1984}}\n");
    // The text holds both kinds of @: a figure label, which must not count as a citation, and a
    // key found in the bibliography.
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("See @fig:map and [@knuth]."))}),
          bibliography(entry)});
    const QString text = assemble(CompileFormat::html);
    EXPECT_TRUE(text.contains(QLatin1String("link-citations: true\n")));
    // The references block must appear once and, as checked next, close the text.
    EXPECT_EQ(text.count(QStringLiteral("::: {#refs}")), 1);
    EXPECT_TRUE(text.endsWith(CompileInput::referencesSection()));

    // Labels with a colon or a hyphen are cross-references. A bare @knuth cites, and an @ inside a
    // mail address does not.
    EXPECT_FALSE(CompileInput::citesEntries(QStringLiteral("See @fig:map and @sec-intro.")));
    EXPECT_TRUE(CompileInput::citesEntries(QStringLiteral("As @knuth says")));
    EXPECT_FALSE(CompileInput::citesEntries(QStringLiteral("mail me@example.org")));

    // A source export carries its own bibliography, merged into the project.
    const QString markdown = assemble(CompileFormat::markdown);
    // The path is relative to the project folder, where assembling the text also writes the merged
    // file that is read back below.
    EXPECT_TRUE(markdown.contains(QLatin1String("bibliography:\n  - \".velto-refs.bib\"\n")));
    // Compared byte for byte: the entry is trimmed and ends in a single line break.
    EXPECT_EQ(readBytes(projectFolder + QStringLiteral("/.velto-refs.bib")), entry.trimmed().toUtf8() + '\n');
}

// A new project is compiled under the name the writer gave it, whatever
// template it was made from, and no template's stand-in text (a title, an
// empty author, a hint of what to write) reaches the book.
TEST_F(CompileInputTest, ABookMadeFromAnyBuiltInTemplateIsTitledByItsProject)
{
    // With an empty list the loop below would run no checks and still pass.
    ASSERT_FALSE(ProjectTemplate::all().isEmpty());
    for (const ProjectTemplate &made : ProjectTemplate::all()) {
        SCOPED_TRACE(made.name.toStdString());
        // Each template gets a fresh folder, so the same package name can be used in every round.
        QTemporaryDir place;
        const QString package = place.filePath(QStringLiteral("The Salt Road.velto"));
        ASSERT_TRUE(NewProject::createProject(package, made).ok());
        const auto manifest = ProjectManifest::decode(readBytes(package + QStringLiteral("/velto.json")));
        ASSERT_TRUE(manifest.ok());
        // Replaces the fixture's model, which assemble will pick up. The new one starts without
        // preferences, clock and documents, so they are set before the manifest is opened.
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&clock);
        model->setDocuments(std::make_shared<FileDocuments>());
        model->openManifest(package, manifest.value());
        for (const CompileFormat format : {CompileFormat::docx, CompileFormat::epub, CompileFormat::markdown}) {
            const QString text = assemble(format);
            EXPECT_TRUE(headerOf(text).startsWith(QStringLiteral("---\ntitle: \"The Salt Road\"\n"))) << text.toStdString();
            EXPECT_FALSE(headerOf(text).contains(QLatin1String("Untitled"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("author: \"\""))) << text.toStdString();
            for (const TemplateNode &node : made.nodes) {
                for (const TemplateNode &child : node.children) {
                    // The check for an empty synopsis is needed because every text contains the
                    // empty string, so a child without one would fail.
                    EXPECT_TRUE(child.synopsis.isEmpty() || !text.contains(child.synopsis)) << text.toStdString();
                }
            }
        }
    }
}

// The book declares the project's spelling language unless the writer's
// metadata names one; the converter never guesses it from the locale.
TEST_F(CompileInputTest, TheBookDeclaresTheProjectsSpellingLanguage)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("The harbour was quiet."))})});
    // Asked with a null document ID, since only the project's part of the scope is needed. The
    // language chosen below is stored under this same value.
    const QString project = SpellingLanguage::scopeOf(*model, QUuid()).project;
    // As the window answers: the dictionary that checks the project in the
    // "C" locale.
    model->services().bookLanguage = [this, project] {
        // The preferences are read on each call, so a language chosen later takes effect without
        // setting the service again. The project value is captured by copy, because the model
        // keeps the callback.
        return SpellingLanguage::bookLanguage(prefs, project, QStringList{u"en_GB"_qs, u"en_US"_qs}, u"C"_qs);
    };
    // Nothing has been chosen yet, and the "C" locale leads to en_US although en_GB is listed
    // first. The header writes the code with a hyphen.
    EXPECT_TRUE(headerOf(assemble(CompileFormat::epub)).contains(QLatin1String("\nlang: en-US\n")));
    SpellingLanguage::chooseForProject(prefs, project, u"en_GB"_qs);
    // Counting, not just searching, shows that each format declares the language exactly once.
    for (const CompileFormat format : {CompileFormat::epub, CompileFormat::docx, CompileFormat::pdf, CompileFormat::html})
        EXPECT_EQ(headerOf(assemble(format)).count(QStringLiteral("\nlang: en-GB\n")), 1) << int(format);
    // The writer's own word stands.
    model->setMetadataYAML(QStringLiteral("lang: de-CH"));
    // The project is still set to en_GB, so the application must leave out its own line instead of
    // adding a second.
    const QString own = headerOf(assemble(CompileFormat::epub));
    EXPECT_EQ(own.count(QStringLiteral("lang:")), 1) << own.toStdString();
    EXPECT_TRUE(own.contains(QLatin1String("lang: de-CH")));
}
