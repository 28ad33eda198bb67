#pragma once

#include "app/model/assist/RewriteSession.h"

#include <QObject>
#include <optional>

namespace velto {

class ProjectModel;

// A window's pending rewrite request: set when one of its editors asks the
// assistant for a rewrite, shown by the assistant pane, and cleared once
// the rewrite sheet has called one of its callbacks. A new request replaces
// a pending one. One per project model (`of`). Main thread.
class RewriteRequests final : public QObject {
    Q_OBJECT
public:
    static RewriteRequests &of(ProjectModel &model);

    const std::optional<RewriteSession> &session() const { return m_session; }
    void setSession(const std::optional<RewriteSession> &session);
    // Clears the request, if it is still the one with this identifier.
    void finish(const QUuid &id);

signals:
    void changed();

private:
    explicit RewriteRequests(ProjectModel &model);

    std::optional<RewriteSession> m_session;
};

} // namespace velto
