/*
 * Paints one export card by hand and measures it with the same numbers. The setters store a card
 * or a flag and schedule a repaint, and paintEvent turns those members into colours, opacity and a
 * focus ring. sizeHint and paintEvent both break the subtitle through subtitleLines and add up
 * padding, symbol, title and subtitle in the same order, so a change to the layout in one has to
 * be made in the other or the text no longer fits the card.
 */
#include "app/compile/cards/ExportCardButton.h"

#include "app/model/core/MenuPaths.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace velto {

namespace {

constexpr int padding = 10;
constexpr qreal cornerRadius = 8;
constexpr int lineGap = 4;

QFont titleFont(const QFont &base)
{
    QFont font = PanelStyle::font(base, PanelStyle::TextStyle::callout);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont subtitleFont(const QFont &base) { return PanelStyle::font(base, PanelStyle::TextStyle::caption); }

// Fill, outline, focus ring and hit test share this shape, so a click in a corner cut off by the
// rounding misses the card.
QPainterPath cardShape(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

} // namespace

ExportCardButton::ExportCardButton(const ExportCardSpec &card, QWidget *parent) : QAbstractButton(parent), m_card(card)
{
    // Reached with Tab but not by clicking, so a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the mouse enters or leaves, which the underMouse() tint in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    // The width stays at the hint, while the height may grow past it if the layout offers more.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setAccessibleName(card.title);
    refreshTip();
}

void ExportCardButton::setCard(const ExportCardSpec &card)
{
    m_card = card;
    setAccessibleName(card.title);
    refreshTip();
    // A new subtitle may take a different number of lines, so the layout has to ask for the size
    // again. The flags keep their values.
    updateGeometry();
    update();
}

void ExportCardButton::setRowFocused(bool focused)
{
    if (focused == m_rowFocused)
        return;
    m_rowFocused = focused;
    update();
}

void ExportCardButton::setSelectedCard(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ExportCardButton::setUnavailable(bool unavailable)
{
    if (unavailable == m_unavailable)
        return;
    m_unavailable = unavailable;
    // Unlike the other two flags, this one also changes the tip, where the engine hint takes the
    // subtitle's place.
    refreshTip();
    update();
}

QString ExportCardButton::helpText(const ExportCardSpec &card, bool unavailable)
{
    return unavailable ? tr("Needs a PDF engine — %1 installs one").arg(MenuPaths::path({"Compile", "Set Up External Tools…"}))
                       : card.subtitle;
}

void ExportCardButton::refreshTip()
{
    setToolTip(helpText(m_card, m_unavailable));
}

QStringList ExportCardButton::subtitleLines(const QFont &font, int width) const
{
    QStringList lines;
    if (m_card.subtitle.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(m_card.subtitle, font);
    QTextOption option;
    // A word too long for the line is split instead of running past the card's edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Tested before anything is appended, so one stored line means that this is the second. It
        // takes the text from its own start to the end of the subtitle, and elidedText shortens
        // that to the width.
        if (lines.size() == 1) {
            // The second line takes the rest, cut short.
            const QString rest = m_card.subtitle.mid(line.textStart());
            lines.append(QFontMetrics(font).elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(m_card.subtitle.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QSize ExportCardButton::sizeHint() const
{
    const QFontMetrics title(titleFont(font()));
    const QFontMetrics subtitle(subtitleFont(font()));
    const int lines = int(subtitleLines(subtitleFont(font()), cardWidth - 2 * padding).size());
    // The 16 is the symbol's height. With a title 17 high and two subtitle lines of 14 this gives
    // 10 + 16 + 4 + 17 + 4 + 28 + 10 = 89; without a subtitle it gives 57, which the minimum
    // raises to 78.
    const int height = padding + 16 + lineGap + title.height() + (lines ? lineGap + lines * subtitle.lineSpacing() : 0)
        + padding;
    return {cardWidth, std::max(minimumHeight, height)};
}

bool ExportCardButton::hitButton(const QPoint &position) const
{
    return cardShape(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)).contains(position);
}

void ExportCardButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QAbstractButton::changeEvent(event);
}

void ExportCardButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_unavailable ? 0.6 : 1.0);
    const QPalette &colours = palette();
    const QColor accent = PanelStyle::accent(colours);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath shape = cardShape(frame);
    QColor fill = colours.color(QPalette::Base);
    if (m_selected) {
        fill = accent;
        fill.setAlphaF(0.12);
    }
    painter.fillPath(shape, fill);
    // A selected card gets no hover tint but still darkens while pressed.
    if (isDown() || (underMouse() && !m_selected)) {
        QColor hover = colours.color(QPalette::WindowText);
        hover.setAlphaF(isDown() ? 0.08 : 0.04);
        painter.fillPath(shape, hover);
    }
    painter.setPen(m_selected ? QPen(accent, 1.5) : QPen(PanelStyle::separator(colours), 1));
    painter.drawPath(shape);
    // The ring shows for the button's own focus, or on the selected card while the row has the
    // keyboard. It is drawn inside the outline.
    if (hasFocus() || (m_selected && m_rowFocused)) {
        QPen ring(accent, 2);
        painter.setPen(ring);
        painter.drawPath(cardShape(frame.adjusted(2, 2, -2, -2)));
    }

    const int x = padding;
    int y = padding;
    const int width = this->width() - 2 * padding;
    const qreal ratio = devicePixelRatioF();
    const QColor symbolColour = m_selected ? accent : PanelStyle::secondary(colours);
    painter.drawPixmap(x, y, PanelStyle::symbolPixmap(m_card.symbol, symbolColour, 16, ratio));
    if (m_unavailable) {
        const QColor orange = PanelStyle::orange(colours);
        // Right-aligned at 12 pixels wide; moving it down by 2 centres it on the 16 pixel symbol.
        painter.drawPixmap(x + width - 12, y + 2,
                           PanelStyle::symbolPixmap(QStringLiteral("exclamationmark.triangle"), orange, 12, ratio));
    }
    y += 16 + lineGap;

    const QFont title = titleFont(font());
    const QFontMetrics titleMetrics(title);
    painter.setFont(title);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRect(x, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_card.title, Qt::ElideRight, width));
    y += titleMetrics.height() + lineGap;

    const QFont subtitle = subtitleFont(font());
    const QFontMetrics subtitleMetrics(subtitle);
    painter.setFont(subtitle);
    painter.setPen(PanelStyle::secondary(colours));
    for (const QString &line : subtitleLines(subtitle, width)) {
        painter.drawText(QRect(x, y, width, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += subtitleMetrics.lineSpacing();
    }
}

} // namespace velto
