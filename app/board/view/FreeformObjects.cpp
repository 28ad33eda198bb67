// The freeform canvas's own objects: making them, opening them, editing
// their words in place, cropping images, their pictures and previews.
#include "app/board/view/FreeformCanvas.h"

#include "app/board/rules/BoardObjectGeometry.h"
#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/BoardObjectFaces.h"
#include "app/board/view/CardFigures.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvasItems.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace velto {

namespace {

using Kind = BoardItem::Kind;

// The field over an object being edited: it ends the edit when it loses the
// keyboard (not to a menu or another window), on Escape and, when it is a
// one-line field, on Return.
class ObjectTextField final : public QPlainTextEdit {
public:
    ObjectTextField(bool submitsOnReturn, QWidget *parent) : QPlainTextEdit(parent), m_submits(submitsOnReturn) {}
    // Called from the event loop, never from inside a key or focus handler. The canvas sets it to
    // commitEdit, so Escape stores the draft just as Return does; it does not discard it.
    std::function<void()> onFinished;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Shift with Return falls through to the base class and adds a line break, even in a field
        // that ends on Return.
        if (event->key() == Qt::Key_Escape || (enter && m_submits && !(event->modifiers() & Qt::ShiftModifier))) {
            finish();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        // The base class handles the event first, whatever the reason for it, so the field's own
        // focus state is right before the edit ends.
        QPlainTextEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            finish();
    }

private:
    void finish()
    {
        // The callback hides the field and schedules its deletion, so it waits until the current
        // event handler has returned. With the field as context, the timer dies with it. The
        // callback is tested again because it may have been cleared in between.
        if (onFinished)
            QTimer::singleShot(0, this, [this] {
                if (onFinished)
                    onFinished();
            });
    }
    bool m_submits;
};

// Judges by the name alone and does not open the file. "Scan.PNG" gives "png", which is looked up
// among the formats Qt can read; "pdf" is accepted whether or not it is listed there. A name
// without a suffix is no picture.
bool isPicture(const QString &fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return suffix == "pdf" || QImageReader::supportedImageFormats().contains(suffix);
}

} // namespace

// The common way to store a changed object as a step named "Change". The step must stay in scope
// around the update. Without an editing object the change is dropped.
void FreeformCanvas::commitObject(const BoardItem &item)
{
    if (BoardEditing *boardEditing = editing()) {
        const BoardHistory::Step step = historyStep(tr("Change"));
        boardEditing->updateBoardItem(item, boardID());
    }
}

// The caller has to keep the result in a named variable for as long as its changes last; an
// unnamed one would end at once, before any change is made.
BoardHistory::Step FreeformCanvas::historyStep(const QString &action) const
{
    return BoardHistory::Step(ProjectBoardSession::of(m_board.model()).history(), boardID(), action);
}

// An open draft is committed first, so it is not left hanging over an object that the history is
// about to change. The selection is cleared because the objects in it may be gone afterwards. Redo
// keeps the same order.
void FreeformCanvas::undo()
{
    commitEdit();
    setSelectedObjects({});
    ProjectBoardSession::of(m_board.model()).history().undo();
}

void FreeformCanvas::redo()
{
    commitEdit();
    setSelectedObjects({});
    ProjectBoardSession::of(m_board.model()).history().redo();
}

std::optional<QUuid> FreeformCanvas::addNoteAt(const QPointF &boardPoint)
{
    return addObject(Kind::Text, boardPoint, false);
}

