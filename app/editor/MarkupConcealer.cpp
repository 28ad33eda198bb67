/*
 * Decides which stretches of the editor's text are hidden or drawn as something else (Markdown
 * delimiters, heading markers, citation labels, comment markup, pictures) and has the paragraphs
 * concerned formatted again. A full pass scans the whole text into a plan; a narrow pass rescans
 * only the paragraphs around given positions and falls back to the full one when its window cannot
 * be judged alone. Both end in one step that compares the new result with the remembered lists and
 * the formatter's marks, rewrites the marks and refreshes the span that differs. Between passes,
 * edits move the remembered lists, so the edit must be reported before the narrow pass runs.
 */
#include "app/editor/MarkupConcealer.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/ParagraphRefresher.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace velto {

Q_LOGGING_CATEGORY(concealPerformance, "com.norv.velto.Performance")

namespace {

// Whether every review mark in a stretch belongs to a construct that lies
// wholly inside it (none opens before it or closes after it).
bool reviewMarkupBalanced(const QString &stretch)
{
    // Every mark contains a brace or is the arrow, so a stretch with none of them needs no
    // counting.
    if (!stretch.contains(u'{') && !stretch.contains(u'}') && !stretch.contains(u"~>"))
        return true;
    static const QStringList marks{QStringLiteral("{++"), QStringLiteral("++}"), QStringLiteral("{--"),
                                   QStringLiteral("--}"), QStringLiteral("{~~"), QStringLiteral("~>"),
                                   QStringLiteral("~~}"), QStringLiteral("{=="), QStringLiteral("==}"),
                                   QStringLiteral("{>>"), QStringLiteral("<<}")};
    // Counts the marks as plain text and compares that with the delimiters recognised as parts of
    // constructs. "b++} c" holds one mark, so it passes only if one delimiter is recognised there.
    // A bare "a ~> b" counts as one mark too.
    qsizetype occurrences = 0;
    for (const QString &mark : marks)
        occurrences += stretch.count(mark);
    return occurrences == CriticMarkup::delimiterRanges(stretch).size();
}

// Whether the unescaped dollars of a stretch pair up, so that no formula
// opens inside it and closes beyond it.
bool dollarsPaired(QStringView stretch)
{
    // A dollar right after a backslash is not counted: "$x$ costs \$5" gives 2, which is even,
    // while "costs $5" gives 1, so a formula might run on past the end.
    qsizetype count = 0;
    for (qsizetype i = 0; i < stretch.size(); ++i)
        if (stretch.at(i) == u'$' && (i == 0 || stretch.at(i - 1) != u'\\'))
            ++count;
    return count % 2 == 0;
}

// The paragraphs around a range of the editor text.
TextRange paragraphsAround(const QString &text, TextRange range)
{
    // A range reaching past the text is handed back unchanged, without asking the scanner for
    // paragraphs at positions the text does not have.
    if (range.end() > text.size())
        return range;
    return MarkupScanner::editedParagraph(text, range.location, range.length);
}

} // namespace

MarkupConcealer::MarkupConcealer(EditorFormatter &formatter) : m_formatter(formatter) {}

// Defined here, where ParagraphRefresher is a complete type, as deleting the refresher requires.
MarkupConcealer::~MarkupConcealer() = default;

bool MarkupConcealer::isRefreshing() const
{
    // The refresher is made only when a pass first has something to refresh; until then nothing
    // can be pending.
    return m_refresher && m_refresher->isPending();
}

void MarkupConcealer::finishRefresh()
{
    if (m_refresher)
        m_refresher->finish();
}

// Empties what the last pass remembered but leaves the formatter's marks alone. The flag tells the
// next apply() that the empty lists do not mean nothing was hidden, so it takes the difference
// from the marks instead.
void MarkupConcealer::forgetConcealed()
{
    m_lists.concealed.clear();
    m_lists.citations.clear();
    m_lists.citationGlyphRuns.clear();
    m_listsForgotten = true;
}

void MarkupConcealer::forgetText()
{
    // Without a full pass for the new text there is nothing to carry over outside a window, so the
    // next updateAround() is turned into a full update.
    m_hardBreak = HardBreakPass::State{};
    m_hasFullPass = false;
    // What waited belongs to the text that went.
    if (m_refresher)
        m_refresher->cancel();
}

