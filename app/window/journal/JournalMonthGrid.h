#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace velto {

// The journal panel's month calendar: the weekday letters over the days of
// one month, today outlined, a dot under every day that has an entry. A
// click on a day hands its date to the owner, which opens or creates that
// day's entry; the grid decides nothing itself. It is painted, not built of
// buttons, so turning the month re-creates nothing.
class JournalMonthGrid final : public QWidget {
    Q_OBJECT
public:
    explicit JournalMonthGrid(QWidget *parent = nullptr);

    // The month that holds `anchor`, its days marked by the titles (each
    // day's title written with `titleOf`).
    void setMonth(const QDate &anchor, const QDate &today);
    void setEntryTitles(QSet<QString> titles, std::function<QString(const QDate &)> titleOf);
    void setOpen(std::function<void(const QDate &)> open) { m_open = std::move(open); }

    QDate anchor() const { return m_anchor; }
    const QList<std::optional<QDate>> &cells() const { return m_cells; }
    QStringList weekdayLabels() const { return m_labels; }
    bool hasEntry(const QDate &day) const;
    // The cell's rectangle in the widget (tests click it).
    QRect cellRect(int index) const;
    QString toolTipFor(const QDate &day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    int cellAt(const QPoint &point) const;
    int labelHeight() const;

    static constexpr int cellHeight = 30;
    static constexpr int spacing = 6;
    static constexpr int gap = 2;
    QDate m_anchor;
    QDate m_today;
    QStringList m_labels;
    QList<std::optional<QDate>> m_cells;
    QSet<QString> m_titles;
    std::function<QString(const QDate &)> m_titleOf;
    std::function<void(const QDate &)> m_open;
};

} // namespace velto
