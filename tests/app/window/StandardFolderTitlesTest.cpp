// The folders the program makes and finds by their English titles (the
// manuscript folder of a new project, Research, Bibliography, Templates,
// Trash) are shown in the writer's language in every place that shows a
// binder title, while the binder, and so the project's manifest, keeps the
// English title. A folder the writer gave one of those titles elsewhere in
// the binder is the writer's own and shows as written. Renaming one of the
// program's folders to the name the window shows for it changes nothing,
// and the special folders keep their titles whatever is typed.

#include "tests/app/binder/BinderTestSupport.h"

#include "app/binder/BinderListView.h"
#include "app/binder/BinderRowModel.h"
#include "app/binder/BinderSidebar.h"
#include "app/binder/MoveToMenu.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/IndexCardModel.h"
#include "app/editor/display/GoToMenu.h"
#include "app/model/composition/CompositionRoom.h"
#include "app/model/navigation/NavigatorRows.h"
#include "app/model/navigation/QuickOpenRows.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "app/outliner/OutlineItemModel.h"
#include "app/outliner/OutlineRowRules.h"
#include "app/panels/rename/RenameField.h"
#include "app/window/inspectors/InspectorTitleField.h"
#include "app/window/state/DocumentHeaderRules.h"

#include <QMenu>
#include <QTranslator>

#include <functional>

namespace velto::testing {
namespace {

class StandardFolderTitlesTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        ASSERT_TRUE(german.load(QStringLiteral("velto_de"), InterfaceLanguage::translationsFolder()));
        QCoreApplication::installTranslator(&german);
        openBinder();
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&german);
        BinderFixture::TearDown();
    }

    // Every folder holds a document, so the places that list documents
    // under their folder's name show it too. "Mine" holds a folder the
    // writer titled "Research" inside the manuscript.
    void openBinder()
    {
        open({folder(QStringLiteral("Manuscript"), {document(QStringLiteral("One"), QStringLiteral("One.md")),
                                                     folder(QStringLiteral("Research"),
                                                            {document(QStringLiteral("Mine"), QStringLiteral("Mine.md"))})}),
              standardFolder(QStringLiteral("Research"), {document(QStringLiteral("Data"), QStringLiteral("Research/Data.md"))}),
              standardFolder(QStringLiteral("Bibliography"),
                             {document(QStringLiteral("Sources"), QStringLiteral("Bibliography/Sources.md"))}),
              standardFolder(QStringLiteral("Templates"),
                             {document(QStringLiteral("Letter"), QStringLiteral("Templates/Letter.md"))}),
              standardFolder(QStringLiteral("Trash"), {document(QStringLiteral("Old"), QStringLiteral("Old.md"))})});
        model->setExpandedFolders({id(QStringLiteral("Manuscript"))});
    }

    // The writer's own "Research", inside the manuscript.
    BinderItem ownResearch() const { return item(QStringLiteral("Manuscript")).children.at(1); }
    // The first document inside `folder`.
    static BinderItem firstDocument(const BinderItem &folder)
    {
        for (const BinderItem &child : folder.children) {
            if (!child.isFolder)
                return child;
        }
        return BinderItem();
    }

    QTranslator german;
};

