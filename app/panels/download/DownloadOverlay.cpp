/*
 * Lays an opaque child widget over the widget it is given and shows it while a download is
 * awaited. The covered widget is also its parent, and an event filter on that parent keeps the two
 * the same size. The cover starts hidden; setWaiting() is what turns it on and off.
 */
#include "app/panels/download/DownloadOverlay.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace velto {

DownloadOverlay::DownloadOverlay(QWidget *covered) : QWidget(covered)
{
    // Clicks and keys stop here: the editor below is not to be written in.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    auto *stack = new QVBoxLayout;
    stack->setSpacing(10);
    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0); // indeterminate
    busy->setTextVisible(false);
    busy->setFixedSize(96, 6);
    stack->addWidget(busy, 0, Qt::AlignHCenter);
    m_headline = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_headline->setText(tr("Downloading from the cloud drive\u2026"));
    stack->addWidget(m_headline, 0, Qt::AlignHCenter);
    m_explanation = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_explanation->setText(tr("This document changed on another device. It opens as soon as the new version arrives."));
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignHCenter);
    m_explanation->setMaximumWidth(300);
    stack->addWidget(m_explanation, 0, Qt::AlignHCenter);
    column->addLayout(stack);
    column->addStretch(1);
    // A child is not resized with its parent unless a layout does it, so the cover watches the
    // parent's resize events itself.
    covered->installEventFilter(this);
    setGeometry(covered->rect());
    hide();
}

void DownloadOverlay::setWaiting(bool waiting)
{
    if (waiting) {
        setGeometry(parentWidget()->rect());
        // Siblings created after the cover would otherwise lie above it.
        raise();
    }
    setVisible(waiting);
}

QString DownloadOverlay::headline() const { return m_headline->text(); }
QString DownloadOverlay::explanation() const { return m_explanation->text(); }

bool DownloadOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed; passing it on lets the covered widget handle its own resize.
    return QWidget::eventFilter(watched, event);
}

// A plain QWidget subclass paints no background of its own here, so without this fill the editor
// would show through.
void DownloadOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), PanelStyle::editorBar(palette()));
}

} // namespace velto
