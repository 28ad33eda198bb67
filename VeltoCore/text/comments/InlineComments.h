#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

// One review comment found in a document: a comment span "{>>…<<}",
// optionally anchored to the highlight "{==…==}" directly before it. All
// ranges are UTF-16 offsets of the document text; an absent range means
// "no highlight".
struct InlineComment {
    struct Reply {
        QString author;
        QString createdText;
        QString text;

        std::optional<QDateTime> createdDate() const;
        friend bool operator==(const Reply &, const Reply &) = default;
    };

    TextRange commentRange;
    TextRange quoteRange;   // the whole highlight, or absent
    TextRange passageRange; // the highlight's inner text, or absent
    QString source;         // the text the ranges point into (shared, not copied)
    QString author;
    QString createdText;
    bool resolved = false;
    QString body;
    QList<Reply> replies;
    qint64 depth = 0;

    std::optional<QDateTime> createdDate() const;
    // The highlight's inner text exactly as written, or "" without a highlight.
    // Sliced on demand: comments on nested highlights would otherwise copy
    // their passages once per level.
    QStringView quoteView() const;
    QString quote() const { return quoteView().toString(); }
    // The quote with every change inside it accepted.
    QString acceptedQuote() const;
    // The highlight and the comment together, or the comment alone.
    TextRange unitRange() const;
    bool hasNoQuote() const { return quoteRange.isAbsent(); }
    bool hasAuthor() const { return !author.isEmpty(); }
    // "{>>" + the written content + "<<}".
    QString markup() const;

    friend bool operator==(const InlineComment &a, const InlineComment &b)
    {
        return a.commentRange == b.commentRange && a.quoteRange == b.quoteRange && a.passageRange == b.passageRange
            && a.quoteView() == b.quoteView() && a.author == b.author && a.createdText == b.createdText
            && a.resolved == b.resolved && a.body == b.body && a.replies == b.replies && a.depth == b.depth;
    }
};

