#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/model/readaloud/SpeechEngine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class Preferences;

// Reads a document aloud sentence by sentence and tells the editors which
// sentence is being spoken ("veltoReadAloudHighlight" on the notification
// bus: the document's id, the range, length 0 to clear). One for the whole
// application; the menus and the composition room act on it. Main thread.
class ReadAloudController final : public QObject {
    Q_OBJECT
public:
    // The shared controller over QtTextToSpeech and the shared preferences.
    static ReadAloudController &shared();
    ReadAloudController(std::unique_ptr<SpeechEngine> engine, Preferences &prefs, QObject *parent = nullptr);
    ~ReadAloudController() override;

    bool isSpeaking() const { return m_speaking; }
    bool isPaused() const { return m_paused; }
    std::optional<QUuid> docID() const { return m_docID; }
    const QList<TextRange> &sentences() const { return m_sentences; }
    int sentenceCursor() const { return m_cursor; }
    // Why nothing can be read, or empty when an engine is installed.
    QString unavailableReason() const;

    // Reads `text` from its start for the document `docID` of `project`'s
    // window (where the sentence read shows); an empty text only stops.
    // Answers false (and reads nothing) without an engine.
    bool start(const QString &text, const QUuid &docID, const QObject *project = nullptr);
    void stop();
    void togglePause();

    // The range to highlight for a spoken word at (location, length):
    // its sentence, looked up from the cursor forward and then from the
    // start; the word itself when no sentence holds it. Moves the cursor.
    TextRange highlightForWord(qint64 location, qint64 length);

    // The sentence ranges of a text (trailing white space left out).
    static QList<TextRange> sentenceRanges(const QString &text);
    // The engine's rate (-1 to 1) for a stored "readAloudRate"; the stored
    // scale has its normal pace at 0.5, and 0 or less means normal.
    static double engineRate(double stored);

    // How long a sentence may go unheard before reading stops with a
    // reason: an engine with no sound output takes the text and never
    // begins, one whose output hangs never ends, and a speech server that
    // never comes up never takes it.
    // Without a sound output (SoundOutput) nothing can be heard: a
    // sentence not heard within the start limit stops reading with that
    // reason, whether or not the engine took it.
    static constexpr std::chrono::milliseconds defaultStartLimit{5000};
    static constexpr std::chrono::milliseconds acceptLimit{60000};
    void setStartLimit(std::chrono::milliseconds limit) { m_startLimit = limit; }
    // Whether a sound output is there, asked when reading starts (tests
    // give their own answer).
    void setSoundCheck(std::function<bool()> check) { m_soundCheck = std::move(check); }
    // The time a sentence of `characters` may take once it is heard, at
    // the slowest rate and with room to spare.
    static std::chrono::milliseconds speakingLimit(qsizetype characters);

signals:
    void changed();
    // Reading `docID` stopped because the engine failed; the sentence says why.
    void failed(const QString &reason, const QUuid &docID);

private:
    void speakNext();
    void pieceFinished();
    void finishReading();
    void postHighlight(TextRange range);
    void pieceAccepted();
    void pieceStarted();
    // The limit of the present step of the piece being said.
    std::chrono::milliseconds silenceLimit() const;
    void silenceExpired();
    // Why the present piece went unheard.
    QString silenceReason() const;

    std::unique_ptr<SpeechEngine> m_engine;
    Preferences &m_prefs;
    bool m_speaking = false;
    bool m_paused = false;
    std::optional<QUuid> m_docID;
    QPointer<const QObject> m_project;
    QString m_text;
    QList<TextRange> m_sentences;
    int m_cursor = 0;
    int m_next = 0; // the next sentence handed to the engine
    // Runs from the moment a piece is given until it ends; stopped while
    // paused.
    QTimer m_silence;
    std::chrono::milliseconds m_startLimit = defaultStartLimit;
    std::function<bool()> m_soundCheck;
    bool m_soundOutput = true; // as found when reading started
    enum class Step { given, accepted, heard };
    Step m_step = Step::given;
};

} // namespace velto
