#pragma once

#include "app/model/review/WordReview.h"

#include <QList>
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
// it answers, at most 16 moves, so a loop of links ends too.
Threads readComments(const std::optional<QString> &comments, const std::optional<QString> &extended,
                     const std::optional<QString> &ids, const std::optional<QString> &extensible);

// The comment's own text and the reply lines this program's Word export
// writes into a comment ("— Author (yyyy-MM-dd HH:mm): text"); later
// non-blank lines continue the last reply.
std::pair<QString, QList<Reply>> splitReplies(const QString &body);

} // namespace velto::WordReview
