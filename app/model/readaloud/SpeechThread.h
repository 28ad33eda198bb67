#pragma once

#include "app/model/readaloud/ReadAloudVoices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTextToSpeech;
class QThread;

namespace velto {

// The speech engines, on the speech thread: QtTextToSpeech objects made on
// first use and kept, one per engine. Making one for speech-dispatcher
// starts the server and lists its voices, seconds on a desktop with
// espeak-ng, so it never happens on the main thread. Every member runs on
// the speech thread; the signals reach other threads queued.
class SpeechWorker final : public QObject {
    Q_OBJECT
public:
    // `engines` empty: the installed ones (QtSpeechEngine::engines()).
    explicit SpeechWorker(QStringList engines = {});
    ~SpeechWorker() override;

    // The engines this worker speaks through, the preferred first.
    QStringList engineNames() const;

    // The engine `name`, made on first use.
    QTextToSpeech &speech(const QString &name);
    // Every voice of every engine, read aloud's picker order.
    QList<ReadAloudVoices::Voice> installedVoices();

    // Speaks `text` as piece `piece`; `finished(piece)` follows its end.
    void say(quint64 piece, const QString &text, double rate, const QString &voiceID);
    void pause();
    void resume();
    void stop();

signals:
    void accepted(quint64 piece);
    void started(quint64 piece);
    void finished(quint64 piece);
    void failed(quint64 piece, const QString &reason);

private:
    void chooseVoice(const QString &voiceID);
    void report(QTextToSpeech *engine, const QString &message);

    QStringList m_names;
    std::map<QString, std::unique_ptr<QTextToSpeech>> m_engines;
    QTextToSpeech *m_current = nullptr;
    std::optional<QString> m_voiceID; // the voice last set on m_current
    quint64 m_piece = 0;
    bool m_active = false; // m_piece is being spoken and will report its end
};

// The thread the speech engines live on, with its worker. Work is posted
// and runs in the order given; results come back by the worker's queued
// signals or by a queued call the work makes. Main thread.
//
// Making a speech-dispatcher engine can hold the thread inside the speech
// server's library for seconds, or minutes under the sanitizers, and
// nothing can interrupt it. Such a thread must never see its objects
// destroyed, nor Qt and the C++ runtime torn down around it: the program
// ends it with endSharedBeforeExit, which, when the thread does not come
// back in time, ends the process at once without running destructors.
class SpeechThread final : public QObject {
    Q_OBJECT
public:
    // How long the end of the program waits for work in the speech server.
    static constexpr std::chrono::milliseconds endWait{3000};

    // The application's speech thread, made on first use.
    static SpeechThread &shared();
    // `engines` empty: the installed ones.
    explicit SpeechThread(QStringList engines = {}, QObject *parent = nullptr);
    // Ends the thread as end() does; a thread still held after endWait is
    // left running with its objects, which are then never destroyed.
    ~SpeechThread() override;

    // Asks the thread to stop after the work it is doing and waits at most
    // `bound`. True when it ended: the worker and its engines are gone and
    // later work is dropped. False when it is still busy; nothing is
    // destroyed, and it ends by itself when its work returns.
    bool end(std::chrono::milliseconds bound);
    bool isRunning() const;

    // The last step of the program, after its windows and their projects
    // are closed and before the application object goes: ends the thread,
    // and when it is still held after `bound`, flushes standard output and
    // error and ends the process with `status` without running another
    // destructor, since tearing down Qt under a running thread crashes.
    // Returns when the thread ended in time.
    void endBeforeExit(int status, std::chrono::milliseconds bound = endWait);
    // The same for the application's speech thread, if one was made.
    static void endSharedBeforeExit(int status);

    // Work posted after the end is dropped.
    void post(std::function<void(SpeechWorker &)> work);
    // For connecting to its signals; its members run only on the thread.
    SpeechWorker *worker() const { return m_worker; }

private:
    QThread *m_thread;
    SpeechWorker *m_worker;
};

} // namespace velto
