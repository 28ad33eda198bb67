#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace velto {

class BinderOperations;
class BoardEditing;
class BoardHistory;
class BoardPdfPictures;
class ProjectBoards;
class ProjectModel;

// The boards of the project open in a model, for as long as it is open:
// they are read when the model opens a project (and emptied when it holds
// none), every edit writes the board file at once, a change of the board
// file made by another program (a cloud drive, a second window) is read
// back in, and closing the window writes a board whose last write failed
// and stops the watching and the server link. The model owns one; the
// board views and the sync host reach the boards through
// ProjectBoardSession::of(model). Main thread.
class ProjectBoardSession final : public QObject {
    Q_OBJECT
public:
    // The model makes its session when it is made (as its child).
    ProjectBoardSession(ProjectModel &model, QObject *parent);
    ~ProjectBoardSession() override;
    // The session of a model.
    static ProjectBoardSession &of(const ProjectModel &model);

    ProjectBoards &boards() const { return *m_boards; }
    BoardEditing &editing() const { return *m_editing; }
    // The undo history of the writer's edits of board objects.
    BoardHistory &history() const { return *m_history; }
    // The first pages of the PDFs the boards show, rendered off the main
    // thread; emptied when another project opens.
    BoardPdfPictures &pdfPictures() const { return *m_pdfPictures; }

    // The window's binder edits and the boards follow each other: renamed
    // items retitle their objects, deleted files take their objects along,
    // and removing a file object may move its Research item to the Trash.
    void attachBinder(BinderOperations &binder);

    // Reads the board file again when it changed on disk (the project's
    // folder watching calls it; our own writes change nothing).
    void boardFileMayHaveChanged();
    // The window closes: a write that failed is tried again and the server
    // link goes. A later opening starts afresh.
    void close();
    bool isWatching() const;

private:
    void projectOpened();

    ProjectModel &m_model;
    ProjectBoards *m_boards = nullptr;
    std::unique_ptr<BoardEditing> m_editing;
    BoardHistory *m_history = nullptr;
    BoardPdfPictures *m_pdfPictures = nullptr;
    quint64 m_openGeneration = 0;
};

} // namespace velto
