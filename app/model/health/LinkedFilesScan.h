#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/search/SearchBinder.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace velto {

class ProjectModel;

// What the linked-file scan found: link targets missing on disk, targets
// given as absolute paths (outside the project), and the last path
// component of the first missing one, as an example for the writer.
struct AssetReport {
    int missing = 0;
    int external = 0;
    std::optional<QString> first;
    friend bool operator==(const AssetReport &, const AssetReport &) = default;
};

// Looks at every Markdown link and image target ("](target)") of the
// project's documents and tests that the file is there. Web, mail, anchor
// and data targets are not files; a relative target is resolved against the
// project folder, not the document's own folder. Only reads.
namespace LinkedFilesScan {

// Adds the targets of one text to the report.
void addTargets(const QString &text, const QString &projectFolder, AssetReport &report);

// What the scan reads, taken from the window without reading a file or
// walking the binder: the binder tree (shared), the project folder and the
// open documents' texts.
struct Sources {
    QString projectFolder;
    std::shared_ptr<const SearchBinder> binder;
    IdTable<QString> openTexts;
};
Sources sourcesOf(ProjectModel &model);

// The scan over the documents in binder order, leaving out folders,
// resources, bibliography files, the Trash and empty texts; a closed
// document is read from its file, confined to the project. Reading a
// hundred thousand documents takes seconds: it runs on a worker (any
// thread). A window without a project folder reports nothing missing.
AssetReport scan(const Sources &sources);
inline AssetReport scan(ProjectModel &model) { return scan(sourcesOf(model)); }

} // namespace LinkedFilesScan
} // namespace velto
