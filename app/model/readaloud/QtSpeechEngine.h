#pragma once

#include "app/model/readaloud/SpeechEngine.h"

#include <QString>
#include <memory>
#include <optional>

class QTextToSpeech;

namespace velto {

// Speech through QtTextToSpeech: speech-dispatcher (with espeak-ng) where
// installed, else flite. The engine is made on first use and remade only
// when the chosen voice names another engine.
class QtSpeechEngine final : public SpeechEngine {
    Q_OBJECT
public:
    explicit QtSpeechEngine(QObject *parent = nullptr);
    ~QtSpeechEngine() override;

    bool isAvailable() const override;
    QString unavailableReason() const override;
    void say(const QString &text, double rate, const QString &voiceID) override;
    void pause() override;
    void resume() override;
    void stop() override;

    // The engines read aloud may use, the preferred first.
    static QStringList engines();

private:
    void useEngine(const QString &name);
    void chooseVoice(const QString &voiceID);

    std::unique_ptr<QTextToSpeech> m_speech;
    QString m_engine;
    std::optional<QString> m_voiceID; // the voice last set, so each sentence does not set it again
    bool m_active = false; // a piece is being spoken and will report its end
};

} // namespace velto
