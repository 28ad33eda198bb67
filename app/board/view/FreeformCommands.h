#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"
#include "app/model/board/BoardLayouts.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <optional>

class QMenu;
class QMimeData;
class QWidget;

namespace velto {

class BoardEditing;
class CorkboardView;
class FreeformCanvas;
class ManuscriptMapper;

// What the freeform board's tools do: new objects where the next one goes,
// the research files and documents put on the board, the arrange, zoom and
// board menus' commands, drops and paste. The add palette, the keys and
// the window's commands all come here. Main thread.
class FreeformCommands final : public QObject {
    Q_OBJECT
public:
    explicit FreeformCommands(CorkboardView &board, QObject *parent = nullptr);
    ~FreeformCommands() override;

    // How the export file is asked for (tests replace it): the chosen path,
    // or empty when the writer cancelled. By default the save dialog.
    std::function<QString(QWidget *parent, const QString &proposed)> pickExportFile;

    // ---- Placing ------------------------------------------------------------
    // Where the next new object goes (moves the cascade on).
    QPointF nextObjectPosition();
    void addStickyNote();
    void addTextBox();
    void addObjectOfKind(BoardItem::Kind kind);
    void toggleLinkTool();

    // ---- Research files and documents ------------------------------------------
    // The research files under the first top-level folder titled "Research",
    // in binder order.
    QList<BinderItem> researchFiles() const;
    void placeResearchFile(const QUuid &item);
    // The container's children (not the special root folders), placed or not.
    QList<BinderItem> documents() const;
    void addDocuments(const IdSet &ids);

    // ---- Arrange -------------------------------------------------------------
    bool canArrangeInGrid() const;
    void arrangeInGrid();
    void arrangeAsMindMap();
    // With Alt held every ring card moves onto the ring.
    void mapManuscript(bool relayoutAll);
    ManuscriptMapper &mapper();
    void resetCards();
    QList<BoardObjRef> selectedBoardObjects() const;
    void align(BoardLayouts::Alignment alignment);
    void distribute(bool horizontal);
    void wrapSelectionInFrame();

    // ---- Zoom ------------------------------------------------------------------
    void zoomStep(bool in);
    void zoomToFit();
    void centreOnSelection();
    bool canCentreOnSelection() const;
    void applyZoomPreset(double zoom);

    // ---- Board -----------------------------------------------------------------
    // The board's own backdrop ("" for none: the project's and the
    // application's apply).
    QString boardBackdrop() const;
    void setBoardBackdrop(const QString &raw);
    // Asks for a file and saves the whole board there, as a PDF when it ends
    // in ".pdf", else as a PNG, once every picture it draws is read (with
    // progress and Cancel while that takes long); shows the file when written.
    void exportBoardImage();
    bool canBookmark() const;
    bool isBookmarked() const;
    void toggleBookmark();

    // ---- Drops and paste ---------------------------------------------------------
    // Files, PDF and picture data, web addresses and cards of this folder
    // dropped at a board point; whether anything was added to the board
    // (text that names no card of this folder adds nothing, and says so).
    static bool acceptsDrop(const QMimeData &data);
    bool handleDrop(const QMimeData &data, const QPointF &at);
    // The clipboard's files and pictures at the next object position; false
    // (and a beep) when nothing could be placed.
    bool pasteOnBoard(const QMimeData &data);

    // ---- Menus -------------------------------------------------------------------
    // The menus of the add palette, filled when they open.
    void fillResearchMenu(QMenu &menu);
    void fillDocumentsMenu(QMenu &menu);
    void fillArrangeMenu(QMenu &menu);
    void fillZoomMenu(QMenu &menu);
    void fillBoardMenu(QMenu &menu);

private:
    void exportBoardTo(FreeformCanvas &view, const QString &path);
    FreeformCanvas *canvas() const;
    BoardEditing *editing() const;
    QUuid boardID() const;
    void applyFrames(const QList<BoardObjRef> &refs);

    CorkboardView &m_board;
    ManuscriptMapper *m_mapper = nullptr;
    bool m_toldUploadFailed = false;
};

} // namespace velto
