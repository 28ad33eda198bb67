#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/bibliography/Citations.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QList>
#include <QString>
#include <optional>

// Finds the Markdown markup the editor conceals while the writer is not
// working on it (emphasis, strikethrough, highlight and code delimiters, the
// brackets and braces of bracketed spans, the backslash of an escaped dollar,
// heading markers), the citations it draws as author–year labels, hard-break
// backslashes and code ranges. Pure: text and selection in, ranges out.
namespace velto::MarkupScanner {

// When concealed markup shows again. Stored in the settings by raw value.
enum class Reveal { paragraph, span, never };

QString rawValue(Reveal reveal);
// Exact match of "paragraph", "span" or "never".
std::optional<Reveal> revealFromRawValue(const QString &rawValue);

struct InlinePattern {
    QString pattern;
    int openingLength = 0;
    int closingLength = 0;
};
// Strong, emphasis with stars, emphasis with underscores, strikethrough,
// highlight and inline code, in this order.
const QList<InlinePattern> &inlinePatterns();

struct CitationDisplay {
    TextRange range;
    QString text;
    friend bool operator==(const CitationDisplay &, const CitationDisplay &) = default;
};

// The ranges to hide, sorted by location.
QList<TextRange> delimiters(const QString &text, qint64 selectionLocation, qint64 selectionLength, Reveal reveal);
// The citations to draw as labels over their source text, sorted by location.
QList<CitationDisplay> citations(const QString &text, qint64 selectionLocation, qint64 selectionLength,
                                 const Citations::LabelMap &labels, Reveal reveal);
// Heading markers outside code and front matter.
QList<TextRange> headingMarkers(const QString &text);
// Fenced code blocks and code spans, sorted by location.
QList<TextRange> codeRanges(const QString &text);
// The pieces of codeRanges and citations: every match of the fenced-block,
// code-span and citation-cluster patterns, leftmost first, in linear time.
QList<TextRange> fencedCodeBlocks(const QString &text);
QList<TextRange> codeSpans(const QString &text);
QList<TextRange> citationClusters(const QString &text);
// The last backslash of every odd run of backslashes before a line end,
// searched only inside the window.
QList<TextRange> hardBreakMarkers(const QString &text, qint64 windowLocation, qint64 windowLength);
// The whole paragraphs (terminators included) around the clamped range.
TextRange editedParagraph(const QString &text, qint64 location, qint64 length);

// Whether a selection stands in, next to, or across the markup range.
bool touches(qint64 selectionLocation, qint64 selectionLength, qint64 rangeLocation, qint64 rangeLength);
// At least one character in common; false when `other` is absent.
bool intersects(TextRange range, TextRange other);
bool inCode(TextRange range, const QList<TextRange> &codeRanges);
// True when the match overlaps review markup without lying wholly inside the
// text of one construct.
bool straddlesCriticMarkup(TextRange range, const QList<CriticMarkup::Span> &spans,
                           const QList<TextRange> &contentRanges);

// The review markup of one text, indexed so that the constructs a match
// overlaps are found without scanning them all.
class ReviewGuard {
public:
    explicit ReviewGuard(const QString &text);
    bool isEmpty() const { return m_spans.isEmpty(); }
    // Whether the range overlaps review markup without lying wholly inside
    // the old or new text of every construct it touches.
    bool straddles(const TextRange &range) const;

private:
    QList<CriticMarkup::Span> m_spans;
    QList<qint64> m_prefixMaxEnd;
};

} // namespace velto::MarkupScanner