// Moves the remembered lists along with an edit. When the edit touched something in them, the
// touched entries are dropped and the place is noted, so that the next pass looks there even if it
// was asked about other positions.
void MarkupConcealer::adjustForEdit(qint64 location, qint64 replacedLength, qint64 replacementLength)
{
    const ConcealRanges::Edit edit{location, replacedLength, replacementLength};
    if (ConcealRanges::adjustForEdit(m_lists, edit)) {
        // What the edit touched goes; the pass around the edit right after
        // finds what still hides there (or falls back to the whole text
        // when something spans beyond the edited paragraphs).
        needsImmediateRangeRefresh = true;
        ConcealRanges::dropTouched(m_lists, edit);
        // Kept until updateAround() takes them or a full pass, which covers the whole text anyway,
        // clears them. Later edits do not move these positions; updateAround() clamps them to the
        // text.
        m_touchedAt.append(location);
    }
}

// Runs the hard break pass from the state the last run left and brings the marks in line. It ends
// in one of three ways: all breaks cleared, the whole text refreshed because breaks as a whole
// went active or inactive, or only the windows of the changes refreshed.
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
    // The flag applies to all the breaks at once, so when it flips, paragraphs outside the changed
    // windows need formatting again too. With no breaks left there is nothing for the flag to
    // alter.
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

// Gathers the text, the selection and the settings in one value, so that plan() and scan() need
// nothing from the view or from this object's settings.
MarkupConcealer::Scanning MarkupConcealer::scanning(CitationTextView &view) const
{
    Scanning scanning;
    scanning.text = view.editorText();
    scanning.selection = view.selectedRange();
    scanning.protectedRanges = view.state().protectedRanges;
    scanning.isEnabled = isEnabled;
    scanning.showsInlineHeadingMarkers = showsInlineHeadingMarkers;
    scanning.rendersCitations = rendersCitations;
    scanning.hidesComments = hidesComments;
    scanning.citationLabels = citationLabels;
    scanning.reveal = reveal;
    return scanning;
}

// Scans a text that may be a piece of the whole, starting at `offset`. The selection and `code`
// come in positions of the whole text, and the results go out in them: with offset 100, a caret at
// 105 is looked up at 5, and a delimiter found at 3 is reported at 103. A selection before the
// piece becomes negative.
MarkupConcealer::Found MarkupConcealer::scan(const Scanning &scanning, const QString &text, qint64 offset,
                                             TextRange selection, const QList<TextRange> &code)
{
    Found found;
    const auto shifted = [offset](TextRange r) { return TextRange(r.location + offset, r.length); };
    const TextRange local(selection.location - offset, selection.length);
    if (scanning.isEnabled) {
        for (const TextRange &r : MarkupScanner::delimiters(text, local.location, local.length, scanning.reveal))
            if (!ConcealRanges::intersectsAny(code, shifted(r)))
                found.conceal.append(shifted(r));
    }
    if (scanning.showsInlineHeadingMarkers) {
        for (const TextRange &marker : MarkupScanner::headingMarkers(text)) {
            if (ConcealRanges::intersectsAny(code, shifted(marker)))
                continue;
            // Asked with the whole text and the shifted marker, because the protected ranges are
            // positions in the whole text. No answer means the marker stays visible.
            if (const auto hidden =
                    ConcealRanges::headingConcealment(scanning.text, shifted(marker), scanning.protectedRanges)) {
                // Recorded twice: once to be hidden, and once on its own so that the caller can
                // tell whether the caret has to be drawn again.
                found.conceal.append(*hidden);
                found.headings.append(*hidden);
            }
        }
    }
    if (scanning.rendersCitations) {
        for (const MarkupScanner::CitationDisplay &display :
             MarkupScanner::citations(text, local.location, local.length, scanning.citationLabels, scanning.reveal)) {
            if (!ConcealRanges::intersectsAny(code, shifted(display.range)))
                found.labels.append(ConcealRanges::LabelRun{shifted(display.range), display.text});
        }
    }
    return found;
}

