#pragma once

#include "VeltoCore/history/ProjectTemplate.h"

#include <QString>
#include <QStringList>

// The texts of the templates that ship with the program in the writer's
// language. The template files are English and stay so: a built-in is found
// by its English name (a writer's copy stands in for the built-in of the
// same name, the remembered category is its English one), so only what a
// window shows is translated, and what a new project gets from a built-in.
// A writer's own template is shown and used as written.
namespace velto::BuiltInTemplateTexts {

// The name and summary the New Project sheet shows: translated for a
// built-in and for a writer's copy that still carries the built-in's text.
QString shownName(const ProjectTemplate &projectTemplate);
QString shownSummary(const ProjectTemplate &projectTemplate);
// A category of the sheet's list: the built-ins' categories, and "My
// Templates" which the store gives a writer's template that names none,
// translated; any other as written.
QString shownCategory(const QString &category);

// The template a new project is made from: a shipped template (unchanged
// from the program's catalogue) with its folder and document titles,
// synopses and skeleton lines in the writer's language; any other template
// as it is. The folders the program finds by their English title
// ("Manuscript", "Research", "Lua Filters"…) and "Untitled" keep it:
// windows show those translated on their own.
ProjectTemplate inWritersLanguage(const ProjectTemplate &projectTemplate);

// Every marked skeleton text (titles, synopses, whole lines), English.
QStringList skeletonTexts();

} // namespace velto::BuiltInTemplateTexts
