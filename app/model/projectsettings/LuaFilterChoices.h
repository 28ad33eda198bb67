#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the Lua filter list's add menu offers: the project's own filter
// documents and the built-in filters, each only while it is not in the
// list yet.
namespace velto {
class ProjectModel;
}

namespace velto::LuaFilterChoices {

struct Choice {
    QString title;
    QString entry; // the text the filter list stores
    friend bool operator==(const Choice &, const Choice &) = default;
};

// The project's own filter documents (ProjectLuaFilters::documents).
QList<Choice> projectDocuments(ProjectModel &model);

// The choices whose entry is not in the list.
QList<Choice> notListed(const QList<Choice> &choices, const QStringList &listed);

// The built-in filters as choices ("builtin:" and the file name).
QList<Choice> builtIns();

} // namespace velto::LuaFilterChoices
