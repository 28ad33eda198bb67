/*
 * Lays out, measures and paints a document paragraph by paragraph, doing the work when something
 * asks about a paragraph. m_records flags which paragraphs are laid out and m_heights holds their
 * heights, estimated at first and exact after layout; tops and the document's size are summed from
 * them. Edits and the invalidate methods clear the flags, and ensureLaidOut, reached from queries,
 * painting and layoutPendingBlocks, sets them and announces changed heights. Both lists need one
 * entry per paragraph, and m_pendingCount has to match the number of records not laid out.
 */
#include "app/editor/layout/EditorDocumentLayout.h"

#include "app/editor/rules/EditorGeometry.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <utility>

namespace velto {

namespace {

constexpr double defaultPageWidth = 600;
// How many paragraphs beyond those on screen keep their shaped glyphs (a
// screen or two of scrolling back and forth reshapes nothing).
constexpr int keptShapingsBeyondScreen = 200;

// The slot a line occupies: its natural height times the line-height
// multiple (or what the hook asks for), the glyphs centred in it.
struct Slot {
    double top = 0;
    double height = 0;
};

} // namespace

// The length is taken at once because documentChanged compares against it: a first relayout
// request would otherwise look like an edit.
EditorDocumentLayout::EditorDocumentLayout(QTextDocument *document)
    : QAbstractTextDocumentLayout(document), m_reportedLength(document->characterCount())
{
    resetRecords();
}

EditorDocumentLayout::~EditorDocumentLayout() = default;

void EditorDocumentLayout::setMetrics(const Metrics &metrics)
{
    if (metrics == m_metrics)
        return;
    // Metrics outside this test, such as the caret's width and colour, move no line, so a repaint
    // is enough for them.
    const bool geometry = metrics.lineHeightMultiple != m_metrics.lineHeightMultiple
        || metrics.paragraphSpacing != m_metrics.paragraphSpacing || metrics.columnWidth != m_metrics.columnWidth
        || metrics.insets != m_metrics.insets;
    m_metrics = metrics;
    if (geometry)
        invalidateAll();
    else
        emit update();
}

void EditorDocumentLayout::setGeometryHook(BlockGeometryHook *hook)
{
    m_hook = hook;
    invalidateAll();
}

void EditorDocumentLayout::addOverlay(EditorOverlay *overlay)
{
    // A second add of the same overlay is ignored, so it is painted once. Within a layer, overlays
    // are painted in the order they were added.
    if (!m_overlays.contains(overlay))
        m_overlays.append(overlay);
    emit update();
}

void EditorDocumentLayout::removeOverlay(EditorOverlay *overlay)
{
    m_overlays.removeAll(overlay);
    emit update();
}

double EditorDocumentLayout::pageWidth() const
{
    const double width = document()->pageSize().width();
    return width > 0 ? width : defaultPageWidth;
}

double EditorDocumentLayout::textLeft() const
{
    return m_metrics.insets.left();
}

double EditorDocumentLayout::textWidth() const
{
    // Insets wider than the page would give a negative width. At least 1 is kept so that lines can
    // still be made and estimateHeight has a width to divide.
    return std::max(1.0, pageWidth() - m_metrics.insets.left() - m_metrics.insets.right());
}

double EditorDocumentLayout::naturalLineHeight() const
{
    // Zero means not measured yet. resetRecords and invalidateAll set it back to zero, so a
    // changed default font is measured again at the next call.
    if (m_lineHeight <= 0) {
        const QFontMetricsF metrics(document()->defaultFont());
        m_lineHeight = metrics.ascent() + metrics.descent();
        m_averageCharWidth = std::max(1.0, metrics.averageCharWidth());
    }
    return m_lineHeight;
}

double EditorDocumentLayout::estimateHeight(const QTextBlock &block) const
{
    if (m_hook && m_hook->isCollapsed(block))
        return 0;
    // Called for what it stores: both m_lineHeight and m_averageCharWidth are read below.
    naturalLineHeight();
    const double perLine = std::max(1.0, textWidth() / m_averageCharWidth);
    // With 600 characters, a width of 500 and 8 per character, 62.5 fit on a line, which makes 10
    // lines; at a line height of 18, a multiple of 1.5 and a spacing of 10 the estimate is 280. An
    // empty paragraph still counts as one line.
    const double lines = std::max(1.0, std::ceil(double(block.length() - 1) / perLine));
    return lines * m_lineHeight * m_metrics.lineHeightMultiple + m_metrics.paragraphSpacing;
}

// Starts over with nothing laid out and an estimate for each paragraph. This costs a walk through
// the whole document, so documentChanged resorts to it only when it cannot match old records to
// new paragraphs.
void EditorDocumentLayout::resetRecords()
{
    const int count = document()->blockCount();
    m_records.assign(count, BlockRecord{});
    m_keptShapings = 0;
    m_lineHeight = 0;
    std::vector<double> heights;
    heights.reserve(count);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        heights.push_back(estimateHeight(block));
    heights.resize(count, 0);
    m_heights.reset(std::move(heights));
    m_pendingCount = count;
    emit layoutsDropped(0);
}

void EditorDocumentLayout::setBlockHeight(int index, double height) const
{
    m_heights.setHeight(index, height);
}

void EditorDocumentLayout::announceSizeChange() const
{
    const double height = documentSize().height();
    if (height == m_reportedHeight)
        return;
    // Stored before the signal goes out: a slot that causes another call with the same height then
    // ends at the comparison above. Layout happens inside const queries, hence the mutable state
    // and the const_cast.
    m_reportedHeight = height;
    emit const_cast<EditorDocumentLayout *>(this)->documentSizeChanged(documentSize());
}

void EditorDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // Text added that left the length as it was is a request to lay the
    // text out again (a new width, font or margin), not a change.
    const int length = document()->characterCount();
    const bool relayout = charsRemoved == 0 && charsAdded > 0 && length == m_reportedLength;
    // Updated even when the change is ignored below, or the next change would be compared with a
    // stale length.
    m_reportedLength = length;
    if (m_ignoringChanges)
        return; // paragraph formats of a batch (no text, no character formats)
    // Sent before the records are adapted, so while the slots run m_records still describes the
    // paragraphs as they were before the edit.
    if (!relayout)
        emit edited(from, charsRemoved, charsAdded);
    QTextDocument *doc = document();
    const int newCount = doc->blockCount();
    const int oldCount = int(m_records.size());
    // With the whole text replaced and another number of paragraphs, no old record can be carried
    // over.
    if (oldCount == 0 || (from <= 0 && charsAdded >= doc->characterCount() && newCount != oldCount)) {
        resetRecords();
        emit update();
        announceSizeChange();
        return;
    }
    // A deletion at the very end can leave the position outside the text; the last paragraph then
    // stands for it.
    QTextBlock firstBlock = doc->findBlock(from);
    if (!firstBlock.isValid())
        firstBlock = doc->lastBlock();
    QTextBlock lastBlock = doc->findBlock(std::max(from, from + charsAdded));
    if (!lastBlock.isValid())
        lastBlock = doc->lastBlock();
    // A key typed at a paragraph's end is reported over the paragraph's
    // break, up to the start of the next paragraph: that one's text is
    // untouched, and with as many paragraphs as before it keeps its layout.
    if (charsAdded > 0 && newCount == oldCount && lastBlock.position() == from + charsAdded
        && lastBlock.blockNumber() > firstBlock.blockNumber())
        lastBlock = lastBlock.previous();
    const int first = firstBlock.blockNumber();
    const int last = std::max(first, lastBlock.blockNumber());
    const int affectedNew = last - first + 1;
    // The change in paragraph count tells how many old records the affected paragraphs replace.
    // Enter inside paragraph 3 gives two new ones for a count one higher, so 2 - 1 = 1 old record;
    // joining 3 and 4 gives one new for a count one lower, so 1 + 1 = 2.
    const int affectedOld = affectedNew - (newCount - oldCount);
    // A span that does not fit the old list means the records cannot be matched to the edit, and
    // indexing with it would run outside them.
    if (affectedOld < 1 || first + affectedOld > oldCount) {
        resetRecords();
        emit update();
        announceSizeChange();
        return;
    }
    if (affectedOld == affectedNew) {
        // Same paragraphs: keep their heights as estimates until laid out.
        for (int i = first; i <= last; ++i) {
            // A record already waiting has been counted before. Counting it twice would keep the
            // pending count above zero after all the work is done.
            if (m_records[i].laidOut)
                ++m_pendingCount;
            m_records[i].laidOut = false;
            m_records[i].repaintsBelow = true;
        }
        // Only they are painted again: a height that changes once they are
        // laid out repaints everything below them (ensureLaidOut).
        const double top = blockTop(first);
        emit update(QRectF(0, top, pageWidth(), blockTop(last) + m_heights.height(last) - top));
        announceSizeChange();
        return;
    } else {
        std::vector<double> heights;
        heights.reserve(newCount);
        for (int i = 0; i < first; ++i)
            heights.push_back(m_heights.height(i));
        std::vector<BlockRecord> records(m_records.begin(), m_records.begin() + first);
        // Replaced records that were still waiting leave the pending count here, and their
        // successors join it in the next loop.
        for (int i = first; i < first + affectedOld; ++i)
            if (!m_records[i].laidOut)
                --m_pendingCount;
        QTextBlock block = firstBlock;
        for (int i = 0; i < affectedNew && block.isValid(); ++i, block = block.next()) {
            heights.push_back(estimateHeight(block));
            records.push_back(BlockRecord{});
            ++m_pendingCount;
        }
        // Paragraphs after the edit keep their heights and flags under a new index. Their lines
        // are placed relative to the paragraph's own top, so moving down or up needs no new
        // layout.
        for (int i = first + affectedOld; i < oldCount; ++i) {
            heights.push_back(m_heights.height(i));
            records.push_back(m_records[i]);
        }
        // The walk over the new paragraphs may end early. Lists of the wrong length would give
        // later paragraphs the records of others, so everything is rebuilt instead.
        if (int(records.size()) != newCount) {
            resetRecords();
            emit update();
            announceSizeChange();
            return;
        }
        m_records = std::move(records);
        m_heights.reset(std::move(heights));
    }
    // The changed paragraphs are laid out when first asked about (the caret
    // rectangle right after the edit), once their formats are set.
    emit update(QRectF(0, blockTop(first), pageWidth(), 1e9));
    announceSizeChange();
}

