/*
 * Builds one editor around a text view and keeps it in step with the inputs its host hands over.
 * The constructor wires the view, formatter, concealer and coordinator together, loads the text
 * and then sends the same inputs through applyInputs, which later updates use too. applyInputs
 * compares each input with the state applied last, gathers the restyling needed into one pass, and
 * either merges the stored text or switches documents. A document left, by a switch or by
 * destruction, has its last text worked out at once and handed to its own binding from the event
 * loop.
 */
#include "app/editor/MarkdownEditor.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/assist/CompletionPopup.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/assist/TableOverlay.h"
#include "app/editor/lint/PartsOfSpeechOverlay.h"
#include "app/editor/lint/StyleCheckOverlay.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/layout/ConcealGeometry.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/format/EditorNotifications.h"
#include "app/editor/keys/StructureKeys.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/review/TrackedPublication.h"
#include "app/editor/display/LiveEditorMarks.h"
#include "app/editor/display/RemoteCaretOverlay.h"
#include "app/editor/gutter/EditorGutter.h"
#include "app/editor/math/InlinePictures.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/outline/OutlineMode.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/OpeningCaret.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/FindBar.h"
#include "app/editor/view/SmartSubstitutionHandler.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/model/core/Preferences.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace EP = EditorPreferences;

namespace {

int trackedMarkerCount(const QString &text)
{
    // Only opening markers are counted, so "{++a++} {--b--}" gives 2.
    return int(text.count(QStringLiteral("{++")) + text.count(QStringLiteral("{--")) + text.count(QStringLiteral("{~~")));
}

bool showsHeadingMarkers(const EditorInputs &inputs)
{
    // Markers are shown only when none of the four other kinds is set, which leaves Markdown text.
    return !inputs.isBib && !inputs.isMetadata && !inputs.isTypst && !inputs.isLua;
}

// Takes the span styles in force: the project's own list, else the
// application-wide one, read again only when its stored text changed.
// Answers whether their looks changed.
bool takeSpanStyles(CitationTextView::State &state, const EditorInputs &inputs)
{
    const std::optional<QList<SpanStyle>> &own = inputs.spanStylesOverride;
    // The prefix keeps the two sources apart: going from the application's list to a project's own
    // changes the key even if the styles are alike, and the signatures below then decide whether
    // anything looks different.
    const QString key = own ? QStringLiteral("project:") + SpanStyles::signature(*own)
                             : QStringLiteral("app:") + inputs.spanStylesRaw;
    if (key == state.spanStylesKey)
        return false;
    state.spanStylesKey = key;
    state.spanStyles = own ? *own : SpanStyles::loadStyles(Preferences::shared());
    const QString signature = SpanStyles::signature(state.spanStyles);
    // std::exchange stores the new signature and returns the old one, so a change is reported
    // once. A new key that leads to the same styles answers false and costs no full pass.
    return std::exchange(state.appliedSpanStyles, signature) != signature;
}

} // namespace