// Returns the new object's id, or nothing when the board cannot be edited. The edit flag counts
// only for sticky notes and text boxes and is ignored for the other kinds.
std::optional<QUuid> FreeformCanvas::addObject(Kind kind, const QPointF &origin, bool edit)
{
    BoardEditing *boardEditing = editing();
    if (!boardEditing)
        return std::nullopt;
    BoardItem made;
    made.id = QUuid::createUuid();
    made.kind = kind;
    made.x = origin.x();
    made.y = origin.y();
    const QSizeF size = BoardObjectGeometry::defaultSize(kind);
    made.width = size.width();
    made.height = size.height();
    if (kind == Kind::Text) {
        const QString colour =
            m_board.prefs().stringValue(QStringLiteral("freeformNoteColor"), QStringLiteral("Yellow"));
        // Yellow is left unset, so only a different preference is written into the note.
        if (colour != u"Yellow")
            made.color = colour;
    }
    if (kind == Kind::TextBox)
        made.autoWidth = true;
    ProjectBoards &boards = ProjectBoardSession::of(m_board.model()).boards();
    // This has to come before the list is read. Committing may change an object on this board, and
    // a list read earlier would put the old text back when it is stored below.
    commitEdit();
    const BoardHistory::Step step = historyStep(tr("Add"));
    QList<BoardItem> items = boards.boardItemsForBoard(boardID());
    items.append(made);
    setSelectedObjects({made.id});
    if (!m_board.selectedIDs().isEmpty())
        m_board.clearGridSelection();
    boards.setBoardList(boardID(), items);
    boards.saveBoard();
    // The id is only remembered here; the field is not opened in this call.
    if (edit && (kind == Kind::Text || kind == Kind::TextBox))
        m_editAfterRebuild = made.id;
    return made.id;
}

// Chooses what opening means for the object. One that stands for another binder item is settled
// before its kind is looked at, so such a link or image is renamed, not opened. An object being
// cropped does not react.
void FreeformCanvas::openObject(const QUuid &id)
{
    const std::optional<BoardItem> item = object(id);
    BoardEditing *boardEditing = editing();
    if (!item || !boardEditing || (m_crop && m_crop->id == id))
        return;
    // An object standing for another binder item renames it: only when
    // that item can be renamed.
    if (item->representsID && *item->representsID != boardID()) {
        if (BinderPlacement::canMoveItem(m_board.model(), *item->representsID))
            beginEditing(id);
        return;
    }
    switch (item->kind) {
    case Kind::Line:
    case Kind::Arrow:
    case Kind::Connector:
        return;
    case Kind::Link:
        boardEditing->openBoardLink(id, boardID());
        return;
    case Kind::Image:
    case Kind::File:
        openAsset(id);
        return;
    // The remaining kinds are not sorted here, as beginEditing turns away those without editable
    // text or note.
    default:
        beginEditing(id);
        return;
    }
}

void FreeformCanvas::openAsset(const QUuid &id)
{
    const std::optional<BoardItem> item = object(id);
    BoardEditing *boardEditing = editing();
    if (!item || !boardEditing)
        return;
    const std::optional<QString> path = boardEditing->boardAssetPath(*item);
    if (!path || !QFileInfo::exists(*path))
        return;
    ProjectModel &model = m_board.model();
    // A program or a launcher on a board is shown, never run.
    const QFileInfo file(*path);
    // Either sign is enough: a picture with its executable bit set is only shown in its folder,
    // and so is "Start.DESKTOP" without that bit. When there is no handler for showing, nothing
    // happens; the file is not opened instead.
    const bool runnable = file.isExecutable() || file.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0;
    if (runnable) {
        if (model.services().revealPath)
            model.services().revealPath(*path);
    } else if (model.services().openAddress) {
        model.services().openAddress(QUrl::fromLocalFile(*path).toString());
    }
}

void FreeformCanvas::revealAsset(const QUuid &id)
{
    const std::optional<BoardItem> item = object(id);
    BoardEditing *boardEditing = editing();
    if (!item || !boardEditing)
        return;
    const std::optional<QString> path = boardEditing->boardAssetPath(*item);
    if (path && m_board.model().services().revealPath)
        m_board.model().services().revealPath(*path);
}

// An empty result can mean that the object has no picture or that it has not arrived yet. Use
// pictureIsReading to tell the two apart.
QPixmap FreeformCanvas::pictureOf(const BoardItem &item) const
{
    if (item.kind != Kind::Image || !item.fileName)
        return {};
    // Read off the main thread at a reduced size (only inside the project);
    // the object is drawn again when it arrives.
    return m_figures->picture(BoardAssets::projectRelativePath(*item.fileName));
}

