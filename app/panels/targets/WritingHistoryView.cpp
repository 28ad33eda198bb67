/*
 * Shows daily word counts as three figures and a bar chart. The view takes the stats and a clock
 * in setStats(), fills the figures, and passes a 30 day series to the chart, or shows a hint in
 * its place when no day has words. The chart keeps a copy of the series, and barRect() is the one
 * source of bar geometry, used for both painting and tooltips so that the two agree.
 */
#include "app/panels/targets/WritingHistoryView.h"

#include "VeltoCore/foundation/Clock.h"
#include "app/model/targets/WritingTargets.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr int chartHeight = 48;
constexpr double barSpacing = 2;

// A value above its label, in one of the three equal columns.
QLabel *historyFigure(QHBoxLayout *row, const QString &label, QWidget *parent)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    auto *value = new QLabel(parent);
    QFont font = PanelStyle::font(parent->font(), PanelStyle::TextStyle::callout);
    font.setWeight(QFont::DemiBold);
    value->setFont(font);
    column->addWidget(value);
    auto *caption = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, parent);
    caption->setText(label);
    column->addWidget(caption);
    // An equal stretch for each figure keeps the columns the same width whatever their texts.
    row->addLayout(column, 1);
    return value;
}

} // namespace

WritingHistoryChart::WritingHistoryChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(chartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Today is passed in and not read from the system, so the highlighted bar follows the same clock
// as the series.
void WritingHistoryChart::setSeries(const QList<std::pair<QDateTime, qint64>> &series, const QDate &today)
{
    m_series = series;
    m_today = today;
    update();
}

QSize WritingHistoryChart::sizeHint() const
{
    // The width equals what a 300 pixel popover leaves between two 16 pixel margins.
    return QSize(268, chartHeight);
}

// The index must be a valid position in the series. The gaps are taken off first and the rest is
// shared equally: at 268 pixels with 30 days, (268 - 58) / 30 gives bars of 7, and the bar at
// index 3 starts at 27.
QRectF WritingHistoryChart::barRect(qsizetype index) const
{
    const qsizetype count = std::max<qsizetype>(1, m_series.size());
    const double width = (double(this->width()) - barSpacing * double(count - 1)) / double(count);
    const double height = WritingTargets::barHeight(m_series.at(index).second, WritingTargets::chartScale(m_series));
    const double x = double(index) * (width + barSpacing);
    // Bars stand on the line at 48, so one of height 12 starts at y 36. In a very narrow chart a
    // bar still keeps a width of one pixel.
    return QRectF(x, double(chartHeight) - height, std::max(1.0, width), height);
}

QString WritingHistoryChart::toolTipAt(const QPoint &point) const
{
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        const QRectF bar = barRect(i);
        // Only x is compared, so a day with a tiny bar answers over the chart's full height. With
        // bars of 7, x 7 still belongs to the first one, x 8 falls in the gap and gives no text,
        // and x 9 starts the second.
        if (point.x() >= bar.left() && point.x() <= bar.right()) {
            const QLocale locale;
            return tr("%1: %Ln word(s)", nullptr, int(m_series.at(i).second))
                .arg(locale.toString(m_series.at(i).first.toLocalTime().date(), QLocale::ShortFormat));
        }
    }
    return QString();
}

bool WritingHistoryChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = toolTipAt(help->pos());
        // Moving from a bar to a gap has to hide the tip explicitly, or the last day's text would
        // linger.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

void WritingHistoryChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = PanelStyle::accent(palette());
    QColor pale = accent;
    pale.setAlphaF(0.45f);
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        const QRectF bar = barRect(i);
        QPainterPath capsule;
        // Half the shorter side: a bar of 7 by 40 gets a radius of 3.5, and one of 7 by 4 gets 2.
        const double radius = std::min(bar.width(), bar.height()) / 2;
        capsule.addRoundedRect(bar, radius, radius);
        painter.fillPath(capsule, m_series.at(i).first.toLocalTime().date() == m_today ? accent : pale);
    }
}

WritingHistoryView::WritingHistoryView(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *title = new QLabel(tr("History"), this);
    QFont heading = PanelStyle::font(font(), PanelStyle::TextStyle::body);
    heading.setWeight(QFont::DemiBold);
    title->setFont(heading);
    column->addWidget(title);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(12);
    m_today = historyFigure(figures, tr("Today"), this);
    m_streak = historyFigure(figures, tr("Streak"), this);
    m_best = historyFigure(figures, tr("Best day"), this);
    column->addLayout(figures);

    // The chart and its axis labels share a block, so they come and go together.
    m_chartBlock = new QWidget(this);
    auto *chartColumn = new QVBoxLayout(m_chartBlock);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(2);
    m_chart = new WritingHistoryChart(m_chartBlock);
    chartColumn->addWidget(m_chart);
    auto *axis = new QHBoxLayout;
    auto *start = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, m_chartBlock);
    start->setText(tr("30 days ago"));
    auto *end = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, m_chartBlock);
    end->setText(tr("today"));
    axis->addWidget(start);
    axis->addStretch(1);
    axis->addWidget(end);
    chartColumn->addLayout(axis);
    column->addWidget(m_chartBlock);

    m_empty = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_empty->setText(tr("Words you write each day will chart here."));
    m_empty->setWordWrap(true);
    column->addWidget(m_empty);
}

void WritingHistoryView::setStats(const WritingStats &stats, const Clock &clock)
{
    // A day on which more was deleted than written can be negative; it shows as 0.
    m_today->setText(QString::number(std::max<qint64>(0, stats.written(clock.now()))));
    m_streak->setText(WritingTargets::streakText(stats.streak(clock)));
    m_best->setText(WritingTargets::bestDayText(stats.bestDay()));
    const QList<std::pair<QDateTime, qint64>> series = stats.history(30, clock);
    // One day above zero is enough for the chart; days at zero or below don't count.
    const bool any = std::any_of(series.cbegin(), series.cend(), [](const auto &day) { return day.second > 0; });
    m_chart->setSeries(series, clock.now().toLocalTime().date());
    m_chartBlock->setVisible(any);
    m_empty->setVisible(!any);
}

QString WritingHistoryView::todayText() const { return m_today->text(); }
QString WritingHistoryView::streakText() const { return m_streak->text(); }
QString WritingHistoryView::bestDayText() const { return m_best->text(); }
// Reflects the choice made in setStats(), even while the popover is closed.
bool WritingHistoryView::showsChart() const { return !m_chartBlock->isHidden(); }

} // namespace velto