// The order matters: the view comes first, then the parts that hold references to it, then font,
// text, highlighting and concealment. The state applied on the way is recorded, so that the
// applyInputs call at the end finds little left to do.
MarkdownEditor::MarkdownEditor(const EditorInputs &inputs, QWidget *parent)
    : QWidget(parent), m_bridge(std::make_unique<BufferBridge>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tooLong = new QLabel(this);
    m_tooLong->setObjectName(QStringLiteral("tooLongNotice"));
    m_tooLong->setWordWrap(true);
    m_tooLong->setContentsMargins(12, 8, 12, 8);
    m_tooLong->setTextFormat(Qt::PlainText);
    m_tooLong->hide();
    layout->addWidget(m_tooLong);
    m_view = new CitationTextView(this);
    layout->addWidget(m_view, 1);

    m_formatter = std::make_unique<EditorFormatter>(m_view);
    m_concealer = std::make_unique<MarkupConcealer>(*m_formatter);
    m_coordinator = std::make_unique<EditorCoordinator>(*this, *m_view, *m_formatter, *m_concealer);
    // Set before anything else runs, because applyAppearance and the project lookup below read the
    // inputs through the coordinator.
    m_coordinator->parent = inputs;
    // The lookups read the coordinator when called, not now, so they follow the editor from one
    // document to the next.
    m_view->setDocumentIdentity([this] { return m_coordinator->currentDocID; });
    m_view->setProjectIdentity([this]() -> const QObject * { return m_coordinator->parent.project.data(); });
    m_assist = new EditorAssist(*m_view);
    m_assist->isRewriting = [this] { return m_coordinator->trackEditInProgress || m_coordinator->isMaterializingTracked; };
    m_assist->currentDocument = [this] { return m_coordinator->currentDocID; };
    // Passes run in the order they are added, so on each overlay refresh the style check is
    // recomputed before the parts of speech.
    m_passes.add({QStringLiteral("styleCheck"), EditorPassRegistry::Moment::overlayRefresh,
                  [](MarkdownEditor &editor) { editor.assist()->styleCheck().recompute(); }});
    m_passes.add({QStringLiteral("partsOfSpeech"), EditorPassRegistry::Moment::overlayRefresh,
                  [](MarkdownEditor &editor) { editor.assist()->partsOfSpeech().recompute(); }});
    // A full pass finds the fenced code anew, and no table is drawn inside it.
    for (const auto moment : {EditorPassRegistry::Moment::afterFullPass, EditorPassRegistry::Moment::documentSwitched})
        m_passes.add({QStringLiteral("tableOverlay"), moment,
                      [](MarkdownEditor &editor) { editor.assist()->tableOverlay().updateTableOverlays(); }});

    m_findBar = new FindBar(m_view, this);
    m_findBar->hide();
    layout->addWidget(m_findBar);
    // The window's menus hold Find, Find Next, Find Previous and Use
    // Selection for Find with their keys and call runFindCommand: the same
    // keys here would make every press ambiguous, and neither would act.
    // Only the keys no menu item holds stay with these actions.
    const auto findAction = [this](const QString &title, const QList<QKeySequence> &keys, FindCommand command) {
        auto *action = new QAction(title, this);
        action->setShortcuts(keys);
        // The keys work while the focus is in this editor or one of its children, such as the text
        // view or the find bar, so two editors in a window do not compete for them.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, command] { runFindCommand(command); });
        addAction(action);
        m_findActions.append(action);
    };
    findAction(tr("Find…"), {}, FindCommand::find);
    findAction(tr("Find and Replace…"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, FindCommand::findAndReplace);
    findAction(tr("Find Next"), {QKeySequence(Qt::Key_F3)}, FindCommand::findNext);
    findAction(tr("Find Previous"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)}, FindCommand::findPrevious);
    findAction(tr("Use Selection for Find"), {}, FindCommand::useSelection);

    CitationTextView::State &state = m_view->state();
    state.sizing = inputs.sizing;
    state.fitsContent = inputs.fitsContent;
    if (inputs.fitsContent)
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both the viewport's fill and the view's own background have to go; applyAppearance also
    // leaves the palette's base colour alone in this case.
    if (inputs.transparentBackground) {
        m_view->viewport()->setAutoFillBackground(false);
        m_view->setAttribute(Qt::WA_TranslucentBackground);
    }

    // Hidden paragraphs, picture lines and citation labels.
    m_concealGeometry = std::make_unique<ConcealGeometry>(m_formatter->marks());
    // The same object is registered twice, as geometry hook and as overlay, and the destructor has
    // to take back both.
    m_view->editorLayout()->setGeometryHook(m_concealGeometry.get());
    m_view->editorLayout()->addOverlay(m_concealGeometry.get());
    // The concealer's marks keep the caret out of hidden text.
    m_view->setHiddenRunLookup([this](qint64 position) { return m_formatter->marks().hiddenRunAt(position); });
    m_view->setEditListener([this](const CharacterEdit::Pending &edit, bool matched) {
        m_coordinator->characterEdited(edit, matched);
    });
    // An edit shown from another pane is mended there, if at all: mended
    // here too, it would change this buffer where no edit of that pane's
    // moves this pane's selection, nor that pane's history.
    m_view->setRewriteQuery([this] {
        return m_coordinator->trackEditInProgress || m_coordinator->isMaterializingTracked || m_coordinator->followingEdit;
    });
    // A selection can change while the caret's position stays, and a caret can move with nothing
    // selected, so both cursor signals are needed. One action may therefore call
    // selectionDidChange twice.
    connect(m_view, &QTextEdit::textChanged, m_coordinator.get(), &EditorCoordinator::textDidChange);
    connect(m_view, &QTextEdit::cursorPositionChanged, m_coordinator.get(), &EditorCoordinator::selectionDidChange);
    connect(m_view, &QTextEdit::selectionChanged, m_coordinator.get(), &EditorCoordinator::selectionDidChange);

    // These two must exist before applySpellingSettings below, which uses them unchecked.
    m_spelling = std::make_unique<SpellCheckController>(*this);
    m_substitutions = std::make_unique<SmartSubstitutionHandler>(*this);
    m_tracked = std::make_unique<TrackedEditing>(*this);
    m_assist->insertReviewMarkup = [this](const QString &markup, TextRange range) {
        return m_tracked->insertReviewMarkup(markup, range);
    };
    m_commands = std::make_unique<EditorCommands>(*this);
    m_structureKeys = std::make_unique<StructureKeys>(*this, *m_commands);
    new EditorNotifications(*this, *m_commands); // a child: goes with the editor
    applySpellingSettings(inputs.isMetadata);

    // The appearance goes first: applyFontAndMetrics configures the styles again with the
    // appearance it finds in them.
    applyAppearance();
    applyFontAndMetrics();
    m_view->state().outlineDocID = inputs.docID;
    m_coordinator->loadText(inputs.text.text());
    // The opening caret is worked out from the buffer, so the text must be loaded by now.
    m_view->setSelectedRange(TextRange(OpeningCaret::position(m_view->editorText()), 0));
    // The kind of document is recorded before the first highlighting. As it then equals the
    // inputs, applyInputs asks for no second pass on its account.
    state.isTypstDocument = inputs.isTypst;
    state.isLuaDocument = inputs.isLua;
    state.isBibDocument = inputs.isBib;
    state.isMetadataDocument = inputs.isMetadata;
    state.pasteImageDocID = inputs.allowsImagePaste ? inputs.docID : std::nullopt;

    // The answer is not needed, since everything is highlighted next. The call is made to load the
    // styles and record their key.
    takeSpanStyles(state, inputs);
    m_coordinator->highlightAll();
    // This comes from the stored setting; applyInputs compares it with the host's
    // scaleHeadingsByLevel and runs a full pass if the two differ.
    state.appliedHeadingLevelScaling = EP::showHeadingLevelsInGutterSetting();

    // Typeset formulas and image lines drawn in place of their source.
    m_inlinePictures = std::make_unique<InlinePictures>(*this, MathTypesetter::shared());
    m_outlineMode = std::make_unique<OutlineMode>(*this, Preferences::shared());
    m_remoteCarets = std::make_unique<RemoteCaretOverlay>();
    m_view->editorLayout()->addOverlay(m_remoteCarets.get());
    m_liveMarks = std::make_unique<LiveEditorMarks>(*this);
    m_gutter = std::make_unique<EditorGutter>(*this, EP::defaultStore());

    MarkupConcealer &concealer = *m_concealer;
    // The concealer is set up completely before its first update. The switches for tracked changes
    // and deletions are not among these; applyInputs compares them and conceals again when they
    // differ.
    concealer.reveal = inputs.reveal;
    concealer.isEnabled = inputs.hideMarkup;
    concealer.showsInlineHeadingMarkers = showsHeadingMarkers(inputs);
    concealer.rendersCitations = inputs.renderCitations;
    concealer.rendersMath = inputs.renderMath;
    concealer.rendersImages = inputs.renderImages;
    concealer.imageBase = inputs.imageBase;
    concealer.citationLabels = inputs.citationLabels;
    concealer.update(*m_view);

    // Recorded as applied, because the fonts and metrics were just read from the preferences;
    // otherwise applyInputs would restyle at once.
    m_coordinator->lastStyleFingerprint = inputs.styleFingerprint;

    // The callbacks below test this pointer, which becomes null when the view is deleted.
    QPointer<CitationTextView> view = m_view;
    // A copy, since the focus callback is kept long after the constructor's reference has ended.
    const EditorInputs constructionInputs = inputs;
    state.onEscape = inputs.onEscape;
    state.completeAtCaret = [this] { return m_assist && m_assist->completion().complete(); };
    m_view->setTabChangesFocus(inputs.tabMovesFocus);
    state.onSetAsTitle = inputs.onSetSelectionAsTitle;
    state.caretRefresh = [this, view] {
        if (!view)
            return;
        // The caret's paragraph is highlighted every time, but concealment waits until 0.08 s have
        // passed since the last character edit. An edit 0.03 s ago skips the update, as the text
        // change pipeline conceals by itself; a caret moved 0.2 s after typing gets it here.
        m_coordinator->highlightCaretParagraph();
        if (CharacterEdit::uptimeSeconds() - view->state().lastCharacterEditTime >= 0.08)
            m_concealer->update(*view);
    };
    state.onFocusChange = [this, view, constructionInputs](bool focused) {
        if (constructionInputs.onFocusChange)
            constructionInputs.onFocusChange(focused);
        if (focused && view)
            m_coordinator->reportClearTarget();
    };
    state.onAppearanceChange = [this, view] {
        // Only a switch between light and dark restyles (the editor's own
        // palette changes are reported here too).
        if (!view || Palette::appearanceOf(palette()) == m_formatter->styles().appearance())
            return;
        // applyAppearance only changes colours and style settings. The full pass after it rebuilds
        // the text's formats from them, and the registered passes come last so that they see the
        // new appearance.
        applyAppearance();
        view->state().appliedHeadingLevelScaling = EP::showHeadingLevelsInGutterSetting();
        m_coordinator->fullPass();
        m_passes.run(EditorPassRegistry::Moment::appearanceChanged, *this);
    };

    // With the identifier already set, applyInputs takes these inputs for the same document.
    // Without it, the call would count as a switch and load the text a second time.
    m_coordinator->currentDocID = inputs.docID;
    applyInputs(inputs);
}

