/*
 * Reads ZIP archives held in memory into lists of entries and builds new archives from such lists.
 * Reading starts at the back: the end record gives the central directory, whose records lead to
 * the local headers and the data behind them. That data is inflated or copied, then checked
 * against the recorded size and CRC-32, and the first failure ends the read with no entries
 * returned. Writing appends every member first and notes its offset, because the central directory
 * that follows needs those offsets.
 */
#include "app/archive/MiniZip.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/archive/ZipRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace velto::MiniZip {

namespace {

using ZipRecords::centralHeaderSignature;
using ZipRecords::endRecordSignature;
using ZipRecords::localHeaderSignature;

// ZIP numbers are little-endian: the bytes 34 12 give 0x1234. The bounds are not checked here, so
// callers make sure that the field lies inside the bytes. Reading through uchar keeps bytes from
// 0x80 up from being sign-extended.
quint16 read16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(p[0] | (p[1] << 8));
}

quint32 read32(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    // Each byte is widened before the shift, since a top byte of 0x80 or more shifted as an int
    // would run into the sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Gives a null string for bytes that are not valid UTF-8, a sequence cut off at the end included.
QString decodeName(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts lazily. Storing the result in a QString runs the conversion, so hasError()
    // means something only after this line.
    QString name = decoder.decode(bytes);
    return decoder.hasError() ? QString() : name;
}

// A member inflated into exactly its recorded size: the stream must end
// there, neither sooner nor later. Never allocates more than that size, so
// a member that claims little and inflates to much costs nothing.
std::optional<QByteArray> inflateExactly(QByteArrayView compressed, quint32 size)
{
    // zlib reports no stream end for input of zero bytes, so an empty member without any stream
    // has to be accepted here.
    if (compressed.isEmpty() && size == 0)
        return QByteArray();
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits select raw DEFLATE, which has no zlib header and no checksum of its
    // own. The CRC-32 comparison in readEntries covers the content.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    char spare = 0;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    qsizetype inputLeft = compressed.size();
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(size);
    int status = Z_OK;
    bool overflowed = false;
    while (status == Z_OK) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            // avail_in is a 32-bit count, so large input goes in by slices. next_in is never
            // reset: zlib advances it, and the slices lie one after another.
            const uInt slice = uInt(std::min<qsizetype>(inputLeft, 1 << 30));
            stream.avail_in = slice;
            inputLeft -= slice;
        }
        // A full buffer does not yet prove the member too large, as the end-of-stream mark may
        // still be unread. With a recorded size of 10, a stream of 10 bytes ends without touching
        // the spare byte, while one of 11 fills it and brings total_out to 11.
        if (stream.avail_out == 0) {
            // Full: one more byte out means the member is larger than recorded.
            if (overflowed)
                break;
            overflowed = true;
            stream.next_out = reinterpret_cast<Bytef *>(&spare);
            stream.avail_out = 1;
        }
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && inputLeft == 0 && stream.avail_in == 0)
            break;
    }
    const bool exact = status == Z_STREAM_END && stream.total_out == uLong(size);
    inflateEnd(&stream);
    if (!exact)
        return std::nullopt;
    return out;
}

} // namespace

QString unsupportedCompressionText(quint16 method)
{
    return QCoreApplication::translate("MiniZip", "The Word file uses an unsupported compression method (%1).").arg(method);
}

QString notAnArchiveText() { return QCoreApplication::translate("MiniZip", "That file isn't a readable Word archive."); }

QString truncatedText() { return QCoreApplication::translate("MiniZip", "The Word file ended unexpectedly."); }

QString damagedText(const QString &name)
{
    return QCoreApplication::translate("MiniZip", "The Word file is damaged: %1 doesn’t match its checksum.").arg(Unicode::quotedName(name));
}

