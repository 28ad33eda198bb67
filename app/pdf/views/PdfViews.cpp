/*
 * Shows a PdfRenderState in two ways: as a view for the preview pane and as a window of its own.
 * Both hand their producer to a state they own and redraw in refresh() when it emits changed(),
 * reading path, error and busy flag from it. The pane starts renders from setReloadToken(); the
 * window starts one when shown with nothing to display yet, and again from its Refresh button.
 * Open windows are kept in a static table by host widget, which openWindow() fills and
 * closeEvent() clears, so a host has at most one window.
 */
#include "app/pdf/views/PdfViews.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/pdf/views/PdfPagesView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velto {

// ---- Shared pieces ------------------------------------------------------------------

PdfFailureView::PdfFailureView(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    titleRow->addWidget(new SymbolLabel(QStringLiteral("xmark.octagon"), PanelStyle::Tone::red, 16, content));
    m_title = new QLabel(tr("The PDF didn't render"), content);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    m_text = new QLabel(content);
    m_text->setWordWrap(true);
    // Error text may hold characters such as < that the label could otherwise take for rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_text);
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    restyle();
}

void PdfFailureView::setErrorText(const QString &text)
{
    m_text->setText(text);
}

QString PdfFailureView::errorText() const
{
    return m_text->text();
}

void PdfFailureView::changeEvent(QEvent *event)
{
    // The fonts and colours set by restyle() are computed from the widget's own font and palette,
    // so they have to be set again when either changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        restyle();
    QWidget::changeEvent(event);
}

void PdfFailureView::restyle()
{
    m_title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    PanelStyle::setForeground(m_title, PanelStyle::red(palette()));
    m_text->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
}

