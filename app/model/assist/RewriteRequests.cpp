/*
 * Holds at most one request on a child object of the project model, and emits changed when it is
 * set or cleared.
 */
#include "app/model/assist/RewriteRequests.h"

#include "app/model/project/ProjectModel.h"

namespace velto {

RewriteRequests::RewriteRequests(ProjectModel &model) : QObject(&model)
{
    setObjectName(QStringLiteral("rewriteRequests"));
}

RewriteRequests &RewriteRequests::of(ProjectModel &model)
{
    // The lookup goes by object name, so it must match the name the constructor sets.
    if (auto *existing = model.findChild<RewriteRequests *>(QStringLiteral("rewriteRequests"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new RewriteRequests(model);
}

void RewriteRequests::setSession(const std::optional<RewriteSession> &session)
{
    m_session = session;
    emit changed();
}

void RewriteRequests::finish(const QUuid &id)
{
    if (!m_session || m_session->id != id)
        return;
    m_session.reset();
    emit changed();
}

} // namespace velto
