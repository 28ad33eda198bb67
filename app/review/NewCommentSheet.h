#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace velto {

class ToneLabel;

// The small sheet in which the writer types a new review comment on a
// passage: the passage (three lines at most), a text box that has the
// keyboard at once, Cancel and Add. Add stays off while the text is only
// white space; the text goes back exactly as typed. It stores nothing: the
// editor's Add Comment writes the comment.
class NewCommentSheet final : public QDialog {
    Q_OBJECT
public:
    explicit NewCommentSheet(const QString &quote, QWidget *parent = nullptr);

    std::function<void(const QString &body)> onCommit;
    std::function<void()> onCancel;

    QPlainTextEdit *bodyEditor() const { return m_body; }
    QPushButton *addButton() const { return m_add; }
    bool showsQuote() const;
    QString shownQuote() const;
    static bool canAdd(const QString &body);

    // Asks for a comment on `quote` over `parent`: the text, or nothing when
    // the writer cancels.
    static std::optional<QString> ask(const QString &quote, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void commit();
    void cancel();

    ToneLabel *m_quote = nullptr;
    QWidget *m_quoteRow = nullptr;
    QPlainTextEdit *m_body = nullptr;
    QPushButton *m_add = nullptr;
};

} // namespace velto
