#pragma once

#include "app/board/view/CorkboardView.h"
#include "app/panels/rename/RenameField.h"

#include <QIcon>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QSlider;
class QToolButton;

namespace velto {

class ProjectModel;

// The bar above a board: the project's name at the binder's top level,
// else the path of the shown folder, its ancestors as links and its own
// title last, which a click renames in place.
class BoardHeader final : public QWidget {
    Q_OBJECT
public:
    using Rename = std::function<void(const QUuid &id, const QString &title)>;

    BoardHeader(ProjectModel &model, Rename rename, QWidget *parent = nullptr);

    // The folder shown (none or the root: the project's name).
    void showContainer(const std::optional<QUuid> &id);
    // What an ancestor link opens; unset, it selects the item.
    std::function<void(const QUuid &id)> openAncestor;
    // The entries shown, as their texts (tests).
    QStringList texts() const;
    void beginRename();
    RenameField *renameField() const { return m_renameField; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void finishRename(const QString &text, bool changed);

    ProjectModel &m_model;
    Rename m_rename;
    std::optional<QUuid> m_container;
    QHBoxLayout *m_row;
    QPointer<RenameField> m_renameField;
    bool m_renaming = false;
};

// The corkboard mode's pane: the header bar above a corkboard that shows
// the folder of the current selection.
class CorkboardPane final : public QWidget {
    Q_OBJECT
public:
    CorkboardPane(ProjectModel &model, CorkboardViewOptions options, BoardHeader::Rename rename,
                  QWidget *parent = nullptr);
    CorkboardView &board() const { return *m_board; }
    BoardHeader &header() const { return *m_header; }

private:
    CorkboardView *m_board;
    BoardHeader *m_header;
};

// A padlock, shut or open, in one colour (the paired editor's lock and the
// outline folder's lock).
QIcon padlockIcon(bool locked, const QColor &colour);

// The row floating over the paired board's bottom edge: the choice of
// corkboard or outline (when the window can show an outline), the outline
// folder's lock while the outline shows, and the card size while the
// corkboard shows, which a double click puts back to 1.
class BoardSwitcher final : public QWidget {
    Q_OBJECT
public:
    BoardSwitcher(CorkboardView &board, bool offersOutline, QWidget *parent = nullptr);
    QSlider *slider() const { return m_slider; }
    QToolButton *corkboardChoice() const { return m_corkboardChoice; }
    QToolButton *outlineChoice() const { return m_outlineChoice; }
    QToolButton *lockButton() const { return m_lock; }
    void refresh();
    // What the paired layout shows now.
    void showState(bool showsOutline, bool outlineRootLocked);
    // The writer picked a pane, or flipped the lock.
    std::function<void(bool outline)> onPaneChosen;
    std::function<void()> onLockToggled;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CorkboardView &m_board;
    QSlider *m_slider;
    QWidget *m_sizeRow;
    QToolButton *m_corkboardChoice = nullptr;
    QToolButton *m_outlineChoice = nullptr;
    QToolButton *m_lock = nullptr;
    bool m_showsOutline = false;
};

} // namespace velto
