/*
 * Maps label names to fixed colours and draws them as small round icons. icon() asks color() for
 * the fill and keeps the result in a static cache without a lock, so it belongs on the GUI thread,
 * as QPixmap does.
 */
#include "app/panels/details/LabelSwatch.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace velto::LabelSwatch {

std::optional<QColor> color(const QString &labelName)
{
    static const QHash<QString, QColor> colors = {
        {u"Red"_qs, QColor(255, 59, 48)},    {u"Orange"_qs, QColor(255, 149, 0)},
        {u"Yellow"_qs, QColor(255, 204, 0)}, {u"Green"_qs, QColor(52, 199, 89)},
        {u"Blue"_qs, QColor(0, 122, 255)},   {u"Purple"_qs, QColor(175, 82, 222)},
        {u"Gray"_qs, QColor(142, 142, 147)},
    };
    const auto it = colors.constFind(labelName);
    if (it == colors.constEnd())
        return std::nullopt;
    return *it;
}

QIcon icon(const QString &labelName)
{
    static QHash<QString, QIcon> made;
    const auto it = made.constFind(labelName);
    if (it != made.constEnd())
        return *it;
    QIcon icon;
    // One pixmap for each screen density: 12 pixels a side at ratio 1, 24 at ratio 2. The device
    // pixel ratio lets both use the same circle in logical coordinates.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(qRound(12 * ratio), qRound(12 * ratio));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(labelName).value_or(Qt::transparent));
        painter.drawEllipse(QRectF(1, 1, 10, 10));
        painter.end();
        icon.addPixmap(pixmap);
    }
    // Unknown names are cached too, with a clear icon.
    made.insert(labelName, icon);
    return icon;
}

} // namespace velto::LabelSwatch
