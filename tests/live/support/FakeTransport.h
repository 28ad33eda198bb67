#pragma once

#include "VeltoCore/live/WebSocketTransport.h"
#include "tests/app/support/WorkDeadline.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <memory>

// An in-memory WebSocket: what the session sends is recorded, what the
// "server" pushes is received, and the connection can fail or close.
// Callbacks run from the event loop, as a real transport's do.
namespace velto::livetest {

struct FakeLine {
    std::vector<WebSocketFrame> sent;
    std::deque<WebSocketFrame> incoming;
    std::function<void(Result<WebSocketFrame>)> receiver;
    bool closedByServer = false;
    bool closedByClient = false;
    bool failSends = false;
    int receives = 0;

    void push(WebSocketFrame frame)
    {
        incoming.push_back(std::move(frame));
        deliver();
    }
    void serverClose()
    {
        closedByServer = true;
        deliver();
    }
    void deliver()
    {
        if (!receiver)
            return;
        if (!incoming.empty()) {
            auto frame = incoming.front();
            incoming.pop_front();
            QTimer::singleShot(0, [r = std::exchange(receiver, {}), frame] { r(frame); });
        } else if (closedByServer || closedByClient) {
            QTimer::singleShot(0, [r = std::exchange(receiver, {})] { r(Failure{QStringLiteral("closed")}); });
        }
    }
};

class FakeTransport final : public WebSocketTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeLine> line) : m_line(std::move(line)) {}
    void send(const WebSocketFrame &frame, std::function<void(Status)> done) override
    {
        const bool fails = m_line->failSends || m_line->closedByClient || m_line->closedByServer;
        if (!fails)
            m_line->sent.push_back(frame);
        QTimer::singleShot(0, [done, fails] { done(fails ? Status(Failure{QStringLiteral("send failed")}) : Status()); });
    }
    void receive(std::function<void(Result<WebSocketFrame>)> done) override
    {
        ++m_line->receives;
        m_line->receiver = std::move(done);
        m_line->deliver();
    }
    void close() override
    {
        m_line->closedByClient = true;
        m_line->deliver();
    }

private:
    std::shared_ptr<FakeLine> m_line;
};

// Runs the event loop until `ready` holds or the time is up, leaving out
// the time the test and the node peers it talks to were held back from a
// processor or the disk (WorkDeadline.h).
template <typename Ready>
bool waitFor(Ready ready, int timeoutMs = 10000)
{
    testing::WorkDeadline deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Lets every pending callback run.
inline void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace velto::livetest
