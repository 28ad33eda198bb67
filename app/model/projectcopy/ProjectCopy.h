#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// "Save Project As" (the window goes on in the copy) and "Save a Copy" (a
// dated copy elsewhere; the window stays): the whole project folder copied
// to a place the writer chooses.
namespace ProjectCopy {

struct Hooks {
    // The save panel: title, message, proposed name; the chosen path or
    // nothing when cancelled.
    std::function<std::optional<QString>(const QString &title, const QString &message, const QString &proposedName)>
        chooseDestination;
    std::function<void(const QString &path)> openProject;
    std::function<void(const QString &path)> rememberRecentProject;
    // Moves an existing item at the destination out of the way (the
    // desktop trash by default).
    std::function<Status(const QString &path)> moveAside;
    std::function<QDate()> todayUTC;
};

// The proposed name: the base name, and for a stay-copy the UTC date.
QString proposedName(const QString &projectURL, bool switchToCopy, const QDate &todayUTC);
// The chosen path with the extension "velto" added unless it has it (any case).
QString withProjectExtension(const QString &path);

// Copies a folder with everything in it; links are copied as links and
// never followed; fails on anything that is not a file, folder or link.
Status copyFolder(const QString &source, const QString &destination);

void saveProjectCopy(ProjectModel &model, bool switchToCopy, const Hooks &hooks);

} // namespace ProjectCopy
} // namespace velto
