/*
 * Shows a PDF as a scrollable column of pages and marks the passage that matches the editor's
 * caret text. Setting a file resets the state of the previous one, records the page sizes for the
 * layout and starts reading the page texts in the background. Layout works in content coordinates,
 * and painting and hit testing subtract or add the scroll bar's value to reach the viewport.
 * Matches are kept in page points, so they stay in place when the view scrolls or changes width.
 */
#include "app/pdf/views/PdfPagesView.h"

#include "app/model/core/NotificationBus.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QScrollBar>

namespace velto {

PdfPagesView::PdfPagesView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(24);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(&NotificationBus::instance(), &NotificationBus::editorCaretMoved, this, &PdfPagesView::caretMoved);
}

// Defined here because the header only declares QPdfDocument, and the unique_ptr needs the full
// type to delete it.
PdfPagesView::~PdfPagesView() = default;

QPdfDocument *PdfPagesView::document() const
{
    return m_document.get();
}

bool PdfPagesView::hasDocument() const
{
    return m_document && m_document->status() == QPdfDocument::Status::Ready && m_document->pageCount() > 0;
}

void PdfPagesView::setFile(const std::optional<QString> &path)
{
    if (path == m_file)
        return;
    // The path is recorded even when loading fails, so giving the same path again returns early.
    m_file = path;
    m_document.reset();
    m_points.clear();
    m_images.clear();
    m_selection.reset();
    m_selectionBounds.clear();
    m_index = PdfText::Index();
    m_indexReady = false;
    // Any index still being read for the previous file now carries an outdated number and is
    // dropped on arrival.
    ++m_indexGeneration;
    if (path) {
        auto document = std::make_unique<QPdfDocument>();
        if (document->load(*path) == QPdfDocument::Error::None) {
            for (int page = 0; page < document->pageCount(); ++page)
                m_points.append(document->pagePointSize(page));
            // Only a document that loaded becomes the member; otherwise hasDocument() stays false
            // and nothing is laid out.
            m_document = std::move(document);
            loadIndex();
        }
    }
    verticalScrollBar()->setValue(0);
    relayout();
}

// Needs m_file to be set. The background part works on copies of the path and generation and
// leaves the view's members alone.
void PdfPagesView::loadIndex()
{
    const quint64 generation = m_indexGeneration;
    const QString path = *m_file;
    QPointer<PdfPagesView> self(this);
    // Reading every page's text of a long PDF takes a while: off the main
    // thread, so the first caret move after a render never waits for it.
    BackgroundWork::start([self, path, generation] {
        PdfText::Index index(PdfText::pageTexts(path));
        // The result is queued to the application object, so the view is checked and changed on
        // the main thread even if it was deleted meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, index = std::move(index)]() mutable {
                // If file A started with generation 1 and file B raised it to 2, A's index arrives
                // with 1 and is ignored.
                if (!self || generation != self->m_indexGeneration)
                    return;
                self->m_index = std::move(index);
                self->m_indexReady = true;
                // The ready flag must be set first, or showText() would only put the text back as
                // pending.
                if (const std::optional<QString> pending = std::exchange(self->m_pendingText, std::nullopt))
                    self->showText(*pending);
                emit self->indexReady();
            },
            Qt::QueuedConnection);
    });
}

QList<QRectF> PdfPagesView::layoutPages(const QList<QSizeF> &pagePoints, double width)
{
    QList<QRectF> rects;
    rects.reserve(pagePoints.size());
    // A width of 624 gives pages 600 wide; a page of 500 by 700 points is then 840 high, spans 12
    // to 852, and the next starts at 862. Below a width of 64 the pages stay 40 wide.
    const double pageWidth = std::max(40.0, width - 2.0 * margin);
    double y = margin;
    for (const QSizeF &points : pagePoints) {
        // A page without a width is laid out as a square, which avoids dividing by zero.
        const double height = points.width() > 0 ? pageWidth * points.height() / points.width() : pageWidth;
        rects.append(QRectF(margin, y, pageWidth, height));
        y += height + pageGap;
    }
    return rects;
}

void PdfPagesView::relayout()
{
    m_rects = layoutPages(m_points, viewport()->width());
    m_contentHeight = m_rects.isEmpty() ? 0 : m_rects.last().bottom() + margin;
    // All pages share one width, so the first stands for every cached image. A change of height
    // alone keeps the cache.
    const int imageWidth = m_rects.isEmpty() ? 0 : int(m_rects.first().width());
    if (imageWidth != m_imageWidth) {
        m_images.clear();
        m_imageWidth = imageWidth;
    }
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, int(m_contentHeight) - viewport()->height()));
    viewport()->update();
}

void PdfPagesView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// Nothing is shifted on screen; painting reads the scroll bar's value afresh, so the whole
// viewport is redrawn.
void PdfPagesView::scrollContentsBy(int, int)
{
    viewport()->update();
}

QImage PdfPagesView::pageImage(int page, const QSize &pixels)
{
    const auto found = m_images.constFind(page);
    // The size is compared too, because a move to a screen with another pixel ratio needs a new
    // rendering.
    if (found != m_images.cend() && found->size() == pixels)
        return *found;
    QImage image = m_document->render(page, pixels);
    // Far-away pages are dropped so a long PDF does not keep every page.
    if (m_images.size() > 24)
        m_images.clear();
    m_images.insert(page, image);
    return image;
}

