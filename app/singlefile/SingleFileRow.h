#pragma once

#include "app/model/project/ProjectModel.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace velto {

class SingleFileSidebar;
class SymbolLabel;
class ToneLabel;

// A font of the side panels' text scale, where 13 is the desktop's
// ordinary text size.
QFont singleFileSidebarFont(const QFont &base, double points, QFont::Weight weight = QFont::Normal);

// The inline rename field: Return and the loss of the keyboard commit,
// Escape cancels (Escape is taken before any shortcut of the window).
class RenameLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit RenameLineEdit(QWidget *parent = nullptr);

signals:
    void cancelled();
    void focusLost();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// One open file of the "Document Binder": its symbol, name (or the rename
// field), date, preview and folder hint. A click brings its window to the
// front, a double click renames it; its menu renames, shows it in the file
// manager, copies its path and closes its window.
class SingleFileRow final : public QWidget {
    Q_OBJECT
public:
    struct Facts {
        QString name;
        QString path;
        QString symbol;
        std::optional<QDateTime> date;
        QString preview;
        std::optional<QString> hint;
        bool current = false;
        bool renaming = false;
        int base = 13;
    };

    SingleFileRow(SingleFileSidebar &sidebar, ProjectModel &model, QWidget *parent = nullptr);

    void show(const Facts &facts);
    ProjectModel *model() const { return m_model; }
    const Facts &facts() const { return m_facts; }
    RenameLineEdit *renameField() const { return m_rename; }
    QString dateText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void openRenameField();
    void closeRenameField();

    SingleFileSidebar &m_sidebar;
    QPointer<ProjectModel> m_model;
    Facts m_facts;
    SymbolLabel *m_symbol;
    QLabel *m_name;
    QPointer<RenameLineEdit> m_rename;
    ToneLabel *m_date;
    ToneLabel *m_preview;
    ToneLabel *m_hint;
    QHBoxLayout *m_title;
};

} // namespace velto
