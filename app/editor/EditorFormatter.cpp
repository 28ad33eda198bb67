/*
 * Keeps each paragraph's highlight formats in its BlockHighlight data and combines them with the
 * concealment marks and the base font into the formats its QTextLayout shows. Highlight passes and
 * edits change the stored formats first; setBlockFormats then builds the shown ones from them, so
 * the stored ones are the source for every rebuild. Passes over several paragraphs run inside a
 * Batch, which collects what changed and has it laid out at the end. An edit instead moves stored
 * formats and marks to their new positions at once, before a pass finds the real ones.
 */
#include "app/editor/EditorFormatter.h"

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace velto {

// Sets formats on paragraph layouts inside one edit block, which the
// document reports once; the layout and the view ignore that report and
// the changed paragraphs are laid out again by name.
class EditorFormatter::Batch {
public:
    explicit Batch(EditorFormatter &formatter) : m_formatter(formatter), m_cursor(formatter.m_view->document())
    {
        // Raised for as long as the batch lives, so code reading the count can tell the
        // formatter's own changes from edits; a count rather than a flag lets batches nest.
        ++m_formatter.m_applying;
        m_cursor.beginEditBlock();
        m_formatter.m_view->editorLayout()->setIgnoringDocumentChanges(true);
    }
    ~Batch()
    {
        // Ending the edit block is what makes the document report, so this must come while the
        // layout still ignores changes. The invalidations follow once it listens again.
        m_cursor.endEditBlock();
        m_formatter.m_view->editorLayout()->setIgnoringDocumentChanges(false);
        --m_formatter.m_applying;
        for (const QTextBlock &block : std::as_const(m_changed))
            m_formatter.m_view->editorLayout()->invalidateBlock(block);
    }
    void changed(const QTextBlock &block) { m_changed.append(block); }

private:
    EditorFormatter &m_formatter;
    QTextCursor m_cursor;
    QList<QTextBlock> m_changed;
};

EditorFormatter::EditorFormatter(CitationTextView *view) : m_view(view) {}

void EditorFormatter::setBaseFont(const QFont &font)
{
    if (font == m_baseFont)
        return;
    m_baseFont = font;
    // The cache holds formats made with the old font. Paragraphs already built keep theirs until a
    // forced build, since the font is not part of the comparison in setBlockFormats.
    m_blockFormats.clearCache();
}

// Returns whether the layout was given new formats.
bool EditorFormatter::setBlockFormats(QTextBlock &block, bool force)
{
    QTextLayout *layout = block.layout();
    // An input method owns the formats of the paragraph it composes in.
    if (!layout->preeditAreaText().isEmpty())
        return false;
    BlockFormats::Concealment concealment = BlockFormats::concealmentOf(block, m_marks);
    BlockHighlight &data = BlockHighlight::ensure(block);
    // Only concealment is compared here. A caller that changed the highlight formats or the font
    // must force the build, or the paragraph would count as up to date.
    if (!force && data.built && data.builtHidden == concealment.hidden && data.builtLabels == concealment.labels
        && data.builtPictures == concealment.pictures)
        return false;
    const double tabStop = m_view->document()->defaultTextOption().tabStopDistance();
    layout->setFormats(m_blockFormats.build(block, m_marks, m_baseFont, tabStop > 0 ? tabStop : 80));
    data.builtHidden = std::move(concealment.hidden);
    data.builtLabels = std::move(concealment.labels);
    data.builtPictures = std::move(concealment.pictures);
    data.built = true;
    return true;
}

void EditorFormatter::applyHighlight(const StyleRuns &runs)
{
    applyHighlight(runs, runs.runs(), runs.range());
}

void EditorFormatter::applyHighlight(const StyleRuns &runs, const QList<StyleRuns::Run> &list, TextRange part)
{
    // Clips the part to the range the runs cover. The outer max keeps the end from falling before
    // the start: runs over 10 to 50 with a part of 60 to 80 give 60 to 60, which is empty and
    // returns below.
    const TextRange range = TextRange::fromBounds(std::max(runs.range().location, part.location),
                                                  std::max(std::max(runs.range().location, part.location),
                                                           std::min(runs.range().end(), part.end())));
    if (range.length <= 0)
        return;
    QTextDocument *doc = m_view->document();
    Batch batch(*this);
    // The binary search needs the list in document order, with ends ascending. A run ending
    // exactly at the start of the range is skipped, as ends are exclusive.
    qsizetype runIndex = std::lower_bound(list.begin(), list.end(), range.location,
                                          [](const StyleRuns::Run &run, qint64 at) { return run.end <= at; })
                         - list.begin();
    for (QTextBlock block = doc->findBlock(int(range.location)); block.isValid() && block.position() < range.end();
         block = block.next()) {
        const qint64 blockStart = block.position();
        // QTextBlock::length counts the paragraph separator, which takes no format.
        const qint64 blockEnd = blockStart + block.length() - 1;
        const qint64 from = std::max(range.location, blockStart);
        const qint64 to = std::min(range.end(), blockEnd);
        BlockHighlight &highlight = BlockHighlight::ensure(block);
        QList<QTextLayout::FormatRange> formats;
        // Keep what lies outside the covered part of the paragraph.
        for (const QTextLayout::FormatRange &r : std::as_const(highlight.formats))
            if (blockStart + r.start + r.length <= from)
                formats.append(r);
        // The index only moves forward, as paragraphs do, and passes only runs that have ended. A
        // run over 8 to 25 thus serves both a paragraph at 0 to 10, as 8 with length 2, and the
        // next at 11 to 30, as 0 with length 14.
        while (runIndex < list.size() && list.at(runIndex).end <= from)
            ++runIndex;
        for (qsizetype i = runIndex; i < list.size() && list.at(i).start < to; ++i) {
            const StyleRuns::Run &run = list.at(i);
            const qint64 s = std::max(run.start, from);
            const qint64 e = std::min(run.end, to);
            if (e > s)
                formats.append(QTextLayout::FormatRange{int(s - blockStart), int(e - s), m_styles.format(runs.style(run.style))});
        }
        for (const QTextLayout::FormatRange &r : std::as_const(highlight.formats))
            if (blockStart + r.start >= to)
                formats.append(r);
        // An equal result leaves the paragraph alone, so a pass over the whole text lays out again
        // only what it restyled.
        if (formats == highlight.formats)
            continue;
        highlight.formats = formats;
        setBlockFormats(block);
        batch.changed(block);
    }
}

// Drops the stored formats only; the layouts show the old ones until setBlockFormats builds them
// again.
void EditorFormatter::clearHighlight()
{
    Batch batch(*this);
    for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next()) {
        if (BlockHighlight *highlight = BlockHighlight::of(block))
            highlight->formats.clear();
    }
}

