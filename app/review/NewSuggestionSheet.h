#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto {

class MarkdownEditor;
class Preferences;

// The sheet in which the writer proposes an edit of a passage: the passage
// ("Instead of"), the proposed text in a Markdown editor ("Suggest"), an
// optional reason, Cancel and Suggest. It only collects the two texts and
// hands them to whoever opened it; an empty proposal suggests deleting the
// passage. Suggest stays off until the proposal differs or a reason is
// typed.
class NewSuggestionSheet final : public QDialog {
    Q_OBJECT
public:
    NewSuggestionSheet(const QString &quote, const QString &replacement, const Preferences &prefs,
                       QWidget *parent = nullptr);
    ~NewSuggestionSheet() override;

    std::function<void(const QString &replacement, const QString &rationale)> onCommit;
    std::function<void()> onCancel;

    QString quote() const { return m_quote; }
    QString replacement() const { return m_replacement; }
    void setReplacement(const QString &text);
    QString rationale() const;
    QLineEdit *rationaleField() const { return m_rationale; }
    QPushButton *suggestButton() const { return m_suggest; }
    QPlainTextEdit *quoteBox() const { return m_quoteBox; }
    MarkdownEditor *editor() const { return m_editor; }

    // Suggest is on only when the proposal differs from the passage or a
    // reason was typed.
    static bool canSuggest(const QString &quote, const QString &replacement, const QString &rationale);

    // Asks for a proposed edit of `quote` over `parent`: the proposal and
    // the reason, or nothing when the writer cancels.
    static std::optional<std::pair<QString, QString>> ask(const QString &quote, const Preferences &prefs,
                                                          QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateSuggest();
    void commit();
    void cancel();

    QString m_quote;
    QString m_replacement;
    QPlainTextEdit *m_quoteBox = nullptr;
    MarkdownEditor *m_editor = nullptr;
    QLineEdit *m_rationale = nullptr;
    QPushButton *m_suggest = nullptr;
};

} // namespace velto
