#include "app/model/scrivener/ScrivenerRtf.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/compile/tools/ChildProcess.h"

#include <QThreadPool>

#include <algorithm>

#include <atomic>
#include <utility>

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

QByteArray withoutUnderline(const QByteArray &rtf)
{
    if (!rtf.contains("\\ul"))
        return rtf;
    QByteArray out;
    out.reserve(rtf.size());
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Whether the last thing kept is a control word ended by the backslash
    // that follows it: taking that next word out must leave a space to end
    // it ("\\b\\ul bold" is "\\b bold", not "\\bbold").
    bool wordOpen = false;
    qsizetype i = 0;
    while (i < rtf.size()) {
        if (rtf[i] != '\\' || i + 1 >= rtf.size() || !isLetter(rtf[i + 1])) {
            // Text, or a control symbol ("\\", "\{", "\'e9") taken whole so
            // its second character is never read as the start of a word.
            const qsizetype length = rtf[i] == '\\' && i + 1 < rtf.size() ? 2 : 1;
            out.append(rtf.constData() + i, length);
            i += length;
            wordOpen = false;
            continue;
        }
        // A control word: letters, an optional signed number, and one space
        // that only ends it.
        const qsizetype start = i;
        qsizetype end = i + 1;
        while (end < rtf.size() && isLetter(rtf[end]))
            ++end;
        const QByteArrayView word(rtf.constData() + start + 1, end - start - 1);
        const qsizetype numberStart = end;
        if (end < rtf.size() && rtf[end] == '-')
            ++end;
        while (end < rtf.size() && isDigit(rtf[end]))
            ++end;
        const QByteArrayView number(rtf.constData() + numberStart, end - numberStart);
        const bool spaced = end < rtf.size() && rtf[end] == ' ';
        if (spaced)
            ++end;
        if (word == "bin") {
            // Binary data follows: copied as it is, never read as words.
            const qsizetype length = std::max<qsizetype>(0, number.toByteArray().toLongLong());
            end = std::min(rtf.size(), end + length);
        }
        // Every underline style ("\\ul", "\\uldb", "\\ulwave", "\\ulnone",
        // its colour "\\ulc"): no underline in Markdown, so the text is kept
        // plain rather than turned into emphasis.
        if (!word.startsWith("ul")) {
            out.append(rtf.constData() + start, end - start);
            wordOpen = !spaced && word != "bin";
        } else if (wordOpen) {
            out.append(' ');
            wordOpen = false;
        }
        i = end;
    }
    return out;
}

QByteArray withParagraphMarks(const QByteArray &rtf)
{
    if (!rtf.contains("\\\n") && !rtf.contains("\\\r"))
        return rtf;
    QByteArray out;
    out.reserve(rtf.size() + rtf.size() / 16);
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    qsizetype i = 0;
    while (i < rtf.size()) {
        if (rtf[i] != '\\' || i + 1 >= rtf.size()) {
            out.append(rtf[i++]);
            continue;
        }
        const char next = rtf[i + 1];
        if (next == '\n' || next == '\r') {
            // The control symbol of a line end: a paragraph mark.
            out.append("\\par ");
            i += 2;
            continue;
        }
        if (!isLetter(next)) {
            // Any other control symbol ("\\\\", "\\{", "\\'e9"), whole.
            out.append(rtf.constData() + i, 2);
            i += 2;
            continue;
        }
        // A control word with its number and the space that ends it; binary
        // data after "\\bin" is copied unread.
        qsizetype end = i + 1;
        while (end < rtf.size() && isLetter(rtf[end]))
            ++end;
        const QByteArrayView word(rtf.constData() + i + 1, end - i - 1);
        const qsizetype numberStart = end;
        if (end < rtf.size() && rtf[end] == '-')
            ++end;
        while (end < rtf.size() && isDigit(rtf[end]))
            ++end;
        const QByteArray number(rtf.constData() + numberStart, end - numberStart);
        if (end < rtf.size() && rtf[end] == ' ')
            ++end;
        if (word == "bin")
            end = std::min(rtf.size(), end + std::max<qsizetype>(0, number.toLongLong()));
        out.append(rtf.constData() + i, end - i);
        i = end;
    }
    return out;
}

namespace {

// Pandoc over RTF bytes, sandboxed: a text cannot make it read files or
// the network. Its UTF-8 output, or none.
std::optional<QString> runPandoc(const QString &pandocPath, const QByteArray &rtf, bool plain,
                                 const std::function<bool()> &cancelled)
{
    ChildProcess process;
    ChildProcess::Request request;
    request.program = pandocPath;
    request.arguments = {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                         plain ? QStringLiteral("plain") : QStringLiteral("gfm-raw_html"),
                         QStringLiteral("--wrap=none"), QStringLiteral("--sandbox")};
    request.environment = QProcessEnvironment::systemEnvironment();
    request.input = withParagraphMarks(withoutUnderline(rtf));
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
    QString text = QString::fromUtf8(output);
    if (text.toUtf8() != output)
        return std::nullopt;
    return text;
}

const QByteArray splitPrefix = QByteArrayLiteral("QQVELTOSPLIT");

} // namespace

