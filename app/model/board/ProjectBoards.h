#pragma once

#include "VeltoCore/model/BoardSidecar.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

class QTimer;

namespace velto {

class BoardServer;
class ProjectModel;

// The free objects of every board of a project (notes, shapes, files,
// frames, connectors…) and their file ".velto-board.json": loaded when the
// project opens, written whole after every change, and, while the project
// is linked, uploaded with the files the objects point at and settled
// against the server's copy when synchronisation starts. File errors are
// dropped: the next change writes the whole board again. Main thread.
class ProjectBoards final : public QObject {
    Q_OBJECT
public:
    explicit ProjectBoards(ProjectModel &model, QObject *parent = nullptr);
    ~ProjectBoards() override;

    static QString baseFileName(); // "board-base.json", in the sync folder

    // The server while the project is linked (none: not linked). Answers to
    // requests made with an earlier server are dropped.
    void setServer(BoardServer *server);
    BoardServer *server() const { return m_server; }

    const BoardSidecar::BoardMap &boardItems() const { return m_boards; }
    QList<BoardItem> boardItemsForBoard(const QUuid &board) const { return m_boards.value(board); }
    // Replaces one board's list (an empty list removes the board) without
    // saving; callers save once after their edit.
    void setBoardList(const QUuid &board, const QList<BoardItem> &items);

    std::optional<QString> boardFilePath() const;
    std::optional<QString> projectSubfolderPath(const QString &name) const;
    QSet<QString> boardAssetPaths() const;

    // Reads the board file of the opened project (an unreadable or missing
    // file gives empty boards) and moves old-layout asset files.
    void load();
    void saveBoard();
    // Reads the board file again after it changed on disk. Our own writes,
    // a vanished file and a half-written one (it does not decode; the next
    // notice brings the rest) change nothing. Otherwise the file's board is
    // adopted; when an earlier write of ours had failed, the unwritten
    // change is merged with it against what the file held before, so
    // neither side is lost. True when the boards changed.
    bool reloadAfterOutsideChange();
    // Writes the board again when the last write failed (closing).
    void saveIfWriteFailed();
    bool lastWriteFailed() const { return m_writeFailed; }
    void pushBoard(const QByteArray &bytes);
    void applyBoardFromServer(const QByteArray &bytes, bool fromServer);
    void pullMissingBoardAssets();
    void migrateBoardAssets();
    void syncBoardWithServer();

    // What the rest of the project tells the boards; each saves the board
    // once when an object changed. Files moved (project-relative old and
    // new paths): objects follow them.
    void relinkFiles(const QList<std::pair<QString, QString>> &pairs);
    // Objects standing for the item take its new title.
    void retitleCards(const QUuid &item, const QString &title);
    // Objects whose file is one of the project-relative names go.
    void dropFileObjects(const QSet<QString> &fileNames);

    // True while a board change has not reached the server (an upload
    // failed or is on its way); the next save or sync start repeats it.
    bool hasUnsentBoard() const { return m_unsentBoard; }

    // Uploads the server refused are tried again, first after
    // `firstRetryDelayMs`, then twice as long each time (at most
    // `longestRetryDelayMs`), until the server takes them or the link goes.
    static constexpr int firstRetryDelayMs = 5000;
    static constexpr int longestRetryDelayMs = 5 * 60 * 1000;
    // Server paths whose last upload failed and waits to be tried again.
    const QSet<QString> &failedUploads() const { return m_failedUploads; }
    // Tries the failed uploads again now (the window's "Sync Now").
    void retryFailedUploads();
    // Tests shorten the first wait.
    void setFirstRetryDelay(int milliseconds) { m_firstRetryDelayMs = milliseconds; }

signals:
    void boardsChanged();
    // An upload of the board ("_velto/board.veltoboard") or of a file it
    // shows failed; it will be tried again. The window shows it.
    void uploadFailed(const QString &serverPath);
    // Every failed upload has gone through since.
    void uploadsRecovered();

private:
    std::optional<QString> baseFilePath() const;
    void writeBase(const QByteArray &bytes) const;
    // Applies `change` to every object; saves when it returned true once.
    void changeObjects(const std::function<bool(QList<BoardItem> &list)> &change);
    // Takes decodable board-file bytes as the boards (the file holds them).
    void adoptFileBytes(const QByteArray &bytes);
    void noteUploadResult(const QString &path, bool uploaded);

    QTimer *m_retryTimer = nullptr;
    QSet<QString> m_failedUploads;
    int m_retryAttempts = 0;
    int m_firstRetryDelayMs = firstRetryDelayMs;

    ProjectModel &m_model;
    BoardServer *m_server = nullptr;
    quint64 m_serverGeneration = 0;
    BoardSidecar::BoardMap m_boards;
    bool m_unsentBoard = false;
    // What the board file held when we last read or wrote it: an outside
    // change differs from it, our own write's notice does not.
    std::optional<QByteArray> m_diskBytes;
    bool m_writeFailed = false;
};

} // namespace velto
