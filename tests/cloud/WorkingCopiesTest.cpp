/*
 * Checks how a shared cloud project maps to folders and secrets on this device: safe names and
 * paths, the container a link leads to, which key a project still needs, the link file used to
 * reconnect, and removal. The fixture gives each of its tests a temporary root and an in-memory
 * secret store, joined in one environment that is handed to the importer functions. A test first
 * lays out packages or stores secrets, then compares the importer's answer with the disk and the
 * store. Links and summaries are built by hand, so no server has to run.
 */
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velto;
namespace Importer = velto::ServerProjectImporter;

namespace {

// A new fixture object is made for each test, so packages and secrets left by one test are not
// seen by the next.
class WorkingCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment holds a pointer to the member store, which is declared before it and so
        // outlives it.
        environment.secrets = &secrets;
        // Only the path is set here; the root comes into being when makePackage() first creates a
        // folder below it.
        environment.root = QDir(folder.path()).filePath("Velto/ServerProjects");
    }

    // A package with "velto.json" at root/<container>/<name>.
    QString makePackage(const QString &container, const QString &name)
    {
        // The container may have several levels, such as "h-P1/deeper", because mkpath() creates
        // every missing folder on the way.
        const QString package = QDir(environment.root).filePath(container + u'/' + name);
        QDir().mkpath(package);
        QFile manifest(QDir(package).filePath("velto.json"));
        EXPECT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write("{}");
        return package;
    }

    // Reads the store directly instead of through ServerKeychain, so a test sees the exact
    // service, account and bytes. The result is empty when nothing is held.
    static std::optional<QByteArray> peek(MemorySecretStore &store, const QString &service, const QString &account)
    {
        return store.peek(service, account);
    }

    QTemporaryDir folder;
    MemorySecretStore secrets;
    Importer::Environment environment;
};

CloudProjectSummary summary(const QString &id, bool encrypted, const QString &ownerToken = "tok")
{
    CloudProjectSummary project;
    project.id = id;
    project.ownerToken = ownerToken;
    project.encrypted = encrypted;
    return project;
}

} // namespace

TEST(WorkingCopyNamesTest, PackageNamesAndSafePaths)
{
    // Missing, empty, blank and control-only titles share one fallback name. A colon or slash
    // becomes "-", while tabs, line breaks and the zero-width space vanish without leaving a gap.
    // A title of 130 characters is cut to 120.
    const struct {
        std::optional<QString> title;
        QString name;
    } names[] = {{std::nullopt, "Shared Project"},
                 {QString(""), "Shared Project"},
                 {QString("  \t "), "Shared Project"},
                 {QString("\x01\x02"), "Shared Project"},
                 {QString("Act 1: The/End"), "Act 1- The-End"},
                 {QString("Tab\there\nand\u200Bthere"), "Tabhereandthere"},
                 {QString(130, u'a'), QString(120, u'a')}};
    for (const auto &n : names)
        EXPECT_EQ(Importer::packageName(n.title), n.name);

    // Two dots count only as a whole segment, so "x..y/z" passes and "a/.." does not.
    for (const char *safe : {"a.md", "Draft/ch 1.md", "a/./b.md", "x..y/z"})
        EXPECT_TRUE(Importer::isSafeRelativePath(safe)) << safe;
    // The backslash is treated as a separator too, so "..\x" is refused just like "../a".
    for (const char *unsafe : {"", "/abs.md", "~x", "../a", "a/../b", "a/..", "..\\x", "a\\..\\b"})
        EXPECT_FALSE(Importer::isSafeRelativePath(unsafe)) << unsafe;
    // The "." segment and the empty one between two slashes are both dropped.
    EXPECT_EQ(Importer::diskRelativePath("a/./b//c.md"), "a/b/c.md");
}

TEST(WorkingCopyNamesTest, ResourcePathsInBinderOrder)
{
    BinderItem folder;
    folder.isFolder = true;
    folder.isResource = true;
    folder.fileName = QString("Research");
    BinderItem picture;
    picture.isResource = true;
    picture.fileName = QString("Research/a.png");
    BinderItem document;
    document.fileName = QString("Draft/ch1.md");
    BinderItem nameless;
    nameless.isResource = true;
    nameless.fileName = QString("");
    folder.children = {picture, document, nameless};
    // A folder comes before its children, and the order of the list is kept. The document and the
    // nameless resource are left out. The picture shows up twice because it is given twice:
    // nothing is merged.
    EXPECT_EQ(Importer::resourcePaths({folder, picture}), (QStringList{"Research", "Research/a.png", "Research/a.png"}));
}

