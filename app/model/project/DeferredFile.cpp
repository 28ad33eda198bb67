#include "app/model/project/DeferredFile.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"

namespace velto {

DeferredFile DeferredFile::of(const ProjectModel &model, const BinderItem &item)
{
    // Only a closed document of a project is confined later; every other
    // answer costs no system call and is given now (an open document keeps
    // the file it was found at, which only the model knows).
    if (!item.fileName || item.fileName->isEmpty() || model.projectURL().isEmpty()
        || model.documents().isOpen(item.id))
        return DeferredFile{QString(), QString(), item.isResource, model.fileURL(item)};
    return inFolder(model.projectURL(), item);
}

DeferredFile DeferredFile::inFolder(const QString &projectFolder, const BinderItem &item)
{
    return DeferredFile{projectFolder, item.fileName.value_or(QString()), item.isResource, std::nullopt};
}

QString DeferredFile::path() const
{
    if (known)
        return *known;
    return ProjectPaths::documentFile(projectFolder, fileName, isResource);
}

} // namespace velto
