/*
 * Compares two texts token by token and renders the result as coloured HTML. segments() flags the
 * tokens that differ, then walks both token lists at once and builds runs of one kind through
 * appendSegment(). richText() turns such a list into markup for one palette and one background
 * colour. Neither function keeps state between calls.
 */
#include "app/review/ChangeDiff.h"

#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/history/MyersDiff.h"
#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/panels/PanelStyle.h"

namespace velto::ChangeDiff {

namespace {

// Extends the last segment when the kind matches, so two neighbours made here never share a kind.
// Empty text is dropped, which lets the caller pass empty runs unchecked.
void appendSegment(QList<Segment> &out, const QString &text, Segment::Kind kind)
{
    if (text.isEmpty())
        return;
    if (!out.isEmpty() && out.last().kind == kind)
        out.last().text += text;
    else
        out.append({text, kind});
}

} // namespace

QList<Segment> segments(const QString &oldText, const QString &newText)
{
    const QStringList before = TrackedDiff::tokens(oldText);
    const QStringList after = TrackedDiff::tokens(newText);
    // One table keys both lists, so the keys of the two sides can be compared with each other.
    LineKeys::Table table(before.size() + after.size());
    const std::optional<MyersDiff::Script> script = MyersDiff::editScript(table.keys(before), table.keys(after));
    QList<Segment> out;
    // Without an edit script the whole old text counts as removed and the whole new text as added.
    if (!script) {
        appendSegment(out, oldText, Segment::Kind::removed);
        appendSegment(out, newText, Segment::Kind::added);
        return out;
    }
    qsizetype i = 0;
    qsizetype j = 0;
    // With A B C against A X C, the first pass finds no runs and shares A. The second takes B as
    // removed and X as added, then shares C.
    while (i < before.size() || j < after.size()) {
        // A removed run first, then the added run that takes its place.
        QString removed;
        while (i < before.size() && script->removed[size_t(i)])
            removed += before[i++];
        QString added;
        while (j < after.size() && script->inserted[size_t(j)])
            added += after[j++];
        appendSegment(out, removed, Segment::Kind::removed);
        appendSegment(out, added, Segment::Kind::added);
        if (i < before.size() && j < after.size() && !script->removed[size_t(i)] && !script->inserted[size_t(j)]) {
            appendSegment(out, after[j], Segment::Kind::same);
            ++i;
            ++j;
        } else if (removed.isEmpty() && added.isEmpty()) {
            // One side is used up: what is left of the other.
            while (i < before.size())
                appendSegment(out, before[i++], Segment::Kind::removed);
            while (j < after.size())
                appendSegment(out, after[j++], Segment::Kind::added);
        }
    }
    return out;
}

namespace {

// Blends by hand because QColor::name() writes no alpha. A channel of 0 at opacity 0.15 over a
// ground of 1 gives 0.85.
QColor mixed(const QColor &over, double opacity, const QColor &ground)
{
    return QColor::fromRgbF(float(over.redF() * opacity + ground.redF() * (1 - opacity)),
                            float(over.greenF() * opacity + ground.greenF() * (1 - opacity)),
                            float(over.blueF() * opacity + ground.blueF() * (1 - opacity)));
}

} // namespace

QString richText(const QList<Segment> &segments, const QPalette &palette, const QColor &ground)
{
    const QColor red = PanelStyle::red(palette);
    const QColor green = PanelStyle::green(palette);
    QString html;
    for (const Segment &segment : segments) {
        // Escaping has to come before the line breaks go in, or the br tags would be escaped too
        // and show as text.
        QString text = segment.text.toHtmlEscaped();
        text.replace(u'\n', QStringLiteral("<br/>"));
        switch (segment.kind) {
        case Segment::Kind::same:
            html += text;
            break;
        case Segment::Kind::added:
            // The three-argument arg() fills all places in one pass, so a "%1" within the passage
            // itself is left alone.
            html += QStringLiteral("<span style=\"color:%1; background-color:%2\">%3</span>")
                        .arg(green.name(), mixed(green, 0.15, ground).name(), text);
            break;
        case Segment::Kind::removed:
            html += QStringLiteral("<span style=\"color:%1; background-color:%2; text-decoration:line-through\">%3</span>")
                        .arg(red.name(), mixed(red, 0.12, ground).name(), text);
            break;
        }
    }
    return html;
}

} // namespace velto::ChangeDiff
