#pragma once

#include <QString>
#include <QStringView>

// A number of things as a writer reads it: "1 word", "0 words", "1,204 words".
namespace velto::CountText {

// `count` in the current locale's digits, then the singular noun for one
// and the plural for any other number.
QString of(qint64 count, QStringView singular, QStringView plural);

// The noun alone that goes with `count`.
QString noun(qint64 count, QStringView singular, QStringView plural);

// English nouns that take an "s": "word", "minute", "comment".
inline QString of(qint64 count, QStringView singular)
{
    return of(count, singular, singular.toString() + u's');
}

} // namespace velto::CountText
