/*
 * Keeps the board objects in memory and moves them between three places: the board file, the
 * server, and a base file holding the board the server last agreed to. An edit changes the map,
 * emits boardsChanged and goes through saveBoard, which writes the file and hands the same bytes
 * to pushBoard. Outside changes and server copies come back through a three-way reconcile of the
 * incoming board, our own and a common earlier one. Server answers arrive later, so their
 * callbacks check a guarded pointer and the server generation before touching any state.
 */
#include "app/model/board/ProjectBoards.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardMerge.h"
#include "app/model/board/BoardServer.h"
#include "app/model/project/ProjectModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velto {

namespace {

// The board files and board assets are read through the guarded reader:
// a FIFO in their place must not hang opening, nor a link to a device fill
// the memory.
std::optional<QByteArray> readFile(const QString &path, qint64 limit = BoundedRead::projectFileLimit)
{
    return BoundedRead::bytes(path, limit);
}

// Research files a board shows may be far larger than a side file.
constexpr qint64 assetFileLimit = qint64(1) << 30;

} // namespace

ProjectBoards::ProjectBoards(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &ProjectBoards::retryFailedUploads);
}

ProjectBoards::~ProjectBoards() = default;

QString ProjectBoards::baseFileName()
{
    return QStringLiteral("board-base.json");
}

void ProjectBoards::setServer(BoardServer *server)
{
    m_server = server;
    // Callbacks keep the number they started with, so an answer is recognised as old even when the
    // same server object is set again.
    ++m_serverGeneration;
    // Answers of the old link are dropped; what it never took stays marked
    // unsent and is settled when a link starts again.
    m_retryTimer->stop();
    m_failedUploads.clear();
    m_retryAttempts = 0;
}

// Keeps the set of failing paths and starts the retry wait. With a first wait of 5000 ms and
// m_retryAttempts at 0, 1 and 2, the waits are 5, 10 and 20 seconds; at 6 the shift gives 320
// seconds, which is cut to 300.
void ProjectBoards::noteUploadResult(const QString &path, bool uploaded)
{
    if (uploaded) {
        // remove() is true only for a path that was failing, so an ordinary upload does not
        // announce a recovery.
        if (m_failedUploads.remove(path) && m_failedUploads.isEmpty()) {
            m_retryAttempts = 0;
            m_retryTimer->stop();
            emit uploadsRecovered();
        }
        return;
    }
    m_failedUploads.insert(path);
    emit uploadFailed(path);
    // Failures that arrive during a wait share its timer and do not push it back.
    if (!m_retryTimer->isActive()) {
        // The shift is limited to 16 and done in 64 bits, so a long run of failures cannot
        // overflow the delay before it is capped.
        const qint64 delay = qint64(m_firstRetryDelayMs) << std::min(m_retryAttempts, 16);
        m_retryTimer->start(int(std::min<qint64>(delay, longestRetryDelayMs)));
    }
}

void ProjectBoards::retryFailedUploads()
{
    // When called by hand, this takes the place of the wait still running, so the same uploads are
    // not tried twice.
    m_retryTimer->stop();
    if (!m_server || m_failedUploads.isEmpty())
        return;
    ++m_retryAttempts;
    // A file the board no longer shows, or that is gone, has nothing left
    // to send.
    const QSet<QString> shown = boardAssetPaths();
    const QString folder = m_model.projectURL();
    // The board's own path is kept whatever happens, since it is not among the asset paths and
    // would otherwise be dropped as no longer shown.
    m_failedUploads.removeIf([&](const QString &path) {
        return path != BoardSidecar::serverPath()
               && (!shown.contains(path) || folder.isEmpty() || !QFileInfo(QDir(folder).filePath(path)).isFile());
    });
    if (m_failedUploads.isEmpty()) {
        m_retryAttempts = 0;
        emit uploadsRecovered();
        return;
    }
    // The board as it is now, and every file it shows that the server has
    // not recorded since its last change (the failed ones among them).
    if (const std::optional<QByteArray> bytes = BoardSidecar::encode(m_boards))
        pushBoard(*bytes);
}

