// The command palette's list in a window: its fixed commands in their
// order, run through the window's actions, then the generated rows.

#include "support/ShellTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/targets/SprintController.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"
#include "app/shell/menus/PaletteCommands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>
#include <QSet>
#include <QTemporaryDir>

namespace velto::testing {
namespace {

using C = CommandId;

QStringList titlesOf(const QList<PaletteCommand> &commands)
{
    QStringList titles;
    for (const PaletteCommand &command : commands)
        titles.append(command.title);
    return titles;
}

BinderItem document(const QString &title, const QString &file)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.fileName = file;
    return item;
}

TEST(PaletteCommandsTest, AnEmptyWindowListsTheFiftyFourFixedRowsInOrder)
{
    ensureGuiApplication();
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    QMainWindow window;
    auto *controller = new CommandController(window, &model, prefs, {});
    const QList<PaletteCommand> commands = paletteCommands(*controller, model);

    const QStringList expected = {
        u"New Document"_qs, u"New Folder"_qs, u"Duplicate"_qs, u"Sync Now"_qs, u"Back"_qs, u"Forward"_qs,
        u"Bookmarks\u2026"_qs, u"Show References"_qs, u"Comments & Suggestions"_qs, u"Bibliography Panel"_qs,
        u"Markup: Full Markup"_qs, u"Markup: Simple Markup"_qs, u"Markup: No Markup"_qs, u"Show Preview"_qs,
        u"Show Inspector"_qs, u"Show Binder"_qs, u"Compile Project\u2026"_qs, u"Project Settings\u2026"_qs,
        u"Quick Open Document\u2026"_qs, u"Go To\u2026"_qs, u"Tag Index\u2026"_qs, u"Graph View\u2026"_qs,
        u"Format All Tables"_qs, u"Toggle Checkbox"_qs, u"Move Line Up"_qs, u"Move Line Down"_qs,
        u"Duplicate Line"_qs, u"Bookmark This Document"_qs, u"Today's Journal Entry"_qs,
        u"Journal Calendar\u2026"_qs, u"Composition Mode"_qs, u"Split Editor"_qs, u"Third Pane"_qs,
        u"Welcome Window"_qs, u"Start Writing Sprint (25 min)"_qs, u"Preferences \u25B8 General"_qs,
        u"Preferences \u25B8 Editor"_qs, u"Preferences \u25B8 Suggesting"_qs, u"Preferences \u25B8 Writing"_qs,
        u"Preferences \u25B8 Canvas"_qs, u"Preferences \u25B8 Assistant"_qs, u"Preferences \u25B8 Compile"_qs,
        u"Preferences \u25B8 Tools & Storage"_qs, u"Preferences \u25B8 Account"_qs,
        u"Add Starter Snippets to Templates"_qs, u"Review Changes Bar"_qs,
        u"Next Change"_qs, u"Previous Change"_qs, u"Accept Change"_qs, u"Reject Change"_qs,
        u"Cite from Zotero\u2026"_qs, u"Add Reference by DOI\u2026"_qs, u"Mark as Reviewed"_qs,
        u"Take Snapshot with Name\u2026"_qs,
    };
    ASSERT_EQ(expected.size(), 54);
    EXPECT_EQ(titlesOf(commands).mid(0, 54), expected);

    // Rows run the window's own commands and show the keys it binds.
    const qsizetype back = titlesOf(commands).indexOf(u"Back"_qs);
    EXPECT_EQ(commands.at(back).shortcut,
              controller->action(C::NavigateBack)->shortcut().toString(QKeySequence::NativeText));
    EXPECT_FALSE(commands.at(back).shortcut.isEmpty());
    int ran = 0;
    controller->registerHandler(C::AddStarterSnippets, [&ran] { ++ran; });
    controller->refresh();
    commands.at(titlesOf(commands).indexOf(u"Add Starter Snippets to Templates"_qs)).run();
    EXPECT_EQ(ran, 1);
    // A command with nothing behind it is listed, off, as its menu item is.
    const qsizetype zotero = titlesOf(commands).indexOf(u"Cite from Zotero\u2026"_qs);
    EXPECT_EQ(commands.at(zotero).enabled, controller->action(C::ReferenceFromZotero)->isEnabled());
}

TEST(PaletteCommandsTest, RowsFollowTheProjectTheSelectionAndTheSprint)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    const BinderItem untitled = document(QString(), u"u.md"_qs);
    const BinderItem notes = document(u"Notes"_qs, u"n.md"_qs);
    const BinderItem twin = document(u"Notes"_qs, u"n2.md"_qs);
    BinderItem part;
    part.id = QUuid::createUuid();
    part.title = u"Part"_qs;
    part.isFolder = true;
    part.children << untitled << notes << twin;
    model.adoptProject(temp.filePath(u"Book.velto"_qs), {part});
    QMainWindow window;
    auto *controller = new CommandController(window, &model, prefs, {});

