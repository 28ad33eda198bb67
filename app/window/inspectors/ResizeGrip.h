#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace velto {

// The handle under an inspector editor: a short rounded bar in a strip as
// wide as the card, with the up-and-down cursor; dragging it changes the
// editor's height within a range. The height follows the pointer while the
// drag lasts and is stored when it ends.
class ResizeGrip final : public QWidget {
    Q_OBJECT
public:
    struct Range {
        double minimum;
        double maximum;
    };
    ResizeGrip(Range range, std::function<double()> height, QWidget *parent = nullptr);

    // The height a drag gives: the height at its start plus the way the
    // pointer went (down is positive), brought into the range.
    static double draggedHeight(double base, double translation, Range range);

signals:
    void heightChanged(double height);
    void dragEnded(double height);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Range m_range;
    std::function<double()> m_height;
    std::optional<double> m_base;
    double m_pressY = 0;
    double m_last = 0;
};

} // namespace velto
