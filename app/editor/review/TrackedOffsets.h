#pragma once

#include "VeltoCore/text/review/TrackedText.h"

#include <QList>

// Offsets of the document text (tracked changes written as review markup)
// carried to the editor's buffer (the same changes held as marks), from
// where each change went in the last publication of the buffer: a lookup
// costs the number of changes, never the text.
namespace velto::TrackedOffsets {

// The buffer offset of a document offset, given the changes of the
// document text (sorted, as a publication lists them) and its length: a
// place inside a change's markup goes to the start of the change's text.
qsizetype bufferOffset(const QList<TrackedText::SpanMap> &changes, qsizetype markedUpLength,
                       qsizetype markedUpOffset);

} // namespace velto::TrackedOffsets
