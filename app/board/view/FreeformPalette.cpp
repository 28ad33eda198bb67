/*
 * Builds the bar of icon buttons over the freeform board and the pop-up grid of shapes it opens,
 * and hands clicks on to CorkboardView or FreeformCommands. The bar's buttons are made in
 * addButton, which records them in m_controls under an object name; control() finds them again by
 * that name, and a theme change redraws them from a glyph number kept as a property. The shape
 * tiles rely on a shared order instead: m_tiles runs parallel to kinds(). A chosen shape travels
 * from the tile's click through the chosen signal to addObjectOfKind.
 */
#include "app/board/view/FreeformPalette.h"

#include "app/board/rules/BoardShapes.h"
#include "app/board/view/AttachmentMenu.h"
#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/BoardGlyphs.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/CorkboardZoomBar.h"
#include "app/board/view/FreeformCanvas.h"
#include "app/board/view/FreeformCommands.h"
#include "app/panels/PanelStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace velto {

namespace {

using Kind = BoardItem::Kind;
using Glyph = BoardGlyphs::Glyph;

// The preview sits centred in its tile, so the two sizes leave a margin of (46 - 24) / 2 = 11
// points on all sides.
constexpr int previewSize = 24;
constexpr int tileSize = 46;

// A shape's preview in the 24-point box, in the accent colour.
void paintPreview(QPainter &p, Kind kind, const QColor &accent)
{
    const QRectF box(0, 0, previewSize, previewSize);
    p.setRenderHint(QPainter::Antialiasing);
    // Lines and arrows are stroked, not filled, so they return before the fill set-up below. The
    // ends stay 2 points inside the box, which leaves room for the 2.5-point pen and its round
    // caps.
    if (kind == Kind::Line || kind == Kind::Arrow) {
        p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(BoardShapes::arrow(QPointF(2, 22), QPointF(22, 2), kind == Kind::Arrow));
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    QPainterPath path;
    switch (kind) {
    case Kind::Square:
        path.addRect(box);
        break;
    // The box is as wide as it is high, so the 5-point corners are what tells the rectangle's
    // preview from the square's.
    case Kind::Rect:
        path.addRoundedRect(box, 5, 5);
        break;
    case Kind::Ellipse:
        path.addEllipse(box);
        break;
    case Kind::Triangle:
        path = BoardShapes::triangle(box);
        break;
    case Kind::RightTriangle:
        path = BoardShapes::rightTriangle(box);
        break;
    case Kind::Diamond:
        path = BoardShapes::diamond(box);
        break;
    case Kind::BlockArrow:
    case Kind::DoubleArrow: {
        // Block arrows are flatter than the box: 0.7 * 24 = 16.8 points high, starting at (24 -
        // 16.8) / 2 = 3.6 so that they stay centred.
        const double height = 0.7 * previewSize;
        path = BoardShapes::blockArrow(QRectF(0, (previewSize - height) / 2, previewSize, height),
                                       kind == Kind::DoubleArrow);
        break;
    }
    case Kind::Bubble:
        path = BoardShapes::bubble(box);
        break;
    case Kind::Callout:
        path = BoardShapes::callout(box);
        break;
    case Kind::Pentagon:
        path = BoardShapes::polygon(box, 5);
        break;
    case Kind::Star:
        path = BoardShapes::star(box);
        break;
    // A kind without a preview leaves the path empty, and drawing it then paints nothing.
    default:
        break;
    }
    p.drawPath(path);
}

// Draws the tile at 46 and at 92 pixels, so the icon has a sharp picture for normal and for
// double-density screens. Colours are taken from the palette at this moment and baked in, which is
// why a theme change has to build the icons anew.
QIcon tileIcon(Kind kind, const QPalette &palette)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(int(tileSize * ratio), int(tileSize * ratio));
        pixmap.fill(Qt::transparent);
        {
            // The painter lives in its own block so that it has finished with the pixmap before
            // the ratio is set and the icon takes it.
            QPainter p(&pixmap);
            // The scale lets the drawing below work in the same 46-point space for both sizes.
            p.scale(ratio, ratio);
            p.setRenderHint(QPainter::Antialiasing);
            QColor ground = PanelStyle::secondary(palette);
            // The product comes to 0.16, a faint ground in the secondary colour.
            ground.setAlphaF(0.16f * 0.4f * 2.5f);
            p.setPen(Qt::NoPen);
            p.setBrush(ground);
            p.drawRoundedRect(QRectF(0, 0, tileSize, tileSize), 9, 9);
            p.translate((tileSize - previewSize) / 2.0, (tileSize - previewSize) / 2.0);
            paintPreview(p, kind, PanelStyle::accent(palette));
        }
        // Set after painting: a pixmap that already had its ratio would make the painter scale by
        // itself, and together with p.scale the 2x picture would come out twice too large.
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Gives the translated name for the tooltip and the accessible name, looked up in ShapePalette's
// translation context since a free function has none. Kinds that have no tile give an empty
// string.
QString shapeName(Kind kind)
{
    switch (kind) {
    case Kind::Line:
        return ShapePalette::tr("Line");
    case Kind::Arrow:
        return ShapePalette::tr("Arrow");
    case Kind::Square:
        return ShapePalette::tr("Square");
    case Kind::Rect:
        return ShapePalette::tr("Rectangle");
    case Kind::Ellipse:
        return ShapePalette::tr("Ellipse");
    case Kind::Triangle:
        return ShapePalette::tr("Triangle");
    case Kind::RightTriangle:
        return ShapePalette::tr("Right Triangle");
    case Kind::Diamond:
        return ShapePalette::tr("Diamond");
    case Kind::BlockArrow:
        return ShapePalette::tr("Block Arrow");
    case Kind::DoubleArrow:
        return ShapePalette::tr("Double Arrow");
    case Kind::Bubble:
        return ShapePalette::tr("Speech Bubble");
    case Kind::Callout:
        return ShapePalette::tr("Callout");
    case Kind::Pentagon:
        return ShapePalette::tr("Pentagon");
    case Kind::Star:
        return ShapePalette::tr("Star");
    default:
        return {};
    }
}

} // namespace

// The order here is also the order of the tiles on screen and of m_tiles, so a new kind added to
// the list needs a case in paintPreview and in shapeName as well, or its tile comes out blank and
// unnamed. The list is built once, on first use, and the reference stays valid afterwards.
const QList<BoardItem::Kind> &ShapePalette::kinds()
{
    static const QList<Kind> list{Kind::Line,       Kind::Arrow,    Kind::Square,      Kind::Rect,    Kind::Ellipse,
                                  Kind::Triangle,   Kind::RightTriangle, Kind::Diamond, Kind::BlockArrow,
                                  Kind::DoubleArrow, Kind::Bubble,  Kind::Callout,     Kind::Pentagon, Kind::Star};
    return list;
}

// Being a Qt::Popup, the frame is a window of its own although it has a parent: it is placed in
// global coordinates and goes away on a click outside it.
ShapePalette::ShapePalette(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("shapePalette"));
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < kinds().size(); ++i) {
        const Kind kind = kinds().at(i);
        auto *tile = new QToolButton(this);
        // The object name is built from the kind's own name, not the translated one, so it stays
        // the same in all languages.
        tile->setObjectName(QStringLiteral("shape-") + BoardItem::kindName(kind));
        tile->setAutoRaise(true);
        tile->setIcon(tileIcon(kind, palette()));
        tile->setIconSize(QSize(tileSize, tileSize));
        tile->setFixedSize(tileSize, tileSize);
        tile->setToolTip(shapeName(kind));
        tile->setAccessibleName(shapeName(kind));
        tile->setFocusPolicy(Qt::NoFocus);
        // The kind is captured by value because the loop variable is gone by the time of the
        // click. The popover closes first, so it is no longer on screen when the receivers of
        // chosen run.
        connect(tile, &QToolButton::clicked, this, [this, kind] {
            close();
            emit chosen(kind);
        });
        m_tiles.append(tile);
        // Row and column follow from the index: the star, at index 13, lands in row 3, column 1.
        grid->addWidget(tile, i / 4, i % 4);
    }
}

