#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

struct BinderItem;
class ProjectModel;

// Documents' texts for work on a worker: on the main thread each document
// is planned (an open document's text as it is now, else where its file
// is), and the worker confines each file to the project and reads it. The
// main thread never reads a file, nor looks at one, for a project-wide pass.
struct PlannedText {
    QUuid id;
    QString title;
    std::optional<QString> text;
    QString path;
    // A project document's file by its name in the binder, found and
    // confined to the project folder by the reader (a binder of thousands
    // costs the main thread no look at the disk).
    QString projectFolder;
    QString fileName;

    // The text: the open document's, else the file's through the core's
    // decoding (empty when unreadable or outside the project). Any thread.
    QString read() const;
};

// Main thread; no file is read.
PlannedText planText(ProjectModel &model, const BinderItem &item);

// What planning needs of the window, taken on its thread at a cost that
// grows with the open documents, not with the binder, so that a worker can
// plan every document of a binder taken alongside: planning a hundred
// thousand documents on the window's thread held it a fifth of a second.
struct TextPlanner {
    QString projectFolder;
    // The open documents' texts as they are now.
    IdTable<QString> openTexts;
    // A single-file window's files, which it names itself.
    IdTable<QString> files;

    // Main thread.
    static TextPlanner of(ProjectModel &model);
    // As planText plans the item; any thread.
    PlannedText plan(const BinderItem &item) const;
};

} // namespace velto
