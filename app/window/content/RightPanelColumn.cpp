/*
 * Keeps one side panel in step with the model's flags and width. update() turns the flags into a
 * wanted panel, and either adjusts the width of the one on show or deletes it and asks the factory
 * for another. A finished drag writes its width back to the model, which is where the next
 * update() reads it. The default factory and the list of panels to offer are built here too, and
 * must agree on the journal.
 */
#include "app/window/content/RightPanelColumn.h"

#include "app/assistant/AssistantPane.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/journal/JournalEntries.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/references/ReferencesPanel.h"
#include "app/panels/split/ResizablePanel.h"
#include "app/window/state/EditorPaneSet.h"
#include "app/window/state/RightPanelChoice.h"
#include "app/window/inspectors/InspectorPanels.h"
#include "app/window/journal/JournalPanel.h"

#include <QHBoxLayout>

namespace velto {

namespace {

PanelFlags rightFlags(const ProjectModel &model)
{
    PanelFlags flags;
    flags.inspector = model.showInspector();
    flags.assistant = model.showAssistant();
    flags.journal = model.showJournal();
    flags.review = model.showReview();
    flags.bibliography = model.showBibliography();
    return flags;
}

} // namespace

RightPanelColumn::RightPanelColumn(ProjectModel &model, PanelFactory factory, QList<RightPanel> available,
                                   QWidget *parent)
    : QWidget(parent), m_model(model), m_factory(std::move(factory)), m_available(std::move(available))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Comes last because update() may add a panel to the layout created above.
    update();
}

// Hides QWidget::update(), so calling this name on a RightPanelColumn syncs the panel and does not
// schedule a repaint.
void RightPanelColumn::update()
{
    const std::optional<RightPanel> wanted =
        RightPanelChoice::shownPanel(rightFlags(m_model), m_model.isSingleFile(), m_available);
    const double width = RightPanelChoice::clampedWidth(m_model.rightPanelWidth());
    // The same panel stays, with its search text or selection; only a differing width is applied.
    // After a drag the model already holds the committed width, so coming back here changes
    // nothing as long as that width is within the clamped range.
    if (wanted == m_shown) {
        if (m_panel && m_panel->committedWidth() != width)
            m_panel->setCommittedWidth(width);
        return;
    }
    m_shown = wanted;
    // Deleted at once, so the layout never holds two panels; the pointer is cleared because the
    // path without content returns early.
    delete m_panel;
    m_panel = nullptr;
    QWidget *content = wanted && m_factory ? m_factory(*wanted, m_model, nullptr) : nullptr;
    if (!content) {
        // Makes shownPanel() agree with the hidden column. If a panel was wanted but the factory
        // gave null, the next update() sees a difference and asks again.
        m_shown.reset();
        hide();
        return;
    }
    m_panel = new ResizablePanel(content, {PaneWidths::rightPanelMin, PaneWidths::rightPanelMax}, width, this);
    connect(m_panel, &ResizablePanel::widthCommitted, this, [this](double committed) {
        m_model.setRightPanelWidth(committed); // stores the window layout too
    });
    layout()->addWidget(m_panel);
    show();
}

QWidget *makeReferencesView(ProjectModel &model, QWidget *parent)
{
    // Every references view reads the window's one bibliography, which the
    // editors read too: closing a view leaves it loaded and refreshing.
    ProjectBibliography &bibliography = ProjectBibliography::of(model);
    bibliography.scheduleReload();
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ReferencesPanel(model, bibliography, holder));
    return holder;
}

QList<RightPanel> builtRightPanels(bool journal)
{
    QList<RightPanel> panels{RightPanel::inspector, RightPanel::assistant, RightPanel::review, RightPanel::bibliography};
    // The journal goes last: four panels without it, five with it.
    if (journal)
        panels.append(RightPanel::journal);
    return panels;
}

RightPanelColumn::PanelFactory builtRightPanelFactory(QPointer<JournalEntries> journal,
                                                      QPointer<BinderOperations> operations)
{
    return [journal, operations](RightPanel panel, ProjectModel &model, QWidget *parent) -> QWidget * {
        switch (panel) {
        case RightPanel::inspector:
            return new DocumentInspectorPanel(model, parent);
        case RightPanel::review:
            return new ReviewPanel(model, parent);
        case RightPanel::bibliography:
            return makeReferencesView(model, parent);
        case RightPanel::journal:
            // The journal is checked when the panel is made, not when the factory is; once it is
            // gone the result is null and the column hides.
            return journal ? new JournalPanel(model, *journal, operations.data(), parent) : nullptr;
        case RightPanel::assistant:
            return new AssistantPane(model, AssistantService::shared(), parent);
        }
        return nullptr;
    };
}

} // namespace velto