// Threaded comments kept inside the review markup of the text itself: listing
// them, and the text edits that add, resolve, edit, answer and delete them.
// Every function reparses the text it is given and never fails; an operation
// that cannot apply gives nothing.
namespace InlineComments {

inline const QString replySeparator = QStringLiteral("\u21A9");
inline const QString resolvedMarker = QStringLiteral("[resolved]");

// A range of the current text and what replaces it. A list of edits is
// applied in order, each against the text the edits before it left; every
// producer here lists its edits from the end of the text towards its start.
struct TextEdit {
    TextRange range;
    QString replacement;
    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

// The inside of one comment span.
struct Content {
    QString author;
    QString createdText;
    bool resolved = false;
    QString body;
    QList<InlineComment::Reply> replies;
    friend bool operator==(const Content &, const Content &) = default;
};

QList<InlineComment> parse(const QString &text);
// The same, each comment's inside read once for all the texts parsed with
// the same memo (a long run of edits to one text reads its comments again
// and again).
using ContentMemo = QHash<QString, Content>;
QList<InlineComment> parse(const QString &text, ContentMemo *contents);
// Reads the inside of a comment span. A reply separator that a writer
// escaped inside a body or a reply (see content()) reads back as itself.
Content parseContent(const QString &content);
// Writes the inside of a comment span. Bodies and reply texts cannot end the
// span ("<<}" is broken) nor pass for a reply or a head: a reply separator
// followed by a space is written with an invisible word joiner after it, and
// a body that would read as a head gets an empty head ": " before it. Reply
// authors are cleaned (cleanAuthor).
QString content(const QString &author, const QString &createdText, bool resolved, const QString &body,
                const QList<InlineComment::Reply> &replies);
QString commentMarkup(const QString &author, const QDateTime &date, const QString &body, bool resolved);

// Adds a comment on `range` of `text`: after the last comment of a highlight
// that already covers it, else on a new highlight (or bare for an empty range).
QList<TextEdit> insertion(TextRange range, const QString &text, const QString &author, const QDateTime &date,
                          const QString &body);
QList<TextEdit> insertion(TextRange range, const QString &author, const QDateTime &date, const QString &body);

TextEdit setResolved(const InlineComment &comment, bool resolved);
TextEdit setBody(const InlineComment &comment, const QString &body);
TextEdit addReply(const InlineComment &comment, const QString &author, const QDateTime &date, const QString &text);
// Removes the comment, and its highlight marks when no other comment shares them.
QList<TextEdit> removal(const InlineComment &comment, const QString &text);
QString apply(const QList<TextEdit> &edits, const QString &text);

// Inserts a comment on a passage without breaking the markup around it: the
// new text and where the new comment's "{>>" lies in it. Nothing when the
// range is outside the text, cuts through markup that cannot be widened, or
// when the new marks would change the accepted or original view (an unclosed
// "{>>" before the passage would end at the new comment's "<<}").
std::optional<std::pair<QString, qint64>> addToDocument(const QString &text, TextRange range, const QString &author,
                                                        const QDateTime &date, const QString &body);
// The same for a caller that places many comments: `spans` are the text's
// (CriticMarkup::spans), and the new text's are left in `newSpans`.
std::optional<std::pair<QString, qint64>> addToDocument(const QString &text, const QList<CriticMarkup::Span> &spans,
                                                        TextRange range, const QString &author, const QDateTime &date,
                                                        const QString &body, QList<CriticMarkup::Span> &newSpans);

std::optional<TextRange> widenedPassageRange(TextRange range, const QString &text);
TextRange unitRange(const CriticMarkup::Span &span, const QList<CriticMarkup::Span> &spans);
std::optional<CriticMarkup::Span> highlightOfComment(const CriticMarkup::Span &comment,
                                                     const QList<CriticMarkup::Span> &spans);
std::optional<qint64> chainedCommentLocation(TextRange range, const QString &text);

bool isValidPassageRange(TextRange range, const QString &text);
bool isValidPassage(const QString &text);

// "yyyy-MM-dd HH:mm" in the POSIX locale and the current time zone.
QString formatDate(const QDateTime &date);
std::optional<QDateTime> parseDate(const QString &text);
// A name as a comment head or reply writes it: trimmed, line breaks and reply
// separators as spaces, leading "@" removed, "<<}" broken, a date in
// parentheses broken by a word joiner (so that the name reads back whole);
// "Anonymous" when empty.
QString cleanAuthor(const QString &name);

// ---- Hidden comment markup in the editor --------------------------------------
// The editor hides whole comment spans and the "{==" / "==}" of highlights
// (CriticMarkup::protectedRanges). These keep the caret and selections out of
// them, step the deletion keys over them and clean up after deletions.

struct Selection {
    qint64 location = 0;
    qint64 length = 0;
    friend bool operator==(const Selection &, const Selection &) = default;
};

Selection snappedSelection(qint64 location, qint64 length, qint64 previousCaret, const QList<TextRange> &hidden);
qint64 moveOutOfHidden(qint64 position, bool forward, const QList<TextRange> &hidden);
std::optional<qint64> caretSteppingOverUnits(qint64 position, bool backward, const QList<TextRange> &hidden);
// Hidden ranges a deletion of `range` must leave in place.
QList<TextRange> protectedRangesToKeep(TextRange range, const QString &text);
// The parts of [start, start + length) outside the ranges, last first.
QList<TextRange> deletablePieces(qint64 start, qint64 length, const QList<TextRange> &ranges);
// Stray marks and emptied highlights to remove after a deletion, merged, last first.
QList<TextRange> staleRangesAfterDeletion(const QString &text, TextRange range);
// Whether the comment whose marks span `range` of `text` holds another
// construct's marks in its remark: its own closing mark was cut short, and
// it reads on to a later comment's, over the words between. No comment to
// take out with an emptied highlight: those words are no remark of it.
bool remarkRunsOverMarks(QStringView text, TextRange range);
// Where that comment's own remark ends when the deletion at `at` cut its
// closing mark short: right after what is left of the mark there. None
// where the comment does not run over later marks, or `at` lies past them.
std::optional<qint64> endOfCutRemark(QStringView text, TextRange range, qint64 at);

} // namespace InlineComments

} // namespace velto
