#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// Review markup written inline in a document: additions {++new++},
// deletions {--old--}, substitutions {~~old~>new~~}, highlights {==passage==}
// and comments {>>remark<<}. Every position and range counts UTF-16 code units
// of the raw text. Nothing here fails: what is not a complete construct stays
// plain text. All functions are pure and callable from any thread.
namespace velto::CriticMarkup {

enum class Kind { addition, deletion, substitution, highlight, comment };

// One construct. A span keeps ranges into the text it was parsed from, not
// copies of its sides: nested highlights would otherwise copy their content
// once per level. The text is held by implicit sharing, so a span stays valid
// after the caller's string changes or goes away. `oldText()` and `newText()`
// slice on demand ("" where a kind has no such side, with an absent range).
struct Span {
    TextRange nsRange;   // the whole construct, marks included
    Kind kind = Kind::addition;
    TextRange oldRange;  // where the old side lies in the text, or absent
    TextRange newRange;  // where the new side lies in the text, or absent
    qint64 depth = 0;    // one more for each enclosing highlight
    QString source;      // the text the ranges point into

    QStringView oldView() const { return sideView(oldRange); }
    QStringView newView() const { return sideView(newRange); }
    QString oldText() const { return oldView().toString(); }
    QString newText() const { return newView().toString(); }

    friend bool operator==(const Span &a, const Span &b)
    {
        return a.nsRange == b.nsRange && a.kind == b.kind && a.oldRange == b.oldRange && a.newRange == b.newRange
            && a.depth == b.depth && a.oldView() == b.oldView() && a.newView() == b.newView();
    }

private:
    QStringView sideView(TextRange r) const
    {
        if (r.isAbsent() || r.location < 0 || r.length <= 0 || r.end() > source.size())
            return {};
        return QStringView(source).mid(r.location, r.length);
    }
};

// A construct with the constructs found inside it; only highlights have
// children. Destroying a deeply nested tree does not recurse.
struct Node {
    Span span;
    QList<Node> children;

    Node() = default;
    Node(Span s, QList<Node> c = {}) : span(std::move(s)), children(std::move(c)) {}
    Node(const Node &) = default;
    Node(Node &&) noexcept = default;
    Node &operator=(const Node &) = default;
    Node &operator=(Node &&) noexcept = default;
    ~Node();

