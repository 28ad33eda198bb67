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
    if (general.pointSizeF() > 0)
        font.setPointSizeF(std::max(7.0, general.pointSizeF() * 11.0 / 13.0));
    return font;
}

QColor rowNumberColor(bool dark)
{
    return dark ? QColor(255, 255, 255, 64) : QColor(0, 0, 0, 66);
}

} // namespace

GutterView::GutterView(CitationTextView &view) : QWidget(&view), m_view(&view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Any text change (an equal-length replacement included) rebuilds the
    // rows; layout and scrolling only repaint.
    connect(view.document(), &QTextDocument::contentsChange, this, [this] { markStale(); });
    connect(view.editorLayout(), &QAbstractTextDocumentLayout::update, this, [this] { update(); });
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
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
    markStale();
}

void GutterView::markStale()
{
    m_stale = true;
    update();
}

bool GutterView::isDark() const
{
    return m_view && Palette::appearanceOf(m_view->palette()) == Palette::Appearance::dark;
}

QPointF GutterView::scrollOffset() const
{
    return QPointF(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
}

void GutterView::rescan()
{
    if (!m_view)
        return;
    const qint64 length = m_view->editorText().size();
    const double width = m_view->viewport()->width();
    if (!m_stale && length == m_scannedLength && width == m_scannedWidth)
        return;
    m_stale = false;
    m_scannedLength = length;
    m_scannedWidth = width;

    // Every row's start, for the numbers: lays out the whole text.
    m_rowStarts.clear();
    if (m_settings.lineNumbers) {
        const EditorDocumentLayout &layout = *m_view->editorLayout();
        for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next()) {
            if (layout.blockBoundingRect(block).height() <= 0)
                continue; // folded away: no rows
            const QTextLayout *lines = block.layout();
            for (int i = 0; i < lines->lineCount(); ++i)
                m_rowStarts.append(block.position() + lines->lineAt(i).textStart());
        }
    }

    m_cues.clear();
    if (m_settings.markdown)
        m_cues = GutterRules::headingCues(m_view->editorText(), m_view->state().protectedRanges);

    m_bars.clear();
    if (m_settings.simpleMarkup && length > 0 && TrackedDocument::mayHoldMarks(m_view->document()))
        m_bars = GutterRules::changeBars(TrackedDocument::marks(m_view->document()), m_settings.localAuthor);
}

void GutterView::forEachShownBlock(const std::function<void(const QTextBlock &, const QRectF &)> &visit)
{
    if (!m_view)
        return;
    rescan();
    const EditorDocumentLayout &layout = *m_view->editorLayout();
    const double top = scrollOffset().y();
    const double bottom = top + height();
    QTextBlock block = m_view->document()->findBlockByNumber(std::max(0, layout.blockNumberAt(top)));
    for (; block.isValid(); block = block.next()) {
        const QRectF bounds = layout.blockBoundingRect(block);
        if (bounds.top() > bottom)
            break;
        if (bounds.height() > 0) // folded away: nothing to show
            visit(block, bounds);
    }
}

QList<GutterView::Row> GutterView::visibleRows()
{
    QList<Row> rows;
    const QPointF offset = m_view ? scrollOffset() : QPointF();
    forEachShownBlock([&](const QTextBlock &block, const QRectF &) {
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            Row row;
            row.start = block.position() + line.textStart();
            row.rect = m_view->editorLayout()->lineRectAt(int(row.start)).translated(-offset);
            if (row.rect.bottom() < 0 || row.rect.top() > height())
                continue;
            if (m_settings.lineNumbers)
                row.number = GutterRules::rowNumber(m_rowStarts, row.start);
            if (!m_bars.isEmpty())
                row.bar = GutterRules::changeBarColor(m_bars, TextRange(row.start, line.textLength()));
            rows.append(row);
        }
    });
    return rows;
}

QList<GutterView::Cue> GutterView::visibleCues()
{
    QList<Cue> cues;
    const QPointF offset = m_view ? scrollOffset() : QPointF();
    const qint64 length = m_view ? m_view->editorText().size() : 0;
    forEachShownBlock([&](const QTextBlock &block, const QRectF &bounds) {
        const auto found = m_cues.constFind(block.position());
        if (found == m_cues.cend() || found->titleIndex >= length)
            return;
        const int relative = int(found->titleIndex - block.position());
        const QTextLine line = block.layout()->lineForTextPosition(relative);
        if (!line.isValid())
            return;
        const QFontMetricsF metrics(GutterRules::headingCueFont(m_settings.body, found->level, m_settings.levelsShown));
        const double width = metrics.horizontalAdvance(found->label);
        const double baseline = bounds.top() + line.y() + line.ascent() - offset.y();
        const double right = line.cursorToX(relative) - offset.x() - 5;
        Cue cue;
        cue.cue = *found;
        cue.baseline = baseline;
        cue.label = QRectF(right - width, baseline - metrics.ascent(), width, metrics.height());
        cues.append(cue);
    });
    return cues;
}

std::optional<GutterRules::HeadingCue> GutterView::headingCueAt(QPointF point)
{
    for (const Cue &cue : visibleCues()) {
        if (cue.label.adjusted(-4, -3, 4, 3).contains(point))
            return cue.cue;
    }
    return std::nullopt;
}

void GutterView::paintEvent(QPaintEvent *event)
{
    if (!m_view)
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const bool dark = isDark();
    const QRectF dirty = event->rect();

    painter.setPen(headingCueColor(dark));
    for (const Cue &cue : visibleCues()) {
        if (!cue.label.intersects(dirty))
            continue;
        painter.setFont(GutterRules::headingCueFont(m_settings.body, cue.cue.level, m_settings.levelsShown));
        painter.drawText(QPointF(cue.label.left(), cue.baseline), cue.cue.label);
    }

    const QFont numberFont = rowNumberFont();
    const QFontMetricsF numberMetrics(numberFont);
    painter.setFont(numberFont);
    painter.setPen(rowNumberColor(dark));
    for (const Row &row : visibleRows()) {
        if (row.rect.bottom() < dirty.top() || row.rect.top() > dirty.bottom())
            continue;
        if (row.number > 0) {
            const QString number = QString::number(row.number);
            const double x = GutterRules::rowNumberRight() - numberMetrics.horizontalAdvance(number);
            const double y = row.rect.top() + (row.rect.height() - numberMetrics.height()) * 0.5;
            painter.drawText(QPointF(x, y + numberMetrics.ascent()), number);
        }
        if (row.bar)
            painter.fillRect(QRectF(2, row.rect.top(), 2.5, row.rect.height()), *row.bar);
    }
}

} // namespace velto
