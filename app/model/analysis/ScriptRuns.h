#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// An analysis script rendered by Quarto in a private staging folder
// ("Research/.velto-script-run", with a link back to Research so the
// script's "Research/…" paths work), every image it drew moved into
// Research ▸ Figures under its cell's label, its provenance recorded and
// the figures entered in the binder. Runs on the window's import worker,
// one at a time, with progress and Cancel. Quarto is not part of Debian:
// when it is missing the writer is told where to get it.
namespace ScriptRuns {

// "svg" when the preference says so (any case), else "png300".
QString currentFigureFormat(const QString &preference);

struct FigureSettings {
    QString frontMatter; // an extra front-matter line, with its line break
    QString setupCell;   // a cell run before the script's own
};
FigureSettings figureSettings(const QString &format, const std::optional<QString> &language, const QString &text);

// The document Quarto renders: front matter, the setup cell, the script.
QString runDocument(const QString &title, const QString &format, const QString &text);

// The line of Quarto's error output that says what went wrong.
QString failureSummary(const QString &errorOutput);

// The "#| label:" values of the script's cells, in order.
QStringList chunkLabels(const QString &text);
// The figure's file stem for an image Quarto wrote for a cell.
QString figureFileStem(const QString &outputStem, const QStringList &labels, const QString &fallbackStem);

QString quartoMissingMessage();

// Runs the document (when it is a script) and collects its figures.
void runScript(ProjectModel &model, const QUuid &id);
// Runs again every script whose figures are stale.
void refreshStaleFigures(ProjectModel &model);

} // namespace ScriptRuns
} // namespace velto
