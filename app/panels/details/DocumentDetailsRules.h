#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// What the document details form offers for an item, and how it reads a
// typed word target.
namespace DocumentDetailsRules {

// Files that hold code or data rather than prose: Lua filters, metadata and
// bibliography documents, and files with a source or data extension. They
// have no compile options.
bool isSourceFileItem(const BinderItem &item);

// The compile options show for an item that is no source file and belongs
// to the manuscript or is a document inside the Templates folder.
bool showsCompileOptions(ProjectModel &model, const BinderItem &item);

struct Choice {
    QString title;
    QString value;
    friend bool operator==(const Choice &, const Choice &) = default;
};
// "Section (default)" (the empty value), then the item's section types;
// "container" shows as "Container (No Heading)".
QList<Choice> sectionTypeChoices(const BinderItem &item);
// "No Label", then the seven label colours under the project's names.
QList<Choice> labelChoices(const ProjectModel &model);
// "No Status", then the project's statuses.
QList<Choice> statusChoices(const QStringList &statusOptions);

// A typed word target in the locale's integer format (group separators
// allowed); zero or less is stored as 0; none when it is no number.
std::optional<qint64> parseTarget(const QString &text, const QLocale &locale);
QString formatTarget(qint64 target, const QLocale &locale);

} // namespace DocumentDetailsRules
} // namespace velto
