/*
 * Translates between word classes, their stored names and their colours, and turns text and tagger
 * answers into ranges. paragraphs() gives ranges within the whole text, while wordsFromAnswer()
 * gives ranges within one paragraph, so a caller has to add the paragraph's start to place a word.
 */
#include "app/editor/lint/PartsOfSpeech.h"

#include "app/editor/lint/RawValueSets.h"

#include <QJsonArray>
#include <array>

namespace velto::PartsOfSpeech {

namespace {

// classFromRaw() searches this list, so a class left out of it could be written by rawValue() but
// not read back.
constexpr std::array allClasses{Class::nouns, Class::verbs, Class::adjectives, Class::adverbs, Class::conjunctions};

} // namespace

QString rawValue(Class wordClass)
{
    switch (wordClass) {
    case Class::nouns:
        return QStringLiteral("nouns");
    case Class::verbs:
        return QStringLiteral("verbs");
    case Class::adjectives:
        return QStringLiteral("adjectives");
    case Class::adverbs:
        return QStringLiteral("adverbs");
    // The last class leaves the switch for the return below, so every path returns a value. A new
    // class without its own case would get this name as well.
    case Class::conjunctions:
        break;
    }
    return QStringLiteral("conjunctions");
}

std::optional<Class> classFromRaw(const QString &raw)
{
    // Comparing against rawValue() keeps the names in one place; the match is exact, including
    // case.
    for (Class c : allClasses)
        if (rawValue(c) == raw)
            return c;
    return std::nullopt;
}

QSet<Class> setFromRaw(const QString &raw)
{
    return RawValueSets::fromRaw<Class>(raw, classFromRaw);
}

QSet<Class> setFromRawValues(const QSet<QString> &rawValues)
{
    return RawValueSets::fromRawValues<Class>(rawValues, classFromRaw);
}

QString rawFromSet(const QSet<Class> &set)
{
    return RawValueSets::toRaw(set, allClasses, rawValue);
}

QColor color(Class wordClass)
{
    switch (wordClass) {
    case Class::nouns:
        return QColor(255, 59, 48);
    case Class::verbs:
        return QColor(0, 122, 255);
    case Class::adjectives:
        return QColor(162, 132, 94);
    case Class::adverbs:
        return QColor(175, 82, 222);
    case Class::conjunctions:
        break;
    }
    return QColor(40, 205, 65);
}

QList<TextRange> paragraphs(const QString &text)
{
    QList<TextRange> ranges;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        // There is one range more than there are line feeds: an empty text gives one empty range,
        // and "a\n" gives 0 to 1 and an empty one at 2.
        ranges.append(TextRange::fromBounds(start, end < 0 ? text.size() : end));
        if (end < 0)
            return ranges;
        start = end + 1;
    }
}

QList<Word> wordsFromAnswer(const QJsonArray &answer, qsizetype paragraphLength)
{
    QList<Word> words;
    for (const QJsonValue &entry : answer) {
        const QJsonArray word = entry.toArray();
        if (word.size() != 3)
            continue;
        // The default of -1 makes a value that is not a whole number fail the range test below.
        const qint64 start = word.at(0).toInteger(-1);
        const qint64 length = word.at(1).toInteger(-1);
        const auto c = classFromRaw(word.at(2).toString());
        // Subtracting instead of adding start and length cannot overflow on huge values. In a
        // paragraph of 10, start 7 with length 3 is kept and start 8 with length 3 is dropped.
        if (!c || start < 0 || length <= 0 || start > paragraphLength || length > paragraphLength - start)
            continue;
        // Words keep the answer's order; nothing sorts them here, and the overlay's search by
        // position depends on that order.
        words.append({TextRange(start, length), *c});
    }
    return words;
}

} // namespace velto::PartsOfSpeech
