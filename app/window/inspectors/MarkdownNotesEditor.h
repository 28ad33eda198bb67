#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

class MarkdownColours;
class Preferences;

// The small plain-text editor of a binder item's synopsis and notes: the
// Markdown is coloured as the main editor colours it, in one font at the
// size of the "editableTextSize" setting, and rich text pasted into it
// lands as Markdown (its images left out). What the writer types reaches
// the binding half a second after typing stops, or at once when the editor
// loses the focus; a change of the bound text from elsewhere replaces what
// it shows only while the writer is not typing in it, so neither overwrites
// the other. Colouring runs when the text is replaced, when the text size
// or the appearance changes and when editing ends, never per keystroke:
// while the writer types, the text is plain.
class MarkdownNotesEditor final : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int writeDelayMs = 500;

    struct Binding {
        std::function<QString()> read;
        std::function<void(const QString &)> write;
    };

    // `pinsLightAppearance`: dark text on a light page in either appearance.
    MarkdownNotesEditor(Preferences &prefs, Binding binding, bool pinsLightAppearance, QWidget *parent = nullptr);
    ~MarkdownNotesEditor() override;

    // "small" 12, "large" 15, "xlarge" 17, anything else 13 points.
    static double editableTextPointSize(const QString &setting);
    // The Markdown a rich paste inserts: the HTML converted, its image links
    // dropped, trimmed; empty when nothing but images or white space is left.
    static QString pastedMarkdown(const QString &html);

    // The bound text changed elsewhere (or the setting did): shows it unless
    // the writer is typing here.
    void follow();
    // Typed text not yet written.
    std::optional<QString> pendingText() const { return m_pending; }
    // Writes typed text at once (the view it belongs to goes away).
    void flush();
    // Whether the Markdown colours are applied (not while typing).
    bool isStyled() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void typed();
    void writePending();
    void restyle();
    void plain();
    void replaceText(const QString &text);
    QFont notesFont() const;

    Preferences &m_prefs;
    Binding m_binding;
    bool m_pinsLight;
    MarkdownColours *m_highlighter;
    std::optional<QString> m_pending;
    quint64 m_writeToken = 0;
    bool m_replacing = false;
    bool m_composing = false;
};

} // namespace velto