TEST_F(WorkingCopiesTest, ContainersAreNamedByServerPortAndProject)
{
    // The port is part of the container's name, the base path "/team" is not.
    const ServerProjectLink withPort(QUrl("https://h:8443"), "P1", "key", "/team");
    EXPECT_EQ(*Importer::container(withPort, environment), QDir(environment.root).filePath("h-p8443-P1"));
    EXPECT_FALSE(Importer::existingWorkingCopy(withPort, environment));
    makePackage("h-p8443-P1", "Empty.velto");
    QFile::remove(QDir(environment.root).filePath("h-p8443-P1/Empty.velto/velto.json"));
    EXPECT_FALSE(Importer::existingWorkingCopy(withPort, environment)) << "a package without velto.json is none";
    const QString package = makePackage("h-p8443-P1", "Novel.velto");
    EXPECT_EQ(Importer::existingWorkingCopy(withPort, environment), package);

    // The legacy name (no port) is found only where the port is the scheme's own.
    const QString legacy = makePackage("h-P2", "Old.velto");
    // 443 is the default port of https, so this link also finds "h-P2"; the same link on 8443 must
    // not.
    EXPECT_EQ(Importer::existingWorkingCopy(ServerProjectLink(QUrl("https://h:443"), "P2", "k", ""), environment), legacy);
    EXPECT_FALSE(Importer::existingWorkingCopy(ServerProjectLink(QUrl("https://h:8443"), "P2", "k", ""), environment));
    // An id that would climb out of the root gets no container at all.
    EXPECT_FALSE(Importer::container(ServerProjectLink(QUrl("https://h"), "../x", "k", ""), environment));
}

TEST_F(WorkingCopiesTest, PresenceAndAdoptedKeys)
{
    const QUrl account("https://h/team");
    using Kind = Importer::CloudProjectPresence::Kind;
    const auto plain = Importer::presence(summary("P1", false), account, environment);
    EXPECT_EQ(plain.kind, Kind::notDownloaded);
    EXPECT_EQ(plain.link, ServerProjectLink(QUrl("https://h"), "P1", "tok", "/team"));
    EXPECT_EQ(Importer::presence(summary("P2", true), account, environment).kind, Kind::needsKey);
    // A full key text is "token.encryption key". This one has only the first half, which is not
    // enough for an encrypted project.
    ServerKeychain::storeKey(secrets, "tok", plain.link.withKey("tok"));
    EXPECT_EQ(Importer::presence(summary("P1", true), account, environment).kind, Kind::needsKey)
        << "a stored key text without an encryption key";

    // Adopting joins the owner token "tok" and "ENC" into "tok.ENC" and stores it under the
    // container's name "h-P2", so the next presence() call finds it.
    const ServerProjectLink adopted = Importer::adoptKey("ENC", summary("P2", true), account, environment);
    EXPECT_EQ(adopted.encKey, QString("ENC"));
    EXPECT_EQ(peek(secrets, "velto-server", "h-P2"), QByteArray("tok.ENC"));
    const auto now = Importer::presence(summary("P2", true), account, environment);
    EXPECT_EQ(now.kind, Kind::notDownloaded);
    EXPECT_EQ(now.link, adopted);

    // A package on disk takes the same project from notDownloaded to onThisDevice.
    makePackage("h-P2", "Secret.velto");
    const auto here = Importer::presence(summary("P2", true), account, environment);
    EXPECT_EQ(here.kind, Kind::onThisDevice);
    EXPECT_EQ(here.workingCopy, QDir(environment.root).filePath("h-P2/Secret.velto"));
}

