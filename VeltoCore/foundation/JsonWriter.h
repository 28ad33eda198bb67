#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <optional>

namespace velto::JsonWriter {

enum class Style {
    // Two-space indent, "key" : value, one member per line.
    Pretty,
    // No whitespace at all.
    Compact,
};

// Writes a JSON value with every object's keys sorted by their UTF-16 code
// units, "/" written as "\/", integers without a fraction and other numbers
// in their shortest round-trip form. Top-level scalars are allowed. Returns
// nothing when the value holds NaN or an infinity, which JSON cannot carry.
std::optional<QByteArray> write(const QJsonValue &value, Style style);

} // namespace velto::JsonWriter
