#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace velto {

// The error of the account client and the account store, with the sentence
// the writer sees.
struct CloudAccountError {
    enum class Kind { http, network, signedOut, malformed, malformedKeyBox };

    Kind kind = Kind::malformed;
    qint64 status = 0;  // http only
    QString message;    // http and network

    static CloudAccountError http(qint64 status, QString message) { return {Kind::http, status, std::move(message)}; }
    static CloudAccountError network(QString message) { return {Kind::network, 0, std::move(message)}; }
    static CloudAccountError signedOut() { return {Kind::signedOut, 0, {}}; }
    static CloudAccountError malformed() { return {Kind::malformed, 0, {}}; }
    // The recovery key box the server sent is no key box.
    static CloudAccountError malformedKeyBox() { return {Kind::malformedKeyBox, 0, {}}; }

    QString description() const;
    // "The server answered HTTP 502."
    static QString httpFallbackMessage(qint64 status);

    friend bool operator==(const CloudAccountError &, const CloudAccountError &) = default;
};

// The value of an account operation, or its error.
template <typename T>
class CloudOutcome {
public:
    CloudOutcome(T value) : m_state(std::move(value)) {}
    CloudOutcome(CloudAccountError error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    const CloudAccountError &error() const { return std::get<CloudAccountError>(m_state); }

private:
    std::variant<T, CloudAccountError> m_state;
};

// For operations without a result.
struct CloudNothing {
    friend bool operator==(const CloudNothing &, const CloudNothing &) = default;
};
using CloudDone = CloudOutcome<CloudNothing>;

} // namespace velto
