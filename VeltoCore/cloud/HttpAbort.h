#pragma once

#include <QMutex>

#include <functional>

namespace velto {

// Lets whoever sent a request give it up while it runs: the transfer ends
// at once, and no answer follows, instead of running on to its
// time limit with the connection held. Shared between the waiting side and
// the network thread; `abort` from any thread.
class HttpAbort {
public:
    HttpAbort() = default;
    HttpAbort(const HttpAbort &) = delete;
    HttpAbort &operator=(const HttpAbort &) = delete;

    void abort();
    bool isAborted() const;

    // The network thread's side: `stop` ends the transfer (it must not
    // wait); called at once when the request was given up before it began.
    void attach(std::function<void()> stop);
    // The transfer ended; nothing is left to stop.
    void detach();

private:
    mutable QMutex m_mutex;
    bool m_aborted = false;
    std::function<void()> m_stop;
};

} // namespace velto
