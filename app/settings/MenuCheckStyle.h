#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace velto {

// The check marks of checkable menu items, drawn so they read in the light
// palette and in the dark one alike: the stock box is drawn in the field
// colour with an outline a shade off the window's, which a dark menu all but
// swallows, and its mark is a dimmed text colour. In the dark palette the
// check boxes and radio buttons of every window are drawn the same way: the
// stock ones are dark boxes on a dark window. A tool button with the
// keyboard (reached by Tab) wears a ring in the highlight colour: the stock
// style marks it with nothing.
class MenuCheckStyle final : public QProxyStyle {
public:
    struct Colors {
        QColor outline;
        QColor fill;
        QColor mark;
    };
    // The colours of a check box's or radio button's indicator outside
    // menus, in a dark palette: an outline half way from the window to the
    // text, so an unchecked box stands out from the window.
    static Colors indicatorColorsFor(const QPalette &palette, bool enabled, bool hovered);
    static bool isDark(const QPalette &palette);
    // The colours of one menu item's box: the mark in the item's own text
    // colour (the highlighted text's while the pointer is on it), the outline
    // half way from the menu's background to that colour.
    static Colors colorsFor(const QPalette &palette, bool selected, bool enabled);
    // The menu's background as the menus draw it (for the contrast above).
    static QColor menuBackground(const QPalette &palette);

    // Wraps the application's current style (owned by the proxy).
    MenuCheckStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    void drawDarkIndicator(bool radio, const QStyleOption &option, QPainter &painter) const;
};

} // namespace velto
