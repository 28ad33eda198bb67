#pragma once

#include "app/board/view/CorkboardView.h"
#include "app/panels/rename/RenameField.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QSlider;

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

// The card-size row floating over the paired board's bottom edge; a double
// click puts the size back to 1.
class CardSizeSwitcher final : public QWidget {
    Q_OBJECT
public:
    CardSizeSwitcher(CorkboardView &board, QWidget *parent = nullptr);
    QSlider *slider() const { return m_slider; }
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CorkboardView &m_board;
    QSlider *m_slider;
};

} // namespace velto
