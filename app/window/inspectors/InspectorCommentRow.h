#pragma once

#include "app/model/review/DocComments.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace velto {

class ProjectModel;
class ToneLabel;

// One open comment of the inspector's review pane: its author, passage,
// body and replies, with the actions the writer takes on it: Resolve,
// Reply… (inline comments only: a side-file comment takes no reply) and
// Delete. The actions go through the project's comments, which hand them to
// an editor showing the document so they join its undo history.
class InspectorCommentRow final : public QWidget {
    Q_OBJECT
public:
    InspectorCommentRow(ProjectModel &model, const DocComment &comment, const QString &text,
                        QWidget *parent = nullptr);

    QToolButton *resolveButton() const { return m_resolve; }
    QToolButton *replyButton() const { return m_reply; }
    QToolButton *deleteButton() const { return m_delete; }

    // The reply typed by the writer over `parent`, or nothing when the prompt
    // is cancelled (tests replace the prompt). The row may be made again
    // while the prompt is open, so the prompt gets what it shows by value.
    std::function<std::optional<QString>(QWidget *parent, const QString &commentBody)> askForReply;

private:
    void reply();

    ProjectModel &m_model;
    DocComment m_comment;
    QToolButton *m_resolve = nullptr;
    QToolButton *m_reply = nullptr;
    QToolButton *m_delete = nullptr;
};

} // namespace velto
