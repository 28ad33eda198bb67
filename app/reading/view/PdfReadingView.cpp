/*
 * Draws the pages of a PDF session in a scroll area, with text selection, search matches and a
 * reading position that can be stored. m_layout places the pages, and painting, hit testing and
 * positions all go through it, so relayout has to follow a change of pages, fit or size. Mouse
 * points become content points by adding the scroll offset, then page points, then character
 * indexes. Pictures and page texts may arrive after they are asked for: painting copes without
 * them and the session's signals bring a repaint. A drag is kept as page points for the same
 * reason.
 */
#include "app/reading/view/PdfReadingView.h"

#include "app/model/core/Preferences.h"
#include "app/panels/PanelStyle.h"
#include "app/pdf/reader/PdfDocumentSession.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace velto {

namespace {

// Punctuation counts as part of a word, so a double click on the last word of a sentence takes its
// full stop as well.
bool isWordCharacter(QChar c)
{
    return !c.isSpace() && c != u'\n';
}

} // namespace

PdfReadingView::PdfReadingView(QWidget *parent) : QAbstractScrollArea(parent), m_saveTimer(new QTimer(this))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each scroll step starts the timer again, so the position is written once, after the reader
    // has been still for saveDelayMs.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(saveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &PdfReadingView::savePosition);
}

PdfReadingView::~PdfReadingView()
{
    // Going away stores where the reader was, without waiting.
    savePosition();
}

PdfDocumentSession *PdfReadingView::session() const
{
    return m_session;
}

// The session is borrowed: its owner must set another one or null here before deleting it, as
// FilePreview does. Without preferences or a key the view works but stores no position.
void PdfReadingView::setSession(PdfDocumentSession *session, Preferences *preferences, const QString &positionKey)
{
    if (m_session == session && m_positionKey == positionKey)
        return;
    if (m_session) {
        // Must come before the members change: it writes the old document's place under the old
        // key, using the old layout.
        savePosition();
        m_session->disconnect(this);
    }
    m_session = session;
    m_preferences = preferences;
    m_positionKey = positionKey;
    // Selection, press and matches hold page numbers and character indexes of the previous
    // document and mean nothing in the next.
    m_selection.reset();
    m_press.reset();
    m_focus.reset();
    m_dragged = false;
    m_released = false;
    m_matches.clear();
    m_currentMatch = -1;
    m_restored = false;
    m_saveTimer->stop();
    if (session) {
        // The layout comes first, because restorePosition does nothing while there are no pages.
        connect(session, &PdfDocumentSession::stateChanged, this, [this] {
            relayout();
            restorePosition();
        });
        connect(session, &PdfDocumentSession::pictureChanged, viewport(), qOverload<>(&QWidget::update));
        connect(session, &PdfDocumentSession::pageTextChanged, viewport(), qOverload<>(&QWidget::update));
        // A drag begun before its page's text arrived selects as soon as it does.
        connect(session, &PdfDocumentSession::pageTextChanged, this, [this] {
            if (!m_press || !m_dragged)
                return;
            // While the button is still down the selection is only updated and the drag goes on;
            // after the release it is also finished.
            if (extendSelection() && m_released)
                finishSelection();
        });
    }
    // Needed besides the signal: a session may be ready already, and a null one has to empty the
    // layout.
    relayout();
    restorePosition();
    emit selectionChanged(false);
}

void PdfReadingView::setFit(PageFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    // Here the scroll values are merely clamped to the new ranges; the place in the text is not
    // carried over as it is in resizeEvent.
    relayout();
}