// Builds the result of a full scan from the given values alone; nothing is drawn or remembered
// until update() takes the plan.
MarkupConcealer::Plan MarkupConcealer::plan(const Scanning &scanning)
{
    const QString &text = scanning.text;
    Plan plan;
    // Code: nothing in it is hidden, and hard breaks there stay.
    if (scanning.isEnabled || scanning.showsInlineHeadingMarkers)
        plan.code = MarkupScanner::codeRanges(text);
    Found found = scan(scanning, text, 0, scanning.selection, plan.code);
    plan.conceal = std::move(found.conceal);
    plan.headings = std::move(found.headings);
    plan.labels = std::move(found.labels);
    // Left unset when no comment marks are to be hidden. update() tells this apart from a list
    // that is set but empty.
    if (scanning.hidesComments && (text.contains(u"{==") || text.contains(u"{>>")))
        plan.commentUnits = CriticMarkup::protectedRanges(text);
    return plan;
}

// Returns true when the narrow pass did the work and false when a full update ran in its place.
// All the checks that may fall back come before the first change to the marks or the lists.
bool MarkupConcealer::updateAround(CitationTextView &view, const QList<qint64> &asked)
{
    QList<qint64> positions = asked;
    // With no positions asked for, a full update follows and clears the touched places itself, so
    // they are taken only here.
    if (!positions.isEmpty())
        positions.append(std::exchange(m_touchedAt, {}));
    const QString &text = view.editorText();
    const qint64 length = text.size();
    // Pictures are found in the window too; what folds or hides tracked
    // text is known for the whole text only.
    const bool providers = outlineHiddenRanges || (hidesTrackChanges && hidesDeletions && trackedDeletions);
    const bool pictureProviders = (rendersMath && mathRuns) || (rendersImages && imageRuns);
    if (!m_hasFullPass || providers || positions.isEmpty()) {
        update(view);
        return false;
    }
    // The paragraphs around the positions, with one more on each side.
    qint64 start = length;
    // Start and end begin the wrong way round, so the first paragraph sets both. Positions far
    // apart give one window that includes everything between them.
    qint64 end = 0;
    for (qint64 p : positions) {
        const TextRange paragraph = MarkupScanner::editedParagraph(text, std::clamp<qint64>(p, 0, length), 0);
        start = std::min(start, paragraph.location);
        end = std::max(end, paragraph.end());
    }
    if (start > 0)
        start = MarkupScanner::editedParagraph(text, start - 1, 0).location;
    if (end < length)
        end = MarkupScanner::editedParagraph(text, end, 0).end();
    const TextRange window = TextRange::fromBounds(start, end);
    // Too far apart to be worth it, or something in reach that spans lines.
    const QStringView stretch = QStringView(text).mid(start, end - start);
    const QString local = stretch.toString();
    // Fences, display formulas, HTML comments and front matter can span many lines, and seen from
    // inside the window they could be taken for something else. For the same reason, review marks
    // and, with pictures on, dollars must pair up within it.
    if (window.length > 20000 || !reviewMarkupBalanced(local) || stretch.contains(u"```")
        || stretch.contains(u"~~~") || stretch.contains(u"$$") || stretch.contains(u"<!--") || stretch.contains(u"-->")
        || stretch.startsWith(u"---") || (start == 0 && text.startsWith(u"---"))
        || (pictureProviders && !dollarsPaired(stretch))) {
        update(view);
        return false;
    }
    const ConcealMarks &marks = m_formatter.marks();
    // True when a known range lies partly in the window and partly outside. For a window from 100
    // to 200, a range from 190 to 210 crosses and one from 120 to 130 does not. Rescanning the
    // window would see only part of such a range, while dropping it would lose the rest.
    const auto crosses = [&](const QList<TextRange> &ranges) {
        for (const TextRange &r : ConcealRanges::rangesIn(ranges, start, end))
            if (r.location < start || r.end() > end)
                return true;
        return false;
    };
    if (crosses(marks.literalCode) || crosses(m_lists.concealed) || crosses(m_lists.citations)
        || crosses(view.state().protectedRanges)) {
        update(view);
        return false;
    }

    applyHardBreaks(view);
    // Inside the window only inline code can be code (no fence is there).
    QList<TextRange> code;
    for (const TextRange &r : MarkupScanner::codeRanges(local))
        code.append(TextRange(r.location + start, r.length));
    // Literal code outside the window is kept and code inside it is replaced by what was just
    // found. For a window from 100 to 200, a range ending at 100 stays and one at 150 goes.
    QList<TextRange> literal;
    for (const TextRange &r : marks.literalCode)
        if (r.end() <= start || r.location >= end)
            literal.append(r);
    literal.append(code);
    m_formatter.marks().literalCode = ConcealRanges::literalCodeUnion(literal, length);

    const TextRange selection = view.selectedRange();
    Found found = scan(scanning(view), local, start, selection, code);
    if (hidesComments && (local.contains(u"{==") || local.contains(u"{>>"))) {
        const QList<TextRange> units = CriticMarkup::protectedRanges(local);
        for (const TextRange &r : units)
            found.conceal.append(TextRange(r.location + start, r.length));
        // Only ever switched on here, since units outside the window may still be hidden; a full
        // pass is what switches it off.
        concealsUnits = concealsUnits || !units.isEmpty();
    }

    // Starts as a copy, so whatever this pass does not look for is carried over. Entries that meet
    // the window are removed before the new finds are added, or markup that is gone would stay
    // hidden.
    ConcealRanges::Lists next = m_lists;
    const auto outside = [&](QList<TextRange> ranges) {
        ranges.removeIf([&](const TextRange &r) { return r.intersects(window); });
        return ranges;
    };
    next.concealed = ConcealRanges::normalized(outside(m_lists.concealed) + found.conceal);
    next.citationGlyphRuns.removeIf([&](const ConcealRanges::LabelRun &run) { return run.range.intersects(window); });
    next.citationGlyphRuns.append(found.labels);
    std::stable_sort(next.citationGlyphRuns.begin(), next.citationGlyphRuns.end(),
                     [](const auto &a, const auto &b) { return a.range.location < b.range.location; });
    // Rebuilt from the sorted label runs, so that the ranges and the labels stay in step.
    next.citations.clear();
    for (const ConcealRanges::LabelRun &run : std::as_const(next.citationGlyphRuns))
        next.citations.append(run.range);

    bool caretNeedsFix = false;
    // Both edges count: for a marker from 40 to 43, a caret at 40 or at 43 has to be drawn again.
    if (selection.length == 0) {
        for (const TextRange &h : found.headings)
            if (h.location <= selection.location && selection.location <= h.end())
                caretNeedsFix = true;
    }
    // Taken from the marks because the lists remember only the ranges of pictures, not the runs
    // themselves.
    QList<PictureRun> pictures = m_formatter.marks().pictures;
    if (pictureProviders) {
        // The window's formulas and images are found in it; the others stay.
        pictures.removeIf([&](const PictureRun &run) { return run.range.intersects(window); });
        const TextRange localSelection(selection.location - start, selection.length);
        const auto add = [&](const QList<PictureRun> &runs) {
            for (PictureRun run : runs) {
                run.range.location += start;
                if (!ConcealRanges::intersectsAny(code, run.range))
                    pictures.append(run);
            }
        };
        if (rendersMath && mathRuns)
            add(mathRuns(local, localSelection, reveal, 0));
        // Uses the column width of the last full pass, which is why apply() is told below that the
        // width has not changed.
        if (rendersImages && imageRuns)
            add(imageRuns(local, localSelection, reveal, m_imageColumnWidth));
        std::stable_sort(pictures.begin(), pictures.end(),
                         [](const PictureRun &a, const PictureRun &b) { return a.range.location < b.range.location; });
        next.math.clear();
        for (const PictureRun &run : std::as_const(pictures))
            next.math.append(run.range);
    }
    apply(view, next, pictures, false, caretNeedsFix);
    return true;
}

