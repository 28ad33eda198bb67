#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace velto {

class AssistantService;
class ProjectModel;
class RewriteSheet;

// The writing assistant's column in a project window. In its rewrite mode
// it shows the rewrite sheet for the window's pending request, or, with none,
// a placeholder whose button asks the focused editor for a rewrite. A new
// request replaces the sheet (and its state); applying or cancelling clears
// the request and brings the placeholder back.
class AssistantPane final : public QWidget {
    Q_OBJECT
public:
    AssistantPane(ProjectModel &model, AssistantService &service, QWidget *parent = nullptr);

    RewriteSheet *sheet() const;
    QPushButton *placeholderButton() const { return m_placeholderButton; }

private:
    void follow();
    QWidget *makePlaceholder();

    ProjectModel &m_model;
    AssistantService &m_service;
    QVBoxLayout *m_content;
    QPointer<RewriteSheet> m_sheet;
    QPointer<QWidget> m_placeholder;
    QPushButton *m_placeholderButton = nullptr;
    QUuid m_shownSession;
};

} // namespace velto