// Redraws the tiles when the theme changes. Index i stands for the same shape in m_tiles and
// kinds(), since the constructor appended the tiles in that order.
void ShapePalette::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setIcon(tileIcon(kinds().at(i), palette()));
}

// Returns null for a kind the popover doesn't offer, such as a frame, so callers have to check.
QToolButton *ShapePalette::tile(BoardItem::Kind kind) const
{
    const qsizetype at = kinds().indexOf(kind);
    return at < 0 ? nullptr : m_tiles.at(at);
}

// The board and the commands are held by reference and used whenever a button is clicked, so both
// have to outlive the bar. The order of the calls below is the order of the controls from left to
// right.
FreeformPalette::FreeformPalette(CorkboardView &board, FreeformCommands &commands, QWidget *parent)
    : QWidget(parent), m_board(board), m_commands(commands)
{
    setObjectName(QStringLiteral("freeformPalette"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The layout has to be installed before the first addButton or addDivider, because both reach
    // it through layout().
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 5, 16, 5);
    row->setSpacing(8);

    QToolButton *newCard = addButton(QStringLiteral("newCard"), int(Glyph::newCard),
                                     tr("New card \u2014 a document that also appears in the binder and the normal "
                                        "corkboard"));
    connect(newCard, &QToolButton::clicked, this, [this] { m_board.newCard(false); });
    QToolButton *note = addButton(QStringLiteral("stickyNote"), int(Glyph::note),
                                  tr("Sticky note \u2014 board-only, and convertible to a card later (right-click "
                                     "\u25B8 Convert to Card)"));
    connect(note, &QToolButton::clicked, &m_commands, &FreeformCommands::addStickyNote);
    QToolButton *text = addButton(QStringLiteral("textBox"), int(Glyph::textFormat),
                                  tr("Text box \u2014 plain text on the canvas (not convertible to a card)"));
    connect(text, &QToolButton::clicked, &m_commands, &FreeformCommands::addTextBox);
    QToolButton *shapes = addButton(QStringLiteral("shapes"), int(Glyph::shapes), tr("Shapes and lines"));
    m_shapes = new ShapePalette(this);
    connect(m_shapes, &ShapePalette::chosen, &m_commands, &FreeformCommands::addObjectOfKind);
    // The button works as a toggle: if the popover is showing, the click closes it and stops
    // there.
    connect(shapes, &QToolButton::clicked, this, [this, shapes] {
        if (m_shapes->isVisible()) {
            m_shapes->close();
            return;
        }
        // The size is settled before the move, because centring needs the popover's final width.
        // With a button 30 wide and a popover 220 wide, its left edge lands 15 - 110 = 95 points
        // left of the button's, and its top 6 points below the button.
        m_shapes->adjustSize();
        const QPoint below = shapes->mapToGlobal(QPoint(shapes->width() / 2, shapes->height() + 6));
        m_shapes->move(below.x() - m_shapes->width() / 2, below.y());
        m_shapes->show();
    });
    QToolButton *frame = addButton(QStringLiteral("frame"), int(Glyph::frameDashed),
                                   tr("Add a frame \u2014 a labelled region; dragging it moves everything inside it"));
    connect(frame, &QToolButton::clicked, this, [this] { m_commands.addObjectOfKind(BoardItem::Kind::Frame); });
    addDivider();
    QToolButton *attach = addButton(QStringLiteral("attach"), int(Glyph::paperclip),
                                    tr("Attach \u2014 a photo or video, a web link or any file. Ctrl+V pastes too."));
    // The attach menu pops up from a view the button carries.
    auto *attachments = new AttachmentMenuView(attach);
    attachments->hide();
    // The board fills the view, and the button owns it as its parent.
    m_board.configureAttachMenu(*attachments);
    connect(attach, &QToolButton::clicked, this, [this, attach] {
        m_board.showAttachMenu(attach->mapToGlobal(QPoint(0, attach->height())));
    });
    addMenu(QStringLiteral("research"), int(Glyph::archive), tr("Add a file from the Research folder to this board"),
            [this](QMenu &menu) { m_commands.fillResearchMenu(menu); });
    addDivider();
    QToolButton *link = addButton(QStringLiteral("linkTool"), int(Glyph::connect),
                                  tr("Link tool \u2014 drag from any card, note, or shape to another to connect them; "
                                     "release on empty canvas to create a linked object (Esc to leave)"));
    // A click flips the checked state by itself, before clicked is emitted; setLinkToolOn then
    // puts button and ink in line with the state it is given.
    link->setCheckable(true);
    connect(link, &QToolButton::clicked, &m_commands, &FreeformCommands::toggleLinkTool);
    addMenu(QStringLiteral("documents"), int(Glyph::newCard),
            tr("Add documents to this board \u2014 one at a time, or all of them. New documents no longer appear "
               "here automatically."),
            [this](QMenu &menu) { m_commands.fillDocumentsMenu(menu); });
    addDivider();
    addMenu(QStringLiteral("arrange"), int(Glyph::arrange),
            tr("Arrange \u2014 grid, mind map, manuscript map, reset; align and distribute the selection. Hold Alt "
               "on Map the Manuscript to re-lay out everything on the ring."),
            [this](QMenu &menu) { m_commands.fillArrangeMenu(menu); });
    addMenu(QStringLiteral("zoom"), int(Glyph::zoom), tr("Zoom \u2014 presets, or fit everything on screen (Ctrl+0)"),
            [this](QMenu &menu) { m_commands.fillZoomMenu(menu); });
    addMenu(QStringLiteral("board"), int(Glyph::palette), tr("Board \u2014 background, export as image, bookmark"),
            [this](QMenu &menu) { m_commands.fillBoardMenu(menu); });
    // Comes last so that the bar's size takes in all the controls and dividers.
    adjustSize();
}

// Makes a button, adds it at the right end of the bar and appends it to m_controls. The name is
// the key for control() and should be unique; the glyph need not be, as the new card and documents
// buttons share one.
QToolButton *FreeformPalette::addButton(const QString &name, int glyph, const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Kept so that changeEvent can draw the same symbol again in another colour.
    button->setProperty("boardGlyph", glyph);
    button->setIcon(BoardGlyphs::icon(Glyph(glyph), palette().color(QPalette::WindowText), 18));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tip);
    // The accessible name is the part of the tip before the dash: "Text box" for the text box
    // button. A tip without a dash, such as "Shapes and lines", is used whole.
    button->setAccessibleName(tip.section(QStringLiteral(" \u2014"), 0, 0));
    // Clicking the bar leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    layout()->addWidget(button);
    m_controls.append(button);
    return button;
}

