// velto-search-provider: serves the index of the writer's Velto Writer
// projects to the desktop's search (GNOME Shell and KRunner) over the session
// bus, and opens a chosen result in Velto Writer. Started by D-Bus when the
// desktop first searches; ends after a while without a question.
#include "searchprovider/SearchProviderAdaptors.h"
#include "searchprovider/SearchProviderService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

using namespace velto;

namespace {

const QString busName = QStringLiteral("app.velto.Writer.SearchProvider");
const QString gnomePath = QStringLiteral("/app/velto/Writer/SearchProvider");
const QString runnerPath = QStringLiteral("/runner");
constexpr int idleMs = 5 * 60 * 1000;

// Velto Writer: named on the command line, else where it is installed beside
// this program (libexec/velto-writer/../../bin), where it was built, or on
// the PATH.
QString writerProgram(const QString &named)
{
    if (!named.isEmpty())
        return named;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {here.filePath(QStringLiteral("../../bin/velto")),
                                     here.filePath(QStringLiteral("../app/velto"))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::findExecutable(QStringLiteral("velto"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velto-search-provider"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves Velto Writer's projects to the desktop's search."));
    parser.addHelpOption();
    const QCommandLineOption programOption(QStringLiteral("program"),
                                           QStringLiteral("The Velto Writer program that opens a chosen result."),
                                           QStringLiteral("path"));
    const QCommandLineOption indexOption(QStringLiteral("index"), QStringLiteral("The folder of the index."),
                                         QStringLiteral("folder"));
    parser.addOption(programOption);
    parser.addOption(indexOption);
    parser.process(app);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "velto-search-provider: there is no session bus to serve the desktop's search on.\n");
        return 1;
    }
    registerSearchProviderTypes();
    const QString program = writerProgram(parser.value(programOption));
    const QString indexFolder = parser.isSet(indexOption) ? parser.value(indexOption) : DesktopSearch::defaultFolder();
    SearchProviderService service(indexFolder, [program](const QStringList &arguments) {
        return !program.isEmpty() && QProcess::startDetached(program, arguments);
    });

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(idleMs);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    const auto onCall = [&idle] { idle.start(); };

    QObject gnome;
    new GnomeSearchAdaptor(&gnome, service, onCall);
    QObject runner;
    new KRunnerAdaptor(&runner, service, onCall);
    if (!bus.registerObject(gnomePath, &gnome) || !bus.registerObject(runnerPath, &runner)) {
        std::fprintf(stderr, "velto-search-provider: could not offer the search on the session bus.\n");
        return 1;
    }
    if (!bus.registerService(busName)) {
        std::fprintf(stderr, "velto-search-provider: another search provider of Velto Writer is running.\n");
        return 1;
    }
    idle.start();
    return app.exec();
}
