#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The lib0 binary encoding that the Yjs sync and awareness messages and the
// CRDT's updates are written in: unsigned LEB128 integers ("varuint",
// least significant group of 7 bits first, the shortest form written, at
// most ten bytes read), length-prefixed byte arrays and UTF-8 strings.
namespace velto::Lib0 {

enum class Error : std::uint8_t {
    truncated, // the bytes end before a value is complete
    malformed, // a value is present but invalid
};

class Writer {
public:
    Writer() = default;
    explicit Writer(qsizetype reserve) { m_bytes.reserve(reserve); }

    void writeUint8(std::uint8_t byte) { m_bytes.append(char(byte)); }
    void writeVarUint(std::uint64_t value);
    // lib0's signed form: the first byte holds a continuation bit, the sign
    // and six bits of the magnitude; the following bytes seven bits each.
    void writeVarInt(std::int64_t value);
    void writeVarUint8Array(QByteArrayView bytes);
    // The UTF-8 bytes; a lone surrogate is written as U+FFFD, as a
    // JavaScript encoder does.
    void writeVarString(QStringView text);
    void writeRaw(QByteArrayView bytes) { m_bytes.append(bytes); }

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &data() const { return m_bytes; }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Reads one value after another. The first failure sticks: later reads
// return zero or empty values, and error() says what went wrong.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_begin(reinterpret_cast<const std::uint8_t *>(bytes.data())), m_p(m_begin), m_end(m_begin + bytes.size())
    {
    }
    // The reader views the bytes: they must outlive it.
    explicit Reader(QByteArray &&) = delete;

    std::uint8_t readUint8();
    std::uint64_t readVarUint();
    std::int64_t readVarInt();
    // A varuint length and that many bytes, viewed in place (no copy).
    QByteArrayView readVarUint8ArrayView();
    QByteArray readVarUint8Array() { return readVarUint8ArrayView().toByteArray(); }
    // A length-prefixed string that must be valid UTF-8.
    QString readVarString();
    // n raw bytes viewed in place.
    QByteArrayView readRaw(qsizetype count);

    bool isAtEnd() const { return m_p >= m_end; }
    qsizetype position() const { return m_p - m_begin; }
    qsizetype remaining() const { return m_end - m_p; }
    bool failed() const { return m_error.has_value(); }
    std::optional<Error> error() const { return m_error; }
    // Marks the reader failed (the first reason wins).
    void fail(Error error);

private:
    const std::uint8_t *m_begin;
    const std::uint8_t *m_p;
    const std::uint8_t *m_end;
    std::optional<Error> m_error;
};

// Strict UTF-8 to UTF-16 (no overlong forms, no encoded surrogates, nothing
// above U+10FFFF); none for invalid input.
std::optional<QString> decodeUtf8(QByteArrayView bytes);
// UTF-16 to UTF-8, lone surrogates as U+FFFD.
void appendUtf8(QByteArray &out, QStringView text);
// UTF-8 byte count of a text written by appendUtf8.
qsizetype utf8Length(QStringView text);

} // namespace velto::Lib0
