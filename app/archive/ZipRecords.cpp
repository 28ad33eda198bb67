/*
 * Appends the ZIP header structures to a byte buffer, field by field and low byte first. The
 * caller puts each member's data right after its local header, then the central records, then the
 * end record. Only a member's offset has a 64-bit form here, so other values must fit their
 * fields.
 */
#include "app/archive/ZipRecords.h"

#include <limits>

namespace velto::ZipRecords {

namespace {

constexpr quint32 max32 = std::numeric_limits<quint32>::max();
constexpr quint16 zip64ExtraTag = 0x0001;
constexpr quint32 msdosFolderAttribute = 0x10;

} // namespace

void put16(QByteArray &out, quint16 value)
{
    // 0x1234 is written as 34 12.
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

void put64(QByteArray &out, quint64 value)
{
    for (int shift = 0; shift < 64; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

quint16 nameFlags(const QByteArray &utf8Name)
{
    for (const char c : utf8Name) {
        // Where char is signed, bytes from 0x80 up are negative, so the comparison needs the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return utf8NameFlag;
    }
    return 0;
}

quint32 externalAttributes(quint32 unixMode)
{
    // A folder of mode 040755 gives 0x41ED0010: the mode in the upper half, the folder bit in the
    // lower.
    quint32 attributes = unixMode << 16;
    if ((unixMode & S_IFMT) == S_IFDIR)
        attributes |= msdosFolderAttribute;
    return attributes;
}

namespace {

// The fields the local header and the central record hold alike, in the same order.
void appendSharedFields(QByteArray &out, const Member &member)
{
    put16(out, nameFlags(member.name));
    put16(out, member.method);
    put16(out, member.dosTime);
    put16(out, member.dosDate);
    put32(out, member.crc);
    // The casts drop higher bits silently, so the caller must have checked the sizes and the name
    // length.
    put32(out, quint32(member.compressedSize));
    put32(out, quint32(member.size));
    put16(out, quint16(member.name.size()));
}

} // namespace

void appendLocalHeader(QByteArray &out, const Member &member)
{
    put32(out, localHeaderSignature);
    put16(out, versionDeflate);
    appendSharedFields(out, member);
    // No extra field, so the name ends the header.
    put16(out, 0);
    out.append(member.name);
}

void appendCentralRecord(QByteArray &out, const Member &member)
{
    // An offset equal to max32 also needs the long form, because that value in the 32-bit field
    // means "see the extra field". The extra then takes 12 bytes: tag, length 8 and the offset.
    const bool farOffset = member.localOffset >= max32;
    const quint16 version = farOffset ? versionZip64 : versionDeflate;
    QByteArray extra;
    if (farOffset) {
        put16(extra, zip64ExtraTag);
        put16(extra, 8);
        put64(extra, member.localOffset);
    }
    put32(out, centralHeaderSignature);
    put16(out, quint16(madeByUnix | version));
    put16(out, version);
    appendSharedFields(out, member);
    put16(out, quint16(extra.size()));
    put16(out, 0); // comment length
    put16(out, 0); // disk number
    put16(out, 0); // internal attributes
    put32(out, externalAttributes(member.unixMode));
    put32(out, farOffset ? max32 : quint32(member.localOffset));
    out.append(member.name);
    out.append(extra);
}

void appendEndRecord(QByteArray &out, quint16 entries, quint32 centralSize, quint32 centralOffset)
{
    put32(out, endRecordSignature);
    put16(out, 0);
    put16(out, 0);
    // With a single disk, the count for this disk and the total are the same.
    put16(out, entries);
    put16(out, entries);
    put32(out, centralSize);
    put32(out, centralOffset);
    put16(out, 0);
}

} // namespace velto::ZipRecords
