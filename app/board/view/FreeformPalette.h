#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class QMenu;
class QToolButton;

namespace velto {

class CorkboardView;
class FreeformCommands;

// The shapes popover of the add palette: fourteen tiles, each the preview
// of a shape on a faint rounded ground, four to a row; a click closes it
// and adds that shape where the next object goes.
class ShapePalette final : public QFrame {
    Q_OBJECT
public:
    explicit ShapePalette(QWidget *parent = nullptr);
    // line, arrow, square, rect, ellipse, triangle, rightTriangle, diamond,
    // blockArrow, doubleArrow, bubble, callout, pentagon, star.
    static const QList<BoardItem::Kind> &kinds();
    QToolButton *tile(BoardItem::Kind kind) const;

signals:
    void chosen(BoardItem::Kind kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<QToolButton *> m_tiles;
};

// The floating bar over the top of the freeform board: what adds to the
// board (a new card, a sticky note, a text box, shapes, a frame, an
// attachment, a research file, documents), the link tool, and the Arrange,
// Zoom and Board menus. Every control is an icon with a tooltip.
class FreeformPalette final : public QWidget {
    Q_OBJECT
public:
    FreeformPalette(CorkboardView &board, FreeformCommands &commands, QWidget *parent = nullptr);

    // The controls, in their order, for tests and the window's help.
    QToolButton *control(const QString &name) const;
    QList<QToolButton *> controls() const { return m_controls; }
    ShapePalette *shapes() const { return m_shapes; }
    // The link tool's look follows the board.
    void setLinkToolOn(bool on);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *addButton(const QString &name, int glyph, const QString &tip);
    QToolButton *addMenu(const QString &name, int glyph, const QString &tip,
                         const std::function<void(QMenu &)> &fill);
    void addDivider();

    CorkboardView &m_board;
    FreeformCommands &m_commands;
    QList<QToolButton *> m_controls;
    ShapePalette *m_shapes = nullptr;
};

} // namespace velto
