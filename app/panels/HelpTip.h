#pragma once

#include <QToolButton>

class QLabel;

namespace velto {

// A small round "?" beside a control whose longer explanation does not fit
// a hover tip: clicking it (or pressing Space on it) shows the text in a
// popup under it; the text is its hover tip too.
class HelpTip final : public QToolButton {
    Q_OBJECT
public:
    explicit HelpTip(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString helpText() const { return m_text; }
    // The popup, while it shows (tests).
    QWidget *popup() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPopup();

    QString m_text;
    QLabel *m_popup = nullptr;
};

} // namespace velto
