#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace velto {

// The small rounded tag in the editor's top-right corner that says outline
// mode is on, with a button that leaves it. It sits over the editor's
// scroll area, 8 points below its top and 22 from its right edge, and
// follows it when it is resized.
class OutlineModeBadge final : public QWidget {
    Q_OBJECT
public:
    OutlineModeBadge(QWidget &scrollArea, std::function<void()> onClose);

    QToolButton *closeButton() const { return m_close; }
    // Keeps the badge in its corner.
    void place();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onClose;
    void applyColors();

    QToolButton *m_close = nullptr;
    QLabel *m_title = nullptr;
};

} // namespace velto
