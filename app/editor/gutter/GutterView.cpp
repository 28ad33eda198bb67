/*
 * Paints heading cues, row numbers and change bars over the text view, and puts off finding them
 * until they are needed. Signals merely note what changed: documentChanged shifts the known cues
 * and collects edited lines, markStale asks for a full scan, and dropped layouts cut back the
 * known row counts. forEachShownBlock then calls rescan before it walks the paragraphs in a band;
 * visibleCues and visibleRows use that walk, and paintEvent draws what they return. The cues must
 * stay sorted by line start, and both cues and edited lines are held in positions after the latest
 * edit.
 */
#include "app/editor/gutter/GutterView.h"

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/view/CitationTextView.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace velto {

namespace {

QFont rowNumberFont()
{
    // The small system size in monospaced digits.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A general font set in pixels reports no point size, and the fixed font then keeps its own.
    // Otherwise 13 points become 11, and 7 is the floor.
    if (general.pointSizeF() > 0)
        font.setPointSizeF(std::max(7.0, general.pointSizeF() * 11.0 / 13.0));
    return font;
}

QColor rowNumberColor(bool dark)
{
    // The last number is the alpha, about a quarter of full strength.
    return dark ? QColor(255, 255, 255, 64) : QColor(0, 0, 0, 66);
}

} // namespace

GutterView::GutterView(CitationTextView &view) : QWidget(&view), m_view(&view)
{
    // Mouse events pass to the widget below, so a click on a cue has to be matched by its
    // position, through headingCueAt.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing fills the background, so the text view stays visible wherever no cue, number or bar
    // is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // A text change (an equal-length replacement included) moves the cues
    // and marks its lines for a fresh look; layout and scrolling only
    // repaint. The column is painted again only beside the stretch of text
    // the layout paints again: the text view under it is painted wherever
    // this transparent column is, and typing should cost its line alone.
    connect(view.editorLayout(), &EditorDocumentLayout::edited, this, &GutterView::documentChanged);
    connect(view.editorLayout(), &QAbstractTextDocumentLayout::update, this, [this](const QRectF &changed) {
        if (!m_view)
            return;
        // The layout reports document coordinates: a top of 500 with the view scrolled by 300 lies
        // at 200 here. The height is capped just below the widget, as a layout may announce a huge
        // rectangle to mean everything.
        const double top = changed.top() - scrollOffset().y();
        const QRectF band(0, top, width(), std::min(changed.height(), height() - top + 1.0));
        update(band.toAlignedRect().intersected(rect()));
    });
    // Paragraphs laid out anew may wrap otherwise: the rows before the
    // screen are counted again from the first of them alone.
    connect(view.editorLayout(), &EditorDocumentLayout::layoutsDropped, this,
            [this](int firstBlock) { m_rowsKnown = std::min(m_rowsKnown, std::max(0, firstBlock)); });
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    // Sideways scrolling counts too, because a cue's place follows the x of its title.
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

QColor GutterView::headingCueColor(bool dark)
{
    return dark ? QColor(92, 92, 92) : QColor(181, 181, 178);
}

void GutterView::setSettings(const Settings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    // The cached fonts and label widths were made from the old body font and level setting, so
    // they go before anything is measured again.
    m_cueFaces = {};
    markStale();
}

void GutterView::markStale()
{
    // Sets a flag and leaves the scan to the next rescan, so several calls before a paint cost one
    // scan.
    m_stale = true;
    update();
}

bool GutterView::isDark() const
{
    return m_view && Palette::appearanceOf(m_view->palette()) == Palette::Appearance::dark;
}

QPointF GutterView::scrollOffset() const
{
    // Reads m_view without a test, so callers check the pointer first.
    return QPointF(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
}

void GutterView::documentChanged(int position, int removed, int added)
{
    // Painted again where the layout paints the text again (its update).
    if (m_stale || !m_view)
        return; // everything is looked at again anyway
    const QTextDocument *document = m_view->document();
    // characterCount includes the final paragraph break, which is not part of the editor's text.
    const qint64 length = document->characterCount() - 1;
    const qint64 at = std::clamp<qint64>(position, 0, length);
    // A report may count the final paragraph break on both sides.
    const qint64 addedIn = std::clamp<qint64>(added, 0, length - at);
    // Takes off the removed side what the clamp took off the added side. Replacing all of a 10
    // character text may be reported as 11 removed and 11 added; both become 10 and delta is 0.
    const qint64 removedIn = std::max<qint64>(0, removed - (added - addedIn));
    const qint64 delta = addedIn - removedIn;
    const QTextBlock block = document->findBlock(int(at));
    const qint64 lineStart = block.isValid() ? block.position() : at;

    // The cues of the edited line and of the lines the edit replaced go
    // (they are found again), those after it move.
    auto first = firstCueFrom(lineStart);
    // Cue positions are still those before the edit here, hence the comparison with the removed
    // length. Inserting 3 characters at 12, in a line starting at 10, drops the cue at 10 and
    // moves one at 30 to 33.
    auto kept = std::find_if(first, m_cues.end(), [&](const GutterRules::HeadingCue &cue) {
        return cue.lineStart > at + removedIn;
    });
    for (auto it = kept; it != m_cues.end(); ++it) {
        it->lineStart += delta;
        it->titleIndex += delta;
    }
    // The shift above changed values in place, so both iterators still hold; erasing earlier would
    // have invalidated them.
    m_cues.erase(first, kept);

    // Edited lines, in positions after this edit; the line after the
    // inserted text is looked at too (a removed line break joins it).
    const auto follow = [&](qint64 p) {
        // With 4 characters removed and 1 added at 10, position 8 stays, 12 lay in the removed
        // text and becomes 11, and 20 becomes 17.
        if (p <= at)
            return p;
        return p >= at + removedIn ? p + delta : at + addedIn;
    };
    qint64 start = lineStart;
    qint64 end = at + addedIn + 1;
    QList<TextRange> stretches;
    stretches.reserve(m_editedLines.size() + 1);
    bool placed = false;
    // Joins a range to the last stretch when they touch or overlap. Ranges must arrive in
    // ascending order; the list then stays sorted and disjoint, as the backward walk in rescan
    // needs.
    const auto add = [&stretches](TextRange range) {
        if (!stretches.isEmpty() && stretches.last().end() >= range.location) {
            stretches.last() = TextRange::fromBounds(stretches.last().location, std::max(stretches.last().end(), range.end()));
            return;
        }
        stretches.append(range);
    };
    for (const TextRange &earlier : std::as_const(m_editedLines)) {
        const TextRange moved = TextRange::fromBounds(follow(earlier.location), follow(earlier.end()));
        if (moved.end() < start || moved.location > end) {
            // The first earlier stretch beyond the new one shows where the new one belongs, so it
            // goes in just ahead.
            if (!placed && moved.location > end) {
                add(TextRange::fromBounds(start, end));
                placed = true;
            }
            add(moved);
            continue;
        }
        // Touching the new edit's lines: one stretch with them.
        start = std::min(start, moved.location);
        end = std::max(end, moved.end());
    }
    // No earlier stretch lay beyond the new one, so it comes last.
    if (!placed)
        add(TextRange::fromBounds(start, end));
    // Many scattered edits (a replace over the text) are looked at as one.
    if (stretches.size() > maxEditedStretches)
        stretches = {TextRange::fromBounds(stretches.first().location, stretches.last().end())};
    m_editedLines = std::move(stretches);
    // Rows before the edited paragraph are still counted right; from it on they may wrap
    // differently.
    m_rowsKnown = std::min(m_rowsKnown, block.isValid() ? block.blockNumber() : 0);
}

void GutterView::rescanLines(qint64 from, qint64 to)
{
    // Replaces the cues of the whole lines that the given range touches, leaving the cues on
    // either side in place.
    const QString &text = m_view->editorText();
    const qint64 start = std::clamp<qint64>(from, 0, text.size());
    const qint64 endAt = std::clamp<qint64>(to, start, text.size());
    const qint64 lineStart = start > 0 ? text.lastIndexOf(u'\n', start - 1) + 1 : 0;
    // Searching from endAt - 1 keeps a range that ends just after a newline from pulling in the
    // next line. In "a\nbc\nd", the range 2 to 5 finds the newline at 4 and ends at 5.
    const qint64 newline = endAt > lineStart ? text.indexOf(u'\n', endAt - 1) : -1;
    const qint64 lineEnd = newline < 0 ? text.size() : newline + 1;
    // When the lines reach the end of the text no cue can follow them, so the rest of the list
    // goes, even a cue recorded at the very end.
    const auto last = lineEnd >= text.size() ? m_cues.end() : firstCueFrom(lineEnd);
    // Kept as an index, because the insertion below may move the list's storage and invalidate
    // iterators.
    const qsizetype at = m_cues.erase(firstCueFrom(lineStart), last) - m_cues.begin();
    QList<TextRange> local;
    // headingCues gets just a slice of the text, so protected ranges are clipped to it and counted
    // from its start. For lines from 100 to 140, a range from 90 to 110 becomes 0 to 10.
    for (const TextRange &p : std::as_const(m_view->state().protectedRanges)) {
        if (p.end() >= lineStart && p.location <= lineEnd) {
            const qint64 s = std::max(p.location, lineStart);
            local.append(TextRange::fromBounds(s - lineStart, std::max(s, std::min(p.end(), lineEnd)) - lineStart));
        }
    }
    QList<GutterRules::HeadingCue> found = GutterRules::headingCues(text.mid(lineStart, lineEnd - lineStart), local).values();
    // Cues found in the slice count from its start and are moved back to document positions.
    for (GutterRules::HeadingCue &cue : found) {
        cue.lineStart += lineStart;
        cue.titleIndex += lineStart;
    }
    // Opening the gap at once shifts the following cues a single time. The found cues are already
    // in line order, so the list stays sorted.
    m_cues.insert(at, found.size(), GutterRules::HeadingCue());
    std::copy(found.cbegin(), found.cend(), m_cues.begin() + at);
}

QList<GutterRules::HeadingCue>::iterator GutterView::firstCueFrom(qint64 lineStart)
{
    // Gives the first cue starting at or after lineStart, or end() if there is none. The iterator
    // holds until cues are added or removed.
    return std::lower_bound(m_cues.begin(), m_cues.end(), lineStart,
                            [](const GutterRules::HeadingCue &cue, qint64 start) { return cue.lineStart < start; });
}

void GutterView::rescan()
{
    if (!m_view)
        return;
    const double width = m_view->viewport()->width();
    // A new width changes the wrapping but not the cues, which are text positions.
    if (width != m_scannedWidth) {
        m_scannedWidth = width;
        m_rowsKnown = 0; // rows wrap anew
    }
    // A full scan covers whatever the edited lines would have asked for, so they are dropped.
    // Without Markdown the cue list is left empty.
    if (m_stale) {
        m_stale = false;
        m_editedLines.clear();
        m_rowsKnown = 0;
        m_cues.clear();
        if (m_settings.markdown)
            m_cues = GutterRules::headingCues(m_view->editorText(), m_view->state().protectedRanges).values();
        return;
    }
    // Taking the list empties it, so the second walk of the same paint finds nothing left to scan.
    const QList<TextRange> edited = std::exchange(m_editedLines, {});
    if (!m_settings.markdown)
        return;
    // Last first: a stretch's lines are found again before the cues of the
    // stretches before it are touched.
    for (auto it = edited.crbegin(); it != edited.crend(); ++it)
        rescanLines(it->location, it->end());
}

int GutterView::rowsBefore(int number)
{
    // Entry k holds the rows in the paragraphs before number k, and entries up to m_rowsKnown are
    // valid. Paragraphs of 1, 3 and 2 rows give 0, 1, 4, 6; with the second folded away they give
    // 0, 1, 1, 3.
    if (m_rowsBefore.isEmpty())
        m_rowsBefore = {0};
    m_rowsKnown = std::clamp(m_rowsKnown, 0, int(m_rowsBefore.size()) - 1);
    if (number > m_rowsKnown) {
        // Counted on from the last paragraph known: an edit on screen
        // leaves the rows above it known.
        const EditorDocumentLayout &layout = *m_view->editorLayout();
        m_rowsBefore.resize(number + 1);
        QTextBlock block = m_view->document()->findBlockByNumber(m_rowsKnown);
        int k = m_rowsKnown;
        for (; k < number && block.isValid(); ++k, block = block.next()) {
            const int rows = layout.blockBoundingRect(block).height() <= 0 ? 0 : block.layout()->lineCount();
            m_rowsBefore[k + 1] = m_rowsBefore[k] + rows;
        }
        // The walk may run out of paragraphs before reaching number; the answer is then the count
        // over all of them.
        m_rowsKnown = k;
        number = k;
    }
    return m_rowsBefore[number];
}

void GutterView::forEachShownBlock(const std::function<void(const QTextBlock &, const QRectF &)> &visit,
                                   std::optional<std::pair<double, double>> band)
{
    if (!m_view)
        return;
    // Must come before the walk, so that visitors look up cues that match the present text.
    rescan();
    const EditorDocumentLayout &layout = *m_view->editorLayout();
    const double scrolled = scrollOffset().y();
    // The band is in widget coordinates; it is cut to the widget and moved by the scroll to match
    // the layout's.
    const double top = scrolled + (band ? std::max(0.0, band->first) : 0.0);
    const double bottom = scrolled + (band ? std::min(double(height()), band->second) : double(height()));
    QTextBlock block = m_view->document()->findBlockByNumber(std::max(0, layout.blockNumberAt(top)));
    for (; block.isValid(); block = block.next()) {
        const QRectF bounds = layout.blockBoundingRect(block);
        // Paragraphs run downwards, so the first one starting below the band ends the walk.
        if (bounds.top() > bottom)
            break;
        if (bounds.height() > 0) // folded away: nothing to show
            visit(block, bounds);
    }
}

QList<GutterView::Row> GutterView::visibleRows(std::optional<std::pair<double, double>> band)
{
    QList<Row> rows;
    if (!m_view)
        return rows;
    const QPointF offset = scrollOffset();
    QList<std::pair<QTextBlock, QRectF>> shown;
    // The paragraphs are gathered first because the query for tracked marks needs the start of the
    // first and the end of the last.
    forEachShownBlock([&](const QTextBlock &block, const QRectF &bounds) { shown.append({block, bounds}); }, band);
    if (shown.isEmpty())
        return rows;
    // The bars of the paragraphs on screen.
    QList<GutterRules::ChangeBar> bars;
    if (m_settings.simpleMarkup && TrackedDocument::mayHoldMarks(m_view->document())) {
        const qint64 start = shown.first().first.position();
        const qint64 end = shown.last().first.position() + shown.last().first.length();
        bars = GutterRules::changeBars(TrackedDocument::marks(m_view->document(), start, end), m_settings.localAuthor);
    }
    int number = m_settings.lineNumbers ? rowsBefore(shown.first().first.blockNumber()) : 0;
    for (const auto &[block, bounds] : std::as_const(shown)) {
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            Row row;
            row.start = block.position() + line.textStart();
            row.rect = m_view->editorLayout()->lineRectAt(int(row.start)).translated(-offset);
            // Counted before the test for being on screen, so lines scrolled off the top still use
            // up their numbers. With 12 rows before a paragraph whose first two lines are hidden,
            // its third line shows 15.
            if (m_settings.lineNumbers)
                row.number = ++number;
            if (row.rect.bottom() < 0 || row.rect.top() > height())
                continue;
            if (!bars.isEmpty())
                row.bar = GutterRules::changeBarColor(bars, TextRange(row.start, line.textLength()));
            rows.append(row);
        }
    }
    return rows;
}

QList<GutterView::Cue> GutterView::visibleCues(std::optional<std::pair<double, double>> band)
{
    QList<Cue> cues;
    const QPointF offset = m_view ? scrollOffset() : QPointF();
    const qint64 length = m_view ? m_view->editorText().size() : 0;
    forEachShownBlock([&](const QTextBlock &block, const QRectF &bounds) {
        const auto found = firstCueFrom(block.position());
        // The search may land on a later paragraph's cue, so the starts must be equal for this
        // paragraph to have one.
        if (found == m_cues.end() || found->lineStart != block.position() || found->titleIndex >= length)
            return;
        const int relative = int(found->titleIndex - block.position());
        const QTextLine line = block.layout()->lineForTextPosition(relative);
        if (!line.isValid())
            return;
        const double width = cueWidth(found->level, found->label);
        const CueFace &face = cueFace(found->level);
        // The cue shares the baseline of the title's line, so the two line up even when their font
        // sizes differ.
        const double baseline = bounds.top() + line.y() + line.ascent() - offset.y();
        // Ends the label 5 left of the title: with the title at x 120 and a label 30 wide, it runs
        // from 85 to 115.
        const double right = line.cursorToX(relative) - offset.x() - 5;
        Cue cue;
        cue.cue = *found;
        cue.baseline = baseline;
        cue.label = QRectF(right - width, baseline - face.ascent, width, face.height);
        cues.append(cue);
    }, band);
    return cues;
}

std::optional<GutterRules::HeadingCue> GutterView::headingCueAt(QPointF point)
{
    // visibleCues rescans if needed, so a hit test straight after an edit does not depend on a
    // repaint. The label's box is widened by 4 at the sides and 3 above and below to be easier to
    // hit.
    for (const Cue &cue : visibleCues()) {
        if (cue.label.adjusted(-4, -3, 4, 3).contains(point))
            return cue.cue;
    }
    return std::nullopt;
}

GutterView::CueFace &GutterView::cueFace(int level)
{
    // Fonts and metrics are made on first use and kept until setSettings clears them. The clamp
    // keeps an odd level inside the array.
    std::optional<CueFace> &face = m_cueFaces[std::clamp(level, 0, int(m_cueFaces.size()) - 1)];
    if (!face) {
        face = CueFace();
        face->font = GutterRules::headingCueFont(m_settings.body, level, m_settings.levelsShown);
        const QFontMetricsF metrics(face->font);
        face->ascent = metrics.ascent();
        face->height = metrics.height();
    }
    return *face;
}

double GutterView::cueWidth(int level, const QString &label)
{
    CueFace &face = cueFace(level);
    const auto known = face.widths.constFind(label);
    if (known != face.widths.cend())
        return *known;
    // Bounds the cache by dropping it whole; the widths are measured again as they are needed.
    if (face.widths.size() > 256)
        face.widths.clear();
    const double width = QFontMetricsF(face.font).horizontalAdvance(label);
    face.widths.insert(label, width);
    return width;
}

const GutterView::NumberText &GutterView::numberText(int number, const QFont &font)
{
    // The font is compared on each call, so a changed system font discards the prepared numbers.
    // This also sets m_numberHeight, which paintEvent reads after calling here.
    if (font != m_numberFont || m_numberHeight <= 0) {
        m_numberFont = font;
        m_numberHeight = QFontMetricsF(font).height();
        m_numberTexts.clear();
    }
    auto known = m_numberTexts.find(number);
    if (known != m_numberTexts.end())
        return *known;
    if (m_numberTexts.size() > 4096)
        m_numberTexts.clear();
    NumberText entry;
    entry.text = QStaticText(QString::number(number));
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.prepare(QTransform(), font);
    entry.width = QFontMetricsF(font).horizontalAdvance(QString::number(number));
    // The reference points into the cache and should be used before the next call, which may clear
    // or grow it.
    return *m_numberTexts.insert(number, entry);
}

void GutterView::paintEvent(QPaintEvent *event)
{
    if (!m_view)
        return;
    QPainter painter(this);
    // The band below spans the bounding box of the region, so the clip keeps drawing off the parts
    // between its rectangles.
    painter.setClipRegion(event->region());
    const bool dark = isDark();
    const QRectF dirty = event->rect();
    const std::pair<double, double> band(dirty.top(), dirty.bottom() + 1);

    painter.setPen(headingCueColor(dark));
    for (const Cue &cue : visibleCues(band)) {
        if (!cue.label.intersects(dirty))
            continue;
        painter.setFont(cueFace(cue.cue.level).font);
        painter.drawText(QPointF(cue.label.left(), cue.baseline), cue.cue.label);
    }

    const QFont numberFont = rowNumberFont();
    painter.setFont(numberFont);
    painter.setPen(rowNumberColor(dark));
    for (const Row &row : visibleRows(band)) {
        if (row.rect.bottom() < dirty.top() || row.rect.top() > dirty.bottom())
            continue;
        // Numbers count from 1, so 0 means that row numbers are off.
        if (row.number > 0) {
            const NumberText &number = numberText(row.number, numberFont);
            // Aligned at the right: a number 20 wide starts at 12 and ends at 32.
            const double x = GutterRules::rowNumberRight() - number.width;
            const double y = row.rect.top() + (row.rect.height() - m_numberHeight) * 0.5;
            // Drawn from its top: the text's baseline lies its ascent below.
            painter.drawStaticText(QPointF(x, y), number.text);
        }
        if (row.bar)
            painter.fillRect(QRectF(2, row.rect.top(), 2.5, row.rect.height()), *row.bar);
    }
}

} // namespace velto
