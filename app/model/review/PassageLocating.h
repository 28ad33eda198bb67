#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

namespace velto {

class ProjectModel;

namespace MarkupWindow {
struct SpanIndex;
}

// Finding a reviewer's quoted passage in the project's documents. Only
// white space is forgiven, and, where nothing else is found, emphasis marks
// (Word's italic and bold are no characters): case, quotation marks and
// dashes must match as written. Where several places match, the earliest wins (document in
// binder order, raw text before the rejected and accepted views, first
// occurrence). Offsets count UTF-16 units of the raw text.
namespace PassageLocating {

class OccurrenceIndex;
class PassageIndex;
class RangeIndex;

struct Located {
    QUuid documentID;
    TextRange range;
    // The range may be marked: no review markup lies inside or across it.
    bool plain = false;
    // Found only with emphasis marks read as nothing, and the range holds
    // some (EmphasisMarks.h): it opens or closes emphasis inside it.
    bool acrossEmphasis = false;
    friend bool operator==(const Located &, const Located &) = default;
};

// The rejected and accepted views of each document, computed once per
// import run and again only when the document's text changed.
class ProjectionCache {
public:
    struct Entry {
        QString text;
        CriticMarkup::Projection rejected;
        CriticMarkup::Projection accepted;
        // The three texts without white space, for the quick check before
        // the white-space-tolerant match.
        QString bareText;
        QString bareRejected;
        QString bareAccepted;
        // Indexes of the five texts (the views, then the bare forms), made
        // for a long text searched again and again.
        mutable std::shared_ptr<OccurrenceIndex> indexes[5];
        mutable int searches[5] = {};
    };
    // The views of a text without review markup are never needed; its
    // white-space-free form is kept all the same.
    const Entry &plainEntry(const QUuid &documentID, const QString &text);
    const Entry &entry(const QUuid &documentID, const QString &text);
    int computed() const { return m_computed; }

    // The review markup of a document's text, each part read once per text
    // and only when asked for: the checks made for every passage of a run
    // ask for them again and again.
    struct Markup {
        QString text;
        std::optional<QList<CriticMarkup::Span>> spans;
        std::optional<QList<TextRange>> marks; // CriticMarkup::markupRanges
        std::optional<QList<InlineComment>> comments;
        std::optional<QList<qint64>> strays; // MarkupWindow::strayOpeners
        std::shared_ptr<OccurrenceIndex> occurrences;
        std::shared_ptr<const RangeIndex> commentRanges;
        std::shared_ptr<const RangeIndex> markupRanges;
        std::shared_ptr<const MarkupWindow::SpanIndex> spanIndex;
    };
    const QList<CriticMarkup::Span> &spans(const QUuid &documentID, const QString &text);
    const QList<TextRange> &marks(const QUuid &documentID, const QString &text);
    const QList<InlineComment> &comments(const QUuid &documentID, const QString &text);
    // The spans of a document's new text, read by whoever made it.
    void adoptSpans(const QUuid &documentID, const QString &text, QList<CriticMarkup::Span> spans);
    // The openers of the text that start no span, and whether it holds any
    // markup at all (CriticMarkup::containsMarkup).
    const QList<qint64> &strays(const QUuid &documentID, const QString &text);
    bool hasMarkup(const QUuid &documentID, const QString &text);
    // Whether the range meets a comment span of the text (shares a unit
    // with it), and rangeOverlapsMarkup, each read from an index made once
    // per text: a text with thousands of comments is asked again and again.
    bool meetsComment(const QUuid &documentID, const QString &text, TextRange range);
    bool overlapsMarkup(const QUuid &documentID, const QString &text, TextRange range);
    // A text (the raw text, or its rejected or accepted view: `which` 0, 1
    // or 2) without its emphasis marks (EmphasisMarks.h), and that without
    // white space, made once per text.
    struct EmphasisFree {
        QString text;
        CriticMarkup::Projection plain;
        QString bare;
    };
    const EmphasisFree &emphasisFree(const QUuid &documentID, const QString &text, int which = 0);
    // text.indexOf(needle), read from an index in a long text.
    qsizetype firstOccurrence(const QUuid &documentID, const QString &text, const QString &needle);
    // What searches in the text read of it (its markup and the indexes
    // made of it; its views and comments when asked for), made now and side
    // by side: a long text's are each a pass over it, and copies of the
    // cache made afterwards search it on threads of their own without
    // making them again each.
    struct Searches {
        bool views = false;
        bool comments = false;
    };
    void prepareSearches(const QUuid &documentID, const QString &text, Searches searches);
    // The stretch of the text around `range` that an edit can be read in
    // alone (MarkupWindow::around), when there is one.
    std::optional<TextRange> editWindow(const QUuid &documentID, const QString &text, TextRange range);
    // The text's spans inside `window`, as `windowText` (the window's text)
    // reads them (MarkupWindow::spansWithin).
    QList<CriticMarkup::Span> spansWithin(const QUuid &documentID, const QString &text, TextRange window,
                                          const QString &windowText);
    // The text with `window` (one editWindow gave) replaced by `windowText`;
    // the markup read for the old text is carried over and only the window
    // is read again.
    QString replaceWindow(const QUuid &documentID, const QString &text, TextRange window, const QString &windowText);

private:
    Markup &markupOf(const QUuid &documentID, const QString &text);
    // A long text's occurrence index, made when first asked for.
    const OccurrenceIndex &occurrencesOf(const QUuid &documentID, const QString &text);
    const MarkupWindow::SpanIndex &spanIndex(const QUuid &documentID, const QString &text);
    // The views of the text before a window was replaced, made those of the
    // new text where the edit left them as they were (else dropped).
    void carryViews(const QUuid &documentID, const QString &text, TextRange window, const QString &windowText,
                    const QString &newText);