// Marks the paragraphs touched by a character range, including one that starts exactly at its end.
// Their old heights stay in use as estimates, so the view does not jump before they are laid out
// again.
void EditorDocumentLayout::invalidate(int from, int length)
{
    QTextDocument *doc = document();
    QTextBlock block = doc->findBlock(std::max(0, from));
    if (!block.isValid())
        return;
    const int end = from + std::max(0, length);
    emit layoutsDropped(block.blockNumber());
    const double top = blockTop(block.blockNumber());
    double bottom = top;
    for (; block.isValid() && block.position() <= end; block = block.next()) {
        BlockRecord &record = m_records[block.blockNumber()];
        if (record.laidOut)
            ++m_pendingCount;
        record.laidOut = false;
        record.repaintsBelow = true;
        bottom = blockTop(block.blockNumber()) + m_heights.height(block.blockNumber());
    }
    // What lies below is painted again only if their heights change.
    emit update(QRectF(0, top, pageWidth(), bottom - top));
}

void EditorDocumentLayout::invalidateBlock(const QTextBlock &block)
{
    // A paragraph without a record yet, as while an edit is still being taken in, has nothing to
    // mark.
    if (!block.isValid() || block.blockNumber() >= int(m_records.size()))
        return;
    BlockRecord &record = m_records[block.blockNumber()];
    if (record.laidOut)
        ++m_pendingCount;
    record.laidOut = false;
    record.repaintsBelow = true;
    emit layoutsDropped(block.blockNumber());
    emit update(QRectF(0, blockTop(block.blockNumber()), pageWidth(), m_heights.height(block.blockNumber())));
}

