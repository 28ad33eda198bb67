#pragma once

#include "app/model/review/Suggestions.h"
#include "app/review/ChangeDiff.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// The read-only review of a document's suggested edits kept beside its
// text: the text with each open suggestion drawn as the difference of its
// passage and its proposal ("All Markup"), the text as it would read with
// every suggestion accepted ("No Markup"), or as it reads now ("Original").
// A suggestion is found by the first place of its passage in the text.
namespace ReviewDiffText {

enum class Mode { allMarkup, final, original };
QList<Mode> allModes();
QString title(Mode mode); // also its raw value
std::optional<Mode> modeFromRaw(const QString &raw);

// The document's open suggestions (not deleted, state open), by location.
QList<Suggestion> openSuggestions(const QList<Suggestion> &all, const QUuid &documentID);

// All Markup: the plain text as `same` segments around each suggestion's
// difference; where two overlap, the one that starts first.
QList<ChangeDiff::Segment> markedUp(const QString &text, const QList<Suggestion> &open);
// No Markup: every suggestion applied; where two overlap, the one that
// starts last.
QString accepted(const QString &text, const QList<Suggestion> &open);

// The text size of the review (points): the editor's size and zoom.
double reviewPointSize(const Preferences &prefs);
// The text size of the new suggestion sheet: 3 points smaller, at least 11.
double sheetPointSize(const Preferences &prefs);

} // namespace ReviewDiffText
} // namespace velto
