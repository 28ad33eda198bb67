#pragma once

#include "app/model/settings/TextFontChoice.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {

class ToneLabel;

// "Text font:": the body font of xelatex and lualatex PDFs — the LaTeX
// default, an installed family of a short list, or any family typed after
// "Other…" (with a warning when it is not installed here). It reads and
// writes the family through the functions its owner gives (the settings
// bind "pdfMainFont"; the compile window its own setting); call refresh()
// when the stored family changed elsewhere.
class TextFontPicker final : public QWidget {
    Q_OBJECT
public:
    TextFontPicker(std::function<QString()> read, std::function<void(const QString &)> write,
                   QWidget *parent = nullptr);

    void refresh();

    QComboBox *picker() const { return m_picker; }
    QLineEdit *customField() const { return m_custom; }
    QPushButton *useButton() const { return m_use; }
    ToneLabel *warning() const { return m_warning; }
    bool customRowShown() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void apply();
    void updateRows();

    std::function<QString()> m_read;
    std::function<void(const QString &)> m_write;
    TextFontChoice::State m_state;
    QComboBox *m_picker;
    QWidget *m_customRow;
    QLineEdit *m_custom;
    QPushButton *m_use;
    ToneLabel *m_warning;
};

} // namespace velto
