#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"
#include "app/model/board/BoardLayouts.h"

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QUuid>
#include <functional>
#include <optional>

class QMimeData;

namespace velto {

class ProjectBoards;
class ProjectModel;

// What lies inside a frame: free objects and cards.
struct FrameContents {
    IdSet objects;
    IdSet cards;
};

// True when `item` is a connector between `a` and `b`, either way round.
bool boardConnectorJoins(const BoardItem &item, const QUuid &a, const QUuid &b);

// The edits of the board views: cards on and off a board and their
// positions (kept in the binder items, so they travel with the manifest),
// object moves with frames, object order, copies and removal, backdrops and
// the canvas picture, notes turned into documents and back, and files, data
// and web links put on a board. Object edits save the board file at once;
// card, backdrop and binder edits write the manifest. Unknown boards and ids
// are ignored. Main thread.
class BoardEditing final {
public:
    BoardEditing(ProjectModel &model, ProjectBoards &boards);

    // Moves a binder item to the Trash (the binder's operation); unset,
    // resources of removed file objects stay where they are.
    void setMoveToTrash(std::function<void(const QUuid &item)> moveToTrash) { m_moveToTrash = std::move(moveToTrash); }

    // Moves a file to the desktop's trash, off the main thread and without
    // waiting; unset, the user's trash folder.
    void setSystemTrash(std::function<void(const QString &path)> trash) { m_systemTrash = std::move(trash); }

    // The stored card scale; 0 or unset counts as 1.
    double cardScale() const;

    // Cards: binder items shown on their container's board. No ids means
    // every child of the container. Each writes the manifest when an item
    // changed; clearing also takes the items out of the group selection.
    void setOnBoard(const std::optional<IdSet> &items, const QUuid &board);
    void clearOnBoard(const IdSet &items);
    // The container's children not on its board yet, in binder order.
    QList<BinderItem> unplacedChildItems(const QUuid &board) const;
    // Selects the item alone and opens the folders that hold it.
    void revealItemInBinder(const QUuid &item);

    // The project's canvas picture, "CanvasBackground.<ext>" in the project
    // folder, named by the manifest. Its path only while the name stays
    // inside the project.
    std::optional<QString> canvasBackgroundPath() const;
    // Copies the picture in place of the current one and names it in the
    // manifest; the stored name, or none after reporting why not.
    std::optional<QString> setCanvasBackground(const QString &picture);
    // Deletes the current picture's file (the setting stays: the project
    // settings clear it).
    void clearCanvasBackground();

    void clearBoardPositions(const IdSet &items, const QUuid &parent);
    bool hasPlacedCards(const QUuid &item) const;
    FrameContents frameContents(const BoardItem &frame, const QUuid &board) const;
    void moveFrameContents(const BoardItem &frameBeforeDrag, const QUuid &board, double dx, double dy);
    void moveBoardItems(const IdSet &objects, const QUuid &board, double dx, double dy);
    // A frame dragged alone: it lands at its new place (never left of or
    // above the origin) and what lay inside it moves the whole way along,
    // in one board write and one manifest write.
    void moveFrame(const BoardItem &frameBeforeDrag, const QUuid &board, double dx, double dy);
    // New frames from align and distribute: cards' positions (divided by
    // `scale`) in one manifest write, objects' places (their sizes kept) in
    // one board write; nothing lands left of or above the origin.
    void applyFrames(const QList<BoardObjRef> &refs, const QUuid &board, double scale);
    // The board as a mind map of its container (BoardLayouts::mindMap): the
    // cards put on the board and placed in one manifest write, the nodes and
    // connectors in one board write.
    void arrangeAsMindMap(const QUuid &board, double scale);
    // Cards dropped on the board (the container's own children only, others
    // are passed over) at their stored (unscaled) positions, put on the
    // board: one manifest write for all of them. Whether any was placed.
    bool placeDroppedCards(const QList<std::pair<QUuid, QPointF>> &cards, const QUuid &board);
    // A new, empty frame around the selection, last on the board; none for
    // an empty selection.
    std::optional<BoardItem> wrapInFrame(const QList<BoardObjRef> &refs, const QUuid &board);
    void resetBoardLayout(const QUuid &board);
    void setBoardBackdrop(const std::optional<QString> &backdrop, const QUuid &board);

