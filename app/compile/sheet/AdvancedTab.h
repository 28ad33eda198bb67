#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto {

class CompileSheet;
class HelpTip;

// The "Advanced" tab: the card's own pandoc defaults file (a path, or a
// name pandoc finds), the switch that leaves every option to it, the card's
// extra pandoc arguments, and what the defaults file in effect sets.
class AdvancedTab final : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedTab(CompileSheet &sheet, QWidget *parent = nullptr);

    QLineEdit *defaultsField() const { return m_defaults; }
    QCheckBox *decideToggle() const { return m_decide; }
    QLineEdit *extraArgumentsField() const { return m_extra; }
    HelpTip *defaultsHelp() const { return m_defaultsHelp; }
    QLabel *projectArguments() const { return m_projectArgs; }

private:
    void refresh();
    void chooseDefaultsFile();

    CompileSheet &m_sheet;
    QLineEdit *m_defaults;
    HelpTip *m_defaultsHelp;
    QCheckBox *m_decide;
    QLineEdit *m_extra;
    QLabel *m_projectArgs;
};

} // namespace velto
