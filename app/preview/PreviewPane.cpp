/*
 * Builds the preview pane and keeps its widgets in step with one PreviewPaneModel, which the pane
 * owns. User actions go to the model, and its signals bring the result back: `changed` runs
 * refresh() for the header, the control row and the choice of page, while `pageChanged` runs
 * refreshPage(), which hands the web view a new set of inputs. The web page stays at index 0 of
 * the stack; the typeset PDF view exists only while the model asks for it. Show and hide events
 * tell the model whether the pane is in view. PDF export and the PDF window both draw on the
 * model's renderPDF().
 */
#include "app/preview/PreviewPane.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/editor/math/FormulaPages.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/Palette.h"
#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/preview/PreviewControlBar.h"
#include "app/pdf/views/PdfViews.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/PreviewWebView.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velto {

namespace {

// A title on one line, cut in the middle when it does not fit.
class MiddleElidedLabel final : public ToneLabel {
public:
    using ToneLabel::ToneLabel;

protected:
    // Works out the cut at paint time, from the width the label has right now, so text() keeps the
    // full title for other callers. The tooltip carries the full title only when the painted text
    // differs from it; a title that fits clears the tooltip.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
        painter.drawText(area, int(alignment()) | Qt::TextSingleLine, shown);
        setToolTip(shown == text() ? QString() : text());
    }
    // A width of 20 lets the layout squeeze the title instead of forcing the header wider; the
    // height still comes from the font.
    QSize minimumSizeHint() const override { return QSize(20, ToneLabel::minimumSizeHint().height()); }
};

// Resolves against the light appearance whatever the program itself is showing, so the same name
// gives the same colour in the page.
QColor editorHighlightColor(const QString &name)
{
    return Palette::systemColor(Palette::highlightColorForName(name), Palette::Appearance::light);
}

} // namespace

// The resolver, the finisher and the reveal callback are set on the model before its signals are
// connected and before the first refresh, so the first page drawn already has them.
PreviewPane::PreviewPane(ProjectModel &model, Preferences &prefs, std::function<void()> onClose,
                         std::function<void(const QString &, const QString &)> reveal, QWidget *parent)
    : QWidget(parent), m_state(new PreviewPaneModel(model, prefs, this))
{
    // No minimum width of its own: beside the editors the split keeps it
    // (280 where there is room), and its own window has one.
    m_state->setHighlightColorResolver(&editorHighlightColor);
    // Formulas are typeset by the program's MathJax worker into the page.
    m_state->setPageFinisher([this](const QString &html, std::function<void(const QString &)> done) {
        FormulaPages::shared().typeset(html, this, std::move(done));
    });
    m_state->setRevealSource(std::move(reveal));

    auto *column = tightColumn(this);
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(7);
    m_icon = new SymbolLabel(QStringLiteral("doc.plaintext"), PanelStyle::Tone::secondary, 12, header);
    row->addWidget(m_icon);
    m_title = new MiddleElidedLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, header);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    // Ignored drops the title's own width from the layout, and the stretch of 1 below gives it
    // whatever the other header items leave over. A long title is therefore elided rather than
    // pushing the buttons out.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_title, 1);
    m_format = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, header);
    row->addWidget(m_format);
    row->addSpacing(8);
    m_pdfWindow = new SymbolButton(QStringLiteral("macwindow.on.rectangle"), PanelStyle::Tone::secondary, header);
    row->addWidget(m_pdfWindow);
    m_export = new SymbolButton(QStringLiteral("square.and.arrow.down"), PanelStyle::Tone::secondary, header);
    row->addWidget(m_export);
    m_print = new SymbolButton(QStringLiteral("printer"), PanelStyle::Tone::secondary, header);
    row->addWidget(m_print);
    // Without a callback m_close stays null, so closeButton() can return null. The test has to
    // come before the move into the lambda, which empties `onClose`.
    if (onClose) {
        m_close = new SymbolButton(QStringLiteral("xmark"), PanelStyle::Tone::secondary, header);
        m_close->setToolTip(tr("Close the preview"));
        row->addWidget(m_close);
        connect(m_close, &QToolButton::clicked, this, [onClose = std::move(onClose)] { onClose(); });
    }
    column->addWidget(header);
    column->addWidget(new Divider(this));
    m_controls = new PreviewControlBar(*m_state, this);
    column->addWidget(m_controls);
    column->addWidget(new Divider(this));

    m_content = new QStackedWidget(this);
    auto *webPage = new QWidget(m_content);
    auto *webColumn = tightColumn(webPage);
    // Made before the notice because usesWebEngine() decides the notice's text and visibility. The
    // order on screen comes from the addWidget calls further down, which put the notice first.
    m_web = new PreviewWebView(webPage);
    // Said once, above the page, rather than in every page.
    m_plainText = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, webPage);
    m_plainText->setObjectName(QStringLiteral("previewPlainTextNotice"));
    m_plainText->setWordWrap(true);
    m_plainText->setContentsMargins(10, 6, 10, 6);
    m_plainText->setText(m_web->usesWebEngine() ? QString() : PreviewWebEngine::unavailableNotice());
    m_plainText->setVisible(!m_web->usesWebEngine());
    webColumn->addWidget(m_plainText);
    webColumn->addWidget(m_web);
    // Has to be the first page added: refresh() returns to it with setCurrentIndex(0).
    m_content->addWidget(webPage);
    column->addWidget(m_content, 1);

    // "Nothing to Preview", over the page.
    m_empty = new QWidget(webPage);
    // m_empty is a child of the web page but in no layout, so it can cover the notice line and the
    // web view together. placeEmptyNotice() gives it its geometry.
    auto *notice = new QVBoxLayout(m_empty);
    notice->setSpacing(8);
    notice->addStretch(1);
    notice->addWidget(new SymbolLabel(QStringLiteral("doc.text.magnifyingglass"), PanelStyle::Tone::tertiary, 32,
                                      m_empty),
                      0, Qt::AlignHCenter);
    auto *heading = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::headline, m_empty);
    heading->setText(tr("Nothing to Preview"));
    notice->addWidget(heading, 0, Qt::AlignHCenter);
    auto *description = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::callout, m_empty);
    description->setText(tr("Select a document to see its live preview."));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    description->setContentsMargins(16, 0, 16, 0);
    // The whole width: a wrapped line given only its own width is cut off.
    notice->addWidget(description);
    notice->addStretch(1);
    // A plain QWidget paints no background of its own here; without the fill the page underneath
    // would show through the words.
    m_empty->setAutoFillBackground(true);
    m_empty->setBackgroundRole(QPalette::Base);

    connect(m_pdfWindow, &QToolButton::clicked, this, &PreviewPane::openPDFWindow);
    // The lambda drops the `checked` flag of clicked() and leaves `chooseTarget` empty, which
    // selects the save dialog.
    connect(m_export, &QToolButton::clicked, this, [this] { exportPDF(); });
    connect(m_print, &QToolButton::clicked, this, [this] { m_state->print(); });
    connect(m_web, &PreviewWebView::doubleClicked, m_state, &PreviewPaneModel::handleDoubleClick);
    connect(m_web, &PreviewWebView::linkedAwayChanged, m_state, &PreviewPaneModel::setLinkedAway);
    connect(m_state, &PreviewPaneModel::changed, this, &PreviewPane::refresh);
    connect(m_state, &PreviewPaneModel::pageChanged, this, &PreviewPane::refreshPage);
    connect(m_state, &PreviewPaneModel::webCachesShouldClear, this, [] { PreviewWebEngine::clearCaches(); });
    // The signals report later changes only, so the starting state is read once by hand.
    refresh();
    refreshPage();
}

