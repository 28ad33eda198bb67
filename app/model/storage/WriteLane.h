#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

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
    // Finishes every write it was given (their follow-ups are dropped); an
    // abandoned lane leaves its thread to finish them, or to end with the
    // program.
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

    // The writer chose to close or quit while the disk did not answer: no
    // wait on this lane holds the window any more, and the writes given
    // land when the disk answers, or are dropped when the program ends (an
    // unfinished write leaves the old file).
    void abandonWaits();
    bool isAbandoned() const;
    // Takes a lane whose window goes: deleted at once when idle, else once
    // its last write finished.
    static void release(std::unique_ptr<WriteLane> lane);

signals:
    // A write finished (on the main thread, before its follow-up).
    void settled();

private:
    // Shared with the thread, which may outlive the lane once abandoned.
    struct State;
    static void run(std::shared_ptr<State> state);

    const bool m_threaded;
    std::shared_ptr<State> m_state;
};

} // namespace velto
