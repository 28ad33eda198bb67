#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/window/content/DocumentHeader.h"
#include "app/window/state/EditorPaneSet.h"
#include "app/window/state/FormatBarPlacement.h"

#include <QUuid>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedWidget;

namespace velto {

class Clock;
class EditorBars;
class EditorReviewParts;
class DownloadOverlay;

class MarkdownEditor;
class Preferences;
class PreviewPane;
class ProjectModel;
class ResearchFileViewer;
class ResizableSplitView;
class ScriveningsStack;
class SecondaryEditorPane;
class SymbolButton;

// The editor row of the detail area: the editor of the selected document,
// then the split editor and the third pane when they are open. The editors
// are created once and kept: a new selection is handed to the same editor,
// and a keystroke re-creates nothing. Only a change of which panes are
// present lays them out in a new split, seeded with the sizes remembered
// for that combination.
class EditorPaneRow final : public QWidget {
    Q_OBJECT
public:
    // `locks` and `rename` serve the document header (see DocumentHeader).
    // `clock` times the bars' fades (the model's when null).
    EditorPaneRow(ProjectModel &model, Preferences &prefs, EditingLocks *locks = nullptr,
                  DocumentHeader::Rename rename = {}, const Clock *clock = nullptr, QWidget *parent = nullptr);
    ~EditorPaneRow() override;

    MarkdownEditor *editor() const { return m_editor; }
    DocumentHeader *header() const { return m_header; }
    // The format bar and the status bar of the main editor.
    EditorBars &bars() const { return *m_bars; }
    // The bars of the stack of documents edited together.
    EditorBars &stackBars() const { return *m_stackBars; }
    // The review bar above the editor and the review of suggested edits.
    EditorReviewParts &review() const { return *m_review; }
    // The document the main editor shows (none while the selection holds no
    // text document).
    std::optional<QUuid> shownDocument() const { return m_shownDocument; }
    const EditorPaneSet &paneSet() const { return m_paneSet; }
    ResizableSplitView *split() const { return m_split; }
    // The documents edited together, shown instead of the main editor when
    // the selection is a folder (or a document with its children).
    ScriveningsStack *stack() const { return m_stack; }
    bool showsStack() const;
    // The document shown without its children although the setting would
    // edit them together; cleared by any other selection.
    std::optional<QUuid> isolatedDocument() const { return m_isolated; }
    void openDocumentAlone(const QUuid &id);
    // The project moved or got a new name: no document stays isolated.
    void forgetIsolation();
    SecondaryEditorPane *splitPane() const { return m_splitPane; }
    // The research file viewer, once a research entry was shown.
    ResearchFileViewer *researchViewer() const { return m_research; }
    SecondaryEditorPane *thirdPane() const { return m_thirdPane; }
    // The live preview beside the editors, while it is shown as a pane.
    PreviewPane *previewPane() const { return m_preview; }
    // The header's eye: the preview pane, or the preview window.
    SymbolButton *previewToggle() const { return m_previewToggle; }
    // Its action; `ownWindow` (a Ctrl-click) opens the preview in a window
    // of its own instead of the pane.
    void togglePreview(bool ownWindow);

    // The binder changed (titles, section types): the header follows.
    void refreshHeader();
    // Follows the model's primary selection (a selection change, never a
    // layout pass or a paint).
    void showSelection();
    // Beside the paired corkboard the editor shows the paired document
    // (none: a hint to choose a card) whatever the selection, until
    // followSelection() puts it back on the selection.
    void showPairedDocument(const std::optional<QUuid> &document);
    void followSelection();
    bool showsPairedDocument() const { return m_paired; }
    // Follows the split and third documents.
    void updatePanes();
    // The preferences changed: every editor takes its inputs again.
    void applySettings();
    // A text changed outside the editors.
    void syncTexts();
    // Writes every editor's last keystrokes through its binding.
    void dismantle();
    void focusEditorIfNothingHasFocus();

    // The close buttons of the split editor and the third pane; closing the
    // split also closes the third pane.
    void closeSplit();
    void closeThird();

private:
    // Covers the editor while its document waits for a cloud download.
    void updateDownloadOverlay();
    // What the main page shows without a document: the research viewer for
    // a research entry, else the hint to choose a document.
    QWidget *restingPage(const std::optional<BinderItem> &item);
    void updateQuoteTargets();
    void relayout();
    // The document the preview pane shows: the main editor's, else (a
    // stack) the selected document.
    void updatePreviewDocument();
    void refreshPreviewToggle();
    void storeWeights(const QString &key, const QList<double> &weights);
    void addCommentRequested(const QVariant &object);
    void splitRequested(const QVariant &object, const QVariantMap &userInfo);

    ProjectModel &m_model;
    Preferences &m_prefs;
    QStackedWidget *m_main;
    QWidget *m_page;
    DocumentHeader *m_header;
    MarkdownEditor *m_editor;
    QLabel *m_empty;
    ResearchFileViewer *m_research = nullptr;
    QWidget *m_stackPage;
    ScriveningsStack *m_stack;
    std::optional<QUuid> m_isolated;
    const Clock &m_clock;
    // Worked out once for the window, like the setting's own default.
    FormatBarPlacement m_placementDefault;
    EditorBars *m_bars = nullptr;
    EditorBars *m_stackBars = nullptr;
    EditorReviewParts *m_review = nullptr;
    DownloadOverlay *m_download = nullptr;
    SecondaryEditorPane *m_splitPane = nullptr;
    SecondaryEditorPane *m_thirdPane = nullptr;
    PreviewPane *m_preview = nullptr;
    SymbolButton *m_previewToggle = nullptr;
    ResizableSplitView *m_split = nullptr;
    EditorPaneSet m_paneSet;
    bool m_paneSetBuilt = false;
    std::optional<QUuid> m_shownDocument;
    // The project opening the shown document belongs to: a window that
    // opens another folder (a project moved to the cloud, or back) shows an
    // item of the same identifier from the new folder's file.
    quint64 m_shownOpening = 0;
    bool m_paired = false;
    std::optional<QUuid> m_pairedDocument;
};

} // namespace velto
