// Files, PDF and picture data, web addresses and cards dropped on the
// freeform canvas.
#include "app/board/view/FreeformCanvas.h"

#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCommands.h"
#include "app/widgets/DropTaking.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace velto {

void FreeformCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && FreeformCommands::acceptsDrop(*event->mimeData()) && m_board.freeformCommands())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FreeformCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && FreeformCommands::acceptsDrop(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FreeformCanvas::dropEvent(QDropEvent *event)
{
    FreeformCommands *commands = m_board.freeformCommands();
    if (!commands || !event->mimeData()) {
        event->ignore();
        return;
    }
    // The drop point in board points: the zoom taken out.
    const QPointF at = mapToScene(event->position().toPoint());
    DropTaking::takeIf(*event, commands->handleDrop(*event->mimeData(), at));
}

} // namespace velto