void EditorDocumentLayout::invalidateAll()
{
    // Heights are left standing as estimates, and the line height is dropped below because the
    // font may be what changed.
    for (BlockRecord &record : m_records)
        record.laidOut = false;
    m_pendingCount = int(m_records.size());
    m_lineHeight = 0;
    emit layoutsDropped(0);
    emit update();
}

// A flag set at another width does not count. The flags themselves are cleared later, when
// ensureLaidOut notices the new width.
bool EditorDocumentLayout::isLaidOut(const QTextBlock &block) const
{
    return block.isValid() && block.blockNumber() < int(m_records.size()) && m_records[block.blockNumber()].laidOut
        && m_lastWidth == textWidth();
}

void EditorDocumentLayout::ensureLaidOut(const QTextBlock &block) const
{
    if (!block.isValid())
        return;
    const double width = textWidth();
    // The page width can change without a call to this class, so it is compared on each request.
    // Wrapping depends on it, which makes all earlier layouts invalid at once.
    if (width != m_lastWidth) {
        m_lastWidth = width;
        for (BlockRecord &record : m_records)
            record.laidOut = false;
        m_pendingCount = int(m_records.size());
        emit const_cast<EditorDocumentLayout *>(this)->layoutsDropped(0);
    }
    const int index = block.blockNumber();
    if (index >= int(m_records.size()))
        return;
    if (m_records[index].laidOut)
        return;
    // The paragraph's layout may outlive its record (an edit gives it a new
    // one): the record says whether it keeps its shaping.
    block.layout()->setCacheEnabled(m_records[index].keepsShaping);
    const double height = layoutBlock(block);
    // Flag and count are settled before any signal below: a slot that asks about this paragraph
    // then gets an answer instead of starting its layout again.
    m_records[index].laidOut = true;
    const bool repaintsBelow = std::exchange(m_records[index].repaintsBelow, false);
    --m_pendingCount;
    if (height != m_heights.height(index)) {
        // An estimate of 280 that turns out to be 252 gives a delta of -28, the distance by which
        // all that follows has moved. The paragraph's own top does not depend on its height, so it
        // can be read before the new one is stored.
        const double delta = height - m_heights.height(index);
        const double top = blockTop(index);
        setBlockHeight(index, height);
        emit const_cast<EditorDocumentLayout *>(this)->heightsChanged(top, delta);
        // What lies below an edited paragraph moved.
        if (repaintsBelow)
            emit const_cast<EditorDocumentLayout *>(this)->update(QRectF(0, top, pageWidth(), 1e9));
        announceSizeChange();
    }
}

