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
// the text as it was written.
QList<ChangedUnits> changesReadAsRuns(QStringView base, QStringView text, QList<ChangedUnits> changes);

} // namespace velto
