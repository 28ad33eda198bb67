#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Small rules the research imports share.
namespace ResearchUtilities {

// The binder title of a file filed under a versioned name: when the file
// name's stem ends in "_V<n>" (upper-case V), the title's own trailing
// version (" V2", "_v3") is replaced by " V<n>"; otherwise the title.
QString versionedTitle(const QString &title, const QString &fileName);

// The folder "Figures" directly inside the top-level Research folder, made
// as its first child when missing ("Research/Figures" is made on disk
// too). None without a project folder or a Research folder. Writes no
// manifest.
std::optional<QUuid> ensureFiguresFolder(ProjectModel &model);

// "yyyy-MM-dd HHmmss" in the POSIX locale, in the date's own time zone.
QString pastedImageTimestamp(const QDateTime &date);

} // namespace ResearchUtilities
} // namespace velto