// Breaks the paragraph into lines and returns its height with the spacing below it. Lines are
// placed from the paragraph's top, not the document's, so they stay right when paragraphs above
// grow or shrink.
double EditorDocumentLayout::layoutBlock(const QTextBlock &block) const
{
    ++m_layoutsMade;
    QTextLayout *layout = block.layout();
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const double width = textWidth();
    const EditorGeometry::Fragment fragment = EditorGeometry::columnFragment(0, width, width, m_metrics.columnWidth);
    const double lineX = textLeft() + fragment.x;
    const bool collapsed = m_hook && m_hook->isCollapsed(block);

    layout->beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(false);
        // The width decides which characters the line takes, so it is set before the ascent is
        // read and before the hook is asked which pictures lie on the line.
        line.setLineWidth(fragment.width);
        const double natural = line.ascent() + line.descent();
        double slot = natural * m_metrics.lineHeightMultiple;
        if (m_hook)
            slot = std::max(slot, m_hook->minimumLineHeight(block, line));
        // A natural height of 20 with a multiple of 1.5 makes a slot of 30 and puts the glyphs 5
        // below its top. If the hook asks for 54, they sit 17 below it.
        line.setPosition(QPointF(lineX, y + (slot - natural) / 2));
        y += slot;
    }
    layout->endLayout();
    // The lines are made even for a collapsed paragraph, so its layout stays complete; reporting
    // zero takes away its room and its spacing.
    if (collapsed)
        return 0;
    return y + m_metrics.paragraphSpacing;
}