void ProjectBoards::setBoardList(const QUuid &board, const QList<BoardItem> &items)
{
    if (items.isEmpty())
        m_boards.remove(board);
    else
        m_boards.insert(board, items);
    emit boardsChanged();
}

std::optional<QString> ProjectBoards::boardFilePath() const
{
    const QString folder = m_model.projectURL();
    if (folder.isEmpty())
        return std::nullopt;
    return QDir(folder).filePath(BoardSidecar::fileName());
}

std::optional<QString> ProjectBoards::projectSubfolderPath(const QString &name) const
{
    const QString folder = m_model.projectURL();
    if (folder.isEmpty())
        return std::nullopt;
    return QDir(folder).filePath(name);
}

QSet<QString> ProjectBoards::boardAssetPaths() const
{
    return BoardAssets::assetPaths(m_boards);
}

std::optional<QString> ProjectBoards::baseFilePath() const
{
    if (!m_server || m_server->syncFolder().isEmpty())
        return std::nullopt;
    return QDir(m_server->syncFolder()).filePath(baseFileName());
}

void ProjectBoards::writeBase(const QByteArray &bytes) const
{
    if (const std::optional<QString> path = baseFilePath())
        (void)AtomicFile::write(*path, bytes);
}

void ProjectBoards::load()
{
    // Everything of the last project goes before the new path is looked up, so with no project
    // open the boards end up empty.
    m_boards.clear();
    m_diskBytes.reset();
    m_writeFailed = false;
    if (const std::optional<QString> path = boardFilePath())
        m_diskBytes = readFile(*path);
    // Bytes that do not decode still stay in m_diskBytes, so a later notice about the same
    // contents changes nothing.
    std::optional<BoardSidecar::BoardMap> boards = m_diskBytes ? BoardSidecar::decode(*m_diskBytes) : std::nullopt;
    if (boards)
        m_boards = std::move(*boards);
    emit boardsChanged();
    // Migration may save, so it runs only for a board that was really read; an unreadable file is
    // not replaced by an empty board here.
    if (boards)
        migrateBoardAssets();
}

void ProjectBoards::saveBoard()
{
    const std::optional<QString> path = boardFilePath();
    if (!path)
        return;
    const std::optional<QByteArray> bytes = BoardSidecar::encode(m_boards);
    if (!bytes)
        return;
    // After a failed write m_diskBytes keeps the older bytes, which reloadAfterOutsideChange()
    // needs as the common earlier board.
    m_writeFailed = !AtomicFile::write(*path, *bytes).ok();
    if (!m_writeFailed)
        m_diskBytes = *bytes;
    // The upload does not depend on the local write: the server gets the change even when the disk
    // refused it.
    pushBoard(*bytes);
}

void ProjectBoards::saveIfWriteFailed()
{
    if (m_writeFailed)
        saveBoard();
}

void ProjectBoards::adoptFileBytes(const QByteArray &bytes)
{
    m_boards = BoardSidecar::decode(bytes).value_or(BoardSidecar::BoardMap());
    // Set before migration, which may save and then put newer bytes here.
    m_diskBytes = bytes;
    m_writeFailed = false;
    emit boardsChanged();
    migrateBoardAssets();
}

bool ProjectBoards::reloadAfterOutsideChange()
{
    const std::optional<QString> path = boardFilePath();
    if (!path)
        return false;
    const std::optional<QByteArray> bytes = readFile(*path);
    if (!bytes || bytes == m_diskBytes || !BoardSidecar::decode(*bytes))
        return false;
    if (!m_writeFailed) {
        adoptFileBytes(*bytes);
        // To the server, a change made on this computer by another program
        // is a local change like any other.
        if (m_server)
            pushBoard(*bytes);
        return true;
    }
    // Our last change never reached the file: settle it with the file's
    // new board against what the file held before.
    using Kind = BoardSidecar::Reconciliation::Kind;
    // The file stands where the server's copy stands in syncBoardWithServer(), the boards in
    // memory are the local side, and the last known file contents are the base.
    const BoardSidecar::Reconciliation outcome =
        BoardMerge::reconcile(*bytes, BoardSidecar::encode(m_boards), m_diskBytes);
    // The file's new contents become the base at once, so if the save below fails too, the next
    // merge starts from them.
    m_diskBytes = *bytes;
    switch (outcome.kind) {
    case Kind::Adopt:
    case Kind::AdoptAndPush:
        m_boards = BoardSidecar::decode(outcome.bytes).value_or(BoardSidecar::BoardMap());
        emit boardsChanged();
        // Saving after a plain adoption as well clears the failed-write flag when it succeeds and
        // passes the board on to the server.
        saveBoard();
        return true;
    // Memory already holds the right board, so it is written over the file and the caller hears
    // that the boards did not change.
    case Kind::Push:
        saveBoard();
        return false;
    case Kind::Nothing:
        m_writeFailed = false;
        return false;
    }
    return false;
}

