#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QUuid>

namespace velto {

class ProjectModel;

// One import's document edits as one step of the window's undo stack. Undo
// takes the import's edits out of each document and keeps whatever was
// typed there since; redo puts them back the same way. A document edited
// since at the very places the import changed is left as it is, and the
// window says which.
class WordReviewUndo final : public QUndoCommand {
public:
    struct Edit {
        QUuid id;
        QString title;
        QString before;
        QString after;
    };

    // Pushed after the edits were made: the first redo (the push) does nothing.
    WordReviewUndo(ProjectModel &model, QList<Edit> edits, const QString &actionName);

    void undo() override;
    void redo() override;

private:
    void apply(bool forward);

    QPointer<ProjectModel> m_model;
    QList<Edit> m_edits;
    bool m_pushed = false;
};

} // namespace velto
