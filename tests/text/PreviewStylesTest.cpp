/*
 * Checks the preview styles' identifiers, titles and CSS, and the order in which the base sheet's
 * sections are joined. The style tests loop over allCases, so a new style is covered at once, but
 * the expected lists must gain its entries in the same position.
 */
#include "VeltoCore/text/html/MarkdownHTML.h"
#include "VeltoCore/text/html/MarkdownPreviewStyle.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(PreviewStyles, RawValuesAndTitles)
{
    QStringList raw, titles;
    for (auto style : MarkdownPreviewStyles::allCases()) {
        raw.append(MarkdownPreviewStyles::rawValue(style));
        titles.append(MarkdownPreviewStyles::title(style));
        EXPECT_EQ(MarkdownPreviewStyles::fromRawValue(raw.last()), style);
        EXPECT_TRUE(MarkdownPreviewStyles::css(style).startsWith(QStringLiteral("body {")));
    }
    EXPECT_EQ(raw, (QStringList{"modern", "classic", "manuscript-mono", "manuscript-duo", "manuscript-quattro",
                                "github"}));
    EXPECT_EQ(titles, (QStringList{"Modern (Sans)", "Classic (Serif)", "Manuscript (Mono)", "Manuscript (Duo)",
                                   "Manuscript (Quattro)", "GitHub"}));
    // Lookup is exact: a different case, an underscore in place of the hyphen, and a null string
    // all give no style.
    for (const QString &bad : {QStringLiteral("Modern"), QStringLiteral("manuscript_mono"), QString()})
        EXPECT_FALSE(MarkdownPreviewStyles::fromRawValue(bad));
}

TEST(PreviewStyles, OnlyGithubHasItsOwnDarkColours)
{
    for (auto style : MarkdownPreviewStyles::allCases()) {
        const bool dark = MarkdownPreviewStyles::css(style).contains(QStringLiteral("prefers-color-scheme: dark"));
        // Compares both ways: github must contain the dark query, and every other style must lack
        // it.
        EXPECT_EQ(dark, style == MarkdownPreviewStyle::github);
    }
}

TEST(PreviewStyles, BaseSheetOrder)
{
    const QString &css = MarkdownHTML::baseCSS();
    const qsizetype root = css.indexOf(QStringLiteral(":root { color-scheme: light dark; }"));
    const qsizetype titleBlock = css.indexOf(QStringLiteral(".title-block { margin: 0 0 2.4em; }\n.titlepage {"));
    const qsizetype math = css.indexOf(QStringLiteral(".meta-hint {"));
    const qsizetype blockRules = css.indexOf(QStringLiteral("}\n.title-block .titlepage { padding-top: 0; }"));
    // indexOf gives -1 for a missing section, so the chain of comparisons starting at 0 fails on
    // absence as well as on wrong order.
    EXPECT_EQ(root, 0);
    EXPECT_GT(titleBlock, root);
    EXPECT_GT(math, titleBlock);
    EXPECT_GT(blockRules, math);
    EXPECT_TRUE(css.endsWith(QStringLiteral(".math-error { color: #D9544F; }")));
    // Comparing addresses shows that repeated calls return the same string object.
    EXPECT_EQ(&css, &MarkdownHTML::baseCSS());
}