TEST_F(StandardFolderTitlesTest, EveryPlaceShowsTheProgramsFoldersInTheWritersLanguage)
{
    const BinderItem &root = model->root();
    const std::optional<QUuid> noID;
    struct Place {
        const char *name;
        // What the place shows for the folder; an empty text where it does
        // not list that folder.
        std::function<QString(const BinderItem &folder)> shown;
        QStringList leftOut; // the folders the place never lists
    };
    BinderRowModel rows(*model);
    rows.refresh();
    OutlineItemModel outlineRows(*model, false, std::nullopt);
    const IndexCardContext cards = IndexCardContext::build(root);
    BinderSidebar sidebar(*model);
    sidebar.setOperations(operations.get());
    sidebar.resize(260, 420);
    sidebar.show();
    QApplication::processEvents();
    QMenu goTo;
    GoToMenu::fill(goTo, root.children, [](const QUuid &) {});
    const auto lastSegment = [](const QString &path) { return path.split(QStringLiteral(" \u25B8 ")).last(); };
    const QList<Place> places = {
        {"binder row",
         [&](const BinderItem &folder) { return rows.data(rows.indexOf(folder.id), Qt::DisplayRole).toString(); }, {}},
        {"binder rename field",
         [&](const BinderItem &folder) {
             sidebar.startRename(folder.id, folder.title);
             RenameField *field = nullptr;
             for (RenameField *each : sidebar.listView()->findChildren<RenameField *>())
                 field = each->isVisible() ? each : field;
             const QString text = field ? field->text() : QString();
             sidebar.listView()->setFocus(); // the field closes unchanged
             QApplication::processEvents();
             return text;
         },
         {}},
        {"outliner",
         [&](const BinderItem &folder) {
             for (int row = 0; row < outlineRows.rowCount(); ++row) {
                 const QModelIndex index = outlineRows.index(row, int(OutlineRowRules::Column::title));
                 if (outlineRows.entry(row).item.id == folder.id)
                     return outlineRows.data(index, Qt::DisplayRole).toString();
             }
             return QString();
         },
         {}},
        {"index card",
         [&](const BinderItem &folder) {
             const IndexCardPresentation presentation =
                 IndexCardPresentations::make(folder, *model, cards, noID, noID);
             return IndexCardFace::of(folder, presentation, false, 150).shownTitle();
         },
         {}},
        {"corkboard subtitle",
         [&](const BinderItem &folder) { return CorkboardRules::subtitle(folder, root, false, false); }, {}},
        {"document header", [&](const BinderItem &folder) { return DocumentHeaderRules::shownTitle(folder, root); }, {}},
        {"composition breadcrumb",
         [&](const BinderItem &folder) {
             return CompositionRoom::breadcrumb(*model, firstDocument(folder).id).section(QStringLiteral(" \u203A "), -2, -2);
         },
         {}},
        {"inspector title",
         [&](const BinderItem &folder) { return InspectorTitleField(*model, folder.id).text(); }, {}},
        {"bookmark", [&](const BinderItem &folder) { return model->bookmarkTitle(ProjectBookmark::forItem(folder.id)); },
         {}},
        {"move to menu",
         [&](const BinderItem &folder) {
             const BinderItem parent = folder.id == ownResearch().id ? item(QStringLiteral("Manuscript")) : root;
             for (const MoveToMenu::Entry &entry : MoveToMenu::entries(parent.children, QUuid(), root.children)) {
                 if (entry.id == folder.id)
                     return entry.label;
             }
             return QString();
         },
         {u"Trash"_qs, u"Bibliography"_qs}},
        {"go to menu",
         [&](const BinderItem &folder) {
             // The writer's folder is in the manuscript's submenu, the first.
             const QMenu *level = folder.id == ownResearch().id ? goTo.actions().at(0)->menu() : &goTo;
             QStringList titles;
             for (const QAction *action : level->actions())
                 titles.append(action->text());
             // Listed in the binder's order, the skipped folders left out.
             qsizetype position = 0;
             const QList<BinderItem> &siblings =
                 folder.id == ownResearch().id ? item(QStringLiteral("Manuscript")).children : root.children;
             for (const BinderItem &sibling : siblings) {
                 if (sibling.id == folder.id)
                     return position < titles.size() ? titles.at(position) : QString();
                 if (!(sibling.title == u"Templates" || sibling.title == u"Trash"))
                     ++position;
             }
             return QString();
         },
         {u"Templates"_qs, u"Trash"_qs}},
        {"quick open path",
         [&](const BinderItem &folder) {
             for (const QuickOpenRows::Row &row : QuickOpenRows::load(root)) {
                 if (row.id == firstDocument(folder).id)
                     return lastSegment(row.path);
             }
             return QString();
         },
         {}},
        {"go to window path",
         [&](const BinderItem &folder) {
             for (const NavigatorRows::DocRow &row : NavigatorRows::documentRows(root, std::nullopt)) {
                 if (row.id == firstDocument(folder).id)
                     return row.path;
             }
             return QString();
         },
         {}},
    };
    const struct {
        BinderItem folder;
        const char *shown;
    } cases[] = {
        {item(QStringLiteral("Manuscript")), "Manuskript"},
        {model->root().children.at(1), "Recherche"},
        {item(QStringLiteral("Bibliography")), "Bibliografie"},
        {item(QStringLiteral("Templates")), "Vorlagen"},
        {item(QStringLiteral("Trash")), "Papierkorb"},
        {ownResearch(), "Research"},
    };
    ASSERT_TRUE(model->root().children.at(1).isResearchFolder());
    const QString manifestTree = tree();
    for (const Place &place : places) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(place.name) + " / " + c.folder.title.toStdString());
            const bool ownFolder = c.folder.id == ownResearch().id;
            if (!ownFolder && place.leftOut.contains(c.folder.title))
                continue;
            EXPECT_EQ(place.shown(c.folder), QString::fromUtf8(c.shown));
        }
    }
    // The binder the manifest is written from keeps the English titles.
    EXPECT_EQ(tree(), manifestTree);
    EXPECT_EQ(outline(model->root().children.mid(1)),
              u"Research(Data),Bibliography(Sources),Templates(Letter),Trash(Old)"_qs);
    EXPECT_EQ(writes, 0);
}

TEST_F(StandardFolderTitlesTest, RenamingToTheShownNameKeepsTheEnglishTitleAndSpecialFoldersKeepTheirs)
{
    const struct {
        const char *folder; // "Research" is the top-level one, "own" the writer's inside the manuscript
        const char *typed;
        const char *stored;
    } cases[] = {
        {"Manuscript", "Manuskript", "Manuscript"}, // the name the window shows: nothing changes
        {"Manuscript", " Manuskript\t", "Manuscript"},
        {"Manuscript", "Buch", "Buch"},           // a name of the writer's own
        {"Manuscript", "Manuscript", "Manuscript"},
        {"Research", "Recherche", "Research"},    // the program finds it by its title
        {"Research", "Material", "Research"},
        {"Trash", "Papierkorb", "Trash"},
        {"Templates", "Muster", "Templates"},
        {"own", "Recherche", "Recherche"},        // the writer's folder takes what is typed
        {"own", "Quellen", "Quellen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " <- " + c.typed);
        openBinder();
        writes = 0;
        const bool own = QByteArray(c.folder) == "own";
        const QUuid renamed = own ? ownResearch().id
                                  : (QByteArray(c.folder) == "Research" ? model->root().children.at(1).id
                                                                        : id(QString::fromUtf8(c.folder)));
        const QString before = model->itemWithID(renamed)->title;
        operations->renameItem(renamed, QString::fromUtf8(c.typed));
        settle();
        EXPECT_EQ(model->itemWithID(renamed)->title, QString::fromUtf8(c.stored));
        EXPECT_EQ(writes, before == QString::fromUtf8(c.stored) ? 0 : 1);
    }
    // The program still finds its folders by their titles.
    EXPECT_TRUE(model->root().children.at(1).isResearchFolder());
}

} // namespace
} // namespace velto::testing
