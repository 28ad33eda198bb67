#pragma once

#include "app/model/assist/NewestRowFollow.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace velto {

class AssistantService;
class ChatPanelState;
class ComposerField;
class ProjectModel;
class SymbolButton;
class ToneLabel;

// The chat mode of the assistant pane: the context switches and the local
// index, the conversation (questions on the right, replies rendered from
// Markdown with Insert at Cursor, Insert as Suggestion and Copy), and the
// composer with Send (Ctrl+Return). While a turn runs a progress line with
// Cancel shows under the last message.
class ChatPanel final : public QWidget {
    Q_OBJECT
public:
    ChatPanel(ProjectModel &model, AssistantService &service, QWidget *parent = nullptr);

    ChatPanelState &state() const { return *m_state; }
    ComposerField *composer() const { return m_composer; }
    SymbolButton *sendButton() const { return m_send; }
    QPushButton *cancelButton() const { return m_cancel; }
    SymbolButton *eraseButton() const { return m_erase; }
    QPushButton *indexButton() const { return m_index; }
    QWidget *messageList() const { return m_list; }
    // The server menu: none or one enabled remote MCP server for the next
    // message, and the servers view.
    QToolButton *toolsButton() const { return m_tools; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void syncMessages();
    void followNewest();
    QWidget *makeRow(int index);
    void fillToolsMenu();
    void openServersView();

    ChatPanelState *m_state;
    QCheckBox *m_useContext;
    SymbolButton *m_erase;
    QPushButton *m_index;
    ToneLabel *m_indexStatus;
    QCheckBox *m_whole;
    ToneLabel *m_contextLine;
    QWidget *m_notice;
    QScrollArea *m_scroll;
    QWidget *m_list;
    QVBoxLayout *m_rows;
    QWidget *m_progress;
    QPushButton *m_cancel;
    ToneLabel *m_status;
    ComposerField *m_composer;
    SymbolButton *m_send;
    QToolButton *m_tools;
    AssistantService &m_service;
    QList<QUuid> m_shown;
    NewestRowFollow m_follow;
    bool m_appeared = false;
    bool m_built = false; // palette changes come while the constructor sets the frame
};

} // namespace velto
