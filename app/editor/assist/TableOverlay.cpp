/*
 * Draws a picture of each table on screen over its source text and turns a click on one into a
 * caret move. tablesIn works in two stages: it reads candidate tables from the visible text, then
 * drops those the selection touches. Edits either shift the candidates or discard them, and
 * changes to contents, caret or selection queue one comparison of the old and new lists that
 * repaints the differences. Painting and hit testing both ask renderedTables, so a click finds the
 * same tables that are drawn. The pictures are kept as pixmaps, keyed by what they are drawn from.
 */
#include "app/editor/assist/TableOverlay.h"

#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {

namespace {

// A null rectangle, which tableRect ends up with when the layout returns no line rectangles, is 0
// wide and fails here. The limits are exclusive: a width of 20 is refused, 21 is accepted. The
// upper limits also bound the size of the pixmap made from the rectangle.
bool isUsableTableRect(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
           && std::isfinite(rect.height()) && rect.width() > 20 && rect.width() < 100'000 && rect.height() > 10
           && rect.height() < 100'000;
}

QColor tableOverlayAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

// The filter sits on the viewport, not the view, because a scroll area's mouse and tooltip events
// arrive there.
TableOverlay::TableOverlay(CitationTextView &view) : m_view(view), m_viewport(view.viewport())
{
    m_viewport->installEventFilter(this);
    // The text's own changes, not the formats the highlighting sets on it.
    connect(&view, &CitationTextView::characterEdited, this, &TableOverlay::textEdited);
    connect(view.document(), &QTextDocument::contentsChanged, this, &TableOverlay::tablesMayHaveChanged);
    connect(&view, &QTextEdit::cursorPositionChanged, this, &TableOverlay::tablesMayHaveChanged);
    connect(&view, &QTextEdit::selectionChanged, this, &TableOverlay::tablesMayHaveChanged);
}

TableOverlay::~TableOverlay() = default;

// Uses m_view, so it has to run while the view is still whole. Clearing m_viewport also makes a
// look that is already queued, and later calls to updateTableOverlays, end without repainting.
void TableOverlay::detach()
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = nullptr;
    disconnect(&m_view, nullptr, this, nullptr);
    if (m_view.document())
        disconnect(m_view.document(), nullptr, this, nullptr);
}

void TableOverlay::updateTableOverlays()
{
    // Copied before anything is read, since repaintChanged replaces m_tables and needs the old
    // list to know which pictures went away.
    const QList<TableOverlayRules::RenderedTable> before = m_tables;
    // Makes the look inside repaintChanged read the text now; that read clears the mark again.
    m_dirty = true;
    if (!m_viewport)
        return;
    repaintChanged(before);
    // Looked at again when painted: the passes after this change (settings,
    // code found anew) are done by then.
    m_dirty = true;
}

void TableOverlay::tablesMayHaveChanged()
{
    // A key sends two of these (its contents, the caret's move): the
    // paragraphs on screen are read once for both, when the key's own work
    // is done. What the passes after it change (code found anew) is seen
    // when painted.
    if (!m_viewport || m_lookPending)
        return;
    m_lookPending = true;
    // The list is captured when the first change arrives, because a paint may refresh m_tables
    // before the queued call runs. The flag is cleared first in that call, so a change made from
    // then on can queue another look.
    QMetaObject::invokeMethod(
        this,
        [this, before = m_tables] {
            m_lookPending = false;
            if (m_viewport)
                repaintChanged(before);
        },
        Qt::QueuedConnection);
}

