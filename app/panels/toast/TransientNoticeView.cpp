/*
 * Shows one notice at a time over the covered widget, and for a short while also the one it
 * replaced or cleared. A notice enters through setNotice, called directly or by the model's
 * published signal, and two animations then drive the two progress values that paintEvent draws
 * from. The current notice and the leaving one each have their own progress, so one can come in
 * while the other goes out. The widget hides itself once neither is left.
 */
#include "app/panels/toast/TransientNoticeView.h"

#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace velto {

namespace {

constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 9;
constexpr int symbolSpacing = 7;
constexpr int symbolSize = 14;

QFont textFont(const QFont &base)
{
    QFont font = PanelStyle::font(base, PanelStyle::TextStyle::callout);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

TransientNoticeView::TransientNoticeView(QWidget *covered) : QWidget(covered)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A child widget isn't resized along with its parent, so the filter watches the covered widget
    // and eventFilter copies its size.
    covered->installEventFilter(this);
    setGeometry(covered->rect());

    // The target is captured by reference, which holds because both targets are members of this
    // view and the animations are its children. Each step writes the progress and asks for a
    // repaint.
    const auto makeAnimation = [this](double &target) {
        auto *animation = new QVariantAnimation(this);
        animation->setDuration(animationMilliseconds);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QVariantAnimation::valueChanged, this, [this, &target](const QVariant &value) {
            target = value.toDouble();
            QWidget::update();
        });
        connect(animation, &QVariantAnimation::finished, this, &TransientNoticeView::refreshVisibility);
        return animation;
    };
    m_in = makeAnimation(m_progress);
    m_out = makeAnimation(m_leavingProgress);
    hide();
}

void TransientNoticeView::bind(ProjectModel &model)
{
    m_model = &model;
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"transientNotice" && m_model)
            setNotice(m_model->transientNotice());
    });
    // The signal tells only of later changes, so a notice the model already holds is taken over
    // here.
    setNotice(model.transientNotice());
}

void TransientNoticeView::setNotice(const std::optional<TransientNotice> &notice)
{
    // An equal notice changes nothing, so publishing the same one again doesn't restart its slide.
    if (notice == m_notice)
        return;
    // What shows now leaves from where it is; the new notice comes in.
    if (m_notice) {
        // An earlier notice still on its way out is dropped here, since there is room for one
        // leaving notice. The new one leaves from the progress it had reached: replaced at 0.4, it
        // goes from 0.4 to 0 rather than jumping to 1 first.
        m_leaving = m_notice;
        m_out->stop();
        m_out->setStartValue(m_progress);
        m_out->setEndValue(0.0);
        m_leavingProgress = m_progress;
        m_out->start();
    }
    m_notice = notice;
    m_in->stop();
    // Reset only after the leaving animation has taken its start value from it above.
    m_progress = 0;
    if (m_notice) {
        m_in->setStartValue(0.0);
        m_in->setEndValue(1.0);
        m_in->start();
    }
    // Siblings added to the covered widget after this layer would otherwise lie over it.
    raise();
    refreshVisibility();
    QWidget::update();
}

void TransientNoticeView::finishAnimationsForTesting()
{
    // Jumping to the full duration ends the animation the normal way, so its finished signal still
    // runs refreshVisibility.
    if (m_in->state() == QAbstractAnimation::Running)
        m_in->setCurrentTime(animationMilliseconds);
    if (m_out->state() == QAbstractAnimation::Running)
        m_out->setCurrentTime(animationMilliseconds);
}

void TransientNoticeView::refreshVisibility()
{
    // Both animations finish into this method, so the end of the incoming one must not discard a
    // notice that is still sliding out.
    if (m_out->state() != QAbstractAnimation::Running)
        m_leaving.reset();
    setVisible(m_notice.has_value() || m_leaving.has_value());
}