QPointF PdfReadingView::offset() const
{
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PdfReadingView::relayout()
{
    // Until the session is ready the layout gets no pages, which brings both ranges to 0 and makes
    // paintEvent stop after the background.
    const bool ready = m_session && m_session->state() == PdfDocumentSession::State::ready;
    m_layout.setPages(ready ? m_session->pageSizes() : QList<QSizeF>{});
    m_layout.setFit(m_fit);
    m_layout.setViewport(viewport()->size());
    const QSizeF content = m_layout.contentSize();
    // The range ends where the last part of the content fills the viewport: content 3000 high in a
    // viewport of 800 scrolls from 0 to 2200. Content that fits gives 0, not a negative end.
    verticalScrollBar()->setRange(0, std::max(0, int(content.height()) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setRange(0, std::max(0, int(content.width()) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(24);
    viewport()->update();
}

void PdfReadingView::resizeEvent(QResizeEvent *event)
{
    // Taken before relayout, since the scroll value only means this place under the old layout.
    // The same place is then looked up in the new one.
    const std::optional<ReadingPosition> position = currentPosition();
    // The earlier value is put back at the end, so a resize during a pending restore does not
    // allow saving too soon.
    const bool wasRestoring = m_restoring;
    m_restoring = true; // a new layout is no move of the reader's
    QAbstractScrollArea::resizeEvent(event);
    relayout();
    if (position) {
        if (const std::optional<QPointF> at = m_layout.offsetFor(*position)) {
            verticalScrollBar()->setValue(int(at->y()));
        }
    }
    m_restoring = wasRestoring;
}

void PdfReadingView::scrollContentsBy(int, int)
{
    // Painting shifts by the scroll offset itself, so the viewport is redrawn instead of having
    // its contents moved.
    viewport()->update();
    positionChanged();
}

void PdfReadingView::positionChanged()
{
    // Scrolling done by a resize or a restore is not stored, nor is that of a view without a key.
    if (m_restoring || m_positionKey.isEmpty())
        return;
    m_saveTimer->start();
}

std::optional<ReadingPosition> PdfReadingView::currentPosition() const
{
    if (m_layout.pageCount() == 0)
        return std::nullopt;
    return m_layout.positionAt(offset());
}

void PdfReadingView::savePosition()
{
    m_saveTimer->stop();
    // m_restored guards the stored value: a view closed before its pages arrived still stands at
    // the top and would overwrite the real position.
    if (!m_preferences || m_positionKey.isEmpty() || !m_restored)
        return;
    if (const std::optional<ReadingPosition> position = currentPosition())
        m_preferences->setString(m_positionKey, ReadingPositions::format(*position));
}

// Takes effect once per session, at the first call that finds pages; later state changes leave the
// reader where they are.
void PdfReadingView::restorePosition()
{
    if (m_layout.pageCount() == 0 || m_restored)
        return;
    // From now on the view's position may be stored, also when nothing was.
    m_restored = true;
    if (!m_preferences || m_positionKey.isEmpty())
        return;
    const std::optional<ReadingPosition> stored =
        ReadingPositions::parse(m_preferences->stringValue(m_positionKey));
    // A stored position that cannot be parsed, or that the layout has no place for, is ignored and
    // the view stays where it is.
    if (!stored || !m_layout.offsetFor(*stored))
        return;
    m_restoring = true;
    QPointer<PdfReadingView> self(this);
    const ReadingPosition position = *stored;
    // Scrolling waits for the event loop, and the offset is worked out again there because the
    // layout may have changed in between. Saving stays off for restoreQuietMs more, so the
    // scrolling caused by the restore is not taken for the reader's.
    QTimer::singleShot(0, this, [self, position] {
        if (!self)
            return;
        if (const std::optional<QPointF> at = self->m_layout.offsetFor(position)) {
            self->horizontalScrollBar()->setValue(int(at->x()));
            self->verticalScrollBar()->setValue(int(at->y()));
        }
        QTimer::singleShot(restoreQuietMs, self, [self] {
            if (self)
                self->m_restoring = false;
        });
    });
}

bool PdfReadingView::hasSelection() const
{
    // A selection of blanks alone counts as none here, though m_selection still holds it and it is
    // painted.
    return m_selection && !selectedText().trimmed().isEmpty();
}

QString PdfReadingView::selectedText() const
{
    if (!m_selection || !m_session)
        return {};
    return PdfSelections::text(*m_selection, [this](int page) { return m_session->pageText(page); });
}

QList<SelectionLine> PdfReadingView::selectedLines() const
{
    if (!m_selection || !m_session)
        return {};
    return PdfSelections::lines(*m_selection, [this](int page) { return m_session->pageText(page); });
}

void PdfReadingView::setSelection(const std::optional<PdfTextSelection> &selection)
{
    // An empty selection is stored as none, so the rest of the code need not tell the two apart.
    // The signal is sent even when nothing changed.
    m_selection = selection && !selection->isEmpty() ? selection : std::nullopt;
    viewport()->update();
    emit selectionChanged(hasSelection());
}

// current is an index into matches; -1 fits none of them, so no match is painted as the current
// one.
void PdfReadingView::setMatches(const QList<PdfReaderClient::Hit> &matches, int current)
{
    m_matches = matches;
    m_currentMatch = current;
    viewport()->update();
}

void PdfReadingView::revealMatch(const PdfReaderClient::Hit &match)
{
    QRectF united;
    // A match can run over several lines; their rectangles are joined so that the whole of it is
    // brought into view.
    for (const QRectF &rect : rangeRects(match.page, match.index, match.index + match.length))
        united = united.isNull() ? rect : united.united(rect);
    if (united.isNull()) {
        // The page's text is on its way: its top is shown meanwhile.
        verticalScrollBar()->setValue(int(m_layout.pageRect(match.page).top()));
        return;
    }
    // A match already in full view does not move the page, so stepping through nearby matches
    // stays calm.
    if (QRectF(offset(), viewport()->size()).contains(united))
        return;
    // Puts the match a third of the way down, with some text above it: a top of 2000 in a viewport
    // 900 high scrolls to 1700.
    verticalScrollBar()->setValue(int(united.top() - viewport()->height() / 3.0));
}

void PdfReadingView::goTo(int page, const QPointF &pagePoint)
{
    // Pages count from 0; a number outside the document is ignored. Only the vertical position
    // follows the target.
    if (page < 0 || page >= m_layout.pageCount())
        return;
    const QPointF view = m_layout.toView(page, pagePoint);
    verticalScrollBar()->setValue(int(view.y()));
}

void PdfReadingView::scrollToTop()
{
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

// The range runs from the first index up to, but not including, the last. The rectangles are in
// content coordinates, not viewport ones, one for each line and a pixel wider on each side.
QList<QRectF> PdfReadingView::rangeRects(int page, qint64 from, qint64 to) const
{
    QList<QRectF> rects;
    if (!m_session)
        return rects;
    const PdfTextSelection range{{page, from}, {page, to}};
    for (const SelectionLine &line :
         PdfSelections::lines(range, [this](int p) { return m_session->pageText(p); })) {
        const QPointF topLeft = m_layout.toView(page, line.bounds.topLeft());
        const QPointF bottomRight = m_layout.toView(page, line.bounds.bottomRight());
        rects.append(QRectF(topLeft, bottomRight).adjusted(-1, -1, 1, 1));
    }
    return rects;
}

void PdfReadingView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette &colours = palette();
    const bool dark = PanelStyle::isDark(colours);
    painter.fillRect(viewport()->rect(), dark ? QColor(0x2A, 0x2A, 0x2C) : QColor(0xE4, 0xE4, 0xE6));
    if (!m_session || m_layout.pageCount() == 0)
        return;
    const QPointF shift = -offset();
    // From here on drawing uses content coordinates, the same that pageRect and rangeRects give.
    painter.translate(shift);
    // Pictures are asked for in device pixels to stay sharp: a layout scale of 1.5 on a screen
    // with ratio 2 asks for 3.
    const double pixelScale = m_layout.scale() * devicePixelRatioF();
    const QList<int> visible = m_layout.visiblePages(offset().y(), viewport()->height());
    for (const int page : visible) {
        const QRectF rect = m_layout.pageRect(page);
        painter.fillRect(rect.translated(0, 1.5).adjusted(-1, -0.5, 1, 1), QColor(0, 0, 0, dark ? 90 : 40));
        painter.fillRect(rect, Qt::white);
        // Without a picture yet the white page stays; pictureChanged repaints once it is there.
        // Only a page that failed gets the message.
        if (const QImage *picture = m_session->picture(page, pixelScale)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(rect, *picture);
        } else if (m_session->pageFailed(page)) {
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawText(rect, Qt::AlignCenter, tr("This page could not be drawn."));
        }
    }
    // The text of the pages in view is asked for at once, so the first
    // selection finds it.
    for (const int page : visible)
        m_session->pageText(page);
    // The pages just out of sight are drawn ahead of the reader.
    if (!visible.isEmpty()) {
        m_session->picture(visible.last() + 1, pixelScale);
        if (visible.first() > 0)
            m_session->picture(visible.first() - 1, pixelScale);
    }

    // The search's matches: all in yellow, the current one in orange.
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        const PdfReaderClient::Hit &match = m_matches[i];
        // Checked before the rectangles are worked out, so a search with many matches costs little
        // for pages out of sight.
        if (!visible.contains(match.page))
            continue;
        const QColor colour = i == m_currentMatch ? QColor(255, 128, 0, 150) : QColor(255, 255, 0, 110);
        for (const QRectF &rect : rangeRects(match.page, match.index, match.index + match.length))
            painter.fillRect(rect, colour);
    }
    if (m_selection) {
        QColor selection = colours.color(QPalette::Highlight);
        selection.setAlpha(90);
        // Each page paints its share. For a selection from page 2, index 40, to page 4, index 10,
        // page 2 is painted from 40 to its end, page 3 in full and page 4 from 0 to 10.
        for (const int page : visible) {
            if (page < m_selection->start.page || page > m_selection->end.page)
                continue;
            const PdfPageText *text = m_session->pageText(page);
            if (!text)
                continue;
            const qint64 from = page == m_selection->start.page ? m_selection->start.index : 0;
            const qint64 to = page == m_selection->end.page ? m_selection->end.index : text->text().size();
            for (const QRectF &rect : rangeRects(page, from, to))
                painter.fillRect(rect, selection);
        }
    }
}

// A point between pages or beside one is given to the page the layout finds at that height, so a
// drag may leave the paper. The returned point can then lie outside the page, which textPointOn
// allows for.
std::optional<std::pair<int, QPointF>> PdfReadingView::pagePointAt(const QPoint &viewportPoint) const
{
    if (!m_session)
        return std::nullopt;
    const QPointF content = QPointF(viewportPoint) + offset();
    std::optional<std::pair<int, QPointF>> under = m_layout.pageUnder(content);
    if (!under) {
        const int page = m_layout.pageAt(content.y());
        if (page < 0)
            return std::nullopt;
        under = std::pair{page, m_layout.toPage(page, content)};
    }
    return under;
}

std::optional<PdfTextPoint> PdfReadingView::textPointAt(const QPoint &viewportPoint) const
{
    const std::optional<std::pair<int, QPointF>> under = pagePointAt(viewportPoint);
    return under ? textPointOn(under->first, under->second) : std::nullopt;
}

// Gives a place between characters, from 0 to the text's size, or nothing while the page's text
// has not arrived.
std::optional<PdfTextPoint> PdfReadingView::textPointOn(int page, const QPointF &point) const
{
    if (!m_session)
        return std::nullopt;
    const PdfPageText *text = m_session->pageText(page);
    if (!text)
        return std::nullopt;
    const qint64 size = text->text().size();
    qint64 index = text->characterIndexAt(point);
    if (index < 0) {
        // Off the text: before it when above its first line, else after it.
        std::optional<QRectF> first;
        // Looks for the first character that has a box, as some have none. If no character has
        // one, the place is the end of the text.
        for (qint64 i = 0; i < size && !first; ++i)
            first = text->characterBounds(i);
        return PdfTextPoint{page, first && point.y() < first->top() ? 0 : size};
    }
    // The right half of a character means the place after it: with character 7 between x 100 and
    // 108, a click at 103 gives 7 and one at 106 gives 8.
    if (const std::optional<QRectF> box = text->characterBounds(index); box && point.x() > box->center().x())
        ++index;
    return PdfTextPoint{page, std::min(index, size)};
}

void PdfReadingView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The copy shortcut is handled in keyPressEvent, which needs the keyboard focus.
    setFocus(Qt::MouseFocusReason);
    // The press is kept as a place on its page: the page's text may still be
    // on its way from the worker (a PDF opened a moment ago), and the
    // selection is made from it once the text is there.
    m_press = pagePointAt(event->position().toPoint());
    // Starts equal to the press, so both ends exist before the first move.
    m_focus = m_press;
    m_dragged = false;
    m_released = false;
    if (m_selection)
        setSelection(std::nullopt);
}

// Rebuilds the selection from both ends each time, so it can shrink or change direction during a
// drag. False means a page's text is still missing, not that the selection is empty.
// selectionChanged is left to finishSelection, so it comes once per drag.
bool PdfReadingView::extendSelection()
{
    if (!m_press || !m_focus)
        return false;
    const std::optional<PdfTextPoint> anchor = textPointOn(m_press->first, m_press->second);
    const std::optional<PdfTextPoint> focus = textPointOn(m_focus->first, m_focus->second);
    if (!anchor || !focus)
        return false;
    m_selection = PdfSelections::between(*anchor, *focus);
    if (m_selection->isEmpty())
        m_selection.reset();
    viewport()->update();
    return true;
}

void PdfReadingView::finishSelection()
{
    // The drag is cleared before the signal, so a listener finds the view at rest; m_selection
    // stays.
    m_press.reset();
    m_focus.reset();
    m_dragged = false;
    m_released = false;
    emit selectionChanged(hasSelection());
}

void PdfReadingView::mouseMoveEvent(QMouseEvent *event)
{
    // After a release that waits for text, moves are ignored so that the end of the drag stays
    // where the button was let go.
    if (!(event->buttons() & Qt::LeftButton) || !m_press || m_released)
        return;
    if (const std::optional<std::pair<int, QPointF>> at = pagePointAt(event->position().toPoint()))
        m_focus = at;
    m_dragged = true;
    extendSelection();
}

void PdfReadingView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press || m_released)
        return;
    if (const std::optional<std::pair<int, QPointF>> at = pagePointAt(event->position().toPoint()))
        m_focus = at;
    // A drag whose text has not arrived yet is finished when it does.
    if (m_dragged && !extendSelection()) {
        // press and focus are kept; the pageTextChanged handler in setSession completes the
        // selection from them.
        m_released = true;
        return;
    }
    // A click without a drag also ends here, with the selection already removed by the press.
    finishSelection();
}

// Qt sends this in place of the second press, so the release that follows finds no press and
// leaves the word selected.
void PdfReadingView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const std::optional<PdfTextPoint> point = textPointAt(event->position().toPoint());
    const PdfPageText *text = point && m_session ? m_session->pageText(point->page) : nullptr;
    if (!text)
        return;
    const QString &content = text->text();
    qint64 from = std::min<qint64>(point->index, content.size());
    qint64 to = from;
    // On a blank or at the end of the text, the word before is meant. In "one two", index 3 steps
    // back to 2 and selects "one" (0 to 3); index 7 steps back to 6 and selects "two" (4 to 7).
    if (from > 0 && (from == content.size() || !isWordCharacter(content.at(from))))
        --from;
    while (from > 0 && isWordCharacter(content.at(from - 1)))
        --from;
    while (to < content.size() && isWordCharacter(content.at(to)))
        ++to;
    setSelection(PdfTextSelection{{point->page, from}, {point->page, to}});
}

void PdfReadingView::keyPressEvent(QKeyEvent *event)
{
    // Without selected text the key goes on to the scroll area and the clipboard keeps its
    // contents.
    if (event->matches(QKeySequence::Copy) && hasSelection()) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PdfReadingView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // paintEvent reads the palette afresh, so a repaint is enough to follow a switch between light
    // and dark.
    if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}

} // namespace velto
