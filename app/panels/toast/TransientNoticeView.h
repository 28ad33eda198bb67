#pragma once

#include "app/model/project/ProjectTypes.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QFontMetrics;
class QVariantAnimation;

namespace velto {

class ProjectModel;

// The window's short confirmations: a dark capsule with a symbol and a text
// near the top edge, laid over the whole of the widget it covers. A notice
// slides in from the top while fading in, a new one replaces it at once,
// and a cleared one slides out, each change easing out over 0.28 s. The
// layer never takes a click (they reach the widgets beneath) and draws
// nothing without a notice. The model decides how long a notice stays.
class TransientNoticeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int animationMilliseconds = 280;
    static constexpr int topMargin = 12;

    // Lays itself over `covered` and follows its size.
    explicit TransientNoticeView(QWidget *covered);

    // Shows the model's notice and follows it.
    void bind(ProjectModel &model);
    void setNotice(const std::optional<TransientNotice> &notice);
    const std::optional<TransientNotice> &notice() const { return m_notice; }

    // The capsule's rectangle when fully shown (empty without a notice).
    QRect capsuleRect() const;
    // 0 to 1: how far the current notice has come in (tests).
    double progress() const { return m_progress; }
    void finishAnimationsForTesting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize capsuleSize(const TransientNotice &notice) const;
    static QSize textSize(const QFontMetrics &metrics, const QString &text, int maximumWidth);
    int maximumTextWidth() const;
    void paintCapsule(QPainter &painter, const TransientNotice &notice, double progress) const;
    void refreshVisibility();

    QPointer<ProjectModel> m_model;
    std::optional<TransientNotice> m_notice;
    std::optional<TransientNotice> m_leaving;
    double m_progress = 0;
    double m_leavingProgress = 0;
    QVariantAnimation *m_in;
    QVariantAnimation *m_out;
};

} // namespace velto
