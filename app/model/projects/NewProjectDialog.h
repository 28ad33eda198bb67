#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include <QString>
#include <functional>
#include <optional>

namespace velto {

// The state behind the "New Velto Project" save panel: what it proposes,
// whether the typed name can be a project, the package path it becomes and
// the creation with the sentence the window shows when it fails. The panel
// itself is a widget of the shell.
namespace NewProjectDialog {

QString title();        // "New Velto Project"
QString proposedName(); // "My Manuscript.velto"
QString buttonTitle();  // "Create"

// The package path for the path the panel returned: ".velto" is added
// unless the name already ends in it (any case).
QString packagePath(const QString &chosenPath);
// Why the chosen name cannot be a project ("/", NUL, control characters,
// "." or ".."), or none.
std::optional<QString> nameProblem(const QString &chosenPath);
// Creates the project; a failure comes back as "Could not create project: "
// and the reason.
Status create(const QString &chosenPath, const ProjectTemplate &projectTemplate,
              const std::function<void(const QString &folder)> &openProject);

} // namespace NewProjectDialog

// What the "New Velto Project" save panel shows and does, for the widget
// that presents it: its texts, the one file type it offers, whether the
// name typed can become a project (and why not) and the creation once the
// writer confirmed.
class NewProjectPanel {
public:
    NewProjectPanel(ProjectTemplate projectTemplate, std::function<void(const QString &folder)> openProject);

    QString title() const { return NewProjectDialog::title(); }
    QString proposedName() const { return NewProjectDialog::proposedName(); }
    QString buttonTitle() const { return NewProjectDialog::buttonTitle(); }
    // Only project packages are offered.
    QString nameFilter() const;
    QString defaultSuffix() const { return QStringLiteral("velto"); }

    // The path the panel holds now (the folder and the name typed).
    void setChosenPath(const QString &path) { m_chosenPath = path; }
    QString chosenPath() const { return m_chosenPath; }
    // The package the name becomes, and why it cannot become one.
    QString packagePath() const { return NewProjectDialog::packagePath(m_chosenPath); }
    std::optional<QString> problem() const;
    bool canCreate() const { return !problem(); }

    // The writer confirmed: creates and opens the project. None, or the
    // sentence for the window's error alert.
    std::optional<QString> accept();

private:
    ProjectTemplate m_template;
    std::function<void(const QString &)> m_openProject;
    QString m_chosenPath;
};

// The example project "Velto Showcase.velto" in the application's data
// folder, rebuilt from the shipped archive (or the built-in template) each
// time it is asked for while no window shows it.
namespace ShowcaseProject {

struct Hooks {
    // The folder of the application's data ("…/Velto" goes inside); empty:
    // the command does nothing.
    QString supportFolder;
    // The shipped archive; empty or unreadable: built from the template.
    QString archivePath;
    // The path this window shows.
    QString currentProject;
    // Brings a window showing the path to the front; true when one did.
    std::function<bool(const QString &path)> focusProjectIfOpen;
    std::function<void(const QString &path)> openProject;
};

QString packagePath(const QString &supportFolder);
// Unpacks the project inside the archive (the first top-level entry named
// "*.velto") to `destination`, through a scratch folder beside it that is
// removed afterwards. Members whose names would leave the scratch folder,
// and links, are refused: the whole archive is then not used.
bool unpackArchive(const QString &archivePath, const QString &destination);
// Opens the example project; a failure comes back as "Could not create the
// example project: " and the reason (and nothing is opened).
Status open(const Hooks &hooks);

} // namespace ShowcaseProject

} // namespace velto
