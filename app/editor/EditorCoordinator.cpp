#include "app/editor/EditorCoordinator.h"

#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedPublication.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/ParagraphRefresher.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/StoredTextTake.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/rules/CaretParagraphKey.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/KeywordTagCommit.h"
#include "app/editor/rules/MarkdownHighlighter.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/storage/WorkerRelease.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVariantMap>

namespace velto {

Q_LOGGING_CATEGORY(editorLog, "app.velto.writer.editor")
Q_LOGGING_CATEGORY(editorPerformance, "com.norv.velto.Performance", QtWarningMsg)

namespace {

QString uuidText(const std::optional<QUuid> &id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

// Measures a heavy pass for profiling ("Editor Text Change" and the others).
class Signpost {
public:
    explicit Signpost(const char *name) : m_name(name) { m_timer.start(); }
    ~Signpost() { qCDebug(editorPerformance, "%s: %.3f ms", m_name, double(m_timer.nsecsElapsed()) / 1e6); }

private:
    const char *m_name;
    QElapsedTimer m_timer;
};

// The tracked insertions and deletions in [from, to) of the buffer.
QList<MarkdownHighlighter::TrackedRun> trackedRuns(QTextDocument *document, qint64 from, qint64 to)
{
    return TrackedDocument::marks(document, from, to);
}

// Those of the whole buffer: the view keeps them in step with every edit,
// so a pass after a pause does not read every fragment of a long text.
QList<MarkdownHighlighter::TrackedRun> wholeTrackedRuns(const CitationTextView &view)
{
    return view.bufferMarks();
}

} // namespace

EditorCoordinator::EditorCoordinator(MarkdownEditor &editor, CitationTextView &view, EditorFormatter &formatter,
                                     MarkupConcealer &concealer)
    : m_editor(editor), m_view(&view), m_formatter(formatter), m_concealer(concealer),
      m_publication(std::make_unique<TrackedPublication>(*view.editorLayout()))
{
    m_fullPassTimer.setSingleShot(true);
    m_fullPassTimer.setInterval(300);
    connect(&m_fullPassTimer, &QTimer::timeout, this, &EditorCoordinator::deferredFullPass);
    m_overlayTimer.setSingleShot(true);
    m_overlayTimer.setInterval(800);
    connect(&m_overlayTimer, &QTimer::timeout, this, [this] {
        if (m_view)
            m_editor.passes().run(EditorPassRegistry::Moment::overlayRefresh, m_editor);
    });
    connect(view.editorLayout(), &EditorDocumentLayout::edited, this, [this](int from, int removed, int added) {
        ++m_documentChanges;
        changedSinceShared.edited(from, removed, added);
    });
    m_caretTimer.setSingleShot(true);
    m_caretTimer.setInterval(120);
    connect(&m_caretTimer, &QTimer::timeout, this, &EditorCoordinator::postCaretReport);
}

EditorCoordinator::~EditorCoordinator() = default;

void EditorCoordinator::setStoredTextTake(std::unique_ptr<StoredTextTake> take)
{
    // The one before restores what it held before the new one looks.
    m_take.reset();
    m_take = std::move(take);
}

std::unique_ptr<StoredTextTake> EditorCoordinator::releaseStoredTextTake()
{
    return std::move(m_take);
}

void EditorCoordinator::holdPasses()
{
    m_fullPassTimer.stop();
    ++m_fullPassGeneration;
    m_workerPassPending = false;
    m_concealedAt.reset();
    ++m_concealGeneration;
    m_concealPending = false;
}

MarkdownHighlighter::Context EditorCoordinator::highlightContext() const
{
    using MarkdownHighlighter::DocumentKind;
    MarkdownHighlighter::Context context;
    const CitationTextView::State &state = m_view->state();
    if (state.isBibDocument)
        context.kind = DocumentKind::bibtex;
    else if (state.isLuaDocument)
        context.kind = DocumentKind::lua;
    else if (state.isTypstDocument)
        context.kind = DocumentKind::typst;
    else if (state.isMetadataDocument)
        context.kind = DocumentKind::metadata;
    context.editorView = true;
    context.selection = m_view->selectedRange();
    context.settings = highlightSettings();
    context.spanStyles = state.spanStyles;
    context.spanPasses = m_editor.passes().highlightPasses();
    const QString &text = m_view->editorText();
    if (text.size() >= MarkdownHighlighter::largeDocumentThreshold) {
        // A large text's code is found once and then moves with the edits.
        if (!m_largeTextCode)
            m_largeTextCode = knownCodeOf(text);
        context.knownCode = m_largeTextCode;
    }
    return context;
}

const MarkdownHighlighter::Settings &EditorCoordinator::highlightSettings() const
{
    const Preferences &store = EditorPreferences::defaultStore();
    const EditorPreferences::Sizing sizing = m_view->state().sizing;
    if (m_settingsStore != &store) {
        QObject::disconnect(m_settingsWatch);
        m_settingsStore = &store;
        m_settingsWatch = connect(&store, &Preferences::valueChanged, this, [this] { m_settings.reset(); });
        m_settings.reset();
    }
    if (!m_settings || m_settingsSizing != sizing) {
        m_settings = MarkdownHighlighter::Settings::fromPreferences(store, sizing);
        m_settingsSizing = sizing;
    }
    return *m_settings;
}

QList<TextRange> EditorCoordinator::knownCodeOf(const QString &text)
{
    QList<TextRange> code = MarkupScanner::codeRanges(text);
    if (const auto frontMatter = MarkdownHighlighter::frontMatterRange(text))
        code.prepend(*frontMatter);
    return code;
}

void EditorCoordinator::highlightAll()
{
    if (!m_view || m_view->hasMarkedText())
        return;
    Signpost signpost("Editor Highlight");
    const QString &text = m_view->editorText();
    m_largeTextCode.reset();
    MarkdownHighlighter::Context context = highlightContext();
    context.tracked = wholeTrackedRuns(*m_view);
    applyFullHighlight(MarkdownHighlighter::highlight(text, context));
}

void EditorCoordinator::applyFullHighlight(const MarkdownHighlighter::FullPass &pass)
{
    m_formatter.applyHighlight(pass.runs);
    takeProtectedRanges(pass);
}

void EditorCoordinator::takeProtectedRanges(const MarkdownHighlighter::FullPass &pass)
{
    QList<TextRange> protectedRanges = pass.protectedRanges;
    std::sort(protectedRanges.begin(), protectedRanges.end(),
              [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    if (protectedRanges != m_view->state().protectedRanges)
        ++m_protectedRangesFound;
    m_view->state().protectedRanges = protectedRanges;
}

void EditorCoordinator::fullPass()
{
    if (!m_view)
        return;
    if (m_view->editorText().size() < MarkdownHighlighter::largeDocumentThreshold || !mayHighlightOnWorker()) {
        fullPassHere();
        return;
    }
    // A large text: the paragraphs near the screen are highlighted now and
    // the whole text on a worker. Its concealment reads no highlighting (a
    // large text has no protected ranges), so it is done now, once.
    ++m_fullPassCount;
    m_largeTextCode.reset();
    if (!m_view->state().protectedRanges.isEmpty())
        ++m_protectedRangesFound;
    m_view->state().protectedRanges.clear();
    const QString &text = m_view->editorText();
    const TextRange screen = ParagraphRefresher::nearView(*m_view);
    if (!screen.isAbsent() && screen.end() <= text.size()) {
        const TextRange paragraphs = MarkupScanner::editedParagraph(text, screen.location, screen.length);
        MarkdownHighlighter::Context context = highlightContext();
        context.tracked = trackedRuns(m_view->document(), paragraphs.location, paragraphs.end());
        m_formatter.applyHighlight(MarkdownHighlighter::applyRules(text, paragraphs, context));
    }
    finishFullPass(false);
    m_concealedAt = m_documentChanges;
    // The whole text goes to the worker in a turn of its own: gathering
    // what the rules read (the marks of the whole buffer) is a turn's work.
    const quint64 generation = ++m_fullPassGeneration;
    m_workerPassPending = true;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_fullPassGeneration && m_workerPassPending)
            deferredFullPass();
    });
}

void EditorCoordinator::fullPassHere()
{
    ++m_fullPassCount;
    ++m_fullPassGeneration; // a pass still on a worker comes too late
    m_workerPassPending = false;
    m_concealedAt.reset();
    highlightAll();
    finishFullPass(true);
}

bool EditorCoordinator::mayHighlightOnWorker() const
{
    // During a composition, for BibTeX (one pass of its own rules) and when
    // a feature adds passes of its own (they may read the window's state),
    // the pass runs on the window's thread.
    return !m_view->hasMarkedText() && !m_view->state().isBibDocument && m_editor.passes().highlightPasses().isEmpty();
}

namespace {
// From this length the concealment of a pass after a pause reads its copy
// of the text on a worker: a chapter of 200,000 units held the window
// 30 ms at the end of every pause in typing.
constexpr qint64 concealOnWorkerUnits = 20000;
} // namespace

void EditorCoordinator::finishFullPass(bool here)
{
    if (here || m_view->editorText().size() < concealOnWorkerUnits || m_view->hasMarkedText())
        concealHere();
    else
        concealOnWorker();
    paintedCommentKey.clear();
    m_editor.passes().run(EditorPassRegistry::Moment::afterFullPass, m_editor);
}

void EditorCoordinator::highlightEditedParagraphs()
{
    if (!m_view || m_view->hasMarkedText())
        return;
    const QString &text = m_view->editorText();
    MarkdownHighlighter::Context context = highlightContext();
    if (context.kind == MarkdownHighlighter::DocumentKind::bibtex) {
        m_formatter.applyHighlight(MarkdownHighlighter::highlightBibTeX(text, context));
        if (!m_view->state().protectedRanges.isEmpty())
            ++m_protectedRangesFound;
        m_view->state().protectedRanges.clear();
        return;
    }
    if (text.isEmpty())
        return;
    const qint64 editStart = std::clamp<qint64>(m_lastEditedRange.location, 0, text.size());
    const qint64 editEnd = std::clamp<qint64>(m_lastEditedRange.end(), editStart, text.size());
    // An edit made in another editor: its paragraphs, wherever the caret
    // of this one is.
    const qint64 caret = followingEdit ? editStart : std::min<qint64>(m_view->selectedRange().location, text.size());
    const auto paragraph = MarkdownHighlighter::editedParagraph(text, caret, m_view->state().protectedRanges);
    if (!paragraph)
        return;
    // The paragraphs the last edit made (a multi-line paste) join the
    // caret's, so none of them waits for the full pass unstyled.
    TextRange range = *paragraph;
    const TextRange edited = MarkupScanner::editedParagraph(text, editStart, editEnd - editStart);
    const TextRange joined = TextRange::fromBounds(std::min(range.location, edited.location), std::max(range.end(), edited.end()));
    bool touchesProtected = false;
    for (const TextRange &p : std::as_const(m_view->state().protectedRanges))
        if (MarkupScanner::intersects(joined, p))
            touchesProtected = true;
    if (!touchesProtected)
        range = joined;
    context.tracked = trackedRuns(m_view->document(), range.location, range.end());
    m_formatter.applyHighlight(MarkdownHighlighter::applyRules(text, range, context));
}

void EditorCoordinator::highlightCaretParagraph()
{
    if (!m_view || m_view->hasMarkedText())
        return;
    const CitationTextView::State &state = m_view->state();
    if (state.isBibDocument || state.isTypstDocument || state.isLuaDocument)
        return;
    const QString &text = m_view->editorText();
    TextRange &last = m_view->state().lastScriptCaretParagraph;
    const QList<TextRange> ranges =
        MarkdownHighlighter::caretParagraphs(text, m_view->selectedRange().location, m_view->state().protectedRanges, last);
    // Mostly none: the caret moved within its paragraph by a key.
    if (ranges.isEmpty())
        return;
    const MarkdownHighlighter::Context context = highlightContext();
    for (const TextRange &range : ranges) {
        MarkdownHighlighter::Context local = context;
        local.tracked = trackedRuns(m_view->document(), range.location, range.end());
        m_formatter.applyHighlight(MarkdownHighlighter::applyRules(text, range, local));
    }
}

void EditorCoordinator::loadText(const QString &storedText)
{
    if (!m_view)
        return;
    trackEditInProgress = true;
    m_showsPart = storedText.size() > MarkdownEditor::editableLimit;
    const QString editorText =
        m_editor.m_bridge->load(m_showsPart ? MarkdownEditor::shownPart(storedText) : storedText);
    m_formatter.clearHighlight();
    m_formatter.marks() = ConcealMarks{};
    // Tracked changes load as plain text with marks, not as markup.
    const TrackedMarks::Materialized buffer = TrackedMarks::materialize(editorText);
    m_view->loadEditorText(buffer.text);
    TrackedDocument::loadMarks(m_view->document(), buffer.marks);
    // A text loaded has no history: Undo never reaches into the text before.
    m_view->clearHistory();
    // The publication starts from the text loaded, so that typing rewrites
    // only what it touches and markup nobody touched stays as it was
    // written; the bridge holds that very text, so the first key's ends
    // apply too.
    m_publication->load(editorText, buffer.changes, m_view->editorText());
    m_editor.m_bridge->adopt(m_publication->text(m_view->editorText()));
    m_concealer.forgetText();
    m_take.reset(); // a stored text on its way belongs to the text that went
    ++m_concealGeneration; // what a worker scans belongs to the text that went
    m_concealPending = false;
    trackEditInProgress = false;
    lastPublishedText = storedText;
    m_editor.showTooLong(m_showsPart ? std::optional<qsizetype>(storedText.size()) : std::nullopt);
}

void EditorCoordinator::showingPartOf(qsizetype storedUnits)
{
    m_showsPart = true;
    m_editor.showTooLong(storedUnits);
}

std::optional<QString> EditorCoordinator::publish()
{
    if (!m_view || m_showsPart)
        return std::nullopt;
    // The publication heard of every edit since it gave its last text: the
    // bridge reads only what lies between the ends it says stayed.
    const QString text = m_publication->text(m_view->editorText());
    const QString published = m_editor.m_bridge->publish(text, &m_publication->ends());
    // A change of formats alone (another feature's marks) leaves the text
    // as the binding already has it.
    if (lastPublishedText && *lastPublishedText == published)
        return published;
    lastPublishedText = published;
    parent.text.setText(published);
    emit m_editor.textPublished(published);
    return published;
}

void EditorCoordinator::characterEdited(const CharacterEdit::Pending &edit, bool matched)
{
    m_lastEditedRange = TextRange(edit.range.location, edit.replacementLength);
    const ConcealRanges::Edit change{edit.range.location, edit.range.length, edit.replacementLength};
    m_formatter.characterEdited(change);
    // Code and front matter move with the edit until the next full pass
    // finds them anew.
    if (m_view && !m_view->state().protectedRanges.isEmpty())
        m_view->state().protectedRanges = ConcealRanges::followEdit(m_view->state().protectedRanges, change);
    if (m_largeTextCode)
        m_largeTextCode = ConcealRanges::shiftMarks(*m_largeTextCode, change);
    if (matched && !trackEditInProgress && !isMaterializingTracked) {
        m_concealer.adjustForEdit(edit.range.location, edit.range.length, edit.replacementLength);
        // What a heading's marker hides begins at its line's start: an edit
        // there (spaces or a new line typed before the "#", the spaces
        // taken away again) is concealed again at once, not at the pause.
        if (m_concealer.showsInlineHeadingMarkers && m_view) {
            const QString &text = m_view->editorText();
            const qint64 at = edit.range.location;
            if (at == 0 || (at <= text.size() && (text.at(at - 1) == u'\n' || text.at(at - 1) == u'\u2028')))
                m_concealer.needsImmediateRangeRefresh = true;
        }
    }
}

bool EditorCoordinator::clearTarget() const
{
    if (!m_view)
        return false;
    const TextRange selection = m_view->selectedRange();
    if (selection.length > 0)
        return true;
    const QString &text = m_view->editorText();
    qint64 start = std::min<qint64>(selection.location, text.size());
    qint64 end = start;
    while (start > 0 && text.at(start - 1) != u'\n')
        --start;
    while (end < text.size() && text.at(end) != u'\n')
        ++end;
    for (qint64 i = start; i < end; ++i)
        if (!text.at(i).isSpace())
            return true;
    return false;
}

void EditorCoordinator::reportClearTarget()
{
    if (parent.onClearTargetChange)
        parent.onClearTargetChange(clearTarget());
}

void EditorCoordinator::textDidChange()
{
    if (!m_view || m_formatter.isApplying() || trackEditInProgress)
        return;
    Signpost signpost("Editor Text Change");
    CitationTextView &view = *m_view;
    if (view.state().fitsContent)
        view.updateGeometry();
    if (view.hasMarkedText())
        return;
    const bool lineStructure = view.state().lastCharacterEditChangedLineStructure;
    view.state().lastCharacterEditChangedLineStructure = false;

    if (view.state().searchHighlightTerm)
        view.applySearchHighlight(view.state().searchHighlightTerm, false);

    if (currentDocID != parent.docID) {
        qCCritical(editorLog, "DROPPED cross-document write: textView holds %s but binding targets %s",
                   qPrintable(uuidText(currentDocID)), qPrintable(uuidText(parent.docID)));
        return;
    }

    // A tag typed as "#name" with the keywords style leaves the text.
    if (view.state().onTagCommitted && EditorPreferences::inlineTagStyleSetting() == QLatin1String("keywords")
        && !view.state().isTypstDocument && !view.state().isBibDocument && !view.state().isMetadataDocument) {
        const TextRange selection = view.selectedRange();
        if (selection.length == 0) {
            if (const auto cut = KeywordTagCommit::cutAfterTyping(view.editorText(), selection.location,
                                                                  view.state().protectedRanges)) {
                if (view.replaceText(cut->range, QString())) {
                    view.state().onTagCommitted(cut->name);
                    return;
                }
            }
        }
    }

    if (m_editor.passes().runRepairs(m_editor))
        return;

    publish();
    reportClearTarget();
    highlightEditedParagraphs();

    const bool refresh = m_concealer.needsImmediateRangeRefresh;
    m_concealer.needsImmediateRangeRefresh = false;
    // While the whole text is scanned on a worker the concealer's lists are
    // those of the text before (a text taken from outside moves none): the
    // scan's answer, or the scan asked again after this edit, covers it.
    if (!m_concealPending && (refresh || (lineStructure && m_concealer.showsInlineHeadingMarkers))) {
        // What the edit touched, around it and the caret; the deferred pass
        // goes over the whole text.
        const TextRange caret = followingEdit ? m_lastEditedRange : view.selectedRange();
        m_concealer.updateAround(view, {m_lastEditedRange.location, m_lastEditedRange.end(), caret.location, caret.end()});
    } else {
        m_concealer.updateHardBreaks(view);
    }

    m_editor.passes().run(EditorPassRegistry::Moment::afterTextChange, m_editor);
    if (view.state().focusMode != FocusMode::off)
        m_editor.passes().run(EditorPassRegistry::Moment::overlayRepaint, m_editor);
    m_fullPassTimer.start();
    m_overlayTimer.start();
}

void EditorCoordinator::deferredFullPass()
{
    if (!m_view)
        return;
    if (!mayHighlightOnWorker()) {
        fullPassHere();
        return;
    }
    // The rules read the whole text on a worker, over a copy; the result is
    // taken only if the buffer (text and marks) has not changed since.
    const QString text = m_view->editorText();
    MarkdownHighlighter::Context context = highlightContext();
    const bool large = text.size() >= MarkdownHighlighter::largeDocumentThreshold;
    context.knownCode.reset();
    context.tracked = wholeTrackedRuns(*m_view);
    const quint64 generation = ++m_fullPassGeneration;
    m_workerPassPending = true;
    const quint64 changes = m_documentChanges;
    const TextRange selection = context.selection;
    const QPointer<EditorCoordinator> self(this);
    BackgroundWork::start([self, generation, changes, selection, text, context, large]() mutable {
        std::optional<QList<TextRange>> code;
        if (large) {
            code = knownCodeOf(text);
            context.knownCode = code;
        }
        MarkdownHighlighter::FullPass pass = MarkdownHighlighter::highlight(text, context);
        // Listed here, not on the window's thread: a walk of every run.
        QList<StyleRuns::Run> runs = pass.runs.runs();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, changes, selection, code = std::move(code), pass = std::move(pass),
             runs = std::move(runs)]() mutable {
                if (self)
                    self->takeFullPass(generation, changes, selection, std::move(code), std::move(pass), std::move(runs));
            },
            Qt::QueuedConnection);
    });
}

