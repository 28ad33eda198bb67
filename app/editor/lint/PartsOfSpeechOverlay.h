#pragma once

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/lint/PartsOfSpeech.h"
#include "app/editor/math/MathWorker.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <optional>

namespace velto {

class CitationTextView;

// Paints the words of the chosen classes in their class colours over the
// text. The words come from the tagger worker, a separate process, so a
// long text never stalls typing; its answers are kept per paragraph and only
// paragraphs not seen before are sent again. Display only.
class PartsOfSpeechOverlay final : public QObject, public EditorOverlay {
    Q_OBJECT
public:
    // Without a launch (no Node.js or no worker script) nothing is coloured.
    PartsOfSpeechOverlay(CitationTextView &view, std::optional<MathWorker::Launch> launch);
    ~PartsOfSpeechOverlay() override;

    // The Node.js tagger: the worker script named by VELTO_SPEECH_WORKER,
    // installed beside the program, or in the source tree.
    static std::optional<MathWorker::Launch> taggerLaunch();

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

    // Tags what the view's text holds that was not tagged before (when a
    // class is chosen and the text is short enough) and repaints.
    void recompute();
    // The tagged words of the text as of the last answer, every class, in
    // text order; the chosen classes are picked at painting time.
    const QList<PartsOfSpeech::Word> &words() const { return m_words; }
    bool isWaiting() const { return m_waiting > 0; }

signals:
    void wordsChanged();

private:
    void rebuild();
    QSet<PartsOfSpeech::Class> chosenClasses() const;

    CitationTextView &m_view;
    std::optional<MathWorker::Launch> m_launch;
    std::unique_ptr<MathWorker> m_worker;
    QHash<QString, QList<PartsOfSpeech::Word>> m_byParagraph; // paragraph text -> words in it
    QSet<QString> m_asked;                                     // paragraphs sent, not yet answered
    QList<PartsOfSpeech::Word> m_words;
    int m_waiting = 0;
};

} // namespace velto
