#pragma once

#include "app/model/project/ProjectTypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace velto {

class BinderOperations;
class JournalEntries;

class ProjectModel;
class ResizablePanel;

// The one side panel at the right of the detail area. It shows the panel
// the model's flags choose (RightPanelChoice) in a resizable panel whose
// width is the model's and is stored with the window layout when a drag
// ends. A panel is created when the column switches to it, so its
// transient state (a search text, a selection) lasts while it is shown.
class RightPanelColumn final : public QWidget {
    Q_OBJECT
public:
    // Builds the view of one panel; null when this build has none.
    using PanelFactory = std::function<QWidget *(RightPanel panel, ProjectModel &model, QWidget *parent)>;

    RightPanelColumn(ProjectModel &model, PanelFactory factory, QList<RightPanel> available,
                     QWidget *parent = nullptr);

    const QList<RightPanel> &available() const { return m_available; }
    std::optional<RightPanel> shownPanel() const { return m_shown; }
    ResizablePanel *panel() const { return m_panel; }

    // Follows the model's panel flags and width.
    void update();

private:
    ProjectModel &m_model;
    PanelFactory m_factory;
    QList<RightPanel> m_available;
    std::optional<RightPanel> m_shown;
    ResizablePanel *m_panel = nullptr;
};

// The project's references (search, cite, paste BibTeX) with the
// bibliography they read, which goes with the view.
QWidget *makeReferencesView(ProjectModel &model, QWidget *parent);

// The panels this build has views for, and the factory that makes them.
// The panels a window offers; the journal only with the window's journal.
QList<RightPanel> builtRightPanels(bool journal = false);
// `journal` and `operations` are the window's (the journal panel needs the
// first; the second deletes entries).
RightPanelColumn::PanelFactory builtRightPanelFactory(QPointer<JournalEntries> journal = {},
                                                      QPointer<BinderOperations> operations = {});

} // namespace velto
