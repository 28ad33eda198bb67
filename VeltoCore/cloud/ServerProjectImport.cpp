#include "VeltoCore/cloud/ServerProjectImporter.h"

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/model/BoardSidecar.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <climits>
#include <unistd.h>

namespace velto::ServerProjectImporter {

namespace {

// Where a file from the server goes in the package, or none: the path must
// be safe and lead through no link out of the package. Decided (and the
// folders on the way made) before the file is asked for.
std::optional<QString> destination(const QString &package, const QString &path)
{
    if (!isSafeRelativePath(path))
        return std::nullopt;
    const QString relative = diskRelativePath(path);
    if (relative.isEmpty())
        return std::nullopt;
    const Result<QString> prepared = PathGuard::prepareWrite(package, relative);
    if (!prepared)
        return std::nullopt;
    // The folders on the way, checked to lie inside, are the writer's alone.
    QString folder = QDir(package).absolutePath();
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += u'/' + parts[i];
        const QFileInfo info(folder);
        if (info.isDir() && !info.isSymLink())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return *prepared;
}

// Whether a file of this name cannot be made in the package: a part of the
// path longer than the file system takes (with room for the temporary name
// a file is written under first), or the whole path past the longest.
bool nameTooLong(const QString &package, const QString &path)
{
    const long nameMax = ::pathconf(QFile::encodeName(package).constData(), _PC_NAME_MAX);
    const qsizetype longestName = nameMax > 0 ? qsizetype(nameMax) : 255;
    constexpr qsizetype temporaryExtra = 8; // "." before it, ".XXXXXX" after it
    for (const QString &part : diskRelativePath(path).split(u'/', Qt::SkipEmptyParts)) {
        if (QFile::encodeName(part).size() + temporaryExtra > longestName)
            return true;
    }
    return QFile::encodeName(QDir(package).filePath(diskRelativePath(path))).size() + temporaryExtra >= PATH_MAX;
}

AtomicFile::Options privateFile()
{
    AtomicFile::Options options;
    options.newFileMode = privateFileMode;
    return options;
}

// Asks for one resource and writes it. False when it should be there and
// did not arrive whole or could not be written; one the server does not
// hold (404) is no loss.
bool fetchResource(const ServerAPI &api, const QString &package, const QString &path, CloudCancellation *cancel,
                   QStringList &notWritten)
{
    if (isSafeRelativePath(path) && nameTooLong(package, path)) {
        notWritten.append(path);
        return true;
    }
    const auto target = destination(package, path);
    if (!target)
        return true;
    auto bytes = api.downloadResource(path).wait(cancel);
    if (!bytes)
        return bytes.failure().isServer(404);
    return bool(AtomicFile::write(*target, *bytes, privateFile()));
}

// The board's pictures: a name without a folder lies in "Board Assets".
QStringList boardAssetPaths(const BoardSidecar::BoardMap &boards)
{
    QStringList paths;
    QSet<QString> seen;
    for (const QList<BoardItem> &items : boards) {
        for (const BoardItem &item : items) {
            if (!item.fileName || item.fileName->isEmpty() || seen.contains(*item.fileName))
                continue;
            seen.insert(*item.fileName);
            paths.append(item.fileName->contains(u'/') ? *item.fileName
                                                       : QStringLiteral("Board Assets/") + *item.fileName);
        }
    }
    return paths;
}

void storeSecrets(const Environment &environment, const ServerProjectLink &link,
                  const std::optional<QString> &password)
{
    if (!environment.secrets)
        return;
    ServerKeychain::storeKey(*environment.secrets, link.keyText(), link);
    if (password)
        ServerKeychain::storePassword(*environment.secrets, *password, link);
}

// An existing working copy is opened, never downloaded over: the edits in
// it that the sync engine has not sent yet would be lost. It is linked
// (its link file written again when missing); a key already stored stays,
// so an owner opening an edit link keeps the owner's key.
Imported openExisting(const QString &workingCopy, const ServerProjectLink &link,
                      const std::optional<QString> &password, const Environment &environment)
{
    Imported opened{workingCopy, QFileInfo(workingCopy).absolutePath(), link, true, {}, {}, std::nullopt};
    if (const auto info = reconnectInfo(workingCopy, environment)) {
        if (password && environment.secrets)
            ServerKeychain::storePassword(*environment.secrets, *password, info->link);
        opened.link = info->link;
        return opened;
    }
    writeLinkSidecar(link, opened.container);
    storeSecrets(environment, link, password);
    return opened;
}

} // namespace

QString notWrittenSentence(const QStringList &paths)
{
    if (paths.isEmpty())
        return QString();
    QStringList names;
    for (const QString &path : paths)
        names.append(QStringLiteral("\u201C") + path.section(u'/', -1) + QStringLiteral("\u201D"));
    if (paths.size() == 1)
        return QCoreApplication::translate("ServerProjectImport",
                                           "The file %1 could not be written on this computer: its name is longer than "
                                           "its file system takes. It stays on the server; the rest of the project was "
                                           "downloaded.")
            .arg(names.first());
    return QCoreApplication::translate("ServerProjectImport",
                                       "The files %1 could not be written on this computer: their names are longer "
                                       "than its file system takes. They stay on the server; the rest of the project "
                                       "was downloaded.")
        .arg(names.join(QStringLiteral(", ")));
}

QString incompleteSentence()
{
    return QCoreApplication::translate("ServerProjectImport", "The project did not arrive whole from the server, so it was not kept. Open it again to "
                          "download it anew.");
}

ServerOutcome<Imported> importProject(const ServerProjectLink &link, const std::optional<QString> &password,
                                      const Environment &environment)
{
    // A working copy whose container holds its link file is a finished one,
    // and is opened. Without the link file an earlier import never got to
    // its end (it was stopped): that one is downloaded into again.
    if (const auto existing = existingWorkingCopy(link, environment)) {
        const QString sidecar = QDir(QFileInfo(*existing).absolutePath()).filePath(QLatin1StringView(ServerLinkSidecar::fileName));
        if (QFileInfo::exists(sidecar))
            return openExisting(*existing, link, password, environment);
    }

    CloudCancellation *cancel = environment.cancel;
    const ServerAPI api(link, password, ServerAPI::newClientID(),
                        environment.session ? environment.session : ServerAPI::defaultSession());
    const Result<QString> folder = container(link, environment);
    if (!folder)
        return ServerFailure::file(folder.error());
    if (!makePrivateFolder(*folder))
        return ServerFailure::file(QCoreApplication::translate("ServerProjectImport", "The folder for the project could not be made."));

    auto manifest = api.manifest().wait(cancel);
    if (!manifest)
        return manifest.failure();
    // Bytes that are no manifest are one cut short on the way (or a server
    // gone wrong): nothing is made of them.
    const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest->bytes);
    // A binder too large to open is not downloaded at all.
    if (!decoded && decoded.error() == ManifestLimits::tooManyItemsSentence())
        return ServerFailure::malformed(QCoreApplication::translate("ServerProjectImport", "The project was not downloaded. %1").arg(decoded.error()));
    if (!decoded)
        return ServerFailure::malformed(incompleteSentence());
    const std::optional<QString> title = decoded->title;
    const QString package = QDir(*folder).filePath(packageName(title) + QStringLiteral(".velto"));
    const bool newPackage = !QFileInfo::exists(package);
    if (!makePrivateFolder(package))
        return ServerFailure::file(QCoreApplication::translate("ServerProjectImport", "The project's folder could not be made."));
    const Status written =
        AtomicFile::write(QDir(package).filePath(QStringLiteral("velto.json")), manifest->bytes, privateFile());
    if (!written)
        return ServerFailure::file(written.error());

