/*
 * Builds and paints a small widget laid over a scroll area, holding a title and a close button
 * whose click runs the caller's callback. The constructor does the setup once and shows the
 * widget. From then on it reacts to events: a resize of the parent, seen through an event filter,
 * moves it back to its corner, and a palette change recolours the title.
 */
#include "app/editor/outline/OutlineModeBadge.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace velto {

namespace {

QColor secondaryLabel(const QPalette &palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.55);
    return color;
}

} // namespace

OutlineModeBadge::OutlineModeBadge(QWidget &scrollArea, std::function<void()> onClose)
    : QWidget(&scrollArea), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("veltoOutlineModeBadge"));
    setAttribute(Qt::WA_NoSystemBackground);
    setToolTip(tr("Outliner Mode is on. Click ✕ or press Ctrl+8 to leave it."));
    setFixedHeight(22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(9, 3, 5, 3);
    row->setSpacing(5);

    // A theme without this icon leaves the image out; the close button below falls back to a text
    // ✕ instead.
    const QIcon icon = QIcon::fromTheme(QStringLiteral("format-indent-more"));
    if (!icon.isNull()) {
        auto *image = new QLabel(this);
        image->setPixmap(icon.pixmap(11, 11));
        row->addWidget(image);
    }
    m_title = new QLabel(tr("Outliner"), this);
    QFont font = m_title->font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    m_title->setFont(font);
    applyColors();
    row->addWidget(m_title);

    m_close = new QToolButton(this);
    const QIcon closeIcon = QIcon::fromTheme(QStringLiteral("window-close"));
    if (closeIcon.isNull())
        m_close->setText(QStringLiteral("✕"));
    else
        m_close->setIcon(closeIcon);
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIconSize(QSize(12, 12));
    m_close->setFixedSize(16, 16);
    m_close->setToolTip(tr("Exit Outliner Mode (Ctrl+8)"));
    m_close->setAccessibleName(tr("Exit Outliner Mode"));
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    row->addWidget(m_close);

    scrollArea.installEventFilter(this);
    adjustSize();
    place();
    // raise() puts the badge above its siblings in the scroll area, and a child made after its
    // parent is visible stays hidden until show().
    raise();
    show();
}

void OutlineModeBadge::place()
{
    const QWidget *area = parentWidget();
    adjustSize();
    // An area 800 wide and a badge 100 wide give x = 678, so the right edge sits at 778.
    move(area->width() - 22 - width(), 8);
}

void OutlineModeBadge::applyColors()
{
    // The label follows light and dark; the badge's own palette is the
    // application's.
    QPalette colors = m_title->palette();
    colors.setColor(QPalette::WindowText, secondaryLabel(palette()));
    m_title->setPalette(colors);
}

void OutlineModeBadge::changeEvent(QEvent *event)
{
    // A palette change can arrive before the constructor has made the label, hence the null check.
    if (event->type() == QEvent::PaletteChange && m_title)
        applyColors();
    QWidget::changeEvent(event);
}

void OutlineModeBadge::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Button);
    fill.setAlphaF(0.92);
    QPainterPath shape;
    // Half a pixel inwards puts the 1 wide outline on pixel centres, which keeps it crisp.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(shape);
}

bool OutlineModeBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // False lets the scroll area handle its own resize as well.
    return false;
}

} // namespace velto
