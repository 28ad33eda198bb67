#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <vector>

// Parses JSON text into a QJsonValue. Unlike QJsonDocument it accepts
// top-level scalars and nesting deeper than 1,024 levels (a binder a
// thousand folders deep nests 2,000 levels), and it never recurses, so no
// input can exhaust the stack. Integers that fit in 64 bits stay exact.
namespace velto::JsonParse {

constexpr int maximumDepth = 20000;

Result<QJsonValue> parse(const QByteArray &utf8);

// The same grammar read one token at a time, for decoders that go straight
// from bytes to their own records without building JSON objects in between.
// `parse` is built on it, so both accept and refuse exactly the same texts.
// The reader keeps a view of the text: the bytes must outlive it.
class Reader {
public:
    enum class Token { BeginObject, EndObject, BeginArray, EndArray, Key, String, Number, True, False, Null, End, Invalid };

    explicit Reader(QByteArrayView utf8);

    Token next();
    // After Key or String: the text.
    QString text() const;
    // After Key: the name as UTF-8, without a copy when it holds no escapes.
    QByteArrayView name();
    // After Number: the value as `parse` gives it (exact 64-bit integers).
    const QJsonValue &number() const { return m_number; }
    // After Invalid: why, with the byte where reading stopped.
    const Failure &failure() const { return m_failure; }
    // Reads past the whole value that follows (after Key, or inside an
    // array): false when the text is invalid there.
    bool skipValue();

private:
    Token fail(const char *what);
    Token value();
    Token afterValue();
    bool scanString(); // at the opening quote
    bool decodeString(QString &out);
    bool parseNumber();
    void skipSpace();
    bool literal(const char *word);

    enum Frame : std::uint8_t { InObject = 1, ExpectingKey = 2, HasContent = 4 };
    std::vector<std::uint8_t> m_stack;
    const char *m_p = nullptr;
    const char *m_end = nullptr;
    const char *m_begin = nullptr;
    bool m_started = false;
    bool m_afterValue = false;
    bool m_finished = false;
    // The last string: a plain ASCII run in the text, or decoded.
    QByteArrayView m_plain;
    bool m_isPlain = false;
    QString m_decoded;
    QByteArray m_nameBytes;
    QJsonValue m_number;
    Failure m_failure;
};

} // namespace velto::JsonParse
