#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>
#include <cstdint>

class QObject;

// A TCP proxy on 127.0.0.1 between the engine and the cloud test server
// that fails the way networks do, connection by connection, as a seeded
// draw decides: it refuses a connection (reset at once), holds it before
// passing anything on, cuts a request on its way, resets the connection
// once the request has gone up (so the server may act on a request whose
// answer never arrives), or cuts an answer after some bytes. The rest pass
// untouched. It runs on a thread of its own, so a test may block on a
// client program meanwhile.
namespace velto::synctest {

class FaultyProxy {
public:
    struct Counts {
        int connections = 0;
        int refused = 0;
        int delayed = 0;
        int requestsCut = 0;
        int reset = 0;
        int answersCut = 0;
    };

    FaultyProxy(quint16 upstreamPort, std::uint32_t seed);
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy &) = delete;
    FaultyProxy &operator=(const FaultyProxy &) = delete;

    quint16 port() const { return m_port; }
    // Off: every connection passes untouched.
    void setFaulty(bool faulty) { m_faulty = faulty; }
    Counts counts() const;

private:
    void accept();

    quint16 m_upstreamPort;
    quint16 m_port = 0;
    std::uint32_t m_seed;
    std::atomic<bool> m_faulty{true};
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread
    mutable QMutex m_mutex;
    Counts m_counts;
};

} // namespace velto::synctest
