#pragma once

#include "VeltoCore/foundation/StandInMarks.h"

#include <QList>
#include <QStringView>

namespace velto {

// `changes` (a shortest diff of `base` and `text`, in order, none touching
// another) read again where they scatter through a stretch one side took
// out: a shortest diff pairs single letters of a long removed passage with
// letters of the few the other side holds there (a blank typed before a
// word, the word itself, what is left of a sentence cut short), so the
// text put in reads as the base's and the base's as put in. Where several
// changes lie a letter or two apart and together take out a passage, the
// stretch is read by its longest runs both sides hold whole instead, if
// that needs fewer changes: what was put in, taken out and kept is then
// the text as it was written. With `singleKeys`, a single character, not a
// blank, that is all one side holds there and that the other holds once is
// such a run too (a key left of a passage taken out around it): a caret
// after it stays after it.
enum class SingleKeys { anchorNothing, anchor };
QList<ChangedUnits> changesReadAsRuns(QStringView base, QStringView text, QList<ChangedUnits> changes,
                                      SingleKeys singleKeys = SingleKeys::anchorNothing);

// `changes` (in order, none touching another) with two removals, or two
// insertions, that a stretch of letters both sides hold splits made one
// where the later ends with that stretch (or the earlier starts with it):
// a shortest diff may read one passage taken out as two pieces around
// letters of the words after it ("with two" taken out before "the" read as
// " wi" and " twoth"), and another diff of the same removal reads it
// whole. Read so, the letters both took out are the same ones, and no
// letter of the base no one took out counts as removed. A blank kept
// between two pieces stays where the diff found it: which blank is kept
// tells where another hand's blank typed beside it goes.
QList<ChangedUnits> changesJoinedAcrossShiftedRuns(QStringView base, QStringView text, QList<ChangedUnits> changes);

} // namespace velto