void MarkupConcealer::update(CitationTextView &view)
{
    update(view, plan(scanning(view)));
}

// The plan must have been made from the text the view holds now, since its positions are applied
// to that text as they are.
void MarkupConcealer::update(CitationTextView &view, const Plan &plan)
{
    const QString &text = view.editorText();
    const qint64 length = text.size();
    const TextRange selection = view.selectedRange();
    ConcealMarks &marks = m_formatter.marks();
    // Set before the early return below: even a pass that finds nothing to do counts as a full
    // one, and later passes may then be narrow.
    m_hasFullPass = true;
    m_touchedAt.clear();

    const QList<TextRange> &code = plan.code;
    // Must come before the hard breaks, which are judged with the literal code in the marks.
    const QList<TextRange> literal = ConcealRanges::literalCodeUnion(code, length);
    if (literal != marks.literalCode)
        marks.literalCode = literal;

    applyHardBreaks(view);

    const bool commentMarks = plan.commentUnits.has_value();
    if (!text.contains(u"{==") && !text.contains(u"{>>"))
        view.state().cachedCommentProtected = QList<TextRange>(); // no comment markup to keep out of
    const QList<TextRange> outline =
        outlineHiddenRanges ? ConcealRanges::normalized(outlineHiddenRanges()) : QList<TextRange>();

    // Leaves early only when the lists are empty as well. With everything switched off but
    // something still listed, the pass goes on so that apply() shows it again.
    if (!isEnabled && !showsInlineHeadingMarkers && !rendersCitations && !rendersMath && !rendersImages
        && !hidesTrackChanges && !hidesDeletions && !commentMarks && m_lists.allEmpty() && outline.isEmpty())
        return;

    const Plan &found = plan;
    QList<TextRange> conceal = found.conceal;

    // A heading newly hidden on the caret's line needs the caret drawn again.
    bool caretNeedsFix = false;
    if (selection.length == 0) {
        // Walks back to the start of the caret's line, where a line separator counts like a line
        // break. In "ab\n## T" with the caret at 6 it stops at 3, so a heading hidden from 3 on is
        // the one that matters.
        qint64 lineStart = std::min(selection.location, length);
        while (lineStart > 0 && text.at(lineStart - 1) != u'\n' && text.at(lineStart - 1) != u'\u2028')
            --lineStart;
        for (const TextRange &h : found.headings) {
            if (h.location != lineStart)
                continue;
            const bool wasHidden = std::any_of(m_lists.concealed.cbegin(), m_lists.concealed.cend(),
                                               [&](const TextRange &c) { return c.location <= h.location && c.end() >= h.end(); });
            caretNeedsFix = !wasHidden;
        }
    }

    // The hidden comment markup, which the caret and the deletion keys keep
    // out of: found here once, it then moves with the edits.
    if (commentMarks) {
        const QList<TextRange> &units = *plan.commentUnits;
        conceal.append(units);
        concealsUnits = !units.isEmpty();
        view.state().cachedCommentProtected = units;
    } else {
        concealsUnits = false;
    }

    if (hidesTrackChanges && hidesDeletions && trackedDeletions)
        conceal.append(trackedDeletions());

    ConcealRanges::Lists next;
    next.concealed = ConcealRanges::normalized(conceal);
    for (const ConcealRanges::LabelRun &run : found.labels) {
        next.citationGlyphRuns.append(run);
        next.citations.append(run.range);
    }

    QList<PictureRun> pictures;
    if (rendersMath && mathRuns) {
        for (const PictureRun &run : mathRuns(text, selection, reveal, 0))
            if (!ConcealRanges::intersectsAny(code, run.range))
                pictures.append(run);
    }
    const EditorDocumentLayout *layout = view.editorLayout();
    const double columnWidth = EditorPreferences::editorColumnWidth(EditorPreferences::defaultStore(), view.state().sizing);
    // The narrower of the laid out text and the preferred column, but at least 1: 700 and 640 give
    // 640, and a layout with no width yet gives 1.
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
        // The width is kept up to date with images off too, so switching them on does not by
        // itself count as a change of width.
        m_imageColumnWidth = imageWidth;
    }
    // Formulas and images were collected one kind after the other. apply() takes the first and
    // last picture as the ends of a span, so they must be in text order.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const PictureRun &a, const PictureRun &b) { return a.range.location < b.range.location; });
    for (const PictureRun &run : std::as_const(pictures))
        next.math.append(run.range);
    next.outlineHidden = outline;
    apply(view, next, pictures, widthChanged, caretNeedsFix);
}