    friend bool operator==(const Node &a, const Node &b);
};

// A comment whose text starts with this names the author of the change
// directly before it: {++new++}{>>@reviewer<<}.
inline constexpr QLatin1StringView authorPrefix{"@"};

// --- Parsing ---------------------------------------------------------------

// True when the text contains any opening mark (closing marks alone do not count).
bool hasMarkup(const QString &text);
// The top-level constructs in text order, highlights holding their children.
QList<Node> tree(const QString &text);
// Every construct, parents before children.
QList<Span> spans(const QString &text);
// The deepest construct whose range holds the position (both ends inclusive);
// the first in flattened order among equals.
std::optional<Span> span(qint64 position, const QString &text);
// The constructs of text[start, end) at the given depth, scanned as at the top
// level (a stray "==}" is plain text). Runs in linear time without recursion.
QList<Node> parseNodes(const QString &text, qint64 start, qint64 end, qint64 depth);
// Pre-order flattening: each parent before its children.
QList<Span> flattenNodes(const QList<Node> &nodes);

bool isAttribution(const Span &span);
// An author tag may carry the date of its change after the name, as a
// comment head writes one ("{>>@Ann (2024-03-05 14:30)<<}", local time):
// the name and the date of a tag's text after the "@", and that text for a
// name and a date.
QString attributionName(QStringView tagText);
std::optional<QDateTime> attributionDate(QStringView tagText);
QString datedAuthor(const QString &author, const QDateTime &date);

// --- Writing markup ------------------------------------------------------------
//
// Markup has no escape character, so everything written into it goes through
// these few rules, which keep any text from ending its construct early (and
// so from forging changes, comments or authors):
// - a side of a change that holds the mark ending it ("++}" in an addition,
//   "--}" in a deletion, "~>" in a substitution's old side, "~~}" in its new
//   side) is written as several constructs of the same kind, cut inside the
//   mark; a substitution whose sides cannot be written as one becomes a
//   deletion followed by an addition. The accepted and original views stay
//   exactly the texts given.
// - the text of a comment, an author name included, has every "<<}" broken
//   by a space ("<< }"): a comment cannot be split.

// Markup for a suggested edit of `oldText` into `newText`: "" when both are
// empty, `oldText` unchanged when they are equal.
QString wrap(const QString &oldText, const QString &newText);
// The markup of one change (addition, deletion or substitution) followed by
// `tag` (an attribution comment, or "") after every construct written.
QString changeMarkup(Kind kind, QStringView oldText, QStringView newText, const QString &tag = QString());
// The attribution comment "{>>@author<<}", or "" for an empty name. The name
// is written as given, with "<<}" broken.
QString authorTag(const QString &author);
// A new author name: trimmed, every line break turned into a space.
QString cleanName(const QString &name);
// Comment text with every "<<}" broken by a space before its last unit.
QString commentText(QStringView text);
// The text with every occurrence of `mark` broken by a space before its last
// unit ("<<}" becomes "<< }"). Unchanged when `mark` is absent.
QString neutralized(QStringView text, QLatin1StringView mark);

// --- Views -----------------------------------------------------------------

// A clean view of the raw text with, for every UTF-16 unit of `text`, the raw
// position it came from, and one more entry: the raw length.
struct Projection {
    QString text;
    QList<qint64> offsets;

    TextRange sourceRange(TextRange projected) const;
    bool isPlain(TextRange projected) const;

