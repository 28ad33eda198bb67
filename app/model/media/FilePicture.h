#pragma once

#include <QImage>
#include <QString>

// The picture of a file that stands in for its synopsis (an image, a PDF,
// any other file of the project): an image read at a reduced size, else the
// desktop's own thumbnail of it from the freedesktop thumbnail cache when
// one is there and still matches the file, else a PDF's first page from the
// program's PDF renderer. A null image when none of these
// can picture it (the caller then shows the file type's icon). Only regular
// files are read; blocking file work, safe on a worker thread.
namespace velto::FilePicture {

QImage load(const QString &path, int largestPixelSize);

// The cached thumbnail of the file, when the cache holds one whose
// recorded address and modification time are the file's ("large" and
// larger sizes first). `cacheFolder` is the thumbnail cache folder
// ("$XDG_CACHE_HOME/thumbnails" when empty).
QImage cachedThumbnail(const QString &path, const QString &cacheFolder = QString());

} // namespace velto::FilePicture
