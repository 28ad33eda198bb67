#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Comments whose ranges pile up on one passage make the converter's time grow
// with their square (a few thousand on one sentence take it minutes). Such a
// document is converted without them: each range's start and end become a
// mark in the text (a private-use character, the id, another), and once
// converted the marks are written as the spans the converter writes for a
// comment ("[text]{.comment-start id=… author=… date=…}" and
// "[]{.comment-end id=…}"), with the comment's text read from
// "word/comments.xml" (its paragraphs as plain text).
namespace velto::WordReview {

// How many comment ranges may be open at one place before the converter is
// spared them.
inline constexpr int maximumOpenCommentRanges = 64;

struct MarkedComment {
    QString author;
    QString date;
    QString text;
};

struct CommentMarks {
    QString document;                        // "word/document.xml" with the marks
    QHash<QString, MarkedComment> comments; // by id
};

// The marked document, when more than maximumOpenCommentRanges ranges are
// open at once somewhere in it; none otherwise.
std::optional<CommentMarks> markPiledComments(const QString &documentXml, const std::optional<QString> &commentsXml);

// The converter's Markdown with the marks written as comment spans.
QString restoreCommentMarks(const QString &markdown, const QHash<QString, MarkedComment> &comments);

} // namespace velto::WordReview
