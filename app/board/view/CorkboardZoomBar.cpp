/*
 * Builds the corkboard's floating bar from hand-painted buttons and one slider, and keeps it in
 * step with the board. Clicks and slider moves go straight to the board's setters; the bar keeps
 * no arrangement or size of its own. The way back is refresh(), which reads the board's state and
 * sets the marks, the visible parts and the slider. It blocks the slider's signals meanwhile, so
 * that showing a value is not taken for the writer choosing one. The slider means card size or
 * board zoom, and its handlers ask the board at that moment which one applies.
 */
#include "app/board/view/CorkboardZoomBar.h"

#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/core/Preferences.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <cmath>
#include <initializer_list>

namespace velto {

// The two squares on either side of the card-size slider; on the freeform
// board the magnifiers of the zoom.
class ZoomBarGlyph final : public QWidget {
public:
    // The side matters only to the square and the plus flag only to the magnifier, so one widget
    // can switch between both looks.
    ZoomBarGlyph(double side, bool plus, QWidget *parent) : QWidget(parent), m_side(side), m_plus(plus)
    {
        // The box is the same for both looks and sizes, so switching them does not shift the row.
        setFixedSize(14, 14);
    }
    void setMagnifier(bool on)
    {
        // refresh() calls this after every layout; an unchanged look costs no repaint.
        if (on == m_magnifier)
            return;
        m_magnifier = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PanelStyle::secondary(palette()), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (!m_magnifier) {
            // 7 is the middle of the 14-pixel box: a side of 6 spans 4 to 10, a side of 11 spans
            // 1.5 to 12.5.
            const QRectF box(7 - m_side / 2, 7 - m_side / 2, m_side, m_side);
            p.drawRoundedRect(box, 1.5, 1.5);
            return;
        }
        const double radius = m_plus ? 4.5 : 3.5;
        // The lens sits up and left of the middle to leave room for the handle.
        const QPointF centre(6, 6);
        p.drawEllipse(centre, radius, radius);
        // 0.72 is just over the cosine of 45 degrees, so the handle starts on the rim. With radius
        // 4.5 it runs from 9.24 to 12.24 on both axes, still inside the box.
        const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
        p.drawLine(handle, handle + QPointF(3, 3));
        p.drawLine(centre - QPointF(radius / 2, 0), centre + QPointF(radius / 2, 0));
        if (m_plus)
            p.drawLine(centre - QPointF(0, radius / 2), centre + QPointF(0, radius / 2));
    }

private:
    double m_side;
    bool m_plus;
    bool m_magnifier = false;
};

BoardBarButton::BoardBarButton(Glyph glyph, QWidget *parent) : QAbstractButton(parent), m_glyph(glyph)
{
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it is, so the board's own keys go on working.
    setFocusPolicy(Qt::NoFocus);
}

void BoardBarButton::setGlyph(Glyph glyph)
{
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    update();
}

void BoardBarButton::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void BoardBarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The mark wins over the hover tint: a button that is on looks the same under the pointer.
    if (m_on) {
        p.setPen(Qt::NoPen);
        p.setBrush(PanelStyle::accent(palette()));
        p.drawRoundedRect(box, 5, 5);
    } else if (underMouse()) {
        QColor hover = PanelStyle::secondary(palette());
        hover.setAlphaF(0.15f);
        p.setPen(Qt::NoPen);
        p.setBrush(hover);
        p.drawRoundedRect(box, 5, 5);
    }
    const QColor ink = m_on ? QColor(Qt::white) : PanelStyle::secondary(palette());
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The symbols are laid out as offsets from this centre, so they stay centred if the button's
    // size changes.
    const QPointF c = box.center();
    switch (m_glyph) {
    case Glyph::grid:
        // Squares of 5 at a pitch of 6 leave a gap of 1 and span -5.5 to 5.5 about the centre.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                p.drawRoundedRect(QRectF(c.x() - 5.5 + column * 6, c.y() - 5.5 + row * 6, 5, 5), 1, 1);
        break;
    case Glyph::tag: {
        QPainterPath tag;
        tag.moveTo(c.x() - 5, c.y() - 5);
        tag.lineTo(c.x() + 1, c.y() - 5);
        tag.lineTo(c.x() + 6, c.y());
        tag.lineTo(c.x() + 1, c.y() + 5);
        tag.lineTo(c.x() - 5, c.y() + 5);
        tag.closeSubpath();
        p.drawPath(tag);
        p.drawEllipse(QPointF(c.x() - 2, c.y() - 2), 1, 1);
        break;
    }
    case Glyph::checklist:
        // Three rows, 4 apart, each a two-stroke tick followed by a line.
        for (int i = -1; i <= 1; ++i) {
            const double y = c.y() + i * 4;
            p.drawLine(QPointF(c.x() - 6, y), QPointF(c.x() - 4.5, y + 1.2));
            p.drawLine(QPointF(c.x() - 4.5, y + 1.2), QPointF(c.x() - 2.5, y - 1.5));
            p.drawLine(QPointF(c.x() - 0.5, y), QPointF(c.x() + 6, y));
        }
        break;
    case Glyph::splitColumns:
        p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 5, 12, 10), 1.5, 1.5);
        p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
        break;
    case Glyph::splitRows:
        p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 5, 12, 10), 1.5, 1.5);
        p.drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y()));
        break;
    }
}

