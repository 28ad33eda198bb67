#pragma once

#include "app/model/review/WordMarkup.h"

#include "VeltoCore/foundation/Result.h"

#include <QList>
#include <QString>

// Review comments added to a finished Word document: "word/comments.xml"
// for the entries (their numbers are those of the comment-range markers the
// converter copied into the body), with its content type and relationship
// registered when missing. The archive is read and written whole.
namespace velto::DocxComments {

// Nothing for an empty list. A package without a content-types or
// relationships part keeps it missing; reading and writing failures are
// returned before anything changes.
Status addComments(const QList<WordMarkup::CommentEntry> &entries, const QString &docxPath);

// The Word file the converter wrote, finished: its revisions made whole
// (DocxRevisions.h) and the entries' comments added. The file is written
// only when that changes it.
Status finishWordFile(const QList<WordMarkup::CommentEntry> &entries, const QString &docxPath);

// The comments part for the entries.
QByteArray commentsXml(const QList<WordMarkup::CommentEntry> &entries);

// The first characters of the author's first two words (split at spaces),
// "?" when there are none.
QString initials(const QString &author);

} // namespace velto::DocxComments