bool FreeformCanvas::pictureIsReading(const BoardItem &item) const
{
    // Asked for here when it was not yet (pictures are asked for when
    // painted), so the answer never waits on a paint.
    if (item.kind != Kind::Image || !item.fileName || !pictureOf(item).isNull())
        return false;
    // A picture that is missing but no longer being read answers false, so a crop does not wait
    // for one that will not come.
    return m_figures->isReading(BoardAssets::projectRelativePath(*item.fileName));
}

QPixmap FreeformCanvas::thumbnailOf(const BoardItem &item) const
{
    // A file's preview: its picture or its first page, for files that have
    // one; other files stay a chip.
    if (item.kind != Kind::File || !item.fileName || !isPicture(*item.fileName))
        return {};
    return m_figures->picture(BoardAssets::projectRelativePath(*item.fileName));
}

bool FreeformCanvas::picturesAreReading() const
{
    bool reading = false;
    // There is deliberately no early return in this loop, since asking for a picture is what
    // starts its reading.
    for (const BoardItem &item : std::as_const(m_items)) {
        // Every one is asked for before answering, so all are read at once.
        const bool shown = !(item.kind == Kind::Image ? pictureOf(item) : thumbnailOf(item)).isNull();
        if (!shown && item.fileName && m_figures->isReading(BoardAssets::projectRelativePath(*item.fileName)))
            reading = true;
    }
    return reading;
}

void FreeformCanvas::thumbnailArrived()
{
    // A crop may be waiting for this very picture, so its Done button is brought up to date first.
    updateCropDone();
    emit pictureArrived();
    for (ObjectItem *shown : std::as_const(m_objects))
        if (BoardObjectGeometry::editsNote(shown->item().kind))
            shown->refresh();
    // A file still the size of a chip takes its preview's proportions once,
    // at most 260 points on its longer side.
    BoardEditing *boardEditing = editing();
    if (!boardEditing)
        return;
    for (const BoardItem &item : std::as_const(m_items)) {
        if (item.kind != Kind::File || item.height >= 60)
            continue;
        const QPixmap preview = thumbnailOf(item);
        if (preview.isNull())
            continue;
        // Pixels are divided by the device pixel ratio first, so 2000 by 1000 pixels at ratio 2
        // count as 1000 by 500. The factor is then 0.26 and the object becomes 260 by 130. A
        // preview of 200 by 100 keeps its size, as the factor never exceeds 1.
        const QSizeF size = QSizeF(preview.size()) / preview.devicePixelRatio();
        const double longest = std::max(size.width(), size.height());
        const double factor = longest > 1 ? std::min(260 / longest, 1.0) : 1.0;
        BoardItem grown = item;
        grown.width = size.width() * factor;
        grown.height = size.height() * factor;
        // A wide preview can stay below the height of 60 and come by here again: 1000 by 100
        // becomes 260 by 26. The second time nothing differs, so nothing is written. The update
        // goes out directly, without the "Change" step that commitObject opens.
        if (grown != item)
            boardEditing->updateBoardItem(grown, boardID());
    }
}

// ---- Editing in place ----------------------------------------------------------

QPlainTextEdit *FreeformCanvas::editor() const
{
    return m_editor.data();
}

