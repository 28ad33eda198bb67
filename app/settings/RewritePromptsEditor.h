#pragma once

#include <QIcon>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace velto {

class Preferences;

// The Assistant pane's list of quick rewrite instructions: one field per
// prompt (Return stores the edit, the minus button deletes it), a field to
// add one, and Reset to defaults. Typed text that was not committed lives
// only here and is lost at the next reload. From nine prompts on, the list
// scrolls.
class RewritePromptsEditor final : public QWidget {
    Q_OBJECT
public:
    explicit RewritePromptsEditor(Preferences &prefs, QWidget *parent = nullptr);

    const QStringList &prompts() const { return m_prompts; }
    QList<QLineEdit *> promptFields() const;
    QPushButton *deleteButton(int index) const;
    QPlainTextEdit *addField() const { return m_add; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *resetButton() const { return m_reset; }
    bool scrolls() const;

    void commitEdit(int index, const QString &text);
    void deletePrompt(int index);
    void addPrompt();
    void reset();
    void reload();

protected:
    void changeEvent(QEvent *event) override;

private:
    QIcon deleteIcon() const;

    Preferences &m_prefs;
    QStringList m_prompts;
    QWidget *m_lines;
    QVBoxLayout *m_linesLayout;
    QScrollArea *m_scroll;
    QPlainTextEdit *m_add;
    QPushButton *m_addButton;
    QPushButton *m_reset;
};

} // namespace velto
