#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

namespace velto {

// The word-level difference between a passage and its proposed text: the
// words of both aligned, the removed ones, the added ones and those they
// share, in reading order (a removed run before the added run that takes its
// place). Views draw removed words struck through in red and added words in
// green.
namespace ChangeDiff {

struct Segment {
    enum class Kind { same, added, removed };
    QString text;
    Kind kind = Kind::same;
    friend bool operator==(const Segment &, const Segment &) = default;
};

QList<Segment> segments(const QString &oldText, const QString &newText);

// The segments as rich text for a label on `ground`: removed words red and
// struck through on a faint red, added words green on a faint green, shared
// words in the text colour. Line breaks stay.
QString richText(const QList<Segment> &segments, const QPalette &palette, const QColor &ground);

} // namespace ChangeDiff
} // namespace velto
