#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <functional>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Markdown documents written into the project's Research folder: notes and
// the analysis scripts that Quarto runs (a fenced "{python}" or "{r}" code
// cell). Main thread.
namespace ResearchDocuments {

// The first top-level folder titled "Research", made at the end of the top
// level when there is none. Answers its id.
QUuid researchFolderIn(BinderItem &root);

// A new document's file and binder item.
struct Written {
    QUuid id;
    QString title;
    QString fileName; // project-relative, in "Research"
    QString text;
    // The alert when the file cannot be written, given the reason.
    std::function<QString(const QString &reason)> cannotWrite;
};
// Writes the file (never over another), files the document at the end of
// the Research folder (made when missing, and opened in the binder),
// selects it and writes the manifest. A file that cannot be written is
// told in the window's alert and nothing is added. The item's id, or
// nothing (also without a project folder).
std::optional<QUuid> writeIntoResearch(ProjectModel &model, const Written &written);

// Writes `text` as a new Markdown file in "Research" (named after the title,
// "-2", "-3"… when taken), files a document titled `title` at the end of
// the Research folder (made when missing, and opened in the binder),
// selects it and writes the manifest. A file that cannot be written is told in the window's alert
// and nothing is added. The new item's id, or nothing (also without a
// project folder).
std::optional<QUuid> addResearchDocument(ProjectModel &model, const QString &title, const QString &text);

// The text of a new analysis script: one figure cell of the language
// ("r", else "python") with an empty caption.
QString analysisText(const QString &language);
// A new analysis script in Research: "Analysis (R)" for "r" (any case),
// else "Analysis (Python)".
std::optional<QUuid> newAnalysisDocument(ProjectModel &model, const QString &language);

} // namespace ResearchDocuments
} // namespace velto
