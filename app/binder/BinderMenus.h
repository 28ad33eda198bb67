#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace velto {

class BinderOperations;
class ProjectModel;

// Which items a row's command acts on: the whole selection, in binder
// order, when the row belongs to a selection of several; else the row.
namespace BinderTargets {
QList<QUuid> menuTargetIDs(ProjectModel &model, const QUuid &row);
// " (3 items)" when the row belongs to a selection of several; else "".
QString countSuffix(ProjectModel &model, const QUuid &row);
// The Markdown link to the item's file ("[Title](Draft/Chapter%201.md)",
// an image embed for an image); none when it has no file.
std::optional<QString> markdownLink(const ProjectModel &model, const BinderItem &item);
// The links of the items `ids` names, one per line in that order; items
// gone from the binder or without a file give no line.
QString markdownLinks(ProjectModel &model, const QList<QUuid> &ids);
// The coloured dot of a label in a menu; empty when the label has no colour.
QIcon labelSwatch(const QString &name, bool dark);
} // namespace BinderTargets

// The binder's menus: the New menu of the toolbar, the context menu of a
// row and its Status, Label and Section Type submenus. They decide which
// entries exist and which operation each runs; the operations do the work.
class BinderMenus {
public:
    struct Hooks {
        std::function<BinderOperations &()> operations;
        // Runs a creating command, then renames what it selected.
        std::function<void(const std::function<void()> &create)> createThenRename;
        std::function<void(const QUuid &id, const QString &text)> startRename;
        // Asks for files to copy into Research next to `anchor`.
        std::function<void(const std::optional<QUuid> &anchor)> importResearchFiles;
        // Asks for a new name of the resource's file on disk and renames it.
        std::function<void(const QUuid &id, const QString &fileName)> renameFileOnDisk;
        // A new bibliography document in the Bibliography folder.
        std::function<void()> newBibliographyFile;
        // Puts text on the clipboard.
        std::function<void(const QString &text)> copyText;
        // Opens a file with the desktop's application for it.
        std::function<void(const QString &path)> openExternally;
        // Lists the files of Research on disk that the binder does not
        // show yet; unset while the window cannot.
        std::function<void()> showNewResearchFiles;
        // Whether the project has references to name a file after, and the
        // question that names a resource's file after one of them.
        std::function<bool()> hasReferences;
        std::function<void(const QUuid &id)> nameByCitationKey;
        // Converts a resource image to PNG.
        std::function<void(const QUuid &id)> convertToPNG;
        // Reads the text of a resource image into a new Research note.
        std::function<void(const QUuid &id)> recognizeText;
        // Shows a document in a quick reference window of its own.
        std::function<void(const QUuid &id)> openInQuickReference;
    };

    BinderMenus(ProjectModel &model, Hooks hooks);
    // The window's quick reference windows are the window's own, so the
    // window hands this one in once it holds the binder.
    void setOpenInQuickReference(std::function<void(const QUuid &id)> open)
    {
        m_hooks.openInQuickReference = std::move(open);
    }

    void fillNewMenu(QMenu &menu);
    void fillContextMenu(QMenu &menu, const BinderItem &item);
    void fillMetaMenus(QMenu &menu, const BinderItem &item);
    // The item's "Unnumbered Heading" and "Unlisted Heading" switches.
    static void addHeadingToggles(ProjectModel &model, QMenu &menu, const BinderItem &item);
    // The Status, Label and Section Type submenus for the items `targets`
    // gives when a choice is made (a count when several).
    static void fillMetaMenus(ProjectModel &model, QMenu &menu, const BinderItem &item,
                              const std::function<QList<QUuid>()> &targets);

    // The New menu's actions, also used by the toolbar and the keys.
    void newDocument(const QString &extension);
    void newChildDocument();
    void newFolder();
    void newDocumentFromTemplate(const QUuid &templateID, const std::optional<QUuid> &place);

private:
    void fillTrashedMenu(QMenu &menu, const BinderItem &item);
    void fillMoveToMenu(QMenu &menu, const BinderItem &item);
    void addTemplateMenu(QMenu &menu, const std::optional<QUuid> &place, bool enabled);
    void applyToTargets(const QUuid &row, const std::function<void(BinderItem &)> &edit);
    BinderOperations &operations() { return m_hooks.operations(); }

    ProjectModel &m_model;
    Hooks m_hooks;
};

} // namespace velto
