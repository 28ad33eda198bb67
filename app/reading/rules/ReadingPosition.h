#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// Where the reader stopped in a PDF: the zero-based page and the page point
// (PDF points, origin at the page's lower left) under the top-left corner of
// the visible area. The zoom is not part of it: the view fits its pages.
struct ReadingPosition {
    int page = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const ReadingPosition &, const ReadingPosition &) = default;
};

namespace ReadingPositions {

// "readingPosition:" and the binder item's identifier in upper case, so a
// renamed or moved file keeps its place.
QString key(const QUuid &item);

// "3|0.0|792.0": the page in decimal and both coordinates in the shortest
// form that reads back to the same number, whole numbers with ".0".
QString format(const ReadingPosition &position);

// The stored text read back; empty pieces are dropped, so "2||36.0|500.5"
// still reads. Nothing unless exactly three pieces remain, the page is a
// signed decimal integer and both coordinates are numbers.
std::optional<ReadingPosition> parse(const QString &stored);

} // namespace ReadingPositions
} // namespace velto
