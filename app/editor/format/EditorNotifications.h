#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace velto {

class EditorCommands;
class MarkdownEditor;
class ReadAloudOverlay;

// What the editor answers on the application's notification bus: format
// commands, text and citations to insert at the caret, and tracked changes
// to resolve, the caret to place, templates to insert and the focus to
// take. Each handler decides first whether this editor is the one
// meant (its document, or the keyboard focus).
class EditorNotifications final : public QObject {
    Q_OBJECT
public:
    EditorNotifications(MarkdownEditor &editor, EditorCommands &commands);
    ~EditorNotifications() override;

    // The sentence being read aloud in this editor's document (length 0: none).
    TextRange readAloudRange() const;

    // The scroll position reported to the preview: the offset over the
    // scrollable range, 0 when there is nothing to scroll, at most 1.
    static double scrollFraction(double offset, double scrollableRange);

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
    void focusEditor(const QVariant &object);
    void placeCaret(const QVariant &object);
    void insertTemplate(const QVariant &object);
    void printEditor();
    void readAloudHighlight(const QVariantMap &userInfo);
    // This editor has its window's keyboard.
    bool isFocused() const;
    // Its window is the one the writer works in.
    bool isInFrontWindow() const;
    // The notification being delivered is for this editor's project.
    bool isMine() const;
    void scrolled();

    MarkdownEditor &m_editor;
    EditorCommands &m_commands;
    QString m_lastRevealKey;
    QElapsedTimer m_lastReveal;
    // The last scroll position scheduled for a report, and the pending
    // report (each scroll step replaces it, so a pause sends one).
    double m_lastSentFraction = -1.0;
    QTimer *m_scrollReport = nullptr;
    QVariantMap m_pendingScroll;
    QPointer<QObject> m_scrollProject;
    std::unique_ptr<ReadAloudOverlay> m_readAloud;
};

} // namespace velto
