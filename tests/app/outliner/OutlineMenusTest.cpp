// An outline row's context menu: its entries for documents and folders,
// the groups the fixed folders and the special folders go without, the
// counted labels of a selection, and what the writing target, heading flag
// and trash entries do.
#include "OutlinerTestSupport.h"

#include "app/outliner/OutlineMenus.h"

#include <QMenu>

using namespace velto;
using namespace velto::testing;

namespace {

// Builds the real menus over the outline fixture's model and stands in for the outside world with
// two hooks. The tests either read a filled menu as one line of text or find an entry in it and
// trigger it.
class OutlineMenusTest : public OutlinerFixture {
protected:
    void SetUp() override
    {
        OutlinerFixture::SetUp();
        openOutline();
        OutlineMenus::Hooks hooks;
        // The operations are looked up each time the hook is called, so the fixture's object has
        // to outlive the menus' use of it.
        hooks.operations = [this]() -> BinderOperations & { return *operations; };
        // The text lands in a member instead of on the clipboard, where a test can read it back.
        hooks.copyText = [this](const QString &text) { copied = text; };
        menus = std::make_unique<OutlineMenus>(*model, hooks);
    }

    // The menu's entries as one line: "—" for a divider, "▸" after a submenu.
    QString entries(const QString &row)
    {
        // The menu lives only for this call; what goes back is a copy of its texts, so no action
        // outlives it.
        QMenu menu;
        menus->fillContextMenu(menu, item(row));
        QStringList texts;
        for (QAction *action : menu.actions())
            texts.append(action->isSeparator() ? QStringLiteral("—")
                                               : action->text() + (action->menu() ? QStringLiteral("▸") : QString()));
        return texts.join(u'|');
    }

    // Searches the given menu's own entries by exact text, counts included, and does not look into
    // submenus. An entry of a submenu is reached by finding its parent first and passing that
    // one's menu().
    QAction *action(QMenu &menu, const QString &text)
    {
        for (QAction *each : menu.actions()) {
            if (each->text() == text)
                return each;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    std::unique_ptr<OutlineMenus> menus;
    QString copied;
};

} // namespace

TEST_F(OutlineMenusTest, DocumentsFoldersAndFixedFoldersGetTheirOwnEntries)
{
    // Each piece ends in a bar so that the pieces can be joined as they are. Since entries() puts
    // bars only between texts, a menu that ends with the metadata group needs the last bar chopped
    // off.
    const QString creating = QStringLiteral("New Document|New Child Document|—|Rename|Edit Synopsis|—|");
    const QString moving = QStringLiteral("—|Move Up|Move Down|Indent →|← Outdent|—|");
    const QString meta = QStringLiteral("—|Unnumbered Heading|Unlisted Heading|—|Status▸|Label▸|Section Type▸|");
    EXPECT_EQ(entries(QStringLiteral("A")),
              QStringLiteral("Open in Editor|—|") + creating + QStringLiteral("Copy Markdown Link|Show in File Manager|") +
                  QStringLiteral("Writing Target▸|") + meta + moving + QStringLiteral("Move to Trash"));
    // Compared with a document, a folder is selected in the binder instead of opened and has
    // neither the Markdown link nor the writing target.
    EXPECT_EQ(entries(QStringLiteral("Part")), QStringLiteral("Select in Binder|—|") + creating +
                                                   QStringLiteral("Show in File Manager|") + meta + moving +
                                                   QStringLiteral("Move to Trash"));
    // The draft folder: no move or trash group.
    EXPECT_EQ(entries(QStringLiteral("Draft")), QStringLiteral("Select in Binder|—|") + creating +
                                                    QStringLiteral("Show in File Manager|") + meta.chopped(1));
    // Inside Research: no metadata either.
    EXPECT_EQ(entries(QStringLiteral("Data")), QStringLiteral("Open in Editor|—|") + creating +
                                                   QStringLiteral("Show in File Manager|") + moving +
                                                   QStringLiteral("Move to Trash"));
}

TEST_F(OutlineMenusTest, ARowOfASelectionCountsItsTargetsAndActsOnThem)
{
    model->groupSelection().setIds(ids({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    const QString menu = entries(QStringLiteral("B"));
    EXPECT_TRUE(menu.contains(QStringLiteral("|Copy 3 Markdown Links|")));
    EXPECT_TRUE(menu.endsWith(QStringLiteral("|Move 3 to Trash")));
    EXPECT_TRUE(menu.contains(QStringLiteral("|Status (3 items)▸|")));
    // D lies outside the selection of three, so its menu speaks of one item although the selection
    // still stands.
    EXPECT_TRUE(entries(QStringLiteral("D")).endsWith(QStringLiteral("|Move to Trash")));

    QMenu context;
    menus->fillContextMenu(context, item(QStringLiteral("B")));
    action(context, QStringLiteral("Copy 3 Markdown Links"))->trigger();
    // Three links stand on three lines, which makes two line breaks and none at the end.
    EXPECT_EQ(copied.count(u'\n'), 2);

    // A preset target for all three, written once after a pause.
    const int saves = scheduledSaves;
    // The submenu belongs to the menu filled above, so its entries act on the same three items.
    QMenu *target = action(context, QStringLiteral("Writing Target"))->menu();
    action(*target, QStringLiteral("500 words"))->trigger();
    for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        EXPECT_EQ(item(title).target, 500);
    // One save is scheduled for the three changed items together, not one for each.
    EXPECT_EQ(scheduledSaves, saves + 1);
    action(*target, QStringLiteral("No Target"))->trigger();
    EXPECT_EQ(item(QStringLiteral("A")).target, 0);

    // A heading flag: the row alone, written at once.
    const int before = writes;
    // The menu was opened on B, and the flag goes to B even though A and C are selected too.
    action(context, QStringLiteral("Unlisted Heading"))->trigger();
    EXPECT_TRUE(item(QStringLiteral("B")).unlistedHeading);
    EXPECT_FALSE(item(QStringLiteral("A")).unlistedHeading);
    EXPECT_EQ(writes, before + 1);

    // The three go to the trash in binder order, and the rest of the draft keeps its arrangement.
    action(context, QStringLiteral("Move 3 to Trash"))->trigger();
    EXPECT_EQ(tree(), QStringLiteral("Draft(Part(P1,P2(Deep)),D),Research(Data),Templates,Trash(A,B,C)"));
}
