/*
 * Searches the view's document as the term changes, steps through the matches and replaces them
 * through the view's own edit route. refresh() maps matches found in the shown text to buffer
 * ranges, so m_shownMatches and m_matches run parallel and one index serves both. The view's
 * selection is the place in the search: stepping starts from it, and a match is current when the
 * selection equals it. Edits and new terms lead back to refresh() through Qt signals, which
 * rebuilds the lists.
 */
#include "app/editor/view/FindBar.h"

#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/SearchHighlightOverlay.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

FindBar::FindBar(CitationTextView *view, QWidget *parent)
    : QWidget(parent), m_view(view), m_overlay(std::make_unique<SearchHighlightOverlay>())
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(4);

    auto *findRow = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setPlaceholderText(tr("Find"));
    m_find->setClearButtonEnabled(true);
    m_options = new QToolButton(this);
    m_options->setText(tr("Options"));
    m_options->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_options);
    const auto option = [&](const QString &title, bool FindMatches::Options::*field) {
        QAction *action = menu->addAction(title);
        action->setCheckable(true);
        // Set before the connection is made, so the initial state cannot call refresh() while
        // m_status does not exist yet.
        action->setChecked(m_findOptions.*field);
        connect(action, &QAction::toggled, this, [this, field](bool on) {
            m_findOptions.*field = on;
            refresh(true);
        });
    };
    option(tr("Ignore Case"), &FindMatches::Options::ignoreCase);
    option(tr("Whole Words"), &FindMatches::Options::wholeWords);
    option(tr("Regular Expression"), &FindMatches::Options::regularExpression);
    m_options->setMenu(menu);
    auto *previous = new QToolButton(this);
    previous->setText(QStringLiteral("\u2039"));
    previous->setToolTip(tr("Previous"));
    auto *next = new QToolButton(this);
    next->setText(QStringLiteral("\u203A"));
    next->setToolTip(tr("Next"));
    m_status = new QLabel(this);
    m_status->setMinimumWidth(90);
    auto *done = new QPushButton(tr("Done"), this);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_options);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(m_status);
    findRow->addWidget(done);
    rows->addLayout(findRow);

    m_replaceRow = new QWidget(this);
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    m_replace = new QLineEdit(m_replaceRow);
    m_replace->setPlaceholderText(tr("Replace"));
    auto *replaceOne = new QPushButton(tr("Replace"), m_replaceRow);
    auto *replaceEvery = new QPushButton(tr("All"), m_replaceRow);
    replaceRow->addWidget(m_replace, 1);
    replaceRow->addWidget(replaceOne);
    replaceRow->addWidget(replaceEvery);
    rows->addWidget(m_replaceRow);

    connect(m_find, &QLineEdit::textChanged, this, [this] { refresh(true); });
    connect(m_find, &QLineEdit::returnPressed, this, &FindBar::findNext);
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(done, &QPushButton::clicked, this, &FindBar::close);
    connect(replaceOne, &QPushButton::clicked, this, &FindBar::replaceCurrent);
    connect(replaceEvery, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(m_view, &QTextEdit::textChanged, this, [this] {
        if (isVisible())
            refresh(false);
    });
}

FindBar::~FindBar()
{
    // The layout was handed a raw pointer to the overlay, which m_overlay frees right after this
    // body, so it is taken out first.
    if (m_view)
        m_view->editorLayout()->removeOverlay(m_overlay.get());
}

void FindBar::open(bool replace)
{
    if (m_view->textCursor().hasSelection()) {
        const QString selected = m_view->shownSelection();
        if (!selected.contains(u'\n'))
            m_find->setText(selected);
    }
    m_replaceRow->setVisible(replace);
    m_view->editorLayout()->addOverlay(m_overlay.get());
    show();
    m_find->setFocus();
    m_find->selectAll();
    // setText() emits textChanged only when the text differs, so with an unchanged term this call
    // is what fills the lists again after close() emptied them.
    refresh(false);
}

void FindBar::close()
{
    m_view->editorLayout()->removeOverlay(m_overlay.get());
    m_matches.clear();
    m_shownMatches.clear();
    m_current.reset();
    hide();
    m_view->setFocus();
    m_view->viewport()->update();
}

void FindBar::setTerm(const QString &term)
{
    m_find->setText(term);
}

QString FindBar::term() const
{
    return m_find->text();
}

void FindBar::setReplacement(const QString &replacement)
{
    m_replace->setText(replacement);
}

void FindBar::setOptions(const FindMatches::Options &options)
{
    m_findOptions = options;
    refresh(true);
}

// With moveSelection the selection goes to a match, as for a new term. Without it the selection
// stays put and is compared with the new matches, so typing in the document does not move the
// caret.
void FindBar::refresh(bool moveSelection)
{
    m_error.clear();
    // Searched as the text reads with its suggestions (a word struck out is
    // passed over), each match then selected in the buffer: "key was
    // beneath" is found over "key was {~~under~>beneath~~}".
    m_shown = TrackedDocument::searchedText(m_view->document(), m_view->editorText());
    m_shownMatches = FindMatches::find(m_shown.text, m_find->text(), m_findOptions, FindMatches::matchLimit, &m_error);
    m_matches.clear();
    m_matches.reserve(m_shownMatches.size());
    // Keeps the order of m_shownMatches; replaceCurrent() finds an index in one list and uses it
    // in the other.
    for (const TextRange &match : std::as_const(m_shownMatches))
        m_matches.append(ShownText::bufferRange(m_shown, match));
    m_overlay->setMatches(m_matches);
    m_current.reset();
    // Looking from the selection's start keeps the match in hand while the term grows: with "ca"
    // selected at 10, typing "cat" looks from 10 again. The check for an empty list must come
    // before nextIndex() is dereferenced.
    if (moveSelection && !m_matches.isEmpty()) {
        // Incremental: the match at or after where the selection starts.
        select(*FindMatches::nextIndex(m_matches, m_view->textCursor().selectionStart(), false));
    } else if (moveSelection && m_selectedMatch && m_view->selectedRange() == *m_selectedMatch) {
        // The term no longer matches: what an earlier term found is no
        // longer selected, so nothing typed next replaces it.
        m_view->setSelectedRange(TextRange(m_selectedMatch->location, 0));
        m_selectedMatch.reset();
        m_overlay->setCurrent(std::nullopt);
    } else {
        // Only exact equality counts: with a match at 10 of length 3, a bare caret at 11 leaves
        // m_current empty and the status shows a plain count.
        const TextRange selection = m_view->selectedRange();
        for (qsizetype i = 0; i < m_matches.size(); ++i)
            if (m_matches.at(i) == selection)
                m_current = i;
        m_overlay->setCurrent(m_current ? std::optional<TextRange>(m_matches.at(*m_current)) : std::nullopt);
    }
    updateStatus();
    m_view->viewport()->update();
}

