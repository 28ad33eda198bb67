/*
 * Pins the small helpers behind the preview, mostly with tables of input and expected output:
 * colours, Typst page rules, HTML bodies and filter lists from PreviewText, zoom and stored
 * choices from PreviewSettings, and help pages from HelpPage. They are called directly, without a
 * pane or a renderer. The settings tests change one Preferences object step by step, so their
 * checks depend on order: a default shows only while its key is absent. Help texts come from a
 * lookup function that the test passes in.
 */
#include "app/model/core/Preferences.h"
#include "app/model/preview/HelpPage.h"
#include "app/model/preview/PreviewSettings.h"
#include "app/model/preview/PreviewText.h"
#include "app/model/project/ProjectModel.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(PreviewTextTest, HighlightColourIsItsSrgbComponentsTruncatedWithAFixedAlpha)
{
    // 0.5 * 255 is 127.5 and 0.999 * 255 is about 254.7; rounding would give 128 and 255, so the
    // fraction has to be cut off.
    EXPECT_EQ(PreviewText::highlightColorCSS(QColor::fromRgbF(0.5f, 1.0f, 0.999f)), u"rgba(127,255,254,0.45)"_qs);
    EXPECT_EQ(PreviewText::highlightColorCSS(QColor(50, 173, 230)), u"rgba(50,173,230,0.45)"_qs);
    // A default-constructed QColor is invalid and has no components worth writing, so a fixed
    // yellow takes its place.
    EXPECT_EQ(PreviewText::highlightColorCSS(QColor()), u"rgba(255,220,0,0.45)"_qs);
}

