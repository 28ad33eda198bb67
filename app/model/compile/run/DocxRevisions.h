#pragma once

#include <QString>

// The revisions of a Word document as the converter wrote them, made whole:
// each paragraph mark a change inserted or deleted (a self-closing w:ins
// or w:del among the paragraph's runs, WordChangeSpans.h) moved into the
// paragraph's run properties where Word keeps it, and every revision
// numbered apart from the others and from the comments and bookmarks (the
// converter numbers its insertions and deletions each from 1).
namespace velto::DocxRevisions {

// The document part finished; the same text when there is nothing to do.
QString finishedDocument(const QString &documentXml);

} // namespace velto::DocxRevisions
