#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto {

class MarkdownEditor;
class MathTypesetter;

// The sheet in which the writer types or edits one TeX formula: inline or
// display, common constructs appended from a menu, and a live preview
// typeset by the editor's own math typesetter (so a formula previewed is
// already cached when it lands in the text). It knows nothing of the
// document; accepting it hands back the TeX and the style.
class EquationEditor final : public QDialog {
    Q_OBJECT
public:
    EquationEditor(const QString &tex, bool isDisplay, bool isNew, MathTypesetter &typesetter,
                   QWidget *parent = nullptr);

    // Opens the sheet on the editor for the formula around the caret, or
    // for the selection as a new one; accepting writes it back as one edit.
    // Nothing (and a beep) outside a window or in a Typst document.
    static EquationEditor *openFor(MarkdownEditor &editor);

    QString tex() const;
    bool isDisplay() const;
    void setDisplay(bool display);
    void appendConstruct(qsizetype index);

    enum class Preview { picture, waiting, warning, placeholder };
    Preview previewState() const { return m_state; }
    QPlainTextEdit *texEditor() const { return m_tex; }
    QPushButton *commitButton() const { return m_commit; }

private:
    void refreshPreview();

    MathTypesetter &m_typesetter;
    QPlainTextEdit *m_tex = nullptr;
    QRadioButton *m_inline = nullptr;
    QRadioButton *m_display = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_commit = nullptr;
    QString m_waitingKey;
    Preview m_state = Preview::placeholder;
};

} // namespace velto