TEST_F(WorkingCopiesTest, LinkFilesAndReconnecting)
{
    const QString package = makePackage("h-p8443-P1", "Novel.velto");
    EXPECT_FALSE(Importer::reconnectInfo(package, environment));
    const ServerProjectLink link(QUrl("https://h:8443"), "P1", "key.ENC", "/team");
    // The link file belongs in the container, beside the package and not inside it.
    Importer::writeLinkSidecar(link, QFileInfo(package).path());
    EXPECT_FALSE(Importer::reconnectInfo(package, environment)) << "no key in the keyring, no link";
    Importer::bind(package, link, environment);
    ServerKeychain::storePassword(secrets, "pw", link);
    const auto info = Importer::reconnectInfo(package, environment);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->link, link);
    EXPECT_EQ(info->password, QString("pw"));
    EXPECT_EQ(info->folder, QFileInfo(package).path());
    QFile sidecar(QDir(info->folder).filePath(".velto-server-link.json"));
    ASSERT_TRUE(sidecar.open(QIODevice::ReadOnly));
    const QByteArray text = sidecar.readAll();
    // The search covers the whole text, so even a field name containing "key" would fail here.
    EXPECT_FALSE(text.contains("key")) << "the link file holds no key";
    EXPECT_FALSE(text.contains("ENC"));
}

TEST_F(WorkingCopiesTest, RemovalStaysInsideTheRootAndSaysWhenEditsAreUnsent)
{
    const QString package = makePackage("h-P1", "Novel.velto");
    const ServerProjectLink link(QUrl("https://h"), "P1", "key", "");
    // Two secrets are stored, key and password, so the end of the test can show that both are
    // gone.
    Importer::bind(package, link, environment);
    ServerKeychain::storePassword(secrets, "pw", link);

    QTemporaryDir outside;
    QDir(outside.path()).mkpath("c/Out.velto");
    const QString nested = makePackage("h-P1/deeper", "Nested.velto");
    QDir(environment.root).mkpath("h-P1/NotAPackage");
    // Each path breaks one part of the root/container/package shape: outside the root, directly in
    // the root, one level too deep, or without the ".velto" ending and manifest.
    const QString refusals[] = {QDir(outside.path()).filePath("c/Out.velto"), QDir(environment.root).filePath("Top.velto"),
                                nested, QDir(environment.root).filePath("h-P1/NotAPackage")};
    for (const QString &path : refusals) {
        const auto refused = Importer::removeFromDevice(path, environment);
        ASSERT_FALSE(refused) << qPrintable(path);
        EXPECT_EQ(refused.failure().kind, ServerFailure::Kind::refused);
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(outside.path()).filePath("c/Out.velto")));
    EXPECT_TRUE(QFileInfo::exists(nested));

    // The sync engine's outbox still holds edits: removal says so first.
    QFile outbox(QDir(environment.root).filePath("h-P1/manifest-outbox.json"));
    // Opening for writing creates an empty file; its presence alone counts as unsent edits.
    ASSERT_TRUE(outbox.open(QIODevice::WriteOnly));
    outbox.close();
    const auto unsent = Importer::removeFromDevice(package, environment);
    ASSERT_FALSE(unsent);
    EXPECT_EQ(unsent.failure().kind, ServerFailure::Kind::unsentEdits);
    EXPECT_TRUE(QFileInfo::exists(package));

    // With the option set, removal goes ahead despite the outbox and takes the whole container,
    // including "deeper" and "NotAPackage".
    ASSERT_TRUE(Importer::removeFromDevice(package, environment, {true}));
    EXPECT_FALSE(QFileInfo::exists(QDir(environment.root).filePath("h-P1")));
    EXPECT_FALSE(peek(secrets, "velto-server", "h-P1"));
    EXPECT_FALSE(peek(secrets, "velto-server-pass", "h-P1"));
}

TEST_F(WorkingCopiesTest, RemovalComparesResolvedPaths)
{
    // The root reached through a symbolic link is the same root.
    const QString real = environment.root;
    // Made before the link, since this call also creates the root that the link points to.
    const QString package = makePackage("h-P1", "Novel.velto");
    const QString alias = QDir(folder.path()).filePath("alias");
    ASSERT_TRUE(QFile::link(real, alias));
    Importer::Environment throughLink = environment;
    throughLink.root = alias;
    ASSERT_TRUE(Importer::removeFromDevice(QDir(alias).filePath("h-P1/Novel.velto"), throughLink));
    EXPECT_FALSE(QFileInfo::exists(package));

    // A container that is a link to a folder elsewhere is not inside.
    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath("Victim.velto");
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(real).filePath("h-P9")));
    // The path as written lies below the root, but it resolves to the other folder, so comparing
    // text alone would delete "Victim.velto".
    EXPECT_FALSE(Importer::removeFromDevice(QDir(real).filePath("h-P9/Victim.velto"), environment));
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere.path()).filePath("Victim.velto")));
}
