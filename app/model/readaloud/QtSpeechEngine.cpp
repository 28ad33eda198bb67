#include "app/model/readaloud/QtSpeechEngine.h"

#include "app/model/readaloud/ReadAloudVoices.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace velto {

QtSpeechEngine::QtSpeechEngine(QObject *parent) : SpeechEngine(parent) {}

QtSpeechEngine::~QtSpeechEngine() = default;

QStringList QtSpeechEngine::engines()
{
    QStringList names = QTextToSpeech::availableEngines();
    names.removeAll(QStringLiteral("mock"));
    // speech-dispatcher speaks the desktop's own voices; flite needs no server.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return (a == u"speechd") > (b == u"speechd");
    });
    return names;
}

bool QtSpeechEngine::isAvailable() const
{
    return !engines().isEmpty();
}

QString QtSpeechEngine::unavailableReason() const
{
    return tr("No speech engine is installed. Install speech-dispatcher with espeak-ng (or flite) to read aloud.");
}

void QtSpeechEngine::useEngine(const QString &name)
{
    if (m_speech && name == m_engine)
        return;
    m_speech = std::make_unique<QTextToSpeech>(name);
    m_engine = name;
    m_voiceID.reset();
    connect(m_speech.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready && m_active) {
            m_active = false;
            emit finished();
        }
    });
    connect(m_speech.get(), &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &message) {
                m_active = false;
                emit failed(message.isEmpty() ? tr("The speech engine could not speak.")
                                              : tr("The speech engine could not speak: %1").arg(message));
            });
}

void QtSpeechEngine::chooseVoice(const QString &voiceID)
{
    if (m_voiceID == voiceID)
        return;
    m_voiceID = voiceID;
    const std::optional<ReadAloudVoices::Parts> wanted = ReadAloudVoices::parse(voiceID);
    if (wanted) {
        for (const QLocale &locale : m_speech->availableLocales()) {
            if (locale.bcp47Name() != wanted->languageCode)
                continue;
            m_speech->setLocale(locale);
            for (const QVoice &voice : m_speech->availableVoices()) {
                if (voice.name() == wanted->name) {
                    m_speech->setVoice(voice);
                    return;
                }
            }
        }
    }
    // Automatic, or a voice no longer installed: the first voice of the
    // desktop's language, else the engine's default.
    const QString prefix = QLocale().name().left(2);
    for (const QLocale &locale : m_speech->availableLocales()) {
        if (!locale.bcp47Name().startsWith(prefix))
            continue;
        m_speech->setLocale(locale);
        const QList<QVoice> voices = m_speech->availableVoices();
        if (!voices.isEmpty())
            m_speech->setVoice(voices.first());
        return;
    }
}

void QtSpeechEngine::say(const QString &text, double rate, const QString &voiceID)
{
    const QStringList names = engines();
    if (names.isEmpty()) {
        emit failed(unavailableReason());
        return;
    }
    const std::optional<ReadAloudVoices::Parts> wanted = ReadAloudVoices::parse(voiceID);
    useEngine(wanted && names.contains(wanted->engine) ? wanted->engine : names.first());
    chooseVoice(voiceID);
    m_speech->setRate(rate);
    m_active = true;
    m_speech->say(text);
}

void QtSpeechEngine::pause()
{
    if (m_speech)
        m_speech->pause(QTextToSpeech::BoundaryHint::Word);
}

void QtSpeechEngine::resume()
{
    if (m_speech)
        m_speech->resume();
}

void QtSpeechEngine::stop()
{
    m_active = false;
    if (m_speech)
        m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
}

} // namespace velto
