#pragma once

#include <QDateTime>
#include <QList>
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
};

struct Comment {
    QString author;
    std::optional<QDateTime> date;
    QString quote;
    QString body;
    QList<Reply> replies;
    QString anchor;
};

struct Change {
    QString author;
    std::optional<QDateTime> date;
    QString quote;
    QString replacement;
    QString anchor;
    QString after;
};

} // namespace velto::WordReview
