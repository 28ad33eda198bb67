#pragma once

#include "VeltoCore/foundation/StandInMarks.h"

#include <QList>
#include <QStringView>
#include <optional>

namespace velto {

// Where a place of the base lies in a text changed from it, when the place
// is inside or at the end of a stretch the change took out and the change
// put that very text back at one other place. A shortest diff reads that
// text as moving, though what went is the text beside it (another hand's
// keys taken out and put back before it, by an Undo and a Redo): keys typed
// there go on after the same text. Put back with more of the change beside
// it (a key typed on after the Redo, a blank taken out next to it), it is
// part of one changed stretch, or what was written in its place is: followed
// there too where it stands in the text once, so a word of the text is never
// taken for it. `changes` are the change's stretches in order, none touching
// another; nullopt where the place is not followed anywhere.
std::optional<qsizetype> placeOfMovedText(QStringView base, QStringView text, const QList<ChangedUnits> &changes,
                                          qsizetype at);

} // namespace velto
