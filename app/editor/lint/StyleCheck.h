#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The style check: filler words, clichés, redundancies (with a word
// repeated within a few words), echoes (a longer word used again within
// fifty words) and the writer's own terms, as ranges to tint. Nothing is
// changed in the text.
namespace velto::StyleCheck {

enum class Category { fillers, cliches, redundancies, echoes, custom };

QString rawValue(Category category);
std::optional<Category> categoryFromRaw(const QString &raw);
// "fillers, bogus,echoes" gives fillers and echoes; order does not matter.
QSet<Category> setFromRaw(const QString &raw);
// Members in case order joined by ",".
QString rawFromSet(const QSet<Category> &set);
QSet<Category> setFromRawValues(const QSet<QString> &rawValues);

struct Mark {
    TextRange range;
    Category category;
    friend bool operator==(const Mark &, const Mark &) = default;
};

// Texts of this many UTF-16 units or more get no marks.
inline constexpr qsizetype maximumLength = 150000;
// Custom terms: at most this many, each at most this many characters;
// longer terms and the rest of the list are ignored.
inline constexpr qsizetype maximumCustomTerms = 500;
inline constexpr qsizetype maximumCustomTermLength = 100;

// The writer's terms, split at commas and line feeds, trimmed, bounded.
QStringList customTerms(const QString &list);

// Every mark in painting order (later marks show over earlier ones).
QList<Mark> marks(const QString &text, const QSet<Category> &categories, const QString &customTermList);
// The echo scan on its own.
QList<Mark> echoes(const QString &text);

} // namespace velto::StyleCheck
