#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/rules/ConcealRanges.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <optional>

namespace velto {

// A picture drawn in place of a run of text (math, an image): its first
// character is laid out as wide as the picture, the rest hidden.
struct PictureRun {
    TextRange range;
    QSizeF size;
    friend bool operator==(const PictureRun &, const PictureRun &) = default;
};

// What the concealer has marked on the characters, the way text attributes
// would: hidden characters, code, hard-break backslashes, outline-hidden
// text, citation labels and pictures. Marks move with the text on every
// edit (as attributes do); the concealer rewrites them on its passes. The
// layout reads them to build the formats of each paragraph.
struct ConcealMarks {
    QList<TextRange> concealed;     // sorted, disjoint
    QList<TextRange> literalCode;   // sorted, disjoint
    QList<TextRange> outlineHidden; // sorted, disjoint
    QList<TextRange> hardBreaks;    // sorted single backslashes
    bool hardBreaksActive = false;  // the hard-break pass has something concealed
    QList<ConcealRanges::LabelRun> labels; // sorted, apart
    QList<PictureRun> pictures;            // sorted, apart

    // The first of the sorted runs (labels or pictures) that starts at or
    // after `position`: a paragraph looks at its own runs only, not at
    // every run of the text.
    template <typename Runs>
    static auto firstFrom(const Runs &runs, qint64 position)
    {
        return std::partition_point(runs.cbegin(), runs.cend(),
                                    [position](const auto &run) { return run.range.location < position; });
    }

    // Every hidden character in [start, end): concealed, outline-hidden,
    // hard breaks (when active), the rest of label and picture runs.
    QList<TextRange> hiddenIn(qint64 start, qint64 end) const;
    // The maximal hidden run holding the character at `position`.
    std::optional<TextRange> hiddenRunAt(qint64 position) const;
    // Moves every mark with an edit.
    void shift(const ConcealRanges::Edit &edit);
};

} // namespace velto