PreviewPane::~PreviewPane() = default;

QLabel *PreviewPane::titleLabel() const { return m_title; }
QLabel *PreviewPane::plainTextNotice() const { return m_plainText; }
QLabel *PreviewPane::formatLabel() const { return m_format; }

void PreviewPane::setDocument(const std::optional<QUuid> &docID)
{
    m_state->setDocument(docID);
}

void PreviewPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The base class handles the event first; the model then hears that its output can be seen.
    // The matching setShown(false) is in hideEvent(), which also runs when a stack or tab around
    // the pane switches away from it.
    m_state->setShown(true);
}

void PreviewPane::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window keeps its preview up to date; a pane taken out of
    // view (or a closed preview window) renders nothing.
    if (!window()->isMinimized())
        m_state->setShown(false);
}

void PreviewPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeEmptyNotice();
}

// Must run after a resize and after each refresh, since no layout keeps the notice in place.
// raise() puts it above its siblings in the page, the web view among them.
void PreviewPane::placeEmptyNotice()
{
    if (QWidget *page = m_empty->parentWidget())
        m_empty->setGeometry(page->rect());
    m_empty->raise();
}

void PreviewPane::refresh()
{
    PreviewPaneModel &state = *m_state;
    const QString format = state.formatLabel();
    // The icon hangs on the exact label text "PDF"; a model that worded this label differently
    // would get the plain document icon.
    m_icon->setSymbol(format == u"PDF" ? QStringLiteral("doc.richtext") : QStringLiteral("doc.plaintext"));
    m_title->setText(state.previewTitle());
    m_format->setText(format);
    const QString scope = state.scopeWord();
    const bool pdf = state.pdfPreviewAvailable();
    // Only the PDF window and export buttons depend on a PDF being available. Printing stays on
    // offer for the HTML page too, and all three are disabled during a render.
    m_pdfWindow->setVisible(pdf);
    m_export->setVisible(pdf);
    m_pdfWindow->setToolTip(tr("Open the %1 PDF in a separate window (movable and resizable)").arg(scope));
    m_export->setToolTip(tr("Export the %1 as PDF").arg(scope));
    m_print->setToolTip(tr("Print the %1").arg(scope));
    const bool rendering = state.isRendering();
    m_pdfWindow->setEnabled(!rendering);
    m_export->setEnabled(!rendering);
    m_print->setEnabled(!rendering);
    m_controls->refresh();

    if (state.showsInlinePDF()) {
        if (!m_inlinePdf) {
            // The callbacks hold the model weakly and do nothing once it is gone. They go straight
            // to the model, not through the pane.
            QPointer<PreviewPaneModel> guarded(m_state);
            m_inlinePdf = new InlinePdfView(
                [guarded](QObject *receiver, PdfRenderState::Done done) {
                    if (guarded)
                        guarded->renderPDF(receiver, std::move(done));
                },
                [guarded](const QString &word, const QString &line) {
                    if (guarded)
                        guarded->reverseSync(word, line);
                },
                m_content);
            m_content->addWidget(m_inlinePdf);
        }
        m_content->setCurrentWidget(m_inlinePdf);
        m_inlinePdf->setReloadToken(state.inlinePDFReloadToken());
    } else {
        // The web page becomes current before the PDF view is taken out, so the stack never has to
        // pick a replacement itself.
        m_content->setCurrentIndex(0);
        if (m_inlinePdf) {
            // Leaving the PDF mode lets its file go.
            m_content->removeWidget(m_inlinePdf);
            // removeWidget() does not delete the view. Deletion waits for the event loop, as this
            // refresh may have been set off from within the view, while the pointer is cleared at
            // once so that the next switch to PDF builds a new view.
            m_inlinePdf->deleteLater();
            m_inlinePdf = nullptr;
        }
    }
    // An open PDF window learns when its PDF falls behind the text.
    if (PdfPreviewWindow *pdfWindow = PdfPreviewWindow::windowFor(window()))
        pdfWindow->state().setContentHash(state.pdfContentHash());
    m_empty->setVisible(state.hasNothingToPreview());
    placeEmptyNotice();
    // `changed` therefore covers the page as well; a `pageChanged` alone skips the header and the
    // controls.
    refreshPage();
}