    IdTable<Entry> m_entries;
    // By the text's view (0 raw, 1 rejected, 2 accepted).
    IdTable<EmphasisFree> m_emphasisFree[3];
    IdTable<Markup> m_markup;
    InlineComments::ContentMemo m_contents;
    int m_computed = 0;
};

// One document's text as the locator sees it.
struct Candidate {
    QUuid id;
    QString text;
};

// The needle found even where line breaks or runs of spaces between its
// words differ; searches from `from`.
std::optional<TextRange> findQuotedPassage(const QString &needle, const QString &haystack, qint64 from);
bool rangeOverlapsMarkup(TextRange range, const QString &text);
bool rangeOverlapsMarkup(TextRange range, const QList<CriticMarkup::Span> &spans, const QList<TextRange> &marks);

// The passage in one document: the needle, and within its hit the quote
// (none: the hit itself; "": the point after the hit).
std::optional<Located> findInDocument(const QString &needle, const std::optional<QString> &quote,
                                      const Candidate &document, ProjectionCache *cache);
// The search over the documents in order: the last 60, 30 or 15 characters
// of the context followed by the quote (its part after a paragraph break,
// which may lie in the document before), then the quote alone when it has
// more than 7 characters without white space.
std::optional<Located> locate(const QString &quote, const QString &context, const QList<Candidate> &documents,
                              ProjectionCache *cache);
// The same, searching only the documents the index does not rule out
// (PassageIndex.h); the index was built over these documents.
std::optional<Located> locate(const QString &quote, const QString &context, const QList<Candidate> &documents,
                              ProjectionCache *cache, const PassageIndex *index);
// The first needle locate() looks for: the context's longest tail that,
// followed by the quote, holds more than 7 characters without white space
// (none: the context is empty or too short for every tail).
std::optional<QString> firstContextNeedle(const QString &quote, const QString &context);
// The candidate documents of a project: binder order, outside the Trash
// and the Import Summary.
QList<Candidate> candidates(ProjectModel &model);
std::optional<Located> locatePassage(ProjectModel &model, const QString &quote, const QString &context,
                                     ProjectionCache *cache = nullptr);

} // namespace PassageLocating
} // namespace velto
