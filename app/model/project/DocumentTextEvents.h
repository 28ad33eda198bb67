#pragma once

#include <QObject>
#include <QPointer>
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
    // Whose hand a change is from: the writer's (typing, the writer's own
    // commands) or another's (another program writing the file, the in-app
    // endpoint, a collaborator, an import). The writer's Undo takes back
    // only the writer's own changes.
    // A long command of the writer's (an import writing its documents) is
    // the writer's own change, one step of the writer's history, that an
    // open editor may take in over several turns of the event loop.
    enum class Origin { writer, outside, writerCommand };

    // While it lives, every change of the model's documents comes from
    // outside the writer's hand (an assistant's tool, an import).
    class OutsideEdit {
    public:
        explicit OutsideEdit(ProjectModel &model);
        ~OutsideEdit();
        OutsideEdit(const OutsideEdit &) = delete;
        OutsideEdit &operator=(const OutsideEdit &) = delete;

    private:
        QPointer<DocumentTextEvents> m_events;
    };

    // While it lives, the writer's changes of the model's documents come
    // from a long command (Origin::writerCommand).
    class WriterCommand {
    public:
        explicit WriterCommand(ProjectModel &model);
        ~WriterCommand();
        WriterCommand(const WriterCommand &) = delete;
        WriterCommand &operator=(const WriterCommand &) = delete;

    private:
        QPointer<DocumentTextEvents> m_events;
    };

    static DocumentTextEvents &of(ProjectModel &model);
    // The model's report of a change.
    static void report(ProjectModel &model, const QUuid &id, Origin origin = Origin::writer);

    // The origin of the change being told (while textChanged is delivered).
    Origin reportedOrigin() const { return m_reporting; }

signals:
    void textChanged(const QUuid &id);

private:
    explicit DocumentTextEvents(ProjectModel &model);

    int m_outsideDepth = 0;
    int m_commandDepth = 0;
    Origin m_reporting = Origin::writer;
};

} // namespace velto
