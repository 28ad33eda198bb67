#pragma once

#include <QObject>

class QSocketNotifier;

namespace velto {

// Turns SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a
// terminal, a closed terminal) into a signal on the main thread, so the
// application quits the way Quit does instead of dying with unsaved text.
// One per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace velto
