#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/editor/EditorInputs.h"
#include "app/editor/EditorPassRegistry.h"
#include "app/editor/bridge/RememberedPlace.h"

#include <QHash>
#include <QUuid>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;

namespace velto {

class BufferBridge;
class ConcealGeometry;
class CitationTextView;
class EditorAssist;
class EditorCoordinator;
class EditorFormatter;
class EditorGutter;
class EditorKeyHandler;
class EditorOverlay;
class FindBar;
class InlinePictures;
class OutlineMode;
class RemoteCaretOverlay;
class LiveEditorMarks;
class MarkupConcealer;
class SpellCheckController;
class SmartSubstitutionHandler;
class TrackedEditing;
class EditorCommands;
class StructureKeys;

// The Markdown editor: one text view bound to one document at a time. It
// loads the document's exact text, publishes its buffer to the document's
// binding after every change (byte for byte what the writer typed and
// nothing else), reloads only a text that differs from what it published
// last, and on a switch writes the last keystrokes of the document it
// leaves through that document's own binding before loading the next.
//
// Features build on it through its seams: key handlers, overlays, the pass
// registry, the concealer's providers and the layout's geometry hook.
class MarkdownEditor final : public QWidget {
    Q_OBJECT
public:
    explicit MarkdownEditor(const EditorInputs &inputs, QWidget *parent = nullptr);

    // Documents longer than this (in UTF-16 units) are not edited: every
    // keystroke would still copy and compare the whole text, and laying it
    // all out would take longer than a writer waits. Such a document opens
    // read-only, showing its first shownPartLimit units, with a sentence
    // above it that says so.
    static constexpr qsizetype editableLimit = 2'000'000;
    static constexpr qsizetype shownPartLimit = 500'000;
    // The first part of a text that is shown: at most shownPartLimit units,
    // ending at a line break when there is one, never inside a pair.
    static QString shownPart(const QString &text);
    // The sentence above a document shown in part, for a text of `units`.
    static QString tooLongNotice(qsizetype units);
    // Teardown: the text of the document shown goes into its binding.
    ~MarkdownEditor() override;

    // The update cycle: brings the editor in line with new inputs.
    void applyInputs(const EditorInputs &inputs);
    // Runs the update cycle again with the inputs it holds: a text changed
    // outside the editor (a remote edit, a restored version) comes in as
    // edits of the places that differ, the caret, the selection, the undo
    // history and the scroll position kept; the editor's own echo does not.
    // Hosts call it when the model reports a change of the document.
    void syncText();
    // Leaves the current document now (what teardown does): its last text
    // is queued for its binding, followed by its onDocumentSwitch.
    void dismantle();

    CitationTextView *textView() const { return m_view; }
    EditorCoordinator &coordinator() const { return *m_coordinator; }
    MarkupConcealer &concealer() const { return *m_concealer; }
    EditorFormatter &formatter() const { return *m_formatter; }
    EditorPassRegistry &passes() { return m_passes; }
    FindBar *findBar() const { return m_findBar; }
    SpellCheckController *spelling() const { return m_spelling.get(); }
    InlinePictures *inlinePictures() const { return m_inlinePictures.get(); }
    // Outline mode: its toggle is the View menu's "Outliner Mode".
    OutlineMode *outlineMode() const { return m_outlineMode.get(); }
    RemoteCaretOverlay *remoteCarets() const { return m_remoteCarets.get(); }
    LiveEditorMarks *liveMarks() const { return m_liveMarks.get(); }
    // Row numbers, heading cues and change bars at the left of the text.
    EditorGutter *gutter() const { return m_gutter.get(); }
    // Paste, tables, lint, comments, suggestions and rewrite requests.
    EditorAssist *assist() const { return m_assist; }
    // Tracked changes: typing recorded as suggestions, and their resolution.
    TrackedEditing &tracked() const { return *m_tracked; }
    // The format, line and review commands for menus and toolbars.
    EditorCommands &commands() const { return *m_commands; }

    // Seams for features.
    void addOverlay(EditorOverlay *overlay);
    void removeOverlay(EditorOverlay *overlay);
    void addKeyHandler(EditorKeyHandler *handler);
    void removeKeyHandler(EditorKeyHandler *handler);

    // A document this editor left and shows no more changed to `text`: the
    // place the writer left there moves with that change (RememberedPlace).
    // Nothing for a document it never left or shows now.
    void followLeftDocument(const QUuid &id, const QString &text, const RememberedPlace::KnownEdits *known = nullptr,
                            const QString *shown = nullptr, RememberedPlace::By by = RememberedPlace::By::other);

    // The document text as published (exact), and positions between it and
    // the editor's buffer (they differ after CR LF line endings).
    QString publishedText() const;
    QString exactText() const;
    qint64 documentOffset(qint64 editorPosition) const;
    qint64 editorPosition(qint64 documentOffset) const;
    BufferBridge &bridge() const { return *m_bridge; }

    // Shows the find bar (with the selection as the term when there is one).
    void showFindBar(bool replace = false);
    // The editor's own find: the window's Edit menu items (Find…, Find
    // Next, Find Previous, Use Selection for Find) run these, and hold
    // their keys.
    enum class FindCommand { find, findAndReplace, findNext, findPrevious, useSelection };
    void runFindCommand(FindCommand command);
    // The same commands as actions, in that order, carrying only the keys
    // the menus leave free (Find and Replace, F3, Shift+F3).
    QList<QAction *> findActions() const { return m_findActions; }

signals:
    // The buffer was published to the document's binding.
    void textPublished(const QString &text);

private:
    friend class EditorCoordinator;
    // Shows the sentence and makes the view read-only for a text of that
    // length shown in part; takes both away with nothing.
    void showTooLong(std::optional<qsizetype> units);
    void applyAppearance();
    void applyFontAndMetrics();
    void applySpellingSettings(bool isMetadata);
    void completeDocumentSwitch(const EditorInputs &inputs, std::optional<QString> searchTerm, bool scroll);
    static void flushLeavingDocument(bool changed, const EditorInputs &left, const QString &text,
                                     const std::optional<QUuid> &id);

    CitationTextView *m_view = nullptr;
    FindBar *m_findBar = nullptr;
    QLabel *m_tooLong = nullptr;
    std::unique_ptr<BufferBridge> m_bridge;
    std::unique_ptr<EditorFormatter> m_formatter;
    std::unique_ptr<MarkupConcealer> m_concealer;
    std::unique_ptr<EditorCoordinator> m_coordinator;
    std::unique_ptr<SpellCheckController> m_spelling;
    std::unique_ptr<SmartSubstitutionHandler> m_substitutions;
    std::unique_ptr<ConcealGeometry> m_concealGeometry;
    EditorPassRegistry m_passes;
    QList<QAction *> m_findActions;
    bool m_dismantled = false;
    EditorAssist *m_assist = nullptr;
    double m_appliedFontSize = 0;
    QString m_appliedFontFamily;
    std::unique_ptr<InlinePictures> m_inlinePictures;
    std::unique_ptr<OutlineMode> m_outlineMode;
    std::unique_ptr<RemoteCaretOverlay> m_remoteCarets;
    std::unique_ptr<LiveEditorMarks> m_liveMarks;
    // Where the writer left each document this editor showed.
    IdTable<RememberedPlace> m_leftAt;
    std::unique_ptr<EditorGutter> m_gutter;
    std::unique_ptr<TrackedEditing> m_tracked; // last: these unhook themselves from the members above
    std::unique_ptr<EditorCommands> m_commands;
    std::unique_ptr<StructureKeys> m_structureKeys;
};

} // namespace velto
