// The output formats: titles are what profiles, cards and the export log
// store, so every title must read back as its own format and nothing else.

#include "app/model/compile/run/CompileFormat.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(CompileFormatTest, EveryTitleReadsBackAsItsFormatAndNoOtherSpellingDoes)
{
    // The expected values are spelled out here so that a changed title fails the test. HTML and
    // Reveal.js slides share the extension "html", so an extension alone can't tell which format
    // was meant; only the title can.
    const struct {
        CompileFormat format;
        const char *title;
        const char *extension;
        bool source;
    } rows[] = {
        {CompileFormat::pdf, "PDF", "pdf", false},
        {CompileFormat::docx, "Word (.docx)", "docx", false},
        {CompileFormat::odt, "OpenDocument (.odt)", "odt", false},
        {CompileFormat::rtf, "Rich Text (.rtf)", "rtf", false},
        {CompileFormat::latex, "LaTeX (.tex)", "tex", false},
        {CompileFormat::typst, "Typst (.typ)", "typ", false},
        {CompileFormat::html, "HTML", "html", false},
        {CompileFormat::slides, "Slides (Reveal.js)", "html", false},
        {CompileFormat::epub, "EPUB", "epub", false},
        {CompileFormat::markdown, "Markdown (.md)", "md", true},
        {CompileFormat::quartoSource, "Quarto (.qmd)", "qmd", true},
    };
    // A format added to the list without a row in this table fails here, so the table can't
    // silently fall behind. The two checks below fix which formats open and close the list.
    ASSERT_EQ(CompileFormats::all().size(), 11);
    EXPECT_EQ(CompileFormats::all().first(), CompileFormat::pdf);
    EXPECT_EQ(CompileFormats::all().last(), CompileFormat::quartoSource);
    for (const auto &row : rows) {
        const QString title = QString::fromUtf8(row.title);
        EXPECT_EQ(CompileFormats::title(row.format), title);
        EXPECT_EQ(CompileFormats::fromTitle(title), row.format);
        EXPECT_EQ(CompileFormats::fileExtension(row.format), QString::fromLatin1(row.extension));
        EXPECT_EQ(CompileFormats::isSourceFormat(row.format), row.source);
        // The second condition skips a title that the change of case leaves as it was. "PDF" in
        // capitals is still its own title and must read back, while "pdf" must not.
        EXPECT_FALSE(CompileFormats::fromTitle(title.toLower()).has_value() && title != title.toLower()) << row.title;
        EXPECT_FALSE(CompileFormats::fromTitle(title.toUpper()).has_value() && title != title.toUpper()) << row.title;
    }
    EXPECT_FALSE(CompileFormats::fromTitle(QString()).has_value());
    // The beginning of a title is not enough: "Word" is refused although "Word (.docx)" is a
    // title.
    EXPECT_FALSE(CompileFormats::fromTitle(QStringLiteral("Word")).has_value());
    EXPECT_NE(CompileFormat::slides, CompileFormat::html);
}
