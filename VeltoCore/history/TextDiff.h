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
// The lines' texts share blocks of memory, each held while any of its lines
// is: a caller that keeps a few lines of a long result copies their texts.
// An old text handed over unshared (moved in, no other copy of it) becomes
// the block of the old lines' texts, its newline characters turned into the
// zero that ends each line; any other old text is copied.
QList<DiffLine> lines(QString oldText, const QString &newText, int limit);

// (number of added lines, number of removed lines).
std::pair<int, int> summary(const QList<DiffLine> &lines);

// Splits at every newline character, dropping the separators.
QStringList splitLines(const QString &text);

} // namespace TextDiff

} // namespace velto
