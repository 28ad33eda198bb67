/*
 * Finds, names, links and removes the working copies of cloud projects on this device. A project's
 * container folder lies under one root, is named by its keyring account, and holds the ".velto"
 * package with a link file beside it. The link file tells which project the folder belongs to,
 * while key and passcode come from the keyring; reconnectInfo needs the file and the key, so bind
 * writes both. presence uses the same lookups to tell whether a listed project is already here,
 * can be linked or still needs its key. removeFromDevice deletes the container as a whole, once
 * its checks have passed.
 */
#include "VeltoCore/cloud/ServerProjectImporter.h"

#include "VeltoCore/cloud/CloudBlocking.h"
#include "VeltoCore/cloud/CloudProjectID.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velto::ServerProjectImporter {

namespace {

// The legacy form of a name (without the port) is looked at only where
// the port is the scheme's own, as for the keyring: a link naming another
// port of the same host must never reach that host's working copy.
QStringList containerNames(const ServerProjectLink &link)
{
    // The current name comes first, so existingWorkingCopy prefers it to the legacy folder, and
    // removeFromDevice clears the keyring under both.
    QStringList names{ServerKeychain::account(link)};
    if (ServerKeychain::mayUseLegacyAccount(link))
        names.append(ServerKeychain::legacyAccount(link));
    return names;
}

std::optional<QString> keyringText(const Environment &environment, const ServerProjectLink &link, bool password)
{
    if (!environment.secrets)
        return std::nullopt;
    SecretStore *store = environment.secrets;
    // The keyring answers through a callback; CloudBlocking::call hands that answer back as a
    // return value, so the functions here can stay synchronous.
    auto text = CloudBlocking::call<std::optional<QString>>(
        [store, link, password](QObject *context, std::function<void(std::optional<QString>)> done) {
            if (password)
                ServerKeychain::loadPassword(*store, link, context, std::move(done));
            else
                ServerKeychain::loadKey(*store, link, context, std::move(done));
        });
    // Two optionals are nested here, the call's and the keyring's; flattened, a call without a
    // result and a missing entry both read as none.
    return text.value_or(std::nullopt);
}

// The link of a listed project: the account's server split into origin and
// base path, and a combined key text.
ServerProjectLink listedLink(const CloudProjectSummary &project, const QUrl &accountURL, const QString &keyText)
{
    const ServerProjectLink::SplitBase split = ServerProjectLink::splitBase(accountURL);
    return ServerProjectLink(split.origin, project.id, keyText, split.basePath);
}

} // namespace

QString defaultRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("Velto/ServerProjects"));
}

QString rootOf(const Environment &environment)
{
    return environment.root.isEmpty() ? defaultRoot() : environment.root;
}

Result<QString> container(const ServerProjectLink &link, const Environment &environment)
{
    const QString root = rootOf(environment);
    if (root.isEmpty() || !makePrivateFolder(root))
        return Failure{QCoreApplication::translate("WorkingCopies", "The folder for cloud projects could not be made.")};
    // The identifier goes into a folder name, so an unfit one has to be stopped before the path is
    // built. The root exists by now, but the container itself is only named here, not created.
    if (!CloudProjectID::isSafe(link.projectID))
        return Failure{QCoreApplication::translate("WorkingCopies", "The project's identifier can't name a folder.")};
    return QDir(root).filePath(ServerKeychain::account(link));
}

// Gives a base name without an extension. The title "Act 1/2: Fog" becomes "Act 1-2- Fog"; one
// that is missing, or has nothing left after the filter, becomes "Shared Project".
QString packageName(const std::optional<QString> &title)
{
    QString name = title.value_or(QString());
    name.replace(u'/', u'-');
    name.replace(u':', u'-');
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Characters beyond U+FFFF take two UTF-16 units, so the pair is joined before its
        // category is asked; the halves alone would hide format characters up there, such as the
        // tag characters from U+E0020.
        const char32_t c = name.at(i).isHighSurrogate() && i + 1 < name.size()
                               ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1))
                               : name.at(i).unicode();
        const int width = c > 0xffff ? 2 : 1;
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            kept += name.mid(i, width);
        i += width - 1;
    }
    kept = kept.trimmed();
    if (kept.isEmpty())
        return QStringLiteral("Shared Project");
    // Cutting at a grapheme boundary keeps a letter and its combining accent together;
    // clusters[119] is the 120th, so its end is where 120 characters stop.
    const QList<TextRange> clusters = Unicode::graphemeClusters(kept);
    if (clusters.size() > 120)
        kept = kept.left(qsizetype(clusters[119].end()));
    return kept;
}

