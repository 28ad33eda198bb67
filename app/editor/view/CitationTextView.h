#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/bridge/WriterHistory.h"
#include "app/editor/rules/CharacterEdit.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/spanstyles/SpanStyle.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTextEdit>

class QMenu;
class QMimeData;
class QTimer;
#include <QUuid>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

class EditorDocumentLayout;
class EditorKeyHandler;
class SearchHighlightOverlay;

// The focus dimming of the writing aids.
enum class FocusMode { off, paragraph, sentence };

// The editor's text view: a QTextEdit over the editor's own document layout
// that holds one document's text while it is edited. It keeps the
// per-document editing state the editor's features share, announces and
// records every character edit, paints the search highlight, draws the wide
// rounded insertion point, keeps the caret out of hidden text and hands
// keys to a chain of handlers before the platform's editing.
class CitationTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit CitationTextView(QWidget *parent = nullptr);
    ~CitationTextView() override;

    EditorDocumentLayout *editorLayout() const { return m_layout; }

    // The buffer's text with "\n" between paragraphs, kept in step with
    // every edit (no copy of the document is made to read it).
    const QString &editorText() const { return m_text; }
    // Replaces the whole buffer (a load): not undoable, announced to no one.
    void loadEditorText(const QString &text);
    // Whether an input method is composing (marked text).
    bool hasMarkedText() const;
    // Commits a composition in progress.
    void commitMarkedText();
    TextRange selectedRange() const;
    // The selection as it reads with its suggestions: a word struck out by
    // a tracked deletion or replacement left out (what Copy gives).
    QString shownSelection() const;
    void setSelectedRange(TextRange range);

    // ---- Edits -----------------------------------------------------------
    // Announces an edit the editor is about to make itself: answers whether
    // it may happen (every veto asked) and records it for the bookkeeping.
    bool shouldChangeText(TextRange range, const std::optional<QString> &replacement);
    // How an edit reaches the buffer: as the writer's own (recorded while
    // suggesting, and keeping hidden comment markup whole when it replaces
    // the selection) or as the editor rewriting its text (a split, review
    // markup, a table's alignment).
    enum class EditKind { writer, rewrite };
    // Replaces a range as one undoable step, announced first. Answers where
    // the new text ends (while suggesting the replaced text stays, struck,
    // before it), or none when a veto refused.
    std::optional<qint64> replaceText(TextRange range, const QString &replacement,
                                      EditKind kind = EditKind::writer);
    // The writer's route for replacements: whether it took the edit (else
    // the plain replacement makes it) and where the new text ends (none:
    // it refused, as for text that is already a pending deletion).
    struct WriterEditOutcome {
        bool taken = false;
        std::optional<qint64> end;
    };
    using WriterEdit = std::function<WriterEditOutcome(TextRange range, const QString &replacement)>;
    void setWriterEdit(WriterEdit edit) { m_writerEdit = std::move(edit); }
    // The writer's route for deleting the selection (Cut, a drag that
    // moves text): true when it deleted it itself.
    using SelectionDeletion = std::function<bool()>;
    void setSelectionDeletion(SelectionDeletion deletion) { m_deleteSelection = std::move(deletion); }
    // The parts of a range that deleting it leaves in place (hidden comment
    // markup): a move takes only the rest along.
    using DeletionKeeps = std::function<QList<TextRange>(TextRange range)>;
    void setDeletionKeeps(DeletionKeeps keeps) { m_deletionKeeps = std::move(keeps); }
    // Deletes the selection the writer's way (nothing on a read-only view).
    void deleteSelection();
    // Moves the selected text to a position the way a drag does, as one
    // undo step: the text goes in there and leaves where it was. Nothing
    // when the position lies inside the selection.
    bool moveSelection(qint64 position);
    // A veto on edits (for example, keeping comment markup whole).
    using EditVeto = std::function<bool(TextRange range, const std::optional<QString> &replacement)>;
    void addEditVeto(EditVeto veto) { m_vetoes.append(std::move(veto)); }

    // ---- Key handling and hidden text ----------------------------------
    void addKeyHandler(EditorKeyHandler *handler);
    void removeKeyHandler(EditorKeyHandler *handler);
    // The hidden run holding the character at a position, if any.
    using HiddenRunLookup = std::function<std::optional<TextRange>(qint64 position)>;
    void setHiddenRunLookup(HiddenRunLookup lookup) { m_hiddenRunAt = std::move(lookup); }
    // Moves a position out of hidden text: past the run in the direction
    // of travel (+1 right, -1 left).
    qint64 visiblePosition(qint64 position, int direction) const;
    // The hidden markers of a heading holding a position (its line start
    // included), when the concealer hides them.
    std::optional<TextRange> concealedHeadingMarker(qint64 location) const;

    // Adds items to the context menu for a position (spelling suggestions,
    // tracked-change commands); providers run in the order added, their
    // items above the standard editing commands.
    using ContextMenuProvider = std::function<void(QMenu &menu, qint64 position)>;
    void addContextMenuProvider(ContextMenuProvider provider) { m_menuProviders.append(std::move(provider)); }

    // ---- Content from outside ------------------------------------------
    // Pasted and dropped content goes to this handler first (a drop with the
    // caret already at the drop point); it answers whether it took the
    // content, else the platform inserts it. The acceptor answers whether a
    // drag the platform would refuse is welcome (image files, say).
    using MimeHandler = std::function<bool(const QMimeData &source, bool dropped)>;
    void setMimeHandler(MimeHandler handler) { m_mimeHandler = std::move(handler); }
    using MimeAcceptor = std::function<bool(const QMimeData &source)>;
    void setMimeAcceptor(MimeAcceptor acceptor) { m_mimeAcceptor = std::move(acceptor); }
    // The document the view holds: text dragged between two views of one
    // document in one window moves, from any other view it is copied.
    using DocumentIdentity = std::function<std::optional<QUuid>()>;
    void setDocumentIdentity(DocumentIdentity identity) { m_documentIdentity = std::move(identity); }
    // The project of the window the view is in, which the notifications
    // it posts are addressed to (see NotificationBus::postFor).
    using ProjectIdentity = std::function<const QObject *()>;
    void setProjectIdentity(ProjectIdentity identity) { m_projectIdentity = std::move(identity); }
    const QObject *project() const { return m_projectIdentity ? m_projectIdentity() : nullptr; }
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // Copies and drags carry the buffer's exact text only: the editor's own
    // styling is no rich text to convert back on paste.
    QMimeData *createMimeDataFromSelection() const override;

    // ---- The writer's undo history ----------------------------------------
    // The text document's own undo stays off: the history is the editor's
    // (WriterHistory). Every edit of the buffer is the writer's unless made
    // while an OtherHands lives (a change another hand made, told to the
    // history as edits to move through) or by Undo and Redo themselves.
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The step Undo would take back met another hand's edit: Undo says so
    // and does nothing.
    bool undoBlocked() const { return m_history.undoBlocked(); }
    const WriterHistory &history() const { return m_history; }
    void clearHistory();
    // The next edit is part of the writer's last step (a command that
    // edits in several strokes).
    void joinPreviousStep() { m_history.joinNext(); }
    // The command is done: nothing later joins its step.
    void endJoinedStep() { m_history.cancelJoin(); }
    class OtherHands {
    public:
        explicit OtherHands(CitationTextView &view) : m_view(view) { ++m_view.m_otherHands; }
        ~OtherHands() { --m_view.m_otherHands; }
        OtherHands(const OtherHands &) = delete;
        OtherHands &operator=(const OtherHands &) = delete;

    private:
        CitationTextView &m_view;
    };
    // While one lives, the writer's edits of the buffer are shown from
    // another view of the same text: an Undo or Redo there takes the same
    // step of this view's history (WriterHistory::takeStepTakenIn).
    class ShownFrom {
    public:
        // The source's keys come in batches, as the other pane catches up:
        // a run of keys typed on there is one step here too, as it is
        // there, so its Undo there takes it back here as well.
        ShownFrom(CitationTextView &view, const CitationTextView &source)
            : m_view(view), m_was(std::exchange(view.m_shownFrom, &source.m_history)),
              m_key(std::exchange(view.m_key, source.m_history.typingRun()))
        {
        }
        ~ShownFrom()
        {
            m_view.m_shownFrom = m_was;
            m_view.m_key = m_key;
        }
        ShownFrom(const ShownFrom &) = delete;
        ShownFrom &operator=(const ShownFrom &) = delete;

    private:
        CitationTextView &m_view;
        const WriterHistory *m_was;
        WriterHistory::Key m_key;
    };
    // Undo or Redo is changing the buffer now.
    bool takingHistoryStep() const { return m_takingStep; }
    // The step `source` is taking by Undo or Redo, where this view's
    // history holds the very step: `show` makes its edits here (what taking
    // it writes, last place first), and the step goes across, as it went
    // there, not recorded as new edits of the writer's. False (nothing
    // shown) where the history holds no such step or the edits would not
    // make the source's text.
    bool showStepTaken(const CitationTextView &source,
                       const std::function<void(const QList<WriterHistory::Replacement> &)> &show);
    // The writer's changes `source` recorded that this view has yet to show
    // (WriterHistory::firstToShow): `show` makes them here, one after the
    // other, each in the text the ones before left, and each is recorded
    // here as it was there, so both views hold the same steps however many
    // keys and steps come at once. False (nothing shown) where no run of
    // them makes the source's text of this view's. `prefix` and `suffix`:
    // how many units the two texts share at their start and end.
    bool showChangesMade(const CitationTextView &source, qsizetype prefix, qsizetype suffix,
                         const std::function<void(const QList<WriterHistory::Change> &)> &show);
    // This view shows what every view recorded so far (it caught up).
    void showedAllRecorded() { m_shownUpTo = WriterHistory::latestSerial(); }
    // The edits of one change of another hand's, told together, and another
    // hand's change of the marks of a range: the history moves the writer's
    // steps through them (each edit's `caret`: whether it went in at the
    // writer's caret held there; its `removedText`: what it took out, where
    // known).
    void noteOtherEdits(const QList<WriterHistory::OtherEdit> &edits);
    void noteOtherMarks(TextRange range);
    // Where keys typed over the selection go: another hand wrote right at
    // its start, which the selection did not take in, and keys typed there
    // go before that text as a caret's would, so the other writer's next
    // keys still follow their own. Set once the selection is placed after
    // such an edit; anything else that moves the caret forgets it.
    void setTypingPoint(std::optional<qint64> at) { m_typingPoint = at; }
    std::optional<qint64> typingPoint() const { return m_typingPoint; }
    // Right after the writer's last key (typed, or a Backspace), while the
    // caret is still there: a burst of keys in progress, whose caret stays
    // before another hand's text inserted right at it (BufferEdits::Caret).
    // A caret placed any other way (a click, a move, a document shown
    // again, Undo) holds none.
    std::optional<qint64> burstEnd() const { return m_burstEnd; }
    void setBurstEnd(std::optional<qint64> end) { m_burstEnd = end; }
    // Right after the text another hand last put in, while nothing else
    // changed the buffer: their keys that go in there go on from their
    // last ones, and a caret put there follows them.
    std::optional<qint64> otherRunEnd() const { return m_otherRunEnd; }
    void setOtherRunEnd(std::optional<qint64> end) { m_otherRunEnd = end; }
    // The buffer's tracked-change marks, kept in step with every edit.
    const QList<TrackedMarks::Mark> &bufferMarks() const { return m_marks; }
    // What the buffer holds at [at, at + length): text and marks.
    BufferContent contentAt(qint64 at, qint64 length) const;