// Keeps the candidates usable across plain typing, so that a keystroke outside the tables does not
// cost a new read of the visible text.
void TableOverlay::textEdited(TextRange edited, qint64 changeInLength)
{
    // Set for every edit, as even a pure insertion can move the blocks that m_tables was copied
    // from.
    m_tablesStale = true;
    if (!m_candidatesStretch)
        return;
    const QString &text = m_view.editorText();
    // An insertion replaces nothing, so its new range is as long as the growth of the text. Typing
    // 3 characters gives length 3 and change 3; replacing 2 characters by 3 gives length 3 and
    // change 1, and the tables are read again.
    const bool inserted = edited.length == changeInLength && changeInLength > 0;
    if (!inserted || text.size() > TableOverlayRules::maximumTextLength
        || !TableOverlayRules::insertionLeavesTables(text, edited)) {
        // An empty stretch never equals the visible one, which forces the next tablesIn to read.
        m_candidatesStretch.reset();
        return;
    }
    const auto moved = [&](qint64 position) { return TableOverlayRules::positionAfterInsertion(position, edited); };
    // Only the location moves. Length and model still hold, because the check above has
    // established that the insertion leaves the tables alone.
    for (TableOverlayRules::RenderedTable &table : m_candidates)
        table.block.location = moved(table.block.location);
    // The stretch, the protected ranges and the length must all follow the edit, or tablesIn would
    // see a difference and read again after all.
    m_candidatesStretch = TextRange::fromBounds(moved(m_candidatesStretch->location), moved(m_candidatesStretch->end()));
    // As the editor moves its own until code is found anew.
    if (!m_candidatesProtected.isEmpty())
        m_candidatesProtected =
            ConcealRanges::followEdit(m_candidatesProtected, ConcealRanges::Edit{edited.location, 0, edited.length});
    // After 1 character typed into a text of 1000 this is 1001, matching the text.size() that
    // tablesIn compares it with.
    m_candidatesLength += edited.length;
}

void TableOverlay::repaintChanged(const QList<TableOverlayRules::RenderedTable> &before)
{
    // Only the tables that come, go or change are painted again, not the
    // whole screen on every key and caret move: the text's own changes
    // are painted where they are.
    const QList<TableOverlayRules::RenderedTable> after = renderedTables();
    // A table that only moved with the text before it is the same picture:
    // where it moved on screen, the text is painted again anyway.
    const auto samePicture = [](const TableOverlayRules::RenderedTable &a, const TableOverlayRules::RenderedTable &b) {
        return a.block.length == b.block.length && a.model == b.model;
    };
    // tableRect answers in document coordinates while update() wants viewport ones. A table 300
    // down the document with the scroll bar at 250 is repainted at 50.
    const QPoint scroll(m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value());
    const auto repaint = [&](const QList<TableOverlayRules::RenderedTable> &tables,
                             const QList<TableOverlayRules::RenderedTable> &others) {
        for (const TableOverlayRules::RenderedTable &table : tables) {
            if (std::any_of(others.cbegin(), others.cend(),
                            [&](const TableOverlayRules::RenderedTable &other) { return samePicture(table, other); }))
                continue;
            if (const std::optional<QRectF> rect = tableRect(table))
                m_viewport->update(rect->toAlignedRect().translated(-scroll).adjusted(-2, -2, 2, 2));
        }
    };
    // The first pass uncovers the source of tables that went, the second draws the pictures of
    // those that came.
    repaint(before, after);
    repaint(after, before);
}

// Asked anew on each tablesIn call, so a changed setting is noticed there by comparison with
// m_enabled.
bool TableOverlay::isEnabledForView() const
{
    const auto &state = m_view.state();
    return EditorPreferences::renderTablesInlineSetting() && !state.isTypstDocument && !state.isLuaDocument
           && !state.isBibDocument;
}

const QList<TableOverlayRules::RenderedTable> &TableOverlay::renderedTables()
{
    return tablesIn(visibleStretch());
}