    // A cancelled download leaves no half-made working copy behind (it would
    // pass for a downloaded one); what it replaced in an older one stays.
    const auto cancelled = [&package, newPackage] {
        if (newPackage)
            QDir(package).removeRecursively();
        return ServerFailure::cancelled();
    };

    // A download is finished only when every part arrived whole: one that
    // missed any is not linked, so the next opening downloads it anew
    // rather than opening a broken copy as if it were done.
    bool whole = true;
    const auto incomplete = [&package, newPackage] {
        if (newPackage)
            QDir(package).removeRecursively();
        return ServerFailure::transport(incompleteSentence());
    };

    // Documents: what the state lists, each asked for only once its place
    // in the package is known to be safe.
    QList<DownloadedDocument> documents;
    QStringList notWritten;
    if (auto state = api.state().wait(cancel)) {
        for (const ServerDocState &doc : state->docs) {
            if (cancel && cancel->isCancelled())
                return cancelled();
            // A name this computer cannot hold keeps that one file on the
            // server and the rest of the project here.
            if (isSafeRelativePath(doc.path) && nameTooLong(package, doc.path)) {
                notWritten.append(doc.path);
                continue;
            }
            const auto target = destination(package, doc.path);
            if (!target)
                continue;
            auto document = api.document(doc.path).wait(cancel);
            // One the server no longer holds was renamed or deleted by
            // another writer since the list was read: no part of this
            // download, and the sync brings what the server holds now.
            if (!document && document.failure().isServer(404))
                continue;
            if (!document || !AtomicFile::writeText(*target, document->text, privateFile()))
                whole = false;
            else
                documents.append({doc.path, document->text, document->hash});
        }
    } else if (state.failure().kind == ServerFailure::Kind::cancelled) {
        return cancelled();
    } else {
        whole = false;
    }
    if (!whole)
        return cancel && cancel->isCancelled() ? cancelled() : incomplete();

    for (const QString &path : resourcePaths(decoded->items)) {
        if (cancel && cancel->isCancelled())
            return cancelled();
        if (!fetchResource(api, package, path, cancel, notWritten))
            return cancel && cancel->isCancelled() ? cancelled() : incomplete();
    }

    if (auto board = api.downloadResource(BoardSidecar::serverPath()).wait(cancel)) {
        if (!AtomicFile::write(QDir(package).filePath(BoardSidecar::fileName()), *board, privateFile()))
            return incomplete();
        if (const auto boards = BoardSidecar::decode(*board)) {
            for (const QString &path : boardAssetPaths(*boards)) {
                if (cancel && cancel->isCancelled())
                    return cancelled();
                if (!fetchResource(api, package, path, cancel, notWritten))
                    return cancel && cancel->isCancelled() ? cancelled() : incomplete();
            }
        }
    } else if (!board.failure().isServer(404)) {
        return cancel && cancel->isCancelled() ? cancelled() : incomplete();
    }
    if (cancel && cancel->isCancelled())
        return cancelled();

    writeLinkSidecar(link, *folder);
    storeSecrets(environment, link, password);
    return Imported{package, *folder, link, false, std::move(documents), std::move(notWritten),
                    DownloadedManifest{manifest->bytes, manifest->rev}};
}

} // namespace velto::ServerProjectImporter