struct EditorCoordinator::FullPassParts {
    MarkdownHighlighter::FullPass pass;
    QList<StyleRuns::Run> runs;
    qint64 next = 0;
    bool concealed = false;
    TextRange selection;
    std::optional<QList<TextRange>> code;
};

namespace {
// A worker's highlighting is applied this much text at a time, and no
// more of it in one turn than the budget: a long chapter's whole pass
// would hold the window for most of a tenth of a second.
constexpr qint64 fullPassPartUnits = 50000;
constexpr qint64 fullPassTurnBudgetMs = 20;
} // namespace

void EditorCoordinator::takeFullPass(quint64 generation, quint64 changes, TextRange selection,
                                     std::optional<QList<TextRange>> code, MarkdownHighlighter::FullPass pass,
                                     QList<StyleRuns::Run> runs)
{
    if (!m_view || generation != m_fullPassGeneration)
        return; // a newer pass is on its way, or one ran here since
    // Concealed on this very buffer when the pass was asked: not again.
    const bool concealed = std::exchange(m_concealedAt, std::nullopt) == changes;
    const qint64 start = pass.runs.range().location;
    auto parts = std::make_shared<FullPassParts>(
        FullPassParts{std::move(pass), std::move(runs), start, concealed, selection, std::move(code)});
    applyFullPassPart(generation, changes, parts);
}

