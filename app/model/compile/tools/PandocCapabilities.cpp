/*
 * Asks a pandoc program for its version and format lists, keeps the answer in a process-wide map
 * keyed by path, and turns version thresholds into option spellings. `of` gathers the three
 * outputs and `fromOutputs` parses them without running anything; the option methods and Typst
 * checks then read just the filled struct. One mutex guards the map during lookup, insertion and
 * clearing, but is not held while pandoc runs. An entry stays until the cache is cleared, so a
 * pandoc replaced at the same path keeps its earlier answers.
 */
#include "app/model/compile/tools/PandocCapabilities.h"

#include "app/model/compile/tools/ProcessGroup.h"
#include "app/model/compile/tools/ToolDebugLog.h"
#include "app/model/compile/tools/ToolProbes.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace velto {

namespace {

// The releases that brought each option or format.
const QString embedResourcesSince = QStringLiteral("2.19");
const QString splitLevelSince = QStringLiteral("3.0");
const QString typstWriterSince = QStringLiteral("3.1.2");
const QString typstReaderSince = QStringLiteral("3.1.12");
const QString mathMethodSince = QStringLiteral("3.11");

// Trimming also drops the carriage return of CR LF output, and blank lines add no entry, so an
// empty text gives an empty set.
QSet<QString> formatList(const QString &text)
{
    QSet<QString> formats;
    for (const QString &line : text.split(u'\n')) {
        const QString format = line.trimmed();
        if (!format.isEmpty())
            formats.insert(format);
    }
    return formats;
}

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

// Callers hold cacheLock() for as long as they use the returned reference or an iterator into it.
QHash<QString, PandocCapabilities> &cache()
{
    static QHash<QString, PandocCapabilities> capabilities;
    return capabilities;
}

QString installedVersionText(const PandocCapabilities &capabilities)
{
    return capabilities.version.isEmpty() ? QStringLiteral("pandoc") : QStringLiteral("pandoc ") + capabilities.version;
}

} // namespace

PandocCapabilities PandocCapabilities::fromOutputs(const QString &versionOutput, const QString &outputFormats,
                                                   const QString &inputFormats)
{
    PandocCapabilities capabilities;
    const QStringList lines = versionOutput.split(u'\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        capabilities.version = PandocService::firstVersionNumber(lines.first()).value_or(QString());
    capabilities.outputFormats = formatList(outputFormats);
    capabilities.inputFormats = formatList(inputFormats);
    // The version decides only when the list is blank; a list that came back without "typst" is
    // believed. With both lists blank, version 3.1.5 gains Typst output (3.1.2 or later) but not
    // Typst input (3.1.12 or later).
    if (outputFormats.trimmed().isEmpty() && capabilities.atLeast(typstWriterSince))
        capabilities.outputFormats.insert(QStringLiteral("typst"));
    if (inputFormats.trimmed().isEmpty() && capabilities.atLeast(typstReaderSince))
        capabilities.inputFormats.insert(QStringLiteral("typst"));
    return capabilities;
}

PandocCapabilities PandocCapabilities::of(const QString &path, const QProcessEnvironment &environment)
{
    {
        QMutexLocker locker(&cacheLock());
        const auto found = cache().constFind(path);
        if (found != cache().cend())
            return *found;
    }
    // A listing that did not start, timed out after 15 seconds or exited with an error counts as
    // blank, which makes fromOutputs fall back on the version.
    const auto listing = [&](const QString &option) {
        const auto run = ProcessGroup::runShort(path, {option}, environment, 15000);
        return run.started && !run.timedOut && run.exitCode == 0 ? QString::fromUtf8(run.standardOutput)
                                                                   : QString();
    };
    const PandocCapabilities capabilities =
        fromOutputs(PandocService::versionOutput(path, environment).value_or(QString()),
                    listing(QStringLiteral("--list-output-formats")), listing(QStringLiteral("--list-input-formats")));
    // The lock is taken anew because the runs above may last seconds. Two threads may therefore
    // both ask the same pandoc, and the later insertion replaces the earlier one.
    QMutexLocker locker(&cacheLock());
    cache().insert(path, capabilities);
    return capabilities;
}

// An unknown version reaches no minimum, so the option methods then choose the older spelling,
// such as "--mathml".
bool PandocCapabilities::atLeast(const QString &minimum) const
{
    return !version.isEmpty() && !isVersionOlder(version, minimum);
}

QStringList PandocCapabilities::mathML() const
{
    if (atLeast(mathMethodSince))
        return {QStringLiteral("--math-method=mathml")};
    return {QStringLiteral("--mathml")};
}

QStringList PandocCapabilities::mathJax() const
{
    if (atLeast(mathMethodSince))
        return {QStringLiteral("--math-method=mathjax")};
    return {QStringLiteral("--mathjax")};
}

QStringList PandocCapabilities::embedResources() const
{
    if (atLeast(embedResourcesSince))
        return {QStringLiteral("--embed-resources"), QStringLiteral("--standalone")};
    return {QStringLiteral("--self-contained")};
}

QStringList PandocCapabilities::splitLevel(int level) const
{
    if (atLeast(splitLevelSince))
        return {QStringLiteral("--split-level=") + QString::number(level)};
    return {QStringLiteral("--epub-chapter-level=") + QString::number(level)};
}

// Looks at the set alone: fromOutputs has already added "typst" where the version had to stand in
// for a blank list.
bool PandocCapabilities::writesTypst() const { return outputFormats.contains(QStringLiteral("typst")); }

bool PandocCapabilities::readsTypst() const { return inputFormats.contains(QStringLiteral("typst")); }

std::optional<PandocError> PandocCapabilities::typstOutputError() const
{
    if (writesTypst())
        return std::nullopt;
    return PandocError{QCoreApplication::translate("PandocCapabilities", "The installed %1 cannot write Typst (pandoc %2 or later can). Update pandoc, or export "
                         "the PDF through LaTeX instead.")
                           .arg(installedVersionText(*this), typstWriterSince)};
}

std::optional<PandocError> PandocCapabilities::typstInputError() const
{
    if (readsTypst())
        return std::nullopt;
    return PandocError{QCoreApplication::translate("PandocCapabilities", "The installed %1 cannot read Typst documents (pandoc %2 or later can). Update pandoc, or "
                         "compile the Typst documents with the Typst renderer.")
                           .arg(installedVersionText(*this), typstReaderSince)};
}

namespace PandocService {

// A call of `of` that is still running can insert its result after this returns.
void clearPandocCapabilities()
{
    QMutexLocker locker(&cacheLock());
    cache().clear();
}

} // namespace PandocService

} // namespace velto
