/*
 * Checks how the characters of a text decide which LaTeX definitions go into its preamble. Tables
 * keyed by code point feed one block: general replacements, key symbols drawn with a symbol font,
 * and characters defined for pdfLaTeX only. The block itself asks at typesetting time which engine
 * runs, so it carries a branch for each. The tests pin the tables first, then the empty result,
 * one complete block, and a text that needs the pdfLaTeX branch alone.
 */
#include "VeltoCore/text/latex/UnicodeLaTeX.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(UnicodeLaTeX, TableSizesAndDisjointness)
{
    EXPECT_EQ(UnicodeLaTeX::replacements().size(), 182);
    EXPECT_EQ(UnicodeLaTeX::keySymbols().size(), 15);
    EXPECT_EQ(UnicodeLaTeX::pdfLaTeXReplacements().size(), 40);
    for (auto it = UnicodeLaTeX::replacements().cbegin(); it != UnicodeLaTeX::replacements().cend(); ++it) {
        EXPECT_FALSE(UnicodeLaTeX::keySymbols().contains(it.key()));
        EXPECT_FALSE(UnicodeLaTeX::pdfLaTeXReplacements().contains(it.key()));
        // Nothing between U+0400 and U+1FFF or below U+02B0 may be a key, which keeps accented
        // Latin and Cyrillic letters out of this table.
        EXPECT_TRUE((it.key() >= 0x02B0 && it.key() <= 0x03FF) || it.key() >= 0x2000);
    }
    EXPECT_EQ(UnicodeLaTeX::replacements().value(0x03BF), QStringLiteral("\\ensuremath{o}"));
    EXPECT_EQ(UnicodeLaTeX::replacements().value(0x209C), QStringLiteral("\\textsubscript{t}"));
    EXPECT_EQ(UnicodeLaTeX::pdfLaTeXReplacements().value(0x0391), QStringLiteral("\\ensuremath{\\mathrm{A}}"));
    EXPECT_FALSE(UnicodeLaTeX::replacements().contains(0x2094));
    // U+03A2 is an unassigned gap between capital Rho (03A1) and Sigma (03A3), so a run over the
    // Greek capitals has to step over it.
    EXPECT_FALSE(UnicodeLaTeX::pdfLaTeXReplacements().contains(0x03A2));
}

TEST(UnicodeLaTeX, NoBlockForOrdinaryText)
{
    EXPECT_FALSE(UnicodeLaTeX::preamble(QString()));
    EXPECT_FALSE(UnicodeLaTeX::preamble(QStringLiteral("Caf\u00e9 \u00b2 \u00b0 \u00a9 \u0416\u1e9e")));
}

TEST(UnicodeLaTeX, WorkedExample)
{
    const auto block = UnicodeLaTeX::preamble(QStringLiteral("\u2318 \u03b1\u03b1 \u0393"));
    ASSERT_TRUE(block);
    // Definitions come out by ascending code point, not in text order, and the doubled alpha gives
    // one line per branch. Gamma (0393) appears only after \else. The key symbol 2318 uses the
    // symbol font in the first branch and the word Cmd in the second.
    const QStringList expected{
        "% Velto: Unicode characters in the text that the default LaTeX fonts lack.",
        "\\makeatletter",
        "\\newif\\ifvelto@unicodetex",
        "\\ifdefined\\XeTeXrevision\\velto@unicodetextrue\\fi",
        "\\ifdefined\\directlua\\velto@unicodetextrue\\fi",
        "\\ifvelto@unicodetex",
        "  \\def\\velto@unichar#1#2{\\begingroup\\lccode`\\~=#1 \\lowercase{\\endgroup\\def~}{#2}\\catcode#1=\\active}",
        "  \\let\\velto@symfont\\relax",
        "  \\ifdefined\\newfontfamily",
        "    \\suppressfontnotfounderror=1",
        "    \\def\\velto@trysymfont#1{\\ifx\\velto@symfont\\relax",
        "      \\font\\velto@symtest=\"#1\" at 10pt \\ifx\\velto@symtest\\nullfont\\else\\newfontfamily\\velto@symfont{#1}\\fi\\fi}",
        "    \\velto@trysymfont{[DejaVuSansMono.ttf]}",
        "    \\velto@trysymfont{Apple Symbols}",
        "    \\velto@trysymfont{DejaVu Sans Mono}",
        "    \\velto@trysymfont{Menlo}",
        "    \\velto@trysymfont{Segoe UI Symbol}",
        "    \\suppressfontnotfounderror=0",
        "  \\fi",
        "  \\velto@unichar{\"03B1}{\\ensuremath{\\alpha}}",
        "  \\velto@unichar{\"2318}{{\\velto@symfont\\char\"2318}}",
        "\\else",
        "  \\DeclareUnicodeCharacter{0393}{\\ensuremath{\\Gamma}}",
        "  \\DeclareUnicodeCharacter{03B1}{\\ensuremath{\\alpha}}",
        "  \\DeclareUnicodeCharacter{2318}{\\textsf{Cmd}}",
        "\\fi",
        "\\makeatother",
    };
    EXPECT_EQ(*block, expected.join(u'\n'));
}

TEST(UnicodeLaTeX, PdfLaTeXOnlyCharacters)
{
    const auto block = UnicodeLaTeX::preamble(QStringLiteral("\u2122 \u2192 \u0393"));
    ASSERT_TRUE(block);
    // The macro's own definition reads `\velto@unichar#1#2{`, so a brace directly after the name
    // matches only a use of it.
    EXPECT_FALSE(block->contains(QStringLiteral("velto@unichar{")));
    EXPECT_FALSE(block->contains(QStringLiteral("symfont")));
    EXPECT_TRUE(block->contains(QStringLiteral("\\DeclareUnicodeCharacter{2122}{\\texttrademark{}}")));
    EXPECT_EQ(UnicodeLaTeX::mappedScalars(QStringLiteral("\u2192\u0393"), false), QList<char32_t>{});
    // The flag adds the pdfLaTeX-only characters; the result is sorted and free of repeats, so
    // arrow, Gamma, Gamma becomes 0393, 2192.
    EXPECT_EQ(UnicodeLaTeX::mappedScalars(QStringLiteral("\u2192\u0393\u0393"), true),
              (QList<char32_t>{0x0393, 0x2192}));
}