void EditorCoordinator::applyFullPassPart(quint64 generation, quint64 changes, const std::shared_ptr<FullPassParts> &parts)
{
    if (!m_view || generation != m_fullPassGeneration)
        return; // a newer pass is on its way, or one ran here since
    if (changes != m_documentChanges || m_view->hasMarkedText()) {
        // The buffer changed meanwhile (an edit schedules its own pass; a
        // change of marks alone may not): try again after a pause.
        m_workerPassPending = false;
        if (!m_fullPassTimer.isActive())
            m_fullPassTimer.start();
        return;
    }
    QElapsedTimer turn;
    turn.start();
    const TextRange whole = parts->pass.runs.range();
    QTextDocument *document = m_view->document();
    while (parts->next < whole.end()) {
        if (turn.elapsed() >= fullPassTurnBudgetMs) {
            QTimer::singleShot(0, this, [this, generation, changes, parts] { applyFullPassPart(generation, changes, parts); });
            return;
        }
        // Parts end where paragraphs start, so none is styled in two.
        qint64 end = std::min(whole.end(), parts->next + fullPassPartUnits);
        if (end < whole.end()) {
            const QTextBlock block = document->findBlock(int(end));
            if (block.isValid() && block.position() > parts->next)
                end = block.position();
        }
        m_formatter.applyHighlight(parts->pass.runs, parts->runs, TextRange::fromBounds(parts->next, end));
        parts->next = end;
    }
    m_workerPassPending = false;
    ++m_fullPassCount;
    if (parts->code)
        m_largeTextCode = parts->code;
    takeProtectedRanges(parts->pass);
    // Markup next to the caret shows: the paragraphs of the caret the pass
    // was asked with and of the caret now are styled again if it moved.
    const TextRange selection = parts->selection;
    const TextRange now = m_view->selectedRange();
    if (now != selection) {
        const QString &text = m_view->editorText();
        MarkdownHighlighter::Context context = highlightContext();
        for (const qint64 at : {selection.location, now.location}) {
            const auto paragraph = MarkdownHighlighter::editedParagraph(text, std::min<qint64>(at, text.size()),
                                                                        m_view->state().protectedRanges);
            if (!paragraph)
                continue;
            context.tracked = trackedRuns(m_view->document(), paragraph->location, paragraph->end());
            m_formatter.applyHighlight(MarkdownHighlighter::applyRules(text, *paragraph, context));
        }
    }
    if (!parts->concealed)
        finishFullPass(false);
    // The pass's runs of a long text go on a worker: freeing them held the
    // window at the end of every pause in typing.
    releaseOnWorker(std::move(*parts));
}

