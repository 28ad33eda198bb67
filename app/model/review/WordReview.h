#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto::WordReview {

// What a reviewer wrote, as the review imports hand it over: a comment on a
// quoted passage (or placed after `anchor`, the text before it), with its
// replies, and a tracked change that removes `quote` and inserts
// `replacement` after `anchor`.
struct Reply {
    QString author;
    std::optional<QDateTime> date;
    QString text;
    friend bool operator==(const Reply &, const Reply &) = default;
};

struct Comment {
    QString author;
    std::optional<QDateTime> date;
    QString quote;
    QString body;
    QList<Reply> replies;
    QString anchor;
    friend bool operator==(const Comment &, const Comment &) = default;
};

struct Change {
    QString author;
    std::optional<QDateTime> date;
    QString quote;
    QString replacement;
    QString anchor;
    QString after;
    friend bool operator==(const Change &, const Change &) = default;
};

// A reviewed document's comments and changes, in document order.
struct Result {
    QList<Comment> comments;
    QList<Change> changes;
};

// Who answered whom, read from the comment parts of a Word package: the
// replies of each thread under its root comment's id (oldest first), the ids
// of every comment that answers another, and the comments' dates; and the
// threads none of whose comments is on a passage of the document, which
// the converter never shows (their quote and anchor empty).
struct Threads {
    QHash<QString, QList<Reply>> replies;
    QSet<QString> replyIDs;
    QHash<QString, QDateTime> dates;
    QList<Comment> unplaced;
};

} // namespace velto::WordReview
