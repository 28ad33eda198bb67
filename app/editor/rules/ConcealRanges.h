#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <optional>

// The range algebra of the markup concealer: pure functions over sorted
// range lists, so every rule of concealment is tested by tables.
namespace velto::ConcealRanges {

// Sorted by location (stable), empty ranges dropped, overlapping and
// touching ranges merged.
QList<TextRange> normalized(QList<TextRange> ranges);

// The hull of what differs between two range lists (as sets), clamped to
// the text; nothing when they hold the same ranges.
std::optional<TextRange> changedRange(const QList<TextRange> &previous, const QList<TextRange> &current,
                                      qint64 textLength);

// The hull of the ranges two sorted lists do not share at their start or
// their end (nothing when the lists are equal): cheaper than changedRange
// where the lists mostly agree, as marks moved by edits and the next pass's
// lists do.
std::optional<TextRange> differingSpan(const QList<TextRange> &a, const QList<TextRange> &b);

// The union of code ranges that end inside the text, for the literal-code
// marks.
QList<TextRange> literalCodeUnion(QList<TextRange> ranges, qint64 textLength);

// A citation shown as a label.
struct LabelRun {
    TextRange range;
    QString label;
    friend bool operator==(const LabelRun &, const LabelRun &) = default;
};

// The lists one concealment pass leaves, which an edit shifts.
struct Lists {
    QList<TextRange> concealed;
    QList<TextRange> citations;
    QList<LabelRun> citationGlyphRuns;
    QList<TextRange> math;
    QList<TextRange> outlineHidden;

    bool allEmpty() const
    {
        return concealed.isEmpty() && citations.isEmpty() && math.isEmpty() && outlineHidden.isEmpty();
    }
};

// An edit described against the text before it.
struct Edit {
    qint64 location = 0;
    qint64 replacedLength = 0;
    qint64 replacementLength = 0;
    qint64 delta() const { return replacementLength - replacedLength; }
};

// Shifts the lists by an edit that touches none of their ranges and
// answers false; answers true (and shifts nothing) when the edit replaced
// text inside a range or inserted strictly inside one: the caller must
// conceal again at once.
bool adjustForEdit(Lists &lists, const Edit &edit);
// After adjustForEdit answered true: drops the ranges the edit touched and
// shifts the others past it, so a pass over the edited paragraphs can put
// back what still hides there instead of concealing the whole text again.
void dropTouched(Lists &lists, const Edit &edit);

// What an edit does to marks carried by the characters (as attributes move
// with text): marks on replaced characters vanish, inserted characters are
// unmarked, marks after the edit move with it.
QList<TextRange> shiftMarks(const QList<TextRange> &marks, const Edit &edit);
// What an edit does to stretches that hold what is typed inside them (a
// code block, a comment): those after the edit move, one the edit falls in
// grows or shrinks with it.
QList<TextRange> followEdit(QList<TextRange> ranges, const Edit &edit);

// The range a heading marker hides: from the line start over the marker and
// the blanks after it. Nothing when the marker starts more than three
// characters into its line, is indented by anything but spaces, or its line
// touches a protected range.
std::optional<TextRange> headingConcealment(const QString &text, TextRange marker,
                                            const QList<TextRange> &protectedRanges);

// Whether some range in the sorted, disjoint list intersects `range`.
bool intersectsAny(const QList<TextRange> &sorted, TextRange range);
// The ranges of a sorted, disjoint list that intersect [start, end).
QList<TextRange> rangesIn(const QList<TextRange> &sorted, qint64 start, qint64 end);

} // namespace velto::ConcealRanges
