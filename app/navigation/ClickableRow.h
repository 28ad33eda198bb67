#pragma once

#include <QWidget>
#include <functional>

namespace velto {

// A list row of the analysis sheets: its whole rectangle takes the click,
// and the row under the pointer is tinted. The sheet lays out its content.
class ClickableRow final : public QWidget {
public:
    ClickableRow(std::function<void()> clicked, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_clicked;
};

} // namespace velto
