#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace velto {

// The application-wide notifications ("velto…" names) through which the
// editors, panels and project models of every window talk without knowing
// each other. Each notification carries its payload either as `object` or
// as `userInfo`, as its poster and observers agree; a receiver looks only
// there, and a value of the wrong type counts as absent.
//
// Every name has its own signal, so a receiver connects to the one it
// handles; `posted` carries every notification with its name as well.
// Delivery is synchronous on the posting (main) thread; receivers that must
// not re-enter queue their work themselves.
//
// A notification is addressed to one window's project (postFor): copies of
// a project share document identifiers, so a document id alone would reach
// the same document in every copy open. A receiver asks isFor() with its
// own project before it acts; one posted for no project is taken only in
// the window the writer works in.
class NotificationBus final : public QObject {
    Q_OBJECT
public:
    enum class Name {
        InsertCitation,
        InsertText,
        PasteImage,
        PasteRichText,
        Format,
        EditorTyping,
        RewriteRequested,
        PlaceCaret,
        InsertTemplate,
        OpenWikilink,
        RevealInEditor,
        FocusEditor,
        EditorScrolled,
        EditorCaretMoved,
        AddComment,
        AddSuggestion,
        ResolveChange,
        ResolveAllChanges,
        ResolveChangesByAuthor,
        BoardZoom,
        PrintPreview,
        PrintEditor,
        SplitDocument,
        CommentAction,
        RevisionMarksChanged,
        ReadAloudHighlight,
    };
    Q_ENUM(Name)

    // The one bus of the application.
    static NotificationBus &instance();

    // The name's text: "veltoInsertText" for InsertText, and so on.
    static QString nameText(Name name);
    static std::optional<Name> nameFromText(const QString &text);

    // Posts a notification: emits its own signal, then `posted`.
    void post(Name name, const QVariant &object = {}, const QVariantMap &userInfo = {});
    // The same for one project (its window's model, or any object that
    // stands for that window's project).
    void postFor(const QObject *project, Name name, const QVariant &object = {}, const QVariantMap &userInfo = {});

    // The project the notification being delivered is for; null outside a
    // delivery and for one posted for no project.
    const QObject *addressee() const { return m_addressee; }
    // Whether a receiver of `project` takes the notification being
    // delivered: one posted for `project`, or, posted for no project, when
    // the receiver has no project or `inFrontWindow` (it is in the window
    // the writer works in).
    bool isFor(const QObject *project, bool inFrontWindow) const;

signals:
    void posted(velto::NotificationBus::Name name, const QVariant &object, const QVariantMap &userInfo);

    void insertCitation(const QVariant &object);          // {"key", "docID"} or the keys as text
    void insertText(const QVariant &object);              // {"text", "docID"}
    void pasteImage(const QVariant &object);              // {"docID", "urls" | "data"}
    void pasteRichText(const QVariant &object);           // {"docID", "markdown", "images"}
    void format(const QVariant &object);                  // the action word
    void editorTyping(const QVariant &object);            // the editor's window
    void rewriteRequested(const QVariant &object);        // the rewrite session
    void placeCaret(const QVariant &object);              // {"doc", "offset"}
    void insertTemplate(const QVariant &object);          // the expanded template text
    void openWikilink(const QVariant &object);            // {"title", "source"} or the title
    void revealInEditor(const QVariant &object);          // {"doc", "word", "context", "commentLocation"}
    void focusEditor(const QVariant &object);             // the document id text
    void editorScrolled(const QVariant &object);          // {"docID", "fraction"}
    void editorCaretMoved(const QVariant &object);        // {"docID", "text"}
    void addComment(const QVariant &object);              // {"location", "length", "body"}
    void addSuggestion(const QVariant &object);           // {"location", "length", "replacement", ...}
    void resolveChange(const QVariantMap &userInfo);      // {"doc", "location", "accept"}
    void resolveAllChanges(const QVariantMap &userInfo);  // {"doc", "accept"}
    void resolveChangesByAuthor(const QVariantMap &userInfo); // {"doc", "accept", "author"}
    void boardZoom(const QVariant &object);               // "in", "out" or "fit"
    void printPreview();
    void printEditor();
    void splitDocument(const QVariant &object, const QVariantMap &userInfo); // doc id; {"suffix", "title"}
    void commentAction(const QVariant &object);           // the comment action request
    void revisionMarksChanged(const QVariantMap &userInfo); // {"doc", "marks"}
    void readAloudHighlight(const QVariantMap &userInfo); // {"doc", "location", "length"}

private:
    void deliver(Name name, const QVariant &object, const QVariantMap &userInfo);

    const QObject *m_addressee = nullptr;
};

} // namespace velto
