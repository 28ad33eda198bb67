#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The one place that decides how the bytes of a text file on disk become text.
namespace velto::TextDecoding {

// Strict UTF-8 first; then UTF-16 when the bytes start with a byte-order mark;
// else ISO Latin-1, which accepts every byte. An empty buffer is the empty
// text. A UTF-8 byte-order mark stays in the text as U+FEFF.
std::optional<QString> decode(const QByteArray &bytes);

} // namespace velto::TextDecoding
