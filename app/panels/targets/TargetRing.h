#pragma once

#include <QWidget>

namespace velto {

// The progress ring of a writing target: a faint full circle with the part
// reached drawn over it, green once the target is met. The caller sizes it.
class TargetRing final : public QWidget {
    Q_OBJECT
public:
    explicit TargetRing(QWidget *parent = nullptr);
    // From 0 to 1; other values are brought into that range.
    void setFraction(double fraction);
    double fraction() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0;
};

} // namespace velto
