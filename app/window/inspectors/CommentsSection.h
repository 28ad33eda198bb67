#pragma once

#include "app/model/review/DocComments.h"
#include "app/window/inspectors/InspectorPrompts.h"

#include <QDateTime>
#include <QUuid>
#include <QWidget>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velto {

class CommentCard;
class ProjectModel;
class ToneLabel;

// The review comments of one document, in the inspector: every open comment
// as a card (its passage, text, author, date and replies), the resolved ones
// in a group that opens on demand. A click on a card selects the comment's
// passage in the editor; its menu resolves or reopens it, edits its text,
// answers it and deletes it. Side-file comments of older projects are listed
// read-only apart from resolving, reopening and deleting. Actions go through
// the project's comments, so an editor that shows the document applies them
// with undo; a deletion no undo could take back asks first. The list is
// read again after every edit of the text.
class CommentsSection final : public QWidget {
    Q_OBJECT
public:
    static QString hintText();
    static constexpr int revealDelayMs = 150;

    CommentsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    InspectorPrompts::Confirm confirm;

    // "Comments" or "Comments (n)" with the number of open comments.
    static QString titleFor(const QList<DocComment> &comments);
    // A comment's date relative to now, or its date text when it has no
    // readable date.
    static QString dateText(const QDateTime &date, const QString &text, const QDateTime &now);

    const QList<DocComment> &openComments() const { return m_open; }
    const QList<DocComment> &resolvedComments() const { return m_resolved; }
    bool showsHint() const;
    bool showsResolved() const { return m_showResolved; }
    void setShowResolved(bool shown);
    QString resolvedToggleText() const;
    QList<CommentCard *> cards() const;
    std::optional<QUuid> replyingTo() const { return m_replyingTo; }

    void refresh();
    void reveal(const DocComment &comment);
    void toggleResolved(const DocComment &comment);
    void remove(const DocComment &comment);
    void startEditing(const DocComment &comment);
    void saveEdit(const DocComment &comment, const QString &body);
    void cancelEdit();
    void startReply(const DocComment &comment);
    // Sends the trimmed reply; a reply of only white space sends nothing and
    // leaves the field open.
    void sendReply(const DocComment &comment, const QString &draft);
    void cancelReply();

signals:
    // The list was read again (tests).
    void refreshed();

private:
    void rebuild();
    void scheduleRefresh();
    CommentCard *makeCard(const DocComment &comment, QWidget *parent);

    ProjectModel &m_model;
    QUuid m_documentID;
    QList<DocComment> m_open;
    QList<DocComment> m_resolved;
    bool m_showResolved = false;
    std::optional<QUuid> m_replyingTo;
    QString m_editingBody;
    bool m_refreshQueued = false;
    QString m_shownKey;

    ToneLabel *m_hint = nullptr;
    QVBoxLayout *m_openCards = nullptr;
    QToolButton *m_resolvedToggle = nullptr;
    QWidget *m_resolvedBox = nullptr;
    QVBoxLayout *m_resolvedCards = nullptr;
};

// One comment as a card of the comments list.
class CommentCard final : public QWidget {
    Q_OBJECT
public:
    CommentCard(CommentsSection &section, const DocComment &comment, bool editing, bool replying,
                const QString &editingBody, const QDateTime &now, QWidget *parent);

    const DocComment &comment() const { return m_comment; }
    QPlainTextEdit *bodyEditor() const { return m_bodyEditor; }
    QPlainTextEdit *replyField() const { return m_replyField; }
    QPushButton *sendButton() const { return m_send; }
    QToolButton *replyButton() const { return m_replyButton; }
    QString bodyText() const;
    QString metaText() const;
    // The actions of its menu, in order (separators as empty texts).
    QStringList menuTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillMenu(class QMenu &menu);

    CommentsSection &m_section;
    DocComment m_comment;
    ToneLabel *m_body = nullptr;
    ToneLabel *m_meta = nullptr;
    QPlainTextEdit *m_bodyEditor = nullptr;
    QPlainTextEdit *m_replyField = nullptr;
    QPushButton *m_send = nullptr;
    QToolButton *m_replyButton = nullptr;
};

} // namespace velto
