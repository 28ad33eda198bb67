#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace velto {

class AssistantPanel;
class AssistantProviderMenu;
class AssistantService;
class ChatPanel;
class ProjectModel;
class RewriteSheet;
enum class AssistantPaneMode;

// The writing assistant's column in a project window: a mode picker (Chat,
// Rewrite, Ask, Review, Abstract, Synopsis, shared by every window through
// "assistantPaneMode"), the mode's panel, and the provider menu. Changing
// the mode builds the new panel afresh. In its rewrite mode it shows the
// rewrite sheet for the window's pending request, or, with none, a
// placeholder whose button asks the focused editor for a rewrite. A new
// request replaces the sheet (and its state); applying or cancelling clears
// the request and brings the placeholder back.
class AssistantPane final : public QWidget {
    Q_OBJECT
public:
    AssistantPane(ProjectModel &model, AssistantService &service, QWidget *parent = nullptr);

    RewriteSheet *sheet() const;
    QPushButton *placeholderButton() const { return m_placeholderButton; }
    AssistantPaneMode mode() const;
    QComboBox *modePicker() const { return m_picker; }
    AssistantProviderMenu *providerMenu() const { return m_providerMenu; }
    ChatPanel *chatPanel() const;
    AssistantPanel *assistantPanel() const;
    // Raised by one each time the provider menu changes the provider.
    int providerTick() const { return m_providerTick; }

private:
    void showMode();
    void follow();
    QWidget *makePlaceholder();

    ProjectModel &m_model;
    AssistantService &m_service;
    QVBoxLayout *m_content;
    QComboBox *m_picker = nullptr;
    AssistantProviderMenu *m_providerMenu = nullptr;
    QPointer<QWidget> m_modeWidget;
    int m_shownMode = -1;
    int m_providerTick = 0;
    QPointer<RewriteSheet> m_sheet;
    QPointer<QWidget> m_placeholder;
    QPushButton *m_placeholderButton = nullptr;
    QUuid m_shownSession;
};

} // namespace velto
