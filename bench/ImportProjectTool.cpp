// The imports of a project window, timed from outside as whole processes by
// bench/imports/compare.sh beside the outside tools doing the same copying
// and converting:
//
//   ImportProjectTool scrivener PACKAGE PROJECT   imports a Scrivener package
//                                                 into a fresh project folder
//   ImportProjectTool research FOLDER PROJECT     imports every file of a
//                                                 folder into Research
#include "app/model/core/Preferences.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/scrivener/ScrivenerImport.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

using namespace velto;

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString source = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString project = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    QDir().mkpath(project + QStringLiteral("/Draft"));
    Preferences preferences{QString()};
    ProjectModel model;
    model.setPreferences(&preferences);
    BinderItem draft(QUuid::createUuid(), QStringLiteral("Draft"), true, std::nullopt, true, false, false, QString(),
                     QString(), QString(), QString(), QString(), false, 0, false, false, QString(), QString(), true,
                     false, {});
    model.adoptProject(project, {draft});
    if (mode == QLatin1String("scrivener")) {
        ImportProgress progress;
        const ScrivenerImport::Outcome outcome =
            ScrivenerImport::run(source, ScrivenerImport::destination(model),
                                 QStandardPaths::findExecutable(QStringLiteral("pandoc")), progress);
        ScrivenerImport::apply(model, outcome, false);
        std::printf("%d documents, %d files\n", outcome.converted, outcome.copied);
        return outcome.error.isEmpty() ? 0 : 1;
    }
    if (mode == QLatin1String("research")) {
        QStringList files;
        for (const QString &name : QDir(source).entryList(QDir::Files, QDir::Name))
            files.append(QDir(source).filePath(name));
        ResearchImport::importResearchFiles(model, files, std::nullopt);
        ImportJobs::of(model).waitForIdle();
        std::printf("%lld files\n", static_cast<long long>(QDir(project + QStringLiteral("/Research")).count() - 2));
        return 0;
    }
    return 2;
}
