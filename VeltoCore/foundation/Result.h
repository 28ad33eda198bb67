#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace velto {

// A failure with a sentence the writer can read.
struct Failure {
    QString message;
};

// The value of an operation that can fail, or its failure. A small stand-in
// for std::expected, which this toolchain lacks in C++20.
template <typename T>
class Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

    const QString &error() const { return std::get<Failure>(m_state).message; }
    const Failure &failure() const { return std::get<Failure>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

// Success or a failure, for operations that return nothing.
class Status {
public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)) {}
    static Status success() { return {}; }

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }
    QString error() const { return m_failure ? m_failure->message : QString(); }
    const Failure &failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};

} // namespace velto
