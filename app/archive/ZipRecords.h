#pragma once

#include <QByteArray>

#include <sys/stat.h>

// The records both ZIP writers put in front of a member and in the central
// directory, written by one rule: every archive says it was made on Unix,
// so that readers take the names as they are (UTF-8, flagged when not plain
// ASCII) and give members the Unix modes recorded with them. An archive
// declared as made on MS-DOS has its names re-coded from the old DOS code
// page by Info-ZIP's unzip, whatever the UTF-8 flag says.
namespace velto::ZipRecords {

constexpr quint32 localHeaderSignature = 0x04034B50;
constexpr quint32 centralHeaderSignature = 0x02014B50;
constexpr quint32 endRecordSignature = 0x06054B50;
constexpr quint16 versionDeflate = 20;
constexpr quint16 versionZip64 = 45;
constexpr quint16 methodStored = 0;
constexpr quint16 methodDeflated = 8;
constexpr quint16 madeByUnix = 3 << 8;
constexpr quint16 utf8NameFlag = 0x0800;
constexpr quint16 dosDate1980 = 33; // 1 January 1980
// Where the local header keeps the method, and the CRC-32 with the two sizes,
// for a writer that fills them in once the member's data is written.
constexpr qsizetype localMethodOffset = 8;
constexpr qsizetype localChecksumOffset = 14;

void put16(QByteArray &out, quint16 value);
void put32(QByteArray &out, quint32 value);
void put64(QByteArray &out, quint64 value);

// One member as its two records describe it.
struct Member {
    QByteArray name;                // UTF-8, folders ending in "/"
    quint32 unixMode = S_IFREG | 0644; // with the file type bits
    quint16 method = methodStored;
    quint16 dosTime = 0;
    quint16 dosDate = dosDate1980;
    quint32 crc = 0;
    quint64 compressedSize = 0;     // below 4 GiB: a larger member is refused
    quint64 size = 0;
    quint64 localOffset = 0;        // ZIP64 extra field in the central record from 4 GiB on
};

// The general purpose flags: the UTF-8 flag on a name that is not plain ASCII.
quint16 nameFlags(const QByteArray &utf8Name);
// The Unix mode in the high half, and the MS-DOS folder bit on a folder.
quint32 externalAttributes(quint32 unixMode);

void appendLocalHeader(QByteArray &out, const Member &member);
void appendCentralRecord(QByteArray &out, const Member &member);
// The classic end record; a writer that needs ZIP64 puts its records before
// it and passes the 0xFFFF / 0xFFFFFFFF markers.
void appendEndRecord(QByteArray &out, quint16 entries, quint32 centralSize, quint32 centralOffset);

} // namespace velto::ZipRecords
