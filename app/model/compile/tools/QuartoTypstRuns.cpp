#include "app/model/compile/tools/QuartoTypstRuns.h"

#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunLog.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>

namespace velto::PandocService {

QMap<QString, QString> quartoEnvironment(const ToolContext &context)
{
    QMap<QString, QString> environment;
    if (const auto python = quartoPythonPath(context)) {
        environment.insert(QStringLiteral("QUARTO_PYTHON"), *python);
        environment.insert(QStringLiteral("RETICULATE_PYTHON"), *python);
    }
    return environment;
}

ToolOutcome runQuarto(const QStringList &arguments, const QString &workingFolder, const ToolContext &context,
                      LocalToolRun &run)
{
    const QString joined = arguments.join(u' ');
    const auto quarto = quartoPath(context);
    if (!quarto) {
        const QString message = QCoreApplication::translate("QuartoTypstRuns", "Quarto was not found. Install it from %1 or set its path in %2")
                                    .arg(quartoWebAddress, MenuPaths::path({"Compile", "Set Up External Tools…"}));
        recordRun(makeRunRecord(QStringLiteral("quarto"), QStringLiteral("(not found)"), joined, -1, message));
        return ToolOutcome::failed(message);
    }
    const ToolOutcome outcome =
        runTool({*quarto, arguments, std::nullopt, workingFolder, quartoEnvironment(context)}, context, run);
    if (outcome.isFinished())
        recordRun(makeRunRecord(QStringLiteral("quarto"), *quarto, joined, outcome.result.exitCode,
                                outcome.result.standardError));
    else
        recordRun(makeRunRecord(QStringLiteral("quarto"), *quarto, joined, -1, outcome.failureText()));
    return outcome;
}

ToolOutcome runTypst(const QStringList &arguments, const QString &workingFolder, const ToolContext &context,
                     LocalToolRun &run)
{
    const auto typst = typstPath(context);
    if (!typst)
        return ToolOutcome::failed(QCoreApplication::translate("QuartoTypstRuns", "Typst was not found. Install it with your package manager or set its path in %1")
                                       .arg(MenuPaths::path({"Compile", "Set Up External Tools…"})));
    return runTool({*typst, arguments, std::nullopt, workingFolder, {}}, context, run);
}

} // namespace velto::PandocService
