#pragma once

#include "app/editor/EditorInputs.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/bridge/ChangedSpan.h"
#include "app/editor/rules/HighlightContext.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace velto {

namespace MarkdownHighlighter {
struct FullPass;
}

class CitationTextView;
class Preferences;
class EditorFormatter;
class MarkdownEditor;
class StoredTextTake;
class TrackedPublication;

// The editor's memory between updates and its pipelines: what runs after
// every text change (publish, the edited paragraph's highlighting, hard
// breaks), after every selection change (caret paragraph, concealment for
// the caret, the caret report) and after a pause (the full pass at 0.3 s,
// the writing aids at 0.8 s). Main thread only.
class EditorCoordinator final : public QObject {
    Q_OBJECT
public:
    EditorCoordinator(MarkdownEditor &editor, CitationTextView &view, EditorFormatter &formatter,
                      MarkupConcealer &concealer);
    ~EditorCoordinator() override;

    // The inputs of the document the view holds.
    EditorInputs parent;
    std::optional<QUuid> currentDocID;
    QString lastStyleFingerprint;
    std::optional<QString> trackedBaseline;
    qint64 previousCaretLocation = 0;
    int lastMarkerCount = 0;
    bool isMaterializingTracked = false;
    bool justInsertedNewline = false;
    std::optional<QString> lastPublishedText;
    bool trackEditInProgress = false;
    // The edit being shown was made in another editor of the document: the
    // passes look at what it changed, not at this editor's caret.
    bool followingEdit = false;
    // What changed in the buffer (text and marks) since the editors of the
    // document last showed the same (all of it until then).
    ChangedSpan changedSinceShared;
    QString lastSyncedParagraph;
    QString paintedCommentKey;

    // Passes over the view.
    // Highlight, forget concealed lists, conceal. A large text is
    // highlighted near the screen now and whole on a worker.
    void fullPass();
    void highlightAll();
    void highlightEditedParagraphs();
    void highlightCaretParagraph();
    MarkdownHighlighter::Context highlightContext() const;

    // Loads a stored text into the view (Part of construction, the update's
    // text sync and a document switch). A text longer than
    // MarkdownEditor::editableLimit is not edited: the view shows its first
    // part, read-only, and nothing is ever published for it.
    void loadText(const QString &storedText);
    // Whether the view shows only the first part of a text too long to edit.
    bool showsPart() const { return m_showsPart; }
    // The view has taken in the first part of a stored text of `storedUnits`
    // too long to edit (StoredTextTake): shown so, read-only, from now on.
    void showingPartOf(qsizetype storedUnits);

    // The deferred work, for tests and for closing: run what is pending now.
    bool hasPendingFullPass() const
    {
        return m_fullPassTimer.isActive() || m_workerPassPending || m_concealPending || m_take;
    }
    bool hasPendingConcealment() const { return m_concealPending; }
    bool hasPendingOverlayRefresh() const { return m_overlayTimer.isActive(); }
    void runPendingWork();
    int fullPassCount() const { return m_fullPassCount; }
    // How many times a pass found code and front matter (the protected
    // ranges) other than the edits had moved them to: what reads them for
    // the whole text reads again only when this grows.
    quint64 protectedRangesFound() const { return m_protectedRangesFound; }

    // A stored text being taken in over several turns (StoredTextTake), if
    // any. Setting one replaces (cancels) the one before.
    StoredTextTake *storedTextTake() const { return m_take.get(); }
    void setStoredTextTake(std::unique_ptr<StoredTextTake> take);
    std::unique_ptr<StoredTextTake> releaseStoredTextTake();
    // Drops the passes asked so far (timers, worker answers): the buffer is
    // about to change over several turns, and the whole pass follows.
    void holdPasses();
    // Counts every change of the buffer (text and marks).
    quint64 documentChanges() const { return m_documentChanges; }
    // The buffer written as document text, kept up to date at the cost of
    // what changed: the one every reader in the editor asks, so a key is
    // written once, not once per reader.
    TrackedPublication &publication() const { return *m_publication; }

    void textDidChange();
    void selectionDidChange();
    // The view's edit bookkeeping told of a character edit.
    void characterEdited(const CharacterEdit::Pending &edit, bool matched);
    // Whether the caret's line has something to clear.
    bool clearTarget() const;
    void reportClearTarget();

private:
    // The whole pass on this thread.
    void fullPassHere();
    bool mayHighlightOnWorker() const;
    void deferredFullPass();
    // The worker's pass, with its runs already listed there: taken over,
    // not copied (its run table is as large as the text's styling).
    void takeFullPass(quint64 generation, quint64 changes, TextRange selection, std::optional<QList<TextRange>> code,
                      MarkdownHighlighter::FullPass pass, QList<StyleRuns::Run> runs);
    void applyFullHighlight(const MarkdownHighlighter::FullPass &pass);
    void takeProtectedRanges(const MarkdownHighlighter::FullPass &pass);
    // A worker's full pass is applied a stretch of paragraphs a turn.
    struct FullPassParts;
    void applyFullPassPart(quint64 generation, quint64 changes, const std::shared_ptr<FullPassParts> &parts);
    // Concealment and the passes that follow a full highlight. A large
    // text is scanned for it on a worker unless `here` is set.
    void finishFullPass(bool here);
    void concealOnWorker();
    void takeConcealPlan(quint64 generation, quint64 changes, TextRange selection, const MarkupConcealer::Plan &plan);
    void concealHere();
    // The code and front matter of a large text.
    static QList<TextRange> knownCodeOf(const QString &text);
    void postCaretReport();
    std::optional<QString> publish();
    TextRange m_lastEditedRange{0, 0};
    bool m_showsPart = false;
    // Code and front matter of a large text, kept in step with edits
    // between full passes.
    mutable std::optional<QList<TextRange>> m_largeTextCode;
    // The highlighting settings read from the preferences, kept until one
    // of them changes: every key reads them, twice.
    const MarkdownHighlighter::Settings &highlightSettings() const;
    mutable std::optional<MarkdownHighlighter::Settings> m_settings;
    mutable EditorPreferences::Sizing m_settingsSizing{};
    mutable QPointer<const Preferences> m_settingsStore;
    mutable QMetaObject::Connection m_settingsWatch;

    MarkdownEditor &m_editor;
    QPointer<CitationTextView> m_view;
    EditorFormatter &m_formatter;
    MarkupConcealer &m_concealer;
    // The document text of the buffer, written again only where it changed.
    std::unique_ptr<TrackedPublication> m_publication;
    QTimer m_fullPassTimer;
    QTimer m_overlayTimer;
    QTimer m_caretTimer;
    QUuid m_pendingCaretDoc;
    int m_lastSelectionAnchor = -1;
    int m_lastSelectionPosition = -1;
    int m_fullPassCount = 0;
    quint64 m_protectedRangesFound = 0;
    // Full passes asked of a worker answer only while they are the latest,
    // for the buffer as it was asked (text and marks: any change counts).
    quint64 m_fullPassGeneration = 0;
    quint64 m_documentChanges = 0;
    bool m_workerPassPending = false;
    // The buffer (by its count of changes) a large text's pass concealed
    // while its highlighting went to a worker.
    std::optional<quint64> m_concealedAt;
    // A long text's concealment scanned on a worker is taken only while it
    // is the latest asked, for the buffer as it was asked.
    quint64 m_concealGeneration = 0;
    bool m_concealPending = false;
    // Last: destroyed first, while what it restores is still there.
    std::unique_ptr<StoredTextTake> m_take;
};

} // namespace velto
