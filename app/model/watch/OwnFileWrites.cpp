#include "app/model/watch/OwnFileWrites.h"

#include "app/model/project/ProjectModel.h"

#include <QFile>

#include <sys/stat.h>

namespace velto {

OwnFileWrites &OwnFileWrites::of(ProjectModel &model)
{
    if (auto *found = model.findChild<OwnFileWrites *>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new OwnFileWrites(&model);
}

std::optional<OwnFileWrites::State> OwnFileWrites::stateOf(const QString &path)
{
    // One stat, without a date made of it: the folder watcher asks this of
    // every file a replace wrote, on the main thread, when their echoes come.
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return State{qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, qint64(status.st_size)};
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
