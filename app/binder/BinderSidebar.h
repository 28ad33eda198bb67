#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include "app/binder/BinderViewState.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QToolButton;

namespace velto {

class BinderDragDrop;
class BinderListView;
class BinderMenus;
class BinderOperations;
class BinderRowDelegate;
class BinderRowModel;
class CollectionsPane;
class ConfirmationPrompt;
class ProjectBibliography;
class ProjectModel;
class ProjectStorage;
class ReferenceCount;
class RenameRequests;
struct SavedSearch;

// The binder column of a project window: the binder tree as indented rows
// with the toolbar below it and the project's collections. It owns no
// project data: it shows the window's ProjectModel and changes it through
// the binder operations. The selection of its list is the model's editor
// selection, both ways.
class BinderSidebar final : public QWidget {
    Q_OBJECT
public:
    explicit BinderSidebar(ProjectModel &model, QWidget *parent = nullptr);
    ~BinderSidebar() override;

    // The window's binder operations (its undo stack and prompts). Without
    // them the sidebar makes its own on first use, with a dialog prompt.
    void setOperations(BinderOperations *operations);
    BinderOperations &operations();
    // The window's rename requests: a request for the binder's row opens
    // its rename field, and the sidebar reports whether one is open.
    void setRenameRequests(RenameRequests *requests);
    // Called by Tab: hands the keyboard to the view beside the binder;
    // answers whether it took it. Unset, the arrow-key router decides.
    std::function<bool()> focusGroupView;

    // Opens the rename field of the item's row (showing the row first).
    void startRename(const QUuid &id, const QString &text);
    // Runs a creating command, then renames the item it selected when that
    // differs from the first selected item before.
    void createThenRename(const std::function<void()> &create);
    bool isRenaming() const;
    // Asks for a new name of a resource's file, once the menu that chose
    // this has closed, and renames the file on disk (the title stays).
    void renameFileOnDisk(const QUuid &id, const QString &fileName);
    // The question asked; a dialog of the window unless replaced (tests).
    std::function<std::optional<QString>(const QString &current)> askDiskFileName;
    // Names a resource's file after a citation key, asked with the
    // "Name by Citation Key" question (or `askCitationKeyName`: the file
    // name the chosen key gives, none when cancelled).
    void nameByCitationKey(const QUuid &id);
    std::function<std::optional<QString>(const QString &title, const std::optional<QString> &fileName,
                                         const QList<BibEntry> &references)>
        askCitationKeyName;
    // Converts a resource image to PNG beside it; the old file goes to the
    // desktop's trash.
    void convertToPNG(const QUuid &id);
    // Lists the files of the Research folder on disk that the binder does
    // not show yet and selects the first; says so when there are none.
    void showNewResearchFiles();

    // The window toolbar's search button: its click and its menu.
    void toggleSearch(bool searching);
    void fillSearchMenu(QMenu &menu);
    void applySavedSearch(const SavedSearch &search);

    // The corkboard-beside-the-editor button shows only where the window
    // has that view to offer.
    void setCorkboardOffered(bool offered);

    BinderListView *listView() const { return m_list; }
    BinderRowModel *rowModel() const { return m_rows.get(); }
    BinderMenus &menus() { return *m_menus; }
    // The bibliography menu of the toolbar: its entries, and its button.
    void fillBibliographyMenu(QMenu &menu);
    QToolButton *bibliographyButton() const { return m_bibliographyButton; }
    // Outside bibliography files the project lists that the writer has not
    // chosen on this computer are read only after asking (once per list in
    // this window), when the project opens or its list changes. The
    // question is the window's unless replaced (tests).
    void askAboutOutsideBibliographies();
    std::function<bool(const QStringList &files)> askToReadOutsideBibliographies;
    const BinderViewState &viewState() const { return m_state; }

signals:
    // The window shows the binder and switches its search on.
    void searchRequested();
    // The search was switched off (its query emptied).
    void searchDismissed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildToolbar(QWidget *bar);
    // The toolbar's symbols in the colours of the palette now.
    void tintToolbar();
    ProjectStorage *windowStorage() const;
    void followCloudPlaceholders();
    void readSettings();
    void published(const QString &name);
    void showSelectionFromModel();
    void writeSelectionToModel();
    void finishRename(const QUuid &id, const QString &text, bool changed);
    void showContextMenu(const QPoint &at);
    void importResearchFiles(const std::optional<QUuid> &anchor);
    void updateExpandControl();
    void updateBibliographyFace();
    ProjectBibliography *windowBibliography() const;
    void presentReferenceSearch(bool doi);
    // The bibliography's sources changed: reload and count again.
    void referencesChanged();
    bool handleKey(QKeyEvent *event);

    ProjectModel &m_model;
    BinderViewState m_state;
    std::unique_ptr<BinderRowModel> m_rows;
    std::unique_ptr<BinderDragDrop> m_dragDrop;
    std::unique_ptr<BinderMenus> m_menus;
    BinderRowDelegate *m_delegate = nullptr;
    BinderListView *m_list = nullptr;
    CollectionsPane *m_collections = nullptr;
    QToolButton *m_expandButton = nullptr;
    QToolButton *m_corkboardButton = nullptr;
    QToolButton *m_bibliographyButton = nullptr;
    ReferenceCount *m_references = nullptr;
    QPointer<BinderOperations> m_operations;
    std::unique_ptr<ConfirmationPrompt> m_ownPrompt;
    std::unique_ptr<BinderOperations> m_ownOperations;
    QPointer<RenameRequests> m_renameRequests;
    std::optional<QUuid> m_renamingID;
    std::optional<QUuid> m_arrowToken;
    bool m_syncingSelection = false;
    bool m_listWroteSelection = false;
    QStringList m_askedOutsideBibliographies;
};

} // namespace velto
