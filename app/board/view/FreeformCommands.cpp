/*
 * Turns the freeform board's menu entries, keys, drops and pastes into calls on the canvas, the
 * board editing layer or the project model. Nothing of the board is kept here: the canvas, the
 * editing object and the board id are fetched anew for each command, and either of the first two
 * may be null, in which case the command does nothing or returns an empty or false result. Placing
 * goes through one shared cascade position kept by the canvas, and arranging collects the selected
 * objects, computes new frames and writes them in a single history step. The menus are rebuilt
 * from the current state when filled, so their enabled and checked states hold for that moment
 * only. Export may outlive the call that began it, as it waits for pictures to arrive.
 */
#include "app/board/view/FreeformCommands.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDragDrop.h"
#include "app/board/rules/BoardBackdrops.h"
#include "app/board/rules/BoardExportRules.h"
#include "app/board/rules/BoardPlacement.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/BoardViewport.h"
#include "app/board/view/BoardGlyphs.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvas.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ManuscriptMap.h"
#include "app/model/board/BoardHistory.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/widgets/WaitingProgress.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QScrollBar>
#include <QUrl>

namespace velto {

FreeformCommands::FreeformCommands(CorkboardView &board, QObject *parent) : QObject(parent), m_board(board)
{
    // A board change or a file it shows that the server refused is said
    // once until everything has gone through; Sync Now, or the next turn,
    // tries it again.
    ProjectModel &model = board.model();
    // A project without a location has no board session to listen to; editing() draws the same
    // line.
    if (!model.projectURL().isEmpty()) {
        ProjectBoards &boards = ProjectBoardSession::of(model).boards();
        connect(&boards, &ProjectBoards::uploadFailed, this, [this] {
            // The exchange sets the flag and hands back its old value in one step, so the second
            // failure in a row already stops here.
            if (std::exchange(m_toldUploadFailed, true) || !m_board.isVisible())
                return;
            m_board.model().showNotice(tr("Some board changes could not be sent to the server; they will be sent "
                                          "again (Sync Now tries at once)."),
                                       QStringLiteral("exclamationmark.triangle"));
        });
        // Clearing the flag lets a failure after a recovery be told again.
        connect(&boards, &ProjectBoards::uploadsRecovered, this, [this] { m_toldUploadFailed = false; });
    }
    // Set in the constructor as an ordinary assignment, so whoever replaces the picker has to do
    // so after construction.
    pickExportFile = [](QWidget *parent, const QString &proposed) {
        const QString pdfFilter = tr("PDF document (*.pdf)");
        QString chosenFilter;
        const QString path = QFileDialog::getSaveFileName(parent, tr("Export as Image"), proposed,
                                                          tr("PNG image (*.png)") + QStringLiteral(";;") + pdfFilter,
                                                          &chosenFilter);
        // Both sides of the comparison come from the same translated string, so it holds in any
        // language. With the PDF filter chosen the flag is true, with the PNG filter false.
        return BoardExportRules::withFilterExtension(path, chosenFilter == pdfFilter);
    };
}

// The mapper needs no deletion here: it is a child of this object and goes with it.
FreeformCommands::~FreeformCommands() = default;

FreeformCanvas *FreeformCommands::canvas() const
{
    // Null while the board has no freeform canvas, so each caller tests the result before using
    // it.
    return m_board.freeformCanvas();
}

BoardEditing *FreeformCommands::editing() const
{
    ProjectModel &model = m_board.model();
    // Null for a project without a location. This is the gate for changes to the board: a command
    // that gets null leaves without touching the session.
    return model.projectURL().isEmpty() ? nullptr : &ProjectBoardSession::of(model).editing();
}

QUuid FreeformCommands::boardID() const
{
    // Read at each call and not stored, so a command acts on the container the board has at that
    // moment.
    return m_board.containerItem().id;
}

// ---- Placing -----------------------------------------------------------------

QPointF FreeformCommands::nextObjectPosition()
{
    FreeformCanvas *view = canvas();
    // The number of objects already on this board, or 0 without a session; it is what the placing
    // rule gets to work with when there is no click to go by.
    const qsizetype count = editing() ? ProjectBoardSession::of(m_board.model()).boards().boardItemsForBoard(boardID()).size() : 0;
    // Without a canvas there is no click, no visible area and no zoom, so the rule gets a zoom of
    // 1 and the count alone.
    if (!view)
        return BoardPlacement::nextObjectPosition(std::nullopt, std::nullopt, 1, count).point;
    // Scroll values and viewport size are in view pixels, not board points, which is why the zoom
    // goes along with them into the rule.
    const QRectF visible(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(),
                         view->viewport()->width(), view->viewport()->height());
    const BoardPlacement::Next next =
        BoardPlacement::nextObjectPosition(view->lastBoardClick(), visible, view->zoom(), count);
    // Storing the moved click back is what steps the next object away from this one. Call this
    // once for each thing placed: a call just to look at the position uses up a step.
    view->setLastBoardClick(next.lastClick);
    return next.point;
}

void FreeformCommands::addStickyNote()
{
    // The position is asked for only once a canvas is known, so the cascade stays where it is when
    // nothing can be added.
    if (FreeformCanvas *view = canvas())
        view->addObject(BoardItem::Kind::Text, nextObjectPosition(), true);
}

void FreeformCommands::addTextBox()
{
    if (FreeformCanvas *view = canvas())
        view->addObject(BoardItem::Kind::TextBox, nextObjectPosition(), true);
}

void FreeformCommands::addObjectOfKind(BoardItem::Kind kind)
{
    // The last argument is false whatever the kind, so a Text or TextBox added this way is not
    // treated as one from addStickyNote or addTextBox, which pass true.
    if (FreeformCanvas *view = canvas())
        view->addObject(kind, nextObjectPosition(), false);
}

void FreeformCommands::toggleLinkTool()
{
    // Turning the mode on also commits an open edit and clears both selections, see
    // setConnectMode.
    if (FreeformCanvas *view = canvas())
        view->setConnectMode(!view->connectMode());
}

// ---- Research files and documents --------------------------------------------------

namespace {

// Walks depth first and lists a parent before what is under it. Take a folder holding file A,
// which has a child file B, and then file C: the result is A, B, C. Plain folders are entered but
// not listed, and the item passed in is not tested itself.
void collectResearch(const BinderItem &item, QList<BinderItem> &out)
{
    for (const BinderItem &child : item.children) {
        if (child.isResource)
            out.append(child);
        collectResearch(child, out);
    }
}

} // namespace

QList<BinderItem> FreeformCommands::researchFiles() const
{
    QList<BinderItem> files;
    for (const BinderItem &top : m_board.model().root().children) {
        // An exact, case-sensitive and untranslated match among the root's direct children. The
        // search ends at the first match even if that folder holds no files, so a second folder of
        // the same title adds nothing.
        if (top.isFolder && top.title == u"Research") {
            collectResearch(top, files);
            break;
        }
    }
    return files;
}

void FreeformCommands::placeResearchFile(const QUuid &item)
{
    if (BoardEditing *boardEditing = editing())
        boardEditing->addResearchFileToBoard(item, boardID());
}

QList<BinderItem> FreeformCommands::documents() const
{
    return BoardLayouts::boardChildren(m_board.containerItem(), m_board.isRootContainer());
}

void FreeformCommands::addDocuments(const IdSet &ids)
{
    // The whole set goes over in one call, and an empty set makes no call at all.
    if (BoardEditing *boardEditing = editing(); boardEditing && !ids.isEmpty())
        boardEditing->setOnBoard(ids, boardID());
}

// ---- Arrange -----------------------------------------------------------------

bool FreeformCommands::canArrangeInGrid() const
{
    const BoardEditing *boardEditing = editing();
    return boardEditing && boardEditing->hasPlacedCards(boardID());
}

void FreeformCommands::arrangeInGrid()
{
    // The selection plays no part here: the id set passed is always empty and the board alone is
    // named.
    if (BoardEditing *boardEditing = editing())
        boardEditing->clearBoardPositions({}, boardID());
}

void FreeformCommands::arrangeAsMindMap()
{
    if (BoardEditing *boardEditing = editing())
        boardEditing->arrangeAsMindMap(boardID(), m_board.cardScale());
}

ManuscriptMapper &FreeformCommands::mapper()
{
    // Made on first use and kept. The session is asked for without a check on the project's
    // location, so callers test editing() first, as mapManuscript does.
    if (!m_mapper)
        m_mapper = new ManuscriptMapper(m_board.model(), ProjectBoardSession::of(m_board.model()).boards(), this);
    return *m_mapper;
}

void FreeformCommands::mapManuscript(bool relayoutAll)
{
    if (editing())
        mapper().run(boardID(), relayoutAll, m_board.cardScale());
}

void FreeformCommands::resetCards()
{
    if (BoardEditing *boardEditing = editing())
        boardEditing->resetBoardLayout(boardID());
}

QList<BoardObjRef> FreeformCommands::selectedBoardObjects() const
{
    FreeformCanvas *view = canvas();
    if (!view)
        return {};
    // Two selections are joined here: objects are selected on the canvas, cards on the corkboard
    // view. The card scale goes along because the cards' frames depend on it, and applyFrames has
    // to pass the same scale when it writes them back.
    return BoardLayouts::selectedObjects(view->objects(), view->selectedObjects(),
                                         CorkboardRules::placedCards(m_board.containerItem(), m_board.isRootContainer()),
                                         m_board.selectedIDs(),
                                         m_board.cardScale());
}

void FreeformCommands::applyFrames(const QList<BoardObjRef> &refs)
{
    // An empty list leaves before the history step is opened, so a command with nothing to move
    // leaves no step behind.
    if (BoardEditing *boardEditing = editing(); boardEditing && !refs.isEmpty()) {
        // The step must have a name: it covers the write by living to the end of this block, while
        // an unnamed one would end on its own line, before the frames are applied.
        const BoardHistory::Step step(ProjectBoardSession::of(m_board.model()).history(), boardID(), tr("Arrange"));
        boardEditing->applyFrames(refs, boardID(), m_board.cardScale());
    }
}

void FreeformCommands::align(BoardLayouts::Alignment alignment)
{
    // The new frames are worked out first and written afterwards by applyFrames, which also takes
    // care of an empty selection.
    applyFrames(BoardLayouts::aligned(selectedBoardObjects(), alignment));
}

void FreeformCommands::distribute(bool horizontal)
{
    applyFrames(BoardLayouts::distributed(selectedBoardObjects(), horizontal));
}

void FreeformCommands::wrapSelectionInFrame()
{
    BoardEditing *boardEditing = editing();
    FreeformCanvas *view = canvas();
    if (!boardEditing || !view)
        return;
    // No frame comes back when none was made, and the selection then stays as it was.
    const std::optional<BoardItem> frame = boardEditing->wrapInFrame(selectedBoardObjects(), boardID());
    if (!frame)
        return;
    // Cards and objects are selected in different places, so both have to be replaced for the new
    // frame to end up as the only thing selected.
    m_board.clearGridSelection();
    view->setSelectedObjects({frame->id});
}

// ---- Zoom --------------------------------------------------------------------

void FreeformCommands::zoomStep(bool in)
{
    // The next step is counted from the zoom now in force, so stepping carries on from a preset or
    // from a fit as well.
    if (FreeformCanvas *view = canvas())
        view->setZoom(BoardLayouts::zoomStep(view->zoom(), in));
}

void FreeformCommands::zoomToFit()
{
    if (FreeformCanvas *view = canvas())
        view->zoomToFit();
}

bool FreeformCommands::canCentreOnSelection() const
{
    FreeformCanvas *view = canvas();
    // The same canvas supplies the selection's rectangle and does the centring; without a
    // rectangle the menu entry is greyed.
    return view && view->selectionBoardRect().has_value();
}

void FreeformCommands::centreOnSelection()
{
    if (FreeformCanvas *view = canvas())
        view->centreOnSelection();
}

void FreeformCommands::applyZoomPreset(double zoom)
{
    if (FreeformCanvas *view = canvas())
        view->setZoom(zoom);
}

// ---- Board -------------------------------------------------------------------

QString FreeformCommands::boardBackdrop() const
{
    // The empty string stands for no backdrop of its own, and setBoardBackdrop turns it back into
    // an unset value. The menu's default entry relies on this pairing.
    return m_board.containerItem().boardBackdrop.value_or(QString());
}

void FreeformCommands::setBoardBackdrop(const QString &raw)
{
    if (BoardEditing *boardEditing = editing())
        boardEditing->setBoardBackdrop(raw.isEmpty() ? std::nullopt : std::optional(raw), boardID());
}

void FreeformCommands::exportBoardImage()
{
    FreeformCanvas *view = canvas();
    if (!view)
        return;
    ProjectModel &model = m_board.model();
    // No selection, handle or field goes into the picture.
    view->commitEdit();
    // Comes after commitEdit, so text being typed is committed before its object is deselected.
    // All this happens before the file is asked for, so the selection stays cleared if the writer
    // cancels.
    view->setSelectedObjects({});
    m_board.clearGridSelection();
    const QString title = m_board.isRootContainer() ? model.projectName() : m_board.containerItem().title;
    // The folder that holds the project, not the project itself: for a project at /books/Novel the
    // dialog starts in /books.
    const QString folder = model.projectURL().isEmpty() ? QDir::homePath() : QFileInfo(model.projectURL()).path();
    const QString path = pickExportFile(view->window(), QDir(folder).filePath(BoardExportRules::proposedName(title)));
    if (path.isEmpty())
        return;
    // Pictures are read on workers and first asked for when drawn: the
    // export waits for every one it draws, so none comes out a placeholder.
    if (!view->picturesAreReading()) {
        exportBoardTo(*view, path);
        return;
    }
    QProgressDialog *progress =
        waitingProgressDialog(tr("Reading the board\u2019s pictures\u2026"), tr("Export as Image"), view->window());
    // The wait below is connected with the dialog as its context, so deleting the dialog ends the
    // wait. Both the canvas going away and Cancel stop the export that way, and the raw view
    // pointer is not used after the canvas has gone.
    connect(view, &QObject::destroyed, progress, &QObject::deleteLater);
    connect(progress, &QProgressDialog::canceled, progress, &QObject::deleteLater);
    const QPointer<FreeformCommands> self(this);
    connect(view, &FreeformCanvas::pictureArrived, progress, [self, view, progress, path] {
        // deleteLater takes effect only back in the event loop, so a picture can still arrive
        // after Cancel; the flag covers that gap. While other pictures are being read, the wait
        // simply goes on.
        if (progress->wasCanceled() || view->picturesAreReading())
            return;
        // Disconnected before the export, since the dialog lives on until the event loop runs
        // again and another picture arriving by then would start a second export.
        QObject::disconnect(view, &FreeformCanvas::pictureArrived, progress, nullptr);
        progress->deleteLater();
        // These commands can be destroyed before the canvas or the dialog, hence the guarded
        // pointer.
        if (self)
            self->exportBoardTo(*view, path);
    });
}

void FreeformCommands::exportBoardTo(FreeformCanvas &view, const QString &path)
{
    ProjectModel &model = m_board.model();
    const BoardExportRules::Outcome outcome = view.exportTo(path);
    // A failed write ends here, so no file is shown. A reduced picture counts as written: the
    // notice is given and the file is still shown.
    if (outcome.error) {
        model.presentError(*outcome.error);
        return;
    }
    if (outcome.reduced)
        model.showNotice(tr("The board was too large for a full-size picture and was saved smaller; export it as "
                            "PDF to keep every detail."),
                         QStringLiteral("info.circle"));
    // The service is an optional function, and calling an empty one would throw.
    if (model.services().revealPath)
        model.services().revealPath(path);
}

bool FreeformCommands::canBookmark() const
{
    return !m_board.isRootContainer();
}

bool FreeformCommands::isBookmarked() const
{
    return m_board.model().isBookmarked(boardID());
}

void FreeformCommands::toggleBookmark()
{
    // Checked again although the menu greys the entry, because the command can be reached without
    // the menu.
    if (canBookmark())
        m_board.model().toggleBookmark(boardID());
}

// ---- Drops and paste -----------------------------------------------------------------

bool FreeformCommands::acceptsDrop(const QMimeData &data)
{
    // A quick test on formats alone. It takes any text, since only handleDrop reads it and decides
    // whether it names a card.
    if (data.hasUrls() || data.hasImage() || data.hasFormat(QStringLiteral("application/pdf"))
        || BinderDragDrop::carriesRows(data))
        return true;
    for (const QString &format : data.formats())
        if (format.startsWith(u"image/"))
            return true;
    return data.hasText();
}

bool FreeformCommands::handleDrop(const QMimeData &data, const QPointF &at)
{
    BoardEditing *boardEditing = editing();
    if (!boardEditing)
        return false;
    const QUuid board = boardID();
    // Each thing dropped is a provider of its own, stepped from the last.
    const QList<QUrl> urls = data.urls();
    if (!urls.isEmpty()) {
        // One point for each address, matched by index, so an address that could not be added
        // leaves its place free and the others do not move up.
        const QList<QPointF> points = BoardPlacement::dropPoints(at, int(urls.size()));
        bool added = false;
        for (qsizetype i = 0; i < urls.size(); ++i) {
            const QUrl &url = urls.at(i);
            // The |= evaluates its right side every time, so one success does not keep the later
            // files from being added. The result is true as soon as one of them was.
            if (url.isLocalFile())
                added |= boardEditing->addFileToBoard(url.toLocalFile(), board, points.at(i).x(), points.at(i).y())
                             .has_value();
            else
                added |= boardEditing->addWebLinkToBoard(url.toString(), board, points.at(i).x(), points.at(i).y())
                             .has_value();
        }
        return added;
    }
    const QPointF first = BoardPlacement::dropPoints(at, 1).first();
    // PDF data before a picture.
    QString dataType;
    if (data.hasFormat(QStringLiteral("application/pdf"))) {
        dataType = QStringLiteral("application/pdf");
    } else {
        // The first picture format in the order the source lists them is taken, and no other is
        // tried if adding it fails.
        for (const QString &format : data.formats())
            if (format.startsWith(u"image/")) {
                dataType = format;
                break;
            }
    }
    if (!dataType.isEmpty())
        return boardEditing->addDroppedDataToBoard(data.data(dataType), dataType, board, first.x(), first.y()).has_value();
    // Reached only when no image/ format was listed; encoded data goes first and is handed on in
    // the form the source gave it.
    if (data.hasImage()) {
        return boardEditing->pasteOntoBoard(data, board, first.x(), first.y());
    }
    // Cards: the program's own rows, or text naming a card; several are one
    // write.
    QList<QUuid> cards = BinderDragDrop::rowsIn(data);
    // Plain text counts only if it parses as an id once trimmed. "Chapter one" gives a null id, so
    // the notice is shown and nothing is added; the text of a card's id becomes a list of one.
    if (cards.isEmpty() && data.hasText()) {
        const QUuid named(data.text().trimmed());
        if (named.isNull()) {
            m_board.model().showNotice(
                tr("Only documents of this folder, files, pictures and web links can be dropped on the board."),
                QStringLiteral("info.circle"));
            return false;
        }
        cards.append(named);
    }
    if (cards.isEmpty())
        return false;
    const QList<QPointF> points = BoardPlacement::dropPoints(at, int(cards.size()));
    QList<std::pair<QUuid, QPointF>> placed;
    // The drop point is not yet the card's position: it is converted with the card scale, so it
    // has to be the scale the board is showing.
    for (qsizetype i = 0; i < cards.size(); ++i)
        placed.append({cards.at(i), BoardPlacement::droppedCardPosition(points.at(i), m_board.cardScale())});
    bool added = false;
    // The result comes back through a captured local, so holdingFolder has to run the function
    // before it returns.
    m_board.holdingFolder([&] { added = boardEditing->placeDroppedCards(placed, board); });
    return added;
}

bool FreeformCommands::pasteOnBoard(const QMimeData &data)
{
    BoardEditing *boardEditing = editing();
    const QPointF at = nextObjectPosition();
    // A missing editing object and a paste that placed nothing end alike, with the beep and false.
    if (boardEditing && boardEditing->pasteOntoBoard(data, boardID(), at.x(), at.y()))
        return true;
    QApplication::beep();
    return false;
}

// ---- Menus ---------------------------------------------------------------------

void FreeformCommands::fillResearchMenu(QMenu &menu)
{
    // The same menu is filled again at each opening, so the entries of the last time have to go
    // first.
    menu.clear();
    const QList<BinderItem> files = researchFiles();
    if (files.isEmpty()) {
        menu.addAction(tr("No files in Research"))->setEnabled(false);
        return;
    }
    for (const BinderItem &file : files) {
        // The id is copied into the action because the list it comes from is gone by the time the
        // entry is chosen.
        const QUuid id = file.id;
        menu.addAction(file.title, this, [this, id] { placeResearchFile(id); });
    }
}

void FreeformCommands::fillDocumentsMenu(QMenu &menu)
{
    menu.clear();
    const QList<BinderItem> list = documents();
    IdSet all;
    for (const BinderItem &item : list)
        all.insert(item.id);
    // The action keeps its own copy of the set, so it adds the documents that were there when the
    // menu was filled.
    QAction *everything = menu.addAction(tr("Add All Documents"), this, [this, all] { addDocuments(all); });
    everything->setEnabled(!list.isEmpty());
    menu.addSeparator();
    for (const BinderItem &item : list) {
        const QUuid id = item.id;
        // The title as it is, never read as a mnemonic.
        QString title = item.title;
        // Qt shows a doubled ampersand as one: "Q&A" becomes "Q&&A" and reads as Q&A in the menu.
        title.replace(u'&', QStringLiteral("&&"));
        menu.addAction(title, this, [this, id] { addDocuments({id}); });
    }
}

void FreeformCommands::fillArrangeMenu(QMenu &menu)
{
    menu.clear();
    const QColor ink = menu.palette().color(QPalette::WindowText);
    menu.addAction(BoardGlyphs::icon(BoardGlyphs::Glyph::arrange, ink), tr("Arrange in Grid"), this,
                   &FreeformCommands::arrangeInGrid)
        ->setEnabled(canArrangeInGrid());
    menu.addAction(BoardGlyphs::icon(BoardGlyphs::Glyph::connect, ink), tr("Arrange as Mind Map"), this,
                   &FreeformCommands::arrangeAsMindMap);
    menu.addAction(BoardGlyphs::icon(BoardGlyphs::Glyph::arrowRight, ink), tr("Map the Manuscript"), this, [this] {
        // Alt is read when the entry is chosen, not when the menu is filled, and from the window
        // system, so a key pressed while the menu is open counts.
        mapManuscript(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
    });
    menu.addAction(tr("Reset Cards"), this, &FreeformCommands::resetCards);
    menu.addSeparator();
    // Worked out once for the whole section: the alignments, both distributions and the frame are
    // enabled or greyed together.
    const bool some = !selectedBoardObjects().isEmpty();
    menu.addSection(tr("Selection"))->setEnabled(some);
    using Alignment = BoardLayouts::Alignment;
    const QList<std::pair<QString, Alignment>> alignments{{tr("Align Left Edges"), Alignment::left},
                                                          {tr("Align Right Edges"), Alignment::right},
                                                          {tr("Align Top Edges"), Alignment::top},
                                                          {tr("Align Bottom Edges"), Alignment::bottom},
                                                          {tr("Center on Vertical Axis"), Alignment::verticalAxis},
                                                          {tr("Center on Horizontal Axis"), Alignment::horizontalAxis}};
    for (const auto &[title, alignment] : alignments) {
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        const Alignment chosen = alignment;
        menu.addAction(title, this, [this, chosen] { align(chosen); })->setEnabled(some);
    }
    menu.addAction(tr("Distribute Horizontally"), this, [this] { distribute(true); })->setEnabled(some);
    menu.addAction(tr("Distribute Vertically"), this, [this] { distribute(false); })->setEnabled(some);
    menu.addAction(tr("Wrap Selection in Frame"), this, &FreeformCommands::wrapSelectionInFrame)->setEnabled(some);
}

void FreeformCommands::fillZoomMenu(QMenu &menu)
{
    menu.clear();
    QAction *fit = menu.addAction(tr("Zoom to Fit"), this, &FreeformCommands::zoomToFit);
    fit->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    QAction *centre = menu.addAction(tr("Center on Selection"), this, &FreeformCommands::centreOnSelection);
    centre->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+0")));
    centre->setEnabled(canCentreOnSelection());
    // The menu's keys are shown, the board's own keys act.
    fit->setShortcutContext(Qt::WidgetShortcut);
    centre->setShortcutContext(Qt::WidgetShortcut);
    menu.addSeparator();
    // Rounded for the label only; the action applies the exact preset. A factor of 0.29 times 100
    // comes out just under 29 in floating point, and a bare cast would show 28%.
    for (const double preset : BoardViewport::zoomPresets())
        menu.addAction(QStringLiteral("%1%").arg(int(std::round(preset * 100))), this,
                       [this, preset] { applyZoomPreset(preset); });
}

void FreeformCommands::fillBoardMenu(QMenu &menu)
{
    menu.clear();
    menu.addSection(tr("Background"));
    auto *choices = new QActionGroup(&menu);
    choices->setExclusive(true);
    const QString current = boardBackdrop();
    // Every backdrop entry is made here, so the default and the named ones share one exclusive
    // group, although a separator stands between them.
    const auto choice = [&](const QString &title, const QString &raw) {
        QAction *action = menu.addAction(title, this, [this, raw] { setBoardBackdrop(raw); });
        action->setCheckable(true);
        // Matched on the raw value and not on the title. A stored value that is not in the list
        // leaves every entry unchecked.
        action->setChecked(current == raw);
        choices->addAction(action);
    };
    choice(tr("App Default"), QString());
    menu.addSeparator();
    for (const BoardBackdrops::Backdrop backdrop : BoardBackdrops::all()) {
        QString title = BoardBackdrops::displayName(backdrop);
        choice(title, BoardBackdrops::rawValue(backdrop));
    }
    menu.addSeparator();
    const QColor ink = menu.palette().color(QPalette::WindowText);
    menu.addAction(BoardGlyphs::icon(BoardGlyphs::Glyph::camera, ink), tr("Export as Image\u2026"), this,
                   &FreeformCommands::exportBoardImage);
    // Icon and wording both follow the bookmark's state while the menu is being filled, so they
    // change at the next opening.
    QAction *bookmark = menu.addAction(
        PanelStyle::symbol(isBookmarked() ? QStringLiteral("bookmark.fill") : QStringLiteral("bookmark"), ink),
        isBookmarked() ? tr("Remove Bookmark") : tr("Bookmark This Canvas"), this, &FreeformCommands::toggleBookmark);
    bookmark->setEnabled(canBookmark());
}

} // namespace velto