    QStringList titles = titlesOf(paletteCommands(*controller, model));
    // A project folder offers its Research folder, after "Sync Now".
    EXPECT_EQ(titles.indexOf(u"Show Research Folder in File Manager"_qs), titles.indexOf(u"Sync Now"_qs) + 1);
    // Documents in binder order after the settings rows; folders get none;
    // an empty title reads "Untitled", two alike give two rows.
    const qsizetype first = titles.indexOf(u"Open: Untitled"_qs);
    EXPECT_EQ(first, titles.indexOf(u"Preferences \u25B8 Account"_qs) + 1);
    EXPECT_EQ(titles.mid(first, 3), (QStringList{u"Open: Untitled"_qs, u"Open: Notes"_qs, u"Open: Notes"_qs}));
    EXPECT_FALSE(titles.contains(u"Open: Part"_qs));
    EXPECT_FALSE(titles.contains(u"Open in Quick Reference Window"_qs)); // nothing selected

    // A selected folder gives no document rows; a document with a file all three, last.
    model.setEditorSelection({part.id});
    EXPECT_FALSE(titlesOf(paletteCommands(*controller, model)).contains(u"Open in Quick Reference Window"_qs));
    model.setEditorSelection({notes.id});
    titles = titlesOf(paletteCommands(*controller, model));
    EXPECT_EQ(titles.mid(titles.size() - 3),
              (QStringList{u"Open in Quick Reference Window"_qs, u"Open in Default App"_qs, u"Show in File Manager"_qs}));

    // While a sprint runs both sprint rows are listed, the start row first.
    SprintController::shared().start(25, model);
    titles = titlesOf(paletteCommands(*controller, model));
    SprintController::shared().stop(true);
    EXPECT_EQ(titles.indexOf(u"End Writing Sprint"_qs), titles.indexOf(u"Start Writing Sprint (25 min)"_qs) + 1);
    // Menu titles come without the "&&" a menu needs for "&".
    for (const QString &title : std::as_const(titles))
        EXPECT_FALSE(title.contains(u"&&"_qs)) << title.toStdString();
}

TEST(PaletteCommandsTest, EveryCommandOfTheMenusIsInThePalette)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.adoptProject(temp.filePath(u"Book.velto"_qs), {});
    QMainWindow window;
    auto *controller = new CommandController(window, &model, prefs, {});
    // Every command of the menus does nothing but say it ran.
    QSet<int> ran;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if ((entry.kind == EntryKind::Item || entry.kind == EntryKind::Check) && entry.id != noCommand)
            controller->registerHandler(entry.id, [&ran, id = entry.id] { ran.insert(int(id)); });
    }
    const QList<PaletteCommand> commands = paletteCommands(*controller, model);
    const QStringList titles = titlesOf(commands);

    // The writer finds File > Import > Word Review… by its words, and the
    // row runs the menu's own command.
    const PaletteRows::Sections found = PaletteRows::sections(titles, u"Word Review"_qs, {});
    ASSERT_GT(found.count(), 0);
    EXPECT_EQ(titles.at(found.at(0)), u"File \u25B8 Import \u25B8 Word Review\u2026"_qs);
    EXPECT_TRUE(commands.at(found.at(0)).enabled);
    commands.at(found.at(0)).run();
    EXPECT_TRUE(ran.contains(int(C::ImportReviewFromWord)));

    // Every item the menus show is run by a row (the fixed rows under their
    // own titles, the others under their place in the menus), and no
    // command has two rows but the settings panes.
    ran.clear();
    for (const PaletteCommand &command : commands)
        if (command.enabled)
            command.run();
    int items = 0;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.kind != EntryKind::Item && entry.kind != EntryKind::Check)
            continue;
        const QAction *action = controller->action(entry.id);
        if (!action || !action->isVisible() || !action->isEnabled())
            continue;
        ++items;
        EXPECT_TRUE(ran.contains(int(entry.id))) << MenuAccelerators::plainTitle(action->text()).toStdString();
    }
    EXPECT_GT(items, 150);
    EXPECT_EQ(std::count_if(titles.cbegin(), titles.cend(),
                            [](const QString &row) { return row.endsWith(u"Show Binder"_qs); }),
              1)
        << "offered above as \u201CShow Binder\u201D";
}

} // namespace
} // namespace velto::testing
