#pragma once

#include "app/model/review/WordCommentMarks.h"
#include "app/model/review/WordReview.h"

#include "VeltoCore/foundation/Result.h"
#include "app/archive/MiniZip.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A reviewed Word file as the review import reads it before converting it:
// the package unpacked in memory within caps (a damaged archive, one that
// would inflate beyond them, or one with a name that leads out of a folder
// is refused with its sentence), the comment threads read from its comment
// parts, and, when the reviewer changed only the formatting of some words,
// the package again with those changes rewritten so the converter reports
// them, with the blanks at the edges of its changes marked so they come
// back where the reviewer put them; a document whose comment ranges pile up on one place is converted
// with marks for them instead (WordCommentMarks.h).
namespace velto::WordReviewPackage {

// What the import will unpack at most.
inline constexpr qsizetype maximumEntries = 10000;
inline constexpr qint64 maximumBytes = qint64(256) << 20;
MiniZip::ReadLimits limits();

struct Package {
    WordReview::Threads threads;
    // The archive to convert instead of the file, when formatting changes
    // were rewritten.
    std::optional<QByteArray> rewritten;
    // When the comments were taken out of the converter's way
    // (WordCommentMarks.h): their texts by id, for the marks the converted
    // text holds.
    std::optional<QHash<QString, WordReview::MarkedComment>> markedComments;
    // The mark that stands for the blanks at the edges of the changes in the
    // converted text (WordChangeEdges.h), when there are any.
    QChar blankMark;
};

// The data of the first member of that name as UTF-8 text; none when
// missing or not UTF-8.
std::optional<QString> part(const QList<MiniZip::Entry> &entries, const QString &name);

Result<Package> readPackage(const QString &path);
Result<Package> readPackage(const QList<MiniZip::Entry> &entries);

QString notWordText();

} // namespace velto::WordReviewPackage