// Nothing that pandoc gathers at the end of its output (footnotes),
// nothing whose layout may reach past the text's end (pictures, objects,
// tables), and no text that looks like the separator.
bool batchable(const QByteArray &rtf)
{
    const QByteArray text = rtf.trimmed();
    if (!text.startsWith("{\\rtf1") || !text.endsWith('}') || text.contains(splitPrefix))
        return false;
    for (const char *word : {"\\footnote", "\\chftn", "\\pict", "\\object", "\\bin", "\\trowd", "\\mac",
                             "\\pca", "\\pc ", "\\pc\\", "\\upr"})
        if (text.contains(word))
            return false;
    if (text.contains("\\ansicpg") && !text.contains("\\ansicpg1252"))
        return false;
    // The braces must balance, or a text would swallow the next one.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            ++i; // an escaped brace or backslash
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0 && i != text.size() - 1)
                return false;
        }
    }
    return depth == 0;
}

// The texts of one batch joined into one document, each in a group of its
// own (so its fonts, colours and character state stay its own) and
// followed by a separator paragraph; none when the run fails or the
// separators do not all come back in order, so the texts go one by one.
std::optional<QList<QString>> convertTogether(const QString &pandocPath, const QList<QByteArray> &texts, bool plain,
                                              const std::function<bool()> &cancelled)
{
    QByteArray joined = QByteArrayLiteral("{\\rtf1\\ansi\n");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QByteArray text = texts[i].trimmed();
        joined += '{';
        joined += QByteArrayView(text).sliced(6, text.size() - 7); // without "{\rtf1" and its "}"
        joined += "}\n{\\pard\\plain " + splitPrefix + QByteArray::number(i) + "QQ\\par}\n";
    }
    joined += '}';
    const std::optional<QString> output = runPandoc(pandocPath, joined, plain, cancelled);
    if (!output)
        return std::nullopt;
    static const Regex separator(QStringLiteral("^QQVELTOSPLIT(\\d+)QQ$"), Regex::AnchorsMatchLines);
    QList<QString> pieces;
    qint64 at = 0;
    for (const RegexMatch &match : separator.allMatches(*output)) {
        if (match.captured(1) != QString::number(pieces.size()))
            return std::nullopt;
        // Alone, pandoc ends a text with one line break and starts it with
        // none.
        QString piece = output->mid(at, match.start() - at);
        while (piece.startsWith(u'\n'))
            piece.remove(0, 1);
        while (piece.endsWith(u'\n'))
            piece.chop(1);
        pieces.append(piece + u'\n');
        at = match.end();
    }
    if (pieces.size() != texts.size() || !QStringView(*output).mid(at).trimmed().isEmpty())
        return std::nullopt;
    return pieces;
}

std::optional<QString> convert(const QString &pandocPath, const Job &job, const std::function<bool()> &cancelled)
{
    if (job.rtf.size() > maximumInputBytes || pandocPath.isEmpty())
        return std::nullopt;
    const Protected prepared = protect(job.rtf);
    const std::optional<QString> text = runPandoc(pandocPath, prepared.rtf, job.plain, cancelled);
    if (!text)
        return std::nullopt;
    return restore(*text, prepared.originals);
}

QList<std::optional<QString>> convertAll(const QString &pandocPath, const QList<Job> &jobs, int parallel,
                                         const std::function<bool()> &cancelled,
                                         const std::function<void(qsizetype)> &converted)
{
    QList<std::optional<QString>> results(jobs.size());
    if (jobs.isEmpty())
        return results;
    // Starting pandoc costs more than converting a scene: the texts that
    // convert the same inside a batch go many to a run, the others alone.
    QList<QList<qsizetype>> batches;
    QList<qsizetype> alone;
    QList<qsizetype> open[2];
    qsizetype openBytes[2] = {0, 0};
    const auto close = [&](int kind) {
        if (!open[kind].isEmpty())
            batches.append(std::exchange(open[kind], {}));
        openBytes[kind] = 0;
    };
    const bool batching = !pandocPath.isEmpty();
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const Job &job = jobs[i];
        if (!batching || job.rtf.size() > maximumInputBytes || !batchable(job.rtf)) {
            alone.append(i);
            continue;
        }
        const int kind = job.plain ? 1 : 0;
        if (open[kind].size() >= textsPerBatch || openBytes[kind] + job.rtf.size() > bytesPerBatch)
            close(kind);
        open[kind].append(i);
        openBytes[kind] += job.rtf.size();
    }
    close(0);
    close(1);

    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, parallel));
    const auto single = [&](qsizetype i) {
        if (!(cancelled && cancelled()))
            results[i] = convert(pandocPath, jobs[i], cancelled);
        if (converted)
            converted(i);
    };
    for (const QList<qsizetype> &batch : std::as_const(batches)) {
        pool.start([&, batch] {
            if (cancelled && cancelled()) {
                for (const qsizetype i : batch)
                    if (converted)
                        converted(i);
                return;
            }
            QList<Protected> prepared;
            QList<QByteArray> texts;
            for (const qsizetype i : batch) {
                prepared.append(protect(jobs[i].rtf));
                texts.append(prepared.last().rtf);
            }
            const std::optional<QList<QString>> pieces =
                convertTogether(pandocPath, texts, jobs[batch.first()].plain, cancelled);
            for (qsizetype k = 0; k < batch.size(); ++k) {
                if (!pieces) {
                    single(batch[k]);
                    continue;
                }
                results[batch[k]] = restore((*pieces)[k], prepared[k].originals);
                if (converted)
                    converted(batch[k]);
            }
        });
    }
    for (const qsizetype i : std::as_const(alone))
        pool.start([&, i] { single(i); });
    pool.waitForDone();
    return results;
}

} // namespace velto::ScrivenerRtf
