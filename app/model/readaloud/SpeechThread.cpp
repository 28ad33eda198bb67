#include "app/model/readaloud/SpeechThread.h"

#include "app/model/readaloud/QtSpeechEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velto {

SpeechWorker::SpeechWorker(QStringList engines) : m_names(std::move(engines)) {}

SpeechWorker::~SpeechWorker() = default;

QStringList SpeechWorker::engineNames() const
{
    return m_names.isEmpty() ? QtSpeechEngine::engines() : m_names;
}

void SpeechWorker::report(QTextToSpeech *engine, const QString &message)
{
    if (engine != m_current || !m_active)
        return;
    m_active = false;
    emit failed(m_piece, message.isEmpty() ? QtSpeechEngine::tr("The speech engine could not speak.")
                                           : QtSpeechEngine::tr("The speech engine could not speak: %1").arg(message));
}

QTextToSpeech &SpeechWorker::speech(const QString &name)
{
    auto found = m_engines.find(name);
    if (found != m_engines.end())
        return *found->second;
    auto made = std::make_unique<QTextToSpeech>(name);
    QTextToSpeech *engine = made.get();
    connect(engine, &QTextToSpeech::stateChanged, this, [this, engine](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Error) {
            report(engine, engine->errorString());
        } else if (engine == m_current && state == QTextToSpeech::Speaking && m_active) {
            emit started(m_piece);
        } else if (engine == m_current && state == QTextToSpeech::Ready && m_active) {
            m_active = false;
            emit finished(m_piece);
        }
    });
    connect(engine, &QTextToSpeech::errorOccurred, this,
            [this, engine](QTextToSpeech::ErrorReason, const QString &message) { report(engine, message); });
    return *m_engines.emplace(name, std::move(made)).first->second;
}

QList<ReadAloudVoices::Voice> SpeechWorker::installedVoices()
{
    QList<ReadAloudVoices::Voice> voices;
    QSet<QString> seen;
    for (const QString &engine : engineNames()) {
        QTextToSpeech &speaker = speech(engine);
        if (speaker.state() == QTextToSpeech::Error)
            continue;
        for (const QLocale &locale : speaker.availableLocales()) {
            speaker.setLocale(locale);
            const QString code = locale.bcp47Name();
            for (const QVoice &voice : speaker.availableVoices()) {
                const QString id = ReadAloudVoices::identifier(engine, code, voice.name());
                if (!seen.contains(id)) {
                    seen.insert(id);
                    voices.append({id, QString(), code, voice.name()});
                }
            }
        }
        // Listing moved the engine's language: the next piece sets its voice again.
        if (&speaker == m_current)
            m_voiceID.reset();
    }
    return ReadAloudVoices::sorted(voices);
}

void SpeechWorker::chooseVoice(const QString &voiceID)
{
    if (m_voiceID == voiceID)
        return;
    m_voiceID = voiceID;
    QTextToSpeech &speaker = *m_current;
    const std::optional<ReadAloudVoices::Parts> wanted = ReadAloudVoices::parse(voiceID);
    if (wanted) {
        for (const QLocale &locale : speaker.availableLocales()) {
            if (locale.bcp47Name() != wanted->languageCode)
                continue;
            speaker.setLocale(locale);
            for (const QVoice &voice : speaker.availableVoices()) {
                if (voice.name() == wanted->name) {
                    speaker.setVoice(voice);
                    return;
                }
            }
        }
    }
    // Automatic, or a voice no longer installed: the first voice of the
    // desktop's language, else the engine's default.
    const QString prefix = QLocale().name().left(2);
    for (const QLocale &locale : speaker.availableLocales()) {
        if (!locale.bcp47Name().startsWith(prefix))
            continue;
        speaker.setLocale(locale);
        const QList<QVoice> voices = speaker.availableVoices();
        if (!voices.isEmpty())
            speaker.setVoice(voices.first());
        return;
    }
}

