#include "app/model/watch/OwnFileWrites.h"

#include "app/model/project/ProjectModel.h"

#include <QFileInfo>

namespace velto {

OwnFileWrites &OwnFileWrites::of(ProjectModel &model)
{
    if (auto *found = model.findChild<OwnFileWrites *>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new OwnFileWrites(&model);
}

std::optional<OwnFileWrites::State> OwnFileWrites::stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    return State{info.fileTime(QFileDevice::FileModificationTime).toUTC(), info.size()};
}

void OwnFileWrites::note(const QString &path, const State &state)
{
    m_states.insert(path, state);
}

bool OwnFileWrites::holds(const QString &path)
{
    const auto found = m_states.constFind(path);
    if (found == m_states.cend())
        return false;
    if (stateOf(path) == *found)
        return true;
    m_states.erase(found);
    return false;
}

} // namespace velto
