/*
 * Builds a bar of preview controls and ties it to a PreviewPaneModel. Data runs in two directions:
 * a click calls a setter or an action on the model, and refresh() reads the model back and sets
 * checks, visibility, tooltips and icons from it. The click handlers do not call refresh()
 * themselves, so a change in the model shows in full once refresh() next runs. Symbols are painted
 * at the end of refresh(), in the bar's own palette, and again when that palette changes.
 */
#include "app/preview/PreviewControlBar.h"

#include "app/model/preview/PreviewPaneModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include "VeltoCore/text/html/MarkdownPreviewStyle.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

namespace velto {

namespace {

QToolButton *segment(const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolTip(help);
    button->setIconSize(QSize(14, 14));
    // The button keeps just the symbol's name; paintSymbols() reads it to draw the icon and can
    // draw it again in another colour.
    button->setProperty("veltoSymbol", symbol);
    // Reachable with Tab, yet a click leaves the keyboard focus where it was, for instance in a
    // text being edited.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QWidget *segmented(QToolButton *first, QToolButton *second, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *group = new QButtonGroup(box);
    // Checking one button unchecks the other, and a click on the checked one leaves it checked.
    group->setExclusive(true);
    for (QToolButton *button : {first, second}) {
        button->setParent(box);
        group->addButton(button);
        row->addWidget(button);
    }
    return box;
}

// In the bar's own colours: while the palette changes (light to dark) a
// button may still hold the old one, and its symbols stayed dim.
void paintSymbols(QWidget *root)
{
    const QColor ink = root->palette().color(QPalette::ButtonText);
    // The search goes through all levels, so it also reaches buttons inside the segmented boxes;
    // buttons without the property, such as the Quarto one, keep the icon they have.
    for (QToolButton *button : root->findChildren<QToolButton *>()) {
        const QString symbol = button->property("veltoSymbol").toString();
        if (!symbol.isEmpty())
            button->setIcon(PanelStyle::symbol(symbol, ink, 14));
    }
}

} // namespace

PreviewControlBar::PreviewControlBar(PreviewPaneModel &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(2);

    // Quarto group, at the leading edge.
    m_quarto = new QToolButton(this);
    m_quarto->setCheckable(true);
    m_quarto->setAutoRaise(true);
    m_quarto->setText(tr("Quarto"));
    m_quarto->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_quarto->setIconSize(QSize(12, 12));
    m_quarto->setFixedHeight(20);
    row->addWidget(m_quarto);
    m_quartoDivider = new Divider(this, Qt::Vertical);
    m_quartoDivider->setFixedSize(7, 12);
    m_quartoDivider->setContentsMargins(3, 0, 3, 0);
    row->addWidget(m_quartoDivider);
    m_refresh = new SymbolButton(QStringLiteral("arrow.clockwise"), PanelStyle::Tone::secondary, this);
    m_refresh->setToolTip(tr("Re-render the preview (picks up changed figures, styles, and files on disk)"));
    row->addWidget(m_refresh);
    row->addStretch(1);

    // Scope, style and mode in the middle.
    m_documentScope = segment(QStringLiteral("doc.text"), tr("Current document only"), this);
    m_manuscriptScope = segment(QStringLiteral("books.vertical"),
                                tr("Whole manuscript — resolves @fig:/@tbl:/@eq: references across all documents"),
                                this);
    QWidget *scope = segmented(m_documentScope, m_manuscriptScope, this);
    scope->setToolTip(tr("Preview scope: the current document, or the whole manuscript (resolves @fig:/@tbl:/@eq: "
                         "references across documents)"));
    row->addWidget(scope);
    row->addSpacing(6);
    m_style = new QToolButton(this);
    m_style->setAutoRaise(true);
    m_style->setPopupMode(QToolButton::InstantPopup);
    m_style->setProperty("veltoSymbol", QStringLiteral("textformat"));
    m_style->setIconSize(QSize(14, 14));
    // The menu starts empty and is filled each time it is about to open, so its check mark follows
    // the model.
    m_style->setMenu(new QMenu(m_style));
    connect(m_style->menu(), &QMenu::aboutToShow, this, &PreviewControlBar::buildStyleMenu);
    row->addWidget(m_style);
    row->addSpacing(6);
    // No tooltip yet: refresh() sets it, since the wording depends on whether the model uses
    // Typst.
    m_webMode = segment(QStringLiteral("globe"), QString(), this);
    m_printMode = segment(QStringLiteral("doc.richtext"), QString(), this);
    m_mode = segmented(m_webMode, m_printMode, this);
    row->addWidget(m_mode);
    row->addStretch(1);

    // Zoom group, at the trailing edge.
    m_busy = new QProgressBar(this);
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(28, 6);
    row->addWidget(m_busy);
    row->addSpacing(4);
    m_zoomOut = new SymbolButton(QStringLiteral("minus.magnifyingglass"), PanelStyle::Tone::secondary, this);
    m_zoomOut->setToolTip(tr("Zoom out"));
    row->addWidget(m_zoomOut);
    m_zoomLabel = new QToolButton(this);
    m_zoomLabel->setAutoRaise(true);
    m_zoomLabel->setFixedWidth(44);
    m_zoomLabel->setToolTip(tr("Reset zoom to 100%"));
    row->addWidget(m_zoomLabel);
    m_zoomIn = new SymbolButton(QStringLiteral("plus.magnifyingglass"), PanelStyle::Tone::secondary, this);
    m_zoomIn->setToolTip(tr("Zoom in"));
    row->addWidget(m_zoomIn);

    // clicked is emitted for clicks but not for setChecked(), so refresh() can set the scope and
    // mode buttons without writing back to the model.
    connect(m_documentScope, &QToolButton::clicked, this,
            [this] { m_state.setScope(QString::fromLatin1(PreviewSettings::scopeDocument)); });
    connect(m_manuscriptScope, &QToolButton::clicked, this,
            [this] { m_state.setScope(QString::fromLatin1(PreviewSettings::scopeManuscript)); });
    connect(m_webMode, &QToolButton::clicked, this, [this] { chooseMode(true); });
    connect(m_printMode, &QToolButton::clicked, this, [this] { chooseMode(false); });
    connect(m_quarto, &QToolButton::toggled, this, [this](bool on) { m_state.setExecuteQuarto(on); });
    connect(m_refresh, &QToolButton::clicked, this, [this] { m_state.refresh(); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { m_state.zoomOut(); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { m_state.zoomIn(); });
    connect(m_zoomLabel, &QToolButton::clicked, this, [this] { m_state.resetZoom(); });
    refresh();
}

QToolButton *PreviewControlBar::refreshButton() const { return m_refresh; }
QToolButton *PreviewControlBar::zoomOutButton() const { return m_zoomOut; }
QToolButton *PreviewControlBar::zoomInButton() const { return m_zoomIn; }

void PreviewControlBar::chooseMode(bool web)
{
    // The two modes are stored under different settings: Web gives "html" with Typst and "live"
    // without, PDF gives "print" or "pdf". refresh() compares against "html" and "pdf", so both
    // places must change together.
    if (m_state.usesTypst())
        m_state.setTypstFormat(web ? QStringLiteral("html") : QStringLiteral("print"));
    else
        m_state.setMdPreviewMode(web ? QStringLiteral("live") : QStringLiteral("pdf"));
}

void PreviewControlBar::buildStyleMenu()
{
    QMenu *menu = m_style->menu();
    menu->clear();
    // A stored value that names no known style falls back to classic, the same as in refresh(), so
    // menu and tooltip agree.
    const MarkdownPreviewStyle current =
        MarkdownPreviewStyles::fromRawValue(m_state.settings().previewStyleRaw).value_or(MarkdownPreviewStyle::classic);
    for (const MarkdownPreviewStyle style : MarkdownPreviewStyles::allCases()) {
        QAction *action = menu->addAction(MarkdownPreviewStyles::title(style));
        action->setCheckable(true);
        action->setChecked(style == current);
        // Captured by value, as the lambda runs long after this loop is done.
        const QString raw = MarkdownPreviewStyles::rawValue(style);
        connect(action, &QAction::triggered, this, [this, raw] { m_state.setPreviewStyle(raw); });
    }
}

void PreviewControlBar::refresh()
{
    const bool rendering = m_state.isRendering();
    const bool manuscript = m_state.scope() == QLatin1String(PreviewSettings::scopeManuscript);
    // In an exclusive group the checked button can't be unchecked directly; that call is ignored
    // and checking the other one does the work. Going from document to manuscript,
    // setChecked(false) here changes nothing and setChecked(true) on the second button swaps them.
    m_documentScope->setChecked(!manuscript);
    m_manuscriptScope->setChecked(manuscript);

    // The styles concern the HTML preview, so the style button goes when the format label reads
    // PDF.
    const bool typeset = m_state.formatLabel() == u"PDF";
    m_style->setVisible(!typeset);
    const MarkdownPreviewStyle current =
        MarkdownPreviewStyles::fromRawValue(m_state.settings().previewStyleRaw).value_or(MarkdownPreviewStyle::classic);
    m_style->setToolTip(tr("Preview style: %1 — choose the font and layout used by the HTML preview")
                            .arg(MarkdownPreviewStyles::title(current)));

    const bool typst = m_state.usesTypst();
    const bool pdf = m_state.pdfPreviewAvailable();
    m_mode->setVisible(typst || pdf);
    if (typst) {
        m_mode->setToolTip(tr("Web: selectable HTML you can double-click to jump to the source (Typst HTML export is "
                              "experimental). PDF: paged, print-fidelity typeset pages."));
        m_webMode->setToolTip(tr("Web: selectable HTML you can double-click to jump to the source (Typst HTML export "
                                 "is experimental)"));
        m_printMode->setToolTip(tr("PDF: paged, print-fidelity typeset pages"));
        // Here an unknown format counts as PDF, as just "html" selects Web; in the branch below it
        // is the reverse, and just "pdf" selects PDF.
        const bool web = m_state.settings().typstFormatRaw == u"html";
        m_webMode->setChecked(web);
        m_printMode->setChecked(!web);
    } else if (pdf) {
        m_mode->setToolTip(tr("Web: the HTML preview, updated as you type. PDF: the actual printed pages, rendered "
                              "through the PDF engine — press Refresh after edits to update them."));
        m_webMode->setToolTip(tr("Web: the HTML preview, updated as you type"));
        m_printMode->setToolTip(
            tr("PDF: the actual printed pages, rendered through the PDF engine — press Refresh after edits"));
        const bool web = m_state.settings().mdPreviewMode != u"pdf";
        m_webMode->setChecked(web);
        m_printMode->setChecked(!web);
    }

    const bool quarto = m_state.quartoApplicable();
    const bool on = m_state.settings().executeQuarto;
    m_quarto->setVisible(quarto);
    m_quartoDivider->setVisible(quarto);
    // Quarto and Refresh are locked while a render runs, and come back at the first refresh()
    // after it.
    m_quarto->setEnabled(!rendering);
    {
        // Without the blocker, setChecked() would emit toggled, whose handler calls
        // setExecuteQuarto() on the model in the middle of reading it.
        const QSignalBlocker block(m_quarto);
        m_quarto->setChecked(on);
    }
    QString quartoHelp = on ? tr("Rendering with Quarto — resolves cross-references, renders Mermaid, and includes "
                                 "code output when present. Click to turn off; re-runs on refresh, not while you type.")
                            : tr("Render with Quarto to resolve references such as @fig-example and draw Mermaid "
                                 "diagrams. Code cells run when present.");
    // Added after either wording, and just where Quarto applies and projectTrusted() is false.
    if (quarto && !m_state.projectTrusted())
        quartoHelp += u' ' + tr("Code cells run only in a project you trust; until then Quarto renders them without "
                                "running them.");
    m_quarto->setToolTip(quartoHelp);
    // The colour comes from the bar's palette, not the button's, since the button's own ButtonText
    // is overwritten just below and would no longer follow the theme.
    const QColor quartoColor = on ? PanelStyle::accent(palette()) : PanelStyle::secondary(palette());
    m_quarto->setIcon(PanelStyle::symbol(on ? QStringLiteral("play.circle.fill") : QStringLiteral("play.circle"),
                                         quartoColor, 12));
    // Text and icon get the same colour. Setting the palette on the child sends the change event
    // to the button and not to the bar, so changeEvent() does not call refresh() again.
    QPalette quartoPalette = m_quarto->palette();
    quartoPalette.setColor(QPalette::ButtonText, quartoColor);
    m_quarto->setPalette(quartoPalette);
    m_quarto->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    m_refresh->setEnabled(!rendering);

    m_busy->setVisible(rendering);
    m_zoomLabel->setText(PreviewSettings::zoomLabel(m_state.settings().zoom));
    QFont digits = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    digits.setStyleHint(QFont::Monospace);
    m_zoomLabel->setFont(digits);
    paintSymbols(this);
}

void PreviewControlBar::changeEvent(QEvent *event)
{
    // Icons are fixed pictures in one ink, so a switch between light and dark needs them drawn
    // anew; the base class still gets the event.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace velto
