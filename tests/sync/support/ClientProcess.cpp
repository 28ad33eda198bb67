/*
 * Runs the client program as a child process and turns the lines it prints into facts a test can
 * wait for. The waits loop on pump, which lets output arrive and hands it to collect; collect cuts
 * off whole lines and updates the list and the flags. The flags never go back to false, so a wait
 * for something already reported returns at once. The destructor kills a client that still runs.
 */
#include "ClientProcess.h"

#include "tests/app/support/WorkDeadline.h"

#include <QProcessEnvironment>

namespace velto::synctest {

ClientProcess::ClientProcess(const Setup &setup) : m_process(std::make_unique<QProcess>()), m_hold(setup.hold)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:intercept_tls_get_addr=0"));
    m_process->setProcessEnvironment(environment);
    // Error output stays apart, so it cannot break up the lines that collect parses; errors()
    // reads it.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral("--folder"), setup.folder,  QStringLiteral("--base"),  setup.base,
                          QStringLiteral("--project"), setup.project, QStringLiteral("--key"), setup.key,
                          QStringLiteral("--run"),    setup.run,     QStringLiteral("--edits"),
                          QString::number(setup.edits), QStringLiteral("--seed"), QString::number(setup.seed)};
    if (setup.documentsOnly)
        arguments.append(QStringLiteral("--documents-only"));
    if (setup.binderOnly)
        arguments.append(QStringLiteral("--binder-only"));
    if (setup.hold)
        arguments.append(QStringLiteral("--hold"));
    if (setup.holdManifests)
        arguments.append(QStringLiteral("--hold-manifests"));
    if (setup.timeScale != 1)
        arguments << QStringLiteral("--time-scale") << QString::number(setup.timeScale);
    m_process->start(QStringLiteral(VELTO_SYNC_CLIENT), arguments);
    m_started = m_process->waitForStarted(10000);
}

ClientProcess::~ClientProcess()
{
    kill();
}

void ClientProcess::collect()
{
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    // A line whose end has not arrived stays in m_pending for the next call. Decoding whole lines
    // also keeps a UTF-8 character split between two reads intact.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        // The text starts at the third field and keeps its own spaces: "ack 7 Two words" gives
        // "Two words".
        if (line.startsWith(QStringLiteral("ack ")))
            m_acknowledged.append(line.section(u' ', 2));
        m_synced = m_synced || line == QStringLiteral("synced");
        m_manifestHeld = m_manifestHeld || line == QStringLiteral("held manifest");
    }
}

bool ClientProcess::pump(int ms)
{
    if (m_process->state() == QProcess::Running)
        m_process->waitForReadyRead(ms);
    // Also done once the program has ended, since its last lines may still be unread.
    collect();
    return m_process->state() == QProcess::Running;
}

bool ClientProcess::waitAcknowledged(qsizetype count, int timeoutMs)
{
    testing::WorkDeadline deadline(timeoutMs);
    while (m_acknowledged.size() < count && !deadline.hasExpired() && pump(50)) {
    }
    return m_acknowledged.size() >= count;
}

bool ClientProcess::waitManifestHeld(int timeoutMs)
{
    testing::WorkDeadline deadline(timeoutMs);
    while (!m_manifestHeld && !deadline.hasExpired() && pump(50)) {
    }
    return m_manifestHeld;
}

bool ClientProcess::waitSynced(int timeoutMs)
{
    testing::WorkDeadline deadline(timeoutMs);
    while (!m_synced && !deadline.hasExpired() && pump(100)) {
    }
    collect();
    // With hold the program keeps running after it synced, so waiting for its end would just use
    // up the ten seconds.
    if (m_synced && !m_hold)
        m_process->waitForFinished(10000);
    return m_synced;
}

void ClientProcess::kill()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    collect();
    // Drops a line the kill cut short, so half an acknowledgement never counts.
    m_pending.clear();
}

QString ClientProcess::errors()
{
    // Reading takes the output away: a second call returns just what came since, at most its last
    // 3000 characters.
    return QString::fromUtf8(m_process->readAllStandardError()).right(3000);
}

} // namespace velto::synctest
