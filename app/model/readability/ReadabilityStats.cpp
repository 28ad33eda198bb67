/*
 * Measures how readable a text is, after taking out Markdown that is not prose. `compute` gives no
 * result for text that is mostly Chinese or Japanese or has no words; otherwise one pass over the
 * sentences collects lengths, syllables and passives, and the figures are derived from those
 * totals. Syllables and passives are estimated from English spelling patterns.
 */
#include "app/model/readability/ReadabilityStats.h"

#include "VeltoCore/foundation/Regex.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace velto {

namespace {

QString withoutNonProse(QString text)
{
    static const Regex fenced(QStringLiteral("(?s)```.*?```"));
    static const Regex frontMatter(QStringLiteral("\\A---\\n(?s:.*?)\\n(?:---|\\.\\.\\.)"));
    static const Regex inlineCode(QStringLiteral("`[^`\\n]*`"));
    static const Regex inlineMath(QStringLiteral("\\$[^$\\n]*\\$"));
    static const Regex image(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)"));
    static const Regex link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const Regex citation(QStringLiteral("[-+]?@[A-Za-z][\\w:.-]*"));
    static const Regex attributes(QStringLiteral("\\{#[^}]*\\}"));
    static const Regex heading(QStringLiteral("^#{1,6}\\s"));
    const QString space = QStringLiteral(" ");
    // The order matters. Fenced blocks go before inline code, whose pattern would eat their
    // backticks, and images before links, which would leave "!" and the alternative text behind.
    // The space put in keeps neighbouring words apart.
    for (const Regex *pattern : {&fenced, &frontMatter, &inlineCode, &inlineMath, &image})
        text = pattern->replace(text, space);
    // A link keeps its text, since that is read as prose.
    text = link.replace(text, QStringLiteral("$1"));
    text = citation.replace(text, space);
    text = attributes.replace(text, space);
    return heading.replace(text, QString());
}

bool isChineseOrJapanese(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
           || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9D) || (c >= 0x20000 && c <= 0x2FA1F)
           || (c >= 0x31F0 && c <= 0x31FF);
}

bool mostlyChineseOrJapanese(const QString &text)
{
    qint64 letters = 0;
    qint64 cjk = 0;
    // Works on code points, so a character stored as a surrogate pair counts once.
    for (const char32_t c : text.toUcs4()) {
        if (isChineseOrJapanese(c)) {
            ++cjk;
            ++letters;
        } else if (QChar::isLetter(c)) { // Qt's letter categories stand for the Alphabetic property
            ++letters;
        }
    }
    // Strictly more than half: 5 of 10 letters is not enough, 6 is. A text without letters answers
    // false.
    return letters > 0 && double(cjk) / double(letters) > 0.5;
}

// Apostrophes keep "don't" one word, while a hyphen splits "well-known" into two.
bool isWordCharacter(char32_t c) { return QChar::isLetterOrNumber(c) || c == U'\'' || c == U'\u2019'; }

} // namespace

QStringList ReadabilityStats::splitWords(const QString &sentence)
{
    QStringList words;
    QString current;
    for (const char32_t c : sentence.toUcs4()) {
        // Combining marks belong to the letter they follow.
        if (isWordCharacter(c) || (!current.isEmpty() && QChar::isMark(c))) {
            current += QString::fromUcs4(&c, 1);
        } else if (!current.isEmpty()) {
            words.append(std::exchange(current, {}));
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

int ReadabilityStats::countSyllables(const QString &word)
{
    const QString w = word.toLower();
    if (w.size() < 3)
        return 1;
    static const QString vowels = QStringLiteral("aeiouy");
    int count = 0;
    bool previousVowel = false;
    for (const QChar c : w) {
        const bool vowel = vowels.contains(c);
        // Counts runs of vowels, not single ones: "reading" has "ea" and "i", so 2.
        if (vowel && !previousVowel)
            ++count;
        previousVowel = vowel;
    }
    // Takes off a silent final e: "make" drops from 2 to 1, "table" keeps its 2 because of "le",
    // and "the" has only one to begin with.
    if (w.endsWith(QLatin1Char('e')) && !w.endsWith(QLatin1String("le")) && count >= 2)
        --count;
    return count < 2 ? 1 : count;
}

std::optional<ReadabilityStats> ReadabilityStats::compute(const QString &input)
{
    const QString text = withoutNonProse(input);
    if (mostlyChineseOrJapanese(text))
        return std::nullopt;
    static const Regex passive(QStringLiteral("\\b(?:is|are|was|were|been|being|be|get|got)\\s+\\w+(?:ed|en)\\b"),
                               Regex::CaseInsensitive);
    QList<qint64> lengths;
    qint64 words = 0;
    qint64 syllables = 0;
    qint64 passives = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // No further boundary means the rest is the last sentence, which also makes sure the loop
        // ends.
        if (end < 0)
            end = text.size();
        const QString sentence = text.mid(start, end - start).trimmed();
        start = end;
        const QStringList sentenceWords = splitWords(sentence);
        // Pieces without words, such as lone punctuation, must not count as sentences, or they
        // would lower the average.
        if (sentenceWords.isEmpty())
            continue;
        lengths.append(sentenceWords.size());
        words += sentenceWords.size();
        for (const QString &word : sentenceWords)
            syllables += countSyllables(word);
        // Counts a sentence once however many passives it holds, so the share stays within 0 to 1.
        if (passive.isValid() && passive.contains(sentence))
            ++passives;
    }
    const qint64 count = lengths.size();
    if (count == 0 || words == 0)
        return std::nullopt;
    ReadabilityStats stats;
    stats.words = words;
    stats.sentences = count;
    stats.avgSentence = double(words) / double(count);
    double variance = 0;
    for (const qint64 length : lengths)
        variance += (double(length) - stats.avgSentence) * (double(length) - stats.avgSentence);
    // The standard deviation relative to the mean: lengths 4 and 8 have mean 6 and deviation 2,
    // giving about 0.33.
    stats.cvSentence = stats.avgSentence > 0 ? std::sqrt(variance / double(count)) / stats.avgSentence : 0;
    // The Flesch reading ease formula: 10 words a sentence and 1.5 syllables a word give about
    // 69.8. Very short, simple sentences can exceed 100, hence the clamp.
    const double flesch = 206.835 - 1.015 * stats.avgSentence - 84.6 * (double(syllables) / double(words));
    stats.flesch = std::max(0.0, std::min(100.0, flesch));
    stats.passiveShare = double(passives) / double(count);
    return stats;
}

} // namespace velto
