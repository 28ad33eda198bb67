#include "app/compile/cards/CardPreviewPane.h"

#include "app/model/compile/cards/ExportCardPreview.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/preview/web/PreviewWebView.h"

#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>


namespace velto {

// The preview's web view draws the page: it runs no script of the page,
// loads nothing from outside and follows no link; where the web engine
// cannot start it shows the page in a plain text view.
void CardPreviewPane::setWebEngineAllowed(bool allowed) { PreviewWebEngine::setAvailableForTesting(allowed); }

bool CardPreviewPane::webEngineAllowed()
{
    return PreviewWebEngine::available();
}

CardPreviewPane::CardPreviewPane(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_frame = new QWidget(this);
    m_frame->setFixedHeight(pageHeight);
    m_frame->setObjectName(QStringLiteral("cardPreviewFrame"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    column->addWidget(m_frame);
    m_summary = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    static_cast<ToneLabel *>(m_summary)->setElided(true);
    m_summary->setContentsMargins(20, 4, 20, 10);
    column->addWidget(m_summary);
    connect(&sheet, &CompileSheet::previewTickChanged, this, &CardPreviewPane::schedule);
    connect(&sheet, &CompileSheet::cardsChanged, this, &CardPreviewPane::schedule);
    // The web engine starts once the window is on screen, so opening it
    // never waits for it.
    QTimer::singleShot(0, this, [this] {
        makeView();
        schedule();
    });
}

QString CardPreviewPane::summary() const { return m_summary->text(); }

void CardPreviewPane::changeEvent(QEvent *event)
{
    // The page is drawn in the window's appearance.
    if (event->type() == QEvent::PaletteChange) {
        styleFrame();
        schedule();
    }
    QWidget::changeEvent(event);
}

void CardPreviewPane::styleFrame()
{
    m_frame->setStyleSheet(QStringLiteral("#cardPreviewFrame { border: 1px solid %1; border-radius: 6px; }")
                               .arg(PanelStyle::separator(palette()).name(QColor::HexArgb)));
}

void CardPreviewPane::makeView()
{
    if (m_view)
        return;
    m_view = new PreviewWebView(m_frame);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_frame->layout()->addWidget(m_view);
    styleFrame();
    if (!m_html.isEmpty())
        show(m_drawnTick, m_html, m_summary->text());
}

void CardPreviewPane::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Several changes in one turn of the event loop draw once.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        draw();
    });
}

void CardPreviewPane::draw()
{
    ProjectModel &model = m_sheet.model();
    const QString dateText = m_sheet.date().isEmpty() ? CompileSheet::todayText() : m_sheet.date();
    const QString metadata = FrontMatter::overriding(
        model.metadataYAML(), ProjectFileOperations::frontMatterDocumentYAML(model).value_or(QString()));
    const QString titlePage = FrontMatterHTML::titlePage(FrontMatter::parse(metadata), false, std::nullopt, dateText);
    const ExportCardSpec selected = m_sheet.selectedCard();
    const ExportCardSpec card = m_sheet.currentSettingsCard(selected.id);
    const ExportCardPreview::Sources sources = ExportCardPreview::collect(
        model, ConverterInputs::effectiveCSLPath(model, m_sheet.settings().defaultCSL), m_sheet.bibliographyFiles());
    const QString kind = CompileFormats::title(m_sheet.format()) + QStringLiteral(" · ") + selected.title;
    const ExportCardPreview::Scheme scheme =
        PanelStyle::isDark(palette()) ? ExportCardPreview::Scheme::dark : ExportCardPreview::Scheme::light;
    const quint64 generation = ++m_generation;
    const quint64 tick = m_sheet.previewTick();
    QPointer<CardPreviewPane> self(this);
    BackgroundWork::start([self, sources, titlePage, card, kind, scheme, generation, tick] {
        const ExportCardPreview::Facts facts = ExportCardPreview::gather(sources, titlePage);
        const QString html = ExportCardPreview::page(card, facts, kind, scheme);
        const QString summary = ExportCardPreview::summaryLine(card, facts);
        // Delivered through the application: the pane may be going away on
        // the main thread while this runs, so it is only asked on that thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, html, summary, generation, tick] {
                if (self && self->m_generation == generation)
                    self->show(tick, html, summary);
            },
            Qt::QueuedConnection);
    });
}

void CardPreviewPane::show(quint64 tick, const QString &html, const QString &summary)
{
    m_drawnTick = tick;
    m_html = html;
    m_summary->setText(summary);
    if (m_view)
        m_view->setHtml(html);
    emit drawn();
}

} // namespace velto
