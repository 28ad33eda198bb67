#pragma once

#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/CompileRecords.h"
#include "VeltoCore/cloud/ServerErrors.h"

#include <QString>

#include <chrono>
#include <functional>

// Reading a server compile's answer, and driving a compile job on the
// service: submit, poll until the service reports an end, fetch the
// result. Shared by the project's compiles and the package compiler.
namespace velto {

namespace CompileResponse {

// The output of a successful answer (a PDF or Word file as sent, with the
// engine from "X-Velto-Renderer"; Typst source from {"text"}), or the
// compile error of a failed one: 422 diagnostics, 409 superseded, 401 sign
// in, any other status the server's "error" or "The server answered HTTP
// <status>.".
ServerOutcome<CompileOutput> output(const HttpAnswer &answer, CompileFormat format, const QString &fileStem);
// The compile error of an answer that is no success.
CompileError error(const HttpAnswer &answer);
// The server's "error" text of a failed answer, or "The server answered HTTP
// <status>.".
QString serverMessage(const HttpAnswer &answer);

} // namespace CompileResponse

namespace CompileJobRunner {

// The job's requests. The first three block until their answer is there
// (a transport failure fails them); `cancel` only starts its request.
struct Requests {
    std::function<ServerOutcome<HttpAnswer>()> submit;
    std::function<ServerOutcome<HttpAnswer>(const QString &job)> poll;
    std::function<ServerOutcome<HttpAnswer>(const QString &job)> fetchResult;
    std::function<void(const QString &job)> cancel;
};

// Waits before a poll: true when the writer cancelled during the wait.
using Sleep = std::function<bool(std::chrono::milliseconds)>;

// The waits before the polls: 1.0 s, then 0.5 s more after each poll, the
// wait capped at 2.5 s before each poll is sent, so 1.0, 1.5, 2.0, 2.5 and
// then 3.0 s for every later poll. There is no limit on the polls: the job
// ends when the service says so, or the writer cancels (which also sends
// one request that ends the job on the service). Progress sees every report
// that is not final.
ServerOutcome<CompileOutput> run(const Requests &requests, CompileFormat format, const QString &fileStem,
                                 const std::function<void(const CompileJobStatus &)> &progress,
                                 CloudCancellation *cancel, Sleep sleep = {});

inline constexpr std::chrono::milliseconds firstWait{1000};
inline constexpr std::chrono::milliseconds waitCap{2500};
inline constexpr std::chrono::milliseconds waitStep{500};

QString expiredMessage(); // "The compile job expired on the server before it finished."

} // namespace CompileJobRunner
} // namespace velto