void EditorCoordinator::concealHere()
{
    ++m_concealGeneration; // a scan still on a worker comes too late
    m_concealPending = false;
    m_concealer.forgetConcealed();
    m_concealer.update(*m_view);
}

void EditorCoordinator::concealOnWorker()
{
    // Scanning a long chapter holds the window for a tenth of a second and
    // more: the scanners read a copy on a worker, and what they found is
    // taken only for the buffer as it was when asked. Until then the text
    // keeps what the edits left of the last concealment.
    const quint64 generation = ++m_concealGeneration;
    const quint64 changes = m_documentChanges;
    m_concealPending = true;
    const QPointer<EditorCoordinator> self(this);
    BackgroundWork::start([self, generation, changes, scanning = m_concealer.scanning(*m_view)] {
        MarkupConcealer::Plan plan = MarkupConcealer::plan(scanning);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, changes, selection = scanning.selection, plan = std::move(plan)] {
                if (self)
                    self->takeConcealPlan(generation, changes, selection, plan);
            },
            Qt::QueuedConnection);
    });
}

void EditorCoordinator::takeConcealPlan(quint64 generation, quint64 changes, TextRange selection,
                                        const MarkupConcealer::Plan &plan)
{
    if (!m_view || generation != m_concealGeneration)
        return; // a newer scan is on its way, or the text was concealed here since
    m_concealPending = false;
    if (m_view->hasMarkedText()) {
        // Never under a composition: the full pass after the pause.
        if (!m_fullPassTimer.isActive())
            m_fullPassTimer.start();
        return;
    }
    if (changes != m_documentChanges) {
        // Keys typed meanwhile: the text they left is scanned again at
        // once, so what they typed is concealed without waiting for the
        // pause.
        concealOnWorker();
        return;
    }
    m_concealer.forgetConcealed();
    m_concealer.update(*m_view, plan);
    // What shows next to the caret: the paragraphs of the caret the scan
    // was asked with and of the caret now, if it moved.
    const TextRange now = m_view->selectedRange();
    if (now != selection)
        m_concealer.updateAround(*m_view, {selection.location, selection.end(), now.location, now.end()});
}

