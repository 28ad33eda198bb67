#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// A document's review markup as Word revisions for the converter: every
// addition, deletion and substitution becomes a raw OpenXML inline with
// w:del and w:ins, attributed to the author named by the tag right after
// the change (else the writer), a substitution of the same words in
// another look as a formatting change of the text; comments vanish and
// highlights are unwrapped. Revision numbers start at a value derived from the document's
// identifier and grow by two per change.
namespace velto::WordTrackedChanges {

int firstRevisionNumber(const QUuid &documentID);
QString exportTextWithSuggestions(const QString &text, const QUuid &documentID, const QString &defaultAuthor,
                                  const QDateTime &date);

} // namespace velto::WordTrackedChanges
