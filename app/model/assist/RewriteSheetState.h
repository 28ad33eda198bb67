#pragma once

#include "app/model/assist/AISentenceDiff.h"
#include "app/model/assist/AIProvider.h"
#include "app/model/assist/RewriteSession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

class AssistantRequest;
class AssistantService;
class Preferences;

// The rewrite sheet without its widgets: the instruction, the rewrite under
// review, the warning and hint lines, whether a request runs, and the
// actions (send, paste a rewrite back from the Claude app, save the
// instruction, replace, suggest, cancel). The sheet binds to it; it never
// touches the document itself, only the session's callbacks do. A request
// still running when the sheet goes is stopped.
class RewriteSheetState final : public QObject {
    Q_OBJECT
public:
    // The clipboard, as the sheet reads and fills it (tests give their own).
    struct Clipboard {
        std::function<QString()> text;
        std::function<void(const QString &text)> setText;
        static Clipboard system();
    };

    RewriteSheetState(RewriteSession session, AssistantService &service, Clipboard clipboard,
                      QObject *parent = nullptr);
    ~RewriteSheetState() override;

    const RewriteSession &session() const { return m_session; }
    const QString &original() const { return m_session.original; }
    const QString &instruction() const { return m_instruction; }
    void setInstruction(const QString &instruction);
    const QString &suggestion() const { return m_suggestion; }
    // The writer's edit of the rewrite ("Edit rewrite").
    void setSuggestion(const QString &suggestion);
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &notice() const { return m_notice; }
    bool isWorking() const { return m_working; }
    bool isEditingSuggestion() const { return m_editingSuggestion; }
    void setEditingSuggestion(bool editing);
    const QStringList &prompts() const { return m_prompts; }
    void reloadPrompts();

    // Read from the settings each time (the provider menu may change it).
    AIProvider provider() const;
    bool isHandoff() const { return provider() == AIProvider::claudeApp; }
    bool suggestsByDefault() const;
    // "Send to Claude" for the Claude app, else "Rewrite".
    QString runTitle() const;
    bool canRun() const { return !m_working && !m_instruction.isEmpty(); }
    bool canApply() const { return !m_suggestion.isEmpty(); }
    bool canSaveInstruction() const;
    // "12 words · sends the selected text".
    QString sendsLine() const;
    // Pieces between single spaces; line breaks do not separate words.
    static int wordCount(const QString &text);
    // The system text of the request.
    QString systemText() const;

    // The comparison of the passage with the rewrite, made on a worker
    // whenever the rewrite changes; empty until it is ready.
    const QList<AISentenceDiff::Segment> &segments() const { return m_segments; }
    bool segmentsReady() const { return m_segmentsFor == m_suggestion; }

    // Sends (or hands to the Claude app); does not ask whether a request
    // already runs, as the field's Return may send while the button waits.
    void run();
    void choosePrompt(const QString &prompt);
    void pasteRewrite();
    void saveInstruction();
    // Apply the rewrite; false (with the reason shown) when the passage is
    // no longer there to take it.
    bool replace();
    bool suggest();
    void cancel();

    static QString passageGoneText();

signals:
    void changed();
    // The request is done with (applied or cancelled): the host clears it.
    void finished();

private:
    void computeSegments();
    bool apply(const std::function<bool(const QString &)> &callback);

    RewriteSession m_session;
    AssistantService &m_service;
    Clipboard m_clipboard;
    QString m_instruction;
    QString m_suggestion;
    std::optional<QString> m_error;
    std::optional<QString> m_notice;
    bool m_working = false;
    bool m_editingSuggestion = false;
    QStringList m_prompts;
    QPointer<AssistantRequest> m_request;
    QList<AISentenceDiff::Segment> m_segments;
    QString m_segmentsFor;
    quint64 m_segmentGeneration = 0;
};

} // namespace velto