TEST(PreviewTextTest, TypstPageRulesGoWithTheirArgumentLists)
{
    // Brackets are matched by depth: stopping at the first ")" of the margin rule would leave "))"
    // in the text. The line break after a rule stays. A list that is never closed takes everything
    // up to the end with it, and a keyword without a list is left alone.
    const struct {
        const char *source;
        const char *expected;
    } cases[] = {
        {"no rules here", "no rules here"},
        {"#set page(width: 10cm)\n= Title", "\n= Title"},
        {"#set page   (margin: (x: 1cm, y: (2cm)))\nBody", "\nBody"},
        {"#set  page(a4)\nBody", "\nBody"},
        // The one-space keyword is looked for first in each pass.
        {"#set  page(a)\n#set page(b)\nEnd", "#set  page(a)\n\nEnd"},
        {"Body\n#set page(width: 1cm\nnever closed", "Body\n"},
        {"ends with #set page", "ends with #set page"},
        {"#set pages(x) stays", "#set pages(x) stays"},
        {"#set page  ", "#set page  "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewText::removingTypstPageRules(QString::fromUtf8(c.source)), QString::fromUtf8(c.expected))
            << c.source;
}

TEST(PreviewTextTest, BodyContentIsBetweenTheBodyTagsInAnyCase)
{
    // The content runs from the end of the first opening tag to the first closing tag after it.
    // Without such a pair the input comes back whole, so a fragment passes through unchanged.
    const struct {
        const char *html;
        const char *expected;
    } cases[] = {
        {"<p>fragment</p>", "<p>fragment</p>"},
        {"<html><BODY class=\"x\" id=y>inside</Body></html>", "inside"},
        {"<body>first</body><body>second</body>", "first"},
        {"<body without end", "<body without end"},
        {"</body><body>", "</body><body>"},
        {"<body>no end tag", "<body>no end tag"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewText::htmlBodyContent(QString::fromUtf8(c.html)), QString::fromUtf8(c.expected)) << c.html;
}

TEST(PreviewTextTest, LuaFilterListKeepsExistingFilesTrimmedInOrder)
{
    QTemporaryDir temp;
    const QString a = temp.filePath(QStringLiteral("a.lua"));
    const QString b = temp.filePath(QStringLiteral("b dir/b.lua"));
    velto::testing::writeBytes(a, "return {}");
    velto::testing::writeBytes(b, "return {}");
    // Three paths among blank lines, with tabs and spaces around them. The space inside "b dir" is
    // part of its path, so only the ends of a line may be trimmed.
    const QString stored = QStringLiteral("\t") + b + QStringLiteral("  \n\n   \n") + temp.filePath(u"gone.lua"_qs)
        + QStringLiteral("\n ") + a + QStringLiteral("\n");
    // luaFilterList() does not look at the disk and keeps gone.lua; existingLuaFilterPaths() drops
    // it. Both keep b before a, the stored order, not the alphabetical one.
    EXPECT_EQ(PreviewText::luaFilterList(stored), (QStringList{b, temp.filePath(u"gone.lua"_qs), a}));
    EXPECT_EQ(PreviewText::existingLuaFilterPaths(stored), (QStringList{b, a}));
}

TEST(PreviewTextTest, ZoomStepsSnapToTheTenthGridWithinLimits)
{
    // The results are those of rounding to the nearest tenth before stepping: 1.04 counts as 1.0
    // and gives 0.9 and 1.1, and 0.55 counts as 0.6 and gives 0.5 and 0.7. The step is then held
    // between 0.5 and 3.0.
    const struct {
        double zoom;
        double out;
        double in;
    } cases[] = {{1.0, 0.9, 1.1}, {0.5, 0.5, 0.6}, {2.95, 2.9, 3.0}, {1.04, 0.9, 1.1}, {3.0, 2.9, 3.0}, {0.55, 0.5, 0.7}};
    for (const auto &c : cases) {
        // Tenths have no exact binary form, so the values are compared with a tolerance.
        EXPECT_NEAR(PreviewSettings::zoomOut(c.zoom), c.out, 1e-9) << c.zoom;
        EXPECT_NEAR(PreviewSettings::zoomIn(c.zoom), c.in, 1e-9) << c.zoom;
    }
    EXPECT_EQ(PreviewSettings::zoomLabel(1.0), u"100%"_qs);
    EXPECT_EQ(PreviewSettings::zoomLabel(PreviewSettings::zoomOut(1.0)), u"90%"_qs);
    // 112.5 is rounded up to 113, unlike the colour components, which are cut.
    EXPECT_EQ(PreviewSettings::zoomLabel(1.125), u"113%"_qs);
}

TEST(PreviewTextTest, EditableTextSizesAndStoredSettingsReadTheirDefaults)
{
    Preferences prefs{QString()};
    const struct {
        const char *value;
        double size;
    } sizes[] = {{"small", 12}, {"medium", 13}, {"large", 15}, {"xlarge", 17}, {"", 13}};
    for (const auto &c : sizes) {
        prefs.setString(u"editableTextSize"_qs, QString::fromUtf8(c.value));
        EXPECT_EQ(PreviewSettings::editableTextPointSize(prefs), c.size) << c.value;
    }
    prefs.remove(u"editableTextSize"_qs);
    EXPECT_EQ(PreviewSettings::editableTextPointSize(prefs), 13);
    // Nothing is stored at this point, so reading must give the same values as a
    // default-constructed Values. The two writes below would break that equality.
    EXPECT_EQ(PreviewSettings::read(prefs), PreviewSettings::Values{});
    prefs.setString(u"markupMode"_qs, u"clean"_qs);
    prefs.setBool(u"enablePdfPreview"_qs, true);
    EXPECT_EQ(PreviewSettings::read(prefs).markupMode, MarkupMode::clean);
    EXPECT_TRUE(PreviewSettings::read(prefs).enablePdfPreview);
}

TEST(PreviewTextTest, ScopeIsStoredPerProjectWithTheGlobalValueAsFallback)
{
    velto::testing::ensureApplication();
    Preferences prefs{QString()};
    ProjectModel unsaved;
    ProjectModel book;
    book.adoptProject(u"/books/Book.velto"_qs, {});
    ProjectModel other;
    other.adoptProject(u"/books/Other.velto"_qs, {});
    // The key ends in the project's path, or in "unsaved" for a project that has none, so projects
    // without a path share one entry.
    EXPECT_EQ(PreviewSettings::scopeKey(unsaved), u"previewScope@unsaved"_qs);
    EXPECT_EQ(PreviewSettings::scopeKey(book), u"previewScope@/books/Book.velto"_qs);
    // Three steps are tried in turn: the project's own key, then the plain "previewScope" key,
    // then "document". The last step shows only here, before the plain key is written.
    EXPECT_EQ(PreviewSettings::scope(prefs, book), u"document"_qs);
    prefs.setString(u"previewScope"_qs, u"manuscript"_qs);
    EXPECT_EQ(PreviewSettings::scope(prefs, book), u"manuscript"_qs);
    // "document" is stored although it equals the built-in default, because for this project it
    // has to override the global "manuscript".
    PreviewSettings::setScope(prefs, other, u"document"_qs);
    EXPECT_EQ(PreviewSettings::scope(prefs, other), u"document"_qs);
    EXPECT_EQ(PreviewSettings::scope(prefs, book), u"manuscript"_qs);
    EXPECT_EQ(prefs.stringValue(u"previewScope"_qs), u"manuscript"_qs);
    // Reading a scope through the fallback must not write it under the project's key, or later
    // changes of the global value would no longer reach that project.
    EXPECT_FALSE(prefs.contains(u"previewScope@/books/Book.velto"_qs));
}

// ---- Help documents -------------------------------------------------------------------

std::function<std::optional<QString>(const QString &)> documents(const QMap<QString, QString> &files)
{
    // The map is captured by value, so the function stays valid after the temporary map it was
    // made from is gone.
    return [files](const QString &name) -> std::optional<QString> {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name);
    };
}

TEST(PreviewTextTest, HelpDocumentsArePickedByLanguageWithAFallbackText)
{
    const QString head = HelpPage::head();
    // size() counts UTF-16 units. A change to the head's text that alters its length has to change
    // this number as well.
    EXPECT_EQ(head.size(), 507);
    EXPECT_TRUE(head.endsWith(u"<body>"_qs));
    const auto both = documents({{u"Help_de.md"_qs, u"# Hilfe"_qs}, {u"Help.md"_qs, u"# Help"_qs}});
    EXPECT_EQ(HelpPage::page(u"Help"_qs, u"de"_qs, both), head + u"<h1>Hilfe</h1></body></html>"_qs);
    // There is no Help_fr.md in the map, so the name without a language is used. Only when that is
    // missing too does the page say so, and it is still a complete page.
    EXPECT_EQ(HelpPage::page(u"Help"_qs, u"fr"_qs, both), head + u"<h1>Help</h1></body></html>"_qs);
    EXPECT_EQ(HelpPage::page(u"Help"_qs, u"de"_qs, documents({})),
              head + u"<h1>Not found</h1>\n<p>The bundled Help.md resource is missing.</p></body></html>"_qs);
}

TEST(PreviewTextTest, HelpConverterKnowsHeadingsOneListKindParagraphsAndInlineMarks)
{
    // The list kind comes from nowhere but the first marker's place: "2. two" joins the same <ul>
    // as "- one". An indented line continues an item, an unindented one ends the list. A marker
    // needs a space after it, and "###" is no heading. Stars within a word stay, while marks
    // inside backquotes still apply. A link target holds no space and ends at the first ")".
    const struct {
        const char *markdown;
        const char *html;
    } cases[] = {
        {"# Title\n\nSome *text*.\n- one\n  more\n2. two",
         "<h1>Title</h1>\n<p>Some <em>text</em>.</p>\n<ul>\n<li>one more</li>\n<li>two</li>\n</ul>"},
        {"### Note", "<p>### Note</p>"},
        {"-item\n1.Item", "<p>-item 1.Item</p>"},
        {"text\n  - item", "<p>text</p>\n<ul>\n<li>item</li>\n</ul>"},
        {"  indented outside a list", "<p>indented outside a list</p>"},
        {"- item\nafter", "<ul>\n<li>item</li>\n</ul>\n<p>after</p>"},
        {"a < b & c", "<p>a &lt; b &amp; c</p>"},
        {"`a < b & c`", "<p><code>a &lt; b &amp; c</code></p>"},
        {"`**x**`", "<p><code><strong>x</strong></code></p>"},
        {"a*b*c and *note*", "<p>a*b*c and <em>note</em></p>"},
        {"[site](https://example.org) [no](a b) [no](a)b)", "<p><a href=\"https://example.org\">site</a> [no](a b) "
                                                            "<a href=\"a\">no</a>b)</p>"},
        {"## Two\nline one\nline two", "<h2>Two</h2>\n<p>line one line two</p>"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpPage::markdownToHTML(QString::fromUtf8(c.markdown)), QString::fromUtf8(c.html)) << c.markdown;
}

} // namespace