// The common end of both passes: returns early if nothing differs, otherwise rewrites the marks,
// remembers the new lists and refreshes one span covering all that changed.
void MarkupConcealer::apply(CitationTextView &view, ConcealRanges::Lists next, const QList<PictureRun> &pictures,
                            bool widthChanged, bool caretNeedsFix)
{
    const QString &text = view.editorText();
    const qint64 length = text.size();
    ConcealMarks &marks = m_formatter.marks();
    // The paragraphs' formats were built from the marks, which every edit
    // moves. The remembered lists may lack some of what is drawn (a full
    // pass forgets them, to take everything it finds), so the marks are compared
    // too: what they hide and this pass does not is shown again, as when a
    // heading's line start moves and it is a heading no more.
    const std::optional<TextRange> stale = staleMarks(next, pictures);
    if (!stale && next.concealed == m_lists.concealed && next.citations == m_lists.citations
        && next.math == m_lists.math && next.outlineHidden == m_lists.outlineHidden
        && (!widthChanged || pictures.isEmpty())) {
        if (caretNeedsFix)
            view.viewport()->update();
        return;
    }

    // The marks, as attributes of the characters that end inside the text.
    const auto inside = [&](const TextRange &r) { return r.end() <= length; };
    // The stale span was measured against the old marks above; once they are rewritten from here
    // on, that difference can no longer be found.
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
    for (const PictureRun &run : pictures)
        if (inside(run.range))
            marks.pictures.append(run);

    // Pictures count in what changed, so a picture that comes or goes is
    // laid out again.
    // Emptied lists tell nothing of what changed: the paragraphs' formats
    // follow the marks, so those whose marks differ are built again (and
    // those of pictures whose column changed). Every pass after a pause
    // empties them; comparing with nothing had every paragraph of a long
    // chapter looked at again after each pause in typing.
    std::optional<TextRange> changed;
    // Reading the flag also resets it, so only the first pass that gets this far after
    // forgetConcealed() skips the comparison of lists.
    if (std::exchange(m_listsForgotten, false)) {
        if (widthChanged && !pictures.isEmpty())
            changed = TextRange::fromBounds(pictures.first().range.location, pictures.last().range.end());
    } else {
        const QList<TextRange> previous = m_lists.concealed + m_lists.citations + m_lists.outlineHidden + m_lists.math;
        const QList<TextRange> current = next.concealed + next.citations + next.outlineHidden + next.math;
        changed = ConcealRanges::changedRange(previous, current, length);
    }
    m_lists = std::move(next);
    if (stale) {
        // Old marks may reach past the end of a text that has become shorter, so the span is cut
        // to the text. It is then joined with the other one: 10 to 20 and 40 to 50 give 10 to 50.
        const TextRange inText = TextRange::fromBounds(std::min(stale->location, length), std::min(stale->end(), length));
        changed = changed ? TextRange::fromBounds(std::min(changed->location, inText.location),
                                                  std::max(changed->end(), inText.end()))
                          : inText;
    }
    if (changed) {
        // Made once, for the view of this first call, and used for every later refresh, so one
        // concealer has to stay with one view.
        if (!m_refresher)
            m_refresher = std::make_unique<ParagraphRefresher>(m_formatter, view);
        m_refresher->refresh(paragraphsAround(text, *changed));
    }
    if (caretNeedsFix)
        view.viewport()->update();
}

