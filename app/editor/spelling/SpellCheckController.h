#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/EditorKeyHandler.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <optional>

class QMenu;

namespace velto {

class MarkdownEditor;

// Spell checking while typing: misspelled words of the paragraphs on screen
// are underlined (checked when painted, cached by paragraph text), the
// context menu offers suggestions, and with automatic correction a word the
// writer finishes is replaced by the first suggestion. Code, front matter,
// hidden markup and the word being typed are left alone. Grammar checking
// has no Linux service and is not offered.
class SpellCheckController final : public EditorOverlay, public EditorKeyHandler {
public:
    explicit SpellCheckController(MarkdownEditor &editor);
    ~SpellCheckController() override;

    void setEnabled(bool checkWhileTyping, bool autoCorrect);
    bool isEnabled() const { return m_enabled; }
    // The dictionary that checks this editor's document ("de_DE"); empty:
    // the default one. A dictionary not loaded yet loads on a worker and
    // the marks come once it is.
    void setLanguage(const QString &tag);
    QString language() const { return m_language; }
    // The dictionary the marks come from: the language set, or the default
    // one (empty) when that is not installed.
    QString dictionary() const;
    // The first misspelled word at or after `from` in the whole text (code
    // and hidden markup left alone, as the marks are); none when there is
    // none. The dictionary must be ready.
    std::optional<TextRange> nextMisspelling(qint64 from);

    // The misspelled words of the paragraph at `blockNumber`, in buffer
    // positions (what the underline shows).
    QList<TextRange> misspelledIn(const QTextBlock &block);
    // Those of them drawn: all but the word holding `caret` (the word being
    // typed), which is not asked of the dictionary while it is typed.
    QList<TextRange> markedIn(const QTextBlock &block, std::optional<qint64> caret);

    // EditorOverlay
    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;
    // EditorKeyHandler: automatic correction as a word ends.
    int priority() const override { return -20; }
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;

private:
    bool skipped(TextRange range) const;
    // Whether the dictionary can answer; forgets what it answered before
    // when it changed.
    bool dictionaryReady();
    bool isCorrect(const QString &word);
    // A paragraph's misspelled words, relative to it, in buffer positions
    // less those skipped.
    QList<TextRange> placed(const QTextBlock &block, const QList<TextRange> &relative) const;
    void addSuggestions(QMenu &menu, qint64 position);

    MarkdownEditor &m_editor;
    bool m_enabled = false;
    bool m_autoCorrect = false;
    QHash<QString, QList<TextRange>> m_cache; // paragraph text -> misspelled, relative
    QHash<QString, bool> m_words;             // word -> correct
    // The marks of the paragraph being typed, for its text and the word
    // left out: painted again (the caret's blink, a pass) without a look.
    struct Typing {
        QString text;
        qint64 at = -1;
        QList<TextRange> marks;
    };
    Typing m_typing;
    // The marks of the paragraph being typed after letters were typed into
    // its word at the caret, from those before them; none when the other
    // words may read otherwise.
    static std::optional<QList<TextRange>> marksAfterLetters(const Typing &before, const QString &text, qint64 typing);
    int m_generation = -1;
    // One period of the squiggle, drawn once for the screen's scale.
    QPixmap m_waveTile;
    bool m_loading = false; // the dictionary is being loaded on a worker
    QString m_language;
};

} // namespace velto
