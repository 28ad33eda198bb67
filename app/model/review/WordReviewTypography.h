#pragma once

#include "app/model/review/WordReview.h"

#include <QString>
#include <QStringList>

// The converter's smart typography meets the project's plain typing: a
// manuscript written with straight quotes, "..." and "--" goes out to Word
// as curly quotes, an ellipsis and dashes, and the review comes back with
// them. Where the project never uses a typographic form but does use its
// plain one, the review's quotes, anchors and inserted text are written
// back in the plain form, so the passages are found and the suggestions
// keep the manuscript's own typing.
namespace velto::WordReviewTypography {

struct Folds {
    bool apostrophes = false; // ‘ ’ to '
    bool quotes = false;      // “ ” to "
    bool ellipsis = false;    // … to ...
    bool emDash = false;      // — to ---
    bool enDash = false;      // – to --
    bool any() const { return apostrophes || quotes || ellipsis || emDash || enDash; }
};

Folds projectFolds(const QStringList &projectTexts);
QString folded(const QString &text, const Folds &folds);
// The comments' quotes and anchors and the changes' quotes, anchors, text
// after and replacements; bodies and replies are the reviewer's own words
// and stay.
void matchProject(WordReview::Result &review, const Folds &folds);

// Whether the reviewed document's text is this project's: some of a sample
// of its paragraphs is found, white space, emphasis marks and typography
// aside, in the project's documents. True when the document has too little
// text to tell.
bool sharesText(const QString &baseText, const QStringList &projectTexts);

} // namespace velto::WordReviewTypography
