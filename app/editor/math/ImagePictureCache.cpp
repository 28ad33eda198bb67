/*
 * Keeps scaled pictures in one hash shared by the whole process, where a hit needs both the same
 * key and the same modification time.
 */
#include "app/editor/math/ImagePictureCache.h"

#include "app/editor/math/MathTypesetter.h"

namespace velto {

ImagePictureCache &ImagePictureCache::shared()
{
    static ImagePictureCache cache;
    return cache;
}

QString ImagePictureCache::key(const QString &path, double width)
{
    return path + u'@' + MathTypesetter::sizeText(width);
}

std::optional<QImage> ImagePictureCache::find(const QString &key, const QDateTime &modified)
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.cend()) {
        if (m_entries.size() >= limit)
            m_entries.clear();
        return std::nullopt;
    }
    // A stale entry stays until insert replaces it under the same key, so reloading a changed file
    // does not make the hash grow.
    if (found->modified != modified)
        return std::nullopt;
    return found->picture;
}

void ImagePictureCache::insert(const QString &key, const QDateTime &modified, const QImage &picture)
{
    m_entries.insert(key, {modified, picture});
}

} // namespace velto
