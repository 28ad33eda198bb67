/*
 * Ties the writing aids to one text view: completion, citation hover, paste, overlays, table
 * editing, lint fixes, comments, suggestions and rewrites. The constructor wires them to the
 * view's signals, handlers and layout, and detach() undoes this while view and layout still exist.
 * Most commands read the text at the caret or selection, compute new text and write it through
 * replaceRange(), which touches just the differing stretch. Commands that wait for an answer, from
 * a sheet or from the assistant, check afterwards that their text is still there before writing.
 * Questions and alerts go through replaceable function members.
 */
#include "app/editor/assist/EditorAssist.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/html/MarkdownHTML.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/editor/assist/CitationHover.h"
#include "app/editor/assist/CompletionPopup.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/assist/ReviewRequests.h"
#include "app/editor/assist/TableEditorSheet.h"
#include "app/editor/assist/TableOverlay.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/lint/FocusDimOverlay.h"
#include "app/editor/lint/LintFixes.h"
#include "app/editor/lint/PartsOfSpeechOverlay.h"
#include "app/editor/lint/StyleCheckOverlay.h"
#include "app/editor/paste/EditorPaste.h"
#include "app/editor/paste/PandocPaste.h"
#include "app/panels/alerts/AlertKeyGuard.h"
#include "app/editor/review/PassageRewrite.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/tables/MarkdownTables.h"
#include "app/editor/tables/SourceLines.h"
#include "app/editor/tables/TableModel.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/assist/AISentenceDiff.h"
#include "app/model/assist/RewriteSession.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace velto {

namespace {

// Re-aligning on leave is on unless either of its keys was switched off.
bool tableAutoFormatSetting()
{
    const Preferences &prefs = EditorPreferences::defaultStore();
    return prefs.boolValue(QStringLiteral("tableAutoFormat"), true)
           && prefs.boolValue(QStringLiteral("reAlignTablesOnLeave"), true);
}

// The smallest single replacement that turns `before` into `after`.
std::pair<TextRange, QString> minimalReplacement(const QString &before, const QString &after)
{
    // The common start is measured first, then the common end. For "| a |" becoming "| ab |" the
    // start is 3 units and the end 2, which leaves an insertion of "b" at 3.
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head])
        ++head;
    // The end may not reach into the start already matched. For "aa" becoming "aaa" the start
    // takes 2 units and the end gets none, so one "a" is inserted at 2; without the limit the
    // range would have a negative length.
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {TextRange::fromBounds(head, before.size() - tail), after.mid(head, after.size() - head - tail)};
}

} // namespace

