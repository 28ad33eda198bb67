#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Analysis scripts: Markdown documents in Research holding Quarto code
// cells ("```{python}", "```{r}"), made from a template or from an imported
// Python or R script, and the test of which documents can run.
namespace AnalysisScripts {

// The language of the first code cell with braces: "python" ({python},
// {.py}, {Python}), "r" or "julia" ({jl}); none for any other first cell.
std::optional<QString> detectLanguage(const QString &text);

struct Imported {
    QString title;
    QString text;
};
// The document an imported script file becomes: a .qmd or .md file as it
// is; any other file wrapped in one cell (R for ".r", else Python).
Imported importedDocument(const QString &fileName, const QString &text);

// Reads the chosen file and adds it to Research as a runnable document,
// selected. An unreadable file is told in the window's alert.
void importScript(ProjectModel &model, const QString &path);

// A document in Research (not a folder or resource) whose text has a
// runnable first cell.
bool isRunnableScript(ProjectModel &model, const QUuid &id);

} // namespace AnalysisScripts
} // namespace velto
