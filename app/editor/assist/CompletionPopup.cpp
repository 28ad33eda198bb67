/*
 * Completes the word at the caret: it works out what is being typed, lists the matching entries
 * and writes the chosen one over the partial text. Text changes arrive in textDidChange(), which
 * opens, refills or hides the list; keys arrive in handleKeyPress(). The range is not stored
 * between steps but computed again from text and caret, so a list left open cannot write over an
 * outdated stretch. Inserting is itself a text change, so choose() and completeBestCitation()
 * first set suppressCompletionOnce in the view's state, and textDidChange() consumes it.
 */
#include "app/editor/assist/CompletionPopup.h"

#include "app/editor/assist/CompletionRules.h"
#include "app/editor/view/CitationTextView.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>

namespace velto {

namespace {

// Gathers what the rules need from the view's state. The labels and tags come from callbacks that
// run on each call, so this costs more than reading the state; an unset callback counts as an
// empty list.
CompletionRules::Sources sourcesOf(const CitationTextView &view)
{
    const auto &state = view.state();
    CompletionRules::Sources sources;
    sources.citationKeys = state.citationKeys;
    sources.bibSummaries = state.bibSummaries;
    sources.wikiTitles = state.wikiTitles;
    sources.crossrefKeys = state.crossrefKeys ? state.crossrefKeys() : QStringList();
    sources.tagNames = state.tagNames ? state.tagNames() : QStringList();
    sources.isTypstOrLua = state.isTypstDocument || state.isLuaDocument;
    return sources;
}

} // namespace

CompletionPopup::CompletionPopup(CitationTextView &view)
    : QObject(&view), m_view(view), m_completer(new QCompleter(this)), m_model(new QStringListModel(this))
{
    m_completer->setModel(m_model);
    m_completer->setWidget(&view);
    // CompletionRules has already filtered and ordered the entries, so the completer must show its
    // model as it is. A filtering mode would drop entries that match by summary or by a middle
    // part.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &entry) { choose(entry); });
    connect(&view, &CitationTextView::characterEdited, this, [this] { ++m_edits; });
    connect(&view, &QTextEdit::textChanged, this, &CompletionPopup::textDidChange);
    view.addKeyHandler(this);
}

// The list lives as long as its view and goes with the view's children,
// when the view is no longer one to unregister from.
CompletionPopup::~CompletionPopup() = default;

void CompletionPopup::detach()
{
    disconnect(&m_view, nullptr, this, nullptr);
    m_completer->popup()->hide();
}

bool CompletionPopup::isOpen() const
{
    return m_completer->popup()->isVisible();
}

QStringList CompletionPopup::entries() const
{
    return m_model->stringList();
}

bool CompletionPopup::complete()
{
    const QString &text = m_view.editorText();
    const qint64 caret = m_view.selectedRange().location;
    const auto range = CompletionRules::completionRange(text, caret);
    const auto found = range ? CompletionRules::entries(text, *range, sourcesOf(m_view)) : std::nullopt;
    if (!found || found->entries.isEmpty()) {
        m_completer->popup()->hide();
        return false;
    }
    m_model->setStringList(found->entries);
    m_completer->setCompletionPrefix(QString());
    QRect rect = m_view.cursorRect();
    QAbstractItemView *popup = m_completer->popup();
    rect.setWidth(std::min(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width(), 640));
    m_completer->complete(rect);
    popup->setCurrentIndex(QModelIndex()); // nothing preselected
    return true;
}

// Range and wiki state are both read before the replacement, since afterwards the caret stands
// behind the inserted entry. With `cancelled` the entry is still inserted, but a wiki link is
// neither closed nor opened for its next step.
void CompletionPopup::choose(const QString &entry, bool cancelled)
{
    const QString &text = m_view.editorText();
    const qint64 caret = m_view.selectedRange().location;
    const auto range = CompletionRules::completionRange(text, caret);
    if (!range)
        return;
    const bool wiki = CompletionRules::wikiLinkRange(text, caret).has_value();
    const QString inserted = CompletionRules::insertedText(entry);
    auto &state = m_view.state();
    state.suppressCompletionOnce = true;
    const std::optional<qint64> end = m_view.replaceText(*range, inserted);
    if (!end)
        return;
    const qint64 after = *end;
    m_view.setSelectedRange(TextRange(after, 0));
    if (!wiki || cancelled)
        return;
    // An entry ending in "/" is a folder, so the link stays open. The list for the next level
    // opens on the next turn of the event loop, once the current key or click has been dealt with.
    if (inserted.endsWith(u'/')) {
        state.suppressCompletionOnce = false;
        QPointer<CompletionPopup> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->complete();
        });
        return;
    }
    // After "[[No" becomes "[[Notes", an existing "]]" is stepped over by moving the caret two
    // units; otherwise "]]" is inserted and the caret goes behind it.
    if (m_view.editorText().mid(after, 2) == QStringLiteral("]]")) {
        m_view.setSelectedRange(TextRange(after + 2, 0));
    } else if (const auto closed = m_view.replaceText(TextRange(after, 0), QStringLiteral("]]"))) {
        m_view.setSelectedRange(TextRange(*closed, 0));
    }
}

