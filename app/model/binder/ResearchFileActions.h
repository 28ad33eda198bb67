#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <utility>

namespace velto {

class ProjectModel;

// A bibliography document rewritten in the tidy BibTeX layout: every entry
// parsed and written again, one blank line between entries, a final line
// feed. The new text goes through the document store as one edit (so it can
// be undone in the editor and is saved by the store's atomic writer, which
// shows a failed save) and is written at once. A text in which no entry is
// found stays as it is. Answers whether the text changed. Main thread.
namespace BibliographyFormat {
bool formatBibliography(ProjectModel &model, const QUuid &id);
} // namespace BibliographyFormat

// A Research image in a format a PDF compile cannot embed, converted to a
// PNG beside it. Main thread.
namespace ImageConversion {

struct Hooks {
    // Writes the manifest now and answers whether it reached the disk.
    // Unset: the model's manifest service, taken as written.
    std::function<bool()> writeManifest;
    // Moves the old file to the desktop's trash; unset: the user's trash.
    std::function<Status(const QString &path)> trash;
    // Board objects showing the old file take the new one; unset: the
    // boards of the model's project.
    std::function<void(const QList<std::pair<QString, QString>> &pairs)> relinkBoards;
};

enum class Outcome { Converted, Failed };

// "photo.heic" becomes "photo.png" in the same folder ("photo_V2.png"...
// when a name is taken, ignoring case: an existing file is never
// replaced); the binder item keeps its id and title and points at the new
// file, links to the old file in the binder's documents and board objects
// showing it follow it, the manifest is written, then the old file goes to the desktop's trash. A
// file that is a link, or a path that leaves the project, is never read.
// Failures are shown in the window's alert; when a link or the manifest
// cannot be written, every step is undone, the new file removed, and the
// old one stays in use.
Outcome convertToPNG(ProjectModel &model, const QUuid &id, const Hooks &hooks = {});

} // namespace ImageConversion
} // namespace velto
