#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;

namespace velto {

class MarkdownRenderView;
class RewriteSheetState;
class SymbolButton;
class SymbolLabel;
class ToneLabel;

// The rewrite sheet: the passage, what should change, the rewrite as a
// coloured word diff against the passage (or as text to edit), and the two
// ways of applying it (a replacement, or tracked suggestions). The state
// holds every rule; this view shows it and passes the writer's actions on.
class RewriteSheet final : public QWidget {
    Q_OBJECT
public:
    // Takes the state over.
    explicit RewriteSheet(RewriteSheetState *state, QWidget *parent = nullptr);

    RewriteSheetState &state() const { return *m_state; }
    QPlainTextEdit *instructionField() const { return m_instruction; }
    QToolButton *promptsButton() const { return m_prompts; }
    SymbolButton *saveButton() const { return m_save; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *replaceButton() const { return m_replace; }
    QPushButton *suggestButton() const { return m_suggest; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *pasteButton() const { return m_paste; }
    QCheckBox *editRewriteBox() const { return m_editRewrite; }
    QLabel *messageText() const;
    MarkdownRenderView *passageView() const { return m_passage; }
    QTextEdit *diffView() const { return m_diff; }
    QPlainTextEdit *rewriteEditor() const { return m_editor; }
    // The button Return presses when the focus is not in a text field.
    QPushButton *defaultButton() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void showDiff();
    void fillPromptsMenu();

    RewriteSheetState *m_state;
    QPlainTextEdit *m_instruction;
    QToolButton *m_prompts;
    SymbolButton *m_save;
    QPushButton *m_run;
    QProgressBar *m_working;
    QWidget *m_message;
    SymbolLabel *m_messageSymbol;
    ToneLabel *m_messageText;
    QStackedWidget *m_box;
    MarkdownRenderView *m_passage;
    QTextEdit *m_diff;
    QPlainTextEdit *m_editor;
    QCheckBox *m_editRewrite;
    QPushButton *m_paste;
    QPushButton *m_cancel;
    QPushButton *m_replace;
    QPushButton *m_suggest;
    QWidget *m_applyRow;
    ToneLabel *m_count;
    QString m_diffShownFor;
    bool m_refreshing = false;
};

} // namespace velto
