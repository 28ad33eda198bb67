#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace velto {

class SprintController;

// The running sprint over the window's content, centred at its foot: the
// time left, the words gained and a button that ends the sprint. Hidden
// while no sprint runs; it places itself in its parent.
class SprintPill final : public QWidget {
    Q_OBJECT
public:
    SprintPill(SprintController &sprint, QWidget *parent);

    QString timeText() const;
    QString wordsText() const;
    QToolButton *endButton() const { return m_end; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void place();

    SprintController &m_sprint;
    QLabel *m_time;
    QLabel *m_words;
    QToolButton *m_end;
};

} // namespace velto