void SpeechWorker::say(quint64 piece, const QString &text, double rate, const QString &voiceID)
{
    const QStringList names = engineNames();
    if (names.isEmpty()) {
        emit failed(piece, QtSpeechEngine::unavailableSentence());
        return;
    }
    // The voice's own engine, else the first that started; one that could
    // not start (no speech server) gives way to the next.
    const std::optional<ReadAloudVoices::Parts> wanted = ReadAloudVoices::parse(voiceID);
    QStringList order = names;
    if (wanted && order.removeAll(wanted->engine) > 0)
        order.prepend(wanted->engine);
    QTextToSpeech *chosen = nullptr;
    for (const QString &name : std::as_const(order)) {
        chosen = &speech(name);
        if (chosen->state() != QTextToSpeech::Error)
            break;
    }
    if (chosen != m_current) {
        if (m_current && m_current->state() != QTextToSpeech::Error)
            m_current->stop(QTextToSpeech::BoundaryHint::Immediate);
        m_current = chosen;
        m_voiceID.reset();
    }
    m_piece = piece;
    if (m_current->state() == QTextToSpeech::Error) {
        // Saying would do nothing and report nothing: the reading stops here.
        const QString why = m_current->errorString();
        m_active = false;
        emit failed(piece, why.isEmpty() ? QtSpeechEngine::tr("The speech engine could not start.")
                                         : QtSpeechEngine::tr("The speech engine could not start: %1").arg(why));
        return;
    }
    chooseVoice(voiceID);
    m_current->setRate(rate);
    m_active = true;
    emit accepted(piece);
    m_current->say(text);
}

void SpeechWorker::pause()
{
    if (m_current)
        m_current->pause(QTextToSpeech::BoundaryHint::Word);
}

void SpeechWorker::resume()
{
    if (m_current)
        m_current->resume();
}

void SpeechWorker::stop()
{
    m_active = false;
    if (m_current)
        m_current->stop(QTextToSpeech::BoundaryHint::Immediate);
}

namespace {
SpeechThread *sharedSpeechThread = nullptr;
} // namespace

SpeechThread &SpeechThread::shared()
{
    // "VELTO_SPEECH_ENGINES" (names separated by ":") limits the engines
    // tried: the test programs keep to flite, since listing the speech
    // daemon's voices takes minutes under the sanitizers.
    static SpeechThread *thread = sharedSpeechThread = new SpeechThread(
        QString::fromLocal8Bit(qgetenv("VELTO_SPEECH_ENGINES")).split(u':', Qt::SkipEmptyParts),
        QCoreApplication::instance());
    return *thread;
}

SpeechThread::SpeechThread(QStringList engines, QObject *parent)
    : QObject(parent), m_thread(new QThread), m_worker(new SpeechWorker(std::move(engines)))
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    // The engines are destroyed on the thread that made them, as it ends.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SpeechThread::~SpeechThread()
{
    if (this == sharedSpeechThread)
        sharedSpeechThread = nullptr;
    end(endWait);
    // A thread still inside the speech server's library keeps its QThread
    // and worker: destroying either under it would abort the program.
}

bool SpeechThread::isRunning() const { return m_thread && !m_thread->isFinished(); }

bool SpeechThread::end(std::chrono::milliseconds bound)
{
    if (!m_thread)
        return true;
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(bound)))
        return false;
    // The worker went with the thread's end (deleteLater on finished).
    delete m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    return true;
}

void SpeechThread::endBeforeExit(int status, std::chrono::milliseconds bound)
{
    if (end(bound))
        return;
    // Only the program's own streams: flushing every stream would wait for
    // the lock of the speech library's socket stream, held by its reader.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

void SpeechThread::endSharedBeforeExit(int status)
{
    if (sharedSpeechThread)
        sharedSpeechThread->endBeforeExit(status);
}

void SpeechThread::post(std::function<void(SpeechWorker &)> work)
{
    SpeechWorker *worker = m_worker;
    if (!worker || !m_thread || m_thread->isFinished())
        return;
    QMetaObject::invokeMethod(worker, [worker, work = std::move(work)] { work(*worker); }, Qt::QueuedConnection);
}

} // namespace velto
