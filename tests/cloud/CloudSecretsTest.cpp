/*
 * Runs publishing, importing and two failing requests with Qt's log output captured, then searches
 * for the keys and passcodes used. The search covers the captured messages, the files under both
 * environment roots and the queries the test server logged. Capturing has to start before the
 * first request and end before the messages are examined.
 */
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/cloud/ServerProjectPublisher.h"

#include "support/CloudTestServer.h"
#include "support/ServerProjectFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::cloudtest;

namespace {

// Qt calls a message handler on the thread that logs, so captured needs a lock while requests run.
QMutex capturedMutex;
QStringList captured;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&capturedMutex);
    captured.append(message);
}

} // namespace

// Keys, encryption keys and passcodes live in the keyring and in request
// headers only: never in a log line, a file of the working copy or a URL.
TEST(CloudSecretsTest, KeysAndPasscodesAreNeverLoggedOrWritten)
{
    CloudTestServer server(CloudTestServer::Options::ofEdition("community"));
    ASSERT_TRUE(server.running()) << qPrintable(server.startError());
    // Turns on debug output for the categories, so messages that are normally silent are captured
    // as well.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(capture);

    QTemporaryDir folder;
    MemorySecretStore secrets;
    // Both environments share one secret store but have separate roots, so the import below makes
    // its own working copy.
    ServerProjectImporter::Environment environment{&secrets, QDir(folder.path()).filePath("root"), nullptr, nullptr, {}};
    const QString package = QDir(folder.path()).filePath("Novel.velto");
    QDir().mkpath(package + "/Draft");
    QFile manifest(package + "/velto.json");
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(R"({"title":"Novel","items":[{"fileName":"ch1.md","isFolder":false,"isResource":false}]})");
    manifest.close();

    const auto published = ServerProjectPublisher::publish(package, std::nullopt, server.baseURL(), true, false, {}, environment);
    ASSERT_TRUE(published) << qPrintable(published.failure().description());
    // The passcode is set after publishing, so the import has to supply it while the publisher
    // never did.
    server.post("/__test/project", QJsonObject{{"id", published->link.projectID}, {"password", "open sesame"}});
    ServerProjectImporter::Environment second{&secrets, QDir(folder.path()).filePath("root2"), nullptr, nullptr, {}};
    ASSERT_TRUE(ServerProjectImporter::importProject(published->link, QString("open sesame"), second));
    // Refusals and a server that is gone.
    const ServerAPI wrong(published->link, QString("wrong passcode"), "C");
    // A refused passcode takes the error path, whose messages might otherwise quote what was sent.
    EXPECT_FALSE(waitFor(wrong.meta()));
    ServerProjectLink gone = published->link;
    // Nothing is expected to listen on port 1, so this request fails at the connection, with the
    // real key and passcode in hand.
    gone.baseURL.setPort(1);
    EXPECT_FALSE(waitFor(ServerAPI(gone, QString("open sesame"), "C").state()));

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // The wrong passcode is included: one the server refused must stay out of the logs too.
    const QStringList secretsToKeep{published->link.key, *published->link.encKey, "open sesame", "wrong passcode"};
    for (const QString &message : captured) {
        for (const QString &secret : secretsToKeep)
            EXPECT_FALSE(message.contains(secret)) << "logged: " << qPrintable(message);
    }
    for (const QString &root : {environment.root, second.root}) {
        // Hidden files and subfolders are included, so a secret in a dot file would be found.
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QByteArray bytes = fileBytes(files.next());
            for (const QString &secret : secretsToKeep)
                EXPECT_FALSE(bytes.contains(secret.toUtf8())) << qPrintable(files.filePath());
        }
    }
    for (const QJsonValue &entry : server.log())
        EXPECT_FALSE(entry["query"].toString().contains(*published->link.encKey)) << "the key is not in a URL";
}