PdfRenderingIndicator::PdfRenderingIndicator(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    auto *busy = new QProgressBar(this);
    // A range of 0 to 0 makes the bar run without a percentage, as no progress is reported here.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(96, 6);
    column->addWidget(busy, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    auto *label = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, this);
    label->setText(tr("Rendering the PDF…"));
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// ---- Inline PDF ------------------------------------------------------------------------

InlinePdfView::InlinePdfView(PdfRenderState::Produce produce, ReverseSync reverseSync, QWidget *parent)
    : QWidget(parent), m_state(new PdfRenderState(std::move(produce), this)), m_pages(new PdfPagesView(this)),
      m_failure(new PdfFailureView(this)), m_overlay(new QWidget(this))
{
    m_stack = new QStackedLayout(this);
    // StackAll keeps all layers shown at once, so the overlay can lie over the pages; refresh()
    // decides which are visible.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_stack->addWidget(m_failure);
    m_stack->addWidget(m_overlay);
    m_stack->addWidget(m_pages);
    // The overlay dims the PDF below while the next one renders.
    auto *overlayColumn = new QVBoxLayout(m_overlay);
    overlayColumn->addWidget(new PdfRenderingIndicator(m_overlay));
    // Without a filled background the half-clear window colour set in refresh() would not be
    // painted.
    m_overlay->setAutoFillBackground(true);
    m_pages->setOnDoubleClick(std::move(reverseSync));
    connect(m_state, &PdfRenderState::changed, this, &InlinePdfView::refresh);
    refresh();
}

void InlinePdfView::setReloadToken(const QString &token)
{
    // m_hasToken tells the first call from a repeat: an empty first token equals the default
    // m_token but still has to render.
    if (m_hasToken && token == m_token)
        return;
    m_hasToken = true;
    m_token = token;
    m_state->render();
}

void InlinePdfView::refresh()
{
    // The dimming colour is worked out from the current palette at each refresh: the window colour
    // at 55 % opacity, laid over the pages.
    QPalette dim = palette();
    QColor window = dim.color(QPalette::Window);
    window.setAlphaF(0.55f);
    dim.setColor(QPalette::Window, window);
    m_overlay->setPalette(dim);
    // The error wins over an older PDF. render() resets the error, so a retry brings the pages
    // back, dimmed, until the answer comes.
    const bool failed = m_state->errorText().has_value();
    m_failure->setVisible(failed);
    m_pages->setVisible(!failed);
    if (failed)
        m_failure->setErrorText(*m_state->errorText());
    else
        m_pages->setFile(m_state->pdfPath());
    m_overlay->setVisible(!failed && m_state->isRendering());
    // The pages were added to the stack after the overlay, so it has to be raised to lie above
    // them.
    m_overlay->raise();
}

// ---- PDF window ------------------------------------------------------------------------

namespace {

QHash<QWidget *, QPointer<PdfPreviewWindow>> &pdfPreviewWindows()
{
    // The QPointer values read as null once their window is deleted, so a lookup can't return a
    // dead window.
    static QHash<QWidget *, QPointer<PdfPreviewWindow>> windows;
    return windows;
}

} // namespace

PdfPreviewWindow *PdfPreviewWindow::windowFor(QWidget *host)
{
    return pdfPreviewWindows().value(host).data();
}

PdfPreviewWindow *PdfPreviewWindow::openWindow(QWidget *host, const QString &title, size_t contentHash,
                                               PdfRenderState::Produce produce, ReverseSync reverseSync)
{
    if (!host)
        host = QApplication::activeWindow();
    // The passed title, hash and callbacks are dropped on this path; a new hash has to go through
    // state().setContentHash().
    if (PdfPreviewWindow *open = windowFor(host); open && host) {
        // Already open: it comes forward and keeps what it shows.
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *window = new PdfPreviewWindow(title, contentHash, std::move(produce), std::move(reverseSync));
    if (host) {
        pdfPreviewWindows().insert(host, window);
        // The window is no child of the host, so it has to be closed explicitly when the host
        // goes; closeEvent() then also drops the entry whose key is the dead host.
        QObject::connect(host, &QObject::destroyed, window, &QWidget::close);
    }
    window->resize(720, 800);
    // Centred on the free area of the host's screen, or of the primary screen without a host: on a
    // 1920 by 1080 area the window starts at about x 600, y 140.
    if (QScreen *screen = host ? host->screen() : QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

PdfPreviewWindow::PdfPreviewWindow(const QString &title, size_t contentHash, PdfRenderState::Produce produce,
                                   ReverseSync reverseSync)
    : QWidget(nullptr, Qt::Window), m_title(title), m_state(new PdfRenderState(std::move(produce), this))
{
    // The window has no parent that would delete it, so closing does; a pointer kept across a
    // close needs to be a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("PDF Preview — %1").arg(title));
    setMinimumSize(480, 400);
    // Set before the first render, which copies this hash as the one its PDF was made from.
    m_state->setContentHash(contentHash);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    m_icon = new SymbolLabel(QStringLiteral("doc.richtext"), PanelStyle::Tone::secondary, 16, header);
    row->addWidget(m_icon);
    m_heading = new QLabel(title, header);
    m_heading->setTextFormat(Qt::PlainText);
    row->addWidget(m_heading);
    auto *busy = new QProgressBar(header);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(48, 6);
    m_spinner = busy;
    row->addWidget(m_spinner);
    m_staleBox = new QWidget(header);
    auto *staleRow = new QHBoxLayout(m_staleBox);
    staleRow->setContentsMargins(0, 0, 0, 0);
    staleRow->setSpacing(4);
    staleRow->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.circle"), PanelStyle::Tone::orange, 12, m_staleBox));
    m_stale = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, m_staleBox);
    m_stale->setText(tr("Source changed"));
    staleRow->addWidget(m_stale);
    m_staleBox->setToolTip(tr("The document has changed since this PDF was rendered — Refresh to update."));
    row->addWidget(m_staleBox);
    row->addStretch(1);
    m_refresh = new QPushButton(tr("Refresh"), header);
    m_refresh->setToolTip(tr("Render the current text to PDF through the PDF engine"));
    row->addWidget(m_refresh);
    m_save = new QPushButton(tr("Save PDF…"), header);
    row->addWidget(m_save);
    column->addWidget(header);
    column->addWidget(new Divider(this));

    auto *content = new QWidget(this);
    m_stack = new QStackedLayout(content);
    m_failure = new PdfFailureView(content);
    m_indicator = new PdfRenderingIndicator(content);
    m_pages = new PdfPagesView(content);
    m_pages->setOnDoubleClick(std::move(reverseSync));
    m_stack->addWidget(m_pages);
    m_stack->addWidget(m_failure);
    m_stack->addWidget(m_indicator);
    column->addWidget(content, 1);

    connect(m_refresh, &QPushButton::clicked, this, [this] { m_state->render(); });
    connect(m_save, &QPushButton::clicked, this, &PdfPreviewWindow::savePDF);
    connect(m_state, &PdfRenderState::changed, this, &PdfPreviewWindow::refresh);
    restyle();
    refresh();
}

void PdfPreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window shown again does not render anew when it has a PDF, an error or a running render;
    // after an error, Refresh is the way to try again.
    if (!m_state->pdfPath() && !m_state->isRendering() && !m_state->errorText())
        m_state->render();
}

void PdfPreviewWindow::closeEvent(QCloseEvent *event)
{
    auto &windows = pdfPreviewWindows();
    // Searched by value, as the window does not store its host. erase() returns the next entry, so
    // the iterator is advanced only when nothing was removed.
    for (auto it = windows.begin(); it != windows.end();) {
        if (it.value() == this)
            it = windows.erase(it);
        else
            ++it;
    }
    QWidget::closeEvent(event);
}

void PdfPreviewWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        restyle();
    QWidget::changeEvent(event);
}

void PdfPreviewWindow::restyle()
{
    m_heading->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
}

void PdfPreviewWindow::refresh()
{
    const bool rendering = m_state->isRendering();
    // With a PDF already there, the small header spinner shows that work goes on; without one, the
    // large indicator in the content area does.
    m_spinner->setVisible(rendering && m_state->pdfPath().has_value());
    m_staleBox->setVisible(m_state->isStale() && !rendering);
    m_refresh->setEnabled(!rendering);
    // Saving stays possible after a failed refresh, since the state keeps the last good PDF even
    // while the error is shown.
    m_save->setEnabled(m_state->pdfPath().has_value() && !rendering);
    if (m_state->errorText()) {
        m_failure->setErrorText(*m_state->errorText());
        m_stack->setCurrentWidget(m_failure);
    } else if (!m_state->pdfPath() && rendering) {
        m_stack->setCurrentWidget(m_indicator);
    } else {
        m_pages->setFile(m_state->pdfPath());
        m_stack->setCurrentWidget(m_pages);
    }
}

void PdfPreviewWindow::savePDF()
{
    if (!m_state->pdfPath())
        return;
    const QString proposed = PdfRenderState::proposedFileName(m_title);
    // A chooser set by setSaveChooser() replaces the dialog. An empty answer, as the dialog gives
    // on cancel, saves nothing.
    const QString target = m_chooser ? m_chooser(proposed)
                                     : QFileDialog::getSaveFileName(
                                           this, tr("Save PDF"),
                                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/'
                                               + proposed,
                                           tr("PDF documents (*.pdf)"));
    if (!target.isEmpty())
        m_state->saveTo(target);
}

} // namespace velto
