#pragma once

#include "VeltoCore/history/WritingStats.h"

#include <QList>
#include <QWidget>
#include <utility>

class QLabel;

namespace velto {

class Clock;
class ToneLabel;

// The bars of the last 30 days' words, today's in the full accent colour,
// the others paler; each bar's tooltip names its day and words.
class WritingHistoryChart final : public QWidget {
    Q_OBJECT
public:
    explicit WritingHistoryChart(QWidget *parent = nullptr);
    void setSeries(const QList<std::pair<QDateTime, qint64>> &series, const QDate &today);
    // The tooltip of the bar under a point, empty between bars.
    QString toolTipAt(const QPoint &point) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF barRect(qsizetype index) const;

    QList<std::pair<QDateTime, qint64>> m_series;
    QDate m_today;
};

// The close of the targets popover: words today, the streak of writing
// days, the best day, and the chart of the last 30 days (or a line saying
// the chart will come). Reads the statistics it is given; changes nothing.
class WritingHistoryView final : public QWidget {
    Q_OBJECT
public:
    explicit WritingHistoryView(QWidget *parent = nullptr);
    void setStats(const WritingStats &stats, const Clock &clock);

    QString todayText() const;
    QString streakText() const;
    QString bestDayText() const;
    bool showsChart() const;
    WritingHistoryChart *chart() const { return m_chart; }

private:
    QLabel *m_today;
    QLabel *m_streak;
    QLabel *m_best;
    QWidget *m_chartBlock;
    WritingHistoryChart *m_chart;
    ToneLabel *m_empty;
};

} // namespace velto
