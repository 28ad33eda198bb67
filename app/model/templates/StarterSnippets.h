#pragma once

#include <QList>
#include <QString>

namespace velto {

class ProjectModel;

// Five ready-made snippets (figure, table, equation, methods subsection,
// reply to a reviewer) added to the project's Templates folder, which is
// made when missing; a snippet whose title is already there is left alone.
namespace StarterSnippets {

struct Snippet {
    QString title;
    QString text;
};

const QList<Snippet> &all();
// How many snippet documents reached the binder (0 to 5).
int addStarterSnippets(ProjectModel &model);
// The notice shown after adding them.
QString notice(int added);

} // namespace StarterSnippets
} // namespace velto
