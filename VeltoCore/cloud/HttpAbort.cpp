/*
 * Passes one stop callback from the network side to whichever thread gives up, under one mutex,
 * and runs it outside that lock at most once per attach().
 */
#include "VeltoCore/cloud/HttpAbort.h"

#include <QMutexLocker>

#include <utility>

namespace velto {

void HttpAbort::abort()
{
    std::function<void()> stop;
    {
        QMutexLocker lock(&m_mutex);
        if (m_aborted)
            return;
        m_aborted = true;
        stop = std::exchange(m_stop, nullptr);
    }
    if (stop)
        stop();
}

bool HttpAbort::isAborted() const
{
    QMutexLocker lock(&m_mutex);
    return m_aborted;
}

void HttpAbort::attach(std::function<void()> stop)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_aborted) {
            m_stop = std::move(stop);
            return;
        }
    }
    // Reached only after abort(), which can no longer run this callback itself.
    stop();
}

void HttpAbort::detach()
{
    QMutexLocker lock(&m_mutex);
    m_stop = nullptr;
}

} // namespace velto