// Members are initialized in the order they are declared, so m_sizeGroup has to stay declared
// before m_slider, which takes it as its parent.
CorkboardZoomBar::CorkboardZoomBar(CorkboardView &board, QWidget *parent)
    : QWidget(parent), m_board(board), m_grid(new BoardBarButton(BoardBarButton::Glyph::grid, this)),
      m_label(new BoardBarButton(BoardBarButton::Glyph::tag, this)),
      m_status(new BoardBarButton(BoardBarButton::Glyph::checklist, this)),
      m_orientation(new BoardBarButton(BoardBarButton::Glyph::splitRows, this)), m_sizeGroup(new QWidget(this)),
      m_slider(new QSlider(Qt::Horizontal, m_sizeGroup))
{
    setObjectName(QStringLiteral("corkboardZoomBar"));
    m_grid->setToolTip(tr("Corkboard — cards in binder order (Ctrl+2)"));
    m_label->setToolTip(tr("Arrange by label — one track per label (Ctrl+5)"));
    m_status->setToolTip(tr("Arrange by status — one track per status (Ctrl+6)"));
    m_grid->setAccessibleName(tr("Corkboard"));
    m_label->setAccessibleName(tr("Arrange by label"));
    m_status->setAccessibleName(tr("Arrange by status"));
    m_orientation->setAccessibleName(tr("Track orientation"));
    // The three strings are the values refresh() compares with arrangeRaw(); a change to one
    // belongs in both places.
    connect(m_grid, &QAbstractButton::clicked, this, [this] { m_board.setArrangement(QStringLiteral("grid")); });
    connect(m_label, &QAbstractButton::clicked, this, [this] { m_board.setArrangement(QStringLiteral("label")); });
    connect(m_status, &QAbstractButton::clicked, this, [this] { m_board.setArrangement(QStringLiteral("status")); });
    connect(m_orientation, &QAbstractButton::clicked, this, [this] { m_board.toggleTrackOrientation(); });

    // The range is set before valueChanged is connected. Raising the minimum moves a new slider
    // from 0 to 70, which would otherwise store a card scale of 0.7.
    m_slider->setRange(sliderMin, sliderMax);
    m_slider->setFixedWidth(100);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setAccessibleName(tr("Card size"));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_board.isFreeform())
            m_board.setBoardZoom(value / 100.0);
        else
            m_board.setCardScale(value / 100.0);
    });
    auto *sizeRow = new QHBoxLayout(m_sizeGroup);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(6);
    m_smaller = new ZoomBarGlyph(6, false, m_sizeGroup);
    m_larger = new ZoomBarGlyph(11, true, m_sizeGroup);
    sizeRow->addWidget(m_smaller);
    sizeRow->addWidget(m_slider);
    sizeRow->addWidget(m_larger);
    m_sizeGroup->setToolTip(tr("Card size (double-click to reset)"));
    // A double click on a glyph goes unhandled there and passes up to the group. The slider
    // handles its own mouse events, so it needs the filter as well.
    m_sizeGroup->installEventFilter(this);
    m_slider->installEventFilter(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(8);
    auto *arrangements = new QHBoxLayout;
    arrangements->setSpacing(2);
    arrangements->addWidget(m_grid);
    arrangements->addWidget(m_label);
    arrangements->addWidget(m_status);
    arrangements->addWidget(m_orientation);
    row->addLayout(arrangements);
    m_divider = new BarDivider(14, this);
    row->addWidget(m_divider);
    row->addWidget(m_sizeGroup);
    // Comes last because it uses the divider and both glyphs, which are null until made above.
    refresh();
}

