// A small headless host of the local MCP endpoint, for the protocol peers
// and the benchmark: the endpoint of the application on a free loopback port,
// its token in a memory store, and projects open as a window holds them
// (their documents in memory, edits merged into them).
//
//   velto-endpoint-host [--allow-edits] [--open <project>]... <scope>...
//
// Prints {"port":…,"token":"…"} on one line once it listens, then one line
// {"changed":"<id>","text":"…"} each time an open document's text changes.
// Lines read on standard input act as the writer: "type <id> <text>" appends
// the text (a JSON string) to the document as typing does, "text <id>" prints its text,
// "ping" prints {"pong":true}.
// Ends when standard input closes.
#include "VeltoCore/cloud/SecretStore.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/core/Preferences.h"
#include "app/model/mcp/MCPScopes.h"
#include "app/model/mcp/VeltoLocalMCPServer.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/StorageRuntime.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace velto;

namespace {

void printLine(const QJsonObject &object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

struct OpenProject {
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<ProjectStorage> storage;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList scopes;
    QStringList opened;
    bool allowEdits = false;
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--allow-edits"))
            allowEdits = true;
        else if (arguments[i] == QLatin1String("--open") && i + 1 < arguments.size())
            opened.append(arguments[++i]);
        else
            scopes.append(arguments[i]);
    }

    QTemporaryDir caches;
    Preferences preferences{QString()};
    MCPScopes::saveProjectPaths(preferences, scopes);
    preferences.set(Prefs::veltoMCPLocalAllowEdits, allowEdits);
    preferences.set(Prefs::veltoMCPLocalPort, 0);

    std::vector<OpenProject> projects;
    for (const QString &folder : opened) {
        OpenProject project;
        project.model = std::make_unique<ProjectModel>();
        project.model->setPreferences(&preferences);
        project.model->setCachesFolder(caches.filePath(QStringLiteral("caches")));
        project.storage = std::make_unique<ProjectStorage>(*project.model, &StorageRuntime::system());
        project.storage->openProject(folder);
        ProjectModel *model = project.model.get();
        // Every document open, as editors hold them.
        std::vector<const QList<BinderItem> *> pending{&model->root().children};
        while (!pending.empty()) {
            const QList<BinderItem> *items = pending.back();
            pending.pop_back();
            for (const BinderItem &item : *items) {
                if (!item.isFolder && !model->fileURL(item).isEmpty())
                    model->documents().openDocumentText(item.id, model->fileURL(item));
                pending.push_back(&item.children);
            }
        }
        QObject::connect(&DocumentTextEvents::of(*model), &DocumentTextEvents::textChanged, model,
                         [model](const QUuid &id) {
                             printLine({{QStringLiteral("changed"), id.toString(QUuid::WithoutBraces).toUpper()},
                                        {QStringLiteral("text"), model->documentText(id)}});
                         });
        projects.push_back(std::move(project));
    }

    AssistantSecrets secrets(std::make_shared<MemorySecretStore>());
    VeltoLocalMCPServer::Dependencies dependencies;
    dependencies.preferences = &preferences;
    dependencies.secrets = &secrets;
    dependencies.openProjects = [&projects] {
        QList<ProjectModel *> models;
        for (const OpenProject &project : projects)
            models.append(project.model.get());
        return models;
    };
    VeltoLocalMCPServer server(dependencies);
    QObject::connect(&server, &VeltoLocalMCPServer::stateChanged, &server, [&server] {
        if (server.ready())
            printLine({{QStringLiteral("port"), int(server.port())}, {QStringLiteral("token"), server.token()}});
        else if (server.error())
            printLine({{QStringLiteral("error"), *server.error()}});
    });
    server.start();

    QByteArray input;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, [&] {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            notifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        input.append(chunk, count);
        qsizetype end;
        while ((end = input.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(input.left(end));
            input.remove(0, end + 1);
            const QString command = line.section(u' ', 0, 0);
            // A round trip through the host's event loop: how long it
            // answers nothing else while connections come and go.
            if (command == QLatin1String("ping")) {
                printLine({{QStringLiteral("pong"), true}});
                continue;
            }
            const QUuid id(line.section(u' ', 1, 1));
            for (OpenProject &project : projects) {
                if (!project.model->itemWithID(id))
                    continue;
                if (command == QLatin1String("type")) {
                    // The typed text is a JSON string, so it may hold line breaks.
                    const QJsonDocument typed =
                        QJsonDocument::fromJson("[" + line.section(u' ', 2).toUtf8() + "]");
                    project.model->setDocumentText(
                        project.model->documentText(id) + typed.array().at(0).toString(), id);
                }
                else if (command == QLatin1String("text"))
                    printLine({{QStringLiteral("text"), project.model->documentText(id)}});
            }
        }
    });
    const int status = QCoreApplication::exec();
    server.stop();
    for (OpenProject &project : projects)
        project.model->saveAll();
    return status;
}
