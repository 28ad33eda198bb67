#pragma once

#include "app/model/navigation/DocumentNavigator.h"
#include "app/model/singlefile/OpenFileSearch.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// What a single-file sidebar shows of the open files, worked out in one go
// over copies of their texts, so that it can run away from the main
// thread: each file's preview and modification date, the matches of the
// query across all of them and the outline of the window's own file.
namespace OpenFilesSnapshot {

struct Input {
    int source = 0; // the caller's index of the file
    QUuid documentID;
    QString path;
    QString text;
};

struct FileFacts {
    int source = 0;
    QString path;
    QString preview;
    std::optional<QDateTime> modified;
};

struct Result {
    QList<FileFacts> files;
    QList<OpenFileSearch::Hit> hits; // none outside search mode
    QList<DocumentNavigator::Heading> outline;
};

// `inputs` in the window manager's order (by file name); `current` is the
// source of the window's own file, or -1.
Result compute(const QList<Input> &inputs, const QString &query, int current);

} // namespace OpenFilesSnapshot

} // namespace velto
