#pragma once

#include <QString>

class QWidget;

namespace velto {

class ProjectModel;

// What a document window shows: the welcome content while it holds neither
// a project nor a file, else the project's own layout.
enum class RootContentKind { Welcome, Project };

// Builds the widgets a document window shows. The window asks again only
// when the kind of content changes (an empty window opens a project), never
// on an ordinary change of the model. A factory that answers null leaves
// the window's content area empty.
class ContentViewFactory {
public:
    virtual ~ContentViewFactory() = default;
    // The main layout of a project or single-file window: binder, editor,
    // panels, toolbar.
    virtual QWidget *createProjectContent(ProjectModel &model, QWidget *parent) = 0;
    // What an empty window shows.
    virtual QWidget *createWelcomeContent(ProjectModel &model, QWidget *parent) = 0;
};

namespace RootWindowRules {

RootContentKind contentKind(const ProjectModel &model);
// The project's name for a project or file window, else "Velto Writer".
QString windowTitle(const ProjectModel &model);
// The folder or file the window shows; empty for an empty window.
QString shownLocation(const ProjectModel &model);

} // namespace RootWindowRules

} // namespace velto