void CompletionPopup::textDidChange()
{
    // The view reports format passes (highlighting, concealing) as changes
    // too: only a change of the text itself (an edit, or a text loaded in
    // its place) opens, closes or is suppressed.
    if (m_edits == m_seenEdits && m_view.editorText().size() == m_seenLength)
        return;
    // Recorded before the suppression test, so a suppressed edit counts as seen and the next
    // format pass does not open the list for it.
    m_seenEdits = m_edits;
    m_seenLength = m_view.editorText().size();
    auto &state = m_view.state();
    if (state.suppressCompletionOnce) {
        state.suppressCompletionOnce = false;
        return;
    }
    // A change made without focus opens nothing, but a list already showing still follows the
    // text.
    if (!m_view.hasFocus() && !isOpen())
        return;
    const QString &text = m_view.editorText();
    const qint64 caret = m_view.selectedRange().location;
    // The project's labels and tags are gathered only for a word that may
    // complete, not on every key.
    if (!CompletionRules::mayComplete(text, caret)) {
        if (isOpen())
            m_completer->popup()->hide();
        return;
    }
    if (CompletionRules::opensAutomatically(text, caret, sourcesOf(m_view)))
        complete();
    else if (isOpen())
        m_completer->popup()->hide();
}

bool CompletionPopup::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    if (isOpen()) {
        // The list's own keys are handled here: the view accepts every key a
        // handler takes, and the list then leaves the key alone.
        QAbstractItemView *popup = m_completer->popup();
        // Read before the list is hidden, because the choice below depends on it.
        const QModelIndex current = popup->currentIndex();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            popup->hide();
            if (current.isValid()) {
                choose(current.data().toString());
                return true;
            }
            // Nothing chosen: the list closes; Return still completes the
            // best citation key, and breaks no line into the partial text.
            if (event->key() != Qt::Key_Tab)
                completeBestCitation(view);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            popup->hide();
            return true;
        default:
            // Other keys go on to the view; what they type comes back through textDidChange(),
            // which refills or closes the list.
            return false;
        }
    }
    // When there is nothing to offer, complete() returns false and the key is left to the view.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier)
        return complete();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)
        return completeBestCitation(view);
    return false;
}

// Returns false when no key fits, so that Return breaks the line as usual. Once a best key is
// found the press counts as handled, whether or not the view accepts the replacement.
bool CompletionPopup::completeBestCitation(CitationTextView &view)
{
    const auto best = CompletionRules::bestCitation(view.editorText(), view.selectedRange().location, sourcesOf(view));
    if (!best)
        return false;
    view.state().suppressCompletionOnce = true;
    if (const auto end = view.replaceText(best->first, best->second))
        view.setSelectedRange(TextRange(*end, 0));
    return true;
}

} // namespace velto
