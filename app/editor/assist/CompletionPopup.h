#pragma once

#include "app/editor/view/EditorKeyHandler.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QCompleter;
class QStringListModel;

namespace velto {

class CitationTextView;

// The completion list of the editor: opens by itself after "@" (with keys
// or labels to offer), after "#" and a letter (with tags), and inside "[["
// (with titles), or on Ctrl+Space; inserts the chosen entry over the
// partial text, closes a wiki link with "]]", and opens again after a
// folder step. Return after a partial citation key completes the best key.
class CompletionPopup final : public QObject, public EditorKeyHandler {
    Q_OBJECT
public:
    explicit CompletionPopup(CitationTextView &view);
    ~CompletionPopup() override;

    // Opens the list for the text at the caret; false when nothing applies.
    bool complete();
    bool isOpen() const;
    // The entries listed now.
    QStringList entries() const;
    // Stops listening to the view.
    void detach();
    // Inserts an entry as if chosen from the list.
    void choose(const QString &entry, bool cancelled = false);

    int priority() const override { return 100; }
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;

private:
    void textDidChange();
    // Return after a partial citation key: the best key replaces it.
    bool completeBestCitation(CitationTextView &view);

    CitationTextView &m_view;
    QCompleter *m_completer = nullptr;
    QStringListModel *m_model = nullptr;
    // The text's edits counted, and those the last change report carried:
    // a copy of the text kept here made every key copy the whole text.
    quint64 m_edits = 0;
    quint64 m_seenEdits = 0;
    qsizetype m_seenLength = -1;
};

} // namespace velto
