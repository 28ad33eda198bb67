#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

namespace velto {

class EditorCommands;
class MarkdownEditor;

// What the editor answers on the application's notification bus: format
// commands, text and citations to insert at the caret, and tracked changes
// to resolve. Each handler decides first whether this editor is the one
// meant (its document, or the keyboard focus).
class EditorNotifications final : public QObject {
    Q_OBJECT
public:
    EditorNotifications(MarkdownEditor &editor, EditorCommands &commands);

    // The document id as posters write it.
    QString currentDocText() const;
    // Whether this editor takes a citation meant for `target` (a document
    // id text, or empty for none).
    bool takesCitation(const QString &target) const;

private:
    void format(const QVariant &object);
    void insertText(const QVariant &object);
    void insertCitation(const QVariant &object);
    void revealInEditor(const QVariant &object);
    void resolveChange(const QVariantMap &userInfo);
    void resolveAll(const QVariantMap &userInfo, bool byAuthor);
    bool isFocused() const;

    MarkdownEditor &m_editor;
    EditorCommands &m_commands;
    QString m_lastRevealKey;
    QElapsedTimer m_lastReveal;
};

} // namespace velto
