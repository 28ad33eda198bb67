#pragma once

#include "app/model/review/WordReview.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

// Who answered whom in a reviewed Word document, from its comment parts:
// "word/comments.xml" (the comments, each with the paragraph id of its last
// paragraph), "word/commentsExtended.xml" (paraIdParent links from a reply to
// the comment it answers), and "word/commentsIds.xml" with
// "word/commentsExtensible.xml" (the durable ids and the UTC dates).
namespace velto::WordReview {

// A missing or unreadable part counts as absent; nothing here fails. A
// reply's thread root is found by following parent links from the comment
// it answers; links that loop are broken at a comment of the loop that is
// on a passage. `anchored` names the comments that are (their range or
// reference is in "word/document.xml"): a thread whose root is on none is
// rooted at the earliest of its comments that is, and one none of whose
// comments is goes to `unplaced`, never lost. Without it every comment
// counts as on a passage.
Threads readComments(const std::optional<QString> &comments, const std::optional<QString> &extended,
                     const std::optional<QString> &ids, const std::optional<QString> &extensible,
                     const std::optional<QSet<QString>> &anchored = std::nullopt);

// The ids of the comments whose range or reference the document part holds.
QSet<QString> anchoredComments(const QString &documentXml);

// The comment's own text and the reply lines this program's Word export
// writes into a comment ("— Author (yyyy-MM-dd HH:mm): text"); later
// non-blank lines continue the last reply.
std::pair<QString, QList<Reply>> splitReplies(const QString &body);

} // namespace velto::WordReview
