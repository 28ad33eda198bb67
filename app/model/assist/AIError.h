#pragma once

#include <QString>

namespace velto {

// Why an assistant request failed, carrying the sentence the writer sees.
// Every failure of the request path is one of these; a failure of the
// network or of starting a program arrives as `other` with the system's
// own description.
struct AIError {
    enum class Kind {
        localUnreachable, // detail: why the local or custom server was not reached
        appleUnavailable, // detail: why the on-device model cannot answer
        http,             // status and body (an agent's exit status and message)
        localEmpty,       // detail: what to check
        appNotInstalled,  // detail: the program's name
        launchDenied,     // detail: the executable's path
        disabled,
        noKey,
        emptyReply,
        localTimedOut,
        handoffOnly,
        handoffFailed,
        sandboxed,
        insecureKey,         // a key would travel over plain http to another computer
        instructionsTooLong, // detail: the command's name
        other,               // detail: the system's own description
    };

    Kind kind = Kind::other;
    int status = 0;
    QString detail;

    static AIError of(Kind kind, QString detail = {}) { return AIError{kind, 0, std::move(detail)}; }
    static AIError httpError(int status, QString body) { return AIError{Kind::http, status, std::move(body)}; }

    // The writer's sentence.
    QString description() const;

    friend bool operator==(const AIError &, const AIError &) = default;
};

namespace AIErrors {

// The body of an error reply as the writer sees it: the title of an HTML
// error page (or a placeholder when it has none), else the trimmed body,
// cut to 300 characters with an ellipsis.
QString summarizeErrorBody(const QString &body);

} // namespace AIErrors
} // namespace velto