void EditorFormatter::refreshParagraphs(qint64 from, qint64 length)
{
    QTextDocument *doc = m_view->document();
    Batch batch(*this);
    const qint64 end = from + std::max<qint64>(0, length);
    // The end is inclusive, so a length of 0 still covers the paragraph holding the position, and
    // a paragraph starting exactly at the end is taken too.
    for (QTextBlock block = doc->findBlock(int(std::max<qint64>(0, from))); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (setBlockFormats(block, false))
            batch.changed(block);
    }
}

void EditorFormatter::refreshAll()
{
    m_blockFormats.clearCache();
    QTextDocument *doc = m_view->document();
    Batch batch(*this);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        setBlockFormats(block, true);
        batch.changed(block);
    }
}

void EditorFormatter::characterEdited(const ConcealRanges::Edit &edit)
{
    // Must come first: setBlockFormats below works out concealment from the marks, which have to
    // match the text after the edit.
    m_marks.shift(edit);
    QTextDocument *doc = m_view->document();
    QTextBlock first = doc->findBlock(int(edit.location));
    if (!first.isValid())
        return;
    // The edited paragraph keeps its data; what followed the edit in it now
    // lies in the last paragraph the edit made.
    QTextBlock last = doc->findBlock(int(edit.location + edit.replacementLength));
    if (!last.isValid())
        last = doc->lastBlock();
    const qint64 relative = edit.location - first.position();
    // Offsets here count in the paragraph as it was before the edit, like the stored formats.
    const qint64 removedEnd = relative + edit.replacedLength;
    QList<QTextLayout::FormatRange> kept;
    QList<QTextLayout::FormatRange> moved;
    if (BlockHighlight *highlight = BlockHighlight::of(first)) {
        // Where the text behind the edit now begins within the last paragraph. A break inserted at
        // 2 in a paragraph at 0 puts the last one at 3, so this is 2 + 1 - 3 = 0.
        const qint64 tailStart = edit.location + edit.replacementLength - last.position();
        // Text typed within a paragraph takes the style of the character
        // before it, as a character's attributes would: the rules mostly
        // find the same, and the paragraph is then styled and laid out once
        // per key instead of twice.
        const qint64 inserted = first == last ? edit.replacementLength : 0;
        for (const QTextLayout::FormatRange &r : std::as_const(highlight->formats)) {
            const qint64 s = r.start;
            const qint64 e = r.start + r.length;
            // A format ending right at the edit grows with the typed text, while one starting
            // there does not. At the start of a paragraph nothing is inherited.
            const bool inherits = inserted > 0 && s < relative && e >= relative;
            if (inherits && e > removedEnd) {
                // The format spans the whole edit and stays in one piece: 2 to 10, with 2
                // characters at 5 replaced by 3, becomes 2 to 11.
                kept.append(QTextLayout::FormatRange{int(s), int(e - s - edit.replacedLength + inserted), r.format});
                continue;
            }
            if (s < relative)
                kept.append(QTextLayout::FormatRange{int(s), int(std::min(e, relative) - s + (inherits ? inserted : 0)),
                                                     r.format});
            if (e > removedEnd) {
                // Measures from the end of the removed text, then from the tail's new place. With
                // 1 character at 2 replaced by 3, a format at 6 to 9 gives 3 + 5 and starts at 8,
                // its length unchanged.
                const qint64 from = std::max(s, removedEnd) - removedEnd;
                QTextLayout::FormatRange shifted{int(from + tailStart), int(e - std::max(s, removedEnd)), r.format};
                (first == last ? kept : moved).append(shifted);
            }
        }
        highlight->formats = kept;
        if (first != last && !moved.isEmpty())
            BlockHighlight::ensure(last).formats = moved;
    }
    // Inside the document's report of this change: the formats set here
    // are part of it, so no further report is made.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        setBlockFormats(block);
        if (block == last)
            break;
    }
}

} // namespace velto
