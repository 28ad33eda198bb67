#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QList>
#include <QString>
#include <optional>

// A review import writes thousands of comments into one long document. Read
// again whole after each, its markup costs the length of the document each
// time; read again only around the edit, the cost is the edit's. These are
// the pieces that make that safe: a stretch of the text that reads the same
// on its own as within the text, and the markup lists moved from the text
// before an edit to the text after it.
namespace velto::MarkupWindow {

// Where a markup opener ("{++", "{--", "{~~", "{==", "{>>") stands in text[from,
// to) without starting one of `spans` (the text's spans, CriticMarkup::spans):
// an opener left unclosed, or one inside a span's content.
QList<qint64> strayOpeners(const QString &text, const QList<CriticMarkup::Span> &spans, qint64 from, qint64 to);

// A stretch [start, end) of `text` holding `range` whose markup reads on its
// own as it reads within the text, whatever is written inside it: its ends
// lie outside every span and touch none (a comment is chained to the
// highlight it touches), on line ends where they can, no opener stands
// unclosed before it (a closing mark written inside could close it) and no
// tracked change lies inside it (comments are written through changes by
// their display offsets). None when there is no such stretch.
std::optional<TextRange> around(const QString &text, const QList<CriticMarkup::Span> &spans,
                                const QList<qint64> &strays, TextRange range);

// The spans of a text by where they start, each with the furthest end of
// those that start by it: the spans near a place are found without reading
// them all (a long reviewed text holds thousands, and an import asks about
// a place for each comment it writes).
struct SpanIndex {
    explicit SpanIndex(const QList<CriticMarkup::Span> &spans);
    QList<qsizetype> byStart; // positions in the spans
    QList<qint64> starts;
    QList<qint64> furthestEnd;
};
// The same stretch as around() gives, the spans read from their index.
std::optional<TextRange> around(const QString &text, const QList<CriticMarkup::Span> &spans, const SpanIndex &index,
                                const QList<qint64> &strays, TextRange range);

// The spans inside `window`, as the window's own text reads them.
QList<CriticMarkup::Span> spansWithin(const QList<CriticMarkup::Span> &spans, TextRange window,
                                      const QString &windowText);
QList<CriticMarkup::Span> spansWithin(const QList<CriticMarkup::Span> &spans, const SpanIndex &index, TextRange window,
                                      const QString &windowText);

// The markup of `newText`, which is the old text with `window` (a stretch
// `around` gave) replaced by `windowText`, from that of the old text and of
// the window's new text (`windowSpans`: CriticMarkup::spans of `windowText`).
QList<CriticMarkup::Span> spliceSpans(const QList<CriticMarkup::Span> &oldSpans, TextRange window,
                                      const QList<CriticMarkup::Span> &windowSpans, qint64 windowLength,
                                      const QString &newText);
QList<InlineComment> spliceComments(const QList<InlineComment> &oldComments, TextRange window,
                                    const QString &windowText, const QString &newText,
                                    InlineComments::ContentMemo *contents = nullptr);
QList<qint64> spliceStrays(const QList<qint64> &oldStrays, TextRange window, const QString &windowText,
                           const QList<CriticMarkup::Span> &windowSpans);

} // namespace velto::MarkupWindow
