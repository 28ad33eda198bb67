/*
 * Takes a Word review import out of the project's documents, or puts it back, as one undo step.
 * Both directions run through apply(), which swaps the roles of each edit's before and after texts
 * and merges around later typing. Documents that can't be merged are collected and reported
 * together at the end.
 */
#include "app/model/review/WordReviewUndo.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/CharacterMerge.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QStringList>

namespace velto {

WordReviewUndo::WordReviewUndo(ProjectModel &model, QList<Edit> edits, const QString &actionName)
    : m_model(&model), m_edits(std::move(edits))
{
    setText(actionName);
}

void WordReviewUndo::undo() { apply(false); }

void WordReviewUndo::redo()
{
    // QUndoStack::push() calls redo() at once, when the documents already hold the edits. Calls
    // after that one are real redos.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    apply(true);
}

void WordReviewUndo::apply(bool forward)
{
    // The QPointer turns null when the model is destroyed before this command.
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    QStringList kept;
    for (const Edit &edit : std::as_const(m_edits)) {
        if (!model.itemWithID(edit.id))
            continue;
        const QString &from = forward ? edit.before : edit.after;
        const QString &to = forward ? edit.after : edit.before;
        const QString current = model.documentText(edit.id);
        // The text typed since stays; only the import's own edits go (or
        // come back).
        const std::optional<QString> target = current == from ? std::optional<QString>(to)
                                                                : CharacterMerge::merge(from, current, to);
        // The merge found no result, so this document is not written. The others still are, and
        // the undo stack counts the step as taken.
        if (!target) {
            kept.append(Unicode::quotedName(edit.title));
            continue;
        }
        if (*target != current)
            model.setDocumentText(*target, edit.id);
    }
    if (!kept.isEmpty())
        model.presentError((forward ? QCoreApplication::translate("WordReviewUndo", "The Word review import could not be redone in %1: the text it changed there "
                                        "was edited since. Those documents are as you left them.")
                                    : QCoreApplication::translate("WordReviewUndo", "The Word review import could not be undone in %1: the text it changed there "
                                        "was edited since. Those documents are as you left them."))
                               .arg(kept.join(QStringLiteral(", "))));
    model.editTicker().bump();
}

} // namespace velto
