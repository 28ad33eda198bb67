#pragma once

#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/TextDiff.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

// One earlier state of a document's file that can be opened again: a copy
// from the project's version history (".velto-history", which travels with
// the project to the writer's other computers) or a conflict copy filed for
// the document (".velto-conflicts"). Known by the path of its bytes.
struct BrowserVersion {
    QString path;
    QDateTime date; // the earliest date there is when the source gives none
    std::optional<QString> device;
    bool isConflict = false;
    bool isSynced = false;

    const QString &id() const { return path; }
    friend bool operator==(const BrowserVersion &, const BrowserVersion &) = default;
};

namespace VersionList {

// The date of a version whose source gives none.
QDateTime distantPast();

// The earlier versions of the document whose file is named `fileName` in
// the project's history, newest first, no two with the same bytes: the
// conflict copies filed for the document (`conflicts`, as the caller matched
// them to it) and the history copies. Of identical copies a history copy
// wins, then the later one; a copy that cannot be read is left out. Reads
// files: callers run it off the main thread.
QList<BrowserVersion> load(const QString &projectFolder, const QString &fileName, const QList<ConflictCopy> &conflicts);

// The changed lines of a line comparison with `context` unchanged lines on
// either side; one "⋯" line stands for every stretch left out between them.
QList<DiffLine> changesWithContext(const QList<DiffLine> &lines, int context);

// The gap line's text.
inline const QString gapText = QStringLiteral("\u22EF");

} // namespace VersionList
} // namespace velto
