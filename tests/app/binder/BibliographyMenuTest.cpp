// The bibliography menu of the binder toolbar: its face and help text follow
// the references the project holds, and its entries open and make
// bibliography documents.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BibliographyMenu.h"
#include "app/binder/BinderSidebar.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/project/ProjectModel.h"

#include <QMenu>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

// Checks the bibliography button and its menu in two ways. The first test calls the static text
// and symbol functions with plain numbers, while the others build a BinderSidebar on the fixture's
// model, fill a new QMenu from it and trigger entries by their label. Results are read back from
// the model, the button's tooltip and the binder tree. The reference count and the question about
// outside files can arrive after the step that causes them, so those checks wait instead of
// reading once.
TEST(BibliographyMenuFace, CountsReferencesInWords)
{
    // The English counts read through the program's plural forms, loaded
    // with the application.
    ensureWidgetApplication();
    const struct {
        qsizetype count;
        const char *help;
        const char *symbol;
    } cases[] = {
        {0, "Bibliography — 0 references", "books.vertical"},
        {1, "Bibliography — 1 reference", "books.vertical.fill"},
        {2, "Bibliography — 2 references", "books.vertical.fill"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BibliographyMenu::helpText(c.count), QString::fromUtf8(c.help));
        EXPECT_EQ(BibliographyMenu::faceSymbol(c.count), QString::fromUtf8(c.symbol));
    }
    // Zero references with a second argument of 1 still give the filled symbol, so the first count
    // alone does not decide the face.
    EXPECT_EQ(BibliographyMenu::faceSymbol(0, 1), QStringLiteral("books.vertical.fill"));
}

class BibliographyMenuTest : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        // The standard project has to be open before the sidebar is built on the model.
        openStandard();
        sidebar = std::make_unique<BinderSidebar>(*model);
        sidebar->setOperations(operations.get());
    }

    void TearDown() override
    {
        // The sidebar was built on the base fixture's model and holds its operations, so it goes
        // before the base tears down.
        sidebar.reset();
        BinderFixture::TearDown();
    }

    // Triggers the first entry whose label matches exactly, including the "…" character. The
    // actions belong to the local menu, so the trigger has to happen before this returns. A
    // missing label is recorded as a failure, but the calling test carries on.
    void choose(const QString &entry)
    {
        QMenu menu;
        sidebar->fillBibliographyMenu(menu);
        for (QAction *action : menu.actions())
            if (action->text() == entry)
                return action->trigger();
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    QString help() const { return sidebar->bibliographyButton()->toolTip(); }

    // The menu's entries: "-" for a divider, "[x]" for a disabled one.
    QStringList entries()
    {
        QMenu menu;
        sidebar->fillBibliographyMenu(menu);
        QStringList texts;
        // Only a divider without text becomes "-"; one that carries text is listed by that text.
        for (const QAction *action : menu.actions())
            texts << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("-")
                      : action->isEnabled()                              ? action->text()
                                                                         : u'[' + action->text() + u']');
        return texts;
    }

    std::unique_ptr<BinderSidebar> sidebar;
};

TEST_F(BibliographyMenuTest, NewFileMakesADocumentAndTheFaceFollowsItsReferences)
{
    ASSERT_TRUE(waitUntil([this] { return help() == QStringLiteral("Bibliography — 0 references"); }));
    choose(QStringLiteral("New Bibliography File"));
    // Choosing the entry is expected to leave the new document as the editor selection, which is
    // how the test learns its id.
    const std::optional<BinderItem> made = model->itemWithID(*model->editorSelection().cbegin());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->title, QStringLiteral("References"));
    EXPECT_TRUE(made->isBib());
    EXPECT_TRUE(tree().contains(QStringLiteral("Bibliography(References)"))) << tree().toStdString();

    // The text goes straight to the file, so the edit ticker is bumped to have the references
    // counted again. One @book entry takes the help text from 0 references to 1 reference.
    writeFile(*made->fileName, "@book{knuth84, title={The TeXbook}, year={1984}}\n");
    model->editTicker().bump();
    EXPECT_TRUE(waitUntil([this] { return help() == QStringLiteral("Bibliography — 1 reference"); })) << help().toStdString();
}

TEST_F(BibliographyMenuTest, OpeningTheFolderSelectsItsFirstBibliographyDocument)
{
    choose(QStringLiteral("New Bibliography File"));
    const QUuid first = *model->editorSelection().cbegin();
    // Selecting another document and collapsing every folder makes sure the checks below see what
    // the click did, not what making the file left behind.
    model->setEditorSelection({id(QStringLiteral("One"))});
    model->setExpandedFolders({});

    sidebar->bibliographyButton()->click(); // the face does what the entry does
    EXPECT_EQ(model->editorSelection(), IdSet{first});
    EXPECT_TRUE(model->expandedFolders().contains(id(QStringLiteral("Bibliography"))));
    choose(QStringLiteral("Open Bibliography Folder"));
    EXPECT_EQ(model->editorSelection(), IdSet{first});
}