bool TransientNoticeView::eventFilter(QObject *watched, QEvent *event)
{
    // The rectangle in the parent's own coordinates is the right geometry for a child; the
    // parent's geometry would add the parent's offset in its own parent.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Measures with the font that paintCapsule draws with, so the two must change together. A text 100
// wide and 17 high gives 14 * 2 + 14 + 7 + 100 = 149 by 9 * 2 + 17 = 35.
QSize TransientNoticeView::capsuleSize(const TransientNotice &notice) const
{
    const QFontMetrics metrics(textFont(font()));
    const QSize text = textSize(metrics, notice.text, maximumTextWidth());
    const int contentHeight = std::max(text.height(), symbolSize);
    return {horizontalPadding * 2 + symbolSize + symbolSpacing + text.width(), verticalPadding * 2 + contentHeight};
}

QSize TransientNoticeView::textSize(const QFontMetrics &metrics, const QString &text, int maximumWidth)
{
    const int oneLine = metrics.horizontalAdvance(text);
    if (oneLine <= maximumWidth)
        return {oneLine, metrics.height()};
    // Too long for one line: it wraps rather than being cut short, so a
    // notice of where the writer's text went is read to its end.
    return metrics.boundingRect(QRect(0, 0, maximumWidth, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text).size();
}

// A layer 400 wide leaves 400 - 32 - 28 - 14 - 7 = 319 for the text. The upper limit of 720 is
// reached at a width of 801, and the lower one of 40 keeps a tiny window from giving a negative
// width.
int TransientNoticeView::maximumTextWidth() const
{
    // A long text wraps rather than run past a narrow window, and on a wide
    // one reads in lines of a readable length.
    return std::clamp(width() - 2 * 16 - 2 * horizontalPadding - symbolSize - symbolSpacing, 40, 720);
}

QRect TransientNoticeView::capsuleRect() const
{
    if (!m_notice)
        return {};
    const QSize size = capsuleSize(*m_notice);
    return {(width() - size.width()) / 2, topMargin, size.width(), size.height()};
}

void TransientNoticeView::paintCapsule(QPainter &painter, const TransientNotice &notice, double progress) const
{
    const QSize size = capsuleSize(notice);
    // In from the top edge: at 0 the capsule sits just above the layer.
    const double travel = topMargin + size.height();
    // With a height of 35 the travel is 47, so the top goes from -35 at progress 0 through -11.5
    // at 0.5 to 12 at 1.
    const QRectF capsule((width() - size.width()) / 2.0, topMargin - (1.0 - progress) * travel, size.width(),
                         size.height());
    // Round ends on one line; a wrapped notice keeps the corners of one.
    const QFontMetrics metrics(textFont(font()));
    // With a line height of 17, one line gives min(35, 35) / 2 = 17.5, and a wrapped capsule 69
    // high gives min(69, 35) / 2, the same 17.5.
    const qreal radius = std::min(capsule.height(), qreal(verticalPadding * 2 + std::max(metrics.height(), symbolSize))) / 2;
    painter.save();
    painter.setOpacity(progress);

    // The shadow: black at 25 %, 3 px down, softened in a few rings.
    for (int ring = 4; ring >= 1; --ring) {
        QPainterPath shadow;
        shadow.addRoundedRect(capsule.translated(0, 3).adjusted(-ring, -ring, ring, ring), radius + ring, radius + ring);
        // Each ring is nearly clear, with an alpha of 12 out of 255. The rings overlap, so the
        // shadow is darkest near the capsule and fades over the outer pixels.
        painter.fillPath(shadow, QColor(0, 0, 0, int(255 * 0.25 / 5)));
    }
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    painter.fillPath(path, QColor(0, 0, 0, int(255 * 0.72)));
    painter.setPen(QPen(QColor(255, 255, 255, int(255 * 0.12)), 1));
    painter.drawPath(path);

    const QPixmap symbol = PanelStyle::symbolPixmap(notice.systemImage, Qt::white, symbolSize, devicePixelRatioF());
    // The symbol beside the first line.
    const qreal firstLineMiddle = capsule.top() + verticalPadding + std::max(metrics.height(), symbolSize) / 2.0;
    const QPointF symbolAt(capsule.left() + horizontalPadding, firstLineMiddle - symbolSize / 2.0);
    painter.drawPixmap(symbolAt, symbol);
    painter.setFont(textFont(font()));
    painter.setPen(Qt::white);
    // Comes to the measured text width plus one pixel, so that rounding doesn't wrap a text that
    // just fits.
    const QRectF textRect(symbolAt.x() + symbolSize + symbolSpacing, capsule.top() + verticalPadding,
                          capsule.right() - horizontalPadding - (symbolAt.x() + symbolSize + symbolSpacing) + 1,
                          capsule.height() - 2 * verticalPadding);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, notice.text);
    painter.restore();
}

void TransientNoticeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The leaving notice is painted first, so the new one covers it where they overlap.
    if (m_leaving && m_leavingProgress > 0)
        paintCapsule(painter, *m_leaving, m_leavingProgress);
    if (m_notice && m_progress > 0)
        paintCapsule(painter, *m_notice, m_progress);
}

} // namespace velto
