/*
 * Turns the HTTP answers of a server compile into an output or a compile error, and drives a
 * compile job on the calling thread, blocking it between polls. run() submits, takes the job's id
 * from the answer, then sleeps and polls in turn until the status is final. Only "done" leads to
 * fetchResult, whose answer goes through output(). A failure from a request function is passed on
 * unchanged, while an unsuccessful status is sorted by error().
 */
#include "VeltoCore/cloud/CompileJobRunner.h"

#include "VeltoCore/cloud/ServerRequest.h"
#include "VeltoCore/foundation/StrictJson.h"

#include <QCoreApplication>
#include <QThread>

namespace velto {

namespace CompileResponse {

CompileError error(const HttpAnswer &answer)
{
    if (answer.status == 422) {
        // Stays empty when the body is no JSON object or its diagnostics cannot be read; the error
        // is still of the diagnostics kind, and its description then falls back to a general
        // sentence.
        QList<CompileDiagnostic> list;
        if (const auto object = StrictJson::object(answer.body)) {
            const QJsonValue value = object->value(QLatin1StringView("diagnostics"));
            if (const auto decoded = CompileDiagnostic::listFromJson(value))
                list = *decoded;
        }
        return CompileError::ofDiagnostics(std::move(list));
    }
    if (answer.status == 409)
        return CompileError::superseded();
    if (answer.status == 401)
        return CompileError::signInRequired();
    return CompileError::ofServer(answer.status, serverMessage(answer));
}

QString serverMessage(const HttpAnswer &answer)
{
    if (const auto object = StrictJson::object(answer.body)) {
        StrictJson::Reader read(*object);
        const auto text = read.optionalString(QLatin1StringView("error"));
        if (read.ok() && text)
            return *text;
    }
    return QCoreApplication::translate("CompileJobRunner", "The server answered HTTP %1.").arg(answer.status);
}

ServerOutcome<CompileOutput> output(const HttpAnswer &answer, CompileFormat format, const QString &fileStem)
{
    if (answer.transportFailed)
        return ServerFailure::transport(answer.transportError);
    // Must come before the success test: error() would turn a zero status into "The server
    // answered HTTP 0.".
    if (answer.status == 0)
        return ServerFailure::ofCompile(CompileError::malformed());
    if (!ServerRequest::isSuccess(answer.status))
        return ServerFailure::ofCompile(error(answer));
    CompileOutput out;
    out.format = format;
    out.suggestedName = fileStem + u'.' + CompileFormats::rawValue(format);
    if (format == CompileFormat::typ) {
        const auto object = StrictJson::object(answer.body);
        if (!object)
            return ServerFailure::ofCompile(CompileError::malformed());
        StrictJson::Reader read(*object);
        const QString text = read.requiredString(QLatin1StringView("text"));
        if (!read.ok())
            return ServerFailure::ofCompile(CompileError::malformed());
        // Typst source arrives wrapped in JSON and is unwrapped here; the other formats keep the
        // body's bytes as sent.
        out.data = text.toUtf8();
        return out;
    }
    out.data = answer.body;
    const QList<QByteArray> renderer = answer.headerValues("X-Velto-Renderer");
    // Lower-cased because fromRawValue() compares exactly: "LaTeX" becomes "latex" and matches. An
    // unknown engine leaves the renderer unset and does not fail the output.
    if (!renderer.isEmpty())
        out.renderer = PDFRenderers::fromRawValue(QString::fromUtf8(renderer.first()).toLower());
    return out;
}

} // namespace CompileResponse

namespace CompileJobRunner {

QString expiredMessage()
{
    return QCoreApplication::translate("CompileJobRunner", "The compile job expired on the server before it finished.");
}

ServerOutcome<CompileOutput> run(const Requests &requests, CompileFormat format, const QString &fileStem,
                                 const std::function<void(const CompileJobStatus &)> &progress,
                                 CloudCancellation *cancel, Sleep sleep)
{
    // The default wait can be cut short only through `cancel`; without one it sleeps the full time
    // and reports no cancellation.
    if (!sleep) {
        sleep = [cancel](std::chrono::milliseconds duration) {
            if (cancel)
                return cancel->sleepFor(duration);
            QThread::msleep(static_cast<unsigned long>(duration.count()));
            return false;
        };
    }
    const auto cancelled = [cancel] { return cancel && cancel->isCancelled(); };

    auto submitted = requests.submit();
    if (!submitted)
        return submitted.failure();
    if (!ServerRequest::isSuccess(submitted->status))
        return ServerFailure::ofCompile(CompileResponse::error(*submitted));
    const auto object = StrictJson::object(submitted->body);
    // An unreadable body is replaced by an empty object so the reader has something to read; the
    // check below then refuses it before `job` is used.
    StrictJson::Reader read(object.value_or(QJsonObject()));
    const QString job = read.requiredString(QLatin1StringView("job"));
    if (!object || !read.ok())
        return ServerFailure::ofCompile(CompileError::malformed());

    // From here on, cancelling also ends the job on the service, once.
    const auto cancelJob = requests.cancel;
    // The handler holds its own copies of the function and the id, so it does not depend on
    // `requests` or on locals of run().
    CancelHandlerScope handler(cancel, [cancelJob, job] {
        if (cancelJob)
            cancelJob(job);
    });

    std::chrono::milliseconds wait = firstWait;
    // Catches a cancel that came while submit() was blocking, before the first wait begins.
    if (cancelled())
        return ServerFailure::cancelled();
    for (;;) {
        if (sleep(wait) || cancelled())
            return ServerFailure::cancelled();
        // Capping after the sleep and adding the step after the poll keeps later waits steady:
        // 2500 ms grows to 3000, is slept, drops to 2500 here and grows to 3000 again.
        wait = std::min(wait, waitCap);
        auto polled = requests.poll(job);
        if (!polled)
            return polled.failure();
        if (polled->status == 404)
            return ServerFailure::ofCompile(CompileError::ofServer(404, expiredMessage()));
        // The body is tried before the status, so a readable report counts even under an
        // unsuccessful status; the status only picks the error when there is no report.
        const auto report = CompileJobStatus::fromJson(polled->body);
        if (!report) {
            if (!ServerRequest::isSuccess(polled->status))
                return ServerFailure::ofCompile(CompileResponse::error(*polled));
            return ServerFailure::ofCompile(CompileError::malformed());
        }
        if (report->status == u"done") {
            auto result = requests.fetchResult(job);
            if (!result)
                return result.failure();
            return CompileResponse::output(*result, format, fileStem);
        }
        if (report->status == u"failed") {
            // Diagnostics win over the job's "error" text, as they can name lines. An empty list
            // counts as none.
            if (report->diagnostics && !report->diagnostics->isEmpty())
                return ServerFailure::ofCompile(CompileError::ofDiagnostics(*report->diagnostics));
            return ServerFailure::ofCompile(
                CompileError::ofServer(422, report->error.value_or(QCoreApplication::translate("CompileJobRunner", "The document could not be compiled."))));
        }
        if (report->status == u"cancelled")
            return ServerFailure::cancelled();
        if (progress)
            progress(*report);
        // Progress runs on this thread, so a cancel made inside it ends the run here without
        // another wait.
        if (cancelled())
            return ServerFailure::cancelled();
        wait += waitStep;
    }
}

} // namespace CompileJobRunner
} // namespace velto
