#pragma once

#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/rules/HardBreakPass.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class CitationTextView;
class EditorFormatter;
class ParagraphRefresher;

// Decides which characters of a document the editor hides or shows as
// labels and pictures, without changing the text: markup away from the
// caret, heading markers, review comments, tracked deletions, citations,
// math and images, and what outline mode folds away. Each pass records its
// lists here and marks the characters through the formatter, then lays out
// again only the paragraphs whose treatment changed.
class MarkupConcealer {
public:
    explicit MarkupConcealer(EditorFormatter &formatter);
    ~MarkupConcealer();

    // Switches, set by the editor before a pass.
    bool isEnabled = false;
    bool showsInlineHeadingMarkers = false;
    bool rendersCitations = false;
    bool rendersMath = false;
    bool rendersImages = false;
    std::optional<QString> imageBase;
    QHash<QString, QString> citationLabels;
    MarkupScanner::Reveal reveal = MarkupScanner::Reveal::paragraph;
    bool hidesTrackChanges = false;
    bool hidesDeletions = false;
    const bool hidesComments = true;

    // What the last pass left.
    bool concealsUnits = false;
    const ConcealRanges::Lists &lists() const { return m_lists; }
    // Empties the remembered lists, so the next pass takes everything it
    // finds; the paragraphs whose marks it changes are built again.
    void forgetConcealed();
    const HardBreakPass::State &hardBreakState() const { return m_hardBreak; }
    // Forgets what it knew of the text (a new text is loaded): the hard-break
    // memory, and that its lists match the text.
    void forgetText();
    double imageColumnWidth() const { return m_imageColumnWidth; }
    bool needsImmediateRangeRefresh = false;

    // Where the text, the selection and the protected ranges come from, and
    // the providers other features install: outline-hidden ranges, pictures
    // of math and images, tracked deletions.
    std::function<QList<TextRange>()> outlineHiddenRanges;
    using PictureProvider = std::function<QList<PictureRun>(const QString &text, TextRange selection,
                                                            MarkupScanner::Reveal reveal, double imageWidth)>;
    PictureProvider mathRuns;
    PictureProvider imageRuns;
    std::function<QList<TextRange>()> trackedDeletions;

    // The full pass.
    void update(CitationTextView &view);

    // What the full pass finds in the text alone, reading nothing of the
    // window: a long text's is found on a worker, over a copy.
    struct Scanning {
        QString text;
        TextRange selection;
        QList<TextRange> protectedRanges;
        bool isEnabled = false;
        bool showsInlineHeadingMarkers = false;
        bool rendersCitations = false;
        bool hidesComments = true;
        QHash<QString, QString> citationLabels;
        MarkupScanner::Reveal reveal = MarkupScanner::Reveal::paragraph;
    };
    struct Plan {
        QList<TextRange> code;
        QList<TextRange> conceal;
        QList<TextRange> headings;
        QList<ConcealRanges::LabelRun> labels;
        // The hidden comment markup, when the text has some.
        std::optional<QList<TextRange>> commentUnits;
    };
    Scanning scanning(CitationTextView &view) const;
    static Plan plan(const Scanning &scanning);
    // The full pass from a plan of the view's text and selection as they
    // are now: it gives what update() gives.
    void update(CitationTextView &view, const Plan &plan);
    // The same pass over the paragraphs around some positions (the caret
    // before and after a move, an edit), when nothing reaching beyond them
    // can change (no code fence, review markup, display math or comment
    // there, no picture or outline provider): it gives what the full pass
    // would and takes time only for those paragraphs. Falls back to the
    // full pass otherwise. Answers whether it could stay local.
    bool updateAround(CitationTextView &view, const QList<qint64> &positions);
    // Only the hard-break pass.
    void updateHardBreaks(CitationTextView &view);
    // An edit, described against the text before it.
    void adjustForEdit(qint64 location, qint64 replacedLength, qint64 replacementLength);
    // A pass over a large text builds the paragraphs on screen at once and
    // the others from the event loop: whether some still wait, and building
    // them all now.
    bool isRefreshing() const;
    void finishRefresh();

private:
    void applyHardBreaks(CitationTextView &view);
    struct Found {
        QList<TextRange> conceal;
        QList<TextRange> headings;
        QList<ConcealRanges::LabelRun> labels;
    };
    // What the scanners find in `text`, a stretch of the whole text starting
    // at `offset` (positions of the whole text): hidden markup, hidden
    // heading markers and citation labels.
    static Found scan(const Scanning &scanning, const QString &text, qint64 offset, TextRange selection,
                      const QList<TextRange> &code);
    void apply(CitationTextView &view, ConcealRanges::Lists next, const QList<PictureRun> &pictures, bool widthChanged,
               bool caretNeedsFix);
    // The hull of what the marks the paragraphs were built from hide (or
    // label, or picture) that the next lists do not, and the other way.
    std::optional<TextRange> staleMarks(const ConcealRanges::Lists &next, const QList<PictureRun> &pictures) const;
    bool m_hasFullPass = false;
    // Where edits touched hidden ranges since the last pass: the next pass
    // around the caret covers them too.
    QList<qint64> m_touchedAt;

    EditorFormatter &m_formatter;
    std::unique_ptr<ParagraphRefresher> m_refresher; // made with the first pass that needs it
    ConcealRanges::Lists m_lists;
    // The lists were emptied since the last pass: what it finds is compared
    // with the marks drawn alone.
    bool m_listsForgotten = false;
    HardBreakPass::State m_hardBreak;
    double m_imageColumnWidth = 0;
};

} // namespace velto
