#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QStringView>
#include <optional>
#include <vector>

namespace velto::JsonWriter {

// Pretty text indents two spaces a level up to this depth, and no further.
inline constexpr qsizetype maxIndentDepth = 64;

enum class Style {
    // Two-space indent (up to maxIndentDepth levels), "key" : value, one
    // member per line.
    Pretty,
    // No whitespace at all.
    Compact,
};

// Writes a JSON value with every object's keys sorted by their UTF-16 code
// units, "/" written as "\/", integers without a fraction and other numbers
// in their shortest round-trip form. Top-level scalars are allowed. Returns
// nothing when the value holds NaN or an infinity, which JSON cannot carry.
std::optional<QByteArray> write(const QJsonValue &value, Style style);

// The same text written piece by piece, for encoders that stream their own
// records without building a QJsonValue first. The caller gives each
// object's keys in sorted order; the stream adds separators and indents.
class Stream {
public:
    explicit Stream(Style style, qsizetype expectedSize = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QStringView name);
    void key(QLatin1StringView name);

    void string(QStringView text);
    // The base64 text of `bytes` as a string, written as string() writes
    // it, in one pass (a record holding a large file is not copied into a
    // base64 text and that into UTF-16 first).
    void base64String(QByteArrayView bytes);
    void integer(qint64 value);
    // False, and nothing written, for NaN or an infinity.
    bool number(double value);
    void boolean(bool value);
    void null();

    QByteArray take() { return std::move(m_out); }

private:
    void beforeValue();
    void newline(qsizetype depth);

    QByteArray m_out;
    bool m_pretty;
    bool m_afterKey = false;
    // Per open container: how many members or elements it has so far.
    std::vector<qsizetype> m_counts;
};

} // namespace velto::JsonWriter