void ProjectBoards::pushBoard(const QByteArray &bytes)
{
    if (!m_server)
        return;
    // Stays set until an answer confirms the board as it is then, not merely some earlier upload.
    m_unsentBoard = true;
    QPointer<ProjectBoards> self(this);
    const quint64 generation = m_serverGeneration;
    auto current = [self, generation]() { return self && self->m_serverGeneration == generation && self->m_server; };
    m_server->queueResourceWrite(BoardSidecar::serverPath(), bytes, [self, current, bytes](bool uploaded) {
        if (!current())
            return;
        if (!uploaded) {
            self->noteUploadResult(BoardSidecar::serverPath(), false);
            return; // the base stays; the flag and the retry repeat it
        }
        // Only the newest board clears the flag: an older upload finishing
        // late leaves a newer change still unsent.
        if (const std::optional<QByteArray> now = BoardSidecar::encode(self->m_boards); now && *now == bytes) {
            self->m_unsentBoard = false;
            self->noteUploadResult(BoardSidecar::serverPath(), true);
        }
        // Written even for an older upload, because these bytes are what the server now holds.
        self->writeBase(bytes);
    });

    const QString folder = m_model.projectURL();
    if (folder.isEmpty())
        return;
    for (const QString &path : boardAssetPaths()) {
        // The paths come from the board's contents, which may have arrived from the server, so
        // each is checked before a file is read.
        if (!BoardAssets::isSafePath(path))
            continue;
        const QString filePath = QDir(folder).filePath(path);
        const QFileInfo info(filePath);
        if (!info.isFile())
            continue;
        // Taken before the file is read: if the file changes during the upload, its new time
        // differs from the recorded one and the next push sends it again.
        const QDateTime modified = info.lastModified().toUTC();
        if (!modified.isValid() || m_server->uploadedModification(path) == modified)
            continue;
        const std::optional<QByteArray> contents = readFile(filePath, assetFileLimit);
        if (!contents)
            continue;
        m_server->queueResourceWrite(path, *contents, [self, current, path, filePath, modified](bool uploaded) {
            if (!current())
                return;
            self->noteUploadResult(path, uploaded);
            if (uploaded)
                self->m_server->initializeResourceBaseline(path, filePath, modified);
        });
    }
}

// Puts a board into the file and then into memory. With fromServer false the bytes are a merge the
// server does not have yet, so neither its hash nor the base is recorded; the base follows when
// the upload succeeds.
void ProjectBoards::applyBoardFromServer(const QByteArray &bytes, bool fromServer)
{
    if (!BoardSidecar::decode(bytes))
        return;
    const std::optional<QString> path = boardFilePath();
    if (!path)
        return;
    if (fromServer && m_server)
        m_server->noteResourceHash(BoardSidecar::serverPath(), bytes);
    (void)AtomicFile::write(*path, bytes);
    if (fromServer)
        writeBase(bytes);
    // What is in memory is what the file holds.
    const std::optional<QByteArray> written = readFile(*path);
    // Reading the file back, not reusing the bytes passed in, means that after a failed write
    // memory still matches the disk.
    m_diskBytes = written;
    m_writeFailed = false;
    const std::optional<BoardSidecar::BoardMap> boards =
        written ? BoardSidecar::decode(*written) : std::optional<BoardSidecar::BoardMap>();
    m_boards = boards.value_or(BoardSidecar::BoardMap());
    // Migration comes before the pull below, so missing files are asked for under the paths the
    // board ends up with.
    if (boards)
        migrateBoardAssets();
    emit boardsChanged();
    pullMissingBoardAssets();
}