// The index must be valid in m_matches. The range is remembered so that refresh() can later tell
// whether the selection is still the one made here.
void FindBar::select(qsizetype index)
{
    m_current = index;
    const TextRange match = m_matches.at(index);
    m_view->setSelectedRange(match);
    m_selectedMatch = match;
    m_view->ensureCursorVisible();
    m_overlay->setCurrent(match);
    updateStatus();
    m_view->viewport()->update();
}

void FindBar::findNext()
{
    if (m_matches.isEmpty())
        return;
    // Starts at the selection's end, which passes over the current match but not one that touches
    // it: after a match from 5 to 8, one at 8 comes next.
    select(*FindMatches::nextIndex(m_matches, m_view->textCursor().selectionEnd(), false));
}

void FindBar::findPrevious()
{
    if (m_matches.isEmpty())
        return;
    select(*FindMatches::nextIndex(m_matches, m_view->textCursor().selectionStart(), true));
}

void FindBar::replaceCurrent()
{
    const TextRange selection = m_view->selectedRange();
    // A selection that is not exactly a match is left unchanged in the text; this press moves to
    // the next match and another one replaces it.
    const qsizetype index = m_matches.indexOf(selection);
    if (index < 0) {
        findNext();
        return;
    }
    // Worked out before the edit, while the shown text and the shown range still belong together.
    const QString text = FindMatches::replacementFor(m_shown.text, m_shownMatches.at(index), m_find->text(),
                                                     m_replace->text(), m_findOptions);
    const std::optional<qint64> end = m_view->replaceText(selection, text);
    refresh(false);
    // Continues after the new text, so a replacement containing the term is not found again. For 3
    // units at 10 replaced by 5, the plain end is 15; while suggesting, the struck original stays
    // before the new text, so the reported end lies further on.
    if (!m_matches.isEmpty())
        select(*FindMatches::nextIndex(m_matches, end.value_or(selection.location + text.size()), false));
}

int FindBar::replaceAll()
{
    m_shown = TrackedDocument::searchedText(m_view->document(), m_view->editorText());
    QList<FindMatches::Replacement> replacements =
        FindMatches::replaceAll(m_shown.text, m_find->text(), m_replace->text(), m_findOptions);
    // All ranges are mapped before the first edit, while m_shown still describes the buffer. The
    // loop below uses this local list because edits can run refresh(), which rebuilds m_shown and
    // the match lists.
    for (FindMatches::Replacement &replacement : replacements)
        replacement.range = ShownText::bufferRange(m_shown, replacement.range);
    if (replacements.isEmpty())
        return 0;
    // The writer's edits (recorded while suggesting), last first so earlier
    // ranges hold, joined into one undo step. Each is its own block within
    // that step, so the buffer's text is current for the next.
    // Text already struck out while suggesting is passed by.
    int replaced = 0;
    for (const FindMatches::Replacement &r : replacements) {
        // Joins only after a replacement went through. If the first is refused, the second still
        // starts its own step instead of merging into the writer's earlier one.
        if (replaced > 0)
            m_view->joinPreviousStep();
        const bool done = m_view->replaceText(r.range, r.text).has_value();
        replaced += done ? 1 : 0;
    }
    // Also drops a join left waiting by a refused last replacement, which the writer's next edit
    // would otherwise take up.
    m_view->endJoinedStep();
    refresh(false);
    // Comes after refresh(), whose updateStatus() writes the same label.
    m_status->setText(tr("%n replaced", nullptr, replaced));
    return replaced;
}

void FindBar::updateStatus()
{
    // Checked first, so an invalid pattern does not read as "Not found".
    if (!m_error.isEmpty()) {
        m_status->setText(tr("Invalid pattern"));
        m_status->setToolTip(m_error);
        return;
    }
    m_status->setToolTip(QString());
    if (m_find->text().isEmpty()) {
        m_status->clear();
        return;
    }
    // A list that reached matchLimit may be cut short, so the plus sign marks its size as a lower
    // bound.
    const QString count = m_matches.size() >= FindMatches::matchLimit ? QStringLiteral("%1+").arg(m_matches.size())
                                                                      : QString::number(m_matches.size());
    // m_current counts from 0 and the label from 1: index 2 among 7 matches reads "3 of 7".
    if (m_matches.isEmpty())
        m_status->setText(tr("Not found"));
    else if (m_current)
        m_status->setText(tr("%1 of %2").arg(*m_current + 1).arg(count));
    else
        m_status->setText(tr("%1 found").arg(count));
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    // Returning without the base call leaves the event accepted, so Escape does not travel on to
    // the parent widget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::ShiftModifier)) {
        findPrevious();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velto