// zlib takes the length as a uInt, hence the chunks. Empty input returns `previous` unchanged, and
// crc32(b, crc32(a)) equals the CRC of a followed by b.
quint32 crc32(QByteArrayView bytes, quint32 previous)
{
    uLong crc = previous;
    const auto *data = reinterpret_cast<const Bytef *>(bytes.data());
    qsizetype left = bytes.size();
    while (left > 0) {
        const uInt chunk = uInt(std::min<qsizetype>(left, std::numeric_limits<uInt>::max()));
        crc = ::crc32(crc, data, chunk);
        data += chunk;
        left -= chunk;
    }
    return quint32(crc);
}

// Unlike inflateExactly, this accepts output that differs from the recorded size, which only helps
// to size the buffer. An empty result stands for empty input, an undecodable stream and a stream
// without content alike.
QByteArray inflate(QByteArrayView compressed, quint32 uncompressedSize)
{
    if (compressed.isEmpty())
        return {};
    // For example, 1000 bytes of input recorded as 500 get 65536 bytes, 20000 bytes get 160000,
    // and 200 MiB would ask for 1600 MiB but get the cap of 1 GiB.
    qint64 capacity = std::max<qint64>(qint64(compressed.size()) * 8, qint64(uncompressedSize));
    capacity = std::max<qint64>(capacity, 65536);
    capacity = std::min(capacity, maximumInflatedSize);

    QByteArray out(capacity, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    // Inputs and outputs here stay far below 4 GiB (see the capacity cap),
    // except an input that large, which is fed in slices.
    qsizetype inputLeft = compressed.size();
    stream.avail_out = uInt(capacity);
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            const uInt slice = uInt(std::min<qsizetype>(inputLeft, 1 << 30));
            stream.avail_in = slice;
            inputLeft -= slice;
        }
        // zlib returns Z_OK only when it consumed input or produced output, so the loop cannot
        // spin without progress.
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_out == 0)
            break; // the buffer is full: the rest is cut
        if (status == Z_BUF_ERROR && inputLeft == 0 && stream.avail_in == 0)
            break; // the stream ended early
    }
    const qint64 produced = qint64(stream.total_out);
    // A full buffer counts as complete, which is how cut output gets returned. The status test
    // below still drops it if zlib met an error.
    const bool complete = status == Z_STREAM_END || (stream.avail_out == 0);
    inflateEnd(&stream);
    if (!complete || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_NEED_DICT)
        return {};
    out.truncate(produced);
    return out;
}

Result<QList<Entry>> readEntries(const QByteArray &archive)
{
    // Default limits mean no caps and no check of the names.
    return readEntries(archive, ReadLimits{});
}

QString tooManyEntriesText(qsizetype maximum)
{
    return QCoreApplication::translate("MiniZip", "The archive holds more than %1 entries.").arg(maximum);
}

QString tooLargeText(qint64 maximumBytes)
{
    // An MB is 1048576 bytes here, rounded down: a limit of 10000000 is shown as 9.
    return QCoreApplication::translate("MiniZip", "The archive would unpack to more than %1 MB.").arg(maximumBytes / (1024 * 1024));
}

