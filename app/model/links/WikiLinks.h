#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Following a wiki link: selects the document the link's title names, or
// creates it (with the folders of a path such as "Notes/Ideas") so that a
// link to a page that does not exist yet makes the page. Titles match when
// they are equal ignoring letter case only.
namespace WikiLinks {

// The link read as a path: split at "/", each part trimmed of spaces and
// tabs, empty parts dropped; the last part is the document's title.
QStringList pathParts(const QString &title);

// Whether a folder may be placed under the item (`root`'s own identifier
// for the top level): not inside the Bibliography folder or the Trash.
bool canHoldFolder(const ProjectModel &model, const QUuid &parentID);

void openWikilink(ProjectModel &model, const QString &title, const std::optional<QUuid> &source);

} // namespace WikiLinks
} // namespace velto
