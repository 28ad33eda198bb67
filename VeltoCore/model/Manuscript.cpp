/*
 * Answers three independent questions about a manuscript without keeping state: what a section
 * type emits, whether an item belongs to the draft, and how many words a text has.
 */
#include "VeltoCore/model/Manuscript.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::Manuscript {

SectionRole role(const QString &sectionType)
{
    const QString name = sectionType.toLower();
    if (name == u"text" || name == u"notes")
        return {false, true};
    if (name == u"heading")
        return {true, false};
    if (name == u"container")
        return {false, false};
    // Any other type, the empty one included, emits both heading and body.
    return {true, true};
}

bool countsTowardDraft(const BinderItem &item)
{
    if (!item.includeInCompile || item.isFolder || item.isResource)
        return false;
    if (item.fileName && item.fileName->toLower().endsWith(u".bib"))
        return false;
    // "notes" is left out here although role() lets it emit a body.
    const QString type = item.sectionType.toLower();
    return type != u"notes" && type != u"container";
}

namespace {

bool isIdeographOrKana(char32_t c)
{
    // These two lie inside the kana range but are punctuation, so they separate words.
    if (c == 0x30A0 || c == 0x30FB)
        return false;
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9D)
        || (c >= 0x20000 && c <= 0x2FA1F);
}

bool isWidePunctuation(char32_t c)
{
    if (c < 0x3000 || !Unicode::isPunctuation(c))
        return false;
    return true;
}

} // namespace

// Other punctuation stays part of a word or forms one: "a - b" gives 3, and "Hello, 世界" gives 1
// word plus 2 ideographs, also 3.
qint64 wordCount(QStringView text)
{
    qint64 ideographs = 0;
    qint64 words = 0;
    bool inWord = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char32_t c = Unicode::codePointAt(text, i);
        // Code points above U+FFFF take two UTF-16 units.
        i += c > 0xFFFF ? 2 : 1;
        if (isIdeographOrKana(c)) {
            ++ideographs;
            inWord = false;
        } else if (c < 0x80 ? (c == ' ' || (c >= 0x09 && c <= 0x0D)) : Unicode::isWhiteSpace(c)) {
            inWord = false;
        } else if (isWidePunctuation(c)) {
            inWord = false;
        } else {
            if (!inWord)
                ++words;
            inWord = true;
        }
    }
    return ideographs + words;
}

} // namespace velto::Manuscript
