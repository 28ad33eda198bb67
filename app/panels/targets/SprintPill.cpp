/*
 * Floats a small capsule over its parent widget while the sprint controller reports a running
 * sprint. The controller's change signal refills the labels and shows or hides the capsule, and
 * the button calls back into the controller. The position depends on both the text and the
 * parent's size, so it is worked out again after a refresh and, through an event filter, when the
 * parent is resized.
 */
#include "app/panels/targets/SprintPill.h"

#include "app/model/targets/SprintController.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace velto {

namespace {
constexpr int pillBottomMargin = 14;
} // namespace

SprintPill::SprintPill(SprintController &sprint, QWidget *parent) : QWidget(parent), m_sprint(sprint)
{
    // Only the capsule is painted, so the corners around it let the window's content show through.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 7, 14, 7);
    row->setSpacing(10);
    auto *symbol = new QLabel(this);
    symbol->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("timer"), PanelStyle::secondary(palette()), 14,
                                               devicePixelRatioF()));
    row->addWidget(symbol);
    m_time = new QLabel(this);
    QFont time = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    time.setWeight(QFont::Medium);
    m_time->setFont(time);
    row->addWidget(m_time);
    m_words = new QLabel(this);
    m_words->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
    PanelStyle::setForeground(m_words, PanelStyle::secondary(palette()));
    row->addWidget(m_words);
    m_end = new QToolButton(this);
    m_end->setAutoRaise(true);
    m_end->setIcon(PanelStyle::symbol(QStringLiteral("xmark.circle.fill"), PanelStyle::secondary(palette()), 14));
    m_end->setToolTip(tr("End the sprint"));
    m_end->setAccessibleName(tr("End the sprint"));
    row->addWidget(m_end);
    connect(m_end, &QToolButton::clicked, this, [this] { m_sprint.stop(false); });
    connect(&m_sprint, &SprintController::changed, this, &SprintPill::refresh);
    // The parent must not be null: it is dereferenced here and measured in place().
    parent->installEventFilter(this);
    refresh();
}

QString SprintPill::timeText() const { return m_time->text(); }
QString SprintPill::wordsText() const { return m_words->text(); }

void SprintPill::refresh()
{
    setVisible(m_sprint.isRunning());
    // The texts go in before place(), which sizes the pill to fit them.
    m_time->setText(SprintController::truncatedTime(m_sprint.remaining()));
    m_words->setText(tr("+%Ln word(s)", nullptr, int(m_sprint.wordsAdded())));
    if (isVisible()) {
        place();
        raise();
    }
}

void SprintPill::place()
{
    adjustSize();
    const QWidget *host = parentWidget();
    // In an 800 by 600 parent, a pill of 200 by 34 lands at x 300, y 552 (600 - 34 - 14).
    move((host->width() - width()) / 2, host->height() - height() - pillBottomMargin);
}

bool SprintPill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void SprintPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The second pixel left free at the bottom holds the shadow, which is drawn one pixel lower.
    const QRectF capsule = QRectF(rect()).adjusted(1, 1, -1, -2);
    QPainterPath shape;
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(shape.translated(0, 1), QColor(0, 0, 0, 60));
    painter.fillPath(shape, palette().color(QPalette::Window));
    QColor edge = palette().color(QPalette::PlaceholderText);
    edge.setAlphaF(0.3f);
    painter.setPen(QPen(edge, 0.5));
    painter.drawPath(shape);
}

} // namespace velto