// Opens a field over the object for its text or, for kinds that carry a note, for the note. Asking
// again for the object already being edited leaves its field and draft alone.
void FreeformCanvas::beginEditing(const QUuid &id)
{
    if (m_editingID == id)
        return;
    // The previous edit ends before the object is read, so the copy below already holds whatever
    // that commit changed.
    commitEdit();
    const std::optional<BoardItem> item = object(id);
    if (!item || !(BoardObjectGeometry::editsText(item->kind) || BoardObjectGeometry::editsNote(item->kind)))
        return;
    const bool note = BoardObjectGeometry::editsNote(item->kind);
    m_editingID = id;
    // A sticky note takes several lines; the other fields end on Return.
    auto *field = new ObjectTextField(item->kind != Kind::Text, viewport());
    field->setObjectName(QStringLiteral("boardObjectEditor"));
    field->setFrameShape(QFrame::NoFrame);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const CardStyle cardStyle = style();
    QColor ink = cardStyle.primary();
    QString placeholder = tr("Text");
    switch (item->kind) {
    case Kind::Text:
        ink = BoardObjectFaces::noteTextColour();
        placeholder = tr("Note");
        break;
    case Kind::Frame:
        ink.setAlphaF(0.75f);
        placeholder = tr("Frame");
        break;
    case Kind::TextBox:
        // A text box without a colour, or with one that gives no result, is written in the primary
        // ink.
        ink = BoardObjectFaces::namedColour(item->color, cardStyle).value_or(cardStyle.primary());
        break;
    case Kind::Image:
    case Kind::File:
        ink = cardStyle.primary();
        placeholder = tr("Note");
        break;
    default:
        ink = BoardObjectFaces::labelColour(*item);
        break;
    }
    if (note) {
        // The caption's field sits on its own little ground.
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { border-radius: 5px; }"));
    } else {
        // The object's own face shows through.
        field->viewport()->setAutoFillBackground(false);
        field->setAttribute(Qt::WA_TranslucentBackground);
        field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, ink);
    QColor faint = ink;
    // This sets the alpha and does not multiply it: a frame's ink has 0.75, but its placeholder
    // gets 0.45 like the others.
    faint.setAlphaF(0.45f);
    palette.setColor(QPalette::PlaceholderText, faint);
    field->setPalette(palette);
    field->setPlaceholderText(placeholder);
    field->setPlainText(note ? item->note.value_or(QString()) : item->text);
    const bool centred = item->kind != Kind::Text && item->kind != Kind::Frame;
    QTextOption option = field->document()->defaultTextOption();
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    field->document()->setDefaultTextOption(option);
    field->moveCursor(QTextCursor::End);
    field->onFinished = [this] { commitEdit(); };
    // The editor is known to the canvas only once it is filled, and the change signal is connected
    // after that, so setting the initial text does not count as typing. Both the editor and the
    // editing id must be set before placeEditor does anything.
    m_editor = field;
    // An auto-width text box grows while its text is typed.
    connect(field, &QPlainTextEdit::textChanged, this, [this, id] {
        updateObjectItem(id);
        placeEditor();
    });
    updateObjectItem(id);
    // The field gets its font and geometry before it is shown, so it does not appear at a wrong
    // place first.
    placeEditor();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
}

