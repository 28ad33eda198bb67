/*
 * Turns TeX into images through the worker and keeps them in a cache. A request is answered from
 * the cache or with nothing; in the second case the formula is sent off once, and a signal tells
 * when its image is ready, so the caller asks again. Pending keys and cached images share one key
 * format, which ties the answer to its request.
 */
#include "app/editor/math/MathTypesetter.h"

#include "app/editor/math/MathWorker.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <charconv>
#include <cmath>

namespace velto {

MathTypesetter &MathTypesetter::shared()
{
    static MathTypesetter *typesetter = [] {
        // With no launch found the worker gets an empty one, so callers still receive a typesetter
        // and need no special case.
        const std::optional<MathWorker::Launch> launch = MathWorker::mathJaxLaunch();
        auto *made = new MathTypesetter(
            std::make_unique<MathWorker>(launch.value_or(MathWorker::Launch{})), QCoreApplication::instance());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            made->setDevicePixelRatio(screen->devicePixelRatio());
        return made;
    }();
    return *typesetter;
}

MathTypesetter::MathTypesetter(std::unique_ptr<MathWorker> worker, QObject *parent)
    : QObject(parent), m_worker(std::move(worker))
{
}

MathTypesetter::~MathTypesetter() = default;

QString MathTypesetter::sizeText(double size)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, size);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (std::isfinite(size) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// A display formula x^2 at 16 in light mode gives "D|16.0|false|x^2". The colour is not part of
// the key, so it has to follow from isDark, or a picture in the wrong colour would be returned.
QString MathTypesetter::cacheKey(bool isDisplay, double size, bool isDark, const QString &tex)
{
    return (isDisplay ? QStringLiteral("D|") : QStringLiteral("I|")) + sizeText(size) + u'|'
        + (isDark ? QStringLiteral("true") : QStringLiteral("false")) + u'|' + tex;
}

QImage MathTypesetter::renderSvg(const QByteArray &svg, QSizeF size, qreal ratio)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.width() <= 0 || size.height() <= 0)
        return {};
    // Rounded up so that a fraction of a pixel is not cut off: 10.2 at ratio 2 becomes 21.
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is changed and returned. The ratio is
        // set afterwards, so the drawing above works in plain pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

std::optional<QImage> MathTypesetter::picture(const Request &request)
{
    const QString key = cacheKey(request.isDisplay, request.size, request.isDark, request.tex);
    if (const QImage *cached = m_cache.object(key))
        return *cached;
    if (m_pending.contains(key) || request.tex.isEmpty() || request.tex.size() > maxTexLength)
        return std::nullopt;
    // Marked before sending, so that passes repeated while the worker is busy do not queue the
    // same formula again.
    m_pending.insert(key);
    const QJsonObject message{
        {QStringLiteral("tex"), request.tex},
        {QStringLiteral("display"), request.isDisplay},
        {QStringLiteral("size"), request.size * (request.isDisplay ? displayScale : 1.0)},
        {QStringLiteral("color"), request.color.name(QColor::HexRgb)},
    };
    m_worker->send(message, [this, key](const QJsonObject &answer) {
        // Cleared for failures as well; a failed formula is not cached, so the next request for it
        // is sent again.
        m_pending.remove(key);
        const QString error = answer.value(QStringLiteral("error")).toString();
        QImage image;
        if (error.isEmpty()) {
            const QSizeF size(answer.value(QStringLiteral("width")).toDouble(),
                              answer.value(QStringLiteral("height")).toDouble());
            image = renderSvg(answer.value(QStringLiteral("svg")).toString().toUtf8(), size, m_ratio);
        }
        if (image.isNull()) {
            emit failed(key, error.isEmpty() ? tr("The formula could not be drawn.") : error);
            return;
        }
        // Stored before the signal goes out, because a receiver that asks again at once must find
        // the image.
        m_cache.insert(key, new QImage(std::move(image)));
        emit typeset(key);
    });
    return std::nullopt;
}

} // namespace velto