// Works through waiting paragraphs for about budgetMs and returns whether some remain. The time is
// checked after a paragraph is laid out, so a call makes progress even with a budget of zero, and
// one long paragraph can exceed it.
bool EditorDocumentLayout::layoutPendingBlocks(int budgetMs)
{
    if (m_pendingCount <= 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    QTextDocument *doc = document();
    const int count = doc->blockCount();
    if (m_pendingScan >= count)
        m_pendingScan = 0;
    QTextBlock block = doc->findBlockByNumber(m_pendingScan);
    // Starts where the last call stopped and wraps round at the end. Counting visits bounds the
    // walk to one round of the document.
    for (int visited = 0; visited < count && m_pendingCount > 0; ++visited) {
        if (!block.isValid())
            block = doc->begin();
        if (!isLaidOut(block)) {
            ensureLaidOut(block);
            if (timer.elapsed() >= budgetMs) {
                m_pendingScan = block.blockNumber() + 1;
                return m_pendingCount > 0;
            }
        }
        block = block.next();
    }
    m_pendingScan = 0;
    return m_pendingCount > 0;
}

double EditorDocumentLayout::blockTop(int blockNumber) const
{
    // A number equal to the paragraph count is allowed and gives the bottom of the last paragraph.
    return m_metrics.insets.top() + m_heights.top(std::clamp(blockNumber, 0, m_heights.size()));
}

int EditorDocumentLayout::blockNumberAt(double y) const
{
    return m_heights.indexAt(y - m_metrics.insets.top());
}

QTextBlock EditorDocumentLayout::blockAtY(double y) const
{
    const int index = blockNumberAt(y);
    return index < 0 ? QTextBlock() : document()->findBlockByNumber(index);
}

QSizeF EditorDocumentLayout::documentSize() const
{
    return QSizeF(pageWidth(), m_heights.total() + m_metrics.insets.top() + m_metrics.insets.bottom());
}

QRectF EditorDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    Q_UNUSED(frame);
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF EditorDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid() || block.blockNumber() >= int(m_records.size()))
        return QRectF();
    // Comes before the height is read, as it may replace the estimate. The top can still shift
    // later if paragraphs above are waiting for their layout.
    ensureLaidOut(block);
    const int index = block.blockNumber();
    return QRectF(0, blockTop(index), pageWidth(), m_heights.height(index));
}

namespace {

// Undoes the centring of layoutBlock to get a line's slot back from its position: natural height
// 20, multiple 1.5 and y 5 give a slot from 0 to 30. The two formulas have to change together.
Slot slotOf(const QTextLine &line, double multiple, double minimum)
{
    const double natural = line.ascent() + line.descent();
    const double height = std::max(natural * multiple, minimum);
    return Slot{line.y() - (height - natural) / 2, height};
}

} // namespace

int EditorDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    QTextBlock block = blockAtY(point.y());
    if (!block.isValid())
        return -1;
    ensureLaidOut(block);
    // Collapsed paragraphs hold no position; take the next shown one.
    while (m_heights.height(block.blockNumber()) <= 0 && block.next().isValid()) {
        block = block.next();
        ensureLaidOut(block);
    }
    const double top = blockTop(block.blockNumber());
    const QTextLayout *layout = block.layout();
    const double y = point.y() - top;
    if (layout->lineCount() == 0)
        return accuracy == Qt::ExactHit ? -1 : block.position();
    // A point below all lines, as in the spacing after the paragraph, falls to the last one.
    int chosen = layout->lineCount() - 1;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const Slot slot = slotOf(line, m_metrics.lineHeightMultiple, m_hook ? m_hook->minimumLineHeight(block, line) : 0);
        // Testing the lower edge alone is enough because lines come from top to bottom. A point
        // above the first line, possible after skipping collapsed paragraphs, takes that line.
        if (y < slot.top + slot.height) {
            chosen = i;
            break;
        }
    }
    const QTextLine line = layout->lineAt(chosen);
    if (accuracy == Qt::ExactHit) {
        const Slot slot = slotOf(line, m_metrics.lineHeightMultiple, 0);
        // An exact hit has to lie on the text itself: naturalTextWidth ends with the last
        // character, so the empty rest of a line is a miss.
        if (y < slot.top || y >= slot.top + slot.height || point.x() < line.x()
            || point.x() > line.x() + line.naturalTextWidth())
            return -1;
    }
    return block.position() + line.xToCursor(point.x(), QTextLine::CursorBetweenCharacters);
}

EditorDocumentLayout::Place EditorDocumentLayout::placeOf(int position) const
{
    Place place;
    place.block = document()->findBlock(position);
    if (!place.block.isValid())
        return place;
    // Has to precede the lookups below: it makes the lines that lineForTextPosition searches.
    // Callers must check both block and line, since either can come back invalid.
    ensureLaidOut(place.block);
    place.relative = position - place.block.position();
    place.line = place.block.layout()->lineForTextPosition(place.relative);
    place.top = blockTop(place.block.blockNumber());
    return place;
}

QRectF EditorDocumentLayout::lineRectAt(int position) const
{
    const Place place = placeOf(position);
    if (!place.block.isValid())
        return QRectF();
    if (!place.line.isValid())
        return QRectF(textLeft(), place.top, 0, naturalLineHeight());
    const Slot slot = slotOf(place.line, m_metrics.lineHeightMultiple,
                             m_hook ? m_hook->minimumLineHeight(place.block, place.line) : 0);
    // Covers the line's slot over its full width, whereas caretRect keeps to the height of the
    // glyphs, so the caret does not grow with the line spacing.
    return QRectF(place.line.x(), place.top + slot.top, place.line.width(), slot.height);
}

QRectF EditorDocumentLayout::caretRect(int position) const
{
    const Place place = placeOf(position);
    if (!place.block.isValid())
        return QRectF();
    if (!place.line.isValid())
        return QRectF(textLeft(), place.top, m_metrics.caretWidth, naturalLineHeight());
    return QRectF(place.line.cursorToX(place.relative), place.top + place.line.y(), m_metrics.caretWidth,
                  place.line.ascent() + place.line.descent());
}

QList<QRectF> EditorDocumentLayout::rangeRects(int start, int length) const
{
    QList<QRectF> rects;
    const int end = start + std::max(0, length);
    QTextDocument *doc = document();
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
        ensureLaidOut(block);
        const int index = block.blockNumber();
        if (m_heights.height(index) <= 0)
            continue;
        const QTextLayout *layout = block.layout();
        const double top = blockTop(index);
        const int blockStart = block.position();
        const int blockEnd = blockStart + block.length() - 1; // before the paragraph break
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int lineStart = blockStart + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            const int from = std::max(start, lineStart);
            const int to = std::min(end, lineEnd);
            // A range running past the paragraph's text also takes its break, shown as a strip 6
            // wide after the last line. With text from 0 to 8, the range 2 to 12 gets it; an empty
            // paragraph inside a range shows the strip alone.
            const bool takesBreak = end > blockEnd && i == layout->lineCount() - 1 && start <= blockEnd;
            if (from > to || (from == to && !takesBreak))
                continue;
            const Slot slot = slotOf(line, m_metrics.lineHeightMultiple, m_hook ? m_hook->minimumLineHeight(block, line) : 0);
            double x1 = line.cursorToX(from - blockStart);
            double x2 = line.cursorToX(to - blockStart);
            // In right-to-left text a later position lies further left, and the rectangle would
            // get a negative width.
            if (x2 < x1)
                std::swap(x1, x2);
            if (takesBreak)
                x2 = std::max(x2 + 6, x1 + 6);
            rects.append(QRectF(x1, top + slot.top, x2 - x1, slot.height));
        }
    }
    return rects;
}

