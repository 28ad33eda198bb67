#include "VeltoCore/cloud/ServerProjectImporter.h"

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/model/BoardSidecar.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
    return *prepared;
}

// Asks for one resource and writes it; a failed request or write skips it.
void fetchResource(const ServerAPI &api, const QString &package, const QString &path, CloudCancellation *cancel)
{
    const auto target = destination(package, path);
    if (!target)
        return;
    auto bytes = api.downloadResource(path).wait(cancel);
    if (bytes)
        AtomicFile::write(*target, *bytes);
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
    Imported opened{workingCopy, QFileInfo(workingCopy).absolutePath(), link, true};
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
    if (!QDir().mkpath(*folder))
        return ServerFailure::file(QStringLiteral("The folder for the project could not be made."));

    auto manifest = api.manifest().wait(cancel);
    if (!manifest)
        return manifest.failure();
    const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest->bytes);
    // A binder too large to open is not downloaded at all.
    if (!decoded && decoded.error() == ManifestLimits::tooManyItemsSentence())
        return ServerFailure::malformed(QStringLiteral("The project was not downloaded. ") + decoded.error());
    const std::optional<QString> title = decoded ? std::optional<QString>(decoded->title) : std::nullopt;
    const QString package = QDir(*folder).filePath(packageName(title) + QStringLiteral(".velto"));
    const bool newPackage = !QFileInfo::exists(package);
    if (!QDir().mkpath(package))
        return ServerFailure::file(QStringLiteral("The project's folder could not be made."));
    const Status written = AtomicFile::write(QDir(package).filePath(QStringLiteral("velto.json")), manifest->bytes);
    if (!written)
        return ServerFailure::file(written.error());

    // A cancelled download leaves no half-made working copy behind (it would
    // pass for a downloaded one); what it replaced in an older one stays.
    const auto cancelled = [&package, newPackage] {
        if (newPackage)
            QDir(package).removeRecursively();
        return ServerFailure::cancelled();
    };

    // Documents: what the state lists, each asked for only once its place
    // in the package is known to be safe.
    if (auto state = api.state().wait(cancel)) {
        for (const ServerDocState &doc : state->docs) {
            if (cancel && cancel->isCancelled())
                return cancelled();
            const auto target = destination(package, doc.path);
            if (!target)
                continue;
            if (auto document = api.document(doc.path).wait(cancel))
                AtomicFile::writeText(*target, document->text);
        }
    } else if (state.failure().kind == ServerFailure::Kind::cancelled) {
        return cancelled();
    }

    if (decoded) {
        for (const QString &path : resourcePaths(decoded->items)) {
            if (cancel && cancel->isCancelled())
                return cancelled();
            fetchResource(api, package, path, cancel);
        }
    }

    if (auto board = api.downloadResource(BoardSidecar::serverPath()).wait(cancel)) {
        AtomicFile::write(QDir(package).filePath(BoardSidecar::fileName()), *board);
        if (const auto boards = BoardSidecar::decode(*board)) {
            for (const QString &path : boardAssetPaths(*boards)) {
                if (cancel && cancel->isCancelled())
                    return cancelled();
                fetchResource(api, package, path, cancel);
            }
        }
    }
    if (cancel && cancel->isCancelled())
        return cancelled();

    writeLinkSidecar(link, *folder);
    storeSecrets(environment, link, password);
    return Imported{package, *folder, link, false};
}

} // namespace velto::ServerProjectImporter
