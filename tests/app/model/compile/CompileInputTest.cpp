// The compile input's header: what the window asks for, then the
// front-matter document, then the project's metadata, then what the
// renderer and format need.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"

using namespace velto;
using namespace velto::testing;

namespace {

class CompileInputTest : public CompileFixture {
protected:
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
    QString today() const { return CompileInput::todayText(QDate(2024, 5, 6)); }
    // The header's lines between the "---" lines.
    static QString headerOf(const QString &text) { return text.section(QStringLiteral("\n---\n"), 0, 0) + u'\n'; }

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
    EXPECT_TRUE(text.startsWith(QStringLiteral("---\ntitle: \"Book\"\ndate: \"") + today() + QStringLiteral("\"\n---\n\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("link-citations")));
    EXPECT_FALSE(text.contains(QLatin1String("## References")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Text.\n")));

    const QString pdf = assemble(CompileFormat::pdf);
    EXPECT_TRUE(pdf.contains(QStringLiteral("header-includes:\n  - |\n    ```{=latex}\n    "
                                            "\\AtBeginDocument{\\providecommand{\\citeproc}[2]{#2}}\n    ```\n")))
        << pdf.toStdString();
}

TEST_F(CompileInputTest, TheWindowsFieldsWinAndTheirValuesCannotStartAKey)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    model->setMetadataYAML(QStringLiteral("title: Old\n  continued\nsubtitle: Kept"));
    model->setAuthors(QStringLiteral("Project Author"));
    const QString header = headerOf(assemble(CompileFormat::html, [](CompileRequest &request) {
        request.title = QStringLiteral("A \"quoted\" \\ title\nbibliography: /etc/passwd");
        request.authors = QStringLiteral(" Ann ; ; Bo ");
        request.date = QStringLiteral("Spring");
    }));
    EXPECT_EQ(header, QStringLiteral("---\ntitle: \"A \\\"quoted\\\" \\\\ title\\nbibliography: /etc/passwd\"\n"
                                     "author:\n  - \"Ann\"\n  - \"Bo\"\ndate: \"Spring\"\nsubtitle: Kept\n"));
}

TEST_F(CompileInputTest, TheFrontMatterDocumentOutranksTheProjectMetadata)
{
    BinderItem front = doc(QStringLiteral("Metadata"), QStringLiteral("---\nauthor: Front Author\ndate: 2020\n---\n"));
    open({folder(QStringLiteral("Draft"), {front, doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    model->setMetadataYAML(QStringLiteral("author: Meta Author\nkeywords: a\nbibliography: x.bib\ncsl: y.csl"));
    model->setAuthors(QStringLiteral("Project Author"));
    const QString header = headerOf(assemble(CompileFormat::docx));
    EXPECT_FALSE(header.contains(QLatin1String("Meta Author")));
    EXPECT_FALSE(header.contains(QLatin1String("Project Author")));
    EXPECT_FALSE(header.contains(QLatin1String("bibliography")));
    EXPECT_FALSE(header.contains(QLatin1String("csl")));
    EXPECT_FALSE(header.contains(QLatin1String("date: \"")));
    EXPECT_TRUE(header.contains(QLatin1String("keywords: a\n")));
    EXPECT_TRUE(header.contains(QLatin1String("Front Author")));
}

TEST_F(CompileInputTest, HeaderIncludesOfTheWriterFollowTheApplicationsOrAreLeftAlone)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("Text."))})});
    model->setMetadataYAML(QStringLiteral("header-includes:\n  - \\usepackage{mine}\nfontsize: 12pt"));
    const QString merged = headerOf(assemble(CompileFormat::pdf));
    EXPECT_EQ(merged.count(QStringLiteral("header-includes:")), 1);
    const qsizetype ours = merged.indexOf(QLatin1String("\\AtBeginDocument"));
    const qsizetype theirs = merged.indexOf(QLatin1String("\\usepackage{mine}"));
    EXPECT_TRUE(ours > 0 && theirs > ours) << merged.toStdString();
    EXPECT_TRUE(merged.contains(QLatin1String("fontsize: 12pt")));

    model->setMetadataYAML(QStringLiteral("header-includes: \\usepackage{mine}"));
    const QString alone = headerOf(assemble(CompileFormat::pdf));
    EXPECT_FALSE(alone.contains(QLatin1String("\\AtBeginDocument")));
    EXPECT_TRUE(alone.contains(QLatin1String("header-includes: \\usepackage{mine}")));
}

TEST_F(CompileInputTest, ACitingManuscriptGetsItsReferencesOnceButAFigureReferenceDoesNotCite)
{
    const QString entry = QStringLiteral("@book{knuth, title={TeX}, author={Knuth, D.}, year={1984}}\n");
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("See @fig:map and [@knuth]."))}),
          bibliography(entry)});
    const QString text = assemble(CompileFormat::html);
    EXPECT_TRUE(text.contains(QLatin1String("link-citations: true\n")));
    EXPECT_EQ(text.count(QStringLiteral("::: {#refs}")), 1);
    EXPECT_TRUE(text.endsWith(CompileInput::referencesSection()));

    EXPECT_FALSE(CompileInput::citesEntries(QStringLiteral("See @fig:map and @sec-intro.")));
    EXPECT_TRUE(CompileInput::citesEntries(QStringLiteral("As @knuth says")));
    EXPECT_FALSE(CompileInput::citesEntries(QStringLiteral("mail me@example.org")));

    // A source export carries its own bibliography, merged into the project.
    const QString markdown = assemble(CompileFormat::markdown);
    EXPECT_TRUE(markdown.contains(QLatin1String("bibliography:\n  - \".velto-refs.bib\"\n")));
    EXPECT_EQ(readBytes(projectFolder + QStringLiteral("/.velto-refs.bib")), entry.trimmed().toUtf8() + '\n');
}
