/*
 * Cuts a text into the words worth spell checking and reports those a caller's function rejects.
 * words() finds the Unicode word boundaries, trims quotation marks and drops pieces with digits
 * and parts of addresses, keys or tags. misspelled() runs over that list and asks the callbacks
 * about each word. All ranges count UTF-16 units of the text passed in.
 */
#include "app/editor/spelling/SpellingWords.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QTextBoundaryFinder>

namespace velto::SpellingWords {

namespace {

// True for at least one letter and no number character of any kind: "word" passes, "x86" does not,
// and neither does a piece of punctuation alone.
bool isLetterLike(QStringView word)
{
    bool letter = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char32_t c = Unicode::codePointAt(word, i);
        // A code point above 0xFFFF takes two UTF-16 units, so the second one is stepped over.
        if (c > 0xFFFF)
            ++i;
        if (Unicode::isLetter(c))
            letter = true;
        else if (Unicode::generalCategory(c).startsWith(u'N'))
            return false; // words with digits are names or codes
    }
    return letter;
}

// A token that is an address, a citation key or a tag, not a word.
bool belongsToToken(const QString &text, qint64 start, qint64 end)
{
    // Widens the word to the white space on both sides, because the word alone does not show what
    // it is part of: "key" in "[@key]" becomes the whole "[@key]", which holds an '@'.
    qint64 tokenStart = start;
    while (tokenStart > 0 && !text.at(tokenStart - 1).isSpace())
        --tokenStart;
    qint64 tokenEnd = end;
    while (tokenEnd < text.size() && !text.at(tokenEnd).isSpace())
        ++tokenEnd;
    const QStringView token = QStringView(text).mid(tokenStart, tokenEnd - tokenStart);
    if (token.contains(u"://") || token.startsWith(u"www.") || token.contains(u'@'))
        return true;
    // "#tag" and "{#label}" are names.
    return start > 0 && (text.at(start - 1) == u'#' || text.at(start - 1) == u'@');
}

} // namespace

QList<TextRange> words(const QString &text)
{
    QList<TextRange> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (true) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        // Boundaries also fall around spaces and punctuation; only one that ends an item closes a
        // word. In "Hi, you" the last word runs from boundary 4 to 7, giving the range (4, 3).
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
            QStringView word = QStringView(text).mid(start, next - start);
            // Apostrophes at the ends belong to quotation, not the word.
            qsizetype s = 0;
            qsizetype e = word.size();
            while (s < e && (word.at(s) == u'\'' || word.at(s) == u'\u2019'))
                ++s;
            while (e > s && (word.at(e - 1) == u'\'' || word.at(e - 1) == u'\u2019'))
                --e;
            word = word.mid(s, e - s);
            if (!word.isEmpty() && isLetterLike(word) && !belongsToToken(text, start + s, start + e))
                result.append(TextRange(start + s, e - s));
        }
        // Moves on at every boundary, also after a gap, so `start` is where the next piece begins.
        start = next;
    }
    return result;
}

// `skip` may be empty and is asked first, so refused ranges never reach `isCorrect`, which must be
// callable.
QList<TextRange> misspelled(const QString &text, const std::function<bool(const QString &)> &isCorrect,
                            const std::function<bool(TextRange)> &skip)
{
    QList<TextRange> result;
    for (const TextRange &word : words(text)) {
        if (skip && skip(word))
            continue;
        QString candidate = text.mid(word.location, word.length);
        // The dictionary is asked with the straight apostrophe. The exchange is made in a copy, so
        // the reported range still fits the original text.
        candidate.replace(u'\u2019', u'\'');
        if (!isCorrect(candidate))
            result.append(word);
    }
    return result;
}

} // namespace velto::SpellingWords