// Makes a button that opens a menu at once when pressed. The menu belongs to the button and gets
// its name plus "Menu", as in "zoomMenu".
QToolButton *FreeformPalette::addMenu(const QString &name, int glyph, const QString &tip,
                                      const std::function<void(QMenu &)> &fill)
{
    QToolButton *button = addButton(name, glyph, tip);
    auto *menu = new QMenu(button);
    menu->setObjectName(name + QStringLiteral("Menu"));
    // The fill function runs each time the menu is about to open, not when the bar is built, so
    // the entries can match the board at that moment. It is captured by value because the argument
    // is usually a temporary that ends with the call.
    connect(menu, &QMenu::aboutToShow, this, [menu, fill] { fill(*menu); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    // Hides the small arrow Qt draws on buttons with a menu, so these look like the others.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    return button;
}

void FreeformPalette::addDivider()
{
    layout()->addWidget(new BarDivider(18, this));
}

// Looks a button up by object name and returns null if there is none; the names are the ones
// passed to addButton.
QToolButton *FreeformPalette::control(const QString &name) const
{
    for (QToolButton *button : m_controls)
        if (button->objectName() == name)
            return button;
    return nullptr;
}

// Sets the checked state and the ink together: accent when on, text colour when off. setChecked
// doesn't emit clicked, so calling this can't run toggleLinkTool again.
void FreeformPalette::setLinkToolOn(bool on)
{
    QToolButton *link = control(QStringLiteral("linkTool"));
    if (!link)
        return;
    link->setChecked(on);
    const QColor ink = on ? PanelStyle::accent(palette()) : palette().color(QPalette::WindowText);
    link->setIcon(BoardGlyphs::icon(Glyph::connect, ink, 18));
}

void FreeformPalette::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    // The symbols are drawn in the text colour of the theme in use.
    const QColor ink = palette().color(QPalette::WindowText);
    for (QToolButton *button : std::as_const(m_controls))
        button->setIcon(BoardGlyphs::icon(Glyph(button->property("boardGlyph").toInt()), ink, 18));
    // The loop has just drawn the link symbol in the plain text colour, so an active link tool
    // needs its accent colour put back.
    if (QToolButton *link = control(QStringLiteral("linkTool")))
        setLinkToolOn(link->isChecked());
}

// The widget's own background is translucent, so the capsule is painted here, behind the buttons.
void FreeformPalette::paintEvent(QPaintEvent *)
{
    paintFloatingCapsule(*this);
}

} // namespace velto
