#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// The figures, bibliography and citation style of a text export (LaTeX,
// Typst, Markdown, Quarto source) written outside the project folder:
// every local file the output names is copied into "<stem>-media" beside
// it and the references are rewritten to point there. Only files inside
// the project folder are read (no absolute path elsewhere, no link that
// leads out). The work itself reads no model, so it runs off the main
// thread over what `prepare` gathered on it.
namespace ExportMedia {

struct Plan {
    QString output;
    QString projectFolder;
    // The project's resource files by their file name, first in binder
    // order: a reference naming only "diagram.svg" finds "Research/diagram.svg".
    QHash<QString, QString> resourcesByName;
    std::optional<QString> mergedBibliography;
    std::optional<QString> citationStyle;
};

// Main thread: what the fix-up of this output needs; none when there is
// nothing to do (no project folder, or the output lies in it).
std::optional<Plan> prepare(ProjectModel &model, const QString &output, const QString &defaultCSL);

// The stem ("My Paper.tex" → "My-Paper") and the media folder's name.
QString mediaFolderName(const QString &output);

// Copies and rewrites; the sentence to show when the media folder cannot be
// made (the output itself stays as written), else none.
std::optional<QString> fixUp(const Plan &plan);

} // namespace ExportMedia
} // namespace velto
