#include "app/window/content/ProjectLayoutFactory.h"

namespace velto {

QWidget *ProjectLayoutFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    ProjectContentOptions options;
    options.binder = m_binder;
    return new ProjectContentView(model, std::move(options), parent);
}

QWidget *ProjectLayoutFactory::createWelcomeContent(ProjectModel &, QWidget *)
{
    return nullptr;
}

} // namespace velto