// Puts the field over its object. The area is worked out in board units and turned into viewport
// pixels only at the end, while the font is scaled by the zoom directly. It runs again on each
// change of the text.
void FreeformCanvas::placeEditor()
{
    if (!m_editor || !m_editingID)
        return;
    const std::optional<BoardItem> item = object(*m_editingID);
    const std::optional<QRectF> frame = displayFrame(*m_editingID);
    if (!item || !frame) {
        // The field is hidden but the edit stays open, so the draft is still there for commitEdit.
        m_editor->hide();
        return;
    }
    const CardStyle cardStyle = style();
    QFont font;
    QRectF area;
    switch (item->kind) {
    case Kind::Text:
        font = BoardObjectFaces::noteFont(cardStyle);
        area = BoardObjectFaces::textRect(*item, *frame).adjusted(-5, 0, 5, 0);
        break;
    case Kind::TextBox:
        font = BoardObjectFaces::textBoxFont(cardStyle);
        area = BoardObjectFaces::textRect(*item, *frame);
        break;
    case Kind::Frame:
        font = BoardObjectFaces::frameTitleFont(cardStyle);
        area = BoardObjectFaces::textRect(*item, *frame).adjusted(0, 0, 0, 8);
        break;
    case Kind::Image:
    case Kind::File: {
        font = cardStyle.captionFont();
        // The caption is measured from the live draft, so its field grows with the typing. It is
        // at least 140 wide and 26 high: a measured height of 12 gives 22 and is raised to 26,
        // while 30 gives 40.
        const double width = std::max(140.0, frame->width());
        const double height =
            std::max(26.0, BoardObjectFaces::captionHeight(m_editor->toPlainText(), width, cardStyle) + 10);
        area = BoardObjectGeometry::captionRect(*frame, height);
        break;
    }
    default:
        font = BoardObjectFaces::labelFont(cardStyle);
        area = BoardObjectFaces::labelRect(*item, *frame);
        break;
    }
    // A size of 13 at zoom 1.5 is 19.5 and becomes 20. The lower limit of 1 matters when zoomed
    // far out, because Qt does not accept a pixel size of zero.
    font.setPixelSize(std::max(1, int(std::round(font.pixelSize() * zoom()))));
    if (m_editor->font() != font)
        m_editor->setFont(font);
    // A one-line field of a shape or text box sits in the middle.
    if (item->kind != Kind::Text && !BoardObjectGeometry::editsNote(item->kind)) {
        // A plain text edit's document reports its height in lines, not pixels. The font is
        // already zoomed, so the spacing is divided by the zoom to get back to board units: 2
        // lines of 30 pixels at zoom 1.5 make 40, plus 8 is 48. The result never exceeds the area,
        // and a frame's title keeps its full area.
        const double lines = std::max(1.0, m_editor->document()->size().height());
        const double height = std::min(area.height(), lines * QFontMetricsF(font).lineSpacing() / zoom() + 8);
        if (item->kind != Kind::Frame)
            area = QRectF(area.left(), area.center().y() - height / 2, area.width(), height);
    }
    m_editor->setGeometry(mapFromScene(area).boundingRect());
}

// Ends the edit and stores the draft if it changed anything. It may be called at any time and does
// nothing when no edit is open, so other commands call it first.
void FreeformCanvas::commitEdit()
{
    if (!m_editingID)
        return;
    // The state is cleared before the field is touched. Hiding the field takes its focus away,
    // which asks for another commit, and that one must find nothing left to do. The redraw below
    // also sees the object as no longer being edited.
    const QUuid id = *std::exchange(m_editingID, std::nullopt);
    QPointer<QPlainTextEdit> field = std::exchange(m_editor, nullptr);
    if (!field)
        return;
    const QString draft = field->toPlainText();
    field->hide();
    field->deleteLater();
    setFocus(Qt::OtherFocusReason);
    updateObjectItem(id);
    // The object is read again because it may have been removed or changed during the edit. If it
    // is gone, the draft is dropped.
    const std::optional<BoardItem> item = object(id);
    if (!item || !editing())
        return;
    BoardItem changed = *item;
    if (BoardObjectGeometry::editsNote(item->kind)) {
        if (draft == item->note.value_or(QString()))
            return;
        // A caption of blanks only is removed, not stored; any other draft keeps its outer blanks.
        if (draft.trimmed().isEmpty())
            changed.note.reset();
        else
            changed.note = draft;
        commitObject(changed);
        return;
    }
    if (draft == item->text)
        return;
    // An object standing for a binder item renames it (its objects follow).
    if (item->representsID && !draft.trimmed().isEmpty()) {
        if (BinderOperations *operations = m_board.options().operations) {
            operations->renameItem(*item->representsID, draft.trimmed());
            return;
        }
    }
    changed.text = draft;
    // An auto-width box is measured anew from the final text, so text and size are stored together
    // in one change.
    if (changed.kind == Kind::TextBox && changed.autoWidth.value_or(false)) {
        const QSizeF size = BoardObjectGeometry::autoTextBoxSize(draft, BoardObjectGeometry::measureTextBoxText);
        changed.width = size.width();
        changed.height = size.height();
    }
    commitObject(changed);
}

// ---- Cropping ------------------------------------------------------------------