// Compares what the formatter's marks hold with what a pass found and returns one span covering
// every difference, or nothing when they agree. Differences at 10 to 15 and 40 to 42 give 10 to
// 42.
std::optional<TextRange> MarkupConcealer::staleMarks(const ConcealRanges::Lists &next,
                                                      const QList<PictureRun> &pictures) const
{
    const ConcealMarks &marks = m_formatter.marks();
    std::optional<TextRange> span;
    const auto add = [&span](std::optional<TextRange> differing) {
        if (differing)
            span = span ? TextRange::fromBounds(std::min(span->location, differing->location),
                                                std::max(span->end(), differing->end()))
                        : *differing;
    };
    add(ConcealRanges::differingSpan(marks.concealed, next.concealed));
    add(ConcealRanges::differingSpan(marks.outlineHidden, next.outlineHidden));
    const auto rangesOf = [](const auto &runs) {
        QList<TextRange> ranges;
        ranges.reserve(runs.size());
        for (const auto &run : runs)
            ranges.append(run.range);
        return ranges;
    };
    // Labels and pictures carry more than a range, so the runs are compared first and the lists of
    // ranges are built only when they differ.
    if (marks.labels != next.citationGlyphRuns)
        add(ConcealRanges::differingSpan(rangesOf(marks.labels), rangesOf(next.citationGlyphRuns)));
    if (marks.pictures != pictures)
        add(ConcealRanges::differingSpan(rangesOf(marks.pictures), rangesOf(pictures)));
    return span;
}

} // namespace velto