// Gathers the complete set of inputs each time instead of passing on single changes. Going back
// and printing travel the same way, as tick values next to the page's HTML, so a new input has to
// be filled in here to reach the web view.
void PreviewPane::refreshPage()
{
    PreviewPaneModel &state = *m_state;
    PreviewWebView::Inputs inputs;
    inputs.html = state.pageHTML();
    inputs.scriptNonce = state.pageNonce();
    inputs.baseFolder = state.model().projectURL();
    inputs.zoom = state.settings().zoom;
    inputs.scrollTarget = state.scrollTarget();
    inputs.syncDocID = state.syncDocID();
    inputs.syncAnchors = state.syncAnchors();
    inputs.goBackTick = state.backTick();
    inputs.printTick = state.printTick();
    inputs.printTitle = state.previewTitle();
    m_web->setInputs(inputs);
}

// Opened for the top-level window(), the same one refresh() uses to look the PDF window up and
// pass it the newer content hash. The model is a child of the pane and dies with it; the weak
// pointer turns later calls from the PDF window into no-ops.
void PreviewPane::openPDFWindow()
{
    QPointer<PreviewPaneModel> guarded(m_state);
    PdfPreviewWindow::openWindow(
        window(), m_state->previewTitle(), m_state->pdfContentHash(),
        [guarded](QObject *receiver, PdfRenderState::Done done) {
            if (guarded)
                guarded->renderPDF(receiver, std::move(done));
        },
        [guarded](const QString &word, const QString &line) {
            if (guarded)
                guarded->reverseSync(word, line);
        });
}

// Renders first and asks for the target afterwards, so a failed render never shows a save dialog.
// The result arrives in a callback, by which time the pane may be gone; hence the weak `self`.
void PreviewPane::exportPDF(std::function<QString(const QString &)> chooseTarget)
{
    QPointer<PreviewPane> self(this);
    m_state->renderPDF(this, [self, chooseTarget](const PreviewRoutes::Outcome &outcome) {
        if (!self)
            return;
        PreviewPaneModel &state = *self->m_state;
        // A failure without a message is reported as a cancelled render; otherwise the renderer's
        // own text follows the prefix.
        if (!outcome.ok()) {
            state.showError(tr("Couldn't export the PDF: ") + (outcome.error.isEmpty() ? tr("the render was cancelled.")
                                                                                        : outcome.error));
            return;
        }
        // A title of "Chapter 1" proposes "Chapter 1.pdf", in the user's documents folder when the
        // dialog is used.
        const QString proposed = state.previewTitle() + QStringLiteral(".pdf");
        const QString target = chooseTarget
            ? chooseTarget(proposed)
            : QFileDialog::getSaveFileName(self, tr("Export PDF"),
                                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/'
                                               + proposed,
                                           tr("PDF documents (*.pdf)"));
        // An empty path means the choice was cancelled: nothing is written and no error is shown.
        if (target.isEmpty())
            return;
        // The chosen file is replaced whole, or left as it was.
        if (const Status copied = AtomicFile::copyFile(outcome.value, target); !copied)
            state.showError(tr("Couldn't export the PDF: ") + copied.error());
    });
}

} // namespace velto
