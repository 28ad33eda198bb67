#pragma once

#include "VeltoCore/history/TextDiff.h"

#include <QList>
#include <QString>

// What the manuscript comparison shows of a line diff: unchanged stretches
// folded around the changes, the counts, and the text it copies.
namespace velto::ManuscriptComparison {

inline constexpr int foldContext = 2;
inline const QString separatorText = QStringLiteral("\u22EF");

// Runs of more than 2 × 2 + 1 unchanged lines become their first two
// lines, a separator line ("⋯", a fresh line of its own) and their last two.
QList<DiffLine> folded(const QList<DiffLine> &lines);
// "+3 added · −1 removed".
QString countsLine(const QList<DiffLine> &lines);
// Each line with "  ", "+ " or "- " before it, joined by line feeds.
QString markdown(const QList<DiffLine> &lines);
// Whether the diff changes anything.
bool hasChanges(const QList<DiffLine> &lines);
// Where a changed line starts to differ from the line it replaces (the
// removed and added lines of one change pair up in order): the length of
// their common beginning, on a character boundary; 0 for a line without a
// partner or an unchanged line.
qsizetype changeStart(const QList<DiffLine> &lines, qsizetype row);

} // namespace velto::ManuscriptComparison