MarkdownEditor::~MarkdownEditor()
{
    // The last text is taken first, while the view, bridge and coordinator are all still whole.
    dismantle();
    // The view goes before the editor's later children, and going it may
    // still lay itself out (losing the focus) and so move its scroll bar;
    // the notifications heard of that read this editor, which is no longer
    // one by then: they go first.
    qDeleteAll(findChildren<EditorNotifications *>(Qt::FindDirectChildrenOnly));
    m_assist->detach();
    // The view is a child widget and is deleted by QWidget's destructor, after this class's
    // members are gone. Overlays and the geometry hook owned by those members must therefore leave
    // the layout here, or it would keep pointers to destroyed objects.
    m_view->editorLayout()->removeOverlay(m_remoteCarets.get());
    m_gutter.reset();
    m_outlineMode.reset();
    m_inlinePictures.reset();
    delete m_findBar;
    m_view->editorLayout()->setGeometryHook(nullptr);
    m_view->editorLayout()->removeOverlay(m_concealGeometry.get());
    // The listener calls the coordinator, which goes before the view does. Removing it and the
    // signal connections keeps the view's last changes from reaching a destroyed coordinator.
    m_view->setEditListener({});
    disconnect(m_view, nullptr, m_coordinator.get(), nullptr);
}

// Gives a text within the limit whole, and otherwise a beginning of it that ends at a line break
// where one lies far enough along.
QString MarkdownEditor::shownPart(const QString &text)
{
    if (text.size() <= shownPartLimit)
        return text;
    // With a limit of 100, a last break at index 80 gives 81 units, the break included. A last
    // break at index 30 would lose too much and is passed over: the cut is then at 100, or at 99
    // if it would split a surrogate pair.
    qsizetype end = shownPartLimit;
    const qsizetype lineBreak = text.lastIndexOf(u'\n', end - 1);
    if (lineBreak > shownPartLimit / 2)
        end = lineBreak + 1;
    else if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

QString MarkdownEditor::tooLongNotice(qsizetype units)
{
    const QLocale locale;
    // All three numbers go in through one arg call, so nothing in an inserted number can be taken
    // for a placeholder. They are grouped as the default locale writes them.
    return tr("This document is too long to edit here: it has %1 characters, and documents of up to %2 characters "
              "can be edited. It is open read-only and shows its first %3 characters.")
        .arg(locale.toString(units), locale.toString(editableLimit), locale.toString(shownPartLimit));
}

// With a length, shows the notice and locks the view; without one, takes the notice back and
// returns to the read-only state the host asked for.
void MarkdownEditor::showTooLong(std::optional<qsizetype> units)
{
    // The other branch tests the label's text as well as its visibility, because isVisible is
    // false while the editor itself is hidden. When no notice was up, the view's read-only state
    // is not touched.
    if (units) {
        m_tooLong->setText(tooLongNotice(*units));
        m_tooLong->show();
        m_view->setReadOnly(true);
    } else if (m_tooLong->isVisible() || !m_tooLong->text().isEmpty()) {
        m_tooLong->hide();
        m_tooLong->clear();
        m_view->setReadOnly(m_coordinator->parent.readOnly);
    }
}

// Needs no editor, only the values passed in, so it can run after the editor is gone.
void MarkdownEditor::flushLeavingDocument(bool changed, const EditorInputs &left, const QString &text,
                                          const std::optional<QUuid> &id)
{
    // The text is stored before the switch is announced, so a host that reacts to the announcement
    // finds it in place.
    if (changed)
        left.text.setText(text);
    if (left.onDocumentSwitch && id)
        left.onDocumentSwitch(*id);
}

// Takes the last text of the document shown and arranges for it to be stored. A second call does
// nothing, so the destructor may call it whether or not it has run before.
void MarkdownEditor::dismantle()
{
    if (m_dismantled)
        return;
    m_dismantled = true;
    EditorCoordinator &c = *m_coordinator;
    // With no document identified there is nothing to hand over.
    if (!c.currentDocID)
        return;
    EditorTextMerge::leaveStoredText(*this);
    // A composition still open is ended first, so that the text read next is not taken in the
    // middle of it.
    m_view->commitMarkedText();
    const QString text = m_bridge->publish(c.publication().text(m_view->editorText()));
    bool changed = false;
    // Text equal to the last publication is not written again. A document shown only in part is
    // never written, as its beginning would replace the whole.
    if (!c.showsPart() && (!c.lastPublishedText || *c.lastPublishedText != text)) {
        c.lastPublishedText = text;
        changed = true;
    }
    const std::optional<QUuid> left = c.currentDocID;
    // The identifier is kept in a local and then cleared, so from here on the editor answers that
    // it shows no document.
    c.currentDocID.reset();
    const EditorInputs inputs = c.parent;
    // The application is the timer's context, not this editor, which may be destroyed before the
    // event loop runs. For the same reason everything the call needs is captured by value.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [changed, inputs, text, left] { flushLeavingDocument(changed, inputs, text, left); });
}

// Sets colours and style settings for light or dark without touching formats already on the text;
// callers highlight afterwards.
void MarkdownEditor::applyAppearance()
{
    const Palette::Appearance appearance = Palette::appearanceOf(palette());
    QPalette colors = m_view->palette();
    const QColor background = Palette::color(Palette::Role::background, appearance);
    if (!m_coordinator->parent.transparentBackground)
        colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, Palette::color(Palette::Role::text, appearance));
    colors.setColor(QPalette::Highlight, Palette::color(Palette::Role::selection, appearance));
    m_view->setPalette(colors);
    // The metrics are read, changed in part and written back, so the line height, spacing and
    // widths set by applyFontAndMetrics survive, as the colours do there.
    EditorDocumentLayout::Metrics metrics = m_view->editorLayout()->metrics();
    metrics.caretColor = Palette::color(Palette::Role::insertionPoint, appearance);
    metrics.selectionColor = Palette::color(Palette::Role::selection, appearance);
    m_view->editorLayout()->setMetrics(metrics);
    StyleFormats::Fonts fonts{EP::resolvedFamily(EP::defaultStore().stringValue(QString::fromLatin1(EP::Keys::editorFontFamily))),
                              EP::resolvedFamily(EP::defaultStore().stringValue(QString::fromLatin1(EP::Keys::editorMonoFontFamily)))};
    m_formatter->styles().configure(appearance, fonts);
}

