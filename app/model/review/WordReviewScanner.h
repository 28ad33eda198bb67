#pragma once

#include "app/model/review/WordReview.h"

#include <QString>

// Reading the Markdown that pandoc makes of a reviewed Word document with
// "--track-changes=all": comments are a "comment-start" span holding the
// comment's text where its passage begins and a "comment-end" span where it
// ends, insertions and deletions are spans of those classes. One pass
// rebuilds the base text (the document before the reviewer's changes:
// deletions in, insertions and comment texts out, pandoc's escapes removed)
// and records each comment and change with the base text it quotes and the
// text before it. A paragraph mark the reviewer inserted or deleted
// ("[]{.paragraph-insertion}" at the end of its paragraph) makes the
// paragraph break after it part of the change; insertions of one author
// with nothing between them (the converter splits a change at every change
// of formatting) are one change; a change with no text (the anchor of a
// comment written while tracking) is none.
namespace velto::WordReview {

// The review, and the base text it was read against.
struct Scan {
    Result result;
    QString baseText;
};

// `blankMark` stands for the blanks at the edges of the changes
// (WordChangeEdges.h); none when the package had none.
Scan scanMarkdownWithBase(const QString &markdown, const Threads &threads, QChar blankMark = QChar());
Result scanMarkdown(const QString &markdown, const Threads &threads, QChar blankMark = QChar());

// Pandoc's backslash escapes removed: before a line break, a punctuation
// mark or a symbol the backslash goes; before anything else it stays.
QString unescapeMarkdown(const QString &text);
// "[text]{.underline}" for "underline", then "==text==" for "mark".
QString wrapFormats(const QString &text, bool underline, bool mark);

} // namespace velto::WordReview