// Gives whole paragraphs, from the start of the one at the top edge to the end of the one at the
// bottom edge. Without a layout it falls back to the whole text.
TextRange TableOverlay::visibleStretch() const
{
    const EditorDocumentLayout *layout = m_view.editorLayout();
    const QTextDocument *document = m_view.document();
    const qint64 length = m_view.editorText().size();
    if (!layout || length == 0)
        return TextRange(0, length);
    const double top = m_view.verticalScrollBar()->value();
    const double height = m_viewport ? m_viewport->height() : m_view.height();
    const QTextBlock first = document->findBlockByNumber(std::max(0, layout->blockNumberAt(top)));
    QTextBlock last = document->findBlockByNumber(std::max(0, layout->blockNumberAt(top + height)));
    // No block with that number means the view reaches below the text, so the last paragraph is
    // taken.
    if (!last.isValid())
        last = document->lastBlock();
    const qint64 start = first.isValid() ? std::min<qint64>(first.position(), length) : 0;
    // A block's length counts its separator, and the last block has one that the text does not. A
    // single paragraph of 10 characters has length 11 and is cut back to 10.
    return TextRange::fromBounds(start, std::clamp<qint64>(last.position() + last.length(), start, length));
}

// The returned reference is to m_tables, which the next call may rewrite. A caller that keeps the
// list across calls has to copy it, as repaintChanged does.
const QList<TableOverlayRules::RenderedTable> &TableOverlay::tablesIn(TextRange stretch)
{
    const QString &text = m_view.editorText();
    const QList<TextRange> &protectedRanges = m_view.state().protectedRanges;
    const bool enabled = isEnabledForView();
    // Edits that keep the length the same are not visible in this comparison; textEdited covers
    // them by emptying m_candidatesStretch.
    if (m_dirty || m_candidatesStretch != stretch || m_candidatesLength != text.size()
        || m_candidatesProtected != protectedRanges || m_enabled != enabled) {
        m_dirty = false;
        ++m_scans;
        m_candidates = enabled ? TableOverlayRules::candidateTables(text, protectedRanges, stretch)
                               : QList<TableOverlayRules::RenderedTable>();
        m_candidatesStretch = stretch;
        m_candidatesLength = text.size();
        m_candidatesProtected = protectedRanges;
        m_enabled = enabled;
        // New candidates need filtering again even when the selection has not moved.
        m_tablesStale = true;
    }
    const TextRange selection = m_view.selectedRange();
    // A caret move alone runs just this filter and leaves m_scans as it was. The candidates stay
    // complete, so a table returns once the selection leaves it, without another read.
    if (m_tablesStale || selection != m_tablesSelection) {
        m_tablesStale = false;
        m_tablesSelection = selection;
        m_tables = m_candidates;
        m_tables.removeIf([&](const TableOverlayRules::RenderedTable &table) {
            return TableOverlayRules::isTouched(table.block, selection);
        });
    }
    return m_tables;
}

std::optional<QRectF> TableOverlay::tableRect(const TableOverlayRules::RenderedTable &table) const
{
    const EditorDocumentLayout *layout = m_view.editorLayout();
    // The list from before an edit is passed in here too, and its blocks may reach past the end of
    // a text that has since become shorter.
    if (!layout || table.block.end() > m_view.document()->characterCount())
        return std::nullopt;
    // The lines' glyphs, without the last line's break.
    const QString &text = m_view.editorText();
    // A block of 40 characters ending in a line break asks the layout for 39.
    const qint64 length = table.block.length > 0 && table.block.end() <= text.size() && text[table.block.end() - 1] == u'\n'
                              ? table.block.length - 1
                              : table.block.length;
    QRectF bounds;
    for (const QRectF &rect : layout->rangeRects(int(table.block.location), int(length)))
        bounds = bounds.isNull() ? rect : bounds.united(rect);
    // Rounds outward to whole pixels, so the picture covers the glyphs completely and its size
    // gives a steady cache key.
    bounds = bounds.toAlignedRect();
    if (!isUsableTableRect(bounds))
        return std::nullopt;
    return bounds;
}

void TableOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (!context.firstBlock.isValid())
        return;
    // The painted paragraphs form a half-open range. For 200 to 500, a table ending at 200 is
    // skipped and so is one starting at 500, while one starting at 499 is considered.
    const qint64 first = context.firstBlock.position();
    const qint64 last = context.lastBlock.isValid() ? context.lastBlock.position() + context.lastBlock.length()
                                                    : m_view.editorText().size();
    // Only the paragraphs on screen are read for tables.
    for (const TableOverlayRules::RenderedTable &table : renderedTables()) {
        if (table.block.end() <= first || table.block.location >= last)
            continue;
        if (const auto rect = tableRect(table); rect && rect->intersects(context.clip))
            painter.drawPixmap(rect->topLeft(), pictureOf(table, *rect, context.palette, painter.device()->devicePixelRatioF()));
    }
}