    void updateBoardItem(const BoardItem &item, const QUuid &board);
    void bringBoardItemToFront(const QUuid &object, const QUuid &board);
    void sendBoardItemToBack(const QUuid &object, const QUuid &board);
    std::optional<BoardItem> duplicateBoardItem(const QUuid &object, const QUuid &board);
    void removeBoardItems(const QUuid &object, const QUuid &board, bool trashResource);
    QPointF boardCascadePosition(const QUuid &board) const;

    // A note becomes a document of the draft folder (its whole text in the
    // file, titled by its first sentence) standing as a card where the note
    // was; the new item's id, or none (a failed write is reported and
    // changes nothing).
    std::optional<QUuid> convertNoteToDocument(const QUuid &note, const QUuid &board);
    // A document becomes a note of the board holding its text; the item
    // leaves the binder and its file goes to the desktop's trash.
    std::optional<BoardItem> convertDocumentToNote(const QUuid &item, const QUuid &board);
    // ---- Files, web links and Research copies ----------------------------
    // Copies land in "Research/Freeform" under a free name; an object's file
    // is only ever read through boardAssetPath, which refuses a path that
    // leaves the project.
    std::optional<QString> boardAssetPath(const BoardItem &object) const;
    std::optional<BoardItem> addFileToBoard(const QString &file, const QUuid &board, double x, double y);
    // As addFileToBoard, reporting a failed copy (the attachment panel).
    std::optional<BoardItem> addAttachmentToBoard(const QString &file, const QUuid &board, double x, double y);
    std::optional<BoardItem> addDataToBoard(const QByteArray &data, const QString &wantedName, const QUuid &board,
                                            double x, double y);
    // An image object sized to the picture (longer side 90 to 320) or a file
    // object named `displayName`.
    BoardItem addBoardItemForFile(const QString &relativePath, const QString &file, const QString &displayName,
                                  const QUuid &board, double x, double y);
    // Dropped bytes of the given MIME type: PDFs and PNGs kept as they are,
    // other pictures stored as PNG, anything else under its type's suffix.
    std::optional<BoardItem> addDroppedDataToBoard(const QByteArray &data, const QString &mimeType,
                                                   const QUuid &board, double x, double y);
    // Files, PDF data or a picture from the clipboard; whether it was used.
    bool pasteOntoBoard(const QMimeData &pasted, const QUuid &board, double x, double y);
    // A web link object for typed text ("https://" put in front when it
    // names no scheme); only http and https addresses with a host are taken.
    std::optional<BoardItem> addWebLinkToBoard(const QString &text, const QUuid &board, double x, double y);
    // Opens a link object's address in the browser through the model's
    // openAddress service. A board file can come from anywhere, so only an
    // http or https address with a host is opened (never a file, a script
    // or another program's scheme); false when nothing was opened.
    bool openBoardLink(const QUuid &object, const QUuid &board);
    static bool isOpenableWebAddress(const QString &address);
    std::optional<BoardItem> addResearchFileToBoard(const QUuid &item, const QUuid &board);
    // "Add to Research Folder": a Research item for the object's file (a
    // "Board Assets" file moves into Research first); its id, or none.
    std::optional<QUuid> moveBoardItemToResearch(const QUuid &object, const QUuid &board);
    // "Remove from Research Folder (Board Only)": the file's Research items
    // leave the binder; the file and the object stay.
    void removeBoardFileFromResearch(const QUuid &object, const QUuid &board);
    // The containers whose boards show the Research item's file, by title.
    QList<BinderItem> boardsShowingResearchFile(const QUuid &item) const;

    // The title a note's text gives its document: the first line of its
    // first sentence without closing punctuation, at most 80 characters,
    // "Untitled" when nothing is left.
    static QString noteTitle(const QString &text);

private:
    std::optional<BinderItem> container(const QUuid &board) const;
    void writeManifest();
    void trashResourceOf(const QString &path, bool trashResource);
    void appendObject(const QUuid &board, const BoardItem &item);
    std::optional<BoardItem> findObject(const QUuid &object, const QUuid &board) const;
    QString freeformFolder() const;
    QUuid researchFolderPath(const QStringList &titles);

    ProjectModel &m_model;
    ProjectBoards &m_boards;
    std::function<void(const QUuid &)> m_moveToTrash;
    std::function<void(const QString &)> m_systemTrash;
};

} // namespace velto