void FreeformCanvas::startCrop(const QUuid &id)
{
    const std::optional<BoardItem> item = object(id);
    if (!item || item->kind != Kind::Image)
        return;
    commitEdit();
    // Only one crop is open at a time. Starting again on the same image skips the cancel and
    // replaces its draft with a fresh one.
    if (m_crop && m_crop->id != id)
        cancelCrop();
    Crop crop;
    crop.id = id;
    crop.draft = BoardCrop::startingDraft(*item);
    m_crop = crop;
    setSelectedObjects({id});
    // The bar is made once and reused, so its signals are connected a single time; connecting on
    // each crop would run cancel and apply several times per click.
    if (!m_cropBar) {
        m_cropBar = new CropBar(viewport());
        connect(m_cropBar, &CropBar::cancelled, this, &FreeformCanvas::cancelCrop);
        connect(m_cropBar, &CropBar::done, this, &FreeformCanvas::applyCrop);
    }
    m_cropBar->show();
    m_cropBar->raise();
    updateObjectItem(id);
    updateCropDone();
    placeCropBar();
    viewport()->update();
}

std::optional<QUuid> FreeformCanvas::croppingID() const
{
    return m_crop ? std::optional(m_crop->id) : std::nullopt;
}

QRectF FreeformCanvas::cropDraft() const
{
    return m_crop ? m_crop->draft : QRectF(0, 0, 1, 1);
}

CropBar *FreeformCanvas::cropBar() const
{
    return m_cropBar.data();
}

void FreeformCanvas::cancelCrop()
{
    if (!m_crop)
        return;
    // The crop is cleared before the redraw, so the object is drawn without it. The id is taken
    // out first, as the redraw still needs it.
    const QUuid id = std::exchange(m_crop, std::nullopt)->id;
    if (m_cropBar)
        m_cropBar->hide();
    updateObjectItem(id);
    viewport()->update();
}

void FreeformCanvas::applyCrop()
{
    if (!m_crop)
        return;
    // A copy is needed, because cancelCrop clears the member while the draft is still used further
    // down.
    const Crop crop = *m_crop;
    const std::optional<BoardItem> item = object(crop.id);
    if (!item) {
        cancelCrop();
        return;
    }
    // The height is fitted to the cropped part of the picture, whose
    // proportions only the picture tells: while it is still being read the
    // crop waits for it (Done is greyed), rather than being stored over the
    // old proportions and drawn stretched.
    if (pictureIsReading(*item)) {
        updateCropDone();
        return;
    }
    cancelCrop();
    const QPixmap picture = pictureOf(*item);
    // A picture of 1200 by 800 pixels at ratio 2 counts as 600 by 400. If it could not be read, no
    // size is passed and the crop is still applied.
    const std::optional<QSizeF> size =
        picture.isNull() ? std::nullopt : std::optional(QSizeF(picture.size()) / picture.devicePixelRatio());
    const BoardItem cropped = BoardCrop::applied(*item, crop.draft, size);
    // A crop that changes nothing adds no step to the history.
    if (cropped != *item)
        commitObject(cropped);
}

void FreeformCanvas::updateCropDone()
{
    if (!m_cropBar || !m_crop)
        return;
    const std::optional<BoardItem> item = object(m_crop->id);
    // Done stays enabled when the object is gone, so pressing it still reaches applyCrop, which
    // then closes the crop.
    m_cropBar->doneButton()->setEnabled(!item || !pictureIsReading(*item));
}

void FreeformCanvas::placeCropBar()
{
    if (!m_cropBar || !m_crop) {
        if (m_cropBar)
            m_cropBar->hide();
        return;
    }
    const std::optional<QRectF> frame = displayFrame(m_crop->id);
    if (!frame)
        return;
    // Under the object, 8 points below it, centred.
    const QRect object = mapFromScene(*frame).boundingRect();
    const QSize size = m_cropBar->sizeHint();
    // The bar keeps its own size at every zoom; only the gap scales, so 8 becomes 12 at zoom 1.5.
    // With the object's centre at 400 and a bar 200 wide, its left edge is at 300.
    m_cropBar->setGeometry(object.center().x() - size.width() / 2, object.bottom() + int(8 * zoom()), size.width(),
                           size.height());
}

} // namespace velto