// Reads the sizing from the view's state, so callers set it there first. Like applyAppearance, it
// leaves formats already on the paragraphs to the caller.
void MarkdownEditor::applyFontAndMetrics()
{
    const EP::Sizing sizing = m_view->state().sizing;
    const Preferences &prefs = EP::defaultStore();
    const QFont font = EP::editorBodyFont(prefs, sizing);
    m_view->document()->setDefaultFont(font);
    m_view->setFont(font);
    m_formatter->setBaseFont(font);
    QTextOption option = m_view->document()->defaultTextOption();
    // A tab stop is four spaces wide in the body font: a space of 4.5 gives stops 18 apart. It has
    // to be worked out again with each font.
    option.setTabStopDistance(QFontMetricsF(font).horizontalAdvance(u' ') * 4);
    m_view->document()->setDefaultTextOption(option);
    // The size is stored with the zoom applied, 16 at a zoom of 1.25 as 20, by the same formula
    // applyInputs compares with.
    m_appliedFontSize = EP::editorFontSize(prefs, sizing) * EP::editorZoomSetting(prefs, sizing);
    // QFontInfo names the family actually in use, which may be a substitute for the one asked for.
    // applyInputs resolves its font the same way, so a missing family does not look like a change
    // on every update.
    m_appliedFontFamily = QFontInfo(font).family();
    EditorDocumentLayout::Metrics metrics = m_view->editorLayout()->metrics();
    metrics.lineHeightMultiple = EP::editorLineHeightSetting();
    metrics.paragraphSpacing = EP::editorParagraphSpacingPoints(prefs, sizing);
    metrics.columnWidth = EP::editorColumnWidth(prefs, sizing);
    metrics.caretWidth = CitationTextView::editorCaretWidth(sizing);
    m_view->editorLayout()->setMetrics(metrics);
    StyleFormats::Fonts fonts{EP::resolvedFamily(EP::defaultStore().stringValue(QString::fromLatin1(EP::Keys::editorFontFamily))),
                              EP::resolvedFamily(EP::defaultStore().stringValue(QString::fromLatin1(EP::Keys::editorMonoFontFamily)))};
    m_formatter->styles().configure(m_formatter->styles().appearance(), fonts);
}