public slots:
    // Copies the selection and deletes it the writer's way (the Edit menu's
    // Cut finds this by name; Ctrl+X and the context menu come here too).
    void cut();
    // The writer's Undo and Redo (the Edit menu finds them by name).
    void undo();
    void redo();

public:

    // ---- Search highlight ----------------------------------------------
    void applySearchHighlight(const std::optional<QString> &term, bool scrollToFirst);
    const QList<TextRange> &searchMatches() const;

    // The insertion point's width from the size and zoom settings.
    static double editorCaretWidth(EditorPreferences::Sizing sizing = EditorPreferences::Sizing::editor);

    // ---- Per-document editing state the features share ---------------
    struct State {
        // Whose size and zoom settings this editor follows.
        EditorPreferences::Sizing sizing = EditorPreferences::Sizing::editor;
        QStringList citationKeys;
        bool lastCharacterEditChangedLineStructure = false;
        double lastCharacterEditTime = 0; // seconds of uptime
        QHash<QString, QString> bibSummaries;
        QStringList wikiTitles;
        std::function<QStringList()> crossrefKeys = [] { return QStringList(); };
        std::function<QStringList()> tagNames = [] { return QStringList(); };
        std::function<void(const QString &)> onTagCommitted;
        bool isTypstDocument = false;
        bool isLuaDocument = false;
        bool isBibDocument = false;
        bool isMetadataDocument = false;
        std::optional<QString> searchHighlightTerm;
        QString appliedSpanStyles; // the signature of `spanStyles`
        QList<SpanStyle> spanStyles;
        QString spanStylesKey;     // where `spanStyles` came from
        bool typewriterEnabled = false;
        bool fitsContent = false;
        FocusMode focusMode = FocusMode::off;
        QSet<QString> posClasses;
        bool styleCheckEnabled = false;
        QSet<QString> styleCategories{QStringLiteral("fillers"), QStringLiteral("cliches"),
                                      QStringLiteral("redundancies")};
        QString styleCustomTerms;
        std::function<void()> onEscape;
        // Escape without a host callback: opens the completion list (true
        // when it opened).
        std::function<bool()> completeAtCaret;
        bool outlineMode = false;
        std::optional<QUuid> outlineDocID;
        bool isMouseTracking = false;
        bool deferredCaretRefresh = false;
        std::function<void()> caretRefresh;
        std::function<void(bool)> onFocusChange;
        std::function<void(const QString &)> onSetAsTitle;
        std::function<void()> onAppearanceChange;
        std::optional<QUuid> pasteImageDocID;
        std::function<void(const QString &)> onRevealBibEntry;
        QList<TextRange> protectedRanges;
        qint64 trackedTableBlockStart = TextRange::NotFound;
        qint64 trackedGridCaretLine = TextRange::NotFound;
        qint64 trackedGridBlockStart = TextRange::NotFound;
        TextRange lastScriptCaretParagraph;
        std::optional<bool> appliedHeadingLevelScaling;
        std::optional<QList<TextRange>> cachedCommentProtected;
        bool lastEditRemovedText = false;
        qint64 lastRemovalLocation = 0;
        bool suppressCompletionOnce = false;
    };
    State &state() { return m_state; }
    const State &state() const { return m_state; }

    // Told of every character edit, after the buffer changed and before the
    // text change pipeline runs: the edit as announced (or as reported) and
    // whether the announcement matched what happened.
    using EditListener = std::function<void(const CharacterEdit::Pending &edit, bool matched)>;
    void setEditListener(EditListener listener) { m_editListener = std::move(listener); }
    // Whether the editor is rewriting its own buffer (a load, tracked-change
    // machinery) or showing an edit made in another editor: such edits are
    // not the writer's removals here.
    void setRewriteQuery(std::function<bool()> query) { m_isRewriting = std::move(query); }

