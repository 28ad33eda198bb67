#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/history/CharacterDiff.h"

#include <QList>
#include <QStringView>

namespace velto::CharacterDiff {

// The hunks that turn `from` into `to` as an editor reads them, keeping
// `kept` (ranges of `from`: a caret is an empty one, a selection) on the
// characters they are on. Among repeats two texts alone cannot tell which
// copy a change took out or put in, or what moved past what. Of the
// readings:
// - text taken out or put in is placed along the repeats around it where
//   it puts no caret, nor an end of a selection, inside what goes, takes
//   out no selection whole and puts nothing inside one; then where it
//   edits no kept range's lines (so a caret stays in a copy of its line,
//   at the same place in it); then as whole lines where it is lines (a
//   paragraph, a blank line, a table row), else as whole words; then
//   nearest where the diff found it, the later of two as near;
// - where most of a kept range's lines are still taken out and the new
//   text holds them near by (a copy moved past another paragraph, or that
//   one past it), the change around is read with them held where the new
//   text has them, if that is as small with the kept lines weighing three
//   times: of two paragraphs that swapped places, the one the caret is in
//   stays, unless the other is more than twice as long. A caret on a
//   blank line holds with the line before it.
// With nothing kept, a change among repeats is read in whole lines where it
// is lines, else as late as the texts let it be; it changes as many units
// as hunks() does. The time stays near that of hunks(): a piece slides at
// most a few thousand units, and a moved copy is looked for among a few
// hunks around it and a bounded stretch.
QList<Hunk> hunksKeeping(QStringView from, QStringView to, const QList<TextRange> &kept);

} // namespace velto::CharacterDiff
