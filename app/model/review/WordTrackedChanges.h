#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// A document's review markup as Word revisions for the converter: every
// addition, deletion and substitution becomes the converter's insertion and
// deletion spans (WordChangeSpans.h), attributed to the author named by the
// tag right after the change (else the writer), a substitution of the same
// words in another look a formatting change of the text (a raw OpenXML
// inline, numbered from a value derived from the document's identifier);
// comments vanish and highlights are unwrapped.
namespace velto::WordTrackedChanges {

int firstRevisionNumber(const QUuid &documentID);
QString exportTextWithSuggestions(const QString &text, const QUuid &documentID, const QString &defaultAuthor,
                                  const QDateTime &date);

} // namespace velto::WordTrackedChanges
