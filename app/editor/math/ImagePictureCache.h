#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

namespace velto {

// The pictures of image lines, process-wide, keyed by the file's path and
// the width drawn ("/p/map.png@300"). A changed modification time reloads
// the file; holding 32 entries, a lookup of a key it lacks empties it.
class ImagePictureCache {
public:
    static constexpr int limit = 32;

    static ImagePictureCache &shared();
    static QString key(const QString &path, double width);

    std::optional<QImage> find(const QString &key, const QDateTime &modified);
    void insert(const QString &key, const QDateTime &modified, const QImage &picture);
    int count() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        QDateTime modified;
        QImage picture;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace velto
