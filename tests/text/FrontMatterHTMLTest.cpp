/*
 * Checks the HTML title page that FrontMatterHTML builds from a parsed or hand-filled model. The
 * page runs from title, authors, affiliations and contact to date, keywords, abstract and thanks.
 * The flag after the model asks for the remaining fields or, if there are none, the hint; both
 * come after the closing div. The last argument is the text that replaces a date of today.
 */
#include "VeltoCore/text/html/FrontMatterHTML.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using FM = FrontMatter;

TEST(FrontMatterHTML, EmptyFrontMatterAndHint)
{
    // The hint text is supplied in both calls but appears only when the flag is on.
    EXPECT_EQ(FrontMatterHTML::titlePage(FM(), false, QStringLiteral("H"), std::nullopt),
              QStringLiteral("<div class=\"titlepage\"></div>"));
    EXPECT_EQ(FrontMatterHTML::titlePage(FM(), true, QStringLiteral("H"), std::nullopt),
              QStringLiteral("<div class=\"titlepage\"></div><p class=\"meta-hint\">H</p>"));
    // Apostrophes pass through unescaped, so escaped text may go into attributes only where they
    // are delimited by double quotes.
    EXPECT_EQ(FrontMatterHTML::escape(QStringLiteral("a<b>&c\"'")), QStringLiteral("a&lt;b&gt;&amp;c&quot;'"));
}

TEST(FrontMatterHTML, FullTitlePage)
{
    // Affiliations are numbered by first use: Lab is 1 from Ann and Dept is 2 from Bob. Bob
    // therefore carries 1,2 plus the star of a corresponding author with an e-mail.
    FM fm = FM::parse(QStringLiteral(
        "title: A & B <C>\nsubtitle: ''\n"
        "author:\n  - name: Ann\n    affiliation: Lab\n    orcid: 0000-1\n"
        "  - name: Bob\n    corresponding: true\n    email: b@x\n    affiliations: [Lab, Dept]\n"
        "date: today\nkeywords: [a, '', b]\n"
        "abstract: |\n  One\n  two\n\n  Three\nthanks: T\n\"q\"key: 1\nlang: en"));
    EXPECT_EQ(fm.keywords, (QStringList{"a", "b"}));
    // Parsing has dropped the empty keyword. Putting it back shows that the page joins the list
    // without filtering, which leaves two dots with nothing between them.
    fm.keywords = QStringList{"a", "", "b"};
    const QString html = FrontMatterHTML::titlePage(fm, false, std::nullopt, QStringLiteral("1 May 2024"));
    EXPECT_EQ(html,
              QStringLiteral(
                  "<div class=\"titlepage\"><h1 class=\"tp-title\" id=\"meta-title\">A &amp; B &lt;C&gt;</h1>"
                  "<p class=\"tp-authors\" id=\"meta-author\"><span class=\"tp-author\">Ann<sup>1</sup>"
                  "<a class=\"tp-orcid\" href=\"https://orcid.org/0000-1\" title=\"ORCID 0000-1\">iD</a></span>"
                  "<span class=\"tp-sep\">\u00B7</span><span class=\"tp-author\">Bob<sup>1,2,*</sup></span></p>"
                  "<p class=\"tp-affil\"><sup>1</sup> Lab</p><p class=\"tp-affil\"><sup>2</sup> Dept</p>"
                  "<p class=\"tp-affil tp-contact\"><sup>*</sup> Corresponding author \u2014 Bob, "
                  "<a href=\"mailto:b@x\">b@x</a></p>"
                  "<p class=\"tp-date\" id=\"meta-date\">1 May 2024</p>"
                  "<p class=\"tp-keywords\" id=\"meta-keywords\"><strong>Keywords:</strong> a \u00B7  \u00B7 b</p>"
                  "<div class=\"tp-abstract\" id=\"meta-abstract\"><p><strong>Abstract.</strong> One two</p>"
                  "<p>Three</p></div><p class=\"tp-affil\" id=\"meta-thanks\">T</p></div>"));
}

TEST(FrontMatterHTML, RemainingFieldsOnlyWhenAsked)
{
    // The quote inside the key must be escaped both in the id attribute and in the visible text,
    // or the id would end early. Nested maps and lists become nested ul elements.
    const FM fm = FM::parse(QStringLiteral("title: T\nx\"y: 1\nmeta:\n  list: [a, b]\n"));
    const QString html = FrontMatterHTML::titlePage(fm, true, std::nullopt, std::nullopt);
    EXPECT_TRUE(html.endsWith(QStringLiteral(
        "</div><hr><ul class=\"tp-settings\">"
        "<li class=\"tp-setting\" id=\"meta-x&quot;y\"><code class=\"tp-key\">x&quot;y</code>"
        "<span class=\"tp-colon\">:</span> <span class=\"tp-value\">1</span></li>"
        "<li class=\"tp-setting\" id=\"meta-meta\"><code class=\"tp-key\">meta</code><span class=\"tp-colon\">:</span> "
        "<ul class=\"tp-tree\"><li><code class=\"tp-key\">list</code><span class=\"tp-colon\">:</span> "
        "<ul class=\"tp-tree\"><li><span class=\"tp-value\">a</span></li><li><span class=\"tp-value\">b</span></li>"
        "</ul></li></ul></li></ul>")))
        << html.toStdString();
    EXPECT_FALSE(FrontMatterHTML::titlePage(fm, false, QStringLiteral("H"), std::nullopt).contains(u"tp-settings"));
}

TEST(FrontMatterHTML, DatesAndContacts)
{
    FM fm;
    // The trailing space stops the value from matching today, so the replacement date is not used.
    fm.date = QStringLiteral("today ");
    EXPECT_TRUE(FrontMatterHTML::titlePage(fm, false, std::nullopt, QStringLiteral("X")).contains(u">today <"));
    fm.date = QStringLiteral("today");
    // Without a replacement date the word itself is printed.
    EXPECT_TRUE(FrontMatterHTML::titlePage(fm, false, std::nullopt, std::nullopt).contains(u">today<"));

    FM::Author a = FM::Author::make(QStringLiteral("A"));
    // A is corresponding but has no e-mail, so it keeps its star and gives no contact line. The
    // contact falls back to authors who have an address, here B, and that line carries no star.
    a.corresponding = true;
    FM::Author b = FM::Author::make(QStringLiteral("B"));
    b.email = QStringLiteral("b@x");
    fm.authors = {a, b};
    const QString html = FrontMatterHTML::titlePage(fm, false, std::nullopt, std::nullopt);
    EXPECT_TRUE(html.contains(QStringLiteral("<span class=\"tp-author\">A<sup>*</sup></span>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=\"tp-affil tp-contact\">B, <a href=\"mailto:b@x\">b@x</a></p>")));
    EXPECT_TRUE(FrontMatterHTML::css().startsWith(QStringLiteral(".titlepage {")));
    EXPECT_TRUE(FrontMatterHTML::css().contains(QStringLiteral(".tp-tree .tp-tree { list-style: square; }")));
}