void MarkdownEditor::applySpellingSettings(bool isMetadata)
{
    m_spelling->setEnabled(EP::spellCheckWhileTypingSetting(), EP::autoCorrectSpellingSetting());
    const bool smart = EP::smartSubstitutionsSetting();
    // One setting governs all three arguments, but the last also stays off for metadata.
    m_substitutions->setEnabled(smart, smart, smart && !isMetadata);
}

// Runs on every host update. Settings are compared and recorded first, restyling is done at most
// once after that, and only then is the text merged or the other document loaded. On a switch the
// coordinator keeps the old inputs until the new text is about to load.
void MarkdownEditor::applyInputs(const EditorInputs &inputs)
{
    m_spelling->setLanguage(inputs.spellingLanguage);
    EditorCoordinator &c = *m_coordinator;
    CitationTextView &view = *m_view;
    CitationTextView::State &state = view.state();
    // Two absent identifiers are equal too, so an editor without one stays on the same document
    // while its inputs name none.
    const bool sameDocument = c.currentDocID == inputs.docID;

    // A switch: the last text of the document left goes to its own binding.
    QString leftText;
    if (!sameDocument) {
        // The passes run while the buffer, identifier and inputs are still those of the document
        // being left.
        if (c.currentDocID)
            m_passes.run(EditorPassRegistry::Moment::documentLeaving, *this);
        EditorTextMerge::leaveStoredText(*this);
        view.commitMarkedText();
        if (c.currentDocID) {
            const QString text = m_bridge->publish(c.publication().text(view.editorText()));
            leftText = text;
            bool changed = false;
            if (!c.showsPart() && (!c.lastPublishedText || *c.lastPublishedText != text)) {
                c.lastPublishedText = text;
                changed = true;
            }
            // The coordinator's inputs have not been replaced yet on this path, so this copy holds
            // the binding of the document left. The write waits for the event loop and cannot land
            // in the new document.
            const EditorInputs left = c.parent;
            const std::optional<QUuid> id = c.currentDocID;
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [changed, left, text, id] { flushLeavingDocument(changed, left, text, id); });
        }
    } else {
        c.parent = inputs;
    }

    // A document shown only in part stays read-only whatever the inputs say.
    const bool readOnly = inputs.readOnly || (sameDocument && c.showsPart());
    if (view.isReadOnly() != readOnly)
        view.setReadOnly(readOnly);
    state.citationKeys = inputs.citationKeys;
    state.bibSummaries = inputs.bibSummaries;
    state.onRevealBibEntry = inputs.onRevealBibEntry;
    state.wikiTitles = inputs.wikiTitles;
    state.crossrefKeys = inputs.crossrefKeys;
    state.tagNames = inputs.tagNames;
    state.onTagCommitted = inputs.onTagCommitted;
    state.onEscape = inputs.onEscape;
    state.completeAtCaret = [this] { return m_assist && m_assist->completion().complete(); };
    view.setTabChangesFocus(inputs.tabMovesFocus);
    state.onSetAsTitle = inputs.onSetSelectionAsTitle;
    state.typewriterEnabled = inputs.typewriter;

    // All five are recorded before the one refresh, so the overlays are recomputed once even if
    // several changed together.
    if (inputs.focusMode != state.focusMode || inputs.posClasses != state.posClasses
        || inputs.styleCheck != state.styleCheckEnabled || inputs.styleCategories != state.styleCategories
        || inputs.styleCustomTerms != state.styleCustomTerms) {
        state.focusMode = inputs.focusMode;
        state.posClasses = inputs.posClasses;
        state.styleCheckEnabled = inputs.styleCheck;
        state.styleCategories = inputs.styleCategories;
        state.styleCustomTerms = inputs.styleCustomTerms;
        m_passes.run(EditorPassRegistry::Moment::overlayRefresh, *this);
    }

    // What needs the whole text highlighted and concealed again is
    // gathered and done once.
    bool needsFullPass = false;
    // On a switch these answers have no further use, as the new text gets its own full pass below;
    // the call still has to record the styles.
    if (takeSpanStyles(state, inputs))
        needsFullPass = true;

    // Must precede applyFontAndMetrics, which takes the sizing from the state.
    state.sizing = inputs.sizing;
    const Preferences &prefs = EP::defaultStore();
    const double targetSize = EP::editorFontSize(prefs, inputs.sizing) * EP::editorZoomSetting(prefs, inputs.sizing);
    const QFont font = EP::editorBodyFont(prefs, inputs.sizing);
    // Sizes within 0.1 count as equal: from 16 to 16.05 nothing happens, from 16 to 17 the font is
    // applied again.
    if (std::abs(m_appliedFontSize - targetSize) > 0.1 || QFontInfo(font).family() != m_appliedFontFamily) {
        applyFontAndMetrics();
        m_formatter->refreshAll();
        needsFullPass = true;
    }

    MarkupConcealer &concealer = *m_concealer;
    bool concealAgain = false;
    if (inputs.reveal != concealer.reveal) {
        concealer.reveal = inputs.reveal;
        concealAgain = true;
    }
    // Compared as a group, since a change in one or in several calls for the same single
    // concealment.
    if (inputs.hideMarkup != concealer.isEnabled || inputs.renderCitations != concealer.rendersCitations
        || inputs.renderMath != concealer.rendersMath || inputs.renderImages != concealer.rendersImages
        || inputs.imageBase != concealer.imageBase || inputs.hidesTrackChanges != concealer.hidesTrackChanges
        || inputs.hidesDeletions != concealer.hidesDeletions || inputs.citationLabels != concealer.citationLabels) {
        concealer.isEnabled = inputs.hideMarkup;
        concealer.rendersCitations = inputs.renderCitations;
        concealer.rendersMath = inputs.renderMath;
        concealer.rendersImages = inputs.renderImages;
        concealer.imageBase = inputs.imageBase;
        concealer.hidesTrackChanges = inputs.hidesTrackChanges;
        concealer.hidesDeletions = inputs.hidesDeletions;
        concealer.citationLabels = inputs.citationLabels;
        concealAgain = true;
    }

    if (inputs.styleFingerprint != c.lastStyleFingerprint) {
        c.lastStyleFingerprint = inputs.styleFingerprint;
        // The fingerprint covers line height, paragraph spacing, line length and the monospaced
        // font, so the metrics have to be read again as well as the text restyled.
        applyFontAndMetrics();
        needsFullPass = true;
    }
    state.pasteImageDocID = inputs.allowsImagePaste ? inputs.docID : std::nullopt;
    if (inputs.isTypst != state.isTypstDocument || inputs.isLua != state.isLuaDocument) {
        state.isTypstDocument = inputs.isTypst;
        state.isLuaDocument = inputs.isLua;
        // Only a document that stays needs a pass for its new kind; one being switched to is
        // highlighted after loading.
        needsFullPass |= sameDocument;
    }
    if (inputs.isBib != state.isBibDocument) {
        state.isBibDocument = inputs.isBib;
        needsFullPass |= sameDocument;
    }
    state.isMetadataDocument = inputs.isMetadata;
    if (concealer.showsInlineHeadingMarkers != showsHeadingMarkers(inputs)) {
        concealer.showsInlineHeadingMarkers = showsHeadingMarkers(inputs);
        needsFullPass |= sameDocument;
    }
    // An unset value counts as different, so the first comparison always records one.
    if (!state.appliedHeadingLevelScaling || *state.appliedHeadingLevelScaling != inputs.scaleHeadingsByLevel) {
        state.appliedHeadingLevelScaling = inputs.scaleHeadingsByLevel;
        needsFullPass = true;
    }
    applySpellingSettings(inputs.isMetadata);

    // A full pass conceals too, so the lighter concealment runs only without it. Neither runs on a
    // switch, where the buffer still holds the text being left.
    if (sameDocument && needsFullPass) {
        c.fullPass();
    } else if (sameDocument && concealAgain) {
        concealer.forgetConcealed();
        concealer.update(view);
    }

    if (sameDocument) {
        // Text sync: a text changed outside the editor comes in as edits
        // of the places that differ (caret, selection and undo kept), never
        // our own echo and never over a composition.
        EditorTextMerge::takeStoredText(*this, inputs.text.text());
    } else {
        const QString text = inputs.text.text();
        if (c.currentDocID) {
            // The place is in the positions of the buffer left, whatever a
            // buffer made anew for its text would hold.
            const QString leftBuffer = view.editorText();
            // The range does not tell its direction, so it is noted whether the caret stood before
            // the anchor. The buffer's text is passed only if the document was shown whole.
            m_leftAt.insert(*c.currentDocID,
                            RememberedPlace(view.selectedRange(), view.textCursor().position() < view.textCursor().anchor(),
                                            view.verticalScrollBar()->value(), leftText, view.otherRunEnd(),
                                            view.burstEnd(), c.showsPart() ? nullptr : &leftBuffer));
        }
        // Stays set until the new text is loaded, highlighted and scrolled. Meanwhile the rewrite
        // queries given to the view and the assist answer true, so these changes are not taken for
        // the writer's typing.
        c.isMaterializingTracked = true;
        c.parent = inputs;
        state.outlineDocID = inputs.docID;
        state.fitsContent = inputs.fitsContent;
        c.loadText(text);
        // Where the writer left the document, else past its heading. What
        // changed in it meanwhile (another hand's comment, a command) has
        // moved that place as it moves a caret shown, change by change
        // (DocumentViews); a change made while nothing followed it moves it
        // now, by the edits between the text followed last and the text
        // found.
        const qint64 length = view.editorText().size();
        // A document without an identifier, or not left before, has no remembered place and opens
        // at the opening caret, scrolled to the top.
        const auto left = inputs.docID ? m_leftAt.find(*inputs.docID) : m_leftAt.end();
        const bool returning = left != m_leftAt.end();
        // Catching up comes before any part of the place is read, since it may move the selection.
        if (returning)
            left->catchUp(text, view.editorText());
        const TextRange remembered = returning ? left->selection() : TextRange();
        const std::optional<qint64> otherRunEnd = returning ? left->otherRunEnd() : std::nullopt;
        const bool madeBackwards = returning && left->backwards();
        const int leftScroll = returning ? left->scroll() : 0;
        // The remembered selection is kept only if it still fits. In a text of 45 units, one from
        // 40 to 50 becomes a caret at 40, and one starting at 60 becomes a caret at the end, 45.
        const TextRange caret = returning && remembered.end() <= length
                                    ? remembered
                                    : TextRange(returning ? std::min(remembered.location, length)
                                                          : qint64(OpeningCaret::position(view.editorText())),
                                                0);
        // The anchor goes to the end and the caret to the start, so extending the selection from
        // the keyboard goes on from the side the writer left it.
        if (madeBackwards && caret.length > 0) {
            QTextCursor backwards = view.textCursor();
            backwards.setPosition(int(caret.end()));
            backwards.setPosition(int(caret.location), QTextCursor::KeepAnchor);
            view.setTextCursor(backwards);
        } else {
            view.setSelectedRange(caret);
        }
        view.clearHistory();
        // A remembered end beyond the text found is dropped.
        if (otherRunEnd && *otherRunEnd <= length)
            view.setOtherRunEnd(otherRunEnd);
        // Changed only now, because the place remembered above was filed under the old identifier.
        // From here the identity lookups answer the new document.
        c.currentDocID = inputs.docID;
        // Highlighted at once, so the new document never shows unstyled.
        c.fullPass();
        // Comes after the full pass: a scroll bar clamps its value to its range, and that range
        // depends on the heights the formats give.
        view.verticalScrollBar()->setValue(leftScroll);
        c.isMaterializingTracked = false;
        // What was noted about tracked edits and tables refers to positions in the text left, so
        // it is reset. The marker count starts from the stored text of the new document.
        c.trackedBaseline.reset();
        c.previousCaretLocation = caret.location;
        state.trackedTableBlockStart = TextRange::NotFound;
        state.trackedGridCaretLine = TextRange::NotFound;
        state.trackedGridBlockStart = TextRange::NotFound;
        c.lastMarkerCount = trackedMarkerCount(text);
        m_passes.run(EditorPassRegistry::Moment::documentSwitched, *this);
        // The rest of the switch runs from the event loop. By then the host may have switched
        // again, which completeDocumentSwitch checks by the inputs' identifier.
        QPointer<MarkdownEditor> self = this;
        const std::optional<QString> term = inputs.searchHighlight;
        // An editor that fits its content does not scroll to the search hit.
        const bool scroll = !inputs.fitsContent;
        QTimer::singleShot(0, this, [self, inputs, term, scroll] {
            if (self)
                self->completeDocumentSwitch(inputs, term, scroll);
        });
    }

    c.paintedCommentKey.clear();
    // A blank term counts as none, and terms are compared trimmed, so " word " does not set off a
    // new highlight when "word" is in force.
    std::optional<QString> wanted = inputs.searchHighlight;
    if (wanted && wanted->trimmed().isEmpty())
        wanted.reset();
    if (state.searchHighlightTerm != (wanted ? std::optional<QString>(wanted->trimmed()) : std::nullopt))
        view.applySearchHighlight(inputs.searchHighlight, false);
    // Collaborators' carets: redrawn only when one moved or a switch changed.
    if (m_remoteCarets) {
        bool redraw = m_remoteCarets->setCarets(inputs.remoteCursors);
        // The setter stands to the left of the or, so it is called even when a redraw is already
        // due; the other way round, short-circuiting would skip it and lose the new value.
        redraw = m_remoteCarets->setShowsCarets(inputs.showRemoteCursors) || redraw;
        redraw = m_remoteCarets->setShowsSelections(inputs.showRemoteSelections) || redraw;
        if (redraw)
            view.viewport()->update();
    }
    m_passes.run(EditorPassRegistry::Moment::inputsApplied, *this);
}

