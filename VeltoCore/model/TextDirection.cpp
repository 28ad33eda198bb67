/*
 * Decides from letter counts whether a text is mainly Hebrew or in Arabic script, and supplies the
 * style rules for mixed-direction pages. dominantRTL makes one pass, using the letter and block
 * tests above it to sort characters, and names a language and font only if a right-to-left script
 * prevails. bidiCSS is independent of that result.
 */
#include "VeltoCore/model/TextDirection.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::TextDirection {

namespace {

// Tested before the Persian letters and the general ranges. One such letter is enough to make an
// Arabic-script result "ur".
bool isUrduLetter(char32_t c)
{
    switch (c) {
    case 0x0679: case 0x0688: case 0x0691: case 0x06BA: case 0x06BE: case 0x06C1: case 0x06D2:
        return true;
    default:
        return false;
    }
}

// Urdu uses these letters too, so they suggest "fa" only as long as no letter from isUrduLetter
// turns up.
bool isPersianLetter(char32_t c)
{
    switch (c) {
    case 0x067E: case 0x0686: case 0x0698: case 0x06AF: case 0x06CC:
        return true;
    default:
        return false;
    }
}

// The ranges also hold digits, marks and punctuation, so the caller still asks isAlphabetic before
// counting.
bool inArabicBlocks(char32_t c)
{
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF)
        || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool inHebrewBlocks(char32_t c)
{
    return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F);
}

} // namespace

// Text without letters gives nullopt, as does a tie with the other scripts.
std::optional<RTLLanguage> dominantRTL(QStringView text, bool skippingTags)
{
    qint64 hebrew = 0, arabic = 0, other = 0;
    QString arabicLanguage = QStringLiteral("ar");
    bool urdu = false;
    bool inTag = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        // ASCII, most of a page's text and all of its markup, is settled
        // here: its only alphabetic characters are the Latin letters, and
        // none of it is Arabic or Hebrew.
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            ++i;
            if (skippingTags) {
                if (inTag) {
                    // Everything up to the next '>' goes uncounted; otherwise tag and attribute
                    // names would add Latin letters and outvote a short Arabic text.
                    inTag = unit != '>';
                    continue;
                }
                if (unit == '<') {
                    inTag = true;
                    continue;
                }
            }
            if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z'))
                ++other;
            continue;
        }
        const char32_t c = Unicode::codePointAt(text, i);
        // A code point above 0xFFFF takes two UTF-16 units, and a single step would land on its
        // second half.
        i += c > 0xFFFF ? 2 : 1;
        if (skippingTags) {
            if (inTag) {
                if (c == '>')
                    inTag = false;
                continue;
            }
            if (c == '<') {
                inTag = true;
                continue;
            }
        }
        if (isUrduLetter(c)) {
            ++arabic;
            urdu = true;
        } else if (isPersianLetter(c)) {
            ++arabic;
            arabicLanguage = QStringLiteral("fa");
        } else if (inArabicBlocks(c)) {
            if (Unicode::isAlphabetic(c))
                ++arabic;
        } else if (inHebrewBlocks(c)) {
            if (Unicode::isAlphabetic(c))
                ++hebrew;
        } else if (Unicode::isAlphabetic(c)) {
            ++other;
        }
    }
    // Hebrew must beat both other counts. With 5 Hebrew, 5 Arabic and 2 other letters this test
    // fails and the next one picks Arabic.
    if (hebrew > arabic && hebrew > other)
        return RTLLanguage{QStringLiteral("he"), QStringLiteral("Arial Hebrew")};
    if (arabic > other)
        return RTLLanguage{urdu ? QStringLiteral("ur") : arabicLanguage, QStringLiteral("Geeza Pro")};
    return std::nullopt;
}

// The string is built on the first call and lives until the program ends, so the reference stays
// valid. `plaintext` lets each block take its direction from its own content, and `start` aligns
// it accordingly.
const QString &bidiCSS()
{
    static const QString css = QStringLiteral(
        "p, li, h1, h2, h3, h4, h5, h6, blockquote, dd, dt, th, td {\n"
        "  unicode-bidi: plaintext; text-align: start;\n"
        "}\n"
        "html[dir=rtl] blockquote {\n"
        "  border-left: none; border-right: 3px solid rgba(128,128,128,.45);\n"
        "  padding-left: 0; padding-right: 1em;\n"
        "}");
    return css;
}

} // namespace velto::TextDirection