void CorkboardZoomBar::refresh()
{
    const QString arrange = m_board.arrangeRaw();
    // A value other than these three leaves all three buttons unmarked.
    m_grid->setOn(arrange == u"grid");
    m_label->setOn(arrange == u"label");
    m_status->setOn(arrange == u"status");
    const bool tracks = m_board.isTracks();
    m_orientation->setVisible(tracks);
    const bool vertical = m_board.tracksVertical();
    // The symbol shows the orientation in force; what a click changes it to stands in the tooltip.
    m_orientation->setGlyph(vertical ? BoardBarButton::Glyph::splitColumns : BoardBarButton::Glyph::splitRows);
    m_orientation->setToolTip(vertical ? tr("Vertical pipeline — one column per value, cards stacked in binder order. "
                                            "Click for horizontal tracks.")
                                       : tr("Horizontal tracks — one row per value, cards on their binder slot. "
                                            "Click for a vertical pipeline."));
    // The freeform board's bar holds its zoom; shown as the Canvas mode it
    // holds nothing else.
    const bool freeform = m_board.isFreeform();
    // Only the forced freeform board loses the arrangement buttons. One reached as an arrangement
    // keeps them, as the way back to the others.
    const bool arrangements = !(freeform && m_board.options().forceFreeform);
    for (QWidget *part : std::initializer_list<QWidget *>{m_grid, m_label, m_status, m_divider})
        part->setVisible(arrangements);
    // The orientation button stays out of the loop above, which would show it in a plain grid too.
    // Here it is only ever hidden.
    if (!arrangements)
        m_orientation->setVisible(false);
    m_smaller->setMagnifier(freeform);
    m_larger->setMagnifier(freeform);
    m_sizeGroup->setToolTip(freeform ? tr("Board zoom (double-click to reset)") : tr("Card size (double-click to reset)"));
    m_slider->setAccessibleName(freeform ? tr("Board zoom") : tr("Card size"));
    // Both setRange() and setValue() can emit valueChanged. Going from a zoom of 40 to the card
    // range, for example, pushes the value up to 70, and unblocked that would be stored as the
    // card scale.
    const QSignalBlocker blocker(m_slider);
    if (freeform)
        m_slider->setRange(40, 200);
    else
        m_slider->setRange(sliderMin, sliderMax);
    const double shown = freeform ? m_board.prefs().doubleValue(QStringLiteral("freeformBoardZoom"), 1.0)
                                  : m_board.cardScale();
    // Rounded, not cut off: 1.15 * 100 comes out just under 115 in floating point and would show
    // as 114.
    const int value = int(std::round(shown * 100));
    // While the writer holds the handle it is left alone, so a layout set off by the drag does not
    // pull it from under the pointer.
    if (m_slider->value() != value && !m_slider->isSliderDown())
        m_slider->setValue(value);
    // Hidden or shown parts change the width the bar needs.
    adjustSize();
}

void paintFloatingCapsule(QWidget &widget)
{
    QPainter p(&widget);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = widget.palette().color(QPalette::Window);
    fill.setAlphaF(0.92f);
    p.setPen(QPen(PanelStyle::separator(widget.palette()), 1));
    p.setBrush(fill);
    // Half a pixel in, the one-pixel outline falls on whole pixels and is not cut off at the
    // widget's edge. A radius of half the height makes the ends half circles.
    const QRectF box = QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void CorkboardZoomBar::paintEvent(QPaintEvent *)
{
    paintFloatingCapsule(*this);
}

bool CorkboardZoomBar::eventFilter(QObject *watched, QEvent *event)
{
    // The first click of the pair may already have moved the slider; the reset comes after it.
    // Returning true keeps the slider from handling the second press and moving again.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == m_sizeGroup || watched == m_slider)) {
        if (m_board.isFreeform())
            m_board.resetBoardZoom();
        else
            m_board.resetCardScale();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
