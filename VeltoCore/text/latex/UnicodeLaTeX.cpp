/*
 * Scans a text for Unicode characters listed in three lookup tables and writes LaTeX preamble
 * lines that define each one found. preamble() calls mappedScalars() twice, because XeTeX and
 * LuaTeX get fewer definitions than pdfLaTeX. Its result carries both sets behind a TeX
 * conditional, so the engine is detected when the document is typeset, not here. The tables are
 * built on first use and then shared. A character belongs in one table only, since the two sets
 * look them up in a different order.
 */
#include "VeltoCore/text/latex/UnicodeLaTeX.h"

#include <QSet>
#include <algorithm>

namespace velto::UnicodeLaTeX {

namespace {

// The name comes without its backslash: "leq" gives \ensuremath{\leq}, which works both in running
// text and inside a formula.
QString mathForm(const QString &name)
{
    return QStringLiteral("\\ensuremath{\\") + name + u'}';
}

void addMath(QHash<char32_t, QString> &table, std::initializer_list<std::pair<char32_t, const char *>> entries)
{
    for (const auto &[codePoint, name] : entries)
        table.insert(codePoint, mathForm(QString::fromLatin1(name)));
}

QHash<char32_t, QString> buildReplacements()
{
    QHash<char32_t, QString> t;
    const auto sup = [](const QString &c) { return QStringLiteral("\\textsuperscript{") + c + u'}'; };
    const auto sub = [](const QString &c) { return QStringLiteral("\\textsubscript{") + c + u'}'; };

    // Superscripts and subscripts.
    t.insert(0x2070, sup(QStringLiteral("0")));
    t.insert(0x2071, sup(QStringLiteral("i")));
    // The position in the string is the offset from U+2074: "4" lands on U+2074 and "n", at index
    // 11, on U+207F. Dropping or moving a character shifts the ones after it.
    const QString supChars = QStringLiteral("456789+-=()n");
    for (int i = 0; i < supChars.size(); ++i)
        t.insert(0x2074 + i, sup(supChars.at(i)));
    const QString subDigits = QStringLiteral("0123456789+-=()");
    for (int i = 0; i < subDigits.size(); ++i)
        t.insert(0x2080 + i, sub(subDigits.at(i)));
    // The schwa only holds index 4, so that "h" at index 5 still falls on U+2095. The loop leaves
    // U+2094 itself without an entry.
    const QString subLetters = QStringLiteral("aeox\u0259hklmnpst");
    for (int i = 0; i < subLetters.size(); ++i) {
        if (0x2090 + i != 0x2094)
            t.insert(0x2090 + i, sub(subLetters.at(i)));
    }

    // Greek small letters; omicron is a plain upright o.
    const char *greek[] = {"alpha", "beta", "gamma", "delta", "varepsilon", "zeta", "eta", "theta", "iota",
                           "kappa", "lambda", "mu", "nu", "xi", "o", "pi", "rho", "varsigma", "sigma",
                           "tau", "upsilon", "varphi", "chi", "psi", "omega"};
    for (int i = 0; i < 25; ++i)
        t.insert(0x03B1 + i, mathForm(QString::fromLatin1(greek[i])));
    // Must follow the loop, which has just stored \o, the slashed letter, at index 14 (U+03B1 + 14
    // = U+03BF); this insert replaces it.
    t.insert(0x03BF, QStringLiteral("\\ensuremath{o}"));
    addMath(t, {{0x03D1, "vartheta"}, {0x03D5, "phi"}, {0x03D6, "varpi"}, {0x03F0, "kappa"},
                {0x03F1, "varrho"}, {0x03F5, "epsilon"}});

    // Modifier letters and punctuation.
    t.insert(0x02B9, QStringLiteral("\\textquoteright{}"));
    // The empty braces end the command name. Without them TeX would swallow a following space or
    // read a following letter as part of the name.
    t.insert(0x02BA, QStringLiteral("\\textquotedblright{}"));
    t.insert(0x02BB, QStringLiteral("\\textquoteleft{}"));
    t.insert(0x02BC, QStringLiteral("\\textquoteright{}"));
    t.insert(0x02C8, QStringLiteral("\\textquotesingle{}"));
    t.insert(0x02CC, QStringLiteral(","));
    t.insert(0x2012, QStringLiteral("--"));
    t.insert(0x2027, QStringLiteral("\\textperiodcentered{}"));
    t.insert(0x2032, QStringLiteral("\\ensuremath{'}"));
    t.insert(0x2033, QStringLiteral("\\ensuremath{''}"));
    t.insert(0x2034, QStringLiteral("\\ensuremath{'''}"));

    // Spaces.
    t.insert(0x2002, QStringLiteral("\\enspace{}"));
    t.insert(0x2003, QStringLiteral("\\quad{}"));
    t.insert(0x2007, QStringLiteral("~"));
    t.insert(0x2009, QStringLiteral("\\,"));
    t.insert(0x200A, QStringLiteral("\\,"));
    t.insert(0x202F, QStringLiteral("\\,"));

    // Letter-like symbols.
    const std::pair<char32_t, char> blackboard[] = {{0x2102, 'C'}, {0x2115, 'N'}, {0x211A, 'Q'}, {0x211D, 'R'},
                                                    {0x2124, 'Z'}};
    // \mathbb, like \checkmark and \blacksquare below, comes from amssymb. preamble() writes no
    // line that loads it, so the document itself must.
    for (const auto &[codePoint, letter] : blackboard)
        t.insert(codePoint, QStringLiteral("\\ensuremath{\\mathbb{") + QChar::fromLatin1(letter) + QStringLiteral("}}"));
    t.insert(0x2109, QStringLiteral("\\ensuremath{^\\circ}F"));
    t.insert(0x212B, QStringLiteral("\\r{A}"));
    addMath(t, {{0x210F, "hbar"}, {0x2113, "ell"}, {0x2118, "wp"}, {0x2135, "aleph"}});

    // Arrows.
    addMath(t, {{0x2194, "leftrightarrow"}, {0x2195, "updownarrow"}, {0x2197, "nearrow"}, {0x2198, "searrow"},
                {0x21A6, "mapsto"}, {0x21C4, "rightleftarrows"}, {0x21CC, "rightleftharpoons"},
                {0x21D0, "Leftarrow"}, {0x21D2, "Rightarrow"}, {0x21D4, "Leftrightarrow"}});

    // Operators and relations.
    addMath(t, {{0x2200, "forall"}, {0x2202, "partial"}, {0x2203, "exists"}, {0x2205, "emptyset"},
                {0x2207, "nabla"},  {0x2208, "in"},      {0x2209, "notin"},  {0x220B, "ni"},
                {0x220F, "prod"},   {0x2211, "sum"},     {0x2213, "mp"},     {0x2218, "circ"},
                {0x221D, "propto"}, {0x2220, "angle"},   {0x2225, "parallel"}, {0x2227, "wedge"},
                {0x2228, "vee"},    {0x2229, "cap"},     {0x222A, "cup"},    {0x222B, "int"},
                {0x222C, "iint"},   {0x222E, "oint"},    {0x223C, "sim"},    {0x2243, "simeq"},
                {0x2245, "cong"},   {0x2248, "approx"},  {0x2260, "neq"},    {0x2261, "equiv"},
                {0x2264, "leq"},    {0x2265, "geq"},     {0x226A, "ll"},     {0x226B, "gg"},
                {0x2282, "subset"}, {0x2283, "supset"},  {0x2286, "subseteq"}, {0x2287, "supseteq"},
                {0x2295, "oplus"},  {0x2297, "otimes"},  {0x22A5, "perp"},   {0x22C5, "cdot"},
                {0x22EE, "vdots"},  {0x22EF, "cdots"},   {0x25CB, "bigcirc"}, {0x25CF, "bullet"},
                {0x2605, "bigstar"}, {0x2606, "star"}});

    // Geometric shapes.
    addMath(t, {{0x25A0, "blacksquare"}, {0x25AA, "blacksquare"}, {0x25A1, "square"},
                {0x25B2, "blacktriangle"}, {0x25B4, "blacktriangle"}, {0x25B3, "triangle"}, {0x25B5, "triangle"},
                {0x25B6, "blacktriangleright"}, {0x25B8, "blacktriangleright"}, {0x25BA, "blacktriangleright"},
                {0x25B7, "triangleright"}, {0x25B9, "triangleright"},
                {0x25BC, "blacktriangledown"}, {0x25BE, "blacktriangledown"},
                {0x25BD, "triangledown"}, {0x25BF, "triangledown"},
                {0x25C0, "blacktriangleleft"}, {0x25C2, "blacktriangleleft"}, {0x25C4, "blacktriangleleft"},
                {0x25C1, "triangleleft"}, {0x25C3, "triangleleft"},
                {0x25C6, "blacklozenge"}, {0x25C7, "lozenge"}, {0x25CA, "lozenge"}});

    // Marks.
    t.insert(0x2713, QStringLiteral("\\checkmark{}"));
    t.insert(0x2717, QStringLiteral("\\ensuremath{\\times}"));
    return t;
}

// The values are plain words, not LaTeX: pdfLaTeX prints U+2318 as Cmd in \textsf. For XeTeX and
// LuaTeX only the keys matter, and the glyph itself is drawn from a symbol font.
QHash<char32_t, QString> buildKeySymbols()
{
    return {{0x2318, QStringLiteral("Cmd")},    {0x2325, QStringLiteral("Opt")},
            {0x21E7, QStringLiteral("Shift")},  {0x2303, QStringLiteral("Ctrl")},
            {0x238B, QStringLiteral("Esc")},    {0x232B, QStringLiteral("Del")},
            {0x2326, QStringLiteral("Fwd Del")}, {0x21E5, QStringLiteral("Tab")},
            {0x21A9, QStringLiteral("Return")}, {0x23CE, QStringLiteral("Return")},
            {0x2423, QStringLiteral("Space")},  {0x23CF, QStringLiteral("Eject")},
            {0x21EA, QStringLiteral("Caps")},   {0x21DE, QStringLiteral("Page Up")},
            {0x21DF, QStringLiteral("Page Down")}};
}

// Kept apart from the main table because these definitions go only into the pdfLaTeX branch; XeTeX
// and LuaTeX are left to print the characters themselves.
QHash<char32_t, QString> buildPdfLaTeXReplacements()
{
    QHash<char32_t, QString> t;
    // The nullptr at index 17 keeps "Sigma" at index 18, which is U+03A3.
    const char *capitals[] = {"A", "B", "Gamma", "Delta", "E", "Z", "H", "Theta", "I", "K", "Lambda", "M", "N",
                              "Xi", "O", "Pi", "P", nullptr, "Sigma", "T", "Upsilon", "Phi", "X", "Psi", "Omega"};
    for (int i = 0; i < 25; ++i) {
        if (!capitals[i])
            continue; // U+03A2 is unassigned
        const QString name = QString::fromLatin1(capitals[i]);
        // Standard LaTeX has no commands for capitals that look Latin, so a one-letter name
        // becomes an upright letter: index 0 gives \ensuremath{\mathrm{A}} for U+0391, while index
        // 2 gives \ensuremath{\Gamma} for U+0393.
        t.insert(0x0391 + i, name.size() == 1 ? QStringLiteral("\\ensuremath{\\mathrm{") + name + QStringLiteral("}}")
                                              : mathForm(name));
    }
    addMath(t, {{0x2126, "Omega"}, {0x2190, "leftarrow"}, {0x2191, "uparrow"}, {0x2192, "rightarrow"},
                {0x2193, "downarrow"}, {0x221E, "infty"}, {0x221A, "surd"}, {0x2217, "ast"},
                {0x2329, "langle"}, {0x232A, "rangle"}, {0x27E8, "langle"}, {0x27E9, "rangle"}});
    t.insert(0x2103, QStringLiteral("\\ensuremath{^\\circ}C"));
    t.insert(0x2116, QStringLiteral("N\\textsuperscript{o}"));
    t.insert(0x2122, QStringLiteral("\\texttrademark{}"));
    t.insert(0x2300, QStringLiteral("\\ensuremath{\\varnothing}"));
    return t;
}

QString hex(char32_t codePoint)
{
    // Pads to at least four digits, so 0x3B1 gives "03B1". Upper case is required: after a " mark
    // TeX accepts only A to F as hex letters.
    return QStringLiteral("%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

const QHash<char32_t, QString> &replacements()
{
    static const QHash<char32_t, QString> table = buildReplacements();
    return table;
}

const QHash<char32_t, QString> &keySymbols()
{
    static const QHash<char32_t, QString> table = buildKeySymbols();
    return table;
}

const QHash<char32_t, QString> &pdfLaTeXReplacements()
{
    static const QHash<char32_t, QString> table = buildPdfLaTeXReplacements();
    return table;
}

const QStringList &symbolFonts()
{
    // The order is the preference: preamble() writes one trial per name and the first font that
    // loads wins. The bracketed entry names a font file.
    static const QStringList fonts{QStringLiteral("[DejaVuSansMono.ttf]"), QStringLiteral("Apple Symbols"),
                                   QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Menlo"),
                                   QStringLiteral("Segoe UI Symbol")};
    return fonts;
}

QList<char32_t> mappedScalars(const QString &text, bool includePdfLaTeXOnly)
{
    const auto &main = replacements();
    const auto &keys = keySymbols();
    const auto &pdf = pdfLaTeXReplacements();
    QSet<char32_t> found;
    // Surrogate pairs are joined into whole code points here. A table key added outside the ranges
    // tested below, U+00B2 for instance, would be skipped before any lookup unless that test is
    // widened too.
    for (char32_t c : QStringView(text).toUcs4()) {
        // Every table key lies in U+02B0–U+03FF or at U+2000 and above.
        if (c < 0x2000 && (c < 0x02B0 || c > 0x03FF))
            continue;
        if (main.contains(c) || keys.contains(c) || (includePdfLaTeXOnly && pdf.contains(c)))
            found.insert(c);
    }
    // The set drops repeats but has no dependable order. Sorting makes the same characters give
    // the same preamble wherever they stand in the text.
    QList<char32_t> sorted(found.cbegin(), found.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::optional<QString> preamble(const QString &text)
{
    // A text whose only listed character is U+2192 gives an empty list here and one entry in the
    // next. The second list contains the first, so checking it alone is enough.
    const QList<char32_t> unicodeEngine = mappedScalars(text, false);
    const QList<char32_t> pdfEngine = mappedScalars(text, true);
    if (pdfEngine.isEmpty())
        return std::nullopt;

    const auto &main = replacements();
    const auto &keys = keySymbols();
    const auto &pdf = pdfLaTeXReplacements();

    // \makeatletter must come first because the names below contain @. \velto@unichar makes the
    // given code the lower-case form of the active ~, so \lowercase yields an active token for
    // that character. \endgroup runs before \def, which undoes the \lccode change but lets the
    // definition survive. The replacement stays outside \lowercase, otherwise the C in \mathbb{C}
    // would come out small.
    QStringList lines{
        QStringLiteral("% Velto: Unicode characters in the text that the default LaTeX fonts lack."),
        QStringLiteral("\\makeatletter"),
        QStringLiteral("\\newif\\ifvelto@unicodetex"),
        QStringLiteral("\\ifdefined\\XeTeXrevision\\velto@unicodetextrue\\fi"),
        QStringLiteral("\\ifdefined\\directlua\\velto@unicodetextrue\\fi"),
        QStringLiteral("\\ifvelto@unicodetex"),
        QStringLiteral("  \\def\\velto@unichar#1#2{\\begingroup\\lccode`\\~=#1 \\lowercase{\\endgroup\\def~}{#2}"
                       "\\catcode#1=\\active}"),
    };
    const bool needsSymbolFont = std::any_of(unicodeEngine.cbegin(), unicodeEngine.cend(),
                                             [&](char32_t c) { return keys.contains(c); });
    if (needsSymbolFont) {
        // \relax stands for "no font yet". It remains when fontspec, which defines \newfontfamily,
        // is not loaded, and key glyphs then use the current font.
        lines.append(QStringLiteral("  \\let\\velto@symfont\\relax"));
        lines.append(QStringLiteral("  \\ifdefined\\newfontfamily"));
        // Makes a missing font yield \nullfont, which the trial macro tests for, instead of an
        // error. It is set back to 0 after the trials so that later missing fonts are reported.
        lines.append(QStringLiteral("    \\suppressfontnotfounderror=1"));
        lines.append(QStringLiteral("    \\def\\velto@trysymfont#1{\\ifx\\velto@symfont\\relax"));
        lines.append(QStringLiteral("      \\font\\velto@symtest=\"#1\" at 10pt \\ifx\\velto@symtest\\nullfont\\else"
                                    "\\newfontfamily\\velto@symfont{#1}\\fi\\fi}"));
        for (const QString &font : symbolFonts())
            lines.append(QStringLiteral("    \\velto@trysymfont{") + font + u'}');
        lines.append(QStringLiteral("    \\suppressfontnotfounderror=0"));
        lines.append(QStringLiteral("  \\fi"));
    }
    for (char32_t c : unicodeEngine) {
        const QString h = hex(c);
        // Uses \char with the number because the character is active by now and would expand to
        // itself without end. The inner braces limit the font change to this glyph.
        if (keys.contains(c))
            lines.append(QStringLiteral("  \\velto@unichar{\"") + h + QStringLiteral("}{{\\velto@symfont\\char\"") + h
                         + QStringLiteral("}}"));
        else
            lines.append(QStringLiteral("  \\velto@unichar{\"") + h + QStringLiteral("}{") + main.value(c) + u'}');
    }
    lines.append(QStringLiteral("\\else"));
    // Here the code has no " mark: U+2264 becomes
    // \DeclareUnicodeCharacter{2264}{\ensuremath{\leq}}. What is in neither of the first two
    // tables must be a key symbol.
    for (char32_t c : pdfEngine) {
        QString value;
        if (main.contains(c))
            value = main.value(c);
        else if (pdf.contains(c))
            value = pdf.value(c);
        else
            value = QStringLiteral("\\textsf{") + keys.value(c) + u'}';
        lines.append(QStringLiteral("  \\DeclareUnicodeCharacter{") + hex(c) + QStringLiteral("}{") + value + u'}');
    }
    lines.append(QStringLiteral("\\fi"));
    // Takes back the \makeatletter from the top, so @ is an ordinary character again for whatever
    // follows. The joined text has no final newline.
    lines.append(QStringLiteral("\\makeatother"));
    return lines.join(u'\n');
}

} // namespace velto::UnicodeLaTeX
