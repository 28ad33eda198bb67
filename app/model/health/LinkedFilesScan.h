#pragma once

#include <QString>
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

// The scan over the model's documents in binder order, leaving out
// folders, resources, bibliography files, the Trash and empty texts. A
// window without a project folder reports nothing missing.
AssetReport scan(ProjectModel &model);

} // namespace LinkedFilesScan
} // namespace velto
