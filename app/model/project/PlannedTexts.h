#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

struct BinderItem;
class ProjectModel;

// Documents' texts for work on a worker: on the main thread each document
// is planned (an open document's text as it is now, else the path of its
// file, confined to the project), and the worker reads the files. The main
// thread never reads a file for a project-wide pass.
struct PlannedText {
    QUuid id;
    QString title;
    std::optional<QString> text;
    QString path;

    // The text: the open document's, else the file's through the core's
    // decoding (empty when unreadable). Any thread.
    QString read() const;
};

// Main thread; no file is read.
PlannedText planText(ProjectModel &model, const BinderItem &item);

} // namespace velto
