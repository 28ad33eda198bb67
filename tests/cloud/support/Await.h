#pragma once

#include "CloudTestServer.h"

#include <QObject>

#include <functional>
#include <optional>

namespace velto::cloudtest {

// Starts an asynchronous operation with a context and a completion, and
// waits (bounded) for the completion's argument.
template <typename T>
std::optional<T> await(const std::function<void(QObject *, std::function<void(T)>)> &start, int timeoutMs = 20000)
{
    std::optional<T> result;
    QObject context;
    start(&context, [&result](T value) { result.emplace(std::move(value)); });
    waitUntil([&result] { return result.has_value(); }, timeoutMs);
    return result;
}

} // namespace velto::cloudtest
