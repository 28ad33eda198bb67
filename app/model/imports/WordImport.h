#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ImportProgress;
class ProjectModel;

// Word and OpenDocument files (.docx, .odt) brought in as new Markdown
// documents, converted by pandoc, each file on the import worker in turn:
// the pictures it holds are extracted into "Research/<name>_media" and filed
// as a "<name> Media" folder of Research; the document goes under the
// selected item (a document or folder of the manuscript), else into
// Research. Pandoc runs in a private folder, and only the regular files it
// extracted are moved into the project.
namespace WordImport {

QString missingPandocMessage();

// The item imported documents go under: the selected item, unless it is a
// resource, a bibliography, the Trash or inside it.
std::optional<QUuid> importParent(ProjectModel &model, const std::optional<QUuid> &selected);

// The chosen files that are Word or OpenDocument files, in order.
QStringList wordFiles(const QStringList &paths);

// "Research/<safe name>_media", free among the names in "Research".
QString mediaFolder(const QString &project, const QString &baseName);

struct Converted {
    QString markdown;
    QString error; // a sentence; nothing was written
};
// Converts one file, extracting its pictures into `mediaFolder` of the
// project. Runs on a worker.
Converted convert(const QString &pandocPath, const QString &file, const QString &project, const QString &mediaFolder,
                  ImportProgress &progress);

// Queues the import of each file (the pandoc found for the writer's tools).
void importFiles(ProjectModel &model, const QStringList &paths, const QString &pandocPath);

} // namespace WordImport
} // namespace velto
