#pragma once

#include "app/window/RootWindowContent.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto {

class BinderOperations;

// The outline mode's view, editing through `windowOperations` (the window's
// binder edits; when gone, the binder sidebar's, else edits of its own).
GroupViewFactory outlineViewFactory(QPointer<BinderOperations> windowOperations);
// The Canvas mode's view: the freeform board of the selection's folder.
GroupViewFactory canvasViewFactory(QPointer<BinderOperations> windowOperations);

// The window floor's content factory: every project and single-file window
// gets a ProjectContentView. The binder sidebar comes from the factory it
// is given; the welcome content is the shell's.
class ProjectLayoutFactory final : public ContentViewFactory {
public:
    explicit ProjectLayoutFactory(BinderFactory binder = {}) : m_binder(std::move(binder)) {}

    void setBinderFactory(BinderFactory binder) { m_binder = std::move(binder); }

    QWidget *createProjectContent(ProjectModel &model, QWidget *parent) override;
    QWidget *createWelcomeContent(ProjectModel &model, QWidget *parent) override;

private:
    BinderFactory m_binder;
};

} // namespace velto
