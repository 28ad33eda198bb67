/*
 * Settles the file name and the drawing scale of a board export. Zooms that are not positive and
 * finite count as 1, and sizes below 1 are raised to 1 before they divide.
 */
#include "app/board/rules/BoardExportRules.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace velto::BoardExportRules {

bool isPdf(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(u"pdf", Qt::CaseInsensitive) == 0;
}

QString proposedName(const QString &title)
{
    QString name = title;
    name.replace(u'/', u'-');
    return name + QStringLiteral(" Board.png");
}

QString withFilterExtension(const QString &path, bool pdfFilter)
{
    if (path.isEmpty())
        return path;
    // Only the last extension counts: "Plan v1.2" has the suffix "2" and becomes "Plan v1.2.png",
    // while "plan.pdf" stays a PDF under the PNG filter.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"pdf", Qt::CaseInsensitive) == 0 || suffix.compare(u"png", Qt::CaseInsensitive) == 0)
        return path;
    return path + (pdfFilter ? QStringLiteral(".pdf") : QStringLiteral(".png"));
}

PngSize pngSize(const QSizeF &extent, double zoom, double pixelRatio)
{
    const double factor = (zoom > 0 && std::isfinite(zoom) ? zoom : 1) * (pixelRatio > 0 ? pixelRatio : 1);
    const double width = std::max(1.0, extent.width() * factor);
    const double height = std::max(1.0, extent.height() * factor);
    double shrink = 1;
    shrink = std::min(shrink, longestSide / width);
    shrink = std::min(shrink, longestSide / height);
    // The area shrinks with the square of the factor, hence the root. At 20000 by 16000 the side
    // limit asks for 0.819 and the area limit for 0.354; the smaller wins and gives 7071 by 5656.
    shrink = std::min(shrink, std::sqrt(double(largestArea) / (width * height)));
    PngSize size;
    size.scale = factor * shrink;
    size.reduced = shrink < 1;
    size.pixels = QSize(std::max(1, int(std::floor(width * shrink))), std::max(1, int(std::floor(height * shrink))));
    return size;
}

double pdfScale(const QSizeF &extent, double zoom)
{
    const double z = zoom > 0 && std::isfinite(zoom) ? zoom : 1;
    const double longest = std::max({1.0, extent.width() * z, extent.height() * z});
    // A board 10000 long at zoom 2 would need 20000, so the scale drops to 2 * 0.72 = 1.44.
    return z * std::min(1.0, longestPdfSide / longest);
}

} // namespace velto::BoardExportRules