    friend bool operator==(const Projection &, const Projection &) = default;
};

QString accept(const QString &text);   // every change accepted, comments and highlight marks gone
QString reject(const QString &text);   // every change rejected, comments and highlight marks gone
Projection projection(const QString &text, bool accept);
// A view as the slices of the text it keeps, in order: for comparing a view
// of a large text without building it. The slices point into `text`.
QList<QStringView> viewPieces(const QString &text, bool accept);
// True when the two lists of slices spell the same text.
bool sameText(const QList<QStringView> &a, const QList<QStringView> &b);
// True when both texts have the same accepted and the same original view
// (accept(a) == accept(b) && reject(a) == reject(b)), neither view built.
bool sameViews(const QString &a, const QString &b);
// The same with the spans of both texts already read (spans() of each).
bool sameViews(const QString &a, const QList<Span> &spansOfA, const QString &b, const QList<Span> &spansOfB);
// The accepted view of `range` of the text, rendering those of `nodes` that lie
// wholly inside the range.
QString renderAccepted(const QString &text, const QList<Node> &nodes, TextRange range);
// The accepted view with every leftover mark string removed.
QString repair(const QString &text);
// Whole comments and the marks of highlights, sorted by location.
QList<TextRange> protectedRanges(const QString &text);
// The same from the text's spans, already read.
QList<TextRange> protectedRanges(const QList<Span> &spans);
// The marks of every construct, sorted by location.
QList<TextRange> delimiterRanges(const QString &text);
// The same from the text's spans, already read.
QList<TextRange> delimiterRanges(const QList<Span> &spans);
// Highlight and comment marks that belong to no construct, sorted by location.
QList<TextRange> orphanDelimiterRanges(const QString &text);
// Whether the text holds a character that review marks are made of: an
// edit whose removed and written text and the two characters on each side
// of it hold none leaves every mark where it was, only moved.
bool holdsMarkCharacter(QStringView text);
// Whether replacing `oldLength` characters at `location` of `oldText` by
// `newLength` characters (giving `newText`) can make, break or join a mark:
// whether a mark ("{" with the two characters it is read with, a closing
// mark, "~>") overlaps the replaced stretch or straddles its edges on either
// side. An edit that touches none leaves the marks, and the constructs read
// from them, as they were, only moved: typing inside a suggestion, up to its
// closing mark, touches none.
bool editTouchesMarks(QStringView oldText, QStringView newText, qint64 location, qint64 oldLength, qint64 newLength);
// Whether every opening and closing mark of the text belongs to a construct
// that opens and closes inside it: such a stretch (a paragraph, say) reads
// the same alone as inside any longer text, unless a construct from outside
// covers it whole.
bool isSelfContained(const QString &text);

// --- Resolution and attribution ---------------------------------------------

// The author named by the attribution comment directly after `span`, or none.
// `spans` is a flattened list as spans() gives it (sorted by location).
std::optional<QString> author(const Span &span, const QList<Span> &spans);
// Adds an attribution comment after every change that has none, for the
// author name made clean (cleanName) and written as authorTag() writes it.
// The text comes back unchanged when the tags would change its accepted or
// original view (an opener left unclosed before a change would end at a tag).
QString attribute(const QString &text, const QString &author);
// Accepts or rejects every change, or only those of `author` ("" selects the
// changes without an author), together with their attribution comments.
QString resolve(const QString &text, const std::optional<QString> &author, bool accept);
QString acceptedText(const Span &span);
QString rejectedText(const Span &span);

struct Resolution {
    TextRange range;     // the change with its attribution comment
    QString replacement;
    friend bool operator==(const Resolution &, const Resolution &) = default;
};
// The edit that accepts or rejects the change at the position, or none.
std::optional<Resolution> resolveAt(qint64 position, const QString &text, bool accept);

// --- Rendering for compile ---------------------------------------------------

enum class InlineRenderTarget { latex, html };

using AuthorColor = std::function<QString(const QString &author)>;

// The changes of a Markdown text as Pandoc raw inline spans: coloured <ins>/<del>
// for HTML, \veltoins{}/\veltodel{} for LaTeX. `simple` leaves deletions out;
// `previewMarks` (HTML) draws highlights and comment markers; `authorColor`
// (HTML, may be empty) colours changes whose author is known.
QString renderInline(const QString &text, InlineRenderTarget target, bool simple = false,
                     bool previewMarks = false, const AuthorColor &authorColor = {});
// Pandoc's raw attribute form, fenced so that the content cannot close it.
QString rawInlineSpan(const QString &content, const QString &format);
// [start, end) pairs of $…$ and $$…$$ math outside code spans.
QList<std::pair<qint64, qint64>> mathRanges(const QString &text);
QString latexEscaped(const QString &text);
QString htmlAttributeEscaped(const QString &text);

// --- The same operations under the names other areas use --------------------

inline bool containsMarkup(const QString &text) { return hasMarkup(text); }
inline QList<Node> parse(const QString &text) { return tree(text); }
inline std::optional<Span> spanAt(qint64 position, const QString &text) { return span(position, text); }
inline QString acceptedText(const QString &text) { return accept(text); }
inline QString originalText(const QString &text) { return reject(text); }
inline QString plainAcceptedText(const QString &text) { return repair(text); }
inline QList<TextRange> markupRanges(const QString &text) { return protectedRanges(text); }
inline QString suggestion(const QString &oldText, const QString &newText) { return wrap(oldText, newText); }
inline QString attributeChanges(const QString &text, const QString &author) { return attribute(text, author); }
inline QString resolveChanges(const QString &text, const std::optional<QString> &author, bool accept)
{
    return resolve(text, author, accept);
}
inline std::optional<QString> authorOfChange(const Span &change, const QList<Span> &spans)
{
    return author(change, spans);
}
inline QString rawInline(const QString &content, const QString &format) { return rawInlineSpan(content, format); }

} // namespace velto::CriticMarkup