TEST_F(BibliographyMenuTest, AttachedFilesAreListedEachWithItsDetachAndDetachAllEmptiesTheList)
{
    // These entries come first whether or not files are attached; the two comparisons differ only
    // in what follows them.
    const QStringList fixed{QStringLiteral("New Bibliography File"), QStringLiteral("Open Bibliography Folder"),
                            QStringLiteral("-"), QStringLiteral("Refresh Reference List"), QStringLiteral("-"),
                            QStringLiteral("Reference from DOI…"), QStringLiteral("Reference from Zotero…"),
                            QStringLiteral("-"), QStringLiteral("Add External Bibliography Files…")};
    // With nothing attached, the entry to detach everything is still listed, but disabled.
    EXPECT_EQ(entries(), fixed + QStringList{QStringLiteral("[Detach All External Files]")});

    const QString shared = temp.filePath(QStringLiteral("shared.bib"));
    const QString zotero = temp.filePath(QStringLiteral("zotero.json"));
    QFile(shared).open(QIODevice::WriteOnly);
    QFile json(zotero);
    json.open(QIODevice::WriteOnly);
    json.write("[]");
    json.close();
    // Four paths go in and two stay: notes.txt, which was never created here, and the second
    // shared.bib drop out, and the others keep their order.
    ExternalBibliographies::attach(*model, {shared, zotero, temp.filePath(QStringLiteral("notes.txt")), shared});
    EXPECT_EQ(BibliographyMenu::attachedFiles(*model), (QStringList{shared, zotero}));
    const QStringList listed{QStringLiteral("Attached external files"), QStringLiteral("[shared.bib]"),
                             QStringLiteral("Detach shared.bib"), QStringLiteral("[zotero.json]"),
                             QStringLiteral("Detach zotero.json"), QStringLiteral("Detach All External Files")};
    EXPECT_EQ(entries(), fixed + listed);

    // Cleared after attaching, so that only the detaching is counted: two files removed together
    // must cost one write, not two.
    writes = 0;
    QMenu menu;
    sidebar->fillBibliographyMenu(menu);
    // Detach All is reached as the last action, an order the comparison above has just confirmed.
    menu.actions().constLast()->trigger();
    EXPECT_TRUE(BibliographyMenu::attachedFiles(*model).isEmpty());
    EXPECT_EQ(writes, 1);
}

TEST_F(BibliographyMenuTest, TheReferenceSearchesAskTheWindowForTheirSheets)
{
    choose(QStringLiteral("Reference from DOI…"));
    EXPECT_TRUE(model->sheets().isPresented(ProjectSheet::DOILookup));
    choose(QStringLiteral("Reference from Zotero…"));
    EXPECT_TRUE(model->sheets().isPresented(ProjectSheet::ZoteroSearch));
}

TEST_F(BibliographyMenuTest, OutsideFilesTheProjectListsAreReadOnlyOnceTheWriterAgrees)
{
    const QString theirs = temp.filePath(QStringLiteral("theirs.bib"));
    QFile file(theirs);
    file.open(QIODevice::WriteOnly);
    file.write("@book{theirs1,\n  title={Theirs}\n}\n");
    file.close();
    QStringList asked;
    bool answer = false;
    // Both locals are captured by reference, so a later change to the answer also reaches copies
    // of this callback.
    sidebar->askToReadOutsideBibliographies = [&](const QStringList &files) {
        asked = files;
        return answer;
    };
    ProjectManifest manifest = model->currentManifest();
    manifest.externalBibliographies = QStringList{theirs};
    // The path arrives through the manifest and not through attach, so nobody has agreed to it
    // yet.
    model->applyManifestSettings(manifest); // as a copy synced from elsewhere
    ASSERT_TRUE(waitUntil([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QStringList{theirs});
    // After a refusal the file stays unread, although the manifest lists it.
    EXPECT_TRUE(ExternalBibliographies::readableFiles(*model).isEmpty());

    // "Not Now" is not asked again for the same files; agreeing reads them.
    asked.clear();
    sidebar->askAboutOutsideBibliographies();
    EXPECT_TRUE(asked.isEmpty());
    // A second sidebar on the same model asks again, so the first one's refusal does not bind it.
    // Its callback is installed only after construction, and the question has to come later than
    // that, during the wait.
    BinderSidebar another(*model);
    answer = true;
    another.askToReadOutsideBibliographies = sidebar->askToReadOutsideBibliographies;
    ASSERT_TRUE(waitUntil([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(ExternalBibliographies::readableFiles(*model), QStringList{theirs});
}

} // namespace
