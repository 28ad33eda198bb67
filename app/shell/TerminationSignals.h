#pragma once

#include <QObject>

class QSocketNotifier;

namespace velto {

// Turns SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a
// terminal, a closed terminal) into a signal on the main thread, so the
// application quits the way Quit does instead of dying with unsaved text.
//
// A watchdog thread makes sure the request is kept whatever the main thread
// is doing: if it has not taken the request up within `answerMs` (frozen in
// a long computation, or in a loop that reads no socket), or the program has
// not ended `endMs` after the request (a save or a shutdown that hangs), the
// process ends there and then. What the main thread wrote until then stays
// written: every file is replaced atomically, so none is left half written.
// One per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    struct Deadlines {
        int answerMs = 3000;
        int endMs = 10000;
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
