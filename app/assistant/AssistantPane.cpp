#include "app/assistant/AssistantPane.h"

#include "app/assistant/RewriteSheet.h"
#include "app/model/assist/RewriteRequests.h"
#include "app/model/assist/RewriteSheetState.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"

#include <QBoxLayout>
#include <QPushButton>

namespace velto {


AssistantPane::AssistantPane(ProjectModel &model, AssistantService &service, QWidget *parent)
    : QWidget(parent), m_model(model), m_service(service), m_content(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("assistantPane"));
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    connect(&RewriteRequests::of(model), &RewriteRequests::changed, this, &AssistantPane::follow);
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"editorSelection" && m_placeholderButton)
            m_placeholderButton->setEnabled(m_model.primarySelectionID().has_value());
    });
    follow();
}

RewriteSheet *AssistantPane::sheet() const { return m_sheet.data(); }

QWidget *AssistantPane::makePlaceholder()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    auto *symbol = new SymbolLabel(QStringLiteral("wand.and.stars"), PanelStyle::Tone::tertiary, 34, page);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *title = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, page);
    title->setText(tr("Rewrite the Selection"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto *about = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, page);
    about->setText(tr("Select a passage in the editor, then rewrite it here. The suggestion is shown as a diff against "
                      "what you wrote \u2014 nothing changes until you accept it. With nothing selected, the whole "
                      "open document is sent, on confirmation."));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignHCenter);
    column->addWidget(about);
    m_placeholderButton = new QPushButton(tr("Rewrite Selection\u2026"), page);
    m_placeholderButton->setObjectName(QStringLiteral("rewritePlaceholderButton"));
    // The editor keeps the keyboard: the request goes to the editor that has it.
    m_placeholderButton->setFocusPolicy(Qt::NoFocus);
    m_placeholderButton->setEnabled(m_model.primarySelectionID().has_value());
    connect(m_placeholderButton, &QPushButton::clicked, this, [] {
        NotificationBus::instance().post(NotificationBus::Name::Format, QStringLiteral("aiRewrite"));
    });
    column->addWidget(m_placeholderButton, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

void AssistantPane::follow()
{
    RewriteRequests &requests = RewriteRequests::of(m_model);
    const std::optional<RewriteSession> &session = requests.session();
    if (session && m_sheet && session->id == m_shownSession)
        return;
    if (!session && m_placeholder)
        return;
    delete m_sheet;
    delete m_placeholder;
    m_placeholderButton = nullptr;
    if (!session) {
        m_shownSession = QUuid();
        m_placeholder = makePlaceholder();
        m_content->addWidget(m_placeholder);
        return;
    }
    m_shownSession = session->id;
    auto *state = new RewriteSheetState(*session, m_service, RewriteSheetState::Clipboard::system());
    const QUuid id = session->id;
    QPointer<ProjectModel> model(&m_model);
    connect(state, &RewriteSheetState::finished, this, [model, id] {
        if (model)
            RewriteRequests::of(*model).finish(id);
    }, Qt::QueuedConnection);
    m_sheet = new RewriteSheet(state, this);
    m_content->addWidget(m_sheet);
    if (isVisible())
        m_sheet->show();
}

} // namespace velto
