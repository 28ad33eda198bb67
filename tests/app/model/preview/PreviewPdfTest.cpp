/*
 * Checks the text handed to pandoc for a PDF preview and the fallback when LaTeX lacks the xeCJK
 * package. The front matter is completed with font and language keys, the plan holds the resulting
 * Markdown together with a version without the CJK font, and the run turns to that version when
 * the first fails. Whether xeCJK is missing is state shared by all plans, so the test that changes
 * it resets it at both ends. A shell script plays pandoc, so no LaTeX is needed.
 */
#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/preview/PreviewPdf.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

using namespace velto;
using namespace velto::testing;

namespace {

TEST(PreviewPdfTest, FrontMatterGetsTheMissingCJKAndRightToLeftKeys)
{
    // Keys the writer has set are kept: with `dir: ltr` and `mainfont: X` present, only `lang: ar`
    // is added. A `lang` line in the body counts as well, so the Hebrew case gains `dir` and
    // `mainfont` but no second `lang`. With nothing to add and no front matter, no `---` block is
    // written.
    const struct {
        bool cjk;
        const char *frontMatter;
        const char *font;
        const char *language;
        const char *body;
        const char *preface;
        const char *expected;
    } cases[] = {
        {false, "", nullptr, nullptr, "Body", "", "Body"},
        {false, "", nullptr, nullptr, "Body", "PREFACE", "PREFACE\n\nBody"},
        {true, "title: T", "Noto Serif CJK JP", nullptr, "本文", "",
         "---\ntitle: T\nCJKmainfont: \"Noto Serif CJK JP\"\n---\n\n本文"},
        {true, "", "Noto Serif CJK JP", nullptr, "本文", "", "---\nCJKmainfont: \"Noto Serif CJK JP\"\n---\n\n本文"},
        {false, "title: T\n", nullptr, "he", "lang: he\nשלום", "",
         "---\ntitle: T\ndir: rtl\nmainfont: \"Noto Sans Hebrew\"\n---\n\nlang: he\nשלום"},
        {false, "dir: ltr\nmainfont: X", nullptr, "ar", "نص", "", "---\ndir: ltr\nmainfont: X\nlang: ar\n---\n\nنص"},
    };
    for (const auto &c : cases) {
        // A null pointer means that there is no font. Passed straight to `fromUtf8` it would
        // become an empty string, and the optional would hold a value.
        const std::optional<QString> font = c.font ? std::optional(QString::fromUtf8(c.font)) : std::nullopt;
        const std::optional<QString> language =
            c.language ? std::optional(QString::fromUtf8(c.language)) : std::nullopt;
        EXPECT_EQ(PreviewPdf::pdfFrontMatter(c.cjk, QString::fromUtf8(c.frontMatter), font, language,
                                             u"Noto Sans Hebrew"_qs, QString::fromUtf8(c.body),
                                             QString::fromUtf8(c.preface)),
                  QString::fromUtf8(c.expected))
            << c.frontMatter << " / " << c.body;
    }
    EXPECT_TRUE(PreviewPdf::frontMatterHasKey(u"lang"_qs, u"x\nlang: he"_qs, QString()));
    EXPECT_TRUE(PreviewPdf::frontMatterHasKey(u"lang"_qs, QString(), u"lang: he"_qs));
    // The key must stand at the start of a line and be complete: the indented `lang` and the
    // longer `language` both fail.
    EXPECT_FALSE(PreviewPdf::frontMatterHasKey(u"lang"_qs, u" lang: he"_qs, u"language: he"_qs));
}

class PreviewPdfPlanTest : public CompileFixture {
protected:
    // Reads the text from the model, so the project has to be open first.
    PreviewSubject subjectFor(const BinderItem &item)
    {
        PreviewSubject subject;
        subject.docID = item.id;
        subject.text = model->documentText(item.id);
        subject.tools = PreviewTools{true, false, false, {u"xelatex"_qs}};
        return subject;
    }
};

TEST_F(PreviewPdfPlanTest, JapaneseTextGetsAFallbackFontAndIsRenderedAgainWithoutWhenXeCJKIsMissing)
{
    // Were the switch still on from elsewhere, the plan would leave out the font and have no
    // second version.
    PreviewPdf::setXeCJKMissing(false);
    const BinderItem japanese = doc(u"Chapter"_qs, u"海を見た。"_qs);
    const BinderItem preset = doc(u"Preset"_qs, u"---\nCJKmainfont: Mine\n---\n海を見た。"_qs);
    open({folder(u"Draft"_qs, {japanese, preset})});
    const PreviewPdf::Plan plan = PreviewPdf::plan(*model, subjectFor(japanese), QDate(2024, 5, 6));
    EXPECT_TRUE(plan.markdown.contains(u"CJKmainfont:"_qs));
    ASSERT_TRUE(plan.markdownWithoutCJK.has_value());
    EXPECT_FALSE(plan.markdownWithoutCJK->contains(u"CJKmainfont"_qs));
    EXPECT_TRUE(plan.markdown.contains(u"# Chapter\n\n海を見た。"_qs));
    // The font named in the text is the writer's own choice, so there is no version without it to
    // fall back on.
    const PreviewPdf::Plan own = PreviewPdf::plan(*model, subjectFor(preset), QDate(2024, 5, 6));
    EXPECT_FALSE(own.markdownWithoutCJK.has_value());

    // A pandoc whose LaTeX lacks xeCJK while a CJK font is asked for.
    const QString tools = temp.filePath(u"tools"_qs);
    // The script answers the version and list queries. For a render it saves its input, fails with
    // the xeCJK message if the input names a CJK font, and otherwise writes a PDF header to the
    // path after `-o`.
    writeScript(tools + u"/pandoc"_qs,
                "case \"$1\" in --version) echo 'pandoc 2.17.1.1'; exit 0 ;; --list-*) printf 'markdown\\npdf\\n'; exit 0 ;; esac\n"
                "input=$(cat)\n"
                "echo \"$input\" >> \"$(dirname \"$0\")/inputs.txt\"\n"
                "case \"$input\" in *CJKmainfont*) echo '! LaTeX Error: File `xeCJK.sty'\"'\"' not found.' >&2; exit 43 ;; esac\n"
                "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = '-o' ] && out=\"$a\"; prev=\"$a\"; done\n"
                "echo '%PDF-1.4' > \"$out\"\n");
    PandocService::clearPandocCapabilities();
    ToolContext context = contextWith({tools});
    PandocService::LocalToolRun run;
    const PreviewPdf::Result result = PreviewPdf::execute(plan, context, run);
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.error.toStdString();
    // The first attempt failed on the font and the second succeeded without it. The result carries
    // the finding, so that a caller can pass it to `setXeCJKMissing`.
    EXPECT_TRUE(result.foundXeCJKMissing);
    EXPECT_TRUE(readBytes(result.outcome.value).startsWith("%PDF"));
    // The finished PDF is left to the caller, who has to remove it.
    QFile::remove(result.outcome.value);

    // Later renders in the same run no longer ask for the font.
    PreviewPdf::setXeCJKMissing(true);
    EXPECT_FALSE(PreviewPdf::plan(*model, subjectFor(japanese), QDate(2024, 5, 6)).markdown.contains(u"CJKmainfont"_qs));
    PreviewPdf::setXeCJKMissing(false);
}

TEST_F(PreviewPdfPlanTest, HebrewGetsItsLanguageAndFontAndAJournalKeepsItsFrontMatter)
{
    // The section type keeps the title `Text` from becoming a Latin heading above the Hebrew.
    const BinderItem hebrew = doc(u"Text"_qs, u"שלום עולם, זה טקסט ארוך בעברית"_qs, sectionType(u"text"_qs));
    const BinderItem metadata = doc(u"Metadata"_qs, u"title: T\nquarto-to: elsevier-pdf\nauthor: Ada"_qs);
    open({folder(u"Draft"_qs, {metadata, hebrew})});
    PreviewSubject subject = subjectFor(hebrew);
    const PreviewPdf::Plan plan = PreviewPdf::plan(*model, subject, QDate(2024, 5, 6));
    EXPECT_TRUE(plan.markdown.contains(u"lang: he"_qs)) << plan.markdown.toStdString();
    EXPECT_TRUE(plan.markdown.contains(u"dir: rtl"_qs));
    // Naming a journal format in the front matter is not enough by itself to choose Quarto.
    EXPECT_FALSE(plan.quarto);

    // With Quarto found and its switch on, a journal format lays out the authors.
    subject.scope = u"manuscript"_qs;
    subject.tools.quarto = true;
    subject.settings.executeQuarto = true;
    const PreviewPdf::Plan journal = PreviewPdf::plan(*model, subject, QDate(2024, 5, 6));
    EXPECT_TRUE(journal.quarto);
    EXPECT_TRUE(journal.quartoRun.markdown.startsWith(u"---\ntitle: T\nquarto-to: elsevier-pdf\nauthor: Ada"_qs))
        << journal.quartoRun.markdown.toStdString();
    // No centred author block is written by hand, since the journal's format sets the authors from
    // the front matter.
    EXPECT_FALSE(journal.quartoRun.markdown.contains(u"begin{center}"_qs));
}

TEST(PreviewPdfTest, TheInlineTokenIgnoresTheTextAndTheHashFollowsIt)
{
    PreviewSubject subject;
    subject.docID = QUuid(u"{2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9}"_qs);
    subject.text = u"one"_qs;
    // The token is made of the ID in capitals, the scope, the number passed in, the engine and a
    // flag. Typing leaves it alone; going from 3 to 4 renews it.
    const QString token = PreviewPdf::inlineReloadToken(subject, 3);
    EXPECT_EQ(token, u"2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9|document|3|xelatex|false"_qs);
    subject.text = u"two"_qs;
    EXPECT_EQ(PreviewPdf::inlineReloadToken(subject, 3), token);
    EXPECT_NE(PreviewPdf::inlineReloadToken(subject, 4), token);
}

} // namespace
