#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace velto {

// The one thread that writes a project window's documents and its
// "velto.json", one write at a time, in the order the window gave them: a
// document's file lands before the manifest that names it, and a disk that
// stalls holds this thread, never the window's. Each write's follow-up
// comes back to the window's (main) thread. A lane that runs inline does
// each write and its follow-up at once on the calling thread (tests that
// drive a manual clock).
class WriteLane final : public QObject {
    Q_OBJECT
public:
    // A threaded lane delivers the follow-ups through the event loop of
    // the thread that made it.
    explicit WriteLane(bool threaded, QObject *parent = nullptr);
    // Finishes every write it was given (their follow-ups are dropped).
    ~WriteLane() override;
    WriteLane(const WriteLane &) = delete;
    WriteLane &operator=(const WriteLane &) = delete;

    bool isThreaded() const { return m_threaded; }

    // Runs `work` on the lane after everything given before it, then `done`
    // on the main thread (unless the lane went meanwhile).
    void post(std::function<void()> work, std::function<void()> done = {});
    // Blocks until every write given so far has run; their follow-ups are
    // delivered later, by the event loop.
    void drain();
    // The same for at most `timeout`; true when every write ran.
    bool waitFor(std::chrono::milliseconds timeout);
    // Runs the follow-ups of the writes that finished, now, on the calling
    // (main) thread, and nothing else of its event queue: a bounded wait for
    // a write must not run unrelated work meanwhile.
    void deliverFinished();
    // Waits at most `milliseconds` for `done` to turn true, delivering the
    // follow-ups of finished writes as they come; true when it did. The
    // window's thread is held meanwhile: for saving before a command that
    // needs the files on disk.
    bool waitUntil(const std::function<bool()> &done, qint64 milliseconds);
    // Writes given and not finished yet.
    int pending() const;
    // How long the oldest write not finished yet has waited since it was
    // given (a disk that does not answer holds it); nothing while idle.
    std::optional<std::chrono::milliseconds> waitingFor() const;

signals:
    // A write finished (on the main thread, before its follow-up).
    void settled();

private:
    void run();
    void deliver(std::function<void()> done);

    const bool m_threaded;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    struct Job {
        std::chrono::steady_clock::time_point given;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> m_jobs;
    std::uint64_t m_posted = 0;
    std::uint64_t m_finished = 0;
    // When the write under way was given.
    std::optional<std::chrono::steady_clock::time_point> m_running;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace velto
