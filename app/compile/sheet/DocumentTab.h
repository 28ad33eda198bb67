#pragma once

#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace velto {

class CompileSheet;
class HelpTip;

// The "Document" tab: the format, what to compile (the draft or the binder
// selection), and the Title, Authors and Date of this compile (blank keeps
// the metadata's).
class DocumentTab final : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTab(CompileSheet &sheet, QWidget *parent = nullptr);

    QComboBox *formatPicker() const { return m_format; }
    QComboBox *scopePicker() const { return m_scope; }
    QLabel *nothingSelected() const { return m_nothing; }
    QLineEdit *titleField() const { return m_title; }
    QLineEdit *authorsField() const { return m_authors; }
    QLineEdit *dateField() const { return m_date; }

private:
    void refresh();

    CompileSheet &m_sheet;
    QComboBox *m_format;
    QComboBox *m_scope;
    HelpTip *m_scopeHelp;
    QLabel *m_nothing;
    QWidget *m_nothingRow;
    QFormLayout *m_form;
    QLineEdit *m_title;
    QLineEdit *m_authors;
    QLineEdit *m_date;
};

} // namespace velto
