/*
 * Two small widgets for a bar. The zoom row holds no zoom itself: its buttons, slider and
 * percentage all write through store to one preference, and showZoom redraws the row from that
 * preference, whoever changed it. The switch does keep its own state, and its signal reports only
 * changes made by mouse or keyboard.
 */
#include "app/editor/bars/ZoomControl.h"

#include "app/editor/bars/ZoomSteps.h"
#include "app/model/core/Preferences.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <cmath>

namespace velto {

namespace {

constexpr int sliderScale = 1000; // slider steps per unit of its -1..1 range

} // namespace

ZoomControl::ZoomControl(Preferences &preferences, QWidget *parent, QString key)
    : QWidget(parent), m_preferences(preferences), m_key(std::move(key))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_out = new QToolButton(this);
    m_out->setText(QStringLiteral("−"));
    m_out->setAutoRaise(true);
    m_out->setToolTip(tr("Zoom out (Ctrl+−)"));
    m_out->setAccessibleName(tr("Zoom out"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(-sliderScale, sliderScale);
    m_slider->setFixedWidth(84);
    m_slider->setToolTip(tr("Zoom the view — the text size in Preferences and your exports are unchanged"));
    m_in = new QToolButton(this);
    m_in->setText(QStringLiteral("+"));
    m_in->setAutoRaise(true);
    m_in->setToolTip(tr("Zoom in (Ctrl+=)"));
    m_in->setAccessibleName(tr("Zoom in"));
    m_percent = new QPushButton(this);
    m_percent->setFlat(true);
    m_percent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for the widest figure and its sign in the button's own font.
    m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("200%")) + 12);
    m_percent->setToolTip(tr("View zoom — click for actual size (Ctrl+0)"));
    for (QWidget *child : {static_cast<QWidget *>(m_out), static_cast<QWidget *>(m_slider),
                           static_cast<QWidget *>(m_in), static_cast<QWidget *>(m_percent)})
        row->addWidget(child, 0, Qt::AlignVCenter);
    connect(m_out, &QToolButton::clicked, this, &ZoomControl::zoomOut);
    connect(m_in, &QToolButton::clicked, this, &ZoomControl::zoomIn);
    connect(m_percent, &QPushButton::clicked, this, &ZoomControl::actualSize);
    // The position is divided back into -1 to 1 and the resulting zoom is stored unrounded, unlike
    // the two-decimal steps of the buttons: slider value 322 stores about 1.2501, shown as 125%.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int value) { store(ZoomSteps::zoomForSlider(double(value) / sliderScale)); });
    // The signal carries the key that changed, so changes to other preferences leave the row
    // alone.
    connect(&m_preferences, &Preferences::valueChanged, this, [this](const QString &key) {
        if (key == m_key)
            showZoom();
    });
    showZoom();
}

// Gives the raw preference, or 1.0 when no number is set. It may lie outside 0.5 to 2, so the
// ZoomSteps functions bound it before they use it.
double ZoomControl::storedZoom() const
{
    return m_preferences.number(m_key).value_or(1.0);
}

void ZoomControl::zoomOut()
{
    store(ZoomSteps::zoomOut(storedZoom()));
}

void ZoomControl::zoomIn()
{
    store(ZoomSteps::zoomIn(storedZoom()));
}

void ZoomControl::actualSize()
{
    store(1.0);
}

void ZoomControl::store(double zoom)
{
    m_preferences.setDouble(m_key, zoom);
    showZoom(); // also when the value did not change
}

void ZoomControl::showZoom()
{
    const double zoom = storedZoom();
    m_percent->setText(QString::number(ZoomSteps::percent(zoom)) + u'%');
    // Without the blocker, setValue would emit valueChanged and store the zoom again as rounded to
    // a slider step: 1.1 sits at 137.5, shows as 138 and would be written back as about 1.1004.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(int(std::lround(ZoomSteps::sliderPosition(zoom) * sliderScale)));
}

CompactSwitch::CompactSwitch(const QString &accessibleTitle, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(accessibleTitle);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

// Emits nothing, so code that mirrors a setting here does not trigger its own handler; the mouse
// and key handlers emit toggled themselves.
void CompactSwitch::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void CompactSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the capsule inside the fixed 22 by 12 size. The knob spans 1 to
    // 11 while off and 11 to 21 while on, which leaves the same half-pixel rim at either end.
    const QRectF track(0.5, 0.5, 21, 11);
    QColor fill = palette().color(QPalette::Highlight);
    if (!m_on) {
        fill = palette().color(QPalette::PlaceholderText);
        fill.setAlphaF(0.35f);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, 6, 6);
    const QRectF knob(m_on ? 11 : 1, 1, 10, 10);
    painter.setBrush(QColor(0, 0, 0, 64));
    // Drawn before the white knob and half a pixel lower, so only a thin shadow shows beneath it.
    painter.drawEllipse(knob.translated(0, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}

void CompactSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the switch and released outside changes nothing.
    if (rect().contains(event->position().toPoint())) {
        setOn(!m_on);
        emit toggled(m_on);
    }
}

void CompactSwitch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        setOn(!m_on);
        emit toggled(m_on);
        return;
    }
    // Other keys go to the base class, which ignores them so that a parent widget can handle them.
    QWidget::keyPressEvent(event);
}

} // namespace velto