void EditorCoordinator::runPendingWork()
{
    if (m_take)
        m_take->finishNow();
    if (m_fullPassTimer.isActive() || m_workerPassPending) {
        m_fullPassTimer.stop();
        fullPassHere(); // here and now, not on a worker
    }
    if (m_concealPending)
        concealHere();
    m_concealer.finishRefresh();
    if (m_overlayTimer.isActive()) {
        m_overlayTimer.stop();
        m_editor.passes().run(EditorPassRegistry::Moment::overlayRefresh, m_editor);
    }
    if (m_caretTimer.isActive()) {
        m_caretTimer.stop();
        postCaretReport();
    }
}

void EditorCoordinator::selectionDidChange()
{
    if (!m_view || m_view->hasMarkedText() || isMaterializingTracked || trackEditInProgress || m_formatter.isApplying())
        return;
    CitationTextView &view = *m_view;
    const QTextCursor cursor = view.textCursor();
    if (cursor.anchor() == m_lastSelectionAnchor && cursor.position() == m_lastSelectionPosition)
        return;
    m_lastSelectionAnchor = cursor.anchor();
    m_lastSelectionPosition = cursor.position();
    const TextRange selection = view.selectedRange();
    if (parent.onSelectionChange)
        parent.onSelectionChange(selection);

    // The preview follows the caret's paragraph once the caret rests: its
    // key is read then, not on every key.
    if (EditorPreferences::scrollSyncPreviewSetting() && currentDocID) {
        m_pendingCaretDoc = *currentDocID;
        m_caretTimer.start();
    }
    reportClearTarget();
    justInsertedNewline = false;
    const qint64 previous = previousCaretLocation;
    previousCaretLocation = std::min<qint64>(selection.location, view.editorText().size());

    if (view.state().isMouseTracking) {
        view.state().deferredCaretRefresh = true;
    } else {
        highlightCaretParagraph();
        // The caret's paragraphs before and after decide what shows.
        // A scan on a worker answers for the caret where it is then.
        if (CharacterEdit::uptimeSeconds() - view.state().lastCharacterEditTime >= 0.08 && !m_concealPending)
            m_concealer.updateAround(view, {previous, selection.location, selection.end()});
    }
    m_editor.passes().run(EditorPassRegistry::Moment::afterSelectionChange, m_editor);
    if (view.state().focusMode != FocusMode::off)
        m_editor.passes().run(EditorPassRegistry::Moment::overlayRepaint, m_editor);
}

void EditorCoordinator::postCaretReport()
{
    if (!m_view || currentDocID != m_pendingCaretDoc)
        return;
    const QString key = caretParagraphKey(m_view->editorText(), m_view->selectedRange().location);
    if (key.size() < 6 || key == lastSyncedParagraph)
        return;
    lastSyncedParagraph = key;
    QVariantMap payload;
    payload.insert(QStringLiteral("docID"), m_pendingCaretDoc.toString(QUuid::WithoutBraces).toUpper());
    payload.insert(QStringLiteral("text"), key);
    NotificationBus::instance().postFor(parent.project, NotificationBus::Name::EditorCaretMoved, payload);
}

} // namespace velto
