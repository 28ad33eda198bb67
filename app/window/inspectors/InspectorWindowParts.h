#pragma once

#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/window/RootWindow.h"

namespace velto {

// The window's own collaborators that the inspector acts through (its
// binder operations, document snapshots, conflict copies): the ones kept
// with the storage of the window that shows the model, else ones made as
// children of the model (a model shown without a window, as in tests).
// Null when there is none; looked up at each use, so nothing here outlives
// the window's storage.
namespace InspectorWindowParts {

template <class Part> Part *find(const ProjectModel &model)
{
    if (auto *window = qobject_cast<RootWindow *>(model.hostWindow()))
        if (auto *part = window->storage().findChild<Part *>())
            return part;
    return model.findChild<Part *>();
}

} // namespace InspectorWindowParts
} // namespace velto
