/*
 * Checks how formula and image pictures are keyed and kept, and how SVG becomes an image. The
 * failure test runs a MathTypesetter over a worker whose program does not exist, so its answers
 * come through the event loop. The other tests call the key, cache and drawing code directly.
 */
#include "app/editor/math/ImagePictureCache.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/math/MathWorker.h"

#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;

TEST(MathCacheTest, KeysNameStyleSizeAppearanceAndSource)
{
    // With the source last, a bar inside the TeX cannot be mistaken for a separator.
    EXPECT_EQ(MathTypesetter::cacheKey(false, 16, false, QStringLiteral("x^{2}")), u"I|16.0|false|x^{2}");
    EXPECT_EQ(MathTypesetter::cacheKey(true, 16, true, QStringLiteral("x")), u"D|16.0|true|x");
    const struct {
        double size;
        const char *text;
    } sizes[] = {{16, "16.0"}, {16 * 1.1, "17.6"}, {16 * 1.5, "24.0"}, {14.3, "14.3"}, {0.1 + 0.2, "0.30000000000000004"}};
    // Sizes are not rounded: 0.1 + 0.2 keeps all its digits and so gets a different key from 0.3.
    for (const auto &row : sizes)
        EXPECT_EQ(MathTypesetter::sizeText(row.size), QString::fromLatin1(row.text)) << row.text;
}

TEST(MathCacheTest, ImageCacheEmptiesWhenFullAndAKeyIsMissing)
{
    ImagePictureCache cache;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1000);
    QImage picture(4, 4, QImage::Format_ARGB32);
    for (int i = 0; i < ImagePictureCache::limit; ++i)
        cache.insert(ImagePictureCache::key(QStringLiteral("/p/%1.png").arg(i), 300), when, picture);
    const QString first = ImagePictureCache::key(QStringLiteral("/p/0.png"), 300);
    EXPECT_EQ(first, u"/p/0.png@300.0");
    // A held key answers; a changed modification time does not.
    EXPECT_TRUE(cache.find(first, when).has_value());
    EXPECT_FALSE(cache.find(first, when.addSecs(1)).has_value());
    // The stale lookup missed, but its key is held, so the full cache keeps its entries.
    EXPECT_EQ(cache.count(), ImagePictureCache::limit);
    // A missing key with 32 held empties it.
    EXPECT_FALSE(cache.find(QStringLiteral("/p/new.png@300.0"), when).has_value());
    EXPECT_EQ(cache.count(), 0);
}

TEST(MathCacheTest, FailuresAreNotCachedAndLongFormulasNotSent)
{
    // A worker that cannot start answers every request with an error.
    MathTypesetter typesetter(std::make_unique<MathWorker>(MathWorker::Launch{QStringLiteral("/nonexistent/node"), {}}));
    int failures = 0;
    QObject::connect(&typesetter, &MathTypesetter::failed, [&] { ++failures; });
    MathTypesetter::Request request;
    request.tex = QStringLiteral("x");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(typesetter.picture(request).has_value());
        // The failure arrives later, by signal. A second signal for the same request shows that
        // the first failure was not remembered.
        EXPECT_TRUE(QTest::qWaitFor([&] { return failures == attempt; }, 10000));
    }
    EXPECT_EQ(typesetter.cachedCount(), 0);
    request.tex = QString(MathTypesetter::maxTexLength + 1, u'x');
    EXPECT_FALSE(typesetter.picture(request).has_value());
    // Only tex is set on the request, so this hand-built key must match Request's defaults, or it
    // would ask about a key that was never in play.
    EXPECT_FALSE(typesetter.isPending(MathTypesetter::cacheKey(false, 16, false, request.tex)));
}

TEST(MathCacheTest, SvgIsDrawnAtTheDevicePixelRatio)
{
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 5"><rect width="10" height="5" fill="#ff0000"/></svg>)";
    const QImage image = MathTypesetter::renderSvg(svg, QSizeF(20, 10), 2);
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(20, 10));
    // Pixels are counted in device pixels: 20 by 10 at ratio 2 gives 40 by 20, so this is the
    // centre.
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(Qt::red));
    EXPECT_TRUE(MathTypesetter::renderSvg("<not svg", QSizeF(20, 10), 1).isNull());
}
