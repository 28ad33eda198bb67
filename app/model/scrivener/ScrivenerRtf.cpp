#include "app/model/scrivener/ScrivenerRtf.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/compile/tools/ChildProcess.h"

#include <QThreadPool>

#include <atomic>

namespace velto::ScrivenerRtf {

namespace {

// Letters and digits only, so pandoc neither escapes nor splits them.
const QString tokenPrefix = QStringLiteral("QQVELTOSCRIV");
const QString tokenSuffix = QStringLiteral("QQ");

QString token(qsizetype index) { return tokenPrefix + QString::number(index) + tokenSuffix; }

// RTF escapes of the characters RTF reserves, undone in a notation that
// comes back verbatim.
QString unescapedRtf(const QString &source)
{
    QString text;
    text.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == u'\\' && i + 1 < source.size() &&
            (source[i + 1] == u'{' || source[i + 1] == u'}' || source[i + 1] == u'\\')) {
            text.append(source[i + 1]);
            ++i;
        } else {
            text.append(source[i]);
        }
    }
    return text;
}

} // namespace

Protected protect(const QByteArray &rtf)
{
    // Inline markers, image placeholders (written "\{…\}" in RTF), and the
    // caption and cross-reference placeholders.
    static const Regex notations(QStringLiteral(
        "<!?\\$Scr_[^>]*>|\\\\\\{\\$SCRImageLink[^}]*\\}|(?i:(?:#(?:fig|tbl|sec|eq)|!fig)\\([^)]*\\))"));
    // Latin-1 keeps every byte as one character, so the text goes back to
    // the same bytes.
    const QString source = QString::fromLatin1(rtf);
    const QList<RegexMatch> matches = notations.allMatches(source);
    Protected result;
    if (matches.isEmpty()) {
        result.rtf = rtf;
        return result;
    }
    QString text;
    text.reserve(source.size());
    qint64 at = 0;
    for (const RegexMatch &match : matches) {
        text += QStringView(source).mid(at, match.start() - at);
        text += token(result.originals.size());
        result.originals.append(unescapedRtf(match.captured(0)));
        at = match.end();
    }
    text += QStringView(source).mid(at);
    result.rtf = text.toLatin1();
    return result;
}

QString restore(const QString &converted, const QList<QString> &originals)
{
    if (originals.isEmpty())
        return converted;
    static const Regex tokens(QStringLiteral("QQVELTOSCRIV(\\d+)QQ"));
    QString text;
    text.reserve(converted.size());
    qint64 at = 0;
    for (const RegexMatch &match : tokens.allMatches(converted)) {
        text += QStringView(converted).mid(at, match.start() - at);
        bool ok = false;
        const qsizetype index = match.captured(1).toLongLong(&ok);
        text += ok && index < originals.size() ? originals[index] : QString();
        at = match.end();
    }
    text += QStringView(converted).mid(at);
    return text;
}

std::optional<QString> convert(const QString &pandocPath, const Job &job, const std::function<bool()> &cancelled)
{
    if (job.rtf.size() > maximumInputBytes || pandocPath.isEmpty())
        return std::nullopt;
    const Protected prepared = protect(job.rtf);
    ChildProcess process;
    ChildProcess::Request request;
    request.program = pandocPath;
    // Sandboxed: a text cannot make pandoc read files or the network.
    request.arguments = {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                         job.plain ? QStringLiteral("plain") : QStringLiteral("gfm-raw_html"),
                         QStringLiteral("--wrap=none"), QStringLiteral("--sandbox")};
    request.environment = QProcessEnvironment::systemEnvironment();
    request.input = prepared.rtf;
    if (!process.start(request).isEmpty())
        return std::nullopt;
    constexpr int slice = 100;
    for (int waited = 0; !process.waitForExit(slice); waited += slice) {
        if ((cancelled && cancelled()) || waited >= timeoutMilliseconds)
            return std::nullopt; // the destructor stops the child
    }
    if (process.crashed() || process.exitCode() != 0)
        return std::nullopt;
    const QByteArray output = process.takeStandardOutput();
    const QString text = QString::fromUtf8(output);
    if (text.toUtf8() != output)
        return std::nullopt;
    return restore(text, prepared.originals);
}

QList<std::optional<QString>> convertAll(const QString &pandocPath, const QList<Job> &jobs, int parallel,
                                         const std::function<bool()> &cancelled,
                                         const std::function<void(qsizetype)> &converted)
{
    QList<std::optional<QString>> results(jobs.size());
    if (jobs.isEmpty())
        return results;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, parallel));
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        pool.start([&, i] {
            if (!(cancelled && cancelled()))
                results[i] = convert(pandocPath, jobs[i], cancelled);
            if (converted)
                converted(i);
        });
    }
    pool.waitForDone();
    return results;
}

} // namespace velto::ScrivenerRtf
