#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <utility>

namespace velto {

// One line of a line-by-line comparison.
struct DiffLine {
    enum class Kind { Same, Added, Removed };

    QUuid id;
    Kind kind = Kind::Same;
    QString text;

    DiffLine() = default;
    // A line with a fresh random identity.
    DiffLine(Kind kind, QString text);

    friend bool operator==(const DiffLine &, const DiffLine &) = default;
};

size_t qHash(const DiffLine &line, size_t seed = 0);

namespace TextDiff {

// The lines of both texts in reading order, each marked same, added or
// removed. Lines end at every newline character (LF, VT, FF, CR, NEL, LS,
// PS); equality is canonical equivalence. When either text has more than
// `limit` lines the result is every old line removed, then every new line
// added. Otherwise the lines are aligned by their longest common
// subsequence (see LcsWalk), in memory that grows with the texts, at any size.
// The lines' texts share one block of memory, held while any of them is: a
// caller that keeps a few lines of a long result copies their texts.
QList<DiffLine> lines(const QString &oldText, const QString &newText, int limit);

// (number of added lines, number of removed lines).
std::pair<int, int> summary(const QList<DiffLine> &lines);

// Splits at every newline character, dropping the separators.
QStringList splitLines(const QString &text);

} // namespace TextDiff

} // namespace velto
