#pragma once

#include "VeltoCore/foundation/StandInMarks.h"

#include <QList>
#include <QString>
#include <QStringView>

// When a change of a text is made as edits of the shared text, the marks
// of its review constructs ("{==", "==}", "~>", "<<}", ...) are each one
// unit: a character kept from one of them never serves as part of another.
// Kept so (the closing brace of a highlight as that of a remark a join put
// after it), the character holds on to what another writer typed beside it
// meanwhile, inside the first construct's words, and takes it into the
// other construct's remark.
namespace velto::ReviewMarksKeptWhole {

// The stretch [from, to) of a text replaced by `inserted`.
struct Replacement {
    qsizetype from = 0;
    qsizetype to = 0;
    QString inserted;
};

// The replacement widened until neither of its ends cuts a review mark of
// `text` or of the text it makes; what it takes in of `text` on either side
// it puts in again.
Replacement widened(QStringView text, Replacement replacement);

// The stretches where `text` differs from `base` (in order, none touching
// another) with every review mark of either that is not kept whole as the
// same mark of the other read as changed.
QList<ChangedUnits> keepingMarksWhole(QStringView base, QStringView text, const QList<ChangedUnits> &changes);

} // namespace velto::ReviewMarksKeptWhole
