#pragma once

#include "VeltoCore/foundation/Result.h"
#include "app/archive/ZipRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

// Writes a ZIP archive member by member, streaming each file through raw
// DEFLATE so that a whole project never has to sit in memory. Members carry
// Unix modes, so folders and symbolic links come back as what they were;
// a link is stored as its target text and never followed. Files that do
// not shrink are stored instead. Archives past 4 GiB or 65535 members get
// ZIP64 records.
namespace velto {

class ZipStreamWriter {
public:
    ZipStreamWriter() = default;
    ~ZipStreamWriter();
    ZipStreamWriter(const ZipStreamWriter &) = delete;
    ZipStreamWriter &operator=(const ZipStreamWriter &) = delete;

    // Creates a new archive at `path` with the given permissions (private by
    // default); an existing file or link at the path is refused.
    Status open(const QString &path, int permissions = 0600);

    Status addDirectory(const QString &name, const QDateTime &modified, int unixMode = 0755);
    Status addSymbolicLink(const QString &name, const QString &target, const QDateTime &modified);
    // Copies the file at `sourcePath` into the archive. The source is opened
    // without following a final symbolic link.
    Status addFile(const QString &name, const QString &sourcePath, const QDateTime &modified,
                   int unixMode = 0644);
    Status addData(const QString &name, const QByteArray &data, const QDateTime &modified,
                   int unixMode = 0644);

    // A file's member made ready away from the writer: checksummed and
    // (unless `compress` is false, or deflate does not shrink it) deflated,
    // so several can be prepared on other threads while one writer appends
    // them in order.
    struct Prepared {
        QByteArray stored; // the bytes as they go into the archive
        quint32 crc = 0;
        quint64 size = 0;
        bool deflated = false;
    };
    // The whole content of a source file, opened as addFile opens it.
    static Result<QByteArray> readSourceFile(const QString &sourcePath);
    static Prepared prepare(QByteArray data, bool compress);
    Status addPrepared(const QString &name, const Prepared &prepared, const QDateTime &modified,
                       int unixMode = 0644);

    // Writes the central directory and closes the file. The archive is
    // complete only when this succeeds.
    Status finish();
    // Closes and removes an unfinished archive.
    void abandon();

    qint64 memberCount() const { return m_members.size(); }

private:
    using Member = ZipRecords::Member;

    Status beginMember(Member &member, const QString &name, const QDateTime &modified,
                       quint32 unixModeWithType);
    Status writeStoredBytes(Member &member, const QByteArray &data);
    Status finishMember(Member &member, qint64 dataStart);
    Status writeBytes(const char *data, qint64 size);
    Status fail(const QString &why);

    QFile m_file;
    QString m_path;
    QList<Member> m_members;
    bool m_open = false;
};

} // namespace velto
