#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace velto {

class CompileSheet;

// The problems that stopped the last compile (a broken cross-reference, a
// missing citation…): a count, the first four, and two ways on: look at
// them all in the manuscript check, or compile anyway.
class ProblemsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(CompileSheet &sheet, QWidget *parent = nullptr);

    QLabel *headline() const { return m_headline; }
    QLabel *lines() const { return m_lines; }
    QLabel *more() const { return m_more; }
    QPushButton *showAllButton() const { return m_showAll; }
    QPushButton *compileAnywayButton() const { return m_anyway; }
    void setShowAllAvailable(bool available);

signals:
    void showAllRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    CompileSheet &m_sheet;
    QLabel *m_headline;
    QLabel *m_lines;
    QLabel *m_more;
    QPushButton *m_showAll;
    QPushButton *m_anyway;
};

} // namespace velto
