#pragma once

#include "VeltoCore/cloud/CompileRecords.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The errors of the cloud project client, each with the sentence the writer
// sees.
namespace velto {

// The server answered with a status it did not mean as success.
struct ServerError {
    int status = 0;
    QString message;            // the server's "error" text, or "HTTP <status>"
    bool needsPassword = false; // it asks for the project passcode (or refused the one sent)

    friend bool operator==(const ServerError &, const ServerError &) = default;

    QString errorDescription() const { return message; }
    QString description() const; // "<status>: <message>"
};

// A resource too large for the service; it stays on this computer only.
struct ServerResourceTooLarge {
    QString relative; // the project-relative path
    qint64 bytes = 0; // the plain content's size
    bool encrypted = false;

    friend bool operator==(const ServerResourceTooLarge &, const ServerResourceTooLarge &) = default;

    QString errorDescription() const;
};

// A size in decimal units the way the file manager shows one ("100 MB",
// "536.9 MB", "12 KB", "999 bytes").
QString fileSizeText(qint64 bytes);

// Why a cloud project operation produced no value.
struct ServerFailure {
    enum class Kind {
        server,     // the server refused: `server`
        tooLarge,   // a resource over the limit: `tooLarge`
        compile,    // a server compile failed: `compile`
        transport,  // no answer arrived (refused, unreachable, timed out)
        malformed,  // an answer that is not what the operation reads
        encryption, // sealing before sending, or opening what came back, failed
        keyBox,     // the recovery key box the server sent is no key box
        refused,    // nothing was sent: the request itself is unusable
        file,       // a local file could not be read or written
        cancelled,  // the writer cancelled
        unsentEdits, // the working copy still holds edits not yet sent
        notAPackage,    // publishing: "This folder isn't a Velto project."
        alreadyOnCloud, // publishing: "This project is already on Velto Cloud."
    };

    Kind kind = Kind::malformed;
    std::optional<ServerError> server;
    std::optional<ServerResourceTooLarge> tooLarge;
    std::optional<CompileError> compile;
    QString message;

    static ServerFailure ofServer(ServerError error);
    static ServerFailure ofTooLarge(ServerResourceTooLarge error);
    static ServerFailure ofCompile(CompileError error);
    static ServerFailure transport(QString message);
    static ServerFailure malformed(QString message = QString());
    static ServerFailure encryption(QString message);
    static ServerFailure keyBox();
    static ServerFailure refused(QString message);
    static ServerFailure file(QString message);
    static ServerFailure cancelled();
    static ServerFailure unsentEdits(QString message);
    static ServerFailure notAPackage();
    static ServerFailure alreadyOnCloud();

    bool isServer(int status) const { return kind == Kind::server && server && server->status == status; }

    // The sentence the writer sees.
    QString description() const;
};

// The value of an operation, or why there is none.
template <typename T>
class ServerOutcome {
public:
    ServerOutcome(T value) : m_state(std::move(value)) {}
    ServerOutcome(ServerFailure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    const ServerFailure &failure() const { return std::get<ServerFailure>(m_state); }

private:
    std::variant<T, ServerFailure> m_state;
};

// For operations without a value.
struct ServerNothing {
    friend bool operator==(const ServerNothing &, const ServerNothing &) = default;
};

} // namespace velto