// Used both in the cache key and for the drawing, so a new editor size or zoom leads to a new
// picture.
double TableOverlay::bodyFontSize() const
{
    const EditorPreferences::Sizing sizing = m_view.state().sizing;
    const Preferences &prefs = EditorPreferences::defaultStore();
    return TableOverlayRules::fontSize(EditorPreferences::editorFontSize(prefs, sizing),
                                       EditorPreferences::editorZoomSetting(prefs, sizing));
}

QPixmap TableOverlay::pictureOf(const TableOverlayRules::RenderedTable &table, const QRectF &rect,
                                const QPalette &palette, double pixelRatio)
{
    const QString &text = m_view.editorText();
    const double fontSize = bodyFontSize();
    // The length in front marks where the table's text ends, so a text ending in digits cannot run
    // into the numbers that follow. The location is left out: a table that only moved finds its
    // old picture.
    QString key = QString::number(table.block.length) + u':';
    key += QStringView(text).mid(table.block.location, table.block.length);
    // Everything paintTable depends on has to appear here; a colour or setting used there but
    // missing here would leave outdated pictures in use. The placeholders are filled before this
    // part joins the table's text, so a "%1" in a cell stays untouched.
    key += QStringLiteral("%1x%2@%3 %4 %5 %6 %7 %8")
               .arg(rect.width())
               .arg(rect.height())
               .arg(pixelRatio)
               .arg(palette.color(QPalette::Base).rgba())
               .arg(palette.color(QPalette::Text).rgba())
               .arg(palette.color(QPalette::PlaceholderText).rgba())
               .arg(fontSize)
               .arg(QApplication::font().key());
    if (const auto found = m_pictures.constFind(key); found != m_pictures.cend())
        return *found;
    // Dropping everything at 64 avoids tracking age; tables still on screen are drawn again at
    // their next paint.
    if (m_pictures.size() >= 64)
        m_pictures.clear(); // pictures of tables long scrolled past or edited
    // A rectangle of 300 by 120 at pixel ratio 2 needs 600 by 240 pixels. Setting the ratio
    // afterwards lets paintTable keep working in logical units.
    QPixmap picture((rect.size() * pixelRatio).toSize());
    picture.setDevicePixelRatio(pixelRatio);
    // A new pixmap's content is undefined, and the area outside the rounded corners is never
    // painted over.
    picture.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the pixmap is copied into the cache, as a
        // pixmap must not be copied while it is being painted on.
        QPainter painter(&picture);
        paintTable(painter, table, QRectF(QPointF(0, 0), rect.size()), palette);
    }
    m_pictures.insert(key, picture);
    return picture;
}