void EditorDocumentLayout::drawSelections(QPainter *painter, const QTextBlock &block, const QPointF &origin,
                                          const PaintContext &context) const
{
    Q_UNUSED(origin);
    const int blockStart = block.position();
    const int blockEnd = blockStart + block.length();
    for (const Selection &selection : context.selections) {
        const int start = selection.cursor.selectionStart();
        const int end = selection.cursor.selectionEnd();
        const QBrush brush = selection.format.background();
        if (brush.style() == Qt::NoBrush)
            continue;
        // This is how a current-line highlight arrives: a cursor with nothing selected whose
        // format asks for full width. It is painted across the page, margins included.
        if (selection.format.boolProperty(QTextFormat::FullWidthSelection) && start == end) {
            const int at = selection.cursor.position();
            if (at < blockStart || at >= blockEnd)
                continue;
            const QRectF line = lineRectAt(at);
            painter->fillRect(QRectF(0, line.top(), pageWidth(), line.height()), brush);
            continue;
        }
        if (end <= blockStart || start >= blockEnd || start == end)
            continue;
        // The range is cut to this paragraph so that each call paints its own part. blockEnd lies
        // after the break here, so a selection running on into the next paragraph still reaches
        // rangeRects with its break.
        for (const QRectF &rect : rangeRects(std::max(start, blockStart), std::min(end, blockEnd) - std::max(start, blockStart)))
            painter->fillRect(rect, brush);
    }
}

void EditorDocumentLayout::drawCaret(QPainter *painter, const PaintContext &context) const
{
    // Qt passes -1 when no caret is to be shown, and values below it for a caret inside preedit
    // text.
    if (context.cursorPosition == -1)
        return;
    QTextBlock block;
    int relative = 0;
    if (context.cursorPosition < -1) {
        // An input method is composing: the caret sits inside its preedit
        // text in the paragraph that shows it.
        for (QTextBlock b = blockAtY(context.clip.top()); b.isValid(); b = b.next()) {
            if (!b.layout()->preeditAreaText().isEmpty()) {
                block = b;
                // The offset in the preedit text is encoded as minus the value minus 2: -2 is its
                // start, -5 is three characters in.
                relative = b.layout()->preeditAreaPosition() - (context.cursorPosition + 2);
                break;
            }
            if (blockTop(b.blockNumber()) > context.clip.bottom())
                break;
        }
    } else {
        block = document()->findBlock(context.cursorPosition);
        relative = context.cursorPosition - block.position();
    }
    if (!block.isValid() || m_heights.height(block.blockNumber()) <= 0)
        return;
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(relative);
    const double width = m_metrics.caretWidth;
    QRectF rect;
    if (line.isValid())
        rect = QRectF(line.cursorToX(relative), blockTop(block.blockNumber()) + line.y(), width,
                      line.ascent() + line.descent());
    else
        rect = QRectF(textLeft(), blockTop(block.blockNumber()), width, naturalLineHeight());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_metrics.caretColor);
    painter->drawRoundedRect(rect, width / 2, width / 2);
    painter->restore();
}

