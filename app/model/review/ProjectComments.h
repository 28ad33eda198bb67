#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/review/CommentActions.h"
#include "app/model/review/DocComments.h"
#include "VeltoCore/cloud/ServerRecords.h"
#include "VeltoCore/text/comments/InlineComments.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The comments of a project window: the inline ones written in the texts,
// and the older side-file ones of ".velto-comments.json", which are loaded,
// kept anchored, resolved, reopened and deleted but never created. Lists are
// derived from the current texts whenever they are asked for. Main thread.
class ProjectComments final : public QObject {
    Q_OBJECT
public:
    explicit ProjectComments(ProjectModel &model, QObject *parent = nullptr);

    // ---- The side file ----------------------------------------------------
    // ".velto-comments.json" in the project folder; "" without one.
    static constexpr const char *fileName = ".velto-comments.json";
    QString commentsFilePath() const;
    // Reads the side file; a missing or unreadable one empties the list.
    void load();
    const QList<SidecarComment> &sidecarComments() const { return m_sidecar; }
    void setSidecarComments(const QList<SidecarComment> &comments);
    bool hasSidecarComments(const QUuid &documentID) const;
    // Writes the list (atomically) or deletes the file when it is empty;
    // failures leave the list as it is, to be written with the next change.
    void saveSidecarComments();

    // ---- Comments the cloud service keeps (a shared project) --------------
    // Taken as the server lists them; a comment whose document is not a
    // binder identifier is left out. Their actions go to the server.
    struct ServerActions {
        std::function<void(const QString &serverID, bool resolved)> setResolved;
        std::function<void(const QString &serverID)> remove;
    };
    void setServerComments(const QList<ServerComment> &comments);
    void setServerActions(ServerActions actions) { m_serverActions = std::move(actions); }
    const QList<SidecarComment> &serverComments() const { return m_server; }
    // The server's identifier of a listed comment.
    std::optional<QString> serverID(const QUuid &id) const;

    // ---- Lists --------------------------------------------------------------
    QList<DocComment> documentComments(const QUuid &documentID) const;
    QList<DocComment> commentList(const QUuid &documentID, bool includeResolved) const;
    // Open comments of the documents outside the Trash, inline and side-file.
    int openCommentCount() const;
    std::optional<DocComment> findInlineComment(const QUuid &id) const;

    // ---- Actions ------------------------------------------------------------
    void reanchorSidecarComments(const QUuid &documentID);
    // Carries the action out on the inline comment with the given comment's
    // id, provided it still has the passage and body of `comment`; an editor
    // showing the document is asked first.
    // `beforeStoredEdit`, when given, is asked before the stored text is
    // edited because no editor took the action (so no undo can take it
    // back); false leaves the text alone.
    void performCommentAction(const CommentActionRequest::Action &action, const DocComment &comment,
                              const std::function<bool()> &beforeStoredEdit = {});
    void toggleSidecarCommentResolved(const DocComment &comment, bool resolved);
    // `confirmPermanent`, when given, is asked before a removal that no
    // editor's undo can take back: a side-file comment, or an inline one of
    // a document no editor shows. False keeps the comment.
    void deleteSidecarComment(const DocComment &comment, const std::function<bool()> &confirmPermanent = {});
    std::optional<DocComment> addInlineComment(const QUuid &documentID, qint64 location, qint64 length,
                                               const QString &body, const QString &author,
                                               const QDateTime &date);

    // The text edits of an action on a comment parsed from `text`, listed
    // from the end of the text (shared with the editor, which applies them
    // to its own buffer).
    static QList<InlineComments::TextEdit> actionEdits(const CommentActionRequest::Action &action,
                                                       const InlineComment &comment, const QString &text,
                                                       const QDateTime &now);
    // The text after the request's action, or the text unchanged when the
    // comment at its location no longer has the expected passage and body.
    static QString applyAction(const CommentActionRequest &request, const QString &text, const QDateTime &now);

    // Word comment numbers of the export under way, by comment id.
    IdTable<int> compileCommentIDs;

signals:
    void sidecarCommentsChanged();

private:
    QString textOf(const QUuid &documentID) const;
    ProjectModel &m_model;
    QList<SidecarComment> m_sidecar;
    QList<SidecarComment> m_server;
    IdTable<QString> m_serverIDs;
    ServerActions m_serverActions;
};

} // namespace velto