void ProjectBoards::pullMissingBoardAssets()
{
    const QString folder = m_model.projectURL();
    if (!m_server || folder.isEmpty())
        return;
    for (const QString &path : boardAssetPaths()) {
        if (!BoardAssets::isSafePath(path))
            continue;
        // Only absent files are fetched; one that exists is left alone even if its contents
        // differ.
        if (!QFileInfo::exists(QDir(folder).filePath(path)))
            m_server->pullResource(path);
    }
}

void ProjectBoards::migrateBoardAssets()
{
    if (BoardAssets::migrate(m_model.projectURL(), m_boards)) {
        emit boardsChanged();
        saveBoard();
    }
}

void ProjectBoards::changeObjects(const std::function<bool(QList<BoardItem> &list)> &change)
{
    bool changed = false;
    for (auto it = m_boards.begin(); it != m_boards.end();) {
        // The call stands before the "or" so that it runs for each board; the other way round, the
        // first change would skip all later boards.
        changed = change(*it) || changed;
        // A board whose last object went is erased, the same rule setBoardList() keeps for empty
        // lists.
        it = it->isEmpty() ? m_boards.erase(it) : std::next(it);
    }
    if (!changed)
        return;
    emit boardsChanged();
    saveBoard();
}

void ProjectBoards::relinkFiles(const QList<std::pair<QString, QString>> &pairs)
{
    if (pairs.isEmpty())
        return;
    changeObjects([&pairs](QList<BoardItem> &list) {
        bool changed = false;
        for (BoardItem &item : list)
            for (const auto &[from, to] : pairs)
                if (item.fileName && BoardAssets::projectRelativePath(*item.fileName) == from) {
                    item.fileName = to;
                    changed = true;
                    // The first matching pair wins. With the pairs a to b and b to c, an object at
                    // a ends at b and is not carried on to c.
                    break;
                }
        return changed;
    });
}

void ProjectBoards::retitleCards(const QUuid &itemID, const QString &title)
{
    changeObjects([&](QList<BoardItem> &list) {
        bool changed = false;
        // Objects that already have the title do not count as changed, so a repeated rename causes
        // no write and no upload.
        for (BoardItem &item : list)
            if (item.representsID == itemID && item.text != title) {
                item.text = title;
                changed = true;
            }
        return changed;
    });
}

void ProjectBoards::dropFileObjects(const QSet<QString> &fileNames)
{
    if (fileNames.isEmpty())
        return;
    changeObjects([&fileNames](QList<BoardItem> &list) {
        return list.removeIf([&fileNames](const BoardItem &item) {
                   return item.fileName && fileNames.contains(BoardAssets::projectRelativePath(*item.fileName));
               }) > 0;
    });
}

void ProjectBoards::syncBoardWithServer()
{
    if (!m_server)
        return;
    std::optional<QByteArray> local;
    if (const std::optional<QString> path = boardFilePath())
        local = readFile(*path);
    std::optional<QByteArray> base;
    if (const std::optional<QString> path = baseFilePath())
        base = readFile(*path);

    QPointer<ProjectBoards> self(this);
    const quint64 generation = m_serverGeneration;
    m_server->downloadResource(
        BoardSidecar::serverPath(), [self, generation, local, base](std::optional<QByteArray> remote) {
            if (!self || !self->m_server || self->m_serverGeneration != generation)
                return; // the link was stopped or replaced meanwhile
            using Kind = BoardSidecar::Reconciliation::Kind;
            const BoardSidecar::Reconciliation outcome = BoardMerge::reconcile(remote, local, base);
            switch (outcome.kind) {
            case Kind::Adopt:
                self->applyBoardFromServer(outcome.bytes, true);
                break;
            case Kind::Push:
                self->pushBoard(outcome.bytes);
                break;
            // The merged board is neither side's, so it is stored here first and then sent.
            case Kind::AdoptAndPush:
                self->applyBoardFromServer(outcome.bytes, false);
                self->pushBoard(outcome.bytes);
                break;
            case Kind::Nothing:
                // Nothing has to move, but the server's copy is recorded as the base for the next
                // comparison.
                if (remote)
                    self->writeBase(*remote);
                break;
            }
        });
}

} // namespace velto
