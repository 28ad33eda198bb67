/*
 * Lays out, paints and hit-tests a month as seven columns of painted cells. setMonth fills
 * m_cells, where an empty optional is a place without a day, and setEntryTitles supplies the
 * titles that hasEntry checks. Painting, clicks, tooltips and the pointer shape share cellRect, so
 * what is drawn and what reacts stay in step. A click ends in the callback given to setOpen.
 */
#include "app/window/journal/JournalMonthGrid.h"

#include "app/model/journal/JournalCalendar.h"
#include "app/panels/PanelStyle.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace velto {

JournalMonthGrid::JournalMonthGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("journalMonthGrid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    m_labels = JournalCalendar::weekdayLabels(QLocale());
}

// The row count is taken before the cells are replaced, because the height follows from it: going
// from five rows to six adds 32 pixels. With the same number of rows a repaint is enough.
void JournalMonthGrid::setMonth(const QDate &anchor, const QDate &today)
{
    m_anchor = anchor;
    m_today = today;
    m_labels = JournalCalendar::weekdayLabels(QLocale());
    const int rows = int(m_cells.size() / 7);
    m_cells = JournalCalendar::dayCells(anchor, QLocale().firstDayOfWeek());
    if (rows != m_cells.size() / 7)
        updateGeometry();
    update();
}

void JournalMonthGrid::setEntryTitles(QSet<QString> titles, std::function<QString(const QDate &)> titleOf)
{
    m_titles = std::move(titles);
    m_titleOf = std::move(titleOf);
    update();
}

// An entry is recognised by its title: the day is written as a title and looked up in the set.
// Until setEntryTitles supplies the function, no day has an entry.
bool JournalMonthGrid::hasEntry(const QDate &day) const
{
    return m_titleOf && m_titles.contains(m_titleOf(day));
}

QString JournalMonthGrid::toolTipFor(const QDate &day) const
{
    return hasEntry(day) ? tr("Open this day's entry") : tr("Create an entry for this day");
}

int JournalMonthGrid::labelHeight() const
{
    return QFontMetrics(PanelStyle::font(font(), PanelStyle::TextStyle::caption2)).height();
}

// Both edges are worked out from the exact column width and then cut to whole pixels, so rounding
// does not add up along the row. At width 200 a column is 26.86 wide: column 0 runs from 0 to 26,
// column 1 from 28 to 55.
QRect JournalMonthGrid::cellRect(int index) const
{
    const int column = index % 7;
    const int row = index / 7;
    const double cellWidth = (width() - 6.0 * gap) / 7.0;
    const int left = int(column * (cellWidth + gap));
    const int right = int((column + 1) * (cellWidth + gap) - gap);
    const int top = labelHeight() + spacing + row * (cellHeight + gap);
    return QRect(left, top, right - left, cellHeight);
}

// Gaps, the weekday letters and places without a day give -1, so callers may read the date at any
// index from 0 up.
int JournalMonthGrid::cellAt(const QPoint &point) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] && cellRect(i).contains(point))
            return i;
    }
    return -1;
}

QSize JournalMonthGrid::sizeHint() const
{
    // Counting at least one row gives the grid a height before setMonth has run.
    const int rows = std::max<int>(1, int(m_cells.size() / 7));
    return QSize(7 * 30 + 6 * gap, labelHeight() + spacing + rows * cellHeight + (rows - 1) * gap);
}

QSize JournalMonthGrid::minimumSizeHint() const
{
    return QSize(7 * 10 + 6 * gap, sizeHint().height());
}

void JournalMonthGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor accent = PanelStyle::accent(colours);

    // The weekday letters, one over each column.
    painter.setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
    painter.setPen(PanelStyle::secondary(colours));
    for (int column = 0; column < 7 && column < m_labels.size(); ++column) {
        const QRect cell = cellRect(column);
        painter.drawText(QRect(cell.left(), 0, cell.width(), labelHeight()), Qt::AlignCenter, m_labels[column]);
    }

    const QFont number = PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout);
    const int numberHeight = QFontMetrics(number).height();
    painter.setFont(number);
    for (int i = 0; i < m_cells.size(); ++i) {
        if (!m_cells[i])
            continue;
        const QDate day = *m_cells[i];
        const QRectF cell = QRectF(cellRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        if (day == m_today) {
            QPainterPath rounded;
            rounded.addRoundedRect(cell, 5, 5);
            QColor tint = accent;
            tint.setAlphaF(0.15);
            painter.fillPath(rounded, tint);
            painter.setPen(QPen(accent, 1));
            painter.drawPath(rounded);
        }
        // The number and, under it, the dot (clear without an entry, so
        // every number stands at one height).
        const double block = numberHeight + 1 + 4;
        const double top = cell.top() + (cell.height() - block) / 2;
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRectF(cell.left(), top, cell.width(), numberHeight), Qt::AlignCenter,
                         QLocale().toString(day.day()));
        if (hasEntry(day)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(accent);
            painter.drawEllipse(QRectF(cell.center().x() - 2, top + numberHeight + 1, 4, 4));
            // drawPath fills with the current brush, so without this reset an entry on an earlier
            // day would make today's outline fill with solid accent.
            painter.setBrush(Qt::NoBrush);
        }
    }
}

void JournalMonthGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const int index = cellAt(event->position().toPoint());
    if (index >= 0 && m_open)
        m_open(*m_cells[index]);
}

bool JournalMonthGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = cellAt(help->pos());
        // The days are not widgets of their own. Passing the cell's rectangle makes the tooltip go
        // away when the pointer leaves that day.
        if (index >= 0)
            QToolTip::showText(help->globalPos(), toolTipFor(*m_cells[index]), this, cellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        setCursor(cellAt(move->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QWidget::event(event);
}

} // namespace velto
