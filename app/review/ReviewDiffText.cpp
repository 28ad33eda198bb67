/*
 * Turns a document's text and its suggestions into what the review displays. openSuggestions picks
 * and sorts the list; markedUp and accepted each locate its passages through matches, order the
 * hits by position and skip those that overlap one already used. Nothing is kept between calls, so
 * a result holds only for the text and list passed in.
 */
#include "app/review/ReviewDiffText.h"

#include "app/editor/rules/EditorPreferences.h"

#include <algorithm>

#include <QCoreApplication>

namespace velto::ReviewDiffText {

namespace {

// A half-open range [start, end) in the text. The pointer refers into the caller's list, which
// must stay alive and unchanged while these entries are used.
struct Found {
    qsizetype start;
    qsizetype end;
    const Suggestion *suggestion;
};

// Where each suggestion's passage first stands in the text, in suggestion
// order; those that do not match are left out.
QList<Found> matches(const QString &text, const QList<Suggestion> &open)
{
    QList<Found> found;
    for (const Suggestion &s : open) {
        // An empty passage would be found at offset 0 of every text, so it is dropped. The
        // location is not used to place the others: two suggestions with the same passage both
        // land on its first occurrence.
        if (s.location < 0 || s.quote.isEmpty())
            continue;
        const qsizetype at = text.indexOf(s.quote);
        if (at >= 0)
            found.append({at, at + s.quote.size(), &s});
    }
    return found;
}

} // namespace

QList<Mode> allModes() { return {Mode::allMarkup, Mode::final, Mode::original}; }

QString title(Mode mode)
{
    switch (mode) {
    case Mode::allMarkup:
        return QCoreApplication::translate("ReviewDiffText", "All Markup");
    case Mode::final:
        return QCoreApplication::translate("ReviewDiffText", "No Markup");
    case Mode::original:
        break;
    }
    return QCoreApplication::translate("ReviewDiffText", "Original");
}

std::optional<Mode> modeFromRaw(const QString &raw)
{
    for (const Mode mode : allModes())
        if (title(mode) == raw)
            return mode;
    return std::nullopt;
}

QList<Suggestion> openSuggestions(const QList<Suggestion> &all, const QUuid &documentID)
{
    QList<Suggestion> open;
    for (const Suggestion &s : all)
        if (!s.deleted && s.documentID == documentID && s.state == Suggestion::State::open)
            open.append(s);
    ProjectSuggestions::sortByLocation(open);
    return open;
}

QList<ChangeDiff::Segment> markedUp(const QString &text, const QList<Suggestion> &open)
{
    QList<Found> found = matches(text, open);
    // Stable, so of two suggestions starting at the same offset the earlier in the list is drawn.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.start < b.start; });
    QList<ChangeDiff::Segment> out;
    // Joins unchanged pieces into one segment, also where a difference begins or ends with text it
    // shares with its surroundings.
    const auto plain = [&out](const QString &piece) {
        if (piece.isEmpty())
            return;
        if (!out.isEmpty() && out.last().kind == ChangeDiff::Segment::Kind::same)
            out.last().text += piece;
        else
            out.append({piece, ChangeDiff::Segment::Kind::same});
    };
    qsizetype cursor = 0;
    for (const Found &f : std::as_const(found)) {
        if (f.start < cursor)
            continue; // overlaps one drawn already
        plain(text.mid(cursor, f.start - cursor));
        for (const ChangeDiff::Segment &segment : ChangeDiff::segments(f.suggestion->quote, f.suggestion->replacement)) {
            if (segment.kind == ChangeDiff::Segment::Kind::same)
                plain(segment.text);
            else
                out.append(segment);
        }
        cursor = f.end;
    }
    plain(text.mid(cursor));
    return out;
}

QString accepted(const QString &text, const QList<Suggestion> &open)
{
    QList<Found> found = matches(text, open);
    // Last to first: a replacement of another length shifts only the text after it, so the offsets
    // still to be used stay right.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.start > b.start; });
    QString result = text;
    qsizetype limit = text.size();
    for (const Found &f : std::as_const(found)) {
        // With passages at [0, 3) and [2, 5), the second is applied and sets the limit to 2; the
        // first ends at 3 and is skipped.
        if (f.end > limit)
            continue;
        result.replace(f.start, f.end - f.start, f.suggestion->replacement);
        limit = f.start;
    }
    return result;
}

double reviewPointSize(const Preferences &prefs)
{
    return EditorPreferences::editorFontSize(prefs) * EditorPreferences::editorZoomSetting(prefs);
}

// An editor size of 12 at zoom 1 gives 9, raised to 11; 16 at zoom 1.5 gives 24, so 21.
double sheetPointSize(const Preferences &prefs) { return std::max(11.0, reviewPointSize(prefs) - 3.0); }

} // namespace velto::ReviewDiffText
