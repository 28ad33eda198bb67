#include "app/model/project/DocumentTextEvents.h"

#include "app/model/project/ProjectModel.h"

namespace velto {

DocumentTextEvents::DocumentTextEvents(ProjectModel &model) : QObject(&model) {}

DocumentTextEvents &DocumentTextEvents::of(ProjectModel &model)
{
    if (auto *events = model.findChild<DocumentTextEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return *events;
    return *new DocumentTextEvents(model);
}

void DocumentTextEvents::report(ProjectModel &model, const QUuid &id)
{
    if (auto *events = model.findChild<DocumentTextEvents *>(QString(), Qt::FindDirectChildrenOnly))
        emit events->textChanged(id);
}

} // namespace velto