// Moves the remembered place of a document not shown by the changes made to its text. The document
// on show is passed over, as its caret is in the view; one with no remembered place has nothing to
// move.
void MarkdownEditor::followLeftDocument(const QUuid &id, const QString &text, const RememberedPlace::KnownEdits *known,
                                        const QString *shown, RememberedPlace::By by)
{
    if (m_coordinator->currentDocID == id)
        return;
    if (const auto left = m_leftAt.find(id); left != m_leftAt.end())
        left->follow(text, known, shown, by);
}

// Runs an update with the inputs already held, which reads the binding's text afresh and merges
// what differs.
void MarkdownEditor::syncText()
{
    // A copy is passed, because applyInputs assigns to the coordinator's own inputs while it is
    // still reading its argument.
    const EditorInputs inputs = m_coordinator->parent;
    applyInputs(inputs);
}

void MarkdownEditor::completeDocumentSwitch(const EditorInputs &inputs, std::optional<QString> searchTerm, bool scroll)
{
    // Another switch may have come before this call; its own call then does the work for the
    // document now shown.
    if (m_coordinator->currentDocID != inputs.docID)
        return;
    m_passes.run(EditorPassRegistry::Moment::overlayRefresh, *this);
    m_view->applySearchHighlight(searchTerm, scroll);
}