void PdfPagesView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!hasDocument())
        return;
    const double offset = verticalScrollBar()->value();
    const double ratio = devicePixelRatioF();
    const QColor shade = palette().color(QPalette::Shadow);
    for (int page = 0; page < m_rects.size(); ++page) {
        const QRectF rect = m_rects.at(page).translated(0, -offset);
        // Pages out of sight are skipped before pageImage(), so they are never rendered just for a
        // repaint.
        if (rect.bottom() < 0 || rect.top() > viewport()->height())
            continue;
        painter.fillRect(rect.adjusted(-1, -1, 1, 1), QColor(shade.red(), shade.green(), shade.blue(), 60));
        painter.fillRect(rect, Qt::white);
        // At a ratio of 2, a page of 600 by 840 is rendered at 1200 by 1680 pixels and still drawn
        // at 600 by 840.
        const QSize pixels = (rect.size() * ratio).toSize();
        QImage image = pageImage(page, pixels);
        image.setDevicePixelRatio(ratio);
        painter.drawImage(rect.topLeft(), image);
        if (m_selection && m_selection->page == page) {
            QColor mark = palette().color(QPalette::Highlight);
            mark.setAlpha(90);
            for (const QPolygonF &polygon : m_selectionBounds) {
                QPolygonF shown;
                for (const QPointF &point : polygon)
                    shown.append(toViewportPoint(page, point));
                painter.setPen(Qt::NoPen);
                painter.setBrush(mark);
                painter.drawPolygon(shown);
            }
        }
    }
}

// Only the height matters, so a point in the side margin still finds its page. At 855, between
// pages ending at 852 and starting at 862, the distances are 3 and 7 and the upper page wins.
int PdfPagesView::pageAt(const QPointF &viewportPoint) const
{
    if (m_rects.isEmpty())
        return -1;
    const double y = viewportPoint.y() + verticalScrollBar()->value();
    int nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (int page = 0; page < m_rects.size(); ++page) {
        const QRectF &rect = m_rects.at(page);
        if (y >= rect.top() && y <= rect.bottom())
            return page;
        const double distance = std::min(std::abs(y - rect.top()), std::abs(y - rect.bottom()));
        if (distance < best) {
            best = distance;
            nearest = page;
        }
    }
    return nearest;
}

// One scale serves both directions because the layout keeps the page's proportions. With 500
// points shown 600 wide at (12, 12) and no scrolling, (312, 312) becomes (250, 250). The page must
// be a valid index.
QPointF PdfPagesView::toPagePoint(int page, const QPointF &viewportPoint) const
{
    const QRectF &rect = m_rects.at(page);
    const double scale = m_points.at(page).width() / rect.width();
    const double y = viewportPoint.y() + verticalScrollBar()->value();
    return QPointF((viewportPoint.x() - rect.left()) * scale, (y - rect.top()) * scale);
}

QPointF PdfPagesView::toViewportPoint(int page, const QPointF &pagePoint) const
{
    const QRectF &rect = m_rects.at(page);
    const double scale = rect.width() / m_points.at(page).width();
    return QPointF(rect.left() + pagePoint.x() * scale,
                   rect.top() + pagePoint.y() * scale - verticalScrollBar()->value());
}

void PdfPagesView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    if (!m_onDoubleClick || !hasDocument())
        return;
    const int page = pageAt(event->position());
    if (page < 0)
        return;
    const PdfText::WordAndLine found = PdfText::wordAndLineAt(*m_document, page, toPagePoint(page, event->position()));
    // Either one is enough for the handler, which must therefore cope with an empty word or line.
    if (!found.word.isEmpty() || !found.line.isEmpty())
        m_onDoubleClick(found.word, found.line);
}

bool PdfPagesView::showText(const QString &text)
{
    if (!hasDocument())
        return false;
    if (!m_indexReady) {
        // Only the latest text waits; it is looked up once the index arrives.
        m_pendingText = text;
        return false;
    }
    const std::optional<PdfText::Index::Match> match = m_index.find(text);
    if (!match)
        return false;
    // The match and its bounds change together, since painting takes the page from one and the
    // shapes from the other.
    m_selection = match;
    m_selectionBounds = PdfText::matchBounds(*m_document, *match);
    // The match comes into view a third of the way down.
    QRectF bounds;
    for (const QPolygonF &polygon : m_selectionBounds)
        bounds |= polygon.boundingRect();
    const QRectF &page = m_rects.at(match->page);
    const double scale = page.width() / m_points.at(match->page).width();
    const double top = page.top() + bounds.top() * scale;
    // In a viewport 600 high, a match at 1000 scrolls to 800 and appears 200 down. The scroll bar
    // keeps the value within its range.
    verticalScrollBar()->setValue(int(top - viewport()->height() / 3.0));
    // Needed when the scroll value stays the same, as no scroll event would then repaint the new
    // mark.
    viewport()->update();
    return true;
}

void PdfPagesView::caretMoved(const QVariant &object)
{
    if (!hasDocument())
        return;
    const QVariant text = object.toMap().value(QStringLiteral("text"));
    // Text that is refused here, or not found later, leaves the current mark in place.
    if (text.typeId() != QMetaType::QString || !PdfText::followsCaretText(text.toString()))
        return;
    showText(text.toString());
}

} // namespace velto
