#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordReview.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

// The questions a review import asks before it writes anything, so that
// importing a review twice adds nothing twice and nothing lands inside
// existing review markup. Pure functions; offsets count UTF-16 units.
namespace velto::ReviewImportChecks {

// The offset moved out of any change, comment or highlight mark: past a
// change or comment it is inside, past a comment that starts there, past a
// highlight's closing mark when it sits at the end of the highlighted text.
qint64 safeInsertionIndex(qint64 offset, const QString &text);
// The same with the text's spans (CriticMarkup::spans) read already.
qint64 safeInsertionIndex(qint64 offset, const QList<CriticMarkup::Span> &spans);
// safeInsertionIndex over one text's spans asked again and again: the
// spans that can move an offset are found by a search, not by going through
// all of them for each offset, and the answers are the same.
class InsertionPoints {
public:
    explicit InsertionPoints(const QList<CriticMarkup::Span> &spans);
    qint64 safeInsertionIndex(qint64 offset) const;

private:
    struct Stop {
        qint64 start = 0;
        qint64 end = 0;
        // Where a highlight's text ends; -1 for other kinds.
        qint64 highlightEnd = -1;
        bool startsComment = false;
        // Up to where an offset may be moved by it.
        qint64 reach() const { return highlightEnd >= 0 ? std::max(end, start + 3) : end; }
    };
    // The first stop in [from, to) whose reach is past `offset`; `to` when
    // there is none.
    qsizetype firstReachingPast(qsizetype from, qsizetype to, qint64 offset) const;
    qsizetype reachingPast(qsizetype node, qsizetype low, qsizetype high, qsizetype from, qsizetype to,
                           qint64 offset) const;

    std::vector<Stop> m_stops; // in the spans' order, which is by start
    std::vector<qint64> m_starts;
    std::vector<qint64> m_furthest; // the furthest reach under each node of a tree over the stops
    qsizetype m_leaves = 0;
    // Spans that do not come by start are asked one by one.
    std::optional<QList<CriticMarkup::Span>> m_unordered;
};

// The comment already in the text that the imported one duplicates.
std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text);
// The same with the text's inline comments (InlineComments::parse) read already.
std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text, const QList<InlineComment> &comments);
// The dates of comment heads already read (milliseconds since the epoch), by
// the text written there: a run of checks over the same comments reads each
// date once.
using DateMemo = QHash<QString, std::optional<qint64>>;
std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text, const QList<InlineComment> &comments,
                                                     DateMemo *dates);
// Whether a comment already in the text sits on the passage a Word comment
// quotes, given without white space and not empty (the first test of
// existingImportedComment for such a comment).
bool quotesSamePassage(const InlineComment &existing, const QString &quoteWithoutWhitespace);
bool importedReplyMatches(const InlineComment::Reply &existing, const QString &author,
                          const QString &textWithoutWhitespace);
// Whether the text already holds the change at (or around) the range.
bool isChangeAlreadyPresent(const WordReview::Change &change, TextRange range, const QString &text);
bool isChangeAlreadyPresent(const WordReview::Change &change, TextRange range, const QString &text,
                            const QList<CriticMarkup::Span> &spans);
bool rangesConflict(TextRange a, TextRange b);

} // namespace velto::ReviewImportChecks
