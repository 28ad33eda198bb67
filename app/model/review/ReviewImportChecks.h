#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordReview.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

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
