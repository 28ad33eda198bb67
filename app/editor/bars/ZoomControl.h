#pragma once

#include <QWidget>

class QSlider;
class QToolButton;
class QPushButton;

namespace velto {

class Preferences;

// The view zoom in a row: zoom out, a slider (base-2 logarithm of the zoom,
// -1 to 1), zoom in, and the percentage, which resets to actual size. It
// reads and writes its zoom key ("editorZoom", or the composition room's
// "compositionZoom") and follows every change of it made anywhere else.
class ZoomControl final : public QWidget {
    Q_OBJECT
public:
    static inline const QString zoomKey = QStringLiteral("editorZoom");

    explicit ZoomControl(Preferences &preferences, QWidget *parent = nullptr, QString key = zoomKey);

    double storedZoom() const;
    void zoomOut();
    void zoomIn();
    void actualSize();

private:
    void store(double zoom);
    void showZoom();

    Preferences &m_preferences;
    QString m_key;
    QToolButton *m_out = nullptr;
    QSlider *m_slider = nullptr;
    QToolButton *m_in = nullptr;
    QPushButton *m_percent = nullptr;
};

// A toggle drawn as a small capsule switch (22 by 12, the knob at the
// trailing end while on), still an ordinary checkable button to
// accessibility.
class CompactSwitch final : public QWidget {
    Q_OBJECT
public:
    explicit CompactSwitch(const QString &accessibleTitle, QWidget *parent = nullptr);
    bool isOn() const { return m_on; }
    void setOn(bool on);
    QSize sizeHint() const override { return {22, 12}; }

signals:
    void toggled(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_on = false;
};

} // namespace velto
