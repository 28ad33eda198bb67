#include "app/model/replace/ReplaceUndo.h"

#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/storage/TextFileWriters.h"

#include "VeltoCore/history/TextDecoding.h"

#include <QUndoStack>
#include <utility>

namespace velto {

namespace {

// Holds the window's stack for its model: a child of the model, found by
// its name.
class UndoStackLink final : public QObject {
public:
    UndoStackLink(ProjectModel &model, QUndoStack *stack) : QObject(&model), stack(stack)
    {
        setObjectName(QStringLiteral("projectUndoStack"));
    }
    QPointer<QUndoStack> stack;
};

} // namespace

ReplaceUndoCommand::ReplaceUndoCommand(ProjectModel &model, QList<ProjectReplace::Change> changes)
    : QUndoCommand(QStringLiteral("Replace in Project")), m_model(&model), m_changes(std::move(changes))
{
}

void ReplaceUndoCommand::undo()
{
    apply(false);
}

void ReplaceUndoCommand::redo()
{
    // Pushed after the replace was made.
    if (std::exchange(m_done, false))
        return;
    apply(true);
}

void ReplaceUndoCommand::apply(bool forward)
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    QStringList failures;
    for (const ProjectReplace::Change &change : std::as_const(m_changes)) {
        if (change.open || model.documents().isOpen(change.id)) {
            // An open document takes its text through the model; a file
            // opened since the replace holds the bytes written then.
            const auto decoded = [](const QByteArray &bytes) {
                return TextDecoding::decodeDetectingEncoding(bytes).text;
            };
            const QString expected = change.open ? (forward ? change.textBefore : change.textAfter)
                                                 : decoded(forward ? change.bytesBefore : change.bytesAfter);
            const QString wanted = change.open ? (forward ? change.textAfter : change.textBefore)
                                               : decoded(forward ? change.bytesAfter : change.bytesBefore);
            if (model.documents().text(change.id) == expected)
                model.setDocumentText(wanted, change.id);
            else if (model.documents().text(change.id) != wanted)
                failures.append(QStringLiteral("A document changed since and was left as it is."));
            continue;
        }
        QString failure;
        if (!restoreFileBytes(change.path, forward ? change.bytesBefore : change.bytesAfter,
                              forward ? change.bytesAfter : change.bytesBefore, &failure))
            failures.append(failure);
        model.forgetItemCaches(change.id);
    }
    model.editTicker().bump();
    for (const ProjectReplace::Change &change : std::as_const(m_changes))
        ProjectReview::of(model).comments().reanchorSidecarComments(change.id);
    failures.removeDuplicates();
    if (!failures.isEmpty())
        model.presentError((forward ? QStringLiteral("Replace in Project could not be redone everywhere. ")
                                    : QStringLiteral("Replace in Project could not be undone everywhere. "))
                           + failures.join(u' '));
}

namespace ProjectUndo {

void attach(ProjectModel &model, QUndoStack *stack)
{
    if (auto *link = model.findChild<UndoStackLink *>(QStringLiteral("projectUndoStack"), Qt::FindDirectChildrenOnly))
        link->stack = stack;
    else
        new UndoStackLink(model, stack);
}

QUndoStack *stack(ProjectModel &model)
{
    auto *link = model.findChild<UndoStackLink *>(QStringLiteral("projectUndoStack"), Qt::FindDirectChildrenOnly);
    return link ? link->stack.data() : nullptr;
}

} // namespace ProjectUndo

} // namespace velto
