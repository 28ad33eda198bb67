#pragma once

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/live/LiveDoc.h"
#include "app/model/live/LiveCoEditing.h"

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
            RemoteTextHandler report = std::move(request.onRemoteText);
            request.onRemoteText = [state, report](const QString &text) {
                const std::lock_guard lock(state->mutex);
                if (state->holding)
                    state->held.push_back({report, text});
                else
                    report(text);
            };
            LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), context,
                          std::move(done));
        });
    }
    void hold()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->holding = true;
    }
    // Hands the held reports on, the first first.
    void release()
    {
        std::vector<Held> held;
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->holding = false;
            held = std::exchange(m_state->held, {});
        }
        for (const Held &each : held)
            each.report(each.text);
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
    };
    struct State {
        mutable std::mutex mutex;
        bool holding = false;
        std::vector<Held> held;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velto::testing
