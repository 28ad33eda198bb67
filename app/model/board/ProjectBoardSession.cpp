#include "app/model/board/ProjectBoardSession.h"

#include "VeltoCore/model/BoardSidecar.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

namespace velto {

ProjectBoardSession::ProjectBoardSession(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_boards(new ProjectBoards(model, this)),
      m_editing(std::make_unique<BoardEditing>(model, *m_boards))
{
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("projectURL") && m_model.projectOpenGeneration() != m_openGeneration)
            projectOpened();
    });
}

ProjectBoardSession::~ProjectBoardSession() = default;

ProjectBoardSession &ProjectBoardSession::of(const ProjectModel &model)
{
    auto *session = model.findChild<ProjectBoardSession *>(QString(), Qt::FindDirectChildrenOnly);
    Q_ASSERT(session);
    return *session;
}

void ProjectBoardSession::projectOpened()
{
    m_openGeneration = m_model.projectOpenGeneration();
    // A server linked to the previous project must not get this one's board.
    m_boards->setServer(nullptr);
    m_boards->load();
    watch(m_model.projectURL());
}

void ProjectBoardSession::watch(const QString &projectFolder)
{
    delete m_watcher;
    m_watcher = nullptr;
    if (projectFolder.isEmpty())
        return;
    m_watcher = new QFileSystemWatcher(this);
    const QString boardFile = QDir(projectFolder).filePath(BoardSidecar::fileName());
    // The folder's notices tell when an atomic replace (or a first write)
    // put a new file in place; the file's own tell of writes in place.
    m_watcher->addPath(projectFolder);
    if (QFileInfo::exists(boardFile))
        m_watcher->addPath(boardFile);
    const auto changed = [this, boardFile] {
        if (!m_watcher->files().contains(boardFile) && QFileInfo::exists(boardFile))
            m_watcher->addPath(boardFile);
        boardFileMayHaveChanged();
    };
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
}

void ProjectBoardSession::attachBinder(BinderOperations &binder)
{
    // The binder goes with the window's storage, before the model.
    QPointer<ProjectBoards> boards(m_boards);
    BinderOperations::BoardHooks hooks;
    hooks.retitleCards = [boards](const QUuid &item, const QString &title) {
        if (boards)
            boards->retitleCards(item, title);
    };
    hooks.dropFileObjects = [boards](const QSet<QString> &fileNames) {
        if (boards)
            boards->dropFileObjects(fileNames);
    };
    binder.setBoardHooks(std::move(hooks));
    QPointer<BinderOperations> operations(&binder);
    m_editing->setMoveToTrash([operations](const QUuid &item) {
        if (operations)
            operations->moveToTrash(item, true);
    });
}

bool ProjectBoardSession::isWatching() const
{
    return m_watcher && !m_watcher->directories().isEmpty();
}

void ProjectBoardSession::boardFileMayHaveChanged()
{
    if (!m_model.projectURL().isEmpty())
        m_boards->reloadAfterOutsideChange();
}

void ProjectBoardSession::close()
{
    m_boards->saveIfWriteFailed();
    delete m_watcher;
    m_watcher = nullptr;
    m_boards->setServer(nullptr);
}

} // namespace velto
