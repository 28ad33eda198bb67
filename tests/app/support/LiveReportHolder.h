#pragma once

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/live/LiveDoc.h"
#include "app/model/live/LiveCoEditing.h"

#include <QMetaObject>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace velto::testing {

// The room's reports to one window's live sessions, held back while
// `holding` is set, as a busy window leaves them waiting in its queue: the
// session goes on taking in what the room sends meanwhile, and the reports
// reach the window later, in order, each with the text it had.
class ReportHolder {
public:
    void openThrough(LiveCoEditing &live, const ServerProjectLink &link)
    {
        live.setOpener([state = m_state, link](LiveDocRequest request, QObject *context,
                                               std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            auto opened = std::make_shared<std::weak_ptr<LiveDocSession>>();
            RemoteTextHandler report = std::move(request.onRemoteText);
            request.onRemoteText = [state, report, opened](const QString &text) {
                const std::lock_guard lock(state->mutex);
                if (state->holding)
                    state->held.push_back({report, text, opened});
                else
                    report(text);
            };
            LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), context,
                          [opened, done = std::move(done)](std::shared_ptr<LiveDocSession> session) {
                              *opened = session;
                              done(std::move(session));
                          });
        });
    }
    void hold()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->holding = true;
    }
    // Hands the held reports on, the first first. A report is read on the
    // session's own thread, where the window's handler looks at the
    // session's latest update, as it does when the room's report comes; a
    // report of a session that is gone reaches nothing.
    void release()
    {
        std::vector<Held> held;
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->holding = false;
            held = std::exchange(m_state->held, {});
        }
        for (const Held &each : held) {
            const std::shared_ptr<LiveDocSession> session = each.session->lock();
            if (!session)
                continue;
            QMetaObject::invokeMethod(
                session.get(), [&each] { each.report(each.text); }, Qt::BlockingQueuedConnection);
        }
    }
    // Whether a held report's text holds `part`.
    bool holdsReportWith(QStringView part) const
    {
        const std::lock_guard lock(m_state->mutex);
        return std::any_of(m_state->held.cbegin(), m_state->held.cend(),
                           [&](const Held &each) { return each.text.contains(part); });
    }
    bool holdsReports() const
    {
        const std::lock_guard lock(m_state->mutex);
        return !m_state->held.empty();
    }

private:
    struct Held {
        RemoteTextHandler report;
        QString text;
        std::shared_ptr<std::weak_ptr<LiveDocSession>> session;
    };
    struct State {
        mutable std::mutex mutex;
        bool holding = false;
        std::vector<Held> held;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velto::testing
