#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The dates of a reviewed Word document. Word writes a comment's w:date in
// local time marked "Z", so only an explicit offset is trusted as one: the
// reliable instant is the dateUtc of the extensible comment part.
namespace velto::WordReview {

// An ISO 8601 internet date-time: date, "T", time with seconds, and "Z" or
// an offset; no fraction of a second.
std::optional<QDateTime> parseInternetDate(const QString &text);

// The lenient reading of the dates Word and the converter write: with an
// offset after the "T" as an internet date-time, else (one trailing "Z"
// dropped) "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm" or "yyyy-MM-dd" in
// local time.
std::optional<QDateTime> parseDate(const QString &text);

// The date of a reply line, "yyyy-MM-dd HH:mm" in local time.
std::optional<QDateTime> parseReplyDate(const QString &text);

} // namespace velto::WordReview
