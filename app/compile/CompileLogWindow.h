#pragma once

#include "app/model/compile/tools/ToolResult.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace velto {

class Preferences;

// "Compile & Preview Log": the newest converter runs of the whole program
// (every pandoc and Quarto run of compile and preview), newest first, each
// with its command line, executable, exit status and error output; Copy
// All, Clear, and the switch that keeps pandoc's exact input in the
// project folder. Each run appears as it ends (and on Refresh). One
// window for the application.
class CompileLogWindow final : public QWidget {
    Q_OBJECT
public:
    explicit CompileLogWindow(Preferences &preferences, QWidget *parent = nullptr);

    void refresh();
    void copyAll();
    void clear();
    const QList<PandocService::RunRecord> &runs() const { return m_runs; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *clearButton() const { return m_clear; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *row(const PandocService::RunRecord &run);
    void rebuildRows();

    Preferences &m_preferences;
    QList<PandocService::RunRecord> m_runs;
    QCheckBox *m_logInput = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_clear = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_note = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

} // namespace velto
