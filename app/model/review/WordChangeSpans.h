#pragma once

#include <QDateTime>
#include <QString>

// A tracked change written for the converter as the spans it turns into
// Word revisions ("[text]{.insertion author=… date=…}"), so the inserted
// and deleted runs carry their own bold and italic and the emphasis around
// them as Word formatting, never as asterisks. The converter trims the
// blanks at a span's edges: they go in as character references it keeps.
// A change over several paragraphs is a span per paragraph, and each
// paragraph mark it inserts or deletes a self-closing w:ins or w:del raw
// inline at the end of its paragraph, which DocxRevisions.h moves into the
// paragraph's properties once the converter has written the document.
namespace velto::WordChangeSpans {

// The deletion of `deleted` followed by the insertion of `inserted` (either
// may be empty), by `author` ("Velto" when empty) at `date`;
// `atParagraphStart` when the change begins a paragraph of the document.
QString change(const QString &deleted, const QString &inserted, const QString &author, const QDateTime &date,
               bool atParagraphStart = false);

} // namespace velto::WordChangeSpans
