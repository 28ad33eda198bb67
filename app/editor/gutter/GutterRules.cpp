/*
 * Works out how much room the strip beside the text needs and what belongs in it, from the values
 * passed in and with no state between calls. The sizing functions build on each other: cue scale
 * gives the cue font, the font gives the label column width, and that width comes back as the
 * allowance in the insets. The content functions return lists in order of position, which their
 * users depend on: cues for binary search, bars for picking the first match.
 */
#include "app/editor/gutter/GutterRules.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/editor/rules/EditorGeometry.h"
#include "app/editor/rules/EditorPreferences.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace velto::GutterRules {

bool wanted(bool lineNumbers, bool markdown, bool simpleMarkup, bool holdsTrackedRuns)
{
    return lineNumbers || markdown || (simpleMarkup && holdsTrackedRuns);
}

double headingCueScale(int level, bool levelsShown)
{
    if (!levelsShown)
        return 1;
    static constexpr double scales[] = {1.8, 1.55, 1.19, 1.09, 1.02, 0.97};
    // Clamping keeps the index inside the table: level 0 reads 1.8 and level 9 reads 0.97.
    return scales[std::clamp(level, 1, 6) - 1];
}

QFont headingCueFont(const QFont &body, int level, bool levelsShown)
{
    QFont font = body;
    const double scale = headingCueScale(level, levelsShown);
    // A QFont set in points reports a pixel size of -1, so the size in force is the one scaled. A
    // 16 pixel body at level 2 gives 24.8, rounded to 25.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    return EditorPreferences::editorFontWithFallbacks(font);
}

double headingLabelColumnWidth(const QFont &body, bool levelsShown)
{
    double widest = 0;
    // Six small "#" may be wider than one large "#", so all six levels are measured. At one shared
    // size level 6 has the longest label and is measured alone.
    for (int level = levelsShown ? 1 : 6; level <= 6; ++level) {
        const QFontMetricsF metrics(headingCueFont(body, level, levelsShown));
        widest = std::max(widest, metrics.horizontalAdvance(QString(level, u'#')));
    }
    return std::ceil(widest) + 5 + 4;
}

QSizeF textInsets(const InsetInputs &inputs)
{
    const double allowance = inputs.markdown ? inputs.labelAllowance : 0;
    double horizontal = 0;
    if (inputs.lineNumbers)
        horizontal = allowance + 48;
    else if (!inputs.markdown)
        horizontal = 28;
    else
        horizontal = std::max(allowance - fragmentMargin + 2, 28.0);
    double vertical = 14;
    if (inputs.fitsContent)
        vertical = 12;
    else if (inputs.typewriter)
        vertical = std::max(inputs.visibleHeight * 0.5 - 20, 14.0);
    return QSizeF(horizontal, vertical);
}

double gutterWidth(double textLeft, double textWidth, double columnWidth)
{
    const EditorGeometry::Fragment column = EditorGeometry::columnFragment(0, textWidth, textWidth, columnWidth);
    return std::max(40.0, textLeft + column.x);
}

namespace {

TextRange lineAround(const QString &text, qint64 position)
{
    // Position 0 is handled apart because lastIndexOf reads -1 as "from the end". In "a\nbc\nd",
    // position 3 gives start 2 and end 5, newline included.
    const qint64 start = position > 0 ? text.lastIndexOf(u'\n', position - 1) + 1 : 0;
    const qint64 newline = text.indexOf(u'\n', position);
    const qint64 end = newline < 0 ? text.size() : newline + 1;
    return TextRange(start, end - start);
}

bool touchesAny(TextRange line, const QList<TextRange> &ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const TextRange &r) { return r.intersects(line); });
}

} // namespace

QMap<qint64, HeadingCue> headingCues(const QString &text, const QList<TextRange> &protectedRanges)
{
    ScanProbe::report("GutterRules::headingCues", text.size());
    QMap<qint64, HeadingCue> cues;
    for (const TextRange &marker : MarkupScanner::headingMarkers(text)) {
        int level = 0;
        while (marker.location + level < text.size() && text.at(marker.location + level) == u'#')
            ++level;
        if (level < 1 || level > 6)
            continue;
        const TextRange line = lineAround(text, marker.location);
        const qint64 indent = marker.location - line.location;
        // Tabs and other characters before the marker fail the count of spaces, so they rule the
        // line out as well.
        if (indent > 3 || QStringView(text).mid(line.location, indent).count(u' ') != indent)
            continue;
        if (touchesAny(line, protectedRanges))
            continue;
        qint64 contentEnd = line.end();
        while (contentEnd > line.location && (text.at(contentEnd - 1) == u'\n' || text.at(contentEnd - 1) == u'\r'))
            --contentEnd;
        qint64 title = marker.end();
        while (title < contentEnd && (text.at(title) == u' ' || text.at(title) == u'\t'))
            ++title;
        if (title >= contentEnd)
            title = marker.location;
        // Keying by line start makes values() come out in text order, which GutterView's binary
        // search needs.
        cues.insert(line.location, HeadingCue{QString(level, u'#'), level, line.location, title});
    }
    return cues;
}

QList<ChangeBar> changeBars(const QList<MarkdownHighlighter::TrackedRun> &runs, const QString &localAuthor)
{
    QList<ChangeBar> bars;
    bars.reserve(runs.size());
    // Insertions first, then deletions; the stable sort keeps that order for
    // runs starting at the same place.
    for (const bool deletion : {false, true}) {
        for (const MarkdownHighlighter::TrackedRun &run : runs) {
            if (run.deletion != deletion)
                continue;
            const QString author = run.author.isEmpty() ? localAuthor : run.author;
            bars.append(ChangeBar{run.range, QColor(TrackedDiff::authorColorHex(author))});
        }
    }
    // Since changeBarColor takes the first match, an insertion's colour wins over a deletion
    // starting at the same place.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ChangeBar &a, const ChangeBar &b) { return a.range.location < b.range.location; });
    return bars;
}

std::optional<QColor> changeBarColor(const QList<ChangeBar> &bars, TextRange row)
{
    for (const ChangeBar &bar : bars) {
        // The second test matters for a bar of length zero, which has no characters to share with
        // the row.
        if (bar.range.intersects(row) || row.contains(bar.range.location))
            return bar.color;
    }
    return std::nullopt;
}

int rowNumber(const QList<qint64> &rowStarts, qint64 rowStart)
{
    if (rowStarts.size() <= 1)
        return 1;
    // The starts must be ascending. With {0, 10, 25}, a row start of 12 has two starts at or
    // before it and gives 2.
    const auto after = std::upper_bound(rowStarts.begin(), rowStarts.end(), rowStart);
    return int(std::max<qsizetype>(1, after - rowStarts.begin()));
}

} // namespace velto::GutterRules
