/*
 * Carries out the editor's formatting, line, review, split and insertion commands. Most of them
 * read the buffer and selection, have a helper compute a LineEdit, and hand it to apply(), which
 * writes it through the tracked editing route and places the selection. applyFormat() is the entry
 * by action name and leads to the same methods. Splitting a document and resolving changes take
 * their own routes, because they do more than replace one range.
 */
#include "app/editor/format/EditorCommands.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/format/DocumentSplit.h"
#include "app/editor/format/TagCapsules.h"
#include "app/editor/math/EquationEditor.h"
#include "app/editor/math/EquationText.h"
#include "app/editor/keys/LineOperations.h"
#include "app/editor/keys/ReturnAndTab.h"
#include "app/editor/outline/OutlineMode.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QUuid>
#include <functional>

namespace velto {

namespace {

// Registration and removal of the pass both go by this name, so they have to agree.
const QString tagCapsulesPass = QStringLiteral("tagCapsules");

} // namespace

EditorCommands::EditorCommands(MarkdownEditor &editor) : m_editor(editor)
{
    m_editor.textView()->addContextMenuProvider([this](QMenu &menu, qint64) { addMenuItems(menu); });
    // A tag shows as plain text while the caret touches it: the paragraphs
    // the caret leaves and enters are drawn again.
    m_tagCapsules = std::make_unique<TagCapsuleOverlay>(*m_editor.textView());
    m_editor.addOverlay(m_tagCapsules.get());
    m_editor.passes().add({tagCapsulesPass, EditorPassRegistry::Moment::afterSelectionChange,
                           [this](MarkdownEditor &) { m_tagCapsules->refreshTagParagraphs(); }});
}

// The registry's callback and the editor's overlay list both refer to the capsule overlay by raw
// pointer, so both are cleared before the member that owns it is destroyed.
EditorCommands::~EditorCommands()
{
    m_editor.passes().remove(tagCapsulesPass);
    m_editor.removeOverlay(m_tagCapsules.get());
}

void EditorCommands::addMenuItems(QMenu &menu)
{
    CitationTextView &view = *m_editor.textView();
    const CitationTextView::State &state = view.state();
    // This entry changes no text, so it is offered before the check for editable documents and
    // also appears in a read-only view.
    if (state.onSetAsTitle) {
        const QString title = DocumentSplit::titleFromSelection(view.textCursor().selectedText());
        if (!title.isEmpty()) {
            QObject::connect(menu.addAction(QObject::tr("Set as Document Title")), &QAction::triggered, &view,
                             [&view, title] {
                                 // The handler is looked up again when the entry is chosen, as the
                                 // view's state can change after the menu was built. The title was
                                 // captured by value and stays what was selected then.
                                 if (view.state().onSetAsTitle)
                                     view.state().onSetAsTitle(title);
                             });
            menu.addSeparator();
        }
    }
    if (state.isTypstDocument || state.isLuaDocument || state.isBibDocument || !isEditable())
        return;
    QObject::connect(menu.addAction(QObject::tr("Split at Selection")), &QAction::triggered, &view,
                     [this] { splitCurrentDocument(false); });
    QObject::connect(menu.addAction(QObject::tr("Split with Selection as Title")), &QAction::triggered, &view,
                     [this] { splitCurrentDocument(true); });
    // The selection (or, on confirmation, the document) to the writing
    // assistant, while it is switched on.
    if (EditorPreferences::defaultStore().get(Prefs::aiEnabled) && m_editor.assist()) {
        menu.addSeparator();
        QObject::connect(menu.addAction(QObject::tr("Rewrite Selection…")), &QAction::triggered, &view,
                         [this] { m_editor.assist()->requestRewrite(); });
    }
}

TrackedEditing &EditorCommands::tracked() const
{
    return m_editor.tracked();
}

bool EditorCommands::isTypst() const
{
    return m_editor.textView()->state().isTypstDocument;
}

bool EditorCommands::isEditable() const
{
    return !m_editor.textView()->isReadOnly();
}

// The common way into the buffer for computed edits. The edit's selection is given as if the
// replaced text were gone, so it is corrected here for text that tracking kept. In a read-only
// view nothing happens, and callers are not told.
void EditorCommands::apply(const FormatOperations::LineEdit &edit)
{
    if (!isEditable())
        return;
    CitationTextView &view = *m_editor.textView();
    const qint64 before = view.editorText().size();
    tracked().replaceRange(edit.range, edit.replacement);
    // With tracking on the replaced text stays, struck out, before the new
    // text: the selection moves by what stayed.
    const qint64 kept = view.editorText().size() - before - (edit.replacement.size() - edit.range.length);
    // A selection that starts before the edited range is not pushed along by text kept after it.
    const qint64 shift = edit.selection.location >= edit.range.location ? kept : 0;
    const qint64 length = view.editorText().size();
    // Both start and length are fitted to the buffer as it is now, so the view never receives a
    // range beyond its end.
    const qint64 start = std::clamp<qint64>(edit.selection.location + shift, 0, length);
    view.setSelectedRange(TextRange(start, std::min<qint64>(edit.selection.length, length - start)));
}

namespace {

QString bufferOf(const MarkdownEditor &editor)
{
    return editor.textView()->editorText();
}

TextRange selectionOf(const MarkdownEditor &editor)
{
    return editor.textView()->selectedRange();
}

} // namespace

// Gives the opening and closing marker for an inline action in the document's language. No value
// means the action is not an inline one, which applyFormat() takes as the sign to look further.
std::optional<std::pair<QString, QString>> EditorCommands::inlineMarkers(const QString &action) const
{
    struct Markers {
        const char *action;
        const char *open;
        const char *close;
        const char *typstOpen;
        const char *typstClose;
    };
    static const Markers table[] = {
        {"bold", "**", "**", "*", "*"},
        {"italic", "*", "*", "_", "_"},
        {"underline", "[", "]{.underline}", "#underline[", "]"},
        {"strikethrough", "~~", "~~", "#strike[", "]"},
        {"subscript", "~", "~", "#sub[", "]"},
        {"superscript", "^", "^", "#super[", "]"},
        {"highlight", "==", "==", "#highlight[", "]"},
        {"code", "`", "`", "`", "`"},
        {"wikilink", "[[", "]]", "[[", "]]"},
    };
    for (const Markers &m : table) {
        if (action == QLatin1String(m.action))
            return isTypst() ? std::pair{QString::fromLatin1(m.typstOpen), QString::fromLatin1(m.typstClose)}
                             : std::pair{QString::fromLatin1(m.open), QString::fromLatin1(m.close)};
    }
    return std::nullopt;
}

// Tries inline markers, then headings, then the command table. The answer says whether the action
// is known, not whether the text changed: a known action in a read-only document still gives true.
bool EditorCommands::applyFormat(const QString &action)
{
    if (const auto markers = inlineMarkers(action)) {
        apply(FormatOperations::toggleInlineMarkers(bufferOf(m_editor), selectionOf(m_editor), markers->first,
                                                    markers->second));
        return true;
    }
    // "h3" gives level 3. "hr" has the same length and first letter, but its "r" is outside 1 to
    // 6, so it goes on to the table, as does "h7", which is not found there.
    if (action.size() == 2 && action.front() == u'h' && action.back() >= u'1' && action.back() <= u'6') {
        setHeadingLevel(action.back().unicode() - u'0');
        return true;
    }
    // Built once and shared by all instances, so the entries take the target object as an
    // argument; capturing this would tie them to the first editor that ran a command.
    static const QHash<QString, std::function<void(EditorCommands &)>> commands{
        {QStringLiteral("body"), [](EditorCommands &c) { c.setHeadingLevel(0); }},
        {QStringLiteral("bullet"), [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::bullet); }},
        {QStringLiteral("numbered"), [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::numbered); }},
        {QStringLiteral("task"), [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::task); }},
        {QStringLiteral("blockquote"), &EditorCommands::toggleBlockQuote},
        {QStringLiteral("codeblock"), &EditorCommands::insertCodeBlock},
        {QStringLiteral("comment"), &EditorCommands::toggleComment},
        {QStringLiteral("link"), &EditorCommands::insertLink},
        {QStringLiteral("footnote"), &EditorCommands::insertFootnote},
        {QStringLiteral("clearstyles"), &EditorCommands::clearInlineStyles},
        {QStringLiteral("toggleCheckbox"), &EditorCommands::toggleCheckboxes},
        {QStringLiteral("moveLineUp"), &EditorCommands::moveLinesUp},
        {QStringLiteral("moveLineDown"), &EditorCommands::moveLinesDown},
        {QStringLiteral("duplicateLines"), &EditorCommands::duplicateLines},
        {QStringLiteral("date"), [](EditorCommands &c) { c.insertDate(); }},
        {QStringLiteral("hr"), &EditorCommands::insertHorizontalRule},
        {QStringLiteral("pagebreak"), &EditorCommands::insertPageBreak},
        {QStringLiteral("splitAtSelection"), [](EditorCommands &c) { c.splitCurrentDocument(false); }},
        {QStringLiteral("splitWithTitle"), [](EditorCommands &c) { c.splitCurrentDocument(true); }},
        {QStringLiteral("outlineMode"), [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineMode")); }},
        {QStringLiteral("outlineFold"), [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineFold")); }},
        {QStringLiteral("outlineFoldAll"), [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineFoldAll")); }},
        {QStringLiteral("outlineUnfoldAll"),
         [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineUnfoldAll")); }},
        {QStringLiteral("outlineZoomIn"), [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineZoomIn")); }},
        {QStringLiteral("outlineZoomOut"), [](EditorCommands &c) { c.outlineAction(QStringLiteral("outlineZoomOut")); }},
        {QStringLiteral("editEquation"), [](EditorCommands &c) { c.editEquation(); }},
        // The assistant pane's "Rewrite Selection…" asks the focused editor.
        {QStringLiteral("aiRewrite"),
         [](EditorCommands &c) {
             if (c.isEditable() && c.m_editor.assist())
                 c.m_editor.assist()->requestRewrite();
         }},
    };
    const auto command = commands.constFind(action);
    if (command == commands.constEnd())
        return false;
    (*command)(*this);
    return true;
}

// This and the next four shorthands go through the action name, so that the choice between
// Markdown and Typst markers stays in one table.
void EditorCommands::bold()
{
    applyFormat(QStringLiteral("bold"));
}

void EditorCommands::italic()
{
    applyFormat(QStringLiteral("italic"));
}

void EditorCommands::strikethrough()
{
    applyFormat(QStringLiteral("strikethrough"));
}

void EditorCommands::highlight()
{
    applyFormat(QStringLiteral("highlight"));
}

void EditorCommands::inlineCode()
{
    applyFormat(QStringLiteral("code"));
}

void EditorCommands::insertFootnote()
{
    // The note goes after the selected words, which stay: it is about them,
    // so it follows the last word, not the space a word selection takes.
    const TextRange selection = selectionOf(m_editor);
    // Both forms end in a single closing bracket, which is why one caret rule below serves them
    // both.
    const QString footnote = isTypst() ? QStringLiteral("#footnote[]") : QStringLiteral("^[]");
    const QString text = bufferOf(m_editor);
    qint64 end = selection.end();
    // With "word " selected from 5 to 10 the note goes in at 9, before the space. A selection of
    // blanks alone stops at its own start. The size check comes before the character is read.
    while (end > selection.location && end <= text.size() && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    const TextRange after(end, 0);
    // An empty range makes this a pure insertion. The caret lands between the brackets: "^[]"
    // inserted at 10 puts it at 12.
    apply({after, footnote, TextRange(after.location + footnote.size() - 1, 0)});
}

// The time comes from the clock passed in, so a fixed clock gives a predictable text. It is
// converted to local time first, because the calendar day can differ from the one in UTC.
void EditorCommands::insertDate(const Clock &clock)
{
    insertAtSelection(Dates::formatStyled(clock.now().toLocalTime(), Dates::Style::Medium, Dates::Style::None));
}

void EditorCommands::insertHorizontalRule()
{
    insertAtSelection(isTypst() ? QStringLiteral("\n#line(length: 100%)\n\n") : QStringLiteral("\n---\n\n"));
}

void EditorCommands::insertPageBreak()
{
    insertAtSelection(isTypst() ? QStringLiteral("\n#pagebreak()\n\n") : QStringLiteral("\n\\newpage\n\n"));
}

// Replaces the selection, if there is one, and leaves the caret behind the new text. The caret is
// given as if nothing of the old text stayed; apply() adds the shift for tracking.
void EditorCommands::insertAtSelection(const QString &text)
{
    const TextRange selection = selectionOf(m_editor);
    apply({selection, text, TextRange(selection.location + text.size(), 0)});
}

// No edit means there is nothing to apply, and the buffer and selection are left alone; the line
// commands below follow the same pattern.
void EditorCommands::clearInlineStyles()
{
    if (const auto edit = FormatOperations::clearInlineStyles(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::insertLink()
{
    apply(FormatOperations::insertLink(bufferOf(m_editor), selectionOf(m_editor), isTypst()));
}

// Level 0 stands for body text, as the "body" action uses it. Levels outside 0 to 6 are brought to
// the nearest end.
void EditorCommands::setHeadingLevel(int level)
{
    apply(FormatOperations::setHeadingLevel(bufferOf(m_editor), selectionOf(m_editor), std::clamp(level, 0, 6),
                                            isTypst()));
}

void EditorCommands::applyListStyle(FormatOperations::ListKind kind)
{
    apply(FormatOperations::applyListStyle(bufferOf(m_editor), selectionOf(m_editor), kind, isTypst()));
}

void EditorCommands::toggleBlockQuote()
{
    apply(FormatOperations::toggleBlockQuote(bufferOf(m_editor), selectionOf(m_editor), isTypst()));
}

void EditorCommands::insertCodeBlock()
{
    apply(FormatOperations::insertCodeBlock(bufferOf(m_editor), selectionOf(m_editor)));
}

// Typst gets "//" and metadata "#" line by line; other documents get an HTML comment, which may
// yield no edit. A document flagged as both Typst and metadata is treated as Typst.
void EditorCommands::toggleComment()
{
    const CitationTextView::State &state = m_editor.textView()->state();
    if (state.isMetadataDocument || state.isTypstDocument) {
        apply(FormatOperations::toggleLineComment(bufferOf(m_editor), selectionOf(m_editor),
                                                  state.isTypstDocument ? QStringLiteral("//") : QStringLiteral("#")));
        return;
    }
    if (const auto edit = FormatOperations::toggleHtmlComment(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

// Beeps both when the editor has no outline mode and when the mode turns the action down.
void EditorCommands::outlineAction(const QString &action)
{
    OutlineMode *mode = m_editor.outlineMode();
    if (!mode || !mode->performAction(action))
        QApplication::beep();
}

void EditorCommands::moveLinesUp()
{
    // In outline mode the caret's item moves with its subtree.
    if (m_editor.outlineMode() && m_editor.outlineMode()->moveItemCommand(true))
        return;
    if (const auto edit = LineOperations::moveLines(bufferOf(m_editor), selectionOf(m_editor), true))
        apply(*edit);
}

void EditorCommands::moveLinesDown()
{
    if (m_editor.outlineMode() && m_editor.outlineMode()->moveItemCommand(false))
        return;
    if (const auto edit = LineOperations::moveLines(bufferOf(m_editor), selectionOf(m_editor), false))
        apply(*edit);
}

void EditorCommands::duplicateLines()
{
    if (const auto edit = LineOperations::duplicateLines(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

void EditorCommands::toggleCheckboxes()
{
    if (const auto edit = LineOperations::toggleCheckboxes(bufferOf(m_editor), selectionOf(m_editor)))
        apply(*edit);
}

// Shares its computation with outdentLines(); the last argument gives the direction.
void EditorCommands::indentLines()
{
    apply(ReturnAndTab::shiftedLines(bufferOf(m_editor), selectionOf(m_editor), true));
}

void EditorCommands::outdentLines()
{
    apply(ReturnAndTab::shiftedLines(bufferOf(m_editor), selectionOf(m_editor), false));
}

// The position is the start of the selection, so after selectAdjacentChange() this acts at the
// start of the change just selected. Accepting and rejecting differ in the flag alone.
bool EditorCommands::acceptChangeAtCaret()
{
    return tracked().resolveChangeAt(selectionOf(m_editor).location, true);
}

bool EditorCommands::rejectChangeAtCaret()
{
    return tracked().resolveChangeAt(selectionOf(m_editor).location, false);
}

// No range is passed, so the current selection does not limit what is resolved.
bool EditorCommands::acceptAllChanges()
{
    return tracked().resolveAll(std::nullopt, true);
}

bool EditorCommands::rejectAllChanges()
{
    return tracked().resolveAll(std::nullopt, false);
}

bool EditorCommands::hasChanges() const
{
    return tracked().hasChanges();
}

// The ranges are gathered afresh from the text and its marks on each call, as edits move them. The
// search begins at the selection's start, and the change found becomes the new selection, so
// repeated calls step through the changes.
bool EditorCommands::selectAdjacentChange(bool forward)
{
    CitationTextView &view = *m_editor.textView();
    const QList<TextRange> changes =
        TrackedMarks::changeRanges(view.editorText(), TrackedDocument::marks(view.document()));
    const auto change = TrackedMarks::adjacentChange(changes, view.selectedRange().location, forward);
    if (!change)
        return false;
    view.setSelectedRange(*change);
    view.ensureCursorVisible();
    return true;
}

// Order matters: the tail's text and marks are read first, then the buffer is shortened, and the
// notification goes out last. Each failure beeps and gives false with nothing posted.
bool EditorCommands::splitCurrentDocument(bool withTitle)
{
    CitationTextView &view = *m_editor.textView();
    const std::optional<QUuid> document = m_editor.coordinator().currentDocID;
    const CitationTextView::State &state = view.state();
    // The conditions are checked before cut() is called, so an unsuitable document and a text with
    // nothing to split off end in the same refusal.
    const auto cut = document && isEditable() && !state.isTypstDocument && !state.isBibDocument
        ? DocumentSplit::cut(view.editorText(), view.selectedRange(), withTitle)
        : std::nullopt;
    if (!cut) {
        QApplication::beep();
        return false;
    }
    // The tail leaves with its tracked changes written as review markup;
    // the head is a prefix of the buffer, so its marks stay where they are.
    const QString &buffer = view.editorText();
    // The tail is always the end of the buffer, so its length gives its start: a tail of 30 in a
    // buffer of 100 begins at 70, and a mark at 75 becomes 5. The marks have to be relative to the
    // tail because markedUp() is given the tail alone.
    const qint64 tailStart = buffer.size() - cut->tail.size();
    QList<TrackedMarks::Mark> tailMarks = TrackedDocument::marks(view.document(), tailStart, buffer.size());
    for (TrackedMarks::Mark &mark : tailMarks)
        mark.range.location -= tailStart;
    // The new document takes this document's line endings.
    const QString suffix = DocumentSplit::withLineEnding(cut->tailOpening + TrackedMarks::markedUp(cut->tail, tailMarks),
                                                         m_editor.bridge().defaultTerminator());
    // A refused cut posts nothing: the tail would exist twice.
    const TextRange removed = TextRange::fromBounds(cut->head.size(), buffer.size());
    if ((removed.length > 0 || !cut->headClosing.isEmpty())
        && !view.replaceText(removed, cut->headClosing, CitationTextView::EditKind::rewrite)) {
        QApplication::beep();
        return false;
    }
    // Puts the caret at the end of the head's own text, before any marks that close a highlight.
    view.setSelectedRange(TextRange(std::min<qint64>(cut->head.size(), view.editorText().size()), 0));
    NotificationBus::instance().postFor(view.project(), NotificationBus::Name::SplitDocument,
                                     document->toString(QUuid::WithoutBraces).toUpper(),
                                     QVariantMap{{QStringLiteral("suffix"), suffix}, {QStringLiteral("title"), cut->title}});
    return true;
}

// Goes straight to tracked insertion, not through apply(), so the read-only check is repeated
// here. Keys that give no citation change neither the text nor the focus.
void EditorCommands::insertCitation(const QString &keys)
{
    if (!isEditable())
        return;
    if (const auto citation = FormatOperations::citationText(keys, isTypst())) {
        tracked().insertText(*citation);
        m_editor.textView()->setFocus();
    }
}

// The answer tells whether an equation editor was opened, not whether a formula was changed.
bool EditorCommands::editEquation()
{
    return EquationEditor::openFor(m_editor) != nullptr;
}

bool EditorCommands::commitEquation(TextRange target, const QString &tex, bool isDisplay)
{
    if (!isEditable())
        return false;
    CitationTextView &view = *m_editor.textView();
    // The text may have changed under the sheet: nothing is written outside
    // what is there now.
    const qint64 length = view.editorText().size();
    const qint64 start = std::clamp<qint64>(target.location, 0, length);
    // The end is clamped against the new start, so the range cannot turn negative: a target of 40
    // to 60 in a text of 50 becomes 40 to 50, and one wholly past the end becomes an insertion
    // there.
    const TextRange fitted = TextRange::fromBounds(start, std::clamp<qint64>(target.end(), start, length));
    const QString formula = EquationText::written(EquationText::trimmed(tex), isDisplay);
    const QString before = view.editorText();
    // Through the insertion route: one undo step and, when the writer
    // tracks changes, the old formula struck out before the new one.
    apply({fitted, formula, TextRange(fitted.location + formula.size(), 0)});
    // apply() reports nothing, so the text itself is compared; a commit that leaves it identical
    // gives false.
    return view.editorText() != before;
}

} // namespace velto
