/*
 * Picks the folder or file path a file panel starts with, using the home folder when no better
 * place is known.
 */
#include "app/model/projects/PanelFolders.h"

#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFileInfo>

namespace velto::PanelFolders {

QString besideProject(const ProjectModel *model)
{
    if (model) {
        // The project path wins over the single file; either way the panel gets the folder that
        // holds it.
        const QString shown = !model->projectURL().isEmpty() ? model->projectURL() : model->singleFileURL();
        if (!shown.isEmpty()) {
            const QFileInfo place(QFileInfo(shown).absolutePath());
            if (place.isDir())
                return place.absoluteFilePath();
        }
    }
    return QDir::homePath();
}

QString forNewProject()
{
    return QDir::homePath();
}

QString proposedPath(const QString &folder, const QString &name)
{
    if (QFileInfo(name).isAbsolute())
        return name;
    return QDir(folder).filePath(name);
}

} // namespace velto::PanelFolders
