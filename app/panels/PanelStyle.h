#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

// The look shared by the panels: text sizes relative to the widget's font,
// the dimmed foregrounds and the signal colours, derived from the palette
// so that light and dark follow the desktop, and the symbols named as the
// panels name them, drawn from the icon theme and tinted.
namespace velto::PanelStyle {

bool isDark(const QPalette &palette);

// Foregrounds: secondary for supporting text, tertiary for counts and hints.
QColor secondary(const QPalette &palette);
QColor tertiary(const QPalette &palette);
QColor orange(const QPalette &palette);
QColor yellow(const QPalette &palette);
QColor red(const QPalette &palette);
// The healthy state's green.
QColor green(const QPalette &palette);
QColor accent(const QPalette &palette);
// The editor's link colour: sRGB 29, 160, 242 (light) or 41, 170, 247 (dark).
QColor link(const QPalette &palette);
// The separator line between sections.
QColor separator(const QPalette &palette);
QColor purple(const QPalette &palette);
// The background of the bars above editors: 0xFCFCFC light, 0x1A1A1A dark.
QColor editorBar(const QPalette &palette);

// The colours a panel's text and symbols take; each is computed from the
// current palette whenever it changes.
enum class Tone { primary, secondary, tertiary, orange, yellow, red, link, accent, green };
QColor color(const QPalette &palette, Tone tone);

enum class TextStyle { body, callout, caption, caption2, headline };
QFont font(const QFont &base, TextStyle style);
QFont monospaced(const QFont &base, TextStyle style);

// A symbol ("magnifyingglass", "arrow.clockwise", "plus.circle", "trash",
// "person.2", "eye", "info.circle", "exclamationmark.triangle", "pin", …)
// in one colour, at `size` pixels.
QIcon symbol(const QString &name, const QColor &color, int size = 16);
QPixmap symbolPixmap(const QString &name, const QColor &color, int size, qreal devicePixelRatio);

// Sets a widget's foreground roles (text, window text, button text).
void setForeground(QWidget *widget, const QColor &color);

} // namespace velto::PanelStyle
