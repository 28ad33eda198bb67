#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace velto {

class AssistantPanelState;
class AssistantService;
class ComposerField;
class MarkdownMessageView;
class ProjectModel;
class SymbolButton;
class SymbolLabel;
class ToneLabel;
enum class AssistantJob;

// The assistant panel for one job: where the text goes and what the job
// does, the whole-manuscript switch, the status line, the reply (rendered
// Markdown, or plain text to edit), the question field of Ask or the run
// row of the other jobs, a Cancel while a request runs, and the actions on
// the reply (Paste Reply, Copy, Use as Synopsis, Add as Comments).
class AssistantPanel final : public QWidget {
    Q_OBJECT
public:
    AssistantPanel(AssistantJob job, ProjectModel &model, AssistantService &service, QWidget *parent = nullptr);

    AssistantPanelState &state() const { return *m_state; }
    ComposerField *questionField() const { return m_question; }
    QWidget *runButton() const;
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *synopsisButton() const { return m_synopsis; }
    QPushButton *commentsButton() const { return m_comments; }
    QPushButton *pasteButton() const { return m_paste; }
    MarkdownMessageView *replyView() const { return m_replyView; }

private:
    void refresh();

    AssistantPanelState *m_state;
    SymbolLabel *m_providerSymbol;
    ToneLabel *m_providerLine;
    QCheckBox *m_whole = nullptr;
    ToneLabel *m_caption = nullptr;
    SymbolLabel *m_statusSymbol;
    ToneLabel *m_status;
    QCheckBox *m_edit;
    QStackedWidget *m_replyStack;
    MarkdownMessageView *m_replyView;
    QPlainTextEdit *m_replyEditor;
    ComposerField *m_question = nullptr;
    SymbolButton *m_send = nullptr;
    QPushButton *m_run = nullptr;
    ToneLabel *m_selectionLabel = nullptr;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QPushButton *m_paste;
    QPushButton *m_copy;
    QPushButton *m_synopsis;
    QPushButton *m_comments;
};

} // namespace velto
