/*
 * Gathers Lua filter choices from the project's documents and the built-in set, and narrows them
 * to those not yet listed. The lists are built anew on each call.
 */
#include "app/model/projectsettings/LuaFilterChoices.h"

#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/history/BuiltInLuaFilters.h"

namespace velto::LuaFilterChoices {

QList<Choice> projectDocuments(ProjectModel &model)
{
    QList<Choice> out;
    for (const ProjectLuaFilters::Document &document : ProjectLuaFilters::documents(model))
        out.append({document.title, document.path});
    return out;
}

// Compares the exact entry text, not the title, and keeps the order of the choices.
QList<Choice> notListed(const QList<Choice> &choices, const QStringList &listed)
{
    QList<Choice> out;
    for (const Choice &choice : choices) {
        if (!listed.contains(choice.entry))
            out.append(choice);
    }
    return out;
}

QList<Choice> builtIns()
{
    QList<Choice> out;
    for (const BuiltInLuaFilters::Filter &filter : BuiltInLuaFilters::all())
        out.append({filter.name, BuiltInLuaFilters::entry(filter.file)});
    return out;
}

} // namespace velto::LuaFilterChoices