signals:
    // Shift-Tab at a line without leading blanks: the window may move the
    // keyboard focus to its binder (the key outdents when focus stays).
    void focusBinderRequested();
    // A character edit was recorded (after the buffer changed, before the
    // text change pipeline runs).
    void characterEdited(velto::TextRange editedRange, qint64 changeInLength);
    // What Undo and Redo would do changed (whether each can act, whether
    // Undo is out of reach).
    void historyChanged();
    // Undo or Redo is about to change the buffer.
    void historyStepAboutToBeTaken();
    // Undo or Redo changed the buffer and put the caret back.
    void historyStepTaken();
    // The buffer came to hold tracked-change marks, or none any more.
    void marksPresenceChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    QSize sizeHint() const override;
    void dropEvent(QDropEvent *event) override;
    bool showsSameDocument(const CitationTextView &other) const;

private:
    void documentContentsChange(int position, int charsRemoved, int charsAdded);
    void layoutPendingParagraphs();
    void storageDidEdit(TextRange editedRange, qint64 changeInLength, const QString &oldText, const QString &newText);
    void snapCaretOutOfHiddenText(int direction);
    bool keepCaretOutOfHeadingMarker(bool down, int from);
    void updateCaretMetrics();
    void recordWriterChange(qint64 position, const QString &oldText, const QList<TrackedMarks::Mark> &oldMarks,
                            const QString &newText, const QList<TrackedMarks::Mark> &newMarks);
    void takeHistoryStep(bool undo);
    // Keys about to replace the selection: where a typing point is kept,
    // the selection goes first and the keys go in at that point.
    void typeAtTypingPoint();
    // A key or an input method's text is handled: where the burst of the
    // writer's keys ends now (`burstKey`: it was a key of one).
    void endKey(bool burstKey);
    void tellHistoryChanged();

    EditorDocumentLayout *m_layout = nullptr;
    QString m_text;
    State m_state;
    std::optional<CharacterEdit::Pending> m_pending;
    bool m_loading = false;
    QList<EditVeto> m_vetoes;
    QList<EditorKeyHandler *> m_keyHandlers;
    QList<ContextMenuProvider> m_menuProviders;
    HiddenRunLookup m_hiddenRunAt;
    EditListener m_editListener;
    std::function<bool()> m_isRewriting;
    SearchHighlightOverlay *m_searchOverlay = nullptr;
    QTimer *m_idleLayout = nullptr;
    WriterEdit m_writerEdit;
    SelectionDeletion m_deleteSelection;
    DeletionKeeps m_deletionKeeps;
    MimeHandler m_mimeHandler;
    MimeAcceptor m_mimeAcceptor;
    DocumentIdentity m_documentIdentity;
    ProjectIdentity m_projectIdentity;
    bool m_dropping = false;
    WriterHistory m_history;
    // The marks as the buffer held them after the last edit: what an edit
    // removed is known after it, when the buffer no longer holds it.
    QList<TrackedMarks::Mark> m_marks;
    int m_otherHands = 0;
    bool m_takingStep = false;
    // Another view's Undo or Redo is shown (showStepTaken), or its changes
    // (showChangesMade).
    bool m_showingStep = false;
    // The serial of the latest change recorded anywhere this view has shown.
    qint64 m_shownUpTo = WriterHistory::latestSerial();
    // The history of the view the edits being shown come from (ShownFrom).
    const WriterHistory *m_shownFrom = nullptr;
    // The key being handled, for the history's grouping of keys.
    WriterHistory::Key m_key = WriterHistory::Key::none;
    // The selection as the writer had it before the edit being reported
    // (the view hears of a caret moved by an edit only after the edit).
    BufferEdits::Selection m_selectionBefore;
    std::optional<qint64> m_typingPoint;
    std::optional<qint64> m_burstEnd;
    std::optional<qint64> m_otherRunEnd;
    // The key being handled changed the buffer.
    bool m_keyEdited = false;
    // What was last told by historyChanged: undo, redo, out of reach.
    std::array<bool, 3> m_toldHistory{};
};

} // namespace velto
