#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// The difference between an old and a new version of a text, as review
// markup (CriticMarkup insertions, deletions and substitutions that give
// the new text when accepted and the old one when rejected) or as runs of
// text that are the same, added or removed.
//
// Paragraphs are aligned first; a changed paragraph is compared token by
// token (word level) or sentence by sentence (sentence level: a sentence
// with one or two token changes shows them, one changed more is replaced
// whole, and white space changed inside a sentence is not shown). Every
// alignment is a longest common subsequence found in memory that grows
// with the texts, not with their product (LcsWalk), so two long texts
// without a blank line compare without building a table of every pair;
// lists of tokens far longer than a paragraph are first cut at anchors,
// runs found once on each side (AnchoredWalk), so that the time grows
// close to linearly too.
// Pure functions; any thread.
namespace velto::AISentenceDiff {

enum class SegmentKind { same, added, removed };

struct Segment {
    QUuid id; // fresh for every segment, for list views
    QString text;
    SegmentKind kind = SegmentKind::same;
};

// One change of an old paragraph, in UTF-16 units of that paragraph.
struct Edit {
    qint64 offset = 0;
    qint64 length = 0;
    QString replacement;
    friend bool operator==(const Edit &, const Edit &) = default;
};

// The review markup of the change (no author tags).
QString diff(const QString &oldText, const QString &newText, bool wordLevel);
// The runs of a token comparison, in text order; neighbours never share a
// kind, and within one change the removed run comes first.
QList<Segment> alignTokens(const QString &oldText, const QString &newText);

// The steps, for tests.
// Paragraphs with the blank lines after each; joined they give the text.
QStringList paragraphs(const QString &text);
// Words (letters, marks and digits), single kana and CJK ideographs, and
// the runs between them (spaces, punctuation, characters beyond the Basic
// Multilingual Plane); joined they give the text.
QStringList tokens(const QString &text);
QList<Edit> sentenceEdits(const QString &oldParagraph, const QString &newParagraph);
QList<Edit> wordEdits(const QString &oldSentence, qint64 offset, const QString &newSentence);
QString wordMarkup(const QString &oldParagraph, const QString &newParagraph);
QString sentenceMarkup(const QString &oldParagraph, const QString &newParagraph);

} // namespace velto::AISentenceDiff
