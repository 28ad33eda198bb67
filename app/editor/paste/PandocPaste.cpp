/*
 * Runs pandoc as a child process that gets the clipboard bytes as input and gives the converted
 * text as output. The background variant looks up the program and converts on a worker thread,
 * then queues the outcome to the application object's thread. A failure is an Outcome without
 * markdown, and its error text may be empty.
 */
#include "app/editor/paste/PandocPaste.h"

#include "app/model/compile/tools/ChildProcess.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace velto::PandocPaste {

QStringList arguments(const QString &fromFormat, const QString &toFormat)
{
    // Without --wrap=none pandoc would break paragraphs into short lines, and those breaks would
    // land in the writer's text.
    QStringList list{QStringLiteral("-f"), fromFormat, QStringLiteral("-t"), toFormat, QStringLiteral("--wrap=none"),
                     QStringLiteral("--sandbox")};
    // RTF is only readable as a whole document.
    if (toFormat == QLatin1String("rtf"))
        list << QStringLiteral("--standalone");
    return list;
}

Outcome convert(const QString &pandocPath, const QByteArray &input, const QString &fromFormat, int timeout,
                const QString &toFormat)
{
    // Input of exactly 16,777,216 bytes still passes.
    if (input.size() > maximumInputBytes)
        return {std::nullopt, QCoreApplication::translate("PandocPaste", "The pasted text is too large to convert.")};
    ChildProcess process;
    ChildProcess::Request request;
    request.program = pandocPath;
    request.arguments = arguments(fromFormat, toFormat);
    request.environment = QProcessEnvironment::systemEnvironment();
    request.input = input;
    if (const QString failure = process.start(request); !failure.isEmpty())
        return {std::nullopt, failure};
    if (!process.waitForExit(timeout))
        return {std::nullopt, QStringLiteral("pandoc took too long to convert the pasted text.")};
    if (process.crashed() || process.exitCode() != 0)
        return {std::nullopt, QString::fromUtf8(process.takeStandardError())};
    const QByteArray output = process.takeStandardOutput();
    const QString text = QString::fromUtf8(output);
    // fromUtf8 replaces invalid bytes instead of failing, so encoding the text again shows the
    // damage: a stray FF comes back as EF BF BD and differs.
    if (text.toUtf8() != output)
        return {std::nullopt, QCoreApplication::translate("PandocPaste", "pandoc's output is not UTF-8.")};
    // Empty output is a success here; insertConvertedMarkdown turns it down later.
    return {text, QString()};
}

void convertInBackground(QObject *context, const ToolSettings &settings, const QByteArray &input,
                         const QString &fromFormat, std::function<void(const Outcome &)> done, const QString &toFormat)
{
    QPointer<QObject> guard(context);
    // Everything is captured by value, since the caller's references may be gone when the job
    // runs.
    BackgroundWork::startWaiting([guard, settings, input, fromFormat, toFormat, done = std::move(done)] {
        Outcome outcome;
        // The lookup happens on the worker as well, so searching for the program does not hold up
        // typing.
        const auto pandoc = PandocService::pandocPath(ToolContext::current(settings));
        if (!pandoc)
            outcome.error = QStringLiteral("pandoc was not found.");
        else
            outcome = convert(*pandoc, input, fromFormat, timeoutMilliseconds, toFormat);
        // Delivered through the application object: the context may go away
        // on its own thread at any moment, so it is only looked at there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, outcome, done] {
                if (guard)
                    done(outcome);
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto::PandocPaste
