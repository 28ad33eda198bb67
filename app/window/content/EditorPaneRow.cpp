#include "app/window/content/EditorPaneRow.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/Suggestions.h"
#include "app/panels/download/DownloadOverlay.h"
#include "app/panels/split/ResizableSplitView.h"
#include "app/reading/research/ResearchFileViewer.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/preview/PreviewPane.h"
#include "app/preview/PreviewWindow.h"
#include "app/preview/web/PreviewWebEngine.h"
#include "app/review/EditorReviewParts.h"
#include "app/window/content/EditorBars.h"
#include "app/window/content/ScriveningsStack.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/state/EditorConfiguration.h"
#include "app/window/state/EditorRequests.h"
#include "app/window/state/ScriveningsList.h"
#include "app/window/state/WindowSettings.h"

#include <QDateTime>
#include <QTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velto {

EditorPaneRow::EditorPaneRow(ProjectModel &model, Preferences &prefs, EditingLocks *locks,
                             DocumentHeader::Rename rename, const Clock *clock, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefs(prefs), m_main(new QStackedWidget(this)), m_page(new QWidget(m_main)),
      m_header(new DocumentHeader(model, locks, std::move(rename), m_page)),
      m_editor(new MarkdownEditor(EditorInputs{}, m_page)),
      m_empty(new QLabel(tr("Select a document in the binder to write in it."), m_main)),
      m_stackPage(new QWidget(m_main)), m_stack(new ScriveningsStack(model, prefs, m_stackPage)),
      m_clock(clock ? *clock : model.clock()), m_placementDefault(FormatBarPlacements::stored(prefs))
{
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setEnabled(false);
    auto *page = new QVBoxLayout(m_page);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_header);
    page->addWidget(m_editor, 1);
    m_bars = new EditorBars(model, prefs, m_clock, m_placementDefault, *page, *m_editor, *m_page);
    m_review = new EditorReviewParts(model, *page, *m_header, *m_editor, *m_page);
    m_header->setTitleSize(DocumentHeaderRules::titleSize(EditorPreferences::editorFontSize(prefs)));
    // A stack has its bars too: the status bar counts all its documents.
    auto *stackColumn = new QVBoxLayout(m_stackPage);
    stackColumn->setContentsMargins(0, 0, 0, 0);
    stackColumn->setSpacing(0);
    stackColumn->addWidget(m_stack, 1);
    m_stackBars = new EditorBars(model, prefs, m_clock, m_placementDefault, *stackColumn, *m_stack, *m_stackPage);
    m_main->addWidget(m_page);
    m_main->addWidget(m_empty);
    m_main->addWidget(m_stackPage);
    m_main->setCurrentWidget(m_empty);
    connect(m_stack, &ScriveningsStack::openAloneRequested, this, &EditorPaneRow::openDocumentAlone);
    // Whatever document it shows, the main editor shows one text with the
    // window's other editors of it.
    DocumentViews::of(model).attach(*m_editor);
    m_download = new DownloadOverlay(m_editor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panes' minimums are the split's to keep: in a row narrower than
    // they are, every pane gives up the same share (the preview at the
    // right edge stays in view), instead of pushing over the panel beside
    // it or holding the window wide, so a narrow window stays possible
    // with a panel open.
    setMinimumWidth(int(PaneWidths::editorMin / 2));

    m_previewToggle = new SymbolButton(QStringLiteral("eye"), PanelStyle::Tone::secondary, m_header);
    m_header->addAccessory(m_previewToggle);
    connect(m_previewToggle, &QToolButton::clicked, this, [this] {
        togglePreview(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });

    NotificationBus &bus = NotificationBus::instance();
    connect(&bus, &NotificationBus::addComment, this, &EditorPaneRow::addCommentRequested);
    connect(&bus, &NotificationBus::splitDocument, this, &EditorPaneRow::splitRequested);
    // The passages of suggested edits kept beside the text are tinted where
    // they stand now: an accepted or rejected one no longer, the others
    // after the text it changed.
    connect(&ProjectReview::of(m_model).suggestions(), &ProjectSuggestions::suggestionsChanged, this,
            &EditorPaneRow::applySettings);
    updatePanes();
}

EditorPaneRow::~EditorPaneRow() = default;

bool EditorPaneRow::showsStack() const
{
    return m_main->currentWidget() == m_stackPage;
}

void EditorPaneRow::openDocumentAlone(const QUuid &id)
{
    m_isolated = id;
    if (m_model.editorSelection() == IdSet{id})
        showSelection();
    else
        m_model.setEditorSelection({id});
}

void EditorPaneRow::forgetIsolation()
{
    if (!m_isolated)
        return;
    m_isolated.reset();
    showSelection();
}

void EditorPaneRow::showPairedDocument(const std::optional<QUuid> &document)
{
    const bool changed = !m_paired || m_pairedDocument != document;
    m_paired = true;
    m_pairedDocument = document;
    m_empty->setText(tr("Choose a card to start writing\n\nSelect a document on the corkboard, or create a new card."));
    if (changed)
        showSelection();
}

void EditorPaneRow::followSelection()
{
    if (!m_paired)
        return;
    m_paired = false;
    m_pairedDocument.reset();
    m_empty->setText(tr("Select a document in the binder to write in it."));
    showSelection();
}

void EditorPaneRow::showSelection()
{
    // The preview follows whatever the editors end up showing.
    const auto followPreview = qScopeGuard([this] { updatePreviewDocument(); });
    const IdSet &selection = m_model.editorSelection();
    // Any other selection ends the isolation of a document.
    if (m_isolated && selection != IdSet{*m_isolated})
        m_isolated.reset();
    // Beside the paired board only the paired document is edited.
    const HeldItems together =
        m_paired ? HeldItems{}
                 : ScriveningsList::documents(
                       selection, [this](const QUuid &id) { return m_model.itemWithID(id); },
                       WindowSettings::scriveningsForDocuments(m_prefs), m_isolated);
    if (!together.isEmpty()) {
        if (m_shownDocument) {
            m_shownDocument.reset();
            m_header->showDocument(std::nullopt);
            m_editor->applyInputs(EditorInputs{});
            m_bars->showDocument(std::nullopt);
            m_review->showDocument(std::nullopt);
            m_download->setWaiting(false);
        }
        m_stack->showDocuments(together);
        m_stackBars->showDocuments(together);
        m_main->setCurrentWidget(m_stackPage);
        return;
    }
    if (!m_stack->documents().isEmpty()) {
        m_stack->clear();
        m_stackBars->showDocuments({});
    }

    const std::optional<QUuid> primary = m_paired ? m_pairedDocument : m_model.primarySelectionID();
    const std::optional<BinderItem> item = primary ? m_model.itemWithID(*primary) : std::nullopt;
    const bool writable = item && !item->isFolder && !item->isResource && item->fileName.has_value();
    const std::optional<QUuid> shown = writable ? std::optional<QUuid>(item->id) : std::nullopt;
    if (shown == m_shownDocument && m_shownOpening == m_model.projectOpenGeneration()) {
        m_main->setCurrentWidget(shown ? m_page : restingPage(item));
        return;
    }
    m_shownDocument = shown;
    m_shownOpening = m_model.projectOpenGeneration();
    m_header->showDocument(shown);
    if (!writable) {
        // The editor writes its document's last keystrokes and rests.
        m_editor->applyInputs(EditorInputs{});
        m_bars->showDocument(std::nullopt);
        m_review->showDocument(std::nullopt);
        m_main->setCurrentWidget(restingPage(item));
        m_download->setWaiting(false);
        updateQuoteTargets();
        return;
    }
    // The shown document opens now, on the selection change: a file the
    // cloud drive still has to deliver starts its download here and is
    // covered until it arrives.
    m_model.documents().openDocumentText(item->id, m_model.fileURL(*item));
    // Opened: a document that could not be read says so above the editor.
    m_header->refresh();
    m_editor->applyInputs(EditorConfiguration::build(m_prefs, m_model, *item));
    // After the editor opened the document: its words are counted at once.
    m_bars->showDocument(item);
    m_review->showDocument(item);
    m_main->setCurrentWidget(m_page);
    updateDownloadOverlay();
    updateQuoteTargets();
    focusEditorIfNothingHasFocus();
}

QWidget *EditorPaneRow::restingPage(const std::optional<BinderItem> &item)
{
    // A research entry shows its file where a document shows its text.
    if (!item || item->isFolder || !item->isResource)
        return m_empty;
    if (!m_research) {
        m_research = new ResearchFileViewer(m_model, item->id, m_main);
        m_main->addWidget(m_research);
    } else {
        m_research->showItem(item->id);
    }
    return m_research;
}

void EditorPaneRow::updateQuoteTargets()
{
    // Quotes from a reading pane go to the document the main editor shows.
    for (SecondaryEditorPane *pane : {m_splitPane, m_thirdPane}) {
        if (pane)
            pane->setQuoteTarget(m_shownDocument);
    }
}

void EditorPaneRow::updatePreviewDocument()
{
    if (!m_preview)
        return;
    std::optional<QUuid> document = m_shownDocument;
    if (!document && !m_paired) {
        if (const std::optional<QUuid> primary = m_model.primarySelectionID()) {
            const std::optional<BinderItem> item = m_model.itemWithID(*primary);
            if (item && !item->isFolder && !item->isResource)
                document = item->id;
        }
    }
    m_preview->setDocument(document);
}

void EditorPaneRow::togglePreview(bool ownWindow)
{
    const auto reveal = [this](const QString &word, const QString &context) {
        EditorConfiguration::revealPreviewSource(m_model, word, context);
    };
    if (WindowSettings::previewInWindow(m_prefs)) {
        PreviewWindow::toggle(m_model, m_prefs, reveal);
        return;
    }
    if (ownWindow) {
        PreviewWindow::toggle(m_model, m_prefs, reveal);
        if (PreviewWindow::isVisibleFor(m_model)) {
            m_model.setShowPreview(false);
            m_model.saveLayout();
        }
        return;
    }
    if (PreviewWindow::bringToFront(m_model))
        return;
    m_model.setShowPreview(!m_model.showPreview());
    m_model.saveLayout();
}

void EditorPaneRow::refreshPreviewToggle()
{
    const bool inWindow = WindowSettings::previewInWindow(m_prefs);
    const bool shown = !inWindow && m_model.showPreview();
    m_previewToggle->setSymbol(shown ? QStringLiteral("eye.fill") : QStringLiteral("eye"));
    m_previewToggle->setTone(shown ? PanelStyle::Tone::accent : PanelStyle::Tone::secondary);
    m_previewToggle->setToolTip(inWindow
                                    ? tr("Open the preview in its own window (Ctrl+Alt+P)")
                                    : tr("Toggle live preview (Ctrl+Alt+P) — Ctrl-click to open it in its own window"));
}

void EditorPaneRow::updateDownloadOverlay()
{
    m_download->setWaiting(m_shownDocument && m_model.documents().isAwaitingDownload(*m_shownDocument));
}

void EditorPaneRow::refreshHeader()
{
    m_header->refresh();
}

void EditorPaneRow::focusEditorIfNothingHasFocus()
{
    // A window that opens on a document is ready to type in.
    if (m_shownDocument && isVisible() && !window()->focusWidget())
        m_editor->textView()->setFocus(Qt::OtherFocusReason);
}

void EditorPaneRow::applySettings()
{
    m_header->setTitleSize(DocumentHeaderRules::titleSize(EditorPreferences::editorFontSize(m_prefs)));
    if (m_shownDocument) {
        if (const std::optional<BinderItem> item = m_model.itemWithID(*m_shownDocument))
            m_editor->applyInputs(EditorConfiguration::build(m_prefs, m_model, *item));
    }
    for (SecondaryEditorPane *pane : {m_splitPane, m_thirdPane}) {
        if (pane)
            pane->applySettings();
    }
    m_stack->applySettings();
    updatePanes();
}

void EditorPaneRow::syncTexts()
{
    if (m_shownDocument)
        m_editor->syncText();
    m_stack->syncTexts();
    updateDownloadOverlay();
    for (SecondaryEditorPane *pane : {m_splitPane, m_thirdPane}) {
        if (pane)
            pane->editor()->syncText();
    }
}

void EditorPaneRow::dismantle()
{
    m_editor->dismantle();
    m_stack->dismantle();
    for (SecondaryEditorPane *pane : {m_splitPane, m_thirdPane}) {
        if (pane)
            pane->editor()->dismantle();
    }
}

void EditorPaneRow::updatePanes()
{
    EditorPaneSet set;
    set.showPreview = m_model.showPreview();
    set.previewInWindow = WindowSettings::previewInWindow(m_prefs);
    set.splitDocID = m_model.splitDocID();
    set.thirdDocID = m_model.thirdDocID();
    set.previewAvailable = true;
    refreshPreviewToggle();

    const auto keepPane = [this](SecondaryEditorPane *&pane, const std::optional<QUuid> &id, const QString &help,
                                 void (EditorPaneRow::*close)()) {
        if (!id) {
            if (pane) {
                pane->editor()->dismantle();
                pane->deleteLater();
                pane->setParent(nullptr);
                pane = nullptr;
            }
            return;
        }
        if (!pane) {
            pane = new SecondaryEditorPane(m_model, m_prefs, m_clock, m_placementDefault, help, this);
            connect(pane, &SecondaryEditorPane::closeRequested, this, close);
        }
        pane->showDocument(*id);
        pane->setQuoteTarget(m_shownDocument);
    };
    keepPane(m_splitPane, set.splitDocID, tr("Close the split editor"), &EditorPaneRow::closeSplit);
    keepPane(m_thirdPane, set.hasThird() ? set.thirdDocID : std::nullopt, tr("Close the third pane"),
             &EditorPaneRow::closeThird);

    if (set.previewIsPane() && !m_preview && PreviewWebEngine::startAheadOfFirstView()) {
        // The web engine started in this turn; the preview pane comes a
        // moment later, once the window has answered what waited meanwhile.
        QTimer::singleShot(30, this, &EditorPaneRow::updatePanes);
        set.showPreview = false;
    }
    if (set.previewIsPane() && !m_preview) {
        m_preview = new PreviewPane(
            m_model, m_prefs, [this] { m_model.setShowPreview(false); },
            [this](const QString &word, const QString &context) {
                EditorConfiguration::revealPreviewSource(m_model, word, context);
            },
            this);
        updatePreviewDocument();
    } else if (!set.previewIsPane() && m_preview) {
        m_preview->deleteLater();
        m_preview->setParent(nullptr);
        m_preview = nullptr;
    }

    if (m_paneSetBuilt && set.splitIdentity() == m_paneSet.splitIdentity() && set.panes() == m_paneSet.panes())
        return;
    m_paneSet = set;
    m_paneSetBuilt = true;
    relayout();
}

void EditorPaneRow::closeSplit()
{
    m_model.setSplitDocID(std::nullopt);
    m_model.setThirdDocID(std::nullopt);
}

void EditorPaneRow::closeThird()
{
    m_model.setThirdDocID(std::nullopt);
}

void EditorPaneRow::relayout()
{
    QList<QWidget *> panes{m_main};
    for (const EditorPaneKind kind : m_paneSet.panes()) {
        if (kind == EditorPaneKind::split)
            panes.append(m_splitPane);
        else if (kind == EditorPaneKind::third)
            panes.append(m_thirdPane);
        else if (kind == EditorPaneKind::preview)
            panes.append(m_preview);
    }
    // Moving a pane hides it for a moment, and a hidden widget hands the
    // keyboard on to the next one in the window (the binder, which would
    // take the next letters as a search): the pane typed in keeps it.
    QPointer<QWidget> typing = window()->focusWidget();
    if (typing && !isAncestorOf(typing))
        typing = nullptr;
    // The panes move into the new split; only the split itself is new.
    if (m_split) {
        for (QWidget *pane : panes)
            pane->setParent(this);
        delete m_split;
        m_split = nullptr;
    }
    const QString key = m_paneSet.weightsKey();
    const qsizetype count = panes.size();
    const QList<double> weights = m_paneSet.initialWeights(m_model.storedPaneWeights(key, int(count)));
    QList<double> minimums = m_paneSet.minimumWidths().mid(0, count);
    m_split = new ResizableSplitView(panes, weights, minimums, int(PaneWidths::handle), this);
    connect(m_split, &ResizableSplitView::weightsChanged, this,
            [this, key](const QList<double> &changed) { storeWeights(key, changed); });
    layout()->addWidget(m_split);
    // Shown now, not on the layout's next turn: the keyboard can go back
    // only to a widget on screen.
    m_split->show();
    for (QWidget *pane : panes)
        pane->show();
    if (typing && typing->isVisible() && window()->focusWidget() != typing)
        typing->setFocus(Qt::OtherFocusReason);
}

void EditorPaneRow::storeWeights(const QString &key, const QList<double> &weights)
{
    m_model.storePaneWeights(key, weights);
}

void EditorPaneRow::addCommentRequested(const QVariant &object)
{
    if (!m_shownDocument || m_model.primarySelectionID() != m_shownDocument
        || !NotificationBus::instance().isFor(&m_model, window() && window()->isActiveWindow()))
        return;
    const QString text = m_model.documentText(*m_shownDocument);
    const std::optional<EditorRequests::CommentRequest> request = EditorRequests::commentRequest(object, text);
    if (!request)
        return;
    const QString author = m_model.services().collaboratorName ? m_model.services().collaboratorName() : QString();
    const std::optional<QString> updated = WorkspaceServices::insertComment(
        text, request->range, author, m_model.clock().now(), request->body);
    if (updated)
        m_model.setDocumentText(*updated, *m_shownDocument);
}

void EditorPaneRow::splitRequested(const QVariant &object, const QVariantMap &userInfo)
{
    // The split is this window's: a copy of the project shows the same ids.
    if (!NotificationBus::instance().isFor(&m_model, window() && window()->isActiveWindow()))
        return;
    QList<QUuid> shown;
    if (m_shownDocument)
        shown.append(*m_shownDocument);
    for (SecondaryEditorPane *pane : {m_splitPane, m_thirdPane}) {
        if (pane && !pane->document().isNull())
            shown.append(pane->document());
    }
    for (const QUuid &document : shown) {
        if (const auto request = EditorRequests::splitRequest(object, userInfo, document)) {
            DocumentCommands::splitDocument(m_model, document, request->suffix, request->title);
            return;
        }
    }
}

} // namespace velto
