/*
 * Walks the writer through the misspelled words of one editor, one at a time, and sets the
 * dictionary used for its document or project. findNext() searches from the selection and hands
 * what it finds to showWord(), which selects the word and fills the guesses and the replacement.
 * change(), ignore() and learn() act on that shown word, kept as m_word (its range) and m_wordText
 * (its letters), and then call findNext() again. Dictionary choices go through the preferences:
 * chooseDictionary() writes them and refreshChoices() reads them back into the picker. Nothing is
 * searched until the shared checker is loaded, so the constructor starts the search from the
 * loader's callback.
 */
#include "app/editor/spelling/SpellingPanel.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto {

// The editor is held by a QPointer, which turns null when the editor is destroyed, so the methods
// test it before use. The preferences are held by reference and must outlive the panel.
SpellingPanel::SpellingPanel(MarkdownEditor &editor, Preferences &prefs, QString project, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_editor(&editor), m_prefs(prefs), m_project(std::move(project))
{
    setWindowTitle(tr("Spelling"));
    // Closing destroys the panel, so a pointer to it kept elsewhere must be guarded, as the
    // loading callbacks here do with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    column->addWidget(m_status);
    m_replacement = new QLineEdit(this);
    m_replacement->setAccessibleName(tr("Replacement"));
    column->addWidget(m_replacement);
    column->addWidget(new QLabel(tr("Guesses:"), this));
    m_guesses = new QListWidget(this);
    m_guesses->setMinimumHeight(110);
    // Picking a guess overwrites whatever stands in the replacement field, and change() reads only
    // that field. A double click therefore changes to the guess it just made current.
    connect(m_guesses, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_guesses, &QListWidget::itemDoubleClicked, this, [this] { change(); });
    column->addWidget(m_guesses, 1);

    auto *buttons = new QHBoxLayout;
    m_change = new QPushButton(tr("&Change"), this);
    auto *next = new QPushButton(tr("&Find Next"), this);
    m_ignore = new QPushButton(tr("&Ignore"), this);
    m_learn = new QPushButton(tr("&Learn"), this);
    for (QPushButton *button : {m_change, next, m_ignore, m_learn}) {
        // Push buttons in a QDialog are auto-default, so without this Enter in the replacement
        // field would press one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    connect(m_change, &QPushButton::clicked, this, &SpellingPanel::change);
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(m_ignore, &QPushButton::clicked, this, &SpellingPanel::ignore);
    connect(m_learn, &QPushButton::clicked, this, &SpellingPanel::learn);
    column->addLayout(buttons);

    auto *form = new QFormLayout;
    m_dictionary = new QComboBox(this);
    // `activated` comes only from the user's choice, not from setCurrentIndex(), so filling the
    // picker in code saves no preference.
    connect(m_dictionary, &QComboBox::activated, this,
            [this](int index) { chooseDictionary(m_dictionary->itemData(index).toString()); });
    form->addRow(tr("&Dictionary:"), m_dictionary);
    m_forDocument = new QRadioButton(tr("This &document"), this);
    m_forProject = new QRadioButton(m_project.endsWith(QLatin1String(".velto")) ? tr("The whole &project")
                                                                                : tr("The whole &file"),
                                    this);
    // The group is exclusive: checking one scope unchecks the other.
    auto *scopes = new QButtonGroup(this);
    scopes->addButton(m_forDocument);
    scopes->addButton(m_forProject);
    auto *scopeRow = new QHBoxLayout;
    scopeRow->addWidget(m_forDocument);
    scopeRow->addWidget(m_forProject);
    scopeRow->addStretch(1);
    form->addRow(tr("Use for:"), scopeRow);
    connect(m_forProject, &QRadioButton::toggled, this, [this](bool on) { setForWholeProject(on); });
    column->addLayout(form);

    // The panel opens on "This document" only when the document has a stored choice of its own. An
    // empty or missing choice, or no document, opens it on the project.
    const SpellingLanguage::Scope here = scope();
    const bool ownChoice = !here.document.isNull()
                        && !m_prefs.string(SpellingLanguage::documentKey(here.document)).value_or(QString()).isEmpty();
    (ownChoice ? m_forDocument : m_forProject)->setChecked(true);
    resize(360, 420);
    // The first dictionary loads on a worker, so opening never waits.
    QPointer<SpellingPanel> self(this);
    // Set before the call below, because the callback runs at once when the checker is loaded
    // already. Set afterwards, this text would cover the result of findNext().
    m_status->setText(tr("Loading the dictionary\u2026"));
    SpellChecker::loadInBackground(this, [self] {
        if (!self)
            return;
        self->refreshChoices();
        self->findNext();
    });
}

// Moving to the same editor again does nothing, so the search does not advance by itself. For
// another editor the shown word is forgotten first, since its range belongs to the old text.
void SpellingPanel::setEditor(MarkdownEditor &editor)
{
    if (m_editor == &editor)
        return;
    m_editor = &editor;
    m_word.reset();
    refreshChoices();
    findNext();
}

// Asked anew at each use, so it follows the document the editor shows now. The document stays a
// null id when the editor is gone or has no current document.
SpellingLanguage::Scope SpellingPanel::scope() const
{
    SpellingLanguage::Scope here{m_project, QUuid()};
    if (m_editor && m_editor->coordinator().currentDocID)
        here.document = *m_editor->coordinator().currentDocID;
    return here;
}

void SpellingPanel::refreshChoices()
{
    // shared() would load the dictionary here and now, making the window wait. The loading
    // callback calls this method again.
    if (!SpellChecker::isLoaded())
        return;
    SpellChecker &checker = SpellChecker::shared();
    const QStringList installed = checker.dictionaries();
    const QSignalBlocker block(m_dictionary);
    m_dictionary->clear();
    // The first row stands for no explicit choice: it names the dictionary matching the system's
    // language but carries an empty tag as its data.
    const QString automatic = SpellingLanguage::bestMatch(installed, QLocale::system().name());
    m_dictionary->addItem(automatic.isEmpty() ? tr("Automatic")
                                              : tr("Automatic (%1)").arg(SpellingLanguage::displayName(automatic)),
                          QString());
    for (const QString &tag : installed)
        m_dictionary->addItem(SpellingLanguage::displayName(tag) + QStringLiteral(" \u2014 ") + tag, tag);
    const SpellingLanguage::Scope here = scope();
    const QString current = m_forProject->isChecked()
                              ? SpellingLanguage::projectChoice(m_prefs, here.project)
                              : m_prefs.string(SpellingLanguage::documentKey(here.document)).value_or(QString());
    // findData() gives -1 for a tag that is not in the list, and the maximum turns that into row
    // 0. A stored "de_DE" whose dictionary was removed thus shows as automatic, while the
    // preference itself stays untouched.
    m_dictionary->setCurrentIndex(std::max(0, m_dictionary->findData(current)));
    m_forDocument->setEnabled(!here.document.isNull());
    if (installed.isEmpty())
        m_status->setText(tr("No spelling dictionary is installed. Install one with your package manager (for "
                             "example hunspell-en-us or hunspell-de-de), then open this panel again."));
}

bool SpellingPanel::findNext()
{
    if (!m_editor || !SpellChecker::isLoaded())
        return false;
    SpellCheckController *spelling = m_editor->spelling();
    SpellChecker &checker = SpellChecker::shared();
    // Here false means "not known yet" rather than "no misspelled words": the search is repeated
    // from the callback, with the selection as it is by then.
    if (!checker.isReady(spelling->dictionary())) {
        // The dictionary loads on a worker; the panel looks again then.
        QPointer<SpellingPanel> self(this);
        checker.loadLanguageInBackground(spelling->dictionary(), this, [self] {
            if (self)
                self->findNext();
        });
        m_status->setText(tr("Loading the dictionary\u2026"));
        return false;
    }
    const TextRange selection = m_editor->textView()->selectedRange();
    // The search starts behind the selection, so a shown word that is still selected is passed
    // over: a word at 10 with length 5 gives 15. If the writer has moved the caret, it starts
    // there instead.
    const qint64 from = m_word && selection == *m_word ? m_word->end() : selection.end();
    std::optional<TextRange> found = spelling->nextMisspelling(from);
    // Wraps round to the start of the text once. With `from` at 0 the first search has covered
    // everything already. A word left as it was can come up again this way.
    if (!found && from > 0)
        found = spelling->nextMisspelling(0);
    showWord(found);
    return found.has_value();
}

// Keeps the range, its text, the buttons and the selection in step; without a word, everything is
// emptied and the three buttons that act on a word are disabled.
void SpellingPanel::showWord(const std::optional<TextRange> &word)
{
    m_word = word;
    m_guesses->clear();
    const bool some = word.has_value();
    m_change->setEnabled(some);
    m_ignore->setEnabled(some);
    m_learn->setEnabled(some);
    if (!some || !m_editor) {
        m_wordText.clear();
        m_replacement->clear();
        // With no dictionary installed, the advice from refreshChoices() is left standing, as "No
        // misspelled words." would mislead.
        if (!SpellChecker::shared().dictionaries().isEmpty())
            m_status->setText(tr("No misspelled words."));
        return;
    }
    CitationTextView *view = m_editor->textView();
    m_wordText = view->editorText().mid(word->location, word->length);
    view->setSelectedRange(*word);
    view->ensureCursorVisible();
    m_status->setText(tr("Not in the dictionary: \u201C%1\u201D").arg(m_wordText));
    const QStringList guesses = SpellChecker::shared().suggestions(m_wordText, m_editor->spelling()->dictionary());
    m_guesses->addItems(guesses);
    // The first guess is offered, or the word itself when there are none, in which case change()
    // does nothing until the writer types something else.
    m_replacement->setText(guesses.value(0, m_wordText));
}

void SpellingPanel::setReplacement(const QString &text)
{
    m_replacement->setText(text);
}

// An empty or unchanged replacement leaves the text alone and stays on the word.
void SpellingPanel::change()
{
    if (!m_editor || !m_word)
        return;
    const QString replacement = m_replacement->text();
    if (replacement.isEmpty() || replacement == m_wordText)
        return;
    // The caret goes behind the inserted text, so the search continues after it. The old range no
    // longer fits the changed text and is dropped before findNext().
    const std::optional<qint64> end = m_editor->textView()->replaceText(*m_word, replacement);
    if (end)
        m_editor->textView()->setSelectedRange(TextRange(*end, 0));
    m_word.reset();
    findNext();
}

// The word stays selected, so findNext() goes on from its end. The repaint is asked for because
// the new verdict concerns every place where the word stands.
void SpellingPanel::ignore()
{
    if (!m_editor || !m_word)
        return;
    SpellChecker::shared().ignore(m_wordText, m_editor->spelling()->dictionary());
    m_editor->textView()->viewport()->update();
    findNext();
}

// Takes the same steps as ignore(), but the word is put on the personal list of the dictionary the
// editor uses now.
void SpellingPanel::learn()
{
    if (!m_editor || !m_word)
        return;
    SpellChecker::shared().learn(m_wordText, m_editor->spelling()->dictionary());
    m_editor->textView()->viewport()->update();
    findNext();
}

void SpellingPanel::chooseDictionary(const QString &tag)
{
    const SpellingLanguage::Scope here = scope();
    if (m_forProject->isChecked()) {
        // The project's choice is stored and the document's own is emptied: with "en_GB" on the
        // document and "de_DE" chosen here, the document is left with no choice of its own.
        SpellingLanguage::chooseForProject(m_prefs, here.project, tag);
        // The document follows its project from now on.
        SpellingLanguage::chooseForDocument(m_prefs, here.document, QString());
    } else {
        SpellingLanguage::chooseForDocument(m_prefs, here.document, tag);
    }
    // The editors take the choice from the preferences; the panel looks
    // again from the start of the word it showed.
    if (m_editor)
        m_editor->spelling()->setLanguage(SpellingLanguage::chosen(m_prefs, here));
    const QSignalBlocker block(m_dictionary);
    m_dictionary->setCurrentIndex(std::max(0, m_dictionary->findData(tag)));
    // The caret goes to the word's start because findNext() searches from the end of the
    // selection. For a word at 40 with length 6 it starts at 40, not 46, so the new dictionary
    // judges that word too.
    if (m_word && m_editor)
        m_editor->textView()->setSelectedRange(TextRange(m_word->location, 0));
    m_word.reset();
    findNext();
}

// Only switches which scope is shown; nothing is stored until chooseDictionary() is called. The
// blocker keeps `toggled` from calling this method again.
void SpellingPanel::setForWholeProject(bool project)
{
    const QSignalBlocker block(m_forProject);
    m_forProject->setChecked(project);
    // Needed for switching to the document: in an exclusive group the checked button cannot be
    // unchecked directly, only by checking the other.
    m_forDocument->setChecked(!project);
    refreshChoices();
}

// Empty while no misspelled word is shown.
QString SpellingPanel::word() const
{
    return m_wordText;
}

// In the order of the list, so the first is the one showWord() offers as the replacement.
QStringList SpellingPanel::guesses() const
{
    QStringList list;
    for (int row = 0; row < m_guesses->count(); ++row)
        list << m_guesses->item(row)->text();
    return list;
}

} // namespace velto