// Expects at least one paragraph, in document order, since the first and last bound what is kept
// below; draw returns before this call when nothing is visible.
void EditorDocumentLayout::keepShaping(const QList<QTextBlock> &drawn) const
{
    // Qt shapes a paragraph again for every paint and every position asked
    // of it unless its layout keeps the glyphs; an edit or new formats make
    // Qt drop them, so what is kept is always the paragraph as it is.
    for (const QTextBlock &block : drawn) {
        if (block.blockNumber() >= int(m_records.size()))
            continue;
        BlockRecord &record = m_records[block.blockNumber()];
        if (record.keepsShaping)
            continue;
        record.keepsShaping = true;
        block.layout()->setCacheEnabled(true);
        ++m_keptShapings;
    }
    // With 40 paragraphs drawn, up to 240 may keep their glyphs. Beyond that the count falls back
    // to those on screen, so the walk through all records below is needed only once in a while.
    if (m_keptShapings <= int(drawn.size()) + keptShapingsBeyondScreen)
        return;
    // Too many: those off screen give theirs up. A layout without the cache
    // frees its glyphs once drawn; drawn where none of its lines lie, it
    // draws nothing and keeps its lines.
    const int first = drawn.first().blockNumber();
    const int last = drawn.last().blockNumber();
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter nowhere(&pixel);
    const QRectF aboveEveryLine(0, -1e7, 1, 1);
    // Counted afresh from the records, since edits replace records without lowering the count.
    m_keptShapings = 0;
    QTextBlock block = document()->begin();
    for (int i = 0; i < int(m_records.size()) && block.isValid(); ++i, block = block.next()) {
        BlockRecord &record = m_records[i];
        if (!record.keepsShaping)
            continue;
        if (i >= first && i <= last) {
            ++m_keptShapings;
            continue;
        }
        record.keepsShaping = false;
        block.layout()->setCacheEnabled(false);
        block.layout()->draw(&nowhere, QPointF(0, 0), {}, aboveEveryLine);
    }
}

// Paints from back to front: selections, overlays below the text, the text, overlays above it,
// then the caret. Visible paragraphs are laid out first, since all of these need exact positions.
void EditorDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    QTextBlock first = blockAtY(clip.top());
    if (!first.isValid())
        return;
    ensureLaidOut(first);
    QList<QTextBlock> visible;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // Laying out on the way down makes the next top exact, so the walk ends where the clip is
        // really filled, even if the estimates were too high.
        ensureLaidOut(block);
        const double top = blockTop(block.blockNumber());
        if (top > clip.bottom())
            break;
        if (m_heights.height(block.blockNumber()) > 0)
            visible.append(block);
    }
    // Collapsed paragraphs are left out, so nothing may remain even inside the text. Returning
    // here keeps first and last below from being called on an empty list.
    if (visible.isEmpty()) {
        drawCaret(painter, context);
        return;
    }
    for (const QTextBlock &block : std::as_const(visible))
        drawSelections(painter, block, QPointF(0, blockTop(block.blockNumber())), context);

    OverlayContext overlay{this, clip, visible.first(), visible.last(), context.palette};
    for (EditorOverlay *o : std::as_const(m_overlays))
        if (o->layer() == EditorOverlay::Layer::belowText)
            o->paint(*painter, overlay);

    // Has to come before the text is drawn, so that the glyphs shaped for this paint are the ones
    // kept for the next.
    keepShaping(visible);
    // Text whose format sets no foreground is drawn with this pen; hidden characters bring their
    // own transparent one.
    painter->setPen(context.palette.color(QPalette::Text));
    for (const QTextBlock &block : std::as_const(visible))
        block.layout()->draw(painter, QPointF(0, blockTop(block.blockNumber())), {}, clip);

    for (EditorOverlay *o : std::as_const(m_overlays))
        if (o->layer() == EditorOverlay::Layer::aboveText)
            o->paint(*painter, overlay);
    drawCaret(painter, context);
}

} // namespace velto
