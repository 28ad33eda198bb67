#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The one place that decides how the bytes of a text file on disk become text.
namespace velto::TextDecoding {

// Strict UTF-8 first; then UTF-16 when the bytes start with a byte-order mark
// and the rest is well-formed UTF-16 (an even byte count, every surrogate
// paired); else ISO Latin-1, which accepts every byte. An empty buffer is the empty
// text. A UTF-8 byte-order mark stays in the text as U+FEFF.
std::optional<QString> decode(const QByteArray &bytes);

// How a file's bytes were read, so that a rewrite can give the file back in
// its own encoding instead of turning it into UTF-8.
enum class Encoding { Utf8, Utf16LE, Utf16BE, Latin1 };

struct Decoded {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// The same decision as `decode`, with the encoding it took.
Decoded decodeDetectingEncoding(const QByteArray &bytes);

// The bytes of `text` in `encoding` (UTF-16 with its byte-order mark, as it was
// read); nothing when the encoding cannot hold a character of the text (Latin-1
// beyond U+00FF).
std::optional<QByteArray> encode(const QString &text, Encoding encoding);

} // namespace velto::TextDecoding
