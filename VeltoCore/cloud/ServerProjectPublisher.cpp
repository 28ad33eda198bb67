/*
 * Blocking steps, run in order by publish, turn a local package into a server project plus a
 * linked copy on disk. publish reads and checks the manifest, has createProject make an empty
 * project, and builds from its answer the link that the ServerAPI requests use. upload then sends
 * the manifest, the documents and the resources, and a failure there makes publish delete the
 * project again. Only after that does installWorkingCopy touch the target folder, followed by the
 * link side file and the stored key. Errors travel back as ServerOutcome values, and the first
 * failed step ends the run.
 */
#include "VeltoCore/cloud/ServerProjectPublisher.h"

#include "VeltoCore/cloud/CloudAccountAPI.h"
#include "VeltoCore/cloud/CloudBlocking.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ProjectTemplate.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace velto::ServerProjectPublisher {

namespace {

using ServerProjectImporter::Environment;

// QFileInfo::exists follows links, so a link whose target is gone reports false. The extra test
// counts it as present, which sends it on to the PathGuard checks instead of treating it as a
// missing file.
bool existsOnDisk(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Translates the account service's errors into the kind the project requests use, so publish
// returns one error type. Both malformed kinds leave the switch and share the last return.
ServerFailure accountFailure(const CloudAccountError &error)
{
    switch (error.kind) {
    case CloudAccountError::Kind::http: return ServerFailure::ofServer({int(error.status), error.message, false});
    case CloudAccountError::Kind::network: return ServerFailure::transport(error.message);
    case CloudAccountError::Kind::signedOut: return ServerFailure::refused(error.description());
    case CloudAccountError::Kind::malformed:
    case CloudAccountError::Kind::malformedKeyBox: break;
    }
    return ServerFailure::malformed();
}

ServerOutcome<CloudAccountAPI::CreatedProject> createProject(const std::optional<CloudSession> &session,
                                                             const QUrl &accountURL, const QString &name,
                                                             bool encrypted)
{
    using Created = CloudOutcome<CloudAccountAPI::CreatedProject>;
    // The lambda below copies this shared pointer, so the API object lives at least as long as the
    // callable that uses it.
    auto api = std::make_shared<CloudAccountAPI>(accountURL);
    auto created = CloudBlocking::call<Created>([api, session, name, encrypted](QObject *context,
                                                                              std::function<void(Created)> done) {
        api->createProject(session, name, QStringLiteral("blank"), encrypted, context, std::move(done));
    });
    if (!created)
        return ServerFailure::refused(QCoreApplication::translate("ServerProjectPublisher", "The project could not be made on the server."));
    // Two layers are unwrapped: the outer one is empty when the blocking call brought back no
    // outcome, the inner one holds the account service's own error.
    if (!*created)
        return accountFailure(created->error());
    return created->value();
}

// The text of a local document: the file at the path, or for a "Draft/"
// path that has none the same name under "Content/"; empty when missing or
// unreadable. None when the file leads out of the package through a link:
// that path is not sent at all.
std::optional<QString> documentText(const QString &package, const QString &path)
{
    QString relative = ServerProjectImporter::diskRelativePath(path);
    // The fallback is taken only when the first file is absent and the other exists:
    // "Draft/ch1.md" becomes "Content/ch1.md", as mid(6) cuts off the six characters of "Draft/".
    // The server path stays "Draft/ch1.md" either way.
    if (!existsOnDisk(QDir(package).filePath(relative)) && path.startsWith(QStringLiteral("Draft/"))) {
        const QString alternative = ServerProjectImporter::diskRelativePath(QStringLiteral("Content/") + path.mid(6));
        if (existsOnDisk(QDir(package).filePath(alternative)))
            relative = alternative;
    }
    const QString local = QDir(package).filePath(relative);
    if (!existsOnDisk(local))
        return QString();
    // This has to come before confine, whose failure is answered with empty text. The caller skips
    // the document on none but saves an empty one on an empty string, so the two results must stay
    // apart.
    if (!PathGuard::isInside(package, local))
        return std::nullopt;
    // Inside, but no regular file (a folder, a pipe that would block): sent
    // empty, like a file that cannot be read.
    const Result<QString> confined = PathGuard::confine(package, relative, PathGuard::Access::ReadFile);
    if (!confined)
        return QString();
    QFile file(*confined);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Bytes that cannot be decoded as text also give an empty document, and the publishing goes
    // on.
    return TextDecoding::decode(file.readAll()).value_or(QString());
}

// One document save; a conflict (the template holds a document at the
// same path) is saved again on the conflict's hash, so the writer's text is
// what the project holds.
ServerOutcome<ServerNothing> saveDocument(const ServerAPI &api, const QString &text, const QString &path,
                                          CloudCancellation *cancel)
{
    // The first save names no base version. A clean and a merged result both count as done; only a
    // conflict leads to the second save, which names the server's text and hash as its base.
    auto saved = api.save(text, path, std::nullopt).wait(cancel);
    if (!saved)
        return saved.failure();
    if (saved->kind != ServerSaveOutcome::Kind::conflict)
        return ServerNothing{};
    auto again = api.save(text, path, ServerAPI::Base{saved->text, saved->hash}).wait(cancel);
    if (!again)
        return again.failure();
    // There is no third try: a second conflict means the document changed between the two saves,
    // and it is reported as a 409 built here.
    if (again->kind == ServerSaveOutcome::Kind::conflict)
        return ServerFailure::ofServer(
            {409, QCoreApplication::translate("ServerProjectPublisher", "“%1” changed on the server while the project was being published.").arg(path),
             false});
    return ServerNothing{};
}

// Steps 8 to 12: everything that is undone when it fails.
ServerOutcome<QList<ServerResourceTooLarge>> upload(const ServerAPI &api, const QString &package,
                                                    const QByteArray &manifestBytes, const ProjectManifest &manifest,
                                                    const std::function<void(const Stage &)> &report,
                                                    CloudCancellation *cancel)
{
    // The state is read before anything is sent: its revision is the base for the manifest save,
    // and its document list shows what the new project held at the start.
    auto state = api.state().wait(cancel);
    if (!state)
        return state.failure();
    const QStringList documents = documentPaths(manifest.items);
    const QSet<QString> local(documents.cbegin(), documents.cend());
    QStringList leftovers;
    for (const ServerDocState &doc : state->docs) {
        // With "Draft/A.md" and "Draft/B.md" on the server and only "Draft/B.md" in the binder,
        // "Draft/A.md" is noted for removal. "Draft/B.md" is overwritten by the upload instead.
        if (!local.contains(doc.path))
            leftovers.append(doc.path);
    }

    auto saved = api.saveManifest(manifestBytes, state->rev).wait(cancel);
    if (!saved)
        return saved.failure();
    // A conflict carries the server's current revision, so the same bytes are sent once more on
    // that base. A second conflict ends the upload.
    if (saved->kind == ServerManifestSaveOutcome::Kind::conflict) {
        saved = api.saveManifest(manifestBytes, saved->rev).wait(cancel);
        if (!saved)
            return saved.failure();
        if (saved->kind == ServerManifestSaveOutcome::Kind::conflict)
            return ServerFailure::ofServer({409, QCoreApplication::translate("ServerProjectPublisher", "Manifest changed"), false});
    }

    const int documentTotal = int(documents.size());
    report({Stage::Kind::uploadingDocuments, 0, documentTotal});
    for (int i = 0; i < documentTotal; ++i) {
        const QString &path = documents[i];
        // A skipped document sends no progress report, but it keeps its place in the count: of
        // three documents with the second skipped, the reported numbers are 0, 1 and 3.
        if (!ServerProjectImporter::isSafeRelativePath(path))
            continue;
        const std::optional<QString> text = documentText(package, path);
        if (!text)
            continue;
        auto sent = saveDocument(api, *text, path, cancel);
        if (!sent)
            return sent.failure();
        report({Stage::Kind::uploadingDocuments, i + 1, documentTotal});
    }

    const QStringList resources = ServerProjectImporter::resourcePaths(manifest.items);
    const int resourceTotal = int(resources.size());
    QList<ServerResourceTooLarge> skipped;
    report({Stage::Kind::uploadingResources, 0, resourceTotal});
    for (int j = 0; j < resourceTotal; ++j) {
        const QString &path = resources[j];
        if (!ServerProjectImporter::isSafeRelativePath(path))
            continue;
        const QString relative = ServerProjectImporter::diskRelativePath(path);
        // A resource missing on disk is passed over, unlike a missing document, which is sent as
        // empty text.
        if (!existsOnDisk(QDir(package).filePath(relative)))
            continue;
        const Result<QString> file = PathGuard::confine(package, relative, PathGuard::Access::ReadFile);
        if (!file)
            continue;
        auto sent = api.uploadResourceFile(*file, path).wait(cancel);
        if (!sent) {
            // Too large is the one failure that does not stop the upload. The resource is added to
            // the list handed back to the caller and still counts as done in the progress.
            if (sent.failure().kind != ServerFailure::Kind::tooLarge)
                return sent.failure();
            skipped.append(*sent.failure().tooLarge);
        }
        report({Stage::Kind::uploadingResources, j + 1, resourceTotal});
    }

    // Runs last, when the manifest and the writer's documents are already in place. The result is
    // dropped on purpose: a leftover that could not be deleted does not make the finished upload
    // fail.
    if (!leftovers.isEmpty())
        (void)api.deleteFiles(leftovers).wait(cancel);
    return skipped;
}

// Puts the package at workingCopy, replacing whatever stands there. The two paths must differ,
// because the old entry is removed before the package is read.
Status installWorkingCopy(const QString &package, const QString &workingCopy, bool move)
{
    const QFileInfo existing(workingCopy);
    if (existing.exists() || existing.isSymLink()) {
        // A link to a folder is removed as a link. removeRecursively is kept for real folders, so
        // the files a link points to stay untouched.
        const bool removed = existing.isDir() && !existing.isSymLink() ? QDir(workingCopy).removeRecursively()
                                                                       : QFile::remove(workingCopy);
        if (!removed)
            return Failure{QCoreApplication::translate("ServerProjectPublisher", "The old working copy could not be removed.")};
    }
    if (move) {
        // The rename needs the target path to be free, which the removal above has ensured.
        if (QDir().rename(package, workingCopy))
            return {};
        // Another file system: copy, then remove the original.
        if (!TemplatePackage::copyTree(package, workingCopy))
            return Failure{QCoreApplication::translate("ServerProjectPublisher", "The project could not be moved into its cloud folder.")};
        // Reached only after a complete copy. Its result is not checked, so an original that
        // cannot be removed stays behind and the publishing still succeeds.
        QDir(package).removeRecursively();
        return {};
    }
    if (!TemplatePackage::copyTree(package, workingCopy))
        return Failure{QCoreApplication::translate("ServerProjectPublisher", "The project could not be copied into its cloud folder.")};
    return {};
}

} // namespace

QStringList documentPaths(const QList<BinderItem> &items)
{
    QStringList paths;
    BinderItem::forEachInPreorder(items, [&paths](const BinderItem &item) {
        // The return ends the visit of this one item only. Folders, resources and items without a
        // file name give no path; two items with the same file name give the same path twice.
        if (item.isFolder || item.isResource || !item.fileName || item.fileName->isEmpty())
            return;
        paths.append(item.fileName->contains(u'/') ? *item.fileName : QStringLiteral("Draft/") + *item.fileName);
    });
    return paths;
}

// Each call makes a different key, so the result has to be kept: publish calls it once and carries
// the fragment on inside the link.
QString freshKeyFragment()
{
    return E2EE::Key::generate().fragment;
}

// The checks up to the creating stage are local, so a failure there leaves nothing on the server.
// From then on the order matters: the link needs the created project's identifier and token, and
// the uploads need the link.
ServerOutcome<Published> publish(const QString &package, const std::optional<CloudSession> &session,
                                 const QUrl &accountURL, bool encrypted, bool move,
                                 const std::function<void(const Stage &)> &progress, const Environment &environment)
{
    // An empty std::function throws when called, so callers may pass no progress function only
    // because of this test.
    const auto report = [&progress](const Stage &stage) {
        if (progress)
            progress(stage);
    };
    // Cancelling acts on the waits inside upload. createProject and the deletion after a failed
    // upload do not take it.
    CloudCancellation *cancel = environment.cancel;

    QFile manifestFile(QDir(package).filePath(QStringLiteral("velto.json")));
    if (!manifestFile.open(QIODevice::ReadOnly))
        return ServerFailure::notAPackage();
    // The bytes are uploaded as read from disk, not encoded again from the decoded manifest, so
    // members the decoder does not know reach the server too. The decoded form serves for the
    // title and the item list.
    const QByteArray manifestBytes = manifestFile.readAll();
    const Result<ProjectManifest> manifest = ProjectManifest::decode(manifestBytes);
    if (!manifest)
        return ServerFailure::notAPackage();
    if (ServerProjectImporter::reconnectInfo(package, environment))
        return ServerFailure::alreadyOnCloud();
    // A title of blanks falls back to the folder name: "/x/My Book.v2.velto/" gives "My Book.v2",
    // since cleanPath drops the final slash and completeBaseName cuts at the last dot. Trimming is
    // for the test only; a real title is used as written.
    const QString name =
        manifest->title.trimmed().isEmpty() ? QFileInfo(QDir::cleanPath(package)).completeBaseName() : manifest->title;

    report({Stage::Kind::creating, 0, 0});
    auto created = createProject(session, accountURL, name, encrypted);
    if (!created)
        return created.failure();

    const ServerProjectLink::SplitBase split = ServerProjectLink::splitBase(accountURL);
    // The link splits this text at its first ".", so the token itself must hold none: token "abc"
    // and fragment "xyz" give key "abc" and encKey "xyz". Without encryption there is no fragment
    // and the link has no encKey.
    const QString keyText = encrypted ? created->ownerToken + u'.' + freshKeyFragment() : created->ownerToken;
    const ServerProjectLink link(split.origin, created->id, keyText, split.basePath);
    const ServerAPI api(link, std::nullopt, ServerAPI::newClientID(),
                        environment.session ? environment.session : ServerAPI::defaultSession());

    auto uploaded = upload(api, package, manifestBytes, *manifest, report, cancel);
    // The deletion waits without the cancellation object, so a publish that the user cancelled
    // still gets to remove its project.
    if (!uploaded) {
        // One attempt, whatever the reason; the error of the failed step is
        // the one the writer reads.
        (void)api.deleteProject().wait();
        return uploaded.failure();
    }

    report({Stage::Kind::finishing, 0, 0});
    const Result<QString> folder = ServerProjectImporter::container(link, environment);
    if (!folder)
        return ServerFailure::file(folder.error());
    if (!QDir().mkpath(*folder))
        return ServerFailure::file(QCoreApplication::translate("ServerProjectPublisher", "The folder for the project could not be made."));
    const QString workingCopy =
        QDir(*folder).filePath(ServerProjectImporter::packageName(name) + QStringLiteral(".velto"));
    const Status installed = installWorkingCopy(package, workingCopy, move);
    if (!installed)
        return ServerFailure::file(installed.error());
    // Written once the package is in place, into the folder around it. The side file holds no key,
    // so the key text is stored separately below; without a secret store only the returned link
    // carries it.
    ServerProjectImporter::writeLinkSidecar(link, *folder);
    if (environment.secrets)
        ServerKeychain::storeKey(*environment.secrets, link.keyText(), link);

    Published published;
    published.workingCopy = workingCopy;
    published.container = *folder;
    published.link = link;
    published.summary.id = created->id;
    published.summary.title = created->title;
    published.summary.ownerToken = created->ownerToken;
    published.summary.encrypted = encrypted;
    // The summary is filled in here without asking the server again: the revision is a plain 0,
    // and the creation time comes from this computer's clock.
    published.summary.rev = 0;
    published.summary.created = Dates::formatISO8601(QDateTime::currentDateTimeUtc());
    published.summary.attached = true;
    published.summary.hasKeyBox = false;
    // Moves the list out of the outcome, so uploaded must not be read after this line.
    published.skippedResources = std::move(uploaded).value();
    return published;
}

} // namespace velto::ServerProjectPublisher
