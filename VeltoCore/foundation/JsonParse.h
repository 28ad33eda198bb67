#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QJsonValue>

// Parses JSON text into a QJsonValue. Unlike QJsonDocument it accepts
// top-level scalars and nesting deeper than 1,024 levels (a binder a
// thousand folders deep nests 2,000 levels), and it never recurses, so no
// input can exhaust the stack. Integers that fit in 64 bits stay exact.
namespace velto::JsonParse {

constexpr int maximumDepth = 20000;

Result<QJsonValue> parse(const QByteArray &utf8);

} // namespace velto::JsonParse
