#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/binder/ResearchDuplicateFinder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ImportProgress;
class ProjectModel;

// Files and folders the writer chooses or drops, brought into the
// project's Research area: each file copied into the disk folder that
// stands for the target binder folder (TIFF, HEIC, BMP, WebP and GIF
// images as PNG), under a name made safe for links and LaTeX and free in
// that folder ("Smith_2020.pdf", then "Smith_2020_V2.pdf"), and entered in
// the binder as a resource; a dropped folder becomes a binder folder with
// its visible contents in file-manager order. A file whose bytes an entry
// of Research already holds is not copied again ("Already in Research as
// …"), and one that matches a missing entry's own name puts that entry's
// file back instead of adding one. The copying runs on a worker with
// progress and Cancel; the binder changes, the selection of the last item
// touched and the manifest write follow on the main thread.
namespace ResearchImport {

// What the worker needs of the binder, taken on the main thread.
struct Snapshot {
    QString project;
    QString targetFolder;      // project-relative disk folder, "Research/…"
    bool nestsOnDisk = false;  // folders made inside it get disk folders of their own
    QList<ResearchDuplicateFinder::Entry> known;
    // Resource entries by lower-cased file name, in binder order, for the
    // search of a missing entry to restore.
    struct Candidate {
        QUuid id;
        QString title;
        QString fileName;
        QString path;
    };
    QHash<QString, QList<Candidate>> byLowerName;
    // The file names binder items give in each project-relative folder.
    QHash<QString, QStringList> binderNamesByFolder;
};

struct Outcome {
    QList<BinderItem> items;       // new items to file under the target, in order
    std::optional<QUuid> last;     // the last item touched
    QStringList duplicateNames;    // files found already in Research
    QList<std::pair<QUuid, QString>> restored; // entries whose file came back, with their titles
    QStringList failures;          // sentences
    int copied = 0;
    bool cancelled = false;
};

Snapshot snapshot(ProjectModel &model, const std::optional<QUuid> &target);
// The worker's part: copies the files and plans the binder entries.
Outcome copyFiles(const Snapshot &snapshot, const QStringList &paths, ImportProgress &progress);
// The main thread's part: files the items under the target, selects the
// last one, writes the manifest and tells the writer what happened.
void apply(ProjectModel &model, const std::optional<QUuid> &target, const Outcome &outcome);

// Queues the import of `paths` (absolute) into the target folder's disk
// folder. Nothing without a project folder or paths.
void importResearchFiles(ProjectModel &model, const QStringList &paths, const std::optional<QUuid> &target);

} // namespace ResearchImport
} // namespace velto