// The central directory decides which members exist and in what order. Entries that share a name
// are all kept, and one bad member fails the whole archive.
Result<QList<Entry>> readEntries(const QByteArray &archive, const ReadLimits &limits)
{
    const qint64 length = archive.size();
    if (length < 23)
        return Failure{notAnArchiveText()};

    qint64 end = -1;
    // The end record has 22 bytes and a comment of at most 65535, so it starts within the last
    // 65557 bytes, which this window covers.
    const qint64 lowest = std::max<qint64>(0, length - 66000);
    // Starting 22 bytes before the end keeps the later reads of the record's fields in bounds.
    // Going backwards finds the last signature first, ahead of equal bytes inside member data.
    for (qint64 at = length - 22; at >= lowest; --at) {
        if (read32(archive, at) == endRecordSignature) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return Failure{notAnArchiveText()};

    const quint16 total = read16(archive, end + 10);
    QList<Entry> entries;
    if (total == 0)
        return entries;
    if (limits.maximumEntries > 0 && total > limits.maximumEntries)
        return Failure{tooManyEntriesText(limits.maximumEntries)};
    entries.reserve(total);
    qint64 declaredTotal = 0;

    // Positions are kept in 64 bits, so adding lengths to a 32-bit offset from the archive cannot
    // overflow.
    qint64 at = read32(archive, end + 16);
    for (quint16 index = 0; index < total; ++index) {
        // The fixed part of a central record is 46 bytes. The length is tested first because
        // read32 does not check it.
        if (at < 0 || length - at < 46 || read32(archive, at) != centralHeaderSignature)
            return Failure{truncatedText()};
        const quint16 madeBy = read16(archive, at + 4);
        const quint16 method = read16(archive, at + 10);
        const quint32 compressedSize = read32(archive, at + 20);
        const quint32 uncompressedSize = read32(archive, at + 24);
        const quint16 nameLength = read16(archive, at + 28);
        const quint16 extraLength = read16(archive, at + 30);
        const quint16 commentLength = read16(archive, at + 32);
        const quint32 externalAttributes = read32(archive, at + 38);
        const qint64 localOffset = read32(archive, at + 42);
        const qint64 next = at + 46 + nameLength + extraLength + commentLength;
        if (next > length)
            return Failure{truncatedText()};

        // Added up before this member is inflated, so under a cap inflateExactly is never asked
        // for a buffer larger than the cap. A total equal to the cap passes.
        declaredTotal += uncompressedSize;
        if (limits.maximumTotalBytes > 0 && declaredTotal > limits.maximumTotalBytes)
            return Failure{tooLargeText(limits.maximumTotalBytes)};

        Entry entry;
        entry.name = decodeName(archive.mid(at + 46, nameLength));
        // The upper 16 bits hold a Unix mode only when the record was made on Unix. Attributes of
        // 0xA1FF0000 give the mode 0120777, whose type bits mark a link.
        entry.isSymbolicLink = (madeBy & 0xFF00) == ZipRecords::madeByUnix
                               && ((externalAttributes >> 16) & S_IFMT) == S_IFLNK;

        if (length - localOffset < 30 || read32(archive, localOffset) != localHeaderSignature)
            return Failure{truncatedText()};
        // The name and extra lengths are read from the local header, since its extra field may
        // differ in length from the central one and the data starts right after it.
        const qint64 dataStart = localOffset + 30 + read16(archive, localOffset + 26)
                                 + read16(archive, localOffset + 28);
        // The compressed size comes from the central record, because a local header may leave its
        // sizes zero when they follow the data.
        if (dataStart + qint64(compressedSize) > length)
            return Failure{truncatedText()};
        const QByteArrayView stored(archive.constData() + dataStart, compressedSize);

        // One unsafe name refuses the archive, before the member is unpacked.
        if (limits.safeNamesOnly && !isSafeEntryName(entry.name))
            return Failure{unsafeNameText(entry.name)};
        if (method == 8) {
            std::optional<QByteArray> inflated = inflateExactly(stored, uncompressedSize);
            if (!inflated)
                return Failure{damagedText(entry.name)};
            entry.data = std::move(*inflated);
        } else if (method == 0) {
            // Copies the bytes, so the entry does not depend on the archive buffer.
            entry.data = stored.toByteArray();
        } else {
            return Failure{unsupportedCompressionText(method)};
        }
        // A damaged member (or one cut at the inflate cap) is refused rather
        // than handed on as good data.
        if (entry.data.size() != qint64(uncompressedSize) || crc32(entry.data) != read32(archive, at + 16))
            return Failure{damagedText(entry.name)};

        entries.append(std::move(entry));
        at = next;
    }
    return entries;
}

bool isSafeEntryName(const QString &name)
{
    QString path = name;
    // Just one slash is removed: "word/" is tested as "word", and "/" as an empty path.
    if (path.endsWith(u'/'))
        path.chop(1);
    if (!PathGuard::isSafeRelativePath(path) || path.contains(u'\\'))
        return false;
    // "C:x" is refused even without a slash, since the colon after a letter is enough.
    if (path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter())
        return false;
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString unsafeNameText(const QString &name)
{
    return QCoreApplication::translate("MiniZip", "The archive holds a file whose name leads outside its folder (%1), so it is not read.")
        .arg(Unicode::quotedName(name));
}

Result<QList<Entry>> readEntries(const QString &path, const ReadLimits &limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QCoreApplication::translate("MiniZip", "The file %1 couldn’t be read: %2").arg(Unicode::quotedName(path), file.errorString())};
    // The total also bounds the file itself, headers included.
    if (limits.maximumTotalBytes > 0 && file.size() > limits.maximumTotalBytes)
        return Failure{tooLargeText(limits.maximumTotalBytes)};
    const QByteArray bytes = file.readAll();
    // readAll() gives no failure of its own, so only error() tells a failed read from an empty
    // file.
    if (file.error() != QFileDevice::NoError)
        return Failure{QCoreApplication::translate("MiniZip", "The file %1 couldn’t be read: %2").arg(Unicode::quotedName(path), file.errorString())};
    return readEntries(bytes, limits);
}

Result<QList<Entry>> readEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QCoreApplication::translate("MiniZip", "The file %1 couldn’t be read: %2").arg(Unicode::quotedName(path), file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{QCoreApplication::translate("MiniZip", "The file %1 couldn’t be read: %2").arg(Unicode::quotedName(path), file.errorString())};
    return readEntries(bytes);
}

Result<QByteArray> archiveBytes(const QList<Entry> &entries)
{
    constexpr qint64 limit32 = std::numeric_limits<quint32>::max();
    if (entries.size() > 0xFFFF)
        return Failure{QCoreApplication::translate("MiniZip", "A ZIP archive can't hold more than 65535 files.")};

    QByteArray out;
    QList<ZipRecords::Member> members;
    members.reserve(entries.size());
    for (const Entry &entry : entries) {
        ZipRecords::Member member;
        member.name = entry.name.toUtf8();
        if (member.name.size() > 0xFFFF)
            return Failure{QCoreApplication::translate("MiniZip", "A file name is too long for a ZIP archive.")};
        // Keeps each size and offset below 0xFFFFFFFF, the value that ZIP64 reserves as a marker.
        // appendCentralRecord therefore never needs its ZIP64 field for members built here.
        if (entry.data.size() >= limit32 || out.size() >= limit32)
            return Failure{QCoreApplication::translate("MiniZip", "The files are too large for a ZIP archive.")};
        // The link test comes first, so a link whose name ends in "/" stays a link. Other files
        // keep the mode a Member starts with.
        if (entry.isSymbolicLink)
            member.unixMode = S_IFLNK | 0777;
        else if (member.name.endsWith('/'))
            member.unixMode = S_IFDIR | 0755;
        member.crc = crc32(entry.data);
        member.size = member.compressedSize = quint64(entry.data.size());
        // Must be taken before the header is appended, as it is the position where that header
        // starts.
        member.localOffset = quint64(out.size());
        ZipRecords::appendLocalHeader(out, member);
        out.append(entry.data);
        members.append(std::move(member));
    }
    // Built apart from `out`, so that the total can be checked before anything is joined.
    QByteArray central;
    for (const ZipRecords::Member &member : std::as_const(members))
        ZipRecords::appendCentralRecord(central, member);
    if (out.size() + central.size() >= limit32)
        return Failure{QCoreApplication::translate("MiniZip", "The files are too large for a ZIP archive.")};
    // Taken before the directory is appended, while the size of `out` is still the directory's
    // start.
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    ZipRecords::appendEndRecord(out, quint16(entries.size()), quint32(central.size()), centralOffset);
    return out;
}

Status writeArchive(const QList<Entry> &entries, const QString &path)
{
    Result<QByteArray> bytes = archiveBytes(entries);
    if (!bytes)
        return bytes.failure();
    if (const Status written = AtomicFile::write(path, *bytes); !written)
        return written;
    return {};
}

} // namespace velto::MiniZip
