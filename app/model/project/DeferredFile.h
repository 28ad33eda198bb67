#pragma once

#include <QString>
#include <optional>

namespace velto {

struct BinderItem;
class ProjectModel;

// A binder item's file as ProjectModel::fileURL names it, with the
// confinement left to the reader: a worker calls path() when it reads, so
// the window's thread spends no system call per document of a stack, and a
// link swapped in meanwhile is still refused at that moment.
struct DeferredFile {
    QString projectFolder;
    QString fileName;
    bool isResource = false;
    // Answered already: no file, an open document, a single-file window.
    std::optional<QString> known;

    // The item's file, to be confined when it is read.
    static DeferredFile of(const ProjectModel &model, const BinderItem &item);
    // A closed document's file in `projectFolder`, named on any thread.
    static DeferredFile inFolder(const QString &projectFolder, const BinderItem &item);
    // The confined path, or empty; any thread.
    QString path() const;
};

} // namespace velto
