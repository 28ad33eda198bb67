/*
 * Trims text and classifies characters by code point, so a character stored as a surrogate pair is
 * tested and removed whole. Both trim functions share one loop and differ in the predicate they
 * hand it. ASCII is decided by direct comparison before the Unicode tables are asked.
 */
#include "VeltoCore/text/bibliography/BibText.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::BibText {

namespace {

// A true result from `keep` means go on trimming; the first character it rejects ends that side.
template <typename Predicate>
QString trimmedBy(QStringView text, Predicate keep)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        const char32_t c = Unicode::codePointAt(text, start);
        if (!keep(c))
            break;
        start += c > 0xFFFF ? 2 : 1;
    }
    while (end > start) {
        qsizetype at = end - 1;
        // Going backwards, the low surrogate comes first, so step once more to read the whole
        // pair.
        if (at > start && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            --at;
        if (!keep(Unicode::codePointAt(text, at)))
            break;
        end = at;
    }
    return text.mid(start, end - start).toString();
}

} // namespace

bool isWhiteSpaceOrNewline(char32_t c)
{
    if ((c >= 0x0A && c <= 0x0D) || c == 0x85)
        return true;
    if (c < 0x80)
        return c == 0x20;
    return Unicode::generalCategory(c).startsWith(u'Z');
}

bool isSpace(char32_t c)
{
    if (c == u'\t' || c == u' ')
        return true;
    if (c < 0x80)
        return false;
    return Unicode::generalCategory(c) == QLatin1StringView("Zs");
}

QString trimmedWhiteSpaceAndNewlines(QStringView text)
{
    return trimmedBy(text, isWhiteSpaceOrNewline);
}

QString trimmedSpaces(QStringView text)
{
    return trimmedBy(text, isSpace);
}

bool isLetterOrMark(char32_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return Unicode::isLetter(c) || Unicode::isMark(c);
}

} // namespace velto::BibText
