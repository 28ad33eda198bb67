#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// One run of the headless sync client program (support/client), started on a
// sync folder, read line by line: the edits it acknowledged and whether it
// said it synced. The tests kill it (SIGKILL) whenever they like.
namespace velto::synctest {

class ClientProcess {
public:
    struct Setup {
        QString folder;
        QString base;
        QString project;
        QString key;
        QString run;
        int edits = 0;
        int seed = 1;
        bool documentsOnly = true;
        bool binderOnly = false; // every edit a binder item
        bool hold = false; // keeps running after it synced
        bool holdManifests = false; // takes no server manifest in (see the client)
        double timeScale = 1;
    };
    explicit ClientProcess(const Setup &setup);
    ~ClientProcess();

    bool started() const { return m_started; }
    qint64 pid() const { return m_process->processId(); }
    // Reads what arrived within `ms`; whether the program is still running.
    bool pump(int ms);
    // The waits' limits leave out the time the client and the test were
    // held back from a processor or the disk (WorkDeadline.h).
    // Until `acknowledged().size()` reaches `count`, or the program ends
    // or `timeoutMs` pass.
    bool waitAcknowledged(qsizetype count, int timeoutMs = 20000);
    // Until it says it holds a server manifest untaken, or `timeoutMs` pass.
    bool waitManifestHeld(int timeoutMs = 20000);
    // Until it says it synced (and ends), or `timeoutMs` pass.
    bool waitSynced(int timeoutMs = 60000);
    void kill();

    const QStringList &acknowledged() const { return m_acknowledged; }
    bool synced() const { return m_synced; }
    QString errors();

private:
    void collect();

    std::unique_ptr<QProcess> m_process;
    QByteArray m_pending;
    QStringList m_acknowledged;
    bool m_synced = false;
    bool m_manifestHeld = false;
    bool m_started = false;
    bool m_hold = false;
};

} // namespace velto::synctest
