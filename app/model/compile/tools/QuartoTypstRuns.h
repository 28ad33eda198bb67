#pragma once

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolResult.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Quarto and Typst render with their own command-line tools. The callers
// build the command lines; these runs find the tool, prepare its
// environment and run it without input through the tool runner.
namespace velto::PandocService {

class LocalToolRun;

inline const QString quartoWebAddress = QStringLiteral("https://quarto.org");

// The variables added to a Quarto run: QUARTO_PYTHON and RETICULATE_PYTHON
// when a Python interpreter is set. TeX engines started by Quarto keep
// their default file-writing rules (no "openout_any=a").
QMap<QString, QString> quartoEnvironment(const ToolContext &context);

// Every outcome, the not-found error included, is recorded in the run log.
ToolOutcome runQuarto(const QStringList &arguments, const QString &workingFolder, const ToolContext &context,
                      LocalToolRun &run);
// Typst runs are not recorded.
ToolOutcome runTypst(const QStringList &arguments, const QString &workingFolder, const ToolContext &context,
                     LocalToolRun &run);

} // namespace velto::PandocService
