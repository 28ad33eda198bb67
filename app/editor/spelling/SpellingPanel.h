#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/model/spelling/SpellingLanguage.h"

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velto {

class MarkdownEditor;
class Preferences;

// The spelling panel of a window ("Show Spelling and Grammar"): the next
// misspelled word of the editor, selected in the text, with the
// dictionary's guesses; Change, Find Next, Ignore and Learn; and the choice
// of dictionary among those installed, for this document or for the whole
// project, remembered. A tool window beside the editor, which keeps the
// keyboard while the writer types.
class SpellingPanel final : public QDialog {
    Q_OBJECT
public:
    SpellingPanel(MarkdownEditor &editor, Preferences &prefs, QString project, QWidget *parent = nullptr);

    // Follows another editor of the window (the one the writer moved to).
    void setEditor(MarkdownEditor &editor);
    // Selects the next misspelled word from the caret (from the start when
    // there is none after it); false when the text has none.
    bool findNext();
    // Change puts this in the word's place (a guess, or the writer's own).
    void setReplacement(const QString &text);
    void change();
    void ignore();
    void learn();
    // Chooses the dictionary ("de_DE"; empty: automatic) for the scope
    // the panel shows (this document, or the whole project).
    void chooseDictionary(const QString &tag);
    void setForWholeProject(bool project);

    QString word() const;
    QStringList guesses() const;
    QComboBox *dictionaryPicker() const { return m_dictionary; }

private:
    void showWord(const std::optional<TextRange> &word);
    void refreshChoices();
    SpellingLanguage::Scope scope() const;

    QPointer<MarkdownEditor> m_editor;
    Preferences &m_prefs;
    QString m_project;
    std::optional<TextRange> m_word;
    QString m_wordText;
    QLineEdit *m_replacement;
    QListWidget *m_guesses;
    QLabel *m_status;
    QPushButton *m_change;
    QPushButton *m_ignore;
    QPushButton *m_learn;
    QComboBox *m_dictionary;
    QRadioButton *m_forDocument;
    QRadioButton *m_forProject;
};

} // namespace velto