QString MarkdownEditor::publishedText() const
{
    // What the next publication gives: the publication's own text, so
    // markup nobody edited reads as it was written.
    BufferBridge preview = *m_bridge;
    // publish runs on a copy of the bridge, so asking for the text does not alter what the real
    // bridge keeps about the last publication.
    return preview.publish(m_coordinator->publication().text(m_view->editorText()));
}

QString MarkdownEditor::exactText() const
{
    return m_bridge->exactText();
}

// The buffer and the stored text can differ, so positions are translated by the bridge and must
// not be used across the two as they are; editorPosition goes the other way.
qint64 MarkdownEditor::documentOffset(qint64 editorPosition) const
{
    return m_bridge->exactOffset(editorPosition);
}

qint64 MarkdownEditor::editorPosition(qint64 documentOffset) const
{
    return m_bridge->editorPosition(documentOffset);
}

void MarkdownEditor::addOverlay(EditorOverlay *overlay)
{
    m_view->editorLayout()->addOverlay(overlay);
}

void MarkdownEditor::removeOverlay(EditorOverlay *overlay)
{
    m_view->editorLayout()->removeOverlay(overlay);
}

void MarkdownEditor::addKeyHandler(EditorKeyHandler *handler)
{
    m_view->addKeyHandler(handler);
}

void MarkdownEditor::removeKeyHandler(EditorKeyHandler *handler)
{
    m_view->removeKeyHandler(handler);
}

void MarkdownEditor::showFindBar(bool replace)
{
    m_findBar->open(replace);
}

// The editor's own actions and the window's menus both come through here, so a command behaves the
// same from either.
void MarkdownEditor::runFindCommand(FindCommand command)
{
    switch (command) {
    case FindCommand::find:
        showFindBar(false);
        break;
    case FindCommand::findAndReplace:
        showFindBar(true);
        break;
    case FindCommand::findNext:
    case FindCommand::findPrevious:
        // Finding the next or previous match opens a hidden bar first and leaves an open one as it
        // is.
        if (!m_findBar->isVisible())
            showFindBar(false);
        if (command == FindCommand::findNext)
            m_findBar->findNext();
        else
            m_findBar->findPrevious();
        break;
    case FindCommand::useSelection: {
        const QString selected = m_view->shownSelection();
        // An empty selection or one across lines leaves the present search term alone.
        if (!selected.isEmpty() && !selected.contains(u'\n'))
            m_findBar->setTerm(selected);
        break;
    }
    }
}

} // namespace velto
