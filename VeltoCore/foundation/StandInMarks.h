#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <utility>

namespace velto {

// `count` characters of the private use area that none of `texts` holds,
// each to stand in for one stretch while the texts are compared (a stretch
// written whole into two of them is then one character of both); empty
// when fewer are free.
QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts);

// A stretch of a text and the mark that stands in for it.
struct StoodInStretch {
    qsizetype from = 0;
    qsizetype length = 0;
    QChar mark;
};

// `text` with each stretch (none overlapping another) replaced by its mark.
QString withStandIns(const QString &text, QList<StoodInStretch> stretches);

// A stretch two texts each gained whole that the base lacks (the same
// construct written into both by another program): the units [from, to)
// of the base each of them wrote it over, and what the base is taken to
// have held in their place before either change (its mark, or what both
// versions of it hold).
struct WrittenIntoBoth {
    std::pair<qsizetype, qsizetype> overInOne, overInOther;
    QString written;
};

// The units of the base both wrote it over: where the two stretches meet,
// or the one place both wrote it at; nullopt when they wrote it apart.
std::optional<std::pair<qsizetype, qsizetype>> writtenOverByBoth(std::pair<qsizetype, qsizetype> overInOne,
                                                                  std::pair<qsizetype, qsizetype> overInOther);

// The base as if each stretch had been written into it before either
// change, over the units both wrote it over: a diff of either text with it
// then finds the stretch where it stands, one change of both made once, and
// what each wrote beside it a change of its own. `stretches` in the order
// both texts hold them; nullopt when two of them were written over the
// same units, or one was written apart.
std::optional<QString> baseWithWrittenIntoBoth(const QString &base, QList<WrittenIntoBoth> stretches);

} // namespace velto
