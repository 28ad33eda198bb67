/*
 * Draws two PNG pictures and a one-page PDF in memory and hands back their bytes; nothing is
 * written to disk here. Each maker first asks canDraw, then paints and returns the encoded bytes,
 * or none on failure. Positions are mostly given from the bottom left and flipped by one helper.
 * The list pairs file names with makers, so drawing happens when a caller invokes an entry, not
 * when it fetches the list.
 */
#include "app/model/projects/SampleResearchFiles.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>
#include <numbers>

namespace velto::SampleResearchFiles {

namespace {

const QColor systemBlue(0, 122, 255);
const QColor systemTeal(48, 176, 199);

// The drawings are laid out with the origin at the bottom left, as charts
// are; the painter's origin is at the top left.
QPointF up(double x, double y, double height)
{
    // At height 420, y = 60 becomes 360, close to the lower edge of the picture.
    return {x, height - y};
}

std::optional<QByteArray> encodedPNG(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into the byte array, which is declared first so that it outlives
    // the buffer.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// Fonts and the PDF writer need the GUI application; a tool without one
// gets no sample files.
bool canDraw()
{
    // The cast gives null both without an application object and with one that is a plain
    // QCoreApplication.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QColor withAlpha(QColor color, double alpha)
{
    // The colour came in by value, so the shared constants keep their full opacity.
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

std::optional<QByteArray> sampleFigurePNG()
{
    if (!canDraw())
        return std::nullopt;
    constexpr double width = 640, height = 420;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its memory could not be allocated, and a painter could not start on it.
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath axes(up(70, 360, height));
    axes.lineTo(up(70, 60, height));
    axes.lineTo(up(590, 60, height));
    painter.strokePath(axes, QPen(Qt::black, 2));

    QPainterPath curve(up(80, 350, height));
    for (int i = 1; i <= 50; ++i) {
        const double t = i / 50.0;
        // Fifty short lines follow an exponential fall. t = 0 gives (80, 350), where the path
        // starts; t = 1 gives x = 580 and y = 70 + 280 × 0.111, about 101, so the curve stays
        // clear of the axes at 70 and 60.
        curve.lineTo(up(80 + 500 * t, 70 + 280 * std::exp(-2.2 * t), height));
    }
    painter.strokePath(curve, QPen(systemBlue, 3));

    QFont font;
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(up(300, 26, height), QStringLiteral("Volume →"));
    painter.drawText(up(46, 350, height), QStringLiteral("P"));
    painter.end();
    return encodedPNG(image);
}

std::optional<QByteArray> crystalSketchPNG()
{
    if (!canDraw())
        return std::nullopt;
    constexpr double size = 420, radius = 150;
    const QPointF centre = up(210, 210, size);
    QImage image(static_cast<int>(size), static_cast<int>(size), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QList<QPointF> corners;
    for (int k = 0; k < 6; ++k) {
        // Corners lie at 30, 90, 150 degrees and so on, so one points straight up: k = 1 gives
        // (210, 360), which is y = 60 for the painter.
        const double angle = (30 + 60 * k) * std::numbers::pi / 180;
        corners << up(210 + radius * std::cos(angle), 210 + radius * std::sin(angle), size);
    }
    QPainterPath hexagon(corners[0]);
    for (int k = 1; k < 6; ++k)
        hexagon.lineTo(corners[k]);
    hexagon.closeSubpath();
    painter.fillPath(hexagon, withAlpha(systemTeal, 0.25));
    painter.strokePath(hexagon, QPen(systemTeal, 3));
    for (const QPointF &corner : corners) {
        QPainterPath spoke(centre);
        spoke.lineTo(corner);
        painter.strokePath(spoke, QPen(withAlpha(systemTeal, 0.5), 1));
    }
    painter.end();
    return encodedPNG(image);
}

std::optional<QByteArray> sampleResearchPDF()
{
    if (!canDraw())
        return std::nullopt;
    constexpr double pageHeight = 792;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        // The writer lives in an inner block so that it is destroyed, and the PDF finished, before
        // the bytes are checked. The painter is declared after it and so goes first.
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit is one point
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Sample Research PDF"));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        QFont title;
        title.setPixelSize(22);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(up(72, 700, pageHeight), QStringLiteral("Sample Research PDF"));
        QFont body;
        body.setPixelSize(13);
        painter.setFont(body);
        // This box is in the painter's own coordinates: 792 - 520 - 150 puts its top at 122, below
        // the title's baseline at 92. The width of 468 leaves 72 points on both sides of a
        // 612-point Letter page.
        painter.drawText(QRectF(72, pageHeight - 520 - 150, 468, 150), Qt::TextWordWrap,
                         QStringLiteral("This one-page PDF ships with the Velto Showcase so the Research folder "
                                        "demonstrates what it's for: imported papers, clippings, and figures live "
                                        "here, viewable in place, never compiled. Capture real pages with File ▸ "
                                        "Import ▸ Web Page…"));
        painter.end();
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

const QList<SampleFile> &files()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<SampleFile> list{
        {QStringLiteral("sample-figure.png"), &sampleFigurePNG},
        {QStringLiteral("crystal-sketch.png"), &crystalSketchPNG},
        {QStringLiteral("sample-paper.pdf"), &sampleResearchPDF},
    };
    return list;
}

} // namespace velto::SampleResearchFiles
