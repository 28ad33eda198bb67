#pragma once

#include <QObject>

#include <unordered_map>
#include <vector>

class QSocketNotifier;

namespace velto {

// The time a program asked to end has had to do it, counting only the time
// it could run. On a machine with more to run than it has processors, a
// thread that is ready waits its turn (the kernel counts that as its run
// delay); on one short of memory, it waits asleep on the disk for the pages
// of its own program. A starved program is slow, not frozen: those waits are
// left out, so it gets the same time to save as on a quiet machine. A
// program that does not end still ends: the wall clock's cap holds whatever
// the program's threads waited. What is left out is the wait of the most
// held-back thread, as the program's progress is that of its slowest part
// (the main thread waits for the thread doing its work).
class EndingClock {
public:
    // One look at a thread: how long it has waited for a processor in all
    // (ns), and whether it is asleep waiting for the disk.
    struct Thread {
        long long id = 0;
        long long runDelayNs = 0;
        bool onDisk = false;
    };

    // Every thread of this process as it is now.
    static std::vector<Thread> threadsNow();

    // Takes in a look at the program's threads `wallMs` after the request.
    void observe(long long wallMs, const std::vector<Thread> &threads);
    // Whether `limitMs` of the time the program could run is spent at
    // `wallMs`, or the wall clock has reached `capMs`.
    bool isSpent(long long wallMs, long long limitMs, long long capMs) const;
    long long heldMs() const { return m_heldMs; }

private:
    // A thread's run delay when first seen, and the time between looks
    // that found it on the disk (counted from the look before).
    struct Held {
        long long firstRunDelayNs = 0;
        long long onDiskMs = 0;
    };

    long long m_lookedAt = 0;
    long long m_heldMs = 0;
    std::unordered_map<long long, Held> m_held; // by thread id
};

// Turns SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a
// terminal, a closed terminal) into a signal on the main thread, so the
// application quits the way Quit does instead of dying with unsaved text.
//
// A watchdog thread makes sure the request is kept whatever the main thread
// is doing: if it has not taken the request up within `answerMs` (frozen in
// a long computation, or in a loop that reads no socket), or the program has
// not ended `endMs` after the request (a save or a shutdown that hangs), the
// process ends there and then. Both count the time the program could run
// (EndingClock): a program starved of processors or of memory is given its
// time, up to the caps on the wall clock. What the main thread wrote until
// then stays written: every file is replaced atomically, so none is left
// half written. One per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    struct Deadlines {
        int answerMs = 3000;
        int endMs = 10000;
        int answerCapMs = 30000;
        int endCapMs = 60000;
    };

    explicit TerminationSignals(QObject *parent = nullptr) : TerminationSignals(Deadlines{}, parent) {}
    explicit TerminationSignals(Deadlines deadlines, QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }
    // A termination signal has arrived.
    static bool requested();
    // The program's end follows this object's: once a signal has arrived,
    // the watchdog keeps its deadline over the rest of it (the event loop is
    // over, the application object and the program's threads are still to
    // be torn down). Otherwise it stops with this object.
    void guardTheEnd() { m_guardsTheEnd = true; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_guardsTheEnd = false;
};

} // namespace velto