// Made as a child of the view, as the completion list is. Three overlays are owned through unique
// pointers, while the table overlay becomes a child object; the layout is handed plain pointers,
// so they must be taken off it before they go while it lives on.
EditorAssist::EditorAssist(CitationTextView &view) : QObject(&view), m_view(view), m_paste(new EditorPaste(view)), m_completion(new CompletionPopup(view)),
      m_hover(new CitationHover(view)), m_styleCheck(std::make_unique<StyleCheckOverlay>(view)),
      m_partsOfSpeech(std::make_unique<PartsOfSpeechOverlay>(view, PartsOfSpeechOverlay::taggerLaunch())),
      m_focusDim(std::make_unique<FocusDimOverlay>(view)), m_tableOverlay(new TableOverlay(view))
{
    m_tableOverlay->setParent(this);
    // Painted in this order: tints under the text, class colours over it,
    // rendered tables over their source, and the focus dimming over all.
    view.editorLayout()->addOverlay(m_styleCheck.get());
    view.editorLayout()->addOverlay(m_partsOfSpeech.get());
    view.editorLayout()->addOverlay(m_tableOverlay);
    view.editorLayout()->addOverlay(m_focusDim.get());
    // The editor adds its own marks (spelling, pictures, carets) after this
    // object is made; a rendered table covers them all, so it moves to the
    // top once the editor is built, with only the focus dimming above it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This runs on a later turn of the event loop. If detach() has come first, the
            // overlays are off the layout and must not be put back.
            if (EditorDocumentLayout *layout = m_detached ? nullptr : m_view.editorLayout()) {
                for (EditorOverlay *overlay : {static_cast<EditorOverlay *>(m_tableOverlay), static_cast<EditorOverlay *>(m_focusDim.get())}) {
                    layout->removeOverlay(overlay);
                    layout->addOverlay(overlay);
                }
            }
        },
        Qt::QueuedConnection);
    QWidget *window = &view;
    // The sheet is looked up on each call, so one set later still takes effect, as does a view
    // moved to another window. A comment of nothing but white space counts as cancelled.
    askCommentBody = [window](const QString &quote) -> std::optional<QString> {
        if (const auto &sheet = commentSheet())
            return sheet(quote, window->window());
        bool ok = false;
        const QString body = QInputDialog::getMultiLineText(window, tr("Add Comment"), quote, QString(), &ok);
        return ok && !body.trimmed().isEmpty() ? std::optional<QString>(body) : std::nullopt;
    };
    askReplacement = [window](const QString &quote) -> std::optional<QString> {
        if (const auto &sheet = replacementSheet())
            return sheet(quote, window->window());
        bool ok = false;
        const QString text = QInputDialog::getMultiLineText(window, tr("Suggest Edit"), tr("Replace with:"), quote, &ok);
        // Unlike a comment, an empty answer is valid here: it proposes to delete the passage.
        // Cancelling gives nothing.
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    confirmWholeDocumentRewrite = [window] {
        QMessageBox box(QMessageBox::Question, tr("Rewrite this document?"), tr("Rewrite this document?"),
                        QMessageBox::NoButton, window);
        box.setInformativeText(tr("Nothing is selected, so THIS document is sent to the assistant — only the one "
                                  "you're editing, never the whole manuscript. Its rewrite is shown for you to review "
                                  "— as review suggestions or a single replacement — before anything changes."));
        QPushButton *go = box.addButton(tr("Rewrite This Document"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        // Closing the box or pressing Escape does not count as the accept button, so the document
        // is sent only after an explicit click.
        return box.clickedButton() == static_cast<QAbstractButton *>(go);
    };
    // The alert opens over the window and the caller goes on: no event loop
    // of its own runs inside a paste or a table edit, whose callers expect
    // to return before anything else happens.
    showAlert = [window](const QString &message, const QString &details) {
        auto *box = new QMessageBox(QMessageBox::Warning, message, message, QMessageBox::Ok, window);
        box->setInformativeText(details);
        box->setAttribute(Qt::WA_DeleteOnClose);
        AlertKeyGuard::present(*box);
    };
    // Goes through the member at the time of the call, so a replaced showAlert also serves the
    // paste messages.
    m_paste->tellWriter = [this](const QString &message, const QString &details) {
        if (showAlert)
            showAlert(message, details);
    };
    view.setMimeHandler([this](const QMimeData &data, bool dropped) {
        return dropped ? m_paste->drop(data) : m_paste->paste(data);
    });
    view.setMimeAcceptor([this](const QMimeData &data) { return m_paste->canAcceptImageDrop(data); });
    // Connected by member pointer, not through a lambda, because reformatTableOnLeave()
    // disconnects and reconnects exactly this slot around its own edit.
    connect(&view, &QTextEdit::cursorPositionChanged, this, &EditorAssist::reformatTableOnLeave);
    // The focus follows the caret.
    connect(&view, &QTextEdit::cursorPositionChanged, this, [this] { m_focusDim->caretMoved(); });
    connect(view.editorLayout(), &EditorDocumentLayout::edited, this,
            [this](int from, int removed, int added) { m_focusDim->textEdited(from, removed, added); });
}

// The view's document, and the layout with it, go before its children: the
// overlay is not removed from a layout that may be gone.
EditorAssist::~EditorAssist() = default;

// Must run while the view and its layout are alive, since the destructor does not unregister
// anything. The flag stops the queued reordering of overlays; the disconnect covers this object's
// own slots, so the completion list, hover card and table overlay are told separately.
void EditorAssist::detach()
{
    m_detached = true;
    disconnect(&m_view, nullptr, this, nullptr);
    m_view.setMimeHandler({});
    m_view.setMimeAcceptor({});
    m_view.removeKeyHandler(m_completion);
    m_completion->detach();
    m_hover->detach();
    m_tableOverlay->detach();
    // An open table sheet would otherwise outlast the editor it writes to.
    if (m_tableSheet)
        m_tableSheet->reject();
    if (EditorDocumentLayout *layout = m_view.editorLayout()) {
        layout->removeOverlay(m_tableOverlay);
        layout->removeOverlay(m_styleCheck.get());
        layout->removeOverlay(m_partsOfSpeech.get());
        layout->removeOverlay(m_focusDim.get());
    }
}

// Callers may pass a whole table or even the whole document: text that stays the same is not
// rewritten. The change is relative to the range, so a difference at 3 in a range starting at 100
// is written at 103. Returns false when the view refuses the edit; `writers` decides whether it
// counts as the writer's own.
bool EditorAssist::replaceRange(TextRange range, const QString &text, bool writers)
{
    const QString &current = m_view.editorText();
    const auto [changed, replacement] = minimalReplacement(current.mid(range.location, range.length), text);
    const auto kind = writers ? CitationTextView::EditKind::writer : CitationTextView::EditKind::rewrite;
    return m_view.replaceText(TextRange(range.location + changed.location, changed.length), replacement, kind)
        .has_value();
}

QString EditorAssist::authorName() const
{
    return ReviewDocuments::collaboratorName(EditorPreferences::defaultStore());
}

bool EditorAssist::formatTableAtCaret()
{
    const QString &text = m_view.editorText();
    const auto &state = m_view.state();
    // The caret may stand behind the last character, where there is nothing to look up, so it is
    // pulled back by one. Empty text would give -1 and is excluded in the next line.
    const qint64 position = std::min<qint64>(text.size() - 1, m_view.selectedRange().location);
    const auto block = text.isEmpty() ? std::nullopt : MarkdownTables::tableBlockRange(text, position, state.protectedRanges);
    const auto formatted = block ? MarkdownTables::formattedTable(text.mid(block->location, block->length)) : std::nullopt;
    if (!formatted) {
        QApplication::beep();
        return false;
    }
    // A table already in form counts as success and leaves both text and caret alone.
    if (*formatted == text.mid(block->location, block->length))
        return true;
    if (!replaceRange(*block, *formatted)) {
        QApplication::beep();
        return false;
    }
    m_view.setSelectedRange(TextRange(std::min<qint64>(m_view.editorText().size(), block->location), 0));
    return true;
}

// Returns how many tables were changed, and beeps at zero, which includes the case where they were
// all aligned already.
int EditorAssist::formatAllTables()
{
    const QList<TextRange> blocks = MarkdownTables::tableBlocks(m_view.editorText(), m_view.state().protectedRanges);
    int changed = 0;
    // This cursor edits nothing; it brackets the replacements so that they are undone in one step.
    QTextCursor group(m_view.document());
    group.beginEditBlock();
    // Last table first: reformatting changes a table's length, which would shift the ranges of the
    // tables behind it but not of those before it.
    for (auto it = blocks.crbegin(); it != blocks.crend(); ++it) {
        const QString &text = m_view.editorText();
        if (it->end() > text.size())
            continue;
        const QString old = text.mid(it->location, it->length);
        const auto formatted = MarkdownTables::formattedTable(old);
        if (formatted && *formatted != old && replaceRange(*it, *formatted))
            ++changed;
    }
    group.endEditBlock();
    if (changed == 0)
        QApplication::beep();
    return changed;
}

TableEditorSheet *EditorAssist::tableSheet() const
{
    return m_tableSheet.data();
}

bool EditorAssist::editTableAtCaret()
{
    // Typst tables are no Markdown tables: the command is ignored there.
    if (m_view.state().isTypstDocument)
        return false;
    // A copy, not a reference: the commit below compares the document with it long after this call
    // has returned.
    const QString text = m_view.editorText();
    const qint64 position = std::min<qint64>(text.size() - 1, m_view.selectedRange().location);
    // No text, no window, a read-only view or a sheet already showing all end as no block, and so
    // in the same beep as a caret outside a table.
    const auto block = text.isEmpty() || !m_view.window() || m_view.isReadOnly() || (m_tableSheet && m_tableSheet->isVisible())
                           ? std::nullopt
                           : MarkdownTables::tableBlockRange(text, position, m_view.state().protectedRanges);
    const QString blockText = block ? text.mid(block->location, block->length) : QString();
    const bool grid = block && MarkdownTables::isGridBlock(blockText);
    const auto model = !block ? std::nullopt : grid ? TableModel::parseGridTable(blockText) : TableModel::parse(blockText);
    if (!model) {
        QApplication::beep();
        return false;
    }
    auto *sheet = new TableEditorSheet(*model, grid, m_view.window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet deletes itself on closing; this guarded pointer then becomes null, which
    // tableSheet() and detach() rely on.
    m_tableSheet = sheet;
    QPointer<EditorAssist> self(this);
    const TextRange range = *block;
    // The sheet holds the text it was opened on: its table is written back
    // only over that same text, never over lines that moved or changed
    // under it (an outside reload, a collaborator's edit).
    sheet->onCommit = [self, text, range, blockText](const QString &written) {
        if (!self)
            return true;
        CitationTextView &view = self->m_view;
        // The whole text is compared, not just the table, because the range is an offset into it:
        // one character typed above the table would move it.
        if (view.editorText() != text) {
            self->showAlert(tr("The document changed while the table editor was open"),
                            tr("The table was not replaced, so nothing written meanwhile is overwritten. "
                               "Cancel, then open the table editor again."));
            return false;
        }
        QString replacement = written;
        // The line break that ended the block is put back, so the line after the table is not
        // joined to its last row.
        if (blockText.endsWith(u'\n'))
            replacement += u'\n';
        if (replacement != blockText) {
            QTextCursor group(view.document());
            group.beginEditBlock();
            if (!self->replaceRange(range, replacement))
                QApplication::beep();
            group.endEditBlock();
        }
        view.setFocus(Qt::OtherFocusReason);
        return true;
    };
    sheet->onCancel = [self] {
        if (self)
            self->m_view.setFocus(Qt::OtherFocusReason);
    };
    // Returns at once; the callbacks run later, which is why they hold copies and a guarded
    // pointer instead of references to locals.
    sheet->open();
    return true;
}

void EditorAssist::addTable()
{
    if (m_view.isReadOnly())
        return;
    // The leading line break keeps the table off the line the caret is on. The skeleton takes the
    // place of any selection.
    const QString skeleton = m_view.state().isTypstDocument
                                 ? QStringLiteral("\n#table(\n  columns: 2,\n  [Column], [Column],\n  [], [],\n)\n")
                                 : QStringLiteral("\n| Column | Column |\n| --- | --- |\n|   |   |\n");
    const TextRange selection = m_view.selectedRange();
    if (const auto end = m_view.replaceText(selection, skeleton))
        m_view.setSelectedRange(TextRange(*end, 0));
}

// Runs on each caret move and compares the table the caret is in with the one it was in before,
// kept as a start offset in the view's state. Moving from a table at 120 into a paragraph, or into
// another table, re-aligns the one at 120.
void EditorAssist::reformatTableOnLeave()
{
    auto &state = m_view.state();
    if (isRewriting && isRewriting()) {
        // While a rewrite runs the remembered table is dropped, so its end does not look like the
        // writer leaving a table.
        state.trackedTableBlockStart = TextRange::NotFound;
        return;
    }
    const QString &text = m_view.editorText();
    const qint64 caret = std::min<qint64>(text.size() - 1, m_view.selectedRange().location);
    const auto current = text.isEmpty() ? std::nullopt : MarkdownTables::tableBlockRange(text, caret, state.protectedRanges);
    const qint64 previous = state.trackedTableBlockStart;
    // Updated before the tests below, so the new position is remembered even when nothing is
    // re-aligned.
    state.trackedTableBlockStart = current ? current->location : TextRange::NotFound;
    if (previous == TextRange::NotFound || (current && current->location == previous) || m_view.isReadOnly()
        || !tableAutoFormatSetting() || MarkdownTables::isInsideCodeFence(text, previous))
        return;
    // The old offset is looked up again in the present text; if no table stands there any more,
    // nothing is done. Grid tables are left to the explicit command.
    const auto block = MarkdownTables::tableBlockRange(text, previous, state.protectedRanges);
    if (!block || MarkdownTables::isGridBlock(QStringView(text).mid(block->location, block->length)))
        return;
    const QString old = text.mid(block->location, block->length);
    const auto formatted = MarkdownTables::formattedPipeTable(old);
    if (!formatted || *formatted == old)
        return;
    const TextRange selection = m_view.selectedRange();
    // The edit moves the caret; that is not the writer leaving a table again.
    disconnect(&m_view, &QTextEdit::cursorPositionChanged, this, &EditorAssist::reformatTableOnLeave);
    // The editor's own alignment, not the writer's change.
    if (replaceRange(*block, *formatted, false)) {
        qint64 location = selection.location;
        // A caret behind the table keeps its place in the text: when the table grows from 40 to 46
        // units, a caret at 300 goes to 306. One before the table needs no shift.
        if (location >= block->end())
            location += formatted->size() - old.size();
        const qint64 length = m_view.editorText().size();
        location = std::clamp<qint64>(location, 0, length);
        m_view.setSelectedRange(TextRange(location, std::min(selection.length, length - location)));
        // Looked up afresh because the edit may have moved the table the caret has entered. Had it
        // stood at 200 and shifted to 206, the stale offset would make the next move inside it
        // look like leaving.
        const qint64 caretAfter = std::min<qint64>(length - 1, location);
        const auto now = length == 0 ? std::nullopt : MarkdownTables::tableBlockRange(m_view.editorText(), caretAfter, state.protectedRanges);
        state.trackedTableBlockStart = now ? now->location : TextRange::NotFound;
    }
    // Reached whether or not the replacement succeeded; otherwise re-aligning would stop for good
    // after one refused edit.
    connect(&m_view, &QTextEdit::cursorPositionChanged, this, &EditorAssist::reformatTableOnLeave);
}

void EditorAssist::applyLintFixes()
{
    const auto &state = m_view.state();
    if (state.isBibDocument) {
        QApplication::beep();
        return;
    }
    const QString &text = m_view.editorText();
    if (text.isEmpty())
        return;
    const TextRange selection = m_view.selectedRange();
    const bool whole = selection.length == 0;
    // A selection is widened to whole lines, so the fixes do not see half a line. Without a
    // selection the whole text is treated, and the linter is told which case it is.
    const TextRange range = whole ? TextRange(0, text.size()) : SourceLines::lineRangeOf(text, selection);
    const QString old = text.mid(range.location, range.length);
    const QString result =
        LintFixes::lintMarkdown(old, state.isTypstDocument, whole, LintFixes::optionsFromPreferences(EditorPreferences::defaultStore()));
    if (result == old || !replaceRange(range, result))
        return;
    m_view.setSelectedRange(TextRange(std::min<qint64>(m_view.editorText().size(), selection.location), 0));
}

void EditorAssist::pasteTable(const QMimeData *data)
{
    // Null means the clipboard, which may itself hold nothing; both cases end in the alert below.
    const QMimeData *source = data ? data : QApplication::clipboard()->mimeData();
    if (source && m_paste->pasteTable(*source))
        return;
    showAlert(tr("No table to paste"),
              tr("The clipboard doesn't contain a table. Copy a range of cells from a spreadsheet "
                 "(or tab/comma-separated text), then try again."));
}

void EditorAssist::copyRichText()
{
    const TextRange selection = m_view.selectedRange();
    // Without a selection the whole document is copied.
    const TextRange range = selection.length > 0 ? selection : TextRange(0, m_view.editorText().size());
    QString source = m_view.editorText().mid(range.location, range.length);
    if (source.isEmpty()) {
        QApplication::beep();
        return;
    }
    // The buffer holds tracked changes as marked text: every change is
    // accepted, so deleted stretches go (last first, so offsets hold).
    const QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_view.document(), range.location, range.end());
    // Marks count from the start of the document, the copied text from the start of the range:
    // with a range at 50, a deletion at 60 of 4 units removes 4 units at 10.
    for (auto mark = marks.crbegin(); mark != marks.crend(); ++mark)
        if (mark->deletion)
            source.remove(mark->range.location - range.location, mark->range.length);
    if (CriticMarkup::containsMarkup(source))
        source = CriticMarkup::acceptedText(source);
    const QString html = MarkdownHTML::render(source, false, {}, MarkdownPreviewStyle::classic);
    // Serves only to derive the plain text from the same HTML, so both forms of the copy say the
    // same.
    QTextDocument document;
    document.setHtml(html);
    const QString plain = document.toPlainText();
    auto *mime = new QMimeData;
    mime->setHtml(html);
    mime->setText(plain);
    // The clipboard takes ownership of the data, and HTML and plain text can be pasted from here
    // on.
    QApplication::clipboard()->setMimeData(mime);
    // The toolkit writes no RTF: pandoc does, in the background, so the copy
    // never waits for it. The RTF joins the copy only while the clipboard
    // still holds it; the clipboard drops its data when anything else is copied.
    QPointer<QMimeData> copied(mime);
    PandocPaste::convertInBackground(
        this, ToolSettings::read(EditorPreferences::defaultStore()), html.toUtf8(), QStringLiteral("html"),
        [copied, html, plain](const PandocPaste::Outcome &outcome) {
            // The `markdown` field holds the converter's output, which is RTF here because of the
            // format asked for in the last argument.
            QClipboard *clipboard = QApplication::clipboard();
            if (!outcome.markdown || !copied || clipboard->mimeData() != copied.data())
                return;
            // Setting new data replaces the old as a whole, so the HTML and plain text have to be
            // given again beside the RTF.
            auto *withRtf = new QMimeData;
            for (const QString &type : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")})
                withRtf->setData(type, outcome.markdown->toUtf8());
            withRtf->setHtml(html);
            withRtf->setText(plain);
            clipboard->setMimeData(withRtf);
        },
        QStringLiteral("rtf"));
}

void EditorAssist::addComment()
{
    const auto target = ReviewRequests::commentTarget(m_view.editorText(), m_view.selectedRange());
    if (!target) {
        QApplication::beep();
        return;
    }
    // The question may run its own event loop, during which the view can be closed, and this
    // object with it. The guard is tested before any member is touched again.
    QPointer<CitationTextView> view(&m_view);
    const auto body = askCommentBody(target->quote);
    if (!body || !view)
        return;
    const QString &text = m_view.editorText();
    // Works on the text as it is after the question and returns the complete new document;
    // replaceRange() reduces that to the stretches that differ.
    const auto added = InlineComments::addToDocument(text, target->anchor, authorName(), QDateTime::currentDateTime(), *body);
    // A body of several paragraphs stays one comment on its passage's line.
    if (!added || !replaceRange(TextRange(0, text.size()), BufferBridge::withCommentBreaks(added->first), false)) {
        QApplication::beep();
        return;
    }
    m_view.setFocus();
}

// Returns whether the markup was written, and beeps if not. Without the insertReviewMarkup
// callback it goes into the text literally, with the caret placed behind it.
bool EditorAssist::writeReviewMarkup(TextRange range, const QString &markup)
{
    // The suggestion becomes tracked changes of the buffer (drawn as
    // changes), not the markup's literal braces.
    if (insertReviewMarkup) {
        const bool written = insertReviewMarkup(markup, range);
        if (!written)
            QApplication::beep();
        m_view.setFocus();
        return written;
    }
    if (!replaceRange(range, markup, false)) {
        QApplication::beep();
        return false;
    }
    m_view.setSelectedRange(TextRange(range.location + markup.size(), 0));
    m_view.setFocus();
    return true;
}

// One function shared by all editors, empty until someone assigns to the returned reference; while
// it is empty, askReplacement() falls back to the toolkit's input dialog.
std::function<std::optional<QString>(const QString &quote, QWidget *window)> &EditorAssist::replacementSheet()
{
    static std::function<std::optional<QString>(const QString &, QWidget *)> sheet;
    return sheet;
}

std::function<std::optional<QString>(const QString &quote, QWidget *window)> &EditorAssist::commentSheet()
{
    static std::function<std::optional<QString>(const QString &, QWidget *)> sheet;
    return sheet;
}

QList<TrackedText::Run> EditorAssist::passageRuns(TextRange passage) const
{
    QList<TrackedMarks::Mark> marks = TrackedDocument::marks(m_view.document(), passage.location, passage.end());
    // Marks arrive in document offsets, but the runs are cut from the passage alone: for a passage
    // at 50, a mark at 60 becomes 10.
    for (TrackedMarks::Mark &mark : marks)
        mark.range.location -= passage.location;
    return TrackedMarks::runs(m_view.editorText().mid(passage.location, passage.length), marks);
}

void EditorAssist::addSuggestion()
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length == 0) {
        QApplication::beep();
        return;
    }
    // The sheet shows the passage as the writer reads it, without the
    // white space at its edges, which it cannot show either: a proposal
    // replaces what is shown and leaves that space where it was (a
    // proposal to delete takes the whole selection).
    const QString shown = TrackedText::accepted(passageRuns(selection));
    // For "  two words" with a line break behind it, leading is 2 and trailing 1, so 9 of the 12
    // units are shown.
    const ReviewRequests::Edges edges = ReviewRequests::whiteSpaceEdges(shown);
    const QString quote = shown.mid(edges.leading, shown.size() - edges.leading - edges.trailing);
    const QString buffer = m_view.editorText();
    QPointer<CitationTextView> view(&m_view);
    const auto replacement = askReplacement(quote);
    if (!replacement || !view)
        return;
    // Written only over the very passage that was shown.
    if (m_view.editorText() != buffer || TrackedText::accepted(passageRuns(selection)) != shown) {
        QApplication::beep();
        return;
    }
    // The hidden white space is put back around the answer before comparing, so confirming the
    // text unchanged proposes nothing.
    const QString proposed =
        replacement->isEmpty() ? QString() : shown.left(edges.leading) + *replacement + shown.right(edges.trailing);
    if (proposed == shown)
        return;
    // Two steps: the first describes the change to the text as read, the second lays it over the
    // runs of the buffer, which may already hold pending changes.
    const QString changes = ReviewRequests::suggestionMarkup(shown, proposed, authorName());
    writeReviewMarkup(selection, PassageRewrite::markup(passageRuns(selection), changes, authorName()));
}

// Only prepares the work: it posts a session and returns. The answer comes later through the
// session's callbacks, when the writer may have edited the text, opened another document or closed
// the editor, so each callback locates the passage again.
void EditorAssist::requestRewrite()
{
    TextRange passage = m_view.selectedRange();
    if (passage.length == 0) {
        if (m_view.editorText().isEmpty()) {
            QApplication::beep();
            return;
        }
        if (!confirmWholeDocumentRewrite())
            return;
        passage = TextRange(0, m_view.editorText().size());
    }
    // The assistant reads the passage as the writer does (its pending
    // deletions left out); the buffer's own text of it finds it again.
    const QString original = TrackedText::accepted(passageRuns(passage));
    const QString sentBuffer = m_view.editorText().mid(passage.location, passage.length);
    const std::optional<QUuid> document = currentDocument ? currentDocument() : std::nullopt;
    // The passage is followed through the edits made while the assistant
    // works, so the rewrite lands where the passage now is, and only there.
    // Followed for as long as the session lives.
    struct FollowedPassage {
        std::optional<TextRange> range;
        QMetaObject::Connection connection;
        ~FollowedPassage() { QObject::disconnect(connection); }
    };
    auto followed = std::make_shared<FollowedPassage>();
    followed->range = passage;
    // The slot gets a plain pointer on purpose. A shared one would let the connection keep alive
    // the object whose destructor is to end it; as it is, that destructor disconnects before the
    // pointer goes stale.
    FollowedPassage *follower = followed.get();
    followed->connection = connect(&m_view, &CitationTextView::characterEdited, this,
                                   [follower](TextRange edited, qint64 changeInLength) {
                                       // Once an edit leaves no range to follow, the passage stays
                                       // lost and later edits are ignored.
                                       if (follower->range)
                                           follower->range = ReviewRequests::followEdit(*follower->range, edited,
                                                                                        changeInLength);
                                   });
    QPointer<EditorAssist> self(this);
    // Finds where the passage is now, or beeps and gives nothing. It must be in the document it
    // was taken from, match the text that was sent, and still read the same with its pending
    // changes accepted.
    const auto located = [self, followed, original, sentBuffer, document]() -> std::optional<TextRange> {
        if (!self)
            return std::nullopt;
        const bool sameDocument = !self->currentDocument || self->currentDocument() == document;
        auto range = sameDocument ? ReviewRequests::rewriteTarget(self->m_view.editorText(), followed->range, sentBuffer)
                                  : std::nullopt;
        if (range && TrackedText::accepted(self->passageRuns(*range)) != original)
            range.reset();
        if (!range)
            QApplication::beep();
        return range;
    };
    RewriteSession session;
    session.id = QUuid::createUuid();
    // The sheet shows and sends a comment's paragraphs with their line
    // breaks; what comes back holds them as the buffer does.
    session.original = BufferBridge::leavingText(original, QStringLiteral("\n"));
    session.requester = &m_view;
    session.onReplace = [self, located](const QString &rewritten) {
        // An empty answer is refused before the passage is looked up, so an empty rewrite cannot
        // delete it.
        if (rewritten.isEmpty() || !self)
            return false;
        const auto range = located();
        if (!range || !self->replaceRange(*range, BufferBridge::withCommentBreaks(rewritten)))
            return false;
        self->m_view.setFocus();
        return true;
    };
    session.onSuggest = [self, located, original](const QString &rewritten) {
        if (rewritten.isEmpty() || !self)
            return false;
        const auto range = located();
        if (!range)
            return false;
        // Laid over the passage as it stands: rejecting every new change
        // gives it back with the earlier ones still pending. Over earlier
        // changes the words are compared one by one, so the words of a
        // pending insertion the rewrite keeps are not written twice.
        const QList<TrackedText::Run> runs = self->passageRuns(*range);
        const bool earlierChanges = std::any_of(runs.cbegin(), runs.cend(), [](const TrackedText::Run &run) {
            return run.kind != TrackedText::RunKind::Plain;
        });
        const bool wordLevel = earlierChanges || EditorPreferences::defaultStore().get(Prefs::trackChangeWordLevel);
        // Both sides are in the buffer's form of line breaks here; otherwise each break inside a
        // comment would show up as a change.
        const QString changes = AISentenceDiff::diff(original, BufferBridge::withCommentBreaks(rewritten), wordLevel);
        return self->writeReviewMarkup(*range, PassageRewrite::markup(runs, changes, self->authorName()));
    };
    session.onCancel = [self] {
        if (self)
            self->m_view.setFocus();
    };
    // Listeners receive a copy of the session. The callbacks in it share the followed passage, so
    // tracking ends when the last copy is gone.
    NotificationBus::instance().postFor(m_view.project(), NotificationBus::Name::RewriteRequested,
                                        QVariant::fromValue(session));
}

} // namespace velto
