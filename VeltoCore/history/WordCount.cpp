/*
 * Counts words in one pass over the code points, adding a word at its first character while inWord
 * remembers that it is still running.
 */
#include "VeltoCore/history/WordCount.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::WordCount {

namespace {

bool isCjkWord(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF && c != 0x30A0 && c != 0x30FB) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9D) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x20000 && c <= 0x2FA1F);
}

} // namespace

qsizetype count(QStringView text)
{
    qsizetype words = 0;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = Unicode::codePointAt(text, i);
        // A code point above 0xFFFF takes two UTF-16 units.
        i += c > 0xFFFF ? 2 : 1;
        if (isCjkWord(c)) {
            ++words;
            // Letters right after a CJK character start a new word, so "a中b" counts 3.
            inWord = false;
        } else if (Unicode::isWhiteSpace(c) || (c >= 0x3000 && Unicode::isPunctuation(c))) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

} // namespace velto::WordCount
