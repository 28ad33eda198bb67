/*
 * Turns an office document into something that can be shown: PDF pages made by LibreOffice, or
 * HTML taken from pandoc's output. Both ways put a copy under a fixed base name in a temporary
 * folder and run the outside program on it with conversionLimitMs as the limit; the folder goes
 * when the call returns. Only the PDF outlives the call, in a cache under a name made from the
 * document's bytes, while the HTML is converted anew each time.
 */
#include "app/reading/preview/OfficePreviews.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "app/model/compile/tools/ProcessGroup.h"
#include "app/reading/rules/QuoteText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace velto::OfficePreviews {

namespace {

// 64 hex digits of the SHA-256: a renamed or moved document meets its old pages again, while a
// changed byte leads to a new name.
QString contentKey(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

QString officeProgram()
{
    for (const QString &name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString cacheFolder()
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("velto/office-previews"));
    QDir().mkpath(folder);
    // Set on each call, so the owner-only mode also holds for a folder that was there before.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

// Each return fills just one field, pdf on success and why on failure. An empty program ends the
// call before the cache is looked at.
Pages asPdf(const QString &file, const QString &program)
{
    if (program.isEmpty())
        return {QString(), QCoreApplication::translate("OfficePreviews", "LibreOffice is not installed.")};
    const BoundedRead::FileContent content = BoundedRead::read(file, largestFile);
    if (content.status != BoundedRead::FileContent::Status::read)
        return {QString(), QCoreApplication::translate("OfficePreviews", "The file could not be read.")};
    // The same bytes give the key here and the copy for LibreOffice below, so a file changed on
    // disk meanwhile cannot put its pages under the wrong key.
    const QString cached = QDir(cacheFolder()).filePath(contentKey(content.bytes) + QStringLiteral(".pdf"));
    if (QFileInfo(cached).isFile() && QFileInfo(cached).size() > 0)
        return {cached, QString()};

    // A private copy under a plain name (a name starting with "-" or
    // holding odd characters is never handed to the program), a private
    // profile (a running LibreOffice of the writer's is not disturbed) and
    // a private output folder.
    QTemporaryDir work;
    if (!work.isValid())
        return {QString(), QCoreApplication::translate("OfficePreviews", "No temporary folder could be made.")};
    // A file report.docx becomes input.docx, and LibreOffice names its result after it: input.pdf,
    // the name looked for after the run.
    const QString input = work.filePath(QStringLiteral("input.") + QuoteText::extensionOf(file));
    {
        AtomicFile::Options scratch;
        scratch.durable = false;
        if (!AtomicFile::write(input, content.bytes, scratch))
            return {QString(), QCoreApplication::translate("OfficePreviews", "No temporary copy could be made.")};
    }
    const QString profile = work.filePath(QStringLiteral("profile"));
    const QString output = work.filePath(QStringLiteral("out"));
    QDir().mkpath(output);
    const QStringList arguments{QStringLiteral("--headless"),
                                QStringLiteral("--norestore"),
                                QStringLiteral("--nologo"),
                                QStringLiteral("--nodefault"),
                                QStringLiteral("--nolockcheck"),
                                QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                                QStringLiteral("--convert-to"),
                                QStringLiteral("pdf"),
                                QStringLiteral("--outdir"),
                                output,
                                input};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What the program writes below its home folder lands in the temporary folder and goes away
    // with it.
    environment.insert(QStringLiteral("HOME"), work.path());
    const ProcessGroup::ShortRun run = ProcessGroup::runShort(program, arguments, environment, conversionLimitMs);
    const QString produced = QDir(output).filePath(QStringLiteral("input.pdf"));
    // The time limit is tested first, so the writer hears of a slow run and not of a failed one.
    // The exit code is not consulted: what counts is that input.pdf exists.
    if (run.timedOut)
        return {QString(), QCoreApplication::translate("OfficePreviews", "LibreOffice took too long to convert the file.")};
    if (!QFileInfo(produced).isFile())
        return {QString(), QCoreApplication::translate("OfficePreviews", "LibreOffice could not convert the file.")};
    // Into the cache in one step: a reader never sees half a file.
    const QString partial = cached + QStringLiteral(".part");
    QFile::remove(partial);
    if (!AtomicFile::copyNew(produced, partial) || !QFile::rename(partial, cached)) {
        QFile::remove(partial);
        return {QString(), QCoreApplication::translate("OfficePreviews", "The converted pages could not be kept.")};
    }
    return {cached, QString()};
}

// The extension doubles as pandoc's format name, which asHtml hands to -f, so a format can be
// added here only where both words are the same.
QString pandocReader(const QString &file)
{
    const QString extension = QuoteText::extensionOf(file);
    if (extension == u"docx" || extension == u"odt" || extension == u"rtf")
        return extension;
    return {};
}

// Gives no reason, unlike asPdf: an unfit format, no pandoc, too large a file, a failed copy and a
// failed run all come back as nullopt.
std::optional<QString> asHtml(const QString &file)
{
    const QString reader = pandocReader(file);
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (reader.isEmpty() || pandoc.isEmpty() || !QFileInfo(file).isFile() || QFileInfo(file).size() > largestFile)
        return std::nullopt;
    QTemporaryDir work;
    if (!work.isValid())
        return std::nullopt;
    const QString input = work.filePath(QStringLiteral("input.") + reader);
    if (!AtomicFile::copyNew(file, input, false))
        return std::nullopt;
    // --sandbox: the document cannot make pandoc read or fetch anything else.
    const ProcessGroup::ShortRun run =
        ProcessGroup::runShort(pandoc, {QStringLiteral("--sandbox"), QStringLiteral("-f"), reader,
                                        QStringLiteral("-t"), QStringLiteral("html"), input},
                               QProcessEnvironment::systemEnvironment(), conversionLimitMs);
    // Output above largestHtml (32 << 20, or 33,554,432 bytes) is refused whole, not cut short.
    if (run.timedOut || run.exitCode != 0 || run.standardOutput.size() > largestHtml)
        return std::nullopt;
    return QString::fromUtf8(run.standardOutput);
}

} // namespace velto::OfficePreviews
