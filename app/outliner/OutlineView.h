#pragma once

#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace velto {

class BinderOperations;
class DragGuideStore;
class OutlineCommands;
class OutlineItemModel;
class OutlineList;
class OutlineMenus;
class OutlineRowDelegate;
class OutlineSelection;
class ProjectModel;
class RenameRequests;
struct BinderItem;

struct OutlineViewOptions {
    // The compact list beside an editor: titles only, no New Section bar.
    bool titleOnly = false;
    // The folder listed; none: the folder of the editor's selection, which
    // the outline follows (its own edits do not move it elsewhere).
    std::optional<QUuid> containerID;
    // The window's binder edits (undo steps, prompts).
    std::function<BinderOperations &()> operations;
    // The window's rename requests, when it has them: a request for an
    // outline row opens its title or synopsis field.
    RenameRequests *renameRequests = nullptr;
    // The title-only form tells its creator what the writer opened.
    std::function<void(const QUuid &id)> onDocumentSelected;
    std::function<void(const QUuid &id)> onContainerEntered;
    // The full form shows a document in the editor (the window's mode).
    std::function<void()> showEditor;
    // Unset while the window has no Quick Reference window.
    std::function<void(const QUuid &id)> openInQuickReference;
};

// The outline of a binder folder: its items as indented rows with their
// synopsis, label, status, section type, word count and target, edited in
// place. It is the window's outline mode, and in its title-only form the
// list beside an editor. It registers with the application's arrow-key
// router while it is on screen. It owns nothing of the project: it shows
// the window's model and changes it through the binder operations.
class OutlineView final : public QWidget {
    Q_OBJECT
public:
    OutlineView(ProjectModel &model, OutlineViewOptions options, QWidget *parent = nullptr);
    ~OutlineView() override;

    OutlineList *list() const { return m_list; }
    OutlineItemModel &rows() const { return *m_items; }
    OutlineSelection &selection() const { return *m_selection; }
    OutlineCommands &commands() const { return *m_commands; }
    OutlineMenus &menus() const { return *m_menus; }
    DragGuideStore &guide() const { return *m_guide; }
    bool titleOnly() const { return m_options.titleOnly; }
    // The folder listed now.
    QUuid containerID() const;
    // Shows another folder (the pinned one of the paired layout).
    void setContainerID(const std::optional<QUuid> &id);
    QLabel *emptyLabel() const { return m_empty; }
    QWidget *newSectionBar() const { return m_bar; }
    QToolButton *folderButton() const { return m_folderButton; }
    QToolButton *templateButton() const { return m_templateButton; }
    // Opens a row's item: in the full form a document goes to the editor
    // and a folder becomes the editor's selection; the title-only form
    // tells its creator.
    void openItem(const BinderItem &item);
    void showContextMenu(const QPoint &position);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Hold;
    void buildBar();
    void published(const QString &name);
    void followEditorSelection();
    void containerChanged();
    void rowsChanged();
    void updateBar();
    void applyColumnWidths();
    void columnResized(int section, int oldSize, int newSize);
    void preferenceChanged(const QString &key);
    bool handleKey(QKeyEvent *event);
    bool isTextEditingActive() const;
    void renameRequestsChanged();
    void setRenaming(bool renaming);
    void registerWithRouter();
    void claimKeyFocus();
    void showCellMenu(const QUuid &id, int column, const QRect &cell);
    void createThenRename(std::function<std::optional<QUuid>()> create);
    std::optional<QUuid> folderTarget();

    ProjectModel &m_model;
    OutlineViewOptions m_options;
    std::unique_ptr<OutlineItemModel> m_items;
    std::unique_ptr<OutlineSelection> m_selection;
    std::unique_ptr<OutlineCommands> m_commands;
    std::unique_ptr<OutlineMenus> m_menus;
    DragGuideStore *m_guide;
    OutlineRowDelegate *m_delegate;
    QStackedWidget *m_stack;
    OutlineList *m_list;
    QLabel *m_empty;
    QLabel *m_subtitle = nullptr;
    QWidget *m_bar = nullptr;
    QToolButton *m_folderButton = nullptr;
    QToolButton *m_templateButton = nullptr;
    QTimer *m_widthSave;
    std::optional<QUuid> m_arrowToken;
    int m_hold = 0;
    bool m_adjustingColumns = false;
    bool m_renaming = false;
};

} // namespace velto
