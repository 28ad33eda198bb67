#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class QJsonArray;

// Parts-of-speech colouring: the word classes a writer can have painted,
// their colours, and the words of a text as the tagger reported them.
// Nothing is changed in the text.
namespace velto::PartsOfSpeech {

enum class Class { nouns, verbs, adjectives, adverbs, conjunctions };

QString rawValue(Class wordClass);
std::optional<Class> classFromRaw(const QString &raw);
// "nouns,bogus, verbs" gives nouns and verbs; "off" gives nothing.
QSet<Class> setFromRaw(const QString &raw);
// Members in class order joined by ",".
QString rawFromSet(const QSet<Class> &set);
QSet<Class> setFromRawValues(const QSet<QString> &rawValues);

// The colour a class's words are painted in, at full strength.
QColor color(Class wordClass);

struct Word {
    TextRange range;
    Class wordClass;
    friend bool operator==(const Word &, const Word &) = default;
};

// Texts of this many UTF-16 units or more are not coloured.
inline constexpr qsizetype maximumLength = 150000;

// The paragraphs of a text (line feeds not included), the unit the tagger
// works on and its answers are kept by.
QList<TextRange> paragraphs(const QString &text);

// One paragraph's words from the tagger's answer ([[start, length, class],
// ...]); entries that are malformed, name no class or fall outside the
// paragraph are dropped.
QList<Word> wordsFromAnswer(const QJsonArray &answer, qsizetype paragraphLength);

} // namespace velto::PartsOfSpeech