// Lays the separator colour over the whole area first and then covers it cell by cell, leaving
// gaps of one unit that read as grid lines.
void TableOverlay::paintTable(QPainter &painter, const TableOverlayRules::RenderedTable &table, const QRectF &rect,
                              const QPalette &palette) const
{
    const TableModel &model = table.model;
    const QColor background = palette.color(QPalette::Base);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    const QColor separator = tableOverlayAlpha(palette.color(QPalette::Text), 0.18);
    const QColor text = palette.color(QPalette::Text);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    outline.addRoundedRect(rect, 6, 6);
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.fillRect(rect, background);
    painter.fillRect(rect, separator); // shows through the gaps as grid lines

    const qsizetype columns = model.columnCount();
    const qsizetype rows = model.rowCount() + 1;
    const QList<double> widths = TableOverlayRules::columnWidths(TableOverlayRules::columnWeights(model), rect.width());
    // The gaps between rows come off first: a height of 104 with 5 rows gives (104 - 4) / 5 = 20,
    // with row tops at 0, 21, 42, 63 and 84. The lower limit of 0 guards a rectangle too low for
    // its gaps.
    const double rowHeight = std::max(0.0, (rect.height() - double(rows - 1)) / double(rows));
    QFont font = QApplication::font();
    EditorPreferences::setEditorSize(font, bodyFontSize());
    QFont headerFont = font;
    headerFont.setWeight(QFont::DemiBold);

    for (qsizetype r = 0; r < rows; ++r) {
        // Painted row 0 is the header, so painted row r shows model row r - 1.
        const QStringList &cells = r == 0 ? model.headers : model.rows[r - 1];
        const double top = rect.top() + double(r) * (rowHeight + 1);
        // The header gets the stronger tint and every second body row a faint one: r = 1 stays
        // plain, r = 2 is tinted.
        QColor tint = Qt::transparent;
        if (r == 0)
            tint = tableOverlayAlpha(secondary, 0.14);
        else if ((r - 1) % 2 == 1)
            tint = tableOverlayAlpha(secondary, 0.045);
        painter.setFont(r == 0 ? headerFont : font);
        double left = rect.left();
        for (qsizetype c = 0; c < columns; ++c) {
            const QRectF cell(left, top, widths.value(c), rowHeight);
            left += widths.value(c) + 1;
            // The opaque base goes on first, otherwise the separator colour would show through the
            // translucent tint.
            painter.fillRect(cell, background);
            if (tint.alpha() > 0)
                painter.fillRect(cell, tint);
            // A row may have fewer cells than the table has columns; the missing ones are drawn
            // blank.
            const QString shown = c < cells.size() && !cells[c].isEmpty() ? TableOverlayRules::displayText(cells[c])
                                                                           : QStringLiteral(" ");
            const QRectF textRect = cell.adjusted(9, 3, -9, -3);
            Qt::Alignment alignment = Qt::AlignVCenter;
            // A column without an alignment of its own is drawn to the left.
            switch (model.aligns.value(c)) {
            case TableModel::ColumnAlign::center: alignment |= Qt::AlignHCenter; break;
            case TableModel::ColumnAlign::right: alignment |= Qt::AlignRight; break;
            default: alignment |= Qt::AlignLeft; break;
            }
            painter.setPen(text);
            painter.drawText(textRect, int(alignment),
                             painter.fontMetrics().elidedText(shown, Qt::ElideRight, int(std::max(0.0, textRect.width()))));
        }
    }
    // The outline is stroked without the clip, which would cut into its smoothed edge. Moving it
    // in by half a unit puts the 1-wide line fully inside the rectangle, and restore() brings back
    // the caller's clip.
    painter.setClipping(false);
    painter.setPen(QPen(separator, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.restore();
}

// The reverse of the conversion in repaintChanged: the scroll offsets are added to get document
// coordinates. The table is returned as a copy, so it stays valid when the caller changes the
// selection and with it m_tables.
std::optional<TableOverlayRules::RenderedTable> TableOverlay::tableAt(QPoint viewportPoint)
{
    const QPointF point(viewportPoint.x() + m_view.horizontalScrollBar()->value(),
                        viewportPoint.y() + m_view.verticalScrollBar()->value());
    for (const TableOverlayRules::RenderedTable &table : renderedTables())
        if (const auto rect = tableRect(table); rect && rect->contains(point))
            return table;
    return std::nullopt;
}

bool TableOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared by its stored address: while the view is
    // being destroyed it still sends events, and the view is no view then.
    if (watched != m_viewport || m_viewport.isNull())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            if (const auto table = tableAt(press->position().toPoint())) {
                // An empty selection at the table's start counts as touching it, so the picture
                // goes and the source shows. Returning true afterwards keeps the view from
                // handling the same press and placing the caret under the mouse.
                m_view.setSelectedRange(TextRange(table->block.location, 0));
                m_view.setFocus(Qt::MouseFocusReason);
                updateTableOverlays();
                return true;
            }
    } else if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (tableAt(help->pos())) {
            QToolTip::showText(help->globalPos(), toolTip(), m_viewport);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velto
