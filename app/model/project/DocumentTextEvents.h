#pragma once

#include <QObject>
#include <QUuid>

namespace velto {

class ProjectModel;

// Tells the views of a project's documents that a document's text changed:
// an edit through ProjectModel::setDocumentText (an editor's keystroke, a
// command, a remote writer) or an outside change the document took in. Made
// on first use as a child of the model; before anyone listens, nothing is
// made and nothing is told.
class DocumentTextEvents final : public QObject {
    Q_OBJECT
public:
    static DocumentTextEvents &of(ProjectModel &model);
    // The model's report of a change.
    static void report(ProjectModel &model, const QUuid &id);

signals:
    void textChanged(const QUuid &id);

private:
    explicit DocumentTextEvents(ProjectModel &model);
};

} // namespace velto