std::optional<QString> existingWorkingCopy(const ServerProjectLink &link, const Environment &environment)
{
    const QString root = rootOf(environment);
    if (root.isEmpty() || !CloudProjectID::isSafe(link.projectID))
        return std::nullopt;
    for (const QString &name : containerNames(link)) {
        const QDir folder(QDir(root).filePath(name));
        const QStringList entries =
            folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            // Case matters and only the last extension counts: "Novel.v2.velto" is looked at,
            // "Novel.VELTO" is not. A package folder without velto.json is passed over and the
            // search goes on.
            if (QFileInfo(entry).suffix() != u"velto")
                continue;
            const QString package = folder.filePath(entry);
            if (QFileInfo::exists(QDir(package).filePath(QStringLiteral("velto.json"))))
                return package;
        }
    }
    return std::nullopt;
}

// Parts are compared whole, so "a/../b" is refused while "a..b/c" passes; "~" is refused only at
// the very start of the path.
bool isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'~') || path.contains(QChar(0)))
        return false;
    for (const QStringView part : QStringView(path).split(u'/')) {
        if (part == u"..")
            return false;
    }
    // A name such as "..\x" means a parent folder on systems that read "\".
    for (const QStringView part : QStringView(path).split(u'\\')) {
        if (part == u"..")
            return false;
    }
    return true;
}

// Empty and "." parts drop out, so "a//./b/" becomes "a/b" and "./" becomes an empty string. A
// ".." stays as it is; isSafeRelativePath is the one that looks for it.
QString diskRelativePath(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split(u'/')) {
        if (!part.isEmpty() && part != u".")
            parts.append(part);
    }
    return parts.join(u'/');
}

// The binder's preorder is kept, and a path used by two items appears twice. Resources without a
// file name are left out.
QStringList resourcePaths(const QList<BinderItem> &items)
{
    QStringList paths;
    BinderItem::forEachInPreorder(items, [&paths](const BinderItem &item) {
        if (item.isResource && item.fileName && !item.fileName->isEmpty())
            paths.append(*item.fileName);
    });
    return paths;
}

CloudProjectPresence presence(const CloudProjectSummary &project, const QUrl &accountURL,
                              const Environment &environment)
{
    // The owner token alone is the whole key text of an unencrypted project, and for an encrypted
    // one this link is enough to look up the folder and the keyring entry.
    const ServerProjectLink link = listedLink(project, accountURL, project.ownerToken);
    CloudProjectPresence result;
    if (const auto workingCopy = existingWorkingCopy(link, environment)) {
        result.kind = CloudProjectPresence::Kind::onThisDevice;
        result.workingCopy = *workingCopy;
        return result;
    }
    if (!project.encrypted) {
        result.link = link;
        return result;
    }
    const std::optional<QString> stored = keyringText(environment, link, false);
    // A stored key text with an encryption key reads "<token>.<key>". Without a dot there is no
    // such key, which counts the same as having no entry at all.
    const qsizetype dot = stored ? stored->indexOf(u'.') : -1;
    if (dot < 0) {
        result.kind = CloudProjectPresence::Kind::needsKey;
        return result;
    }
    // The token comes from the listing and only the encryption key from the keyring: a stored
    // "old.k1" and a listed token "new" give "new.k1".
    result.link = listedLink(project, accountURL, project.ownerToken + u'.' + stored->mid(dot + 1));
    return result;
}

ServerProjectLink adoptKey(const QString &encKey, const CloudProjectSummary &project, const QUrl &accountURL,
                           const Environment &environment)
{
    // Joined with the dot at which presence later takes the text apart, so a key stored here can
    // be found there the next time.
    const ServerProjectLink link = listedLink(project, accountURL, project.ownerToken + u'.' + encKey);
    if (environment.secrets)
        ServerKeychain::storeKey(*environment.secrets, link.keyText(), link);
    return link;
}

// Missing parents are made first, each with the owner-only mode, by a recursion that ends at an
// existing folder or at the top of the path. A folder that already exists keeps its permissions.
bool makePrivateFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makePrivateFolder(parent))
        return false;
    // mkdir also fails when the folder has appeared since the test above, for instance through
    // another process; the second isDir takes that as success.
    return QDir().mkdir(clean, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || QFileInfo(clean).isDir();
}

