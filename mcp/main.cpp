// velto-mcp: serves Velto Writer projects to an AI assistant over the Model
// Context Protocol, one JSON-RPC message per line on standard input, one
// reply per line on standard output. Logs go to standard error.
#include "VeltoCore/mcp/JsonRpcLines.h"
#include "VeltoCore/mcp/LineReader.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

// Writes all bytes to a descriptor; false when it can no longer be written.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void logToStderr(const QString &message)
{
    // A closed standard error loses the log line and nothing else.
    writeAll(STDERR_FILENO, QByteArrayLiteral("[velto-mcp] ") + message.toUtf8() + '\n');
}

void writeReply(const QByteArray &line)
{
    // Nobody reads the replies any more: the session is over.
    if (!writeAll(STDOUT_FILENO, line))
        std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    // A reader that goes away must not kill the server; a failed write ends it.
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        writeAll(STDOUT_FILENO, velto::JsonRpcLines::usageText());
        return 0;
    }

    velto::VeltoMCPWorkspace::Environment environment;
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    for (const QString &key : process.keys())
        environment.insert(key, process.value(key));

    // Started wrongly, it says why and ends, rather than serving nothing.
    if (const std::optional<QString> problem = velto::VeltoMCPWorkspace::startProblem(arguments, environment)) {
        logToStderr(*problem);
        return 2;
    }
    const velto::VeltoMCPWorkspace workspace(arguments, environment);
    logToStderr(QStringLiteral("started, ") + QString::number(workspace.projectCount()) + QStringLiteral(" project(s)") +
                (workspace.readOnly() ? QStringLiteral(", read-only") : QString()));

    const velto::JsonRpcLines::LineWriter write = writeReply;
    velto::LineReader reader;
    const velto::LineReader::Sink sink{
        [&](QByteArrayView line) { velto::JsonRpcLines::handleLine(line, workspace, write); },
        [] { writeReply(velto::JsonRpcLines::tooLongReply(velto::LineReader::defaultMaxLineBytes)); },
    };
    constexpr qsizetype chunk = qsizetype(1) << 18;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, reader.space(chunk), size_t(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the end of input, or an unreadable input, ends the session
        reader.commit(got, sink);
    }
    reader.finish(sink);
    return 0;
}
