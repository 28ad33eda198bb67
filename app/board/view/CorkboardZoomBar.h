#pragma once

#include <QAbstractButton>
#include <QWidget>

class QSlider;

namespace velto {

class CorkboardView;
class ZoomBarGlyph;

// A small square button of the board's floating bar, drawing its own
// symbol so it looks the same with or without an icon theme.
class BoardBarButton final : public QAbstractButton {
    Q_OBJECT
public:
    enum class Glyph { grid, tag, checklist, splitColumns, splitRows };
    BoardBarButton(Glyph glyph, QWidget *parent = nullptr);
    void setGlyph(Glyph glyph);
    Glyph glyph() const { return m_glyph; }
    // Marked as the arrangement shown: white on the accent colour.
    void setOn(bool on);
    bool isOn() const { return m_on; }
    QSize sizeHint() const override { return {26, 19}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    bool m_on = false;
};

// The translucent rounded capsule the board's floating bars sit in.
void paintFloatingCapsule(QWidget &widget);

// The bar floating in the corkboard's bottom right corner: the arrangement
// switch (grid, tracks by label, tracks by status), the tracks' orientation
// and the card size, which a double click puts back to 1.
class CorkboardZoomBar final : public QWidget {
    Q_OBJECT
public:
    CorkboardZoomBar(CorkboardView &board, QWidget *parent = nullptr);

    // Follows the preferences (the board calls it after every layout).
    void refresh();
    BoardBarButton *gridButton() const { return m_grid; }
    BoardBarButton *labelButton() const { return m_label; }
    BoardBarButton *statusButton() const { return m_status; }
    BoardBarButton *orientationButton() const { return m_orientation; }
    QSlider *slider() const { return m_slider; }
    // The slider's range: card scale × 100.
    static constexpr int sliderMin = 70;
    static constexpr int sliderMax = 160;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CorkboardView &m_board;
    BoardBarButton *m_grid;
    BoardBarButton *m_label;
    BoardBarButton *m_status;
    BoardBarButton *m_orientation;
    QWidget *m_sizeGroup;
    QSlider *m_slider;
    QWidget *m_divider = nullptr;
    ZoomBarGlyph *m_smaller = nullptr;
    ZoomBarGlyph *m_larger = nullptr;
};

} // namespace velto