void writeLinkSidecar(const ServerProjectLink &link, const QString &folder)
{
    AtomicFile::Options options;
    options.newFileMode = privateFileMode;
    AtomicFile::write(QDir(folder).filePath(QLatin1StringView(ServerLinkSidecar::fileName)),
                      ServerLinkSidecar::encode(link), options);
}

// The link file goes beside the package, not inside it, because reconnectInfo looks for it there.
// Without a secret store no key is kept.
void bind(const QString &workingCopy, const ServerProjectLink &link, const Environment &environment)
{
    writeLinkSidecar(link, QFileInfo(workingCopy).absolutePath());
    if (environment.secrets)
        ServerKeychain::storeKey(*environment.secrets, link.keyText(), link);
}

std::optional<Reconnect> reconnectInfo(const QString &workingCopy, const Environment &environment)
{
    // Cleaning drops a trailing slash first; with it, the parent of "/p/acc/Novel.velto/" would
    // come out as the package itself.
    const QString folder = QFileInfo(QDir::cleanPath(QFileInfo(workingCopy).absoluteFilePath())).absolutePath();
    QFile file(QDir(folder).filePath(QLatin1StringView(ServerLinkSidecar::fileName)));
    // A link file is a few hundred bytes; anything much larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return std::nullopt;
    const auto provisional = ServerLinkSidecar::decode(file.readAll());
    if (!provisional)
        return std::nullopt;
    // The decoded link serves to find the keyring entries; the link returned is built anew with
    // the stored key text. A missing key ends the attempt, whereas a missing passcode just leaves
    // info.password empty.
    const std::optional<QString> keyText = keyringText(environment, *provisional, false);
    if (!keyText)
        return std::nullopt;
    Reconnect info;
    info.link = ServerProjectLink(provisional->baseURL, provisional->projectID, *keyText, provisional->basePath);
    info.folder = folder;
    info.password = keyringText(environment, *provisional, true);
    return info;
}

ServerOutcome<ServerNothing> removeFromDevice(const QString &workingCopy, const Environment &environment,
                                              Removal removal)
{
    const QString root = rootOf(environment);
    if (root.isEmpty())
        return ServerFailure::file(QCoreApplication::translate("WorkingCopies", "The folder for cloud projects could not be found."));
    const QString container = QFileInfo(QDir::cleanPath(QFileInfo(workingCopy).absoluteFilePath())).absolutePath();
    // Canonical paths resolve symbolic links, so a link inside the root that points elsewhere is
    // judged by its target. A path that doesn't exist gives an empty string and is refused below.
    const QString resolvedRoot = QFileInfo(root).canonicalFilePath();
    const QString resolvedContainer = QFileInfo(container).canonicalFilePath();
    const auto refuse = [] {
        return ServerFailure::refused(
            QCoreApplication::translate("WorkingCopies", "Only a working copy of a cloud project in Velto's own folder can be removed."));
    };
    // The container must be a direct child of the root: with the root "/r", "/r/acc/Novel.velto"
    // passes, while "/r/acc/sub/Novel.velto" and "/r/Novel.velto" don't. For the last one the
    // container is the root itself, and deleting it would take every project along.
    if (resolvedRoot.isEmpty() || resolvedContainer.isEmpty()
        || !resolvedContainer.startsWith(resolvedRoot + u'/')
        || QFileInfo(resolvedContainer).absolutePath() != resolvedRoot
        || QFileInfo(workingCopy).suffix() != u"velto")
        return refuse();
    const WorkingCopyOutbox::Probe probe =
        environment.unsentEdits ? environment.unsentEdits : WorkingCopyOutbox::Probe(&WorkingCopyOutbox::holdsUnsentEdits);
    // Asked before anything is deleted, so this refusal leaves both the folder and the keyring as
    // they were.
    if (!removal.discardUnsentEdits && probe(resolvedContainer))
        return ServerFailure::unsentEdits(
            QCoreApplication::translate("WorkingCopies", "This working copy holds edits that haven't reached Velto Cloud yet. Removing it now "
                           "loses them."));
    // This has to come before the folder goes, since the link file that leads to the keyring
    // accounts lies in it.
    if (const auto info = reconnectInfo(workingCopy, environment); info && environment.secrets) {
        for (const QString &account : containerNames(info->link)) {
            ServerKeychain::deleteKey(*environment.secrets, account);
            ServerKeychain::deletePassword(*environment.secrets, account);
        }
    }
    if (!QDir(resolvedContainer).removeRecursively())
        return ServerFailure::file(QCoreApplication::translate("WorkingCopies", "The working copy could not be removed completely."));
    return ServerNothing{};
}

} // namespace velto::ServerProjectImporter
