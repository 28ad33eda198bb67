#include "app/editor/MarkupConcealer.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"

#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextDocument>

namespace velto {

Q_LOGGING_CATEGORY(concealPerformance, "com.norv.velto.Performance")

namespace {

QList<TextRange> outsideCode(const QList<TextRange> &ranges, const QList<TextRange> &code)
{
    if (code.isEmpty())
        return ranges;
    QList<TextRange> kept;
    for (const TextRange &r : ranges)
        if (!ConcealRanges::intersectsAny(code, r))
            kept.append(r);
    return kept;
}

// The paragraphs around a range of the editor text.
TextRange paragraphsAround(const QString &text, TextRange range)
{
    if (range.end() > text.size())
        return range;
    return MarkupScanner::editedParagraph(text, range.location, range.length);
}

} // namespace

MarkupConcealer::MarkupConcealer(EditorFormatter &formatter) : m_formatter(formatter) {}

void MarkupConcealer::forgetConcealed()
{
    m_lists.concealed.clear();
    m_lists.citations.clear();
    m_lists.citationGlyphRuns.clear();
}

void MarkupConcealer::resetHardBreaks()
{
    m_hardBreak = HardBreakPass::State{};
}

void MarkupConcealer::adjustForEdit(qint64 location, qint64 replacedLength, qint64 replacementLength)
{
    if (ConcealRanges::adjustForEdit(m_lists, ConcealRanges::Edit{location, replacedLength, replacementLength}))
        needsImmediateRangeRefresh = true;
}

void MarkupConcealer::applyHardBreaks(CitationTextView &view)
{
    const QString &text = view.editorText();
    ConcealMarks &marks = m_formatter.marks();
    const HardBreakPass::Result result =
        HardBreakPass::run(m_hardBreak, text, view.selectedRange(), reveal, isEnabled, marks.hardBreaks, marks.literalCode);
    m_hardBreak = result.state;
    if (result.clearAll) {
        marks.hardBreaks.clear();
        marks.hardBreaksActive = false;
        if (!text.isEmpty())
            m_formatter.refreshAll();
        return;
    }
    marks.hardBreaks = HardBreakPass::applyChanges(marks.hardBreaks, result.changes);
    const bool wasActive = marks.hardBreaksActive;
    marks.hardBreaksActive = m_hardBreak.enabled && m_hardBreak.count > 0;
    if (wasActive != marks.hardBreaksActive && !marks.hardBreaks.isEmpty()) {
        m_formatter.refreshAll();
        return;
    }
    for (const HardBreakPass::Change &change : result.changes)
        m_formatter.refreshParagraphs(change.window.location, change.window.length);
}

void MarkupConcealer::updateHardBreaks(CitationTextView &view)
{
    applyHardBreaks(view);
}

void MarkupConcealer::update(CitationTextView &view)
{
    const QString &text = view.editorText();
    const qint64 length = text.size();
    const TextRange selection = view.selectedRange();
    ConcealMarks &marks = m_formatter.marks();

    // Code: nothing in it is hidden, and hard breaks there stay.
    const QList<TextRange> code =
        isEnabled || showsInlineHeadingMarkers ? MarkupScanner::codeRanges(text) : QList<TextRange>();
    const QList<TextRange> literal = ConcealRanges::literalCodeUnion(code, length);
    if (literal != marks.literalCode)
        marks.literalCode = literal;

    applyHardBreaks(view);

    const bool commentMarks = hidesComments && (text.contains(u"{==") || text.contains(u"{>>"));
    const QList<TextRange> outline =
        outlineHiddenRanges ? ConcealRanges::normalized(outlineHiddenRanges()) : QList<TextRange>();

    QList<TextRange> conceal;
    if (isEnabled) {
        conceal = outsideCode(MarkupScanner::delimiters(text, selection.location, selection.length, reveal), code);
    } else if (!showsInlineHeadingMarkers && !rendersCitations && !rendersMath && !rendersImages && !hidesTrackChanges
               && !hidesDeletions && !commentMarks && m_lists.allEmpty() && outline.isEmpty()) {
        return;
    }

    QList<TextRange> headings;
    if (showsInlineHeadingMarkers) {
        const QList<TextRange> &protectedRanges = view.state().protectedRanges;
        for (const TextRange &marker : outsideCode(MarkupScanner::headingMarkers(text), code)) {
            if (const auto hidden = ConcealRanges::headingConcealment(text, marker, protectedRanges)) {
                conceal.append(*hidden);
                headings.append(*hidden);
            }
        }
    }

    // A heading newly hidden on the caret's line needs the caret drawn again.
    bool caretNeedsFix = false;
    if (selection.length == 0) {
        qint64 lineStart = std::min(selection.location, length);
        while (lineStart > 0 && text.at(lineStart - 1) != u'\n' && text.at(lineStart - 1) != u'\u2028')
            --lineStart;
        for (const TextRange &h : std::as_const(headings)) {
            if (h.location != lineStart)
                continue;
            const bool wasHidden = std::any_of(m_lists.concealed.cbegin(), m_lists.concealed.cend(),
                                               [&](const TextRange &c) { return c.location <= h.location && c.end() >= h.end(); });
            caretNeedsFix = !wasHidden;
        }
    }

    if (commentMarks) {
        const QList<TextRange> units = CriticMarkup::protectedRanges(text);
        conceal.append(units);
        concealsUnits = !units.isEmpty();
    } else {
        concealsUnits = false;
    }

    if (hidesTrackChanges && hidesDeletions && trackedDeletions)
        conceal.append(trackedDeletions());

    ConcealRanges::Lists next;
    next.concealed = ConcealRanges::normalized(conceal);

    if (rendersCitations) {
        for (const MarkupScanner::CitationDisplay &display :
             MarkupScanner::citations(text, selection.location, selection.length, citationLabels, reveal)) {
            if (ConcealRanges::intersectsAny(code, display.range))
                continue;
            next.citationGlyphRuns.append(ConcealRanges::LabelRun{display.range, display.text});
            next.citations.append(display.range);
        }
    }

    QList<PictureRun> pictures;
    if (rendersMath && mathRuns) {
        for (const PictureRun &run : mathRuns(text, selection, reveal, 0))
            if (!ConcealRanges::intersectsAny(code, run.range))
                pictures.append(run);
    }
    const EditorDocumentLayout *layout = view.editorLayout();
    const double columnWidth = EditorPreferences::editorColumnWidth();
    const double imageWidth = std::max(1.0, std::min(layout->textWidth(), columnWidth));
    bool widthChanged = false;
    if (rendersImages) {
        widthChanged = imageWidth != m_imageColumnWidth;
        m_imageColumnWidth = imageWidth;
        if (imageRuns) {
            for (const PictureRun &run : imageRuns(text, selection, reveal, imageWidth))
                if (!ConcealRanges::intersectsAny(code, run.range))
                    pictures.append(run);
        }
    } else {
        m_imageColumnWidth = imageWidth;
    }
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const PictureRun &a, const PictureRun &b) { return a.range.location < b.range.location; });
    for (const PictureRun &run : std::as_const(pictures))
        next.math.append(run.range);
    next.outlineHidden = outline;

    if (next.concealed == m_lists.concealed && next.citations == m_lists.citations && next.math == m_lists.math
        && next.outlineHidden == m_lists.outlineHidden && (!widthChanged || pictures.isEmpty())) {
        if (caretNeedsFix)
            view.viewport()->update();
        return;
    }

    // The marks, as attributes of the characters that end inside the text.
    const auto inside = [&](const TextRange &r) { return r.end() <= length; };
    marks.concealed.clear();
    for (const TextRange &r : std::as_const(next.concealed))
        if (inside(r))
            marks.concealed.append(r);
    marks.outlineHidden.clear();
    for (const TextRange &r : std::as_const(next.outlineHidden))
        if (inside(r))
            marks.outlineHidden.append(r);
    marks.labels.clear();
    for (const ConcealRanges::LabelRun &run : std::as_const(next.citationGlyphRuns))
        if (inside(run.range))
            marks.labels.append(run);
    marks.pictures.clear();
    for (const PictureRun &run : std::as_const(pictures))
        if (inside(run.range))
            marks.pictures.append(run);

    QList<TextRange> previous = m_lists.concealed + m_lists.citations + m_lists.outlineHidden;
    QList<TextRange> current = next.concealed + next.citations + next.outlineHidden;
    if (widthChanged)
        current += next.math;
    previous += m_lists.math;
    if (!widthChanged)
        current += next.math;
    m_lists = next;

    if (const auto changed = ConcealRanges::changedRange(previous, current, length)) {
        const TextRange widened = paragraphsAround(text, *changed);
        m_formatter.refreshParagraphs(widened.location, widened.length);
    }
    if (caretNeedsFix)
        view.viewport()->update();
}

} // namespace velto
