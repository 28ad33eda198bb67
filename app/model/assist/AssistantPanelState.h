#pragma once

#include "app/model/assist/AssistantJobs.h"
#include "app/model/assist/RewriteSheetState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class AssistantRequest;
class AssistantService;
class ProjectModel;

// The assistant panel without its widgets: one job (ask, abstract,
// synopsis, critique) over the binder selection or the manuscript, one
// reply, the status line, and the actions on the reply (paste back from
// the Claude app, copy, use as the item's synopsis, add a critique's points
// as comments). One request at a time; Cancel ends it. A request still
// running when the panel goes is stopped.
class AssistantPanelState final : public QObject {
    Q_OBJECT
public:
    using Clipboard = RewriteSheetState::Clipboard;

    AssistantPanelState(AssistantJob job, ProjectModel &model, AssistantService &service, Clipboard clipboard,
                        QObject *parent = nullptr);
    ~AssistantPanelState() override;

    AssistantJob job() const { return m_job; }
    const QString &question() const { return m_question; }
    void setQuestion(const QString &question);
    const QString &reply() const { return m_reply; }
    void setReply(const QString &reply);
    const std::optional<QString> &status() const { return m_status; }
    bool isError() const { return m_isError; }
    bool isWorking() const { return m_working; }
    bool isEditingReply() const { return m_editingReply; }
    void setEditingReply(bool editing);

    bool usesWholeManuscript() const;
    void setUsesWholeManuscript(bool on);
    AIProvider provider() const;

    // The number of documents the selection covers, and whether the whole
    // manuscript is the context (the toggle, or nothing selected).
    qsizetype selectedCount() const;
    bool isWhole() const { return usesWholeManuscript() || selectedCount() == 0; }
    QString providerSentence() const;
    QString contextCaption() const;
    QString selectionLabel() const;
    QString runTitle() const { return AssistantJobs::runTitle(m_job, provider()); }
    bool questionIsBlank() const { return m_question.trimmed().isEmpty(); }
    bool canRun() const;
    std::optional<QUuid> synopsisTarget() const;
    bool canAddComments() const { return m_job == AssistantJob::critique && selectedCount() > 0; }

    AssistantJobs::Sections contextSections() const;
    PromptExcerpt buildMessage() const;

    void run();
    void submitQuestion();
    void cancel();
    void pasteReply();
    void copyReply();
    void useAsSynopsis();
    void addAsComments();

signals:
    void changed();

private:
    void setStatus(const std::optional<QString> &status, bool isError);
    void start();

    AssistantJob m_job;
    ProjectModel &m_model;
    AssistantService &m_service;
    Clipboard m_clipboard;
    QString m_question;
    QString m_reply;
    std::optional<QString> m_status;
    bool m_isError = false;
    bool m_working = false;
    bool m_editingReply = false;
    quint64 m_run = 0;
    QPointer<AssistantRequest> m_request;
};

} // namespace velto
