#pragma once

#include <QObject>
#include <QString>

namespace velto {

// What read aloud asks of a speech synthesizer: speak one piece of text
// with a rate and a voice, pause, resume and stop, and say when a piece
// has been spoken. The real one is QtTextToSpeech; tests give a fake.
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether an engine is installed; when not, why, as a sentence.
    virtual bool isAvailable() const = 0;
    virtual QString unavailableReason() const = 0;
    // Speaks `text`. `rate` is -1 (slowest) to 1, 0 the engine's own
    // pace; `voiceID` is an installed voice (ReadAloudVoices) or empty
    // for the best voice of the desktop's language.
    virtual void say(const QString &text, double rate, const QString &voiceID) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Ends speaking at once; reports no `finished` for the piece cut off.
    virtual void stop() = 0;

signals:
    // The engine took the piece given to `say` and is about to speak it
    // (a speech server may take seconds to start before this).
    void accepted();
    // The piece given to `say` is being heard: the engine began to speak it.
    void started();
    // The piece given to `say` has been spoken to its end.
    void finished();
    // The engine could not speak; the sentence says why.
    void failed(const QString &reason);
};

} // namespace velto
