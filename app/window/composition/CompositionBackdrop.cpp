/*
 * Paints the room's background in layers, from the bottom up: paper, picture, glass, veil, grain.
 * Settings are read at paint time, so a changed setting needs no more than a repaint, while the
 * picture is held by the loader and repaints the widget when it arrives. A new picture path is not
 * observed here: whoever stores one has to call loadBackgroundImage() afterwards.
 */
#include "app/window/composition/CompositionBackdrop.h"

#include "app/model/composition/CompositionBackground.h"
#include "app/model/composition/CompositionPaper.h"
#include "app/model/composition/CompositionSettings.h"
#include "app/model/core/Preferences.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QPainter>

namespace velto {

namespace {

namespace CS = CompositionSettings;

// The part of `picture` that fills `area` with its aspect ratio kept.
QRectF croppedSource(const QSizeF &picture, const QSizeF &area)
{
    // An empty size would lead to a division by zero below, so the whole picture is returned
    // instead.
    if (picture.isEmpty() || area.isEmpty())
        return QRectF(QPointF(), picture);
    // The larger ratio makes the picture cover the area. A 4000 x 3000 picture in a 1000 x 1000
    // area gives 0.25 and 0.333; at 0.333 a part of 3000 x 3000 shows, starting at x = 500, y = 0.
    const double scale = std::max(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF shown(area.width() / scale, area.height() / scale);
    return QRectF(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
}

} // namespace

CompositionBackdrop::CompositionBackdrop(Preferences &prefs, QWidget *parent)
    : QWidget(parent), m_prefs(prefs), m_loader(new CompositionBackgroundLoader(this))
{
    // Qt no longer clears the widget before painting, so the first fill in paintEvent() has to
    // cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_loader, &CompositionBackgroundLoader::loaded, this, qOverload<>(&QWidget::update));
    for (const char *key : {CS::Keys::paper, CS::Keys::grain, CS::Keys::backgroundFrosted})
        prefs.observe(CS::key(key), this, [this] { update(); });
}

void CompositionBackdrop::loadBackgroundImage()
{
    m_loader->request(CS::backgroundPath(m_prefs));
}

bool CompositionBackdrop::hasPicture() const
{
    return !m_loader->picture().isNull();
}

bool CompositionBackdrop::isDarkAppearance() const
{
    return PanelStyle::isDark(palette());
}

void CompositionBackdrop::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        update();
    QWidget::changeEvent(event);
}

void CompositionBackdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor paper = CompositionPapers::color(
        CompositionPapers::stored(m_prefs.stringValue(CS::key(CS::Keys::paper))), isDarkAppearance());
    const QRectF area = rect();
    painter.fillRect(area, paper);
    const QImage &picture = m_loader->picture();
    if (!picture.isNull()) {
        // While there is no frosted copy, the sharp picture stands in, with the heavier veil that
        // belongs to it.
        const bool frosted = CS::backgroundFrosted(m_prefs) && !m_loader->frostedPicture().isNull();
        const QImage &shown = frosted ? m_loader->frostedPicture() : picture;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, shown, croppedSource(shown.size(), area.size()));
        QColor veil = paper;
        veil.setAlphaF(frosted ? 0.22f : 0.38f);
        if (frosted) {
            // The glass itself: a faint milky layer over the blurred picture.
            QColor glass = isDarkAppearance() ? QColor(0, 0, 0) : QColor(255, 255, 255);
            glass.setAlphaF(0.18f);
            painter.fillRect(area, glass);
        }
        // The veil goes over the glass. Frosted, 0.82 x 0.78, about 64 %, of the picture's own
        // colour remains; unfrosted it is 62 %.
        painter.fillRect(area, veil);
    }
    if (CS::grain(m_prefs)) {
        // The opacity applies to whatever is drawn after it, so the grain has to stay the last
        // layer.
        painter.setOpacity(0.7);
        painter.fillRect(area, QBrush(CompositionPapers::grainTexture()));
    }
}

} // namespace velto
