/*
 * Ties the boards of one model to whichever project it has open. A published change of the project
 * address leads to projectOpened, which empties what belonged to the last project and loads the
 * new board file. Binder edits reach the boards through hooks and board edits reach the binder
 * through a callback, with each side behind a guarded pointer because either may go first.
 */
#include "app/model/board/ProjectBoardSession.h"

#include "VeltoCore/model/BoardSidecar.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardHistory.h"
#include "app/model/board/BoardPdfPictures.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/watch/ProjectWatchSession.h"

#include <QPointer>

namespace velto {

ProjectBoardSession::ProjectBoardSession(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_boards(new ProjectBoards(model, this)),
      m_editing(std::make_unique<BoardEditing>(model, *m_boards)), m_history(new BoardHistory(*m_boards, this)),
      m_pdfPictures(new BoardPdfPictures(this))
{
    // The open generation is compared, not the path, so a repeated notice for one opening does not
    // load the boards again.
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
    // Recorded before load() emits its signal, so a further notice during loading finds the
    // generation already handled.
    m_openGeneration = m_model.projectOpenGeneration();
    // A server linked to the previous project must not get this one's board.
    m_boards->setServer(nullptr);
    m_pdfPictures->clear();
    m_history->clear();
    m_boards->load();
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
    // The board file is watched with the rest of the project folder.
    return ProjectWatchSession::of(m_model).isWatching();
}

void ProjectBoardSession::boardFileMayHaveChanged()
{
    if (!m_model.projectURL().isEmpty())
        m_boards->reloadAfterOutsideChange();
}

void ProjectBoardSession::close()
{
    // The write comes first because saveBoard() also queues an upload, and pushBoard() does
    // nothing once the server is gone.
    m_boards->saveIfWriteFailed();
    m_boards->setServer(nullptr);
}

} // namespace velto
