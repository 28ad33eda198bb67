#pragma once

#include "app/editor/tables/SourceLines.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Sets of named cases stored as one string: the raw values joined by ",".
namespace velto::RawValueSets {

// Splits at ",", drops empty pieces, trims spaces and tabs (not line
// breaks) and keeps the pieces `parse` knows.
template <typename Case, typename Parse>
QSet<Case> fromRaw(const QString &raw, Parse parse)
{
    QSet<Case> set;
    for (const QString &piece : raw.split(u',', Qt::SkipEmptyParts))
        if (const auto value = parse(SourceLines::trimmedBlanks(piece).toString()))
            set.insert(*value);
    return set;
}

template <typename Case, typename Parse>
QSet<Case> fromRawValues(const QSet<QString> &rawValues, Parse parse)
{
    QSet<Case> set;
    for (const QString &raw : rawValues)
        if (const auto value = parse(raw))
            set.insert(*value);
    return set;
}

// The members in the order of `allCases`, joined by ",".
template <typename Case, typename Cases, typename Name>
QString toRaw(const QSet<Case> &set, const Cases &allCases, Name rawValue)
{
    QStringList names;
    for (Case value : allCases)
        if (set.contains(value))
            names.append(rawValue(value));
    return names.join(u',');
}

} // namespace velto::RawValueSets
