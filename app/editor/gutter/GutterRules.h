#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/rules/HighlightContext.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <optional>

// What the strip at the left of the editor's text shows and how much room
// it takes: row numbers, a "#" cue per heading level left of each heading's
// title, and change bars beside rows with tracked changes. Plain rules over
// the text and the rows; the gutter widget only paints what they answer.
namespace velto::GutterRules {

// A heading's cue: "#" repeated once per level, drawn just left of the
// title (of the marker itself when the heading has no title).
struct HeadingCue {
    QString label;
    int level = 1;
    qint64 lineStart = 0;
    qint64 titleIndex = 0;
    friend bool operator==(const HeadingCue &, const HeadingCue &) = default;
};

struct ChangeBar {
    TextRange range;
    QColor color;
    friend bool operator==(const ChangeBar &, const ChangeBar &) = default;
};

// Whether an editor keeps a gutter: always with row numbers or for
// Markdown; for other documents only while simple markup shows tracked
// changes (for their bars).
bool wanted(bool lineNumbers, bool markdown, bool simpleMarkup, bool holdsTrackedRuns);

// The heading cue's size relative to the body: larger for higher levels
// when levels are shown, the body size otherwise.
double headingCueScale(int level, bool levelsShown);
QFont headingCueFont(const QFont &body, int level, bool levelsShown);
// The widest cue (measured in its own font) plus room on both sides.
double headingLabelColumnWidth(const QFont &body, bool levelsShown);

// The text's insets, horizontal and vertical (the same on both sides).
struct InsetInputs {
    bool lineNumbers = false;
    bool markdown = true;
    double labelAllowance = 0; // headingLabelColumnWidth for Markdown
    bool fitsContent = false;
    bool typewriter = false;
    double visibleHeight = 0;
};
// The room the platform's text views leave before a line's first glyph:
// insets are computed as if it were there, so the text sits where the
// labels expect it.
inline constexpr double fragmentMargin = 5;
QSizeF textInsets(const InsetInputs &inputs);
// The gutter reaches exactly to where the (centred) text column begins,
// and is never narrower than 40.
double gutterWidth(double textLeft, double textWidth, double columnWidth);

// The cues of a Markdown text, by line start: levels 1 to 6, at most three
// spaces before the marker, none on a line touching a protected range.
QMap<qint64, HeadingCue> headingCues(const QString &text, const QList<TextRange> &protectedRanges);

// Bars from the buffer's tracked runs, sorted by start; a run with no
// author is the local writer's.
QList<ChangeBar> changeBars(const QList<MarkdownHighlighter::TrackedRun> &runs, const QString &localAuthor);
// The colour of the first bar touching the row (or starting inside it).
std::optional<QColor> changeBarColor(const QList<ChangeBar> &bars, TextRange row);

// 1 + the index of the last row start at or before `rowStart`.
int rowNumber(const QList<qint64> &rowStarts, qint64 rowStart);
// Row numbers end 8 short of the gutter's minimum width.
inline double rowNumberRight() { return 32; }

} // namespace velto::GutterRules
