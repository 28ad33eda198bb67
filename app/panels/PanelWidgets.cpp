/*
 * Draws the panels' labels, symbols, buttons and separator lines in colours worked out from the
 * palette. In the labels and buttons, the constructor, the setters and palette events all lead to
 * refresh(), which computes the colour again. ToneLabel and SymbolButton write that colour into
 * their own palette, so they derive it from the parent's and hold a flag against re-entry.
 * ToneLabel also measures and paints in one of three ways: plain, elided or limited to a number of
 * lines, and the line limit wins when elision is set too.
 */
#include "app/panels/PanelWidgets.h"

#include "app/panels/WrappedText.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// The palette a tone is computed from: the parent's (the widget's own has
// the tone written into it).
QPalette basePalette(const QWidget *widget)
{
    // Without a parent, the application's palette for this widget's class stands in.
    return widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
}

bool isPaletteEvent(const QEvent *event)
{
    // A new parent counts as well, since basePalette() reads the parent's colours.
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange
        || event->type() == QEvent::ParentChange;
}

} // namespace

ToneLabel::ToneLabel(PanelStyle::Tone tone, PanelStyle::TextStyle style, QWidget *parent)
    : QLabel(parent), m_tone(tone)
{
    // Titles, keys and names come from documents and other people: never
    // read as markup.
    setTextFormat(Qt::PlainText);
    // The text size is derived once, from the font the label starts with; changeEvent() does not
    // derive it again.
    setFont(PanelStyle::font(font(), style));
    refresh();
}

QVBoxLayout *tightColumn(QWidget *parent)
{
    // Given a parent, the constructor installs the column as its layout and the parent owns it;
    // with null the caller must place it.
    auto *column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

void ToneLabel::setTone(PanelStyle::Tone tone)
{
    if (assignChanged(m_tone, tone))
        refresh();
}

void ToneLabel::setElided(bool elided)
{
    m_elided = elided;
    // Ignored makes layouts disregard the text's width, so a long title cannot widen the panel.
    // setMaximumLines() writes the same policy, so the later call decides it.
    setSizePolicy(elided ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateGeometry();
    update();
}

void ToneLabel::setMaximumLines(int lines)
{
    m_maximumLines = std::max(0, lines);
    // Minimum makes the height from sizeHint() a floor, so a layout cannot squeeze limited lines
    // together.
    setSizePolicy(QSizePolicy::Preferred, m_maximumLines > 0 ? QSizePolicy::Minimum : QSizePolicy::Preferred);
    updateGeometry();
    update();
}

QSize ToneLabel::minimumSizeHint() const
{
    if (m_maximumLines > 0)
        return {0, fontMetrics().lineSpacing() + contentsMargins().top() + contentsMargins().bottom()};
    if (!m_elided)
        return QLabel::minimumSizeHint();
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ToneLabel::sizeHint() const
{
    if (m_maximumLines <= 0)
        return QLabel::sizeHint();
    // As tall as the lines at the width it has (layouts that do not ask
    // for a height for a width get it this way).
    const QSize plain = QLabel::sizeHint();
    // A label with no width yet is measured at the plain label's width.
    return {plain.width(), heightForWidth(width() > 0 ? width() : plain.width())};
}

void ToneLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The height wanted depends on the width, so a resize may outdate the layout. Asking only when
    // the two heights differ ends the exchange once they agree.
    if (m_maximumLines > 0 && heightForWidth(width()) != height())
        updateGeometry();
}

bool ToneLabel::hasHeightForWidth() const
{
    return m_maximumLines > 0 || QLabel::hasHeightForWidth();
}

int ToneLabel::heightForWidth(int width) const
{
    if (m_maximumLines <= 0)
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    // At least one pixel, because WrappedText::height() answers 0 for a width of 0 and the label
    // would collapse.
    const qreal inner = std::max(1, width - margins.left() - margins.right());
    // Rounded up so the last line is not clipped: three lines of 14.4 make 43.2, which becomes 44
    // before the margins.
    return int(std::ceil(WrappedText::height(text(), font(), inner, m_maximumLines))) + margins.top()
         + margins.bottom();
}

void ToneLabel::paintEvent(QPaintEvent *event)
{
    if (m_maximumLines > 0) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        WrappedText::draw(painter, contentsRect(), text(), font(), m_maximumLines);
        return;
    }
    if (!m_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine, shown);
    // Set at each elided paint, so the tip goes away once the label is wide enough, and one set
    // from outside is replaced.
    setToolTip(shown == text() ? QString() : text());
}

void ToneLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (isPaletteEvent(event))
        refresh();
}

void ToneLabel::refresh()
{
    // setForeground() changes the palette, which comes back here through changeEvent().
    if (m_refreshing)
        return;
    const QColor wanted = PanelStyle::color(basePalette(this), m_tone);
    // A matching colour is not enough to stop here: the role must also be set explicitly in the
    // palette.
    if (palette().color(QPalette::WindowText) == wanted && palette().isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    m_refreshing = true;
    PanelStyle::setForeground(this, wanted);
    m_refreshing = false;
}

SymbolLabel::SymbolLabel(const QString &symbol, PanelStyle::Tone tone, int size, QWidget *parent)
    : QLabel(parent), m_symbol(symbol), m_tone(tone), m_size(size)
{
    setFixedSize(size, size);
    refresh();
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    if (assignChanged(m_symbol, symbol))
        refresh();
}

void SymbolLabel::setTone(PanelStyle::Tone tone)
{
    if (assignChanged(m_tone, tone))
        refresh();
}

void SymbolLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (isPaletteEvent(event))
        refresh();
}

void SymbolLabel::refresh()
{
    // Nothing is written into the palette here, so the label's own can be read and no re-entry
    // flag is needed.
    setPixmap(PanelStyle::symbolPixmap(m_symbol, PanelStyle::color(palette(), m_tone), m_size,
                                       devicePixelRatioF()));
}

SymbolButton::SymbolButton(const QString &symbol, PanelStyle::Tone tone, QWidget *parent)
    : QToolButton(parent), m_symbol(symbol), m_tone(tone)
{
    setAutoRaise(true);
    // Tab reaches the button, but a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Comes before refresh(), which draws the symbol at the icon size.
    setIconSize(QSize(14, 14));
    refresh();
}

void SymbolButton::setSymbol(const QString &symbol)
{
    if (assignChanged(m_symbol, symbol))
        refresh();
}

void SymbolButton::setTone(PanelStyle::Tone tone)
{
    if (assignChanged(m_tone, tone))
        refresh();
}

void SymbolButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (isPaletteEvent(event))
        refresh();
}

void SymbolButton::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    const QColor color = PanelStyle::color(basePalette(this), m_tone);
    if (palette().color(QPalette::ButtonText) != color)
        PanelStyle::setForeground(this, color);
    // Rebuilt even when the colour is unchanged, as the symbol may be what changed. An empty name
    // clears the icon.
    setIcon(m_symbol.isEmpty() ? QIcon() : PanelStyle::symbol(m_symbol, color, iconSize().width()));
    m_refreshing = false;
}

Divider::Divider(QWidget *parent, Qt::Orientation orientation) : QWidget(parent)
{
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Read at each paint, so no colour is kept that a palette change could outdate.
    painter.fillRect(rect(), PanelStyle::separator(palette()));
}

} // namespace velto
