#pragma once

#include <QString>
#include <QStringView>

// Where an assistant's text meets the writer's: a rewrite takes a
// passage's place, a reply goes in at the caret. The words must read on
// from the text around them as they did, never glued to it.
namespace velto::ReplyPlacement {

// A rewrite of `passage` as it takes the passage's place: the line breaks
// and blanks at the passage's edges that the rewrite does not carry
// (a paragraph selected with its line break, a word with its space) are
// kept, so the rewrite never joins the paragraph to the next.
QString keepingEdges(QStringView passage, const QString &rewrite);

// A reply as it goes in between `before` and `after` (the text on either
// side of the caret): with a blank where it would otherwise touch a word
// or the end of a sentence ("would be." and "The gulls rose" stay two
// sentences), none at a paragraph's start or before punctuation.
QString separated(QStringView before, const QString &reply, QStringView after);

} // namespace velto::ReplyPlacement
