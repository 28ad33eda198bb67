#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace velto {

// "The command this card runs": the shell text of an export card's pandoc
// command, selectable, with Copy and Done. Nothing is run.
class CardCommandDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CardCommandDialog(const QString &text, QWidget *parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit *m_text = nullptr;
};

} // namespace velto
