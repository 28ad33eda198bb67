#pragma once

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// Pictures read from files that came from outside, and the PNG copies the
// research imports make of the kinds a PDF compile cannot embed. HEIC is
// read through libheif (Qt has no reader for it here), every other kind
// through Qt's image readers (TIFF and WebP by the image-format plugins).
// Any thread; a picture larger than `maximumPixels` is refused rather than
// decoded.
namespace ImageDecoding {

inline constexpr qint64 maximumPixels = 256LL * 1024 * 1024;

// "tiff", "tif", "heic", "bmp", "webp", "gif": the kinds converted to PNG
// when they enter Research.
const QSet<QString> &convertibleImageExtensions();

// True for the bytes of an HEIF/HEIC file ("ftyp" with a HEIF brand).
bool isHeif(const QByteArray &head);

// The picture in the file (its EXIF orientation applied), or a null image.
QImage readImage(const QString &path);
// The picture in the bytes, the same way.
QImage readImageData(const QByteArray &bytes);

// The PNG bytes of an image, or nothing when it cannot be encoded.
std::optional<QByteArray> pngBytes(const QImage &image);
// The PNG bytes of the picture in the file, or nothing when the file is not
// a picture that can be read.
std::optional<QByteArray> pngData(const QString &path);

} // namespace ImageDecoding
} // namespace velto
