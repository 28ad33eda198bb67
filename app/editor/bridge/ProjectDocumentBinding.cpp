#include "app/editor/bridge/ProjectDocumentBinding.h"

#include "app/model/project/ProjectModel.h"

#include <QPointer>

namespace velto {

DocumentBinding projectDocumentBinding(ProjectModel &model, const QUuid &id)
{
    QPointer<ProjectModel> guarded(&model);
    DocumentBinding binding;
    binding.get = [guarded, id] { return guarded ? guarded->documentText(id) : QString(); };
    binding.set = [guarded, id](const QString &text) {
        if (guarded)
            guarded->setDocumentText(text, id);
    };
    return binding;
}

} // namespace velto
