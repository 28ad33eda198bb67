#pragma once

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/live/LiveDoc.h"
#include "app/model/live/LiveCoEditing.h"

#include <QCoreApplication>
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
// reach the window later, in order, each with all it had when it was made.
class ReportHolder {
public:
    void openThrough(LiveCoEditing &live, const ServerProjectLink &link)
    {
        live.setOpener([link](LiveDocRequest request, QObject *context,
                              std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), context,
                          std::move(done));
        });
        postThrough(live);
    }
    // Only the reports held, the session opened as it is: the next session
    // opened in `live` posts them here.
    void postThrough(LiveCoEditing &live)
    {
        live.setReportPoster([state = m_state](const QString &text, std::function<void()> deliver) {
            const std::lock_guard lock(state->mutex);
            if (state->holding)
                state->held.push_back({text, std::move(deliver)});
            else
                QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliver), Qt::QueuedConnection);
        });
    }
    void hold()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->holding = true;
    }
    // Hands the held reports on, the first first, before any made since.
    void release()
    {
        std::vector<Held> held;
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->holding = false;
            held = std::exchange(m_state->held, {});
        }
        for (const Held &each : held)
            each.deliver();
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
        QString text;
        std::function<void()> deliver;
    };
    struct State {
        mutable std::mutex mutex;
        bool holding = false;
        std::vector<Held> held;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velto::testing
